// Shared set-up of the object tests: an empty pool, recognisable picture
// handles in every table the defaults read, and the scene globals the pool
// routines look at, all put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "stages/scroll.h"
#include "objects/pool.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"

// The handle a fixture gives to cell `cell` of kindImages row `row`.
inline int KindPic(int row, int cell) { return 100000 + row * 100 + cell; }
// Each table's handles start at their own multiple of 100000, so a failed comparison shows which
// table was read. Ten per row is enough here because these rows hold at most 8 cells: row 1, cell
// 0 of the scenery is 200010.
inline int SceneryPic(int row, int cell) { return 200000 + row * 10 + cell; }
inline int ExplosionPic(int row, int cell) { return 300000 + row * 10 + cell; }
inline int BombPic(int cell) { return 400000 + cell; }
inline int BulletPic(int row, int cell) { return 500000 + row * 10 + cell; }
inline int EffectPic(int cell) { return 600000 + cell; }

// The suites use this class through an alias, so each of their tests starts from the same pool and
// scene.
class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come first, because the lines below overwrite the globals it copies.
    Save();
    // The pool itself is not saved, only cleared before and after each test, so objects from one
    // test cannot occupy slots in the next.
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    for (int r = 0; r < 100; ++r)
      for (int c = 0; c < 100; ++c) kindImages[r][c] = KindPic(r, c);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 2; ++c) sceneryImages[r][c] = SceneryPic(r, c);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 8; ++c) explosionImages[r][c] = ExplosionPic(r, c);
    for (int c = 0; c < 16; ++c) bombImages[c] = BombPic(c);
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 6; ++c) bulletImages[r][c] = BulletPic(r, c);
    for (int c = 0; c < 16; ++c) effectImages[c] = EffectPic(c);
    stageNumber = 1;
    playMode = 1;
    playerActive[0] = 1;
    playerActive[1] = 0;
    // With no scroll, an object that moves with the ground stays put unless a test sets a speed.
    bgScrollSpeed[0] = 0.0;
    bgScrollSpeed[1] = 0.0;
  }

  void TearDown() override {
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    Restore();
  }

 private:
  // Each member has the name of a global and must keep its type and extents, since the macros copy
  // sizeof the global in both directions.
  struct Saved {
    int kindImages[100][100];
    int sceneryImages[4][2];
    int explosionImages[3][8];
    int bombImages[16];
    int bulletImages[30][6];
    int effectImages[16];
    int stageNumber, playMode, playerActive[2];
    double playerX[2], playerY[2], bgScrollSpeed[2];
  };
  // Static, so it outlives the fixture object that googletest makes for each test; every Save
  // overwrites the previous copy.
  static inline Saved saved;

#define VELMORA_SAVE(name) std::memcpy(&saved.name, &name, sizeof(name))
#define VELMORA_RESTORE(name) std::memcpy(&name, &saved.name, sizeof(name))
  // A global added here also needs a member in Saved and a line in Restore, or a test's changes to
  // it leak into later tests.
  void Save() {
    VELMORA_SAVE(kindImages); VELMORA_SAVE(sceneryImages); VELMORA_SAVE(explosionImages);
    VELMORA_SAVE(bombImages); VELMORA_SAVE(bulletImages); VELMORA_SAVE(effectImages);
    VELMORA_SAVE(stageNumber); VELMORA_SAVE(playMode); VELMORA_SAVE(playerActive);
    VELMORA_SAVE(playerX); VELMORA_SAVE(playerY); VELMORA_SAVE(bgScrollSpeed);
  }
  void Restore() {
    VELMORA_RESTORE(kindImages); VELMORA_RESTORE(sceneryImages); VELMORA_RESTORE(explosionImages);
    VELMORA_RESTORE(bombImages); VELMORA_RESTORE(bulletImages); VELMORA_RESTORE(effectImages);
    VELMORA_RESTORE(stageNumber); VELMORA_RESTORE(playMode); VELMORA_RESTORE(playerActive);
    VELMORA_RESTORE(playerX); VELMORA_RESTORE(playerY); VELMORA_RESTORE(bgScrollSpeed);
  }
#undef VELMORA_SAVE
#undef VELMORA_RESTORE
};
