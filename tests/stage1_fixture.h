// Set-up of the stage-1 enemy tests: the effects fixture in stage 1, with the
// scene frame, the mid-boss spirals and the random numbers put back or reset,
// and a few helpers to count what a behaviour fired.
#pragma once


#include "effects_fixture.h"
#include "enemies/stage1.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "platform/platform.h"

class Stage1Test : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    savedSceneFrame_ = sceneFrame;
    savedSpiral_[0] = midBossSpiralHeading2;
    savedSpiral_[1] = midBossSpiralHeading4;
    stageNumber = 1;
    sceneFrame = 0;
    SeedRandom(1);
  }

  void TearDown() override {
    sceneFrame = savedSceneFrame_;
    midBossSpiralHeading2 = savedSpiral_[0];
    midBossSpiralHeading4 = savedSpiral_[1];
    EffectsTest::TearDown();
  }

  // An enemy put straight into a slot, motionless.
  static void Put(int slot, int kind, int variant, double x, double y) {
    SpawnObject(slot, variant, -1, 90000, x, y, 0.0, 0.0, 0, kind);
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

 private:
  int savedSceneFrame_ = 0;
  int savedSpiral_[2] = {0, 0};
};

// The slot ranges of the three bullet codes.
constexpr int BULLETS_A_FIRST = 1100, BULLETS_A_LAST = 1199;
constexpr int BULLETS_B_FIRST = 1200, BULLETS_B_LAST = 1999;
constexpr int BULLETS_C_FIRST = 2000, BULLETS_C_LAST = 2999;
