// Shared set-up of the play tests: every registered game global is saved, the
// world is emptied (all globals 0, every pool slot free), the picture and
// sound tables get recognisable handles, and everything is put back after the
// test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "objects/pool.h"
#include "play/player.h"
#include "play/shots.h"
#include "shell/assets.h"
#include "shell/pads.h"
#include "shell/registry.h"
#include "shell/session.h"
#include "test_support.h"

inline int ShipPic(int row, int cell) { return 10000 + row * 100 + cell; }
inline int OptionPic(int mode, int pose, int cell) { return 20000 + mode * 100 + pose * 10 + cell; }
inline int ShotPic(int row, int cell) { return 30000 + row * 10 + cell; }
inline int SpecialPic(int row, int cell) { return 40000 + row * 100 + cell; }
inline int PowerPic(int row, int cell) { return 50000 + row * 10 + cell; }
inline int EffectPicture(int cell) { return 60000 + cell; }

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved.Save();
    test_support::ZeroGlobals();
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 30; ++c) shipImages[r][c] = ShipPic(r, c);
    for (int m = 0; m < 3; ++m)
      for (int pose = 0; pose < 3; ++pose)
        for (int c = 0; c < 4; ++c) optionImages[m][pose][c] = OptionPic(m, pose, c);
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 5; ++c) shotImages[r][c] = ShotPic(r, c);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 20; ++c) specialShotImages[r][c] = SpecialPic(r, c);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) powerShotImages[r][c] = PowerPic(r, c);
    for (int c = 0; c < 16; ++c) effectImages[c] = EffectPicture(c);
    for (int i = 0; i < 50; ++i) soundHandle[i] = 700 + i;
    for (int i = 0; i < 3; ++i) bgmHandle[i] = 800 + i;
    gameScene = 3;
    playMode = 1;
    sceneFrame = 100;
    bgmVolume = 100;
  }

  void TearDown() override {
    saved.Restore();
  }

  // A player in play at (x, y), as a game start leaves it.
  static void Join(int p, int ship, int mode, double x, double y) {
    optionMode[p] = mode;
    playerShip[p] = ship;
    InitPlayer(p, ship);
    playerActive[p] = 1;
    playerX[p] = x;
    playerY[p] = y;
    optionX[p] = x;
    optionY[p] = y;
  }

  // A live pool object with its position and radius; it stands still.
  static void Place(int slot, int kind, double x, double y, double radius, int variant = 0) {
    objAge[slot] = 1;
    objLife[slot] = 100000;
    objKind[slot] = kind;
    objVariant[slot] = variant;
    objX[slot] = x;
    objY[slot] = y;
    objRadius[slot] = radius;
    objHp[slot] = 1;
    objParent[slot] = -1;
  }

  static void Hold(int row, int p, int count) { padHeld[row][p] = count; }
  static void Act(int action, int p, int count) { actionHeld[action][p] = count; }

 private:
  test_support::GlobalsSnapshot saved;
};
