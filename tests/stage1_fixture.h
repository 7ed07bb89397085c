// Set-up of the stage-1 enemy tests: the effects fixture in stage 1, with the
// scene frame, the mid-boss spirals and the random numbers put back or reset.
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

 private:
  int savedSceneFrame_ = 0;
  int savedSpiral_[2] = {0, 0};
};
