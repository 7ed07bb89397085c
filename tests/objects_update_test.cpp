#include <vector>

#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "objects_fixture.h"

namespace {

using ObjectsUpdateTest = ObjectsTest;

TEST_F(ObjectsUpdateTest, MotionClocksAndGroundScroll) {
  bgScrollSpeed[0] = 0.5;
  SpawnObject(400, 0, -1, 100, 10.0, 20.0, 1.5, -2.0, 1, 2);  // a spare slot: no routine
  objTimer[400] = 30;
  UpdateSlot(400);
  EXPECT_EQ(objX[400], 11.5);
  EXPECT_EQ(objY[400], 18.0);
  EXPECT_EQ(objAge[400], 2);
  EXPECT_EQ(objTimer[400], 31);
  EXPECT_EQ(objLife[400], 99);
  objScrolls[400] = 1;
  UpdateSlot(400);
  EXPECT_EQ(objY[400], 16.5);  // sinks with the ground
}

TEST_F(ObjectsUpdateTest, LifeFreesTheSlotOnlyWhenItReachesExactlyZero) {
  SpawnObject(150, 0, -1, 1, 10.0, 20.0, 0.0, 0.0, 0, 2);
  UpdateSlot(150);
  EXPECT_EQ(objAge[150], 0);  // freed at the end of its first update
  EXPECT_EQ(objScale[150], 1.0);

  SpawnObject(151, 0, -1, 0, 10.0, 20.0, 0.0, 0.0, 0, 2);  // life 0 runs past 0
  for (int i = 0; i < 3; ++i) UpdateSlot(151);
  EXPECT_EQ(objAge[151], 4);
  EXPECT_EQ(objLife[151], -3);

  // A live bullet turns into a spark when its life runs out; a spark's does not.
  SpawnObject(2000, 0, -1, 2, 0.0, 0.0, 0.0, 1.0, 0, 100);
  UpdateSlot(2000);
  EXPECT_EQ(objAge[2000], 2);
  UpdateSlot(2000);
  EXPECT_EQ(objAge[2000], 0);
}

TEST_F(ObjectsUpdateTest, HitFlashFadesOneStepPerUpdate) {
  SpawnObject(510, 0, -1, 100, 0.0, 0.0, 0.0, 0.0, 0, 2);
  SpawnObject(511, 0, -1, 1, 0.0, 0.0, 0.0, 0.0, 0, 2);
  objHitFlash[510] = 2;
  objHitFlash[511] = -2;
  UpdateSlot(510);
  UpdateSlot(511);  // freed: the clear leaves no flash, and the fade does not move a 0
  EXPECT_EQ(objHitFlash[510], 1);
  EXPECT_EQ(objHitFlash[511], 0);
  UpdateSlot(510);
  EXPECT_EQ(objHitFlash[510], 0);
}

TEST_F(ObjectsUpdateTest, APartIsPinnedToItsParentAfterItsBehaviour) {
  SpawnObject(520, 0, -1, 100, 100.0, 50.0, 1.0, 2.0, 1, 2);
  SpawnObject(530, 0, 520, 100, 0.0, 0.0, 5.0, 5.0, 1, 2);
  objOffsetX[530] = -24.0;
  objOffsetY[530] = 10.0;
  UpdateSlot(520);
  UpdateSlot(530);
  EXPECT_EQ(objX[530], 101.0 - 24.0);  // the parent's position of this frame
  EXPECT_EQ(objY[530], 52.0 + 10.0);

  objParent[530] = 5000;  // no such slot: not attached
  UpdateSlot(530);
  EXPECT_EQ(objX[530], 77.0 + 5.0);
  objParent[530] = -1;
  UpdateSlot(530);
  EXPECT_EQ(objX[530], 82.0 + 5.0);
}

TEST_F(ObjectsUpdateTest, AnimationLoopsItsCellsEachForThePeriod) {
  SpawnObject(CAT_AIR_ENEMY, 0, -1, 1000, 0.0, 0.0, 0.0, 0.0, 0, 7);  // 4 cells x 8 frames
  ASSERT_EQ(objFrameCount[510], 4);
  std::vector<int> shown;
  for (int i = 0; i < 40; ++i) {
    UpdateSlot(510);
    shown.push_back(objImage[510] - KindPic(7, 0));
  }
  std::vector<int> expected;
  for (int i = 0; i < 40; ++i) expected.push_back((i / 8) % 4);
  EXPECT_EQ(shown, expected);
}

TEST_F(ObjectsUpdateTest, AnimationTestsForEqualityAndStaysInsideThePictureRow) {
  SpawnObject(CAT_AIR_ENEMY, 0, -1, 1000, 0.0, 0.0, 0.0, 0.0, 0, 7);
  objFrame[510] = 6;  // set past the loop by a behaviour: counts on, never wraps
  for (int i = 0; i < 9; ++i) UpdateSlot(510);  // the ninth update moves the cell
  EXPECT_EQ(objFrame[510], 7);
  EXPECT_EQ(objImage[510], KindPic(7, 7));

  objFrame[510] = 99;
  objAnimTimer[510] = 8;
  UpdateSlot(510);  // cell 100 is past the row: the last picture stays
  EXPECT_EQ(objFrame[510], 100);
  EXPECT_EQ(objImage[510], KindPic(7, 7));

  // A timer already past the period never advances the cell.
  SpawnObject(CAT_AIR_ENEMY, 0, -1, 1000, 0.0, 0.0, 0.0, 0.0, 0, 7);
  objAnimTimer[511] = 20;
  for (int i = 0; i < 50; ++i) UpdateSlot(511);
  EXPECT_EQ(objFrame[511], 0);
}

}  // namespace
