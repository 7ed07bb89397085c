/*
 * Checks which pool fields ApplyKindDefaults writes for a stage, kind and variant. The tests set
 * stageNumber, put known values in a slot, make the call and read the slot's arrays back, so a
 * field that the call leaves alone is told apart from one it sets. Two of them also go through
 * SpawnObject or a repeated call on one slot, to show how the defaults combine with what is
 * already there.
 */
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "objects_fixture.h"

namespace {

using ObjectsKindDefaultsTest = ObjectsTest;

// No row expects -7 as a written value, so finding it afterwards means the field was left alone.
constexpr int HELD = -7;  // what the fixture slot holds before the call

TEST_F(ObjectsKindDefaultsTest, RosterRows) {
  struct Case {
    int stage, kind, variant;
    int hp, score;
    double radius;
    int firstFrame, frameCount, framePeriod, scrolls;
  };
  // The stage is part of the key: kind 21 variant 0 has 186 hit points in stage 1 and 300 in stage
  // 2. The variant can choose the cells: kind 15 variant 3 starts at cell 12, three runs of 4
  // cells in.
  const Case cases[] = {
      {1, 0, 0, 55, 100, 12, 0, 4, 8, HELD},
      {2, 10, 4, 56, 250, 20, 0, 4, 2, HELD},
      {3, 11, 0, 99999, 500, 0, 0, 4, 4, 1},
      {1, 13, 7, 55, 100, 0, 7, 1, 8, HELD},  // digit 7, never animates
      {1, 15, 3, 40, 250, 16, 12, 4, 4, 1},
      {2, 15, 20, 40, 250, 16, 0, 4, 4, 1},
      {3, 18, 0, 600, 10000, 40, 0, 2, 8, HELD},
      {1, 20, 10, 1, 0, 24, 0, 4, 4, HELD},
      {1, 20, 3, 1, 100, 24, 0, 4, 4, HELD},
      {1, 21, 0, 186, 5500, 64, 0, 1, 2, HELD},
      {2, 21, 0, 300, 5000, 48, 0, 1, 2, HELD},
      {2, 21, 1, 400, 5000, 64, 0, 1, 2, HELD},
      {3, 21, 1, 131, 150, 24, 0, 1, 2, HELD},
      {1, 52, 4, 500, 10, 20, 16, 4, 4, 1},
      {2, 22, 5, 15, 5000, HELD, 0, 1, 2, HELD},  // radius not written
      {2, 57, 2, 9, 500, 0, 2, 1, 4, 1},
      {2, 80, 200, 1, 0, 0, 2, 1, 999, HELD},
      {3, 58, 10, 99, 0, 0, 0, 2, 4, 1},
      {3, 65, 0, 300, 5000, 0, 0, 2, 16, 1},
      {3, 99, 1, 500, 5000, 0, 4, 1, 8, 1},
      {8, 0, 3, 25, 50, 0, 3, 2, 4, 1},  // the ending's kind 0 loops cells 3 and 4
      {8, 81, 6, HELD, HELD, 0, 6, 1, 4, HELD},
      {8, 94, 2, 20, 50, 0, 2, 1, 40000, HELD},
  };
  for (const Case& c : cases) {
    stageNumber = c.stage;
    // All cases share slot 3, so the markers are set again each time; otherwise a value written
    // for the previous row could pass for this one's.
    objHp[3] = objScore[3] = objScrolls[3] = HELD;
    objRadius[3] = HELD;
    ApplyKindDefaults(3, c.kind, c.variant);
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " kind " << c.kind << " variant "
                                    << c.variant);
    EXPECT_EQ(objHp[3], c.hp);
    EXPECT_EQ(objScore[3], c.score);
    EXPECT_EQ(objRadius[3], c.radius);
    EXPECT_EQ(objFirstFrame[3], c.firstFrame);
    // The current cell starts at the first cell of the loop, with the timer at 0.
    EXPECT_EQ(objFrame[3], c.firstFrame);
    EXPECT_EQ(objFrameCount[3], c.frameCount);
    EXPECT_EQ(objFramePeriod[3], c.framePeriod);
    EXPECT_EQ(objScrolls[3], c.scrolls);
    EXPECT_EQ(objAnimTimer[3], 0);
  }
}

TEST_F(ObjectsKindDefaultsTest, SpawnPicturesOffsetsAndDrawModes) {
  stageNumber = 2;
  ApplyKindDefaults(501, 23, 11);
  EXPECT_EQ(objImage[501], KindPic(23, 0));  // shows cell 0 until its first update
  EXPECT_EQ(objFirstFrame[501], 1);
  EXPECT_EQ(objOffsetX[501], 48.0);
  EXPECT_EQ(objOffsetY[501], 24.0);
  EXPECT_EQ(objDrawMode[501], 3);
  EXPECT_EQ(objDrawW[501], 72.0);
  EXPECT_EQ(objDrawH[501], 128.0);

  ApplyKindDefaults(502, 94, 202);
  EXPECT_EQ(objShadow[502], -1);
  EXPECT_EQ(objMirror[502], 1);
  EXPECT_EQ(objImage[502], KindPic(94, 4));

  stageNumber = 1;
  ApplyKindDefaults(503, 62, 0);
  EXPECT_EQ(objScale[503], 1.2);
  ApplyKindDefaults(504, 91, 1);
  EXPECT_EQ(objOffsetX[504], 72.0);
  EXPECT_EQ(objOffsetY[504], -72.0);
  EXPECT_EQ(objMirror[504], 1);

  // Kind 15 variant 3 spawns showing cell 0 and loops cells 12..15.
  SpawnObject(CAT_AIR_ENEMY, 3, -1, 1000, 0.0, 0.0, 0.0, 0.0, 0, 15);
  // CAT_AIR_ENEMY searches from slot 510, so the slots used by number above do not affect where
  // this lands.
  EXPECT_EQ(objImage[510], KindPic(15, 0));
  UpdateSlot(510);
  // objFrame was 12 from the spawn on; the first update brings the picture into line with it.
  EXPECT_EQ(objImage[510], KindPic(15, 12));
}

TEST_F(ObjectsKindDefaultsTest, AWreckPieceLosesItsRadiusAndGainsAShadow) {
  for (int stage : {2, 3}) {
    stageNumber = stage;
    ApplyKindDefaults(520, 82, 0);
    // A shadow value other than 1 is planted so that the second call has to write the 1 itself.
    // That call runs on a slot still holding what variant 0 left.
    objShadow[520] = -1;
    ApplyKindDefaults(520, 82, 100);
    EXPECT_EQ(objRadius[520], 0.0) << stage;
    EXPECT_EQ(objImage[520], KindPic(82, 4));
    EXPECT_EQ(objShadow[520], 1);
  }
}

TEST_F(ObjectsKindDefaultsTest, KindsWithoutARowOnlyResetTheAnimation) {
  struct Case {
    int stage, kind, variant;
  };
  // Common kind 2; stage 1 kind 52 variant 6 (writes objScrolls alone); kind 13
  // past its 100 digit cells; a kind that only another stage has; no stage 7.
  const Case cases[] = {{1, 2, 0}, {3, 2, 5}, {1, 52, 6}, {1, 13, 100}, {1, 99, 0}, {7, 20, 0}};
  for (const Case& c : cases) {
    stageNumber = c.stage;
    // The first cell and the current cell differ on purpose: objFrame going from 9 to 5 shows it
    // is copied from the held objFirstFrame, not set to 0.
    objFirstFrame[4] = 5;
    objFrame[4] = 9;
    objAnimTimer[4] = 3;
    objHp[4] = 17;
    objImage[4] = 123;
    objRadius[4] = 9.0;
    objScrolls[4] = 0;
    ApplyKindDefaults(4, c.kind, c.variant);
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " kind " << c.kind);
    EXPECT_EQ(objFrame[4], 5);
    EXPECT_EQ(objAnimTimer[4], 0);
    EXPECT_EQ(objHp[4], 17);
    EXPECT_EQ(objImage[4], 123);
    EXPECT_EQ(objRadius[4], 9.0);
    EXPECT_EQ(objScrolls[4], c.kind == 52 ? 1 : 0);
  }
}

}  // namespace
