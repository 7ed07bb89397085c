// Set-up of the effects and enemy-model tests: the object fixture plus the
// session, player, boss and sound globals these routines read and write, all
// put back afterwards, and a few helpers to drive the pool and count what a
// behaviour fired.
#pragma once

#include <cstring>
#include <vector>

#include "enemies/boss_state.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "objects_fixture.h"

// The bullets, items or explosions a test collects from a range, in slot order.
struct Spawned {
  int slot;
  double x, y, angle, speed;
  int kind, variant, parent, life;
};

inline std::vector<Spawned> LiveIn(int first, int last) {
  std::vector<Spawned> out;
  for (int s = first; s <= last; ++s) {
    if (objAge[s] == 0) continue;
    out.push_back({s, objX[s], objY[s], objAngle[s], objSpeed[s], objKind[s], objVariant[s],
                   objParent[s], objLife[s]});
  }
  return out;
}

// The slot ranges of the three bullet codes.
constexpr int BULLETS_A_FIRST = 1100, BULLETS_A_LAST = 1199;
constexpr int BULLETS_B_FIRST = 1200, BULLETS_B_LAST = 1999;
constexpr int BULLETS_C_FIRST = 2000, BULLETS_C_LAST = 2999;

class EffectsTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    saved_ = {difficulty, stageArea, extraFrameDelay, {bombStock[0], bombStock[1]}, cameraX,
              currentBossSlot, bossHpMax, bossHp, bossGauge, {}};
    std::memcpy(saved_.soundRequest, soundRequest, sizeof(soundRequest));
    difficulty = 1;
    stageArea = 1;
    cameraX = 0.0;
    extraFrameDelay = 0;
    bombStock[0] = bombStock[1] = 0;
    playerX[0] = playerX[1] = 240.0;
    playerY[0] = playerY[1] = 400.0;
    currentBossSlot = bossHpMax = bossHp = bossGauge = 0;
    std::memset(soundRequest, 0, sizeof(soundRequest));
  }

  void TearDown() override {
    difficulty = saved_.difficulty;
    stageArea = saved_.stageArea;
    extraFrameDelay = saved_.extraFrameDelay;
    bombStock[0] = saved_.bombStock[0];
    bombStock[1] = saved_.bombStock[1];
    cameraX = saved_.cameraX;
    currentBossSlot = saved_.currentBossSlot;
    bossHpMax = saved_.bossHpMax;
    bossHp = saved_.bossHp;
    bossGauge = saved_.bossGauge;
    std::memcpy(soundRequest, saved_.soundRequest, sizeof(soundRequest));
    ObjectsTest::TearDown();
  }

  // The behaviour called once with the slot at the given age.
  static void CallAt(void (*behaviour)(int), int slot, int age) {
    objAge[slot] = age;
    behaviour(slot);
  }

  // One pool frame: every live slot updated in slot order.
  static void RunFrames(int frames) {
    for (int f = 0; f < frames; ++f) {
      for (int s = 0; s < POOL_SLOTS; ++s) {
        if (objAge[s] > 0) UpdateSlot(s);
      }
    }
  }

  static void ClearRange(int first, int last) {
    for (int s = first; s <= last; ++s) ClearSlot(s);
  }

  static int CountKind(int first, int last, int kind) {
    int n = 0;
    for (int s = first; s <= last; ++s) n += objAge[s] > 0 && objKind[s] == kind;
    return n;
  }

  static int CountLive(int first, int last) {
    int n = 0;
    for (int s = first; s <= last; ++s) n += objAge[s] > 0;
    return n;
  }

  // Pool updates of the slot alone (its behaviour sees the raised age), with
  // the frame's sound requests cleared first.
  static void Step(int slot, int frames = 1) {
    for (int f = 0; f < frames; ++f) {
      soundRequest[SE_ENEMY_SHOT] = 0;
      soundRequest[SE_EXPLOSION] = 0;
      if (objAge[slot] > 0) UpdateSlot(slot);
    }
  }

  static std::vector<Spawned> Bullets() { return LiveIn(BULLETS_A_FIRST, BULLETS_C_LAST); }
  static void ClearBullets() { ClearRange(BULLETS_A_FIRST, BULLETS_C_LAST); }

 private:
  struct State {
    int difficulty, stageArea, extraFrameDelay, bombStock[2];
    double cameraX;
    int currentBossSlot, bossHpMax, bossHp, bossGauge, soundRequest[50];
  };
  State saved_{};
};
