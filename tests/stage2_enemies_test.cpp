/*
 * Checks the stage 2 enemies one pool update at a time, reading movement, volleys, deaths and
 * clean-up straight from the pool arrays. A test spawns an enemy into a chosen slot, steps it to
 * an age or writes the age directly, then looks at live bullets, items and explosions by slot
 * range. This state is global, so cases that reuse a slot free it first. Slot order matters too: a
 * carrier updates before the pods in the two slots after it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/behaviour.h"
#include "enemies/stage2.h"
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

// A fixed player position and random seed make aimed headings and jitter repeatable. Heading 0
// points down the screen and positive headings turn towards the left.
class Stage2EnemiesTest : public StagesTest {
 protected:
  void SetUp() override {
    StagesTest::SetUp();
    stageNumber = 2;
    SeedRandom(2202);
    playerX[0] = 240.0;
    playerY[0] = 400.0;
  }

  // A fresh object has age 1, so the first Step brings it to 2. A test that writes age n - 1 gets
  // the frame of age n from its next Step.
  static int Spawn(int slot, int kind, int variant, double x, double y, double heading = 0.0,
                   double speed = 0.0) {
    SpawnObject(slot, variant, -1, 10000, x, y, heading, speed, 0, kind);
    return slot;
  }

  // One pool update of each live slot of first..last in slot order, with the
  // frame's sound requests cleared first.
  static void Step(int first, int last = -1) {
    // A request left standing from an earlier frame would otherwise look like a sound of this one.
    soundRequest[SE_ENEMY_SHOT] = 0;
    soundRequest[SE_EXPLOSION] = 0;
    for (int s = first; s <= std::max(first, last); ++s) {
      // Age 0 marks a free slot. The check is made as the loop reaches each slot, so a pod spawned
      // by its carrier earlier in the pass is updated in the same pass.
      if (objAge[s] > 0) UpdateSlot(s);
    }
  }

  // Steps the slot until its behaviour has seen `age`, dropping every bullet
  // fired before that frame.
  static void StepToAge(int slot, int age) {
    // Testing for age 0 ends the loop when the object dies on the way. If the age is already
    // reached, nothing runs and no bullet is dropped.
    while (objAge[slot] > 0 && objAge[slot] < age) {
      ClearBullets();
      Step(slot);
    }
  }

  static std::vector<Spawned> Bullets() { return LiveIn(1100, 2999); }
  static void ClearBullets() {
    for (int s = 1100; s <= 2999; ++s) {
      if (objAge[s] > 0) ClearSlot(s);
    }
  }

  // The centre heading of a fan: the mean of its headings.
  static double CentreHeading(const std::vector<Spawned>& fan) {
    // A plain mean needs a non-empty fan, as 0.0 / 0 is NaN, and headings that run on past 180
    // without wrapping: 170, 180 and 190 give 180, but 170, 180 and -170 give 60.
    double sum = 0.0;
    for (const Spawned& b : fan) sum += b.angle;
    return sum / static_cast<double>(fan.size());
  }
};

// ---- Gunship ----------------------------------------------------------------------

TEST_F(Stage2EnemiesTest, GunshipOnDifficultyOneFiresItsLeftAndRightFansThenAimedPairs) {
  difficulty = 1;
  int slot = Spawn(520, 21, 0, 240.0, 100.0);
  std::vector<std::pair<int, int>> fired;  // age, bullets
  while (objAge[slot] < 420) {
    ClearBullets();
    Step(slot);
    int n = static_cast<int>(Bullets().size());
    // Only firing frames are recorded, so comparing the whole list also proves that the frames
    // between volleys are silent.
    if (n > 0) fired.push_back({objAge[slot], n});
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], n > 0 ? 1 : 0) << objAge[slot];
  }
  // Three rounds 30 frames apart pair a volley of 4 with one of 6 ten frames later. Then come four
  // volleys of 4 and three of 2, spaced 6 frames apart.
  std::vector<std::pair<int, int>> want = {
      {120, 4}, {130, 6}, {150, 4}, {160, 6}, {180, 4}, {190, 6}, {246, 4},
      {252, 4}, {258, 4}, {264, 4}, {348, 2}, {354, 2}, {360, 2},
  };
  EXPECT_EQ(fired, want);
}

TEST_F(Stage2EnemiesTest, GunshipVolleysByVariantAndDifficulty) {
  struct Case {
    int variant, difficulty, age, bullets;
  };
  const Case cases[] = {
      {0, 1, 120, 4},  {1, 1, 100, 4},  {1, 2, 110, 6},  {1, 2, 245, 4},  {1, 2, 365, 2},
      {1, 2, 366, 0},  {0, 3, 210, 14}, {1, 3, 240, 15}, {0, 3, 300, 6},  {1, 3, 301, 0},
      {0, 4, 100, 87}, {0, 4, 225, 8},  {0, 4, 280, 6},  {0, 4, 400, 80}, {0, 4, 125, 0},
      {1, 4, 125, 80}, {1, 4, 155, 80}, {1, 4, 605, 80}, {1, 4, 610, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "variant " << c.variant << " difficulty " << c.difficulty
                                      << " age " << c.age);
    difficulty = c.difficulty;
    // Starting at y -192 leaves room for the longest case: 609 steps at speed 1 end at y 417,
    // short of the lower bound near 540 where a gunship is freed.
    int slot = Spawn(520, 21, c.variant, 240.0, -192.0, 0.0, 1.0);
    StepToAge(slot, c.age);
    EXPECT_EQ(static_cast<int>(Bullets().size()), c.bullets);
    ClearBullets();
    ClearSlot(slot);
  }
}

TEST_F(Stage2EnemiesTest, GunshipGunsAimApartAndTheRingCirclesTheAim) {
  difficulty = 1;
  int slot = Spawn(520, 21, 0, 200.0, 100.0);
  StepToAge(slot, 245);
  ClearBullets();
  // The expected headings are drawn ahead, and the same seed is set again before the Step so that
  // the gunship repeats them. This holds only while the left gun draws first and nothing else uses
  // the generator earlier in that frame. Both aims start from the centre, though the guns sit 48
  // to either side.
  SeedRandom(31);
  double left = AngleToPlayerJittered(200.0, 100.0);
  double right = AngleToPlayerJittered(200.0, 100.0);
  // Equal headings would let a gunship with one shared aim pass.
  ASSERT_NE(left, right);
  SeedRandom(31);
  Step(slot);  // age 246
  std::vector<Spawned> got = Bullets();
  ASSERT_EQ(got.size(), 4u);
  std::vector<Spawned> leftPair(got.begin(), got.begin() + 2);
  std::vector<Spawned> rightPair(got.begin() + 2, got.end());
  for (const Spawned& b : leftPair) EXPECT_EQ(b.x, 152.0);
  for (const Spawned& b : rightPair) EXPECT_EQ(b.x, 248.0);
  EXPECT_NEAR(CentreHeading(leftPair), left, 1e-9);
  EXPECT_NEAR(CentreHeading(rightPair), right, 1e-9);
  EXPECT_EQ(got[0].kind, 16);
  EXPECT_EQ(got[0].speed, 2.3);
  EXPECT_EQ(got[0].life, 400);
  ClearBullets();
  ClearSlot(slot);

  difficulty = 4;
  slot = Spawn(520, 21, 1, 200.0, 100.0);
  StepToAge(slot, 125);
  std::vector<Spawned> ring = Bullets();
  ASSERT_EQ(ring.size(), 80u);
  double aim = AngleBetween(200.0, 100.0, 240.0, 400.0);
  for (int i = 0; i < 80; ++i) {
    EXPECT_GE(ring[i].slot, 2000);
    EXPECT_EQ(ring[i].kind, 3);
    EXPECT_EQ(ring[i].parent, slot);
    EXPECT_EQ(ring[i].life, 500);
    EXPECT_EQ(ring[i].speed, 2.0);
    // The ring runs from aim - 160 to aim + 156 in steps of 4, so bullet 40 flies straight at the
    // player and a gap of 44 degrees stays open on the far side.
    EXPECT_NEAR(ring[i].angle, aim - 160 + 4 * i, 1e-9);
  }
}

TEST_F(Stage2EnemiesTest, GunshipDiesThroughItsWreckOrLeavesAtItsBound) {
  int slot = Spawn(520, 21, 0, 240.0, 100.0);
  Step(slot);
  // For a gunship hp 0 is already death, while the battery and the turret need less than 0.
  objHp[slot] = 0;
  Step(slot);
  EXPECT_EQ(objVariant[slot], DYING_VARIANT);
  // Dying restarts the age, which then times the wreck: it is still there at 51 and freed by the
  // next update.
  EXPECT_EQ(objAge[slot], 1);
  EXPECT_EQ(objHp[slot], 1);
  EXPECT_EQ(objRadius[slot], 0.0);
  EXPECT_EQ(objImage[slot], KindPic(21, 1));
  StepToAge(slot, 51);
  EXPECT_EQ(objAge[slot], 51);
  Step(slot);
  EXPECT_EQ(objAge[slot], 0);
  EXPECT_EQ(LiveIn(700, 799).size(), 5u);

  // Speed 1 carries it to 539.5, where it lives on, then to 540.5, where it is freed at once with
  // no dying phase.
  int low = Spawn(521, 21, 0, 240.0, 538.5, 0.0, 1.0);
  Step(low);
  EXPECT_EQ(objAge[low], 2);
  Step(low);
  EXPECT_EQ(objAge[low], 0);
}

// ---- Pod carrier and gun pods ---------------------------------------------------------

TEST_F(Stage2EnemiesTest, CarrierHangsItsPodsBesideItAndZigzags) {
  struct Case {
    int slot, variant;
    int pod0, pod1;  // variants, -1: no pods at all
  };
  // Slot 599 is the edge case: its pods would land in 600 and 601, outside the enemy slots, so
  // that carrier gets none.
  const Case cases[] = {{590, 0, 0, 1}, {580, 2, 0, 1}, {570, 10, 10, 11}, {599, 0, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    int slot = Spawn(c.slot, 22, c.variant, 200.0, 100.0);
    Step(slot);
    if (c.pod0 < 0) {
      EXPECT_EQ(objAge[600], 0);  // the explosion layer is left alone
      EXPECT_EQ(objAge[601], 0);
      continue;
    }
    const int variants[2] = {c.pod0, c.pod1};
    const double offsets[2] = {-40.0, 40.0};
    for (int k = 0; k < 2; ++k) {
      int pod = slot + 1 + k;
      EXPECT_EQ(objKind[pod], 23);
      EXPECT_EQ(objVariant[pod], variants[k]);
      EXPECT_EQ(objParent[pod], slot);
      EXPECT_EQ(objLife[pod], 5000);
      EXPECT_EQ(objOffsetX[pod], offsets[k]);
      EXPECT_EQ(objOffsetY[pod], -12.0);
      EXPECT_EQ(objAge[pod], 1);
    }
    // The pods update after the carrier and take its position of this same frame, so the offsets
    // match exactly.
    Step(slot, slot + 2);
    EXPECT_EQ(objX[slot + 1], objX[slot] - 40.0);
    EXPECT_EQ(objY[slot + 2], objY[slot] - 12.0);
  }

  // Legs of 64 frames; a side entry settles into them at its age.
  int zig = Spawn(560, 22, 0, 200.0, 100.0);
  StepToAge(zig, 63);
  EXPECT_EQ(objVx[zig], -0.75);
  Step(zig);
  EXPECT_EQ(objVx[zig], 0.75);
  StepToAge(zig, 128);
  EXPECT_EQ(objVx[zig], -0.75);

  int entry = Spawn(550, 22, 1, 528.0, -96.0, 60.0, 5.5);
  StepToAge(entry, 49);
  EXPECT_EQ(objVariant[entry], 1);
  // Age 50 ends the entry: the variant becomes 0 while the age runs on. The speed of 0.75 lasts
  // one frame, because age 51 belongs to the first leg, before 64, which runs left.
  Step(entry);
  EXPECT_EQ(objVariant[entry], 0);
  EXPECT_EQ(objAge[entry], 50);
  EXPECT_EQ(objVx[entry], 0.75);
  EXPECT_EQ(objVy[entry], 0.25);
  Step(entry);
  EXPECT_EQ(objVx[entry], -0.75);
}

TEST_F(Stage2EnemiesTest, CarrierClimbsAwayWithoutPodsAndTakesBothPodSlotsWhenItLeaves) {
  int slot = Spawn(590, 22, 0, 200.0, 100.0, 0.0, 0.7);
  Step(slot, slot + 2);
  objHp[slot + 1] = 0;
  Step(slot, slot + 2);
  EXPECT_NE(objVy[slot], -1.0);  // one pod left
  objHp[slot + 2] = 0;
  // The carrier updates before its pods, yet it climbs in the very pass that destroys the second
  // one, so it does not wait for a later frame to find the slot empty.
  Step(slot, slot + 2);
  EXPECT_EQ(objVx[slot], 0.0);
  EXPECT_EQ(objVy[slot], -1.0);
  EXPECT_EQ(objAge[slot + 2], 0);  // destroyed by its own update

  // Above y -70 it goes only after age 200, and empties both slots after it.
  objY[slot] = -80.0;
  // A stranger now sits in the first pod slot. The leaving carrier frees it too, since it empties
  // the two slots by number and not by what they hold.
  Spawn(591, 7, 0, 10.0, 10.0);
  StepToAge(slot, 200);
  EXPECT_EQ(objAge[slot], 200);
  Step(slot);
  EXPECT_EQ(objAge[slot], 0);
  EXPECT_EQ(objAge[591], 0);
}

TEST_F(Stage2EnemiesTest, CarrierFanHeadingFollowsWhereThePlayerIs) {
  struct Case {
    int difficulty, age;
    double playerX, playerY;
    double heading;
  };
  // The carrier stands at (240, 200). On difficulty 3 the fan leans 5 degrees towards a player
  // below and to one side, and centres on 180, straight up, when the player is underneath, level
  // or above. Where 180 does not apply, as on difficulties 1 and 4, the fallback in these cases is
  // 3.
  const Case cases[] = {
      {3, 80, 240, 400, 180}, {3, 80, 100, 400, 5},  {3, 80, 380, 400, -5},
      {3, 80, 400, 200, 180}, {3, 80, 240, 50, 180}, {1, 100, 240, 400, 3},
      {4, 80, 100, 400, 5},   {4, 80, 240, 50, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.difficulty << " at " << c.playerX << "," << c.playerY);
    difficulty = c.difficulty;
    playerX[0] = c.playerX;
    playerY[0] = c.playerY;
    int slot = Spawn(590, 22, 0, 240.0, 200.0);
    objAge[slot] = c.age - 1;  // no pods: it stands still while it fires
    ClearBullets();
    Step(slot);
    std::vector<Spawned> fan;
    for (const Spawned& b : Bullets()) {
      if (b.kind == 2) fan.push_back(b);
    }
    ASSERT_FALSE(fan.empty());
    EXPECT_LT(fan[0].slot, 1200);  // CAT_BULLET_A
    EXPECT_EQ(fan[0].y, 176.0);
    EXPECT_NEAR(CentreHeading(fan), c.heading, 1e-9);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    ClearBullets();
    ClearSlot(slot);
  }
}

TEST_F(Stage2EnemiesTest, PodFansByVariantAndDifficulty) {
  struct Case {
    int variant, difficulty, age;
    int bullets, kind;
    double heading;
    int lowestSlot;
  };
  // Variants 0 and 1 mirror each other, so their headings add up to 360: 270 against 90, and 40
  // against 320. In rows without bullets the last three fields are not read.
  const Case cases[] = {
      {0, 1, 60, 3, 12, 270, 1200}, {1, 1, 60, 3, 12, 90, 1200},  {0, 1, 375, 5, 7, 40, 2000},
      {1, 4, 435, 5, 7, 320, 2000}, {0, 2, 60, 6, 6, 270, 1200},  {1, 2, 390, 5, 7, 320, 2000},
      {0, 3, 90, 6, 6, 270, 1200},  {0, 3, 120, 3, 12, 270, 1200}, {0, 1, 50, 0, 0, 0, 0},
      {0, 1, 1080, 0, 0, 0, 0},     {10, 2, 60, 6, 6, 270, 1200}, {10, 1, 60, 0, 0, 0, 0},
      {11, 2, 60, 0, 0, 0, 0},      {100, 1, 60, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "variant " << c.variant << " difficulty " << c.difficulty
                                      << " age " << c.age);
    difficulty = c.difficulty;
    int slot = Spawn(591, 23, c.variant, 240.0, 100.0);
    // Parent -1 ties the pod to no carrier, so its volley does not depend on another slot being
    // live.
    objParent[slot] = -1;
    objAge[slot] = c.age - 1;
    ClearBullets();
    Step(slot);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(static_cast<int>(got.size()), c.bullets);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.bullets > 0 ? 1 : 0);
    if (c.bullets > 0) {
      EXPECT_EQ(got[0].kind, c.kind);
      EXPECT_NEAR(CentreHeading(got), c.heading, 1e-9);
      EXPECT_GE(got[0].slot, c.lowestSlot);
      EXPECT_LT(got[0].slot, c.lowestSlot == 1200 ? 2000 : 3000);
    }
    ClearBullets();
    ClearSlot(slot);
  }
}

TEST_F(Stage2EnemiesTest, PodsFallAwayFromADyingCarrierAndGoWithOneThatRanOutOfLife) {
  difficulty = 1;
  int slot = Spawn(590, 22, 0, 200.0, 100.0);
  Step(slot, slot + 2);
  objHp[slot] = 0;
  // One pass does the whole release: the carrier turns to its dying variant, and the pods are
  // already falling without a parent when the pass ends.
  Step(slot, slot + 2);
  EXPECT_EQ(objVariant[slot], DYING_VARIANT);
  for (int pod : {591, 592}) {
    EXPECT_EQ(objVariant[pod], DYING_VARIANT);
    EXPECT_EQ(objParent[pod], -1);
    EXPECT_EQ(objVx[pod], 0.0);
    EXPECT_EQ(objVy[pod], 1.55);
  }
  double y = objY[591];
  for (int n = 0; n < 70; ++n) {
    ClearBullets();
    Step(slot, slot + 2);
    EXPECT_TRUE(Bullets().empty());  // released pods keep quiet
  }
  EXPECT_EQ(objAge[slot], 0);
  // Release does not restart a pod's age: 2 after the pass that spawned it, 3 after the release,
  // and 70 more steps make 73. The fall over those steps is 70 * 1.55 = 108.5.
  EXPECT_EQ(objAge[591], 73);
  EXPECT_NEAR(objY[591], y + 70 * 1.55, 1e-9);

  // Its life over, a carrier is freed by the pool alone: its pods go with it.
  slot = Spawn(580, 22, 0, 200.0, 100.0);
  Step(slot, slot + 2);
  // A life of 1 runs out in the next pass, with no dying phase. The pods come later in that pass
  // and are freed in it as well.
  objLife[slot] = 1;
  Step(slot, slot + 2);
  EXPECT_EQ(objAge[slot], 0);
  EXPECT_EQ(objAge[581], 0);
  EXPECT_EQ(objAge[582], 0);
}

// ---- Crate rack ----------------------------------------------------------------------------

TEST_F(Stage2EnemiesTest, CrateRackLaysOutEightCratesAndFreesTheirSlotsAtTheTop) {
  int rack = Spawn(160, 50, 0, 156.0, 300.0, 180.0, 1.6);
  Step(rack);
  struct Crate {
    int variant;
    double dx, dy;
  };
  // Two columns at x -14 and 14, with four rows 16 apart from y -20 to 28. Only the first crate
  // has variant 1.
  const Crate crates[] = {{1, -14, -20}, {0, 14, -20}, {0, -14, -4}, {0, 14, -4},
                          {0, -14, 12},  {0, 14, 12},  {0, -14, 28}, {0, 14, 28}};
  for (int i = 0; i < 8; ++i) {
    int c = 260 + i;
    EXPECT_EQ(objKind[c], 54) << c;
    EXPECT_EQ(objVariant[c], crates[i].variant) << c;
    EXPECT_EQ(objParent[c], rack) << c;
    EXPECT_EQ(objLife[c], 10000) << c;
    EXPECT_EQ(objOffsetX[c], crates[i].dx) << c;
    EXPECT_EQ(objOffsetY[c], crates[i].dy) << c;
  }

  Spawn(265, 7, 0, 10.0, 10.0);  // no longer one of its crates
  objY[rack] = -119.0;  // -120.6 after this frame's climb
  Step(rack);
  EXPECT_EQ(objAge[rack], 0);
  for (int c = 260; c <= 267; ++c) EXPECT_EQ(objAge[c], 0) << c;
}

// ---- Crossing battery -------------------------------------------------------------------

TEST_F(Stage2EnemiesTest, BatteryMovingRightBrakesAndCreepsBackOneMovingLeftOnlyStops) {
  // Heading -90 moves right and 90 moves left, so both drive inwards. Neighbouring slots let one
  // Step cover the two.
  int right = Spawn(139, 55, 0, -40.0, 48.0, -90.0, 0.5);
  int left = Spawn(140, 55, 0, 520.0, 48.0, 90.0, 0.5);
  double leftVx = objVx[left];
  EXPECT_LT(leftVx, 0.0);
  std::vector<double> vx;
  while (objAge[right] < 500) {
    ClearBullets();
    Step(right, left);
    vx.push_back(objVx[right]);
    if (objAge[left] < 500) {
      ASSERT_EQ(objVx[left], leftVx) << objAge[left];
    }
  }
  // vx[i] is the velocity after the frame of age i + 2.
  EXPECT_EQ(vx[399 - 2], 0.5);
  EXPECT_NEAR(vx[400 - 2], 0.4, 1e-12);
  EXPECT_NEAR(vx[403 - 2], 0.1, 1e-12);
  // Taking 0.1 from 0.5 five times leaves a tiny positive rest in doubles instead of 0. One more
  // step follows at age 405, and the battery creeps back at about -0.1 until age 500 stops it.
  EXPECT_GT(vx[404 - 2], 0.0);
  EXPECT_LT(vx[404 - 2], 1e-12);
  EXPECT_NEAR(vx[405 - 2], -0.1, 1e-12);
  EXPECT_EQ(vx[499 - 2], vx[405 - 2]);
  EXPECT_EQ(vx[500 - 2], 0.0);
  EXPECT_EQ(objVx[left], 0.0);
}

TEST_F(Stage2EnemiesTest, BatteryVolleysByDifficulty) {
  struct Case {
    int difficulty, age;
    std::vector<int> kinds;  // in firing order
  };
  // The same volley can fall on different ages by difficulty: four bullets come at 50 on
  // difficulty 1 and at 55 on difficulty 2, where difficulty 1 is silent.
  const Case cases[] = {
      {1, 49, {}},
      {1, 50, {1, 1, 1, 1}},
      {2, 55, {11, 11, 11, 11}},
      {4, 95, {11, 11, 11, 11}},
      {1, 55, {}},
      {3, 100, std::vector<int>(18, 1)},
      {1, 105, std::vector<int>(14, 11)},
      {1, 200, {16}},
      {2, 205, {16}},
      {3, 450, std::vector<int>(7, 0)},
      {1, 551, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    difficulty = c.difficulty;
    int slot = Spawn(139, 55, 0, 200.0, 100.0);
    objAge[slot] = c.age - 1;
    ClearBullets();
    Step(slot);
    std::vector<int> kinds;
    for (const Spawned& b : Bullets()) kinds.push_back(b.kind);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.kinds.empty() ? 0 : 1);
    ClearSlot(slot);
  }

  // The aimed line: seven along one heading, 0.5 slower each.
  difficulty = 3;
  int slot = Spawn(139, 55, 0, 200.0, 100.0);
  objAge[slot] = 449;
  ClearBullets();
  Step(slot);
  std::vector<Spawned> line = Bullets();
  ASSERT_EQ(line.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(line[i].speed, 6.0 - 0.5 * i);
    EXPECT_NEAR(line[i].angle, AngleBetween(200.0, 100.0, 240.0, 400.0), 1e-9);
    EXPECT_EQ(line[i].life, 500);
  }

  // Two sprays on one age: each draws its own heading, in the order of the rows.
  difficulty = 1;
  objAge[slot] = 207;
  ClearBullets();
  // Drawing both headings first and reseeding makes the battery repeat them. If its two sprays
  // changed places, the headings would no longer match the speeds 4.0 and 3.0.
  SeedRandom(5);
  double first = 60 - NextRandom(120);
  double second = 60 - NextRandom(120);
  SeedRandom(5);
  Step(slot);
  std::vector<Spawned> sprays = Bullets();
  ASSERT_EQ(sprays.size(), 2u);
  EXPECT_EQ(sprays[0].speed, 4.0);
  EXPECT_NEAR(sprays[0].angle, first, 1e-9);
  EXPECT_EQ(sprays[1].speed, 3.0);
  EXPECT_NEAR(sprays[1].angle, second, 1e-9);
  EXPECT_GE(sprays[0].slot, 1200);
  EXPECT_LT(sprays[0].slot, 2000);
}

TEST_F(Stage2EnemiesTest, BatteryShotBelowZeroLeavesAScorchAndItsItems) {
  int slot = Spawn(139, 55, 0, 200.0, 100.0);
  objHp[slot] = 0;
  Step(slot);
  EXPECT_EQ(objVariant[slot], 0);  // exactly 0: fights on
  objHp[slot] = -1;
  Step(slot);
  EXPECT_EQ(objVariant[slot], DYING_VARIANT);
  EXPECT_EQ(objAge[slot], 1);
  EXPECT_EQ(objRadius[slot], 0.0);
  EXPECT_EQ(objHp[slot], -1);
  // The scorch comes at wreck age 10: slot 39 is still empty at 9 and filled one step later.
  StepToAge(slot, 9);
  EXPECT_EQ(objAge[39], 0);
  Step(slot);
  EXPECT_EQ(objKind[39], 1);
  EXPECT_EQ(objVariant[39], 1);
  EXPECT_EQ(objX[39], objX[slot]);
  EXPECT_EQ(objImage[39], SceneryPic(1, 0));
  // StepToAge stops once the slot is free, so 52 is the limit by which the wreck must be gone.
  StepToAge(slot, 52);
  EXPECT_EQ(objAge[slot], 0);
  EXPECT_EQ(LiveIn(700, 799).size(), 5u);
}

// ---- Ground turret -----------------------------------------------------------------------

TEST_F(Stage2EnemiesTest, TurretPictureFacesThePlayer) {
  struct Case {
    double angle;  // game angle from the turret to the player
    int cell;
  };
  // Cell 8 looks straight down, and about 45 degrees towards the left adds two cells: 45.5 gives
  // 10 and 90.5 gives 12. The rows 11.5 and 12.5 enclose the edge between cells 8 and 9.
  const Case cases[] = {{0, 8},    {11.5, 8},  {12.5, 9},  {45.5, 10}, {90.5, 12},
                        {180, 0},  {-45.5, 6}, {-90, 4},   {-135.5, 2}, {-11.5, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    double a = c.angle * DEG_TO_RAD;
    // Places the player 150 units away along the game angle: 0 puts it below at y 350, and 90 to
    // the left at x 90, hence the minus on the sine.
    playerX[0] = 240.0 - 150.0 * std::sin(a);
    playerY[0] = 200.0 + 150.0 * std::cos(a);
    int slot = Spawn(176, 60, 0, 240.0, 200.0);
    Step(slot);
    EXPECT_EQ(objFirstFrame[slot], c.cell);
    EXPECT_EQ(objFrame[slot], c.cell);
    EXPECT_EQ(objImage[slot], KindPic(60, c.cell));
    ClearSlot(slot);
  }
}

TEST_F(Stage2EnemiesTest, TurretFiresAimedShotsOnlyHighEnoughAndOldEnough) {
  struct Case {
    int difficulty;
    double y;
    int perShot;  // bullets of a firing frame, 0: never fires
    double speed;
  };
  const Case cases[] = {{1, 200, 1, 2.2}, {2, 440, 1, 3.6}, {3, 200, 9, 2},
                        {4, 200, 9, 2},   {4, 441, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.difficulty << " at y " << c.y);
    difficulty = c.difficulty;
    int slot = Spawn(176, 60, 0, 240.0, c.y);
    int firings = 0;
    // The exact firing ages are left open; the count over the run only has to lie between 6 and
    // 79. The turret stands still, so y stays as given: 440 may fire, 441 may not.
    while (objAge[slot] < 1000) {
      ClearBullets();
      Step(slot);
      std::vector<Spawned> got = Bullets();
      if (got.empty()) continue;
      ++firings;
      EXPECT_GE(objAge[slot], 50);
      ASSERT_EQ(static_cast<int>(got.size()), c.perShot);
      EXPECT_GE(got[0].slot, 2000);
      EXPECT_EQ(got[0].kind, 3);
      EXPECT_EQ(got[0].speed, c.speed);
      EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    }
    if (c.perShot == 0) {
      EXPECT_EQ(firings, 0);
    } else {
      EXPECT_GT(firings, 5);
      EXPECT_LT(firings, 80);
    }
    ClearSlot(slot);
  }
}

TEST_F(Stage2EnemiesTest, TurretShotBelowZeroBecomesAWreckWithoutAnItem) {
  int slot = Spawn(176, 60, 0, 240.0, 200.0);
  objHp[slot] = 0;
  Step(slot);
  EXPECT_EQ(objKind[slot], 60);
  objHp[slot] = -1;
  Step(slot);
  // The slot changes its kind instead of taking the dying variant, so from here on the wreck's own
  // kind governs its updates.
  EXPECT_EQ(objKind[slot], STAGE2_TURRET_WRECK_KIND);
  EXPECT_EQ(objRadius[slot], 0.0);
  EXPECT_EQ(objFrame[slot], 0);
  EXPECT_EQ(objImage[slot], KindPic(61, 0));
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
  EXPECT_EQ(LiveIn(600, 699).size(), 1u);
  EXPECT_TRUE(LiveIn(700, 799).empty());
  // The turret was spawned without speed, so the motion is written by hand; one step takes the
  // wreck to y 520.5, where it is freed.
  objY[slot] = 519.5;
  objVy[slot] = 1.0;
  Step(slot);
  EXPECT_EQ(objAge[slot], 0);  // the wreck scrolls out
}

}  // namespace
