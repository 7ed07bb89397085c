/*
 * Runs single enemy kinds frame by frame and checks when they shoot, how they move and how they
 * leave the pool. An object is placed in a slot at age 1 and advanced by Step, so a loop from age
 * 2 to n leaves it at age n. Results are read straight from the pool's arrays, which the cases of
 * a test share, so bullets, blasts and items have to be cleared before the next case counts its
 * own. The ship stands at 240, 400 unless a test moves it.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"
#include "stages_fixture.h"

namespace {

class StagesCommonKindsTest : public StagesTest {
 protected:
  void SetUp() override {
    StagesTest::SetUp();
    SeedRandom(20240);  // the random draws of these tests are then always the same
    playerX[0] = 240.0;
    playerY[0] = 400.0;
  }

  // A fresh enemy in the first free slot of the code's range (or that slot).
  static int Spawn(int code, int kind, int variant, double x, double y, double heading = 0.0,
                   double speed = 0.0) {
    int slot = FindFreeSlot(code);
    // The -1 stands for no parent; a mounted gun passes the slot of its base there instead, as the
    // gun in 250 does with 150. The 10000 is the life.
    SpawnObject(slot, variant, -1, 10000, x, y, heading, speed, 0, kind);
    return slot;
  }

};

TEST_F(StagesCommonKindsTest, FirstVolleyOfEachKindByDifficulty) {
  struct Case {
    int kind, variant, difficulty;
    int age;  // of the first volley; none before
    int bulletKind, count;
    double slowest, fastest;
    bool sound;
  };
  // Where slowest and fastest are equal the speed must match exactly; otherwise the bullets of one
  // volley may differ within the range.
  const Case cases[] = {
      {1, 0, 1, 30, 19, 1, 1.5, 1.5, true},
      {1, 0, 4, 30, 19, 1, 1.5, 1.5, true},
      {8, 0, 1, 48, 6, 3, 1, 3, true},
      {8, 1, 2, 36, 6, 3, 2, 4, true},
      {8, 0, 3, 36, 6, 3, 1, 3, true},
      {8, 0, 4, 36, 6, 3, 1, 3, true},
      {10, 0, 1, 120, 16, 8, 2.9, 2.9, true},
      {10, 1, 2, 30, 16, 2, 4.5, 4.5, false},
      {10, 2, 3, 60, 16, 8, 2.6, 2.6, true},
      {10, 11, 4, 20, 14, 9, 1.3, 1.5, false},
      {11, 1, 1, 30, 5, 36, 3.4, 4, false},
      {11, 1, 2, 30, 5, 36, 5.4, 6, false},
      {11, 1, 3, 30, 5, 48, 3.4, 4, false},
      {11, 1, 4, 30, 5, 96, 5.4, 6, false},  // two bursts of three rings
      {17, 21, 1, 10, 6, 8, 2.5, 2.5, true},
      {17, 21, 2, 10, 6, 8, 3.9, 3.9, true},
      {17, 21, 3, 10, 6, 8, 2.9, 2.9, true},
      {17, 21, 4, 10, 6, 8, 2.9, 2.9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " variant " << c.variant
                                      << " difficulty " << c.difficulty);
    difficulty = c.difficulty;
    int slot = Spawn(CAT_AIR_ENEMY, c.kind, c.variant, 240.0, 100.0);
    // The loop stops one age short, so the volley is pinned from both sides: for age 30, 28 silent
    // steps lead to age 29 and the next step must fire.
    for (int age = 2; age < c.age; ++age) {
      Step(slot);
      ASSERT_TRUE(Bullets().empty()) << "age " << age;
    }
    Step(slot);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(static_cast<int>(got.size()), c.count);
    EXPECT_EQ(got[0].kind, c.bulletKind);
    for (const Spawned& b : got) {
      EXPECT_GE(b.speed, c.slowest);
      EXPECT_LE(b.speed, c.fastest);
      EXPECT_EQ(b.parent, slot);
      if (c.kind == 8) {
        EXPECT_EQ(b.speed, std::floor(b.speed));  // whole numbers
      }
    }
    // Silent volleys follow loud ones in the table, so a sound request must not last beyond the
    // step that made it.
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.sound ? 1 : 0);
    ClearBullets();
    ClearSlot(slot);
  }
}

TEST_F(StagesCommonKindsTest, AimedShotObjectAimsAtTheShipAndNeverFiresBelowItsBound) {
  int slot = Spawn(CAT_AIR_ENEMY, 1, 0, 100.0, 100.0);
  for (int age = 2; age <= 30; ++age) Step(slot);
  std::vector<Spawned> got = Bullets();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_GE(got[0].slot, 2000);
  EXPECT_NEAR(got[0].angle, AngleBetween(100.0, 100.0, 240.0, 400.0), 1e-9);
  for (int age = 31; age <= 50; ++age) Step(slot);
  EXPECT_EQ(objAge[slot], 0);

  ClearBullets();
  // Falling 1 a frame from 455, it would be near 484 at age 30, when the first object fired. It
  // must be gone by age 40 without having shot.
  int low = Spawn(CAT_AIR_ENEMY, 1, 0, 100.0, 455.0, 0.0, 1.0);
  for (int age = 2; age <= 40; ++age) Step(low);
  EXPECT_EQ(objAge[low], 0);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(StagesCommonKindsTest, CarrierWreckDriftsByItsSideAndDropsThePowerItem) {
  struct Case {
    int variant;
    double x;
    double dx;  // per frame while dying
    int mirror;
  };
  // The positions 180 and 181 straddle the dividing line: up to 180 the wreck drifts left by 1 a
  // frame, from 181 on it drifts right by 2.
  const Case cases[] = {{1, 180.0, -1.0, 1}, {1, 181.0, 2.0, 0}, {11, 60.0, -1.0, 1}};
  for (const Case& c : cases) {
    int slot = Spawn(CAT_AIR_ENEMY, 0, c.variant, c.x, 200.0);
    objMirror[slot] = 0;
    Step(slot);
    objHp[slot] = 0;
    Step(slot);
    EXPECT_EQ(objVariant[slot], 100);
    EXPECT_EQ(objRadius[slot], 0.0);
    EXPECT_EQ(objFirstFrame[slot], 4);
    EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
    std::vector<Spawned> blast = LiveIn(600, 699);
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(blast[0].x, c.x - 12);
    std::vector<Spawned> item = LiveIn(700, 799);
    ASSERT_EQ(item.size(), 1u);
    EXPECT_EQ(item[0].kind, 11);
    EXPECT_EQ(item[0].variant, c.variant);
    EXPECT_EQ(item[0].life, c.variant == 1 ? 5000 : 50000);
    EXPECT_EQ(item[0].speed, 1.5);

    Step(slot);
    Step(slot);
    // The step that beats the carrier does not move it, so two more steps make two moves: 181
    // becomes 185 and 180 becomes 178, while y goes from 200 to 198.
    EXPECT_EQ(objX[slot], c.x + 2 * c.dx) << c.x;
    EXPECT_EQ(objY[slot], 198.0);
    EXPECT_EQ(objMirror[slot], c.mirror);
    objY[slot] = 519.5;
    Step(slot);
    EXPECT_EQ(objY[slot], 518.5);
    objY[slot] = 521.0;
    Step(slot);
    EXPECT_EQ(objAge[slot], 0);
    for (int s = 600; s <= 799; ++s) ClearSlot(s);
  }
}

TEST_F(StagesCommonKindsTest, CarrierItemHeadings) {
  std::set<double> seen[2];
  for (int trial = 0; trial < 200; ++trial) {
    for (int v = 0; v < 2; ++v) {
      int slot = Spawn(CAT_AIR_ENEMY, 0, v == 0 ? 1 : 11, 100.0, 100.0);
      objHp[slot] = 0;
      Step(slot);
      seen[v].insert(LiveIn(700, 799).at(0).angle);
      for (int s = 600; s <= 799; ++s) ClearSlot(s);
      ClearSlot(slot);
    }
  }
  // The headings are 45 plus zero to four quarter turns. 405 points the same way as 45 but is
  // stored unreduced, so the set holds five values for four directions.
  EXPECT_EQ(seen[0], (std::set<double>{45, 135, 225, 315, 405}));
  for (double h : seen[1]) {
    EXPECT_EQ(std::fmod(h, 10.0), 0.0);
    EXPECT_LE(h, 360.0);
  }
  // From 0 to 360 there are 37 multiples of 10, so more than 30 different ones in 200 trials shows
  // that the draw covers nearly the whole circle.
  EXPECT_GT(seen[1].size(), 30u);
}

TEST_F(StagesCommonKindsTest, RaiderPaths) {
  // Variant 1: one random speed-up at its first frame.
  int fast = Spawn(CAT_AIR_ENEMY, 7, 1, 100.0, 0.0, 0.0, 2.0);
  Step(fast);
  double vy = objVy[fast];
  EXPECT_GE(vy, 2.0);
  EXPECT_LE(vy, 4.0);
  for (int n = 0; n < 5; ++n) Step(fast);
  EXPECT_EQ(objVy[fast], vy);

  // Variant 2: a weave of 90 frames.
  int weave = Spawn(CAT_AIR_ENEMY, 7, 2, 100.0, 0.0, 0.0, 2.0);
  for (int age = 2; age <= 30; ++age) {
    Step(weave);
    // Four degrees a frame make a full turn in 90 frames. At age 30 the angle is 120 degrees and
    // the sideways speed -1.
    EXPECT_EQ(objVx[weave], 2 * std::cos(4 * age * DEG_TO_RAD)) << age;
  }

  // Below the field it goes; beaten it is destroyed.
  objY[weave] = 499.0;
  Step(weave);
  EXPECT_EQ(objAge[weave], 0);
  objHp[fast] = 0;
  Step(fast);
  EXPECT_EQ(objAge[fast], 0);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
}

TEST_F(StagesCommonKindsTest, SwooperTurnsBackUpAndLeavesAtAge570) {
  struct Case {
    int variant;
    int turnAge;
    double vx, vy;  // from the turn on
  };
  // Variant 0 keeps the sideways speed of 1 that the test gives it and only turns upward; variants
  // 1 and 2 leave on opposite diagonals, and 11 goes straight up, 50 frames later.
  const Case cases[] = {{0, 150, 1.0, -3.0}, {1, 150, 2.1, -2.1}, {2, 150, -2.1, -2.1}, {11, 200, 0.0, -3.0}};
  for (const Case& c : cases) {
    int slot = Spawn(CAT_AIR_ENEMY, 10, c.variant, 240.0, 0.0);
    objVx[slot] = 1.0;
    objVy[slot] = 1.0;
    for (int age = 2; age < c.turnAge; ++age) Step(slot);
    EXPECT_EQ(objVx[slot], 1.0) << c.variant;
    EXPECT_EQ(objVy[slot], 1.0);
    Step(slot);
    EXPECT_EQ(objVx[slot], c.vx) << c.variant;
    EXPECT_EQ(objVy[slot], c.vy);
    while (objAge[slot] > 0 && objAge[slot] < 569) Step(slot);
    // After some 400 frames of climbing it is far above the field and still live, so age and not
    // position ends it. The check for age 0 in the loop keeps an early exit from looping forever.
    ASSERT_EQ(objAge[slot], 569);
    Step(slot);
    EXPECT_EQ(objAge[slot], 0);
    ClearBullets();
  }

  // On the hardest difficulty age 60 brings a silent aimed spread and a loud
  // fan: the frame still sounds.
  difficulty = 4;
  int slot = Spawn(CAT_AIR_ENEMY, 10, 0, 240.0, 100.0);
  for (int age = 2; age <= 60; ++age) Step(slot);
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
}

TEST_F(StagesCommonKindsTest, BurstMineWaitsThenClimbsToAboutFourteen) {
  int slot = Spawn(CAT_AIR_ENEMY, 11, 0, 240.0, 100.0);
  for (int age = 2; age <= 1599; ++age) Step(slot);
  EXPECT_EQ(objVariant[slot], 0);
  EXPECT_EQ(objScrolls[slot], 1);
  Step(slot);  // age 1600: the climb starts over from age 1
  EXPECT_EQ(objVariant[slot], 1);
  EXPECT_EQ(objAge[slot], 1);
  EXPECT_EQ(objScrolls[slot], 0);
  EXPECT_EQ(objVy[slot], 0.0);
  for (int age = 2; age <= 29; ++age) Step(slot);
  // Age 29 is 28 steps after the restart, so the speed has grown by half a unit a step on average.
  EXPECT_EQ(objVy[slot], -14.0);
  EXPECT_TRUE(Bullets().empty());
  Step(slot);
  EXPECT_EQ(objAge[slot], 0);
  EXPECT_EQ(Bullets().size(), 36u);
}

TEST_F(StagesCommonKindsTest, TurretBaseMountsItsGunAndLeavesACrater) {
  int base = Spawn(150, 15, 0, 240.0, 200.0);
  Step(base);
  // The base in slot 150 puts its gun in 250. Age 1 means the gun is mounted but has not had a
  // step of its own, which is why it is stepped separately below.
  EXPECT_EQ(objAge[250], 1);
  EXPECT_EQ(objKind[250], 16);
  EXPECT_EQ(objParent[250], 150);
  EXPECT_EQ(objOffsetX[250], 0.0);
  Step(250);
  EXPECT_EQ(objX[250], 240.0);  // pinned to the base

  objHp[base] = 0;
  Step(base);
  EXPECT_EQ(objAge[base], 0);
  // The base does not free the gun but takes its hit points; the gun then removes itself on its
  // own next step. The crater goes into slot 50.
  EXPECT_EQ(objHp[250], 0);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
  EXPECT_EQ(LiveIn(600, 699).size(), 1u);
  EXPECT_EQ(objAge[50], 1);
  EXPECT_EQ(objKind[50], 1);
  EXPECT_EQ(objX[50], 240.0);
  Step(250);
  EXPECT_EQ(objAge[250], 0);  // the gun goes with its base
}

TEST_F(StagesCommonKindsTest, GunPictureFollowsTheAimInSixteenSectors) {
  struct Case {
    double px, py;
    int cell;
  };
  // Cells run clockwise from up in steps of 22.5 degrees: right is 4, left is 12, and down and
  // right, halfway between 4 and 8, is 6. Straight down would be 8, but heading 0 leaves the
  // picture alone.
  const Case cases[] = {
      {240, 400, 5},   // straight down: heading 0, the cell stays
      {240, 100, 0},   // up
      {400, 240, 4},   // right
      {100, 240, 12},  // left
      {400, 400, 6},   // down and right
  };
  SpawnObject(150, 0, -1, 10000, 240.0, 240.0, 0.0, 0.0, 0, 15);
  for (const Case& c : cases) {
    playerX[0] = c.px;
    playerY[0] = c.py;
    SpawnObject(250, 10, 150, 10000, 240.0, 240.0, 0.0, 0.0, 0, 16);  // a variant that never shoots
    // Starting from cell 5, which no other case expects, tells a picture left alone from one that
    // was set.
    objFrame[250] = objFirstFrame[250] = 5;
    Step(250);
    EXPECT_EQ(objFirstFrame[250], c.cell) << c.px << "," << c.py;
    EXPECT_EQ(objFrame[250], c.cell);
  }
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(StagesCommonKindsTest, GunShootsOnlyInsideItsWindow) {
  struct Case {
    int difficulty;
    double x;
    int firstAge, lastAge;  // -1: none at all
  };
  // The ages are limits, not exact shot times: the first shot may come later and the last one
  // earlier. At x 420 on difficulty 1 the gun must stay silent throughout.
  const Case cases[] = {{1, 240, 50, 450}, {1, 420, -1, -1}, {2, 240, 50, 700}, {3, 240, 50, 450}, {4, 240, 50, 700}};
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    SpawnObject(150, 0, -1, 10000, c.x, 200.0, 0.0, 0.0, 0, 15);
    SpawnObject(250, 0, 150, 10000, c.x, 200.0, 0.0, 0.0, 0, 16);
    std::vector<int> ages;
    for (int age = 2; age <= 700; ++age) {
      Step(250);
      if (!Bullets().empty()) {
        ages.push_back(age);
        EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
        EXPECT_EQ(Bullets()[0].kind, 3);
        ClearBullets();
      }
    }
    SCOPED_TRACE(c.difficulty);
    if (c.firstAge < 0) {
      EXPECT_TRUE(ages.empty());
    } else {
      ASSERT_FALSE(ages.empty());
      EXPECT_GE(ages.front(), c.firstAge);
      EXPECT_LE(ages.back(), c.lastAge);
    }
    ClearSlot(150);
    ClearSlot(250);
  }
}

TEST_F(StagesCommonKindsTest, GunshipDivesHaltsHoversAndRises) {
  // Spawned below 240 it stops on its first frame.
  int low = Spawn(CAT_AIR_ENEMY, 17, 20, 240.0, 250.0);
  Step(low);
  EXPECT_EQ(objVariant[low], 21);
  // The halt restarts the age, so the ages 14, 150 and 350 checked below count from the halt and
  // not from the spawn.
  EXPECT_EQ(objAge[low], 1);
  EXPECT_EQ(objVy[low], 0.0);

  // From the top it dives at the ship and halts between 210 and 240.
  int diver = Spawn(CAT_AIR_ENEMY, 17, 20, 240.0, 0.0);
  Step(diver);
  EXPECT_GT(objVy[diver], 3.0);
  EXPECT_EQ(objSpeed[diver], 3.5);
  while (objVariant[diver] == 20 && objAge[diver] < 200) Step(diver);
  EXPECT_EQ(objVariant[diver], 21);
  EXPECT_GT(objY[diver], 210.0);
  // The limit allows one step of 3.5 beyond 240, since the halt can only be noticed after the move
  // that crosses the line.
  EXPECT_LE(objY[diver], 243.5);
  ClearSlot(diver);

  // Difficulty 1, age 14: a pair from both sides (code -14) and a fan of two.
  difficulty = 1;
  for (int age = 2; age <= 13; ++age) Step(low);
  ClearBullets();
  Step(low);
  std::vector<Spawned> pair = LiveIn(1200, 1999);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0].x, 264.0);
  EXPECT_EQ(pair[1].x, 216.0);
  EXPECT_EQ(pair[0].variant, 0);
  EXPECT_EQ(LiveIn(2000, 2999).size(), 2u);

  for (int age = 15; age <= 150; ++age) Step(low);
  EXPECT_NEAR(objVy[low], -2.0, 1e-12);  // straight up
  for (int age = 151; age <= 349; ++age) Step(low);
  objHp[low] = 0;
  // The blast range is emptied first, so that a blast found after the next step could only come
  // from that step. With no hit points left at age 350, the end of its time must win over being
  // beaten.
  for (int s = 600; s <= 799; ++s) ClearSlot(s);
  Step(low);  // age 350: freed, not destroyed again
  EXPECT_EQ(objAge[low], 0);
  EXPECT_TRUE(LiveIn(600, 699).empty());
}

TEST_F(StagesCommonKindsTest, FlashShowsFourCellsAndGoesAtAge32) {
  int slot = Spawn(CAT_AIR_ENEMY, 19, 0, 240.0, 100.0);
  Step(slot);
  // Four cells of 8 frames make the 32 frames after which the flash is gone, so it is still live
  // at age 31.
  EXPECT_EQ(objFrameCount[slot], 4);
  EXPECT_EQ(objFramePeriod[slot], 8);
  EXPECT_EQ(objDrawW[slot], 24.0);
  EXPECT_EQ(objDrawH[slot], 24.0);
  for (int age = 3; age <= 31; ++age) Step(slot);
  EXPECT_GT(objAge[slot], 0);
  Step(slot);
  EXPECT_EQ(objAge[slot], 0);
}

}  // namespace
