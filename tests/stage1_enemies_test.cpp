// The small and medium enemies of stage 1.
#include <cmath>
#include <cstring>
#include <vector>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "objects/angles.h"
#include "stage1_fixture.h"

namespace {

using Stage1Enemies = Stage1Test;

// The carrier's turrets take the four slots after this one, 151 to 154. The slot lies outside 0 to
// 99, 600 to 699 and 700 to 799, so the counts of craters, explosions and items never include the
// enemy itself.
constexpr int E = 150;  // the enemy under test

// ---- Kind 20 -------------------------------------------------------------------

TEST_F(Stage1Enemies, WandererDriftsWithTheFieldExceptInTheBossArea) {
  // Put leaves the enemy motionless, so the one pixel from 100 to 101 in area 1 comes from the
  // behaviour itself; in area 4 it must stay at 100.
  for (int area : {1, 4}) {
    stageArea = area;
    Put(E, 20, 0, 200, 100);
    CallAt(UpdateStage1Kind20, E, 5);
    EXPECT_DOUBLE_EQ(objY[E], area == 4 ? 100.0 : 101.0) << "area " << area;
  }
}

TEST_F(Stage1Enemies, WandererBreaksOutWithTwoSeparateSinglePrecisionDraws) {
  // Rebuilds a velocity component with the same rounding as the behaviour: the angle in radians is
  // cut to float, the sine or cosine of that is cut to float again, and the product with the speed
  // is a double. The checks below use exact equality, so leaving out either cast could fail them
  // in the last bits.
  auto component = [](double speed, int degrees, bool cosine) {
    float r = static_cast<float>(degrees * DEG_TO_RAD_SINGLE);
    return speed * static_cast<float>(cosine ? std::cos(double{r}) : std::sin(double{r}));
  };
  // Draws the four headings ahead of time. Seeding with 7 again before the behaviour runs makes it
  // draw the same numbers, so the order here has to match: x then y of the break-out, then x then
  // y of the next heading.
  SeedRandom(7);
  int a1 = NextRandom(180) - 90;
  int a2 = NextRandom(180) - 90;
  int b1 = NextRandom(360);
  int b2 = NextRandom(360);

  SeedRandom(7);
  Put(E, 20, 0, 200, 100);
  CallAt(UpdateStage1Kind20, E, 15);
  EXPECT_EQ(objVx[E], component(3.0, a1, false));
  EXPECT_EQ(objVy[E], component(3.0, a2, true));
  // One heading shared by sine and cosine would give a speed of 3. With a separate draw for each
  // component the length is 3 times the root of sin²(a1) + cos²(a2), which is in general something
  // else.
  EXPECT_NE(std::hypot(objVx[E], objVy[E]), 3.0);

  // The new heading every ten frames draws the same way at speed 1.2.
  SeedRandom(7);
  // Throws away the two break-out draws, so that the call at age 30 starts from the draw that gave
  // b1.
  NextRandom(180);
  NextRandom(180);
  difficulty = 4;  // no random shot draws in between
  CallAt(UpdateStage1Kind20, E, 30);
  EXPECT_EQ(objVx[E], component(1.2, b1, false));
  EXPECT_EQ(objVy[E], component(1.2, b2, true));
}

TEST_F(Stage1Enemies, WandererShotsByDifficulty) {
  struct Case {
    int difficulty, age, variant;
    bool fires;
    double speed;
  };
  // The speed of 0 in the rows that hold fire is a filler: the loop moves on before comparing it
  // when no bullet is found.
  const Case cases[] = {
      {1, 20, 0, true, 2.0}, {2, 20, 0, true, 3.6}, {3, 20, 0, true, 2.0},
      {1, 20, 10, false, 0},  // other variants never shoot
      {4, 20, 0, false, 0},   {4, 50, 0, false, 0}, {4, 52, 0, true, 2.4},
      {4, 232, 0, false, 0},  {4, 252, 0, true, 2.4}, {4, 532, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    // Bullets and the sound request are cleared for each row, so that shots[0] and the request
    // belong to this row and not to an earlier one.
    ClearRange(BULLETS_C_FIRST, BULLETS_C_LAST);
    soundRequest[SE_ENEMY_SHOT] = 0;
    difficulty = c.difficulty;
    Put(E, 20, c.variant, 240, 100);
    CallAt(UpdateStage1Kind20, E, c.age);
    std::vector<Spawned> shots = LiveIn(BULLETS_C_FIRST, BULLETS_C_LAST);
    EXPECT_EQ(!shots.empty(), c.fires);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT] == 1, c.fires);
    if (shots.empty()) continue;
    EXPECT_EQ(shots[0].kind, 3);
    EXPECT_EQ(shots[0].life, 300);
    EXPECT_EQ(shots[0].parent, E);
    EXPECT_DOUBLE_EQ(shots[0].speed, c.speed);
    EXPECT_DOUBLE_EQ(shots[0].angle, AngleToPlayer(0, 240, 100));  // the ship is straight below
  }
}

TEST_F(Stage1Enemies, WandererLeavesOnlyAfterItsRoamAndDiesAtOnce) {
  // At x = -30 the enemy is already outside the left edge, yet it survives the call at age 300 and
  // is freed at 301. The empty range 600 to 699 shows that leaving makes no explosion.
  Put(E, 20, 0, -30, 100);
  CallAt(UpdateStage1Kind20, E, 300);
  EXPECT_GT(objAge[E], 0);
  CallAt(UpdateStage1Kind20, E, 301);
  EXPECT_EQ(objAge[E], 0);
  EXPECT_EQ(CountLive(600, 699), 0);

  Put(E, 20, 0, 200, 100);
  objHp[E] = 0;
  CallAt(UpdateStage1Kind20, E, 40);
  EXPECT_EQ(objAge[E], 0);
  EXPECT_EQ(CountLive(600, 699), 1);  // DestroyEnemy's explosion
}

// ---- Kind 21 -------------------------------------------------------------------

TEST_F(Stage1Enemies, FortressWallsAndSweeps) {
  Put(E, 21, 0, 240, 100);

  // Difficulty 1, age 120: five bullets side by side, 36 apart, straight down.
  CallAt(UpdateStage1Kind21, E, 120);
  std::vector<Spawned> wall = LiveIn(BULLETS_B_FIRST, BULLETS_B_LAST);
  ASSERT_EQ(wall.size(), 5u);
  // Centred on the enemy's x of 240: the bullets start at 168, 204, 240, 276 and 312.
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(wall[i].x, 240 - 72 + 36 * i);
    EXPECT_EQ(wall[i].angle, 0.0);
    EXPECT_EQ(wall[i].speed, 2.5);
    EXPECT_EQ(wall[i].kind, 5);
    EXPECT_EQ(wall[i].life, 300);
  }
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);

  // Sweep 2 at 310: the outer pair opens to 26 degrees, the inner to 13.
  ClearRange(BULLETS_B_FIRST, BULLETS_B_LAST);
  CallAt(UpdateStage1Kind21, E, 310);
  // The bullets come in mirrored pairs, left before right and outer before inner: 72 pixels either
  // side of the centre, then 48, with the inner angle half the outer one.
  std::vector<Spawned> sweep = LiveIn(BULLETS_B_FIRST, BULLETS_B_LAST);
  ASSERT_EQ(sweep.size(), 4u);
  EXPECT_DOUBLE_EQ(sweep[0].x, 168);
  EXPECT_DOUBLE_EQ(sweep[0].angle, 26);
  EXPECT_DOUBLE_EQ(sweep[1].x, 312);
  EXPECT_DOUBLE_EQ(sweep[1].angle, -26);
  EXPECT_DOUBLE_EQ(sweep[2].x, 192);
  EXPECT_DOUBLE_EQ(sweep[2].angle, 13);
  EXPECT_DOUBLE_EQ(sweep[3].x, 288);
  EXPECT_DOUBLE_EQ(sweep[3].angle, -13);

  // Sweep 10 is the last.
  ClearRange(BULLETS_B_FIRST, BULLETS_B_LAST);
  CallAt(UpdateStage1Kind21, E, 580);
  EXPECT_EQ(CountLive(BULLETS_B_FIRST, BULLETS_B_LAST), 0);
}

TEST_F(Stage1Enemies, FortressOnTheHardestDifficultyFiresForAsLongAsItLives) {
  difficulty = 4;
  Put(E, 21, 0, 240, 100);
  CallAt(UpdateStage1Kind21, E, 6000);  // divisible by 50 and by 120
  EXPECT_EQ(CountKind(BULLETS_B_FIRST, BULLETS_B_LAST, 5), 8);  // the wall
  EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 5), 8);  // the aimed fan
  EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 3), 1);  // the single aimed shot
  EXPECT_EQ(soundRequest[SE_OPTION_SHOT], 1);

  ClearRange(BULLETS_A_FIRST, BULLETS_C_LAST);
  std::memset(soundRequest, 0, sizeof(soundRequest));
  // 120 divides by 120 but not by 50, so the wall and the fan are not due. The single shot asks
  // for SE_OPTION_SHOT and leaves SE_ENEMY_SHOT alone.
  CallAt(UpdateStage1Kind21, E, 120);  // the single shot alone
  EXPECT_EQ(CountLive(BULLETS_A_FIRST, BULLETS_C_LAST), 1);
  EXPECT_EQ(soundRequest[SE_OPTION_SHOT], 1);
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 0);
}

TEST_F(Stage1Enemies, FortressDiesThroughItsDyingPhase) {
  Put(E, 21, 0, 240, 100);
  objHp[E] = 0;
  // The hit points are tested in the same call that would otherwise act for age 200: the variant
  // changes, the age restarts at 1 and the radius drops to 0, so shots pass through the wreck
  // while it burns out.
  CallAt(UpdateStage1Kind21, E, 200);
  EXPECT_EQ(objVariant[E], DYING_VARIANT);
  EXPECT_EQ(objAge[E], 1);
  EXPECT_EQ(objHp[E], 1);
  EXPECT_EQ(objRadius[E], 0.0);
  EXPECT_EQ(objImage[E], KindPic(21, 1));  // the wreck shows at once
  EXPECT_EQ(CountLive(BULLETS_A_FIRST, BULLETS_C_LAST), 0);  // no volley from the wreck
  RunFrames(5);
  EXPECT_EQ(objImage[E], KindPic(21, 1));
  RunFrames(51);
  EXPECT_EQ(objAge[E], 0);
  EXPECT_EQ(CountLive(700, 799), 5);  // RunLargeEnemyDeath's items
}

// ---- Kind 51 and its turrets ---------------------------------------------------

TEST_F(Stage1Enemies, CarrierSpawnsItsFourTurrets) {
  Put(E, 51, 0, 240, -72);
  CallAt(UpdateStage1Kind51, E, 2);
  const int kinds[] = {61, 61, 62, 62};
  const double offsets[][2] = {{-48, 48}, {48, 48}, {-56, -24}, {56, -24}};
  for (int i = 0; i < 4; ++i) {
    int t = E + 1 + i;
    EXPECT_EQ(objKind[t], kinds[i]) << t;
    EXPECT_EQ(objParent[t], E) << t;
    EXPECT_EQ(objLife[t], 3000) << t;
    EXPECT_EQ(objOffsetX[t], offsets[i][0]) << t;
    EXPECT_EQ(objOffsetY[t], offsets[i][1]) << t;
  }
  // The turrets are placed from the carrier's position plus their own offset once they have been
  // updated, hence the extra frame. Slot E + 3 ends at 240 - 56 = 184 and -72 - 24 = -96.
  RunFrames(1);
  EXPECT_DOUBLE_EQ(objX[E + 3], 240 - 56);
  EXPECT_DOUBLE_EQ(objY[E + 3], -72 - 24);
}

TEST_F(Stage1Enemies, CarrierPhasesWaitForAllItsTurrets) {
  struct Case {
    int variant, hp, turretHp, age, expected;
  };
  // The rows cover both ways forward, low hit points and age. At age 500, 150 hit points move
  // variant 0 on by one but leave variant 1 where it is; with 2300 left, age alone moves variant 0
  // at 1400 and variant 1 at 1500.
  const Case cases[] = {
      {0, 150, 300, 500, 1},    {0, 50, 300, 500, 2},  // below 100 it jumps two phases
      {0, 50, 1, 500, 0},       // a wrecked turret holds it for good
      {0, 2300, 300, 1400, 1},  {1, 2300, 300, 1500, 2},
      {2, 150, 300, 500, 2},    {1, 150, 300, 500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " hp " << c.hp << " age " << c.age);
    Put(E, 51, 0, 240, 100);
    CallAt(UpdateStage1Kind51, E, 2);
    // The call at age 2 has created the turrets; a frame count of 1 makes the later change to 4
    // visible. A turret's hit points of 1 stand for a wreck, because being wrecked sets them to 1.
    for (int t = E + 1; t <= E + 4; ++t) objFrameCount[t] = 1;
    objHp[E + 2] = c.turretHp;
    objVariant[E] = c.variant;
    objHp[E] = c.hp;
    CallAt(UpdateStage1Kind51, E, c.age);
    EXPECT_EQ(objVariant[E], c.expected);
    bool changed = c.expected != c.variant;
    EXPECT_EQ(objFrameCount[E + 1], changed ? 4 : 1);  // the turrets come alive
    if (changed) {
      EXPECT_EQ(objFramePeriod[E + 1], 8);
    }
    // The speed follows the variant the call started with, not the one it ends on: the row that
    // jumps from 0 to 2 still expects 0.0 here.
    EXPECT_DOUBLE_EQ(objVy[E], c.variant == 1 ? 0.5 : c.variant == 2 ? 1.0 : 0.0);
  }
}

TEST_F(Stage1Enemies, CarrierRingsFromBothSides) {
  for (int d : {1, 2}) {
    difficulty = d;
    ClearRange(BULLETS_B_FIRST, BULLETS_B_LAST);
    Put(E, 51, 0, 240, 100);
    CallAt(UpdateStage1Kind51, E, 360);
    // Two rings of eight, the left one first: entries 0 to 7 start at 240 - 64 = 176 and 8 to 15
    // at 240 + 64 = 304. Difficulty 2 raises the speed from 2 to 3 and not the number.
    std::vector<Spawned> rings = LiveIn(BULLETS_B_FIRST, BULLETS_B_LAST);
    ASSERT_EQ(rings.size(), 16u) << d;
    EXPECT_EQ(rings[0].x, 176);
    EXPECT_EQ(rings[8].x, 304);
    EXPECT_EQ(rings[0].kind, 6);
    EXPECT_EQ(rings[0].speed, d == 2 ? 3.0 : 2.0);
  }
}

TEST_F(Stage1Enemies, CarrierDeathLeavesACraterAndTakesItsTurrets) {
  Put(E, 51, 0, 240, 100);
  // The turrets must exist and have run a frame before the carrier is killed, since the end of the
  // test counts a crater for each of them.
  CallAt(UpdateStage1Kind51, E, 2);
  RunFrames(1);
  objHp[E] = 0;
  RunFrames(1);
  EXPECT_EQ(objVariant[E], DYING_VARIANT);
  EXPECT_EQ(objRadius[E], 0.0);
  EXPECT_EQ(objImage[E], KindPic(51, 1));
  RunFrames(9);  // death age 10
  EXPECT_EQ(CountKind(0, 99, 1), 1);
  EXPECT_EQ(objVariant[0], 2);
  RunFrames(42);  // death age 52: the carrier is freed, then its turrets go
  EXPECT_EQ(objAge[E], 0);
  for (int t = E + 1; t <= E + 4; ++t) EXPECT_EQ(objAge[t], 0) << t;
  EXPECT_EQ(CountKind(0, 99, 1), 5);  // its crater and one for each turret
}

TEST_F(Stage1Enemies, CarrierAndTurretsLeaveTogether) {
  Put(E, 51, 0, 240, 559);
  CallAt(UpdateStage1Kind51, E, 2);
  objY[E] = 560;
  // Just the carrier's behaviour is called here, so the turrets' slots are freed by the carrier
  // and not by their own updates.
  CallAt(UpdateStage1Kind51, E, 3);
  for (int s = E; s <= E + 4; ++s) EXPECT_EQ(objAge[s], 0) << s;
}

TEST_F(Stage1Enemies, TurretIsWreckedOnlyBelowZero) {
  for (int kind : {61, 62}) {
    auto behaviour = kind == 61 ? UpdateStage1Kind61 : UpdateStage1Kind62;
    ClearRange(600, 699);
    // Put gives no parent, so a live carrier is set up and linked by hand for the turret to belong
    // to.
    Put(E, 51, 0, 240, 100);
    Put(E + 1, kind, 0, 200, 100);
    objParent[E + 1] = E;
    objHp[E + 1] = 0;
    CallAt(behaviour, E + 1, 10);
    // Zero hit points leave a turret working, unlike the carrier, which starts dying at 0; it
    // takes -1 to wreck it.
    EXPECT_NE(objVariant[E + 1], DYING_VARIANT) << kind;
    objHp[E + 1] = -1;
    CallAt(behaviour, E + 1, 11);
    EXPECT_EQ(objVariant[E + 1], DYING_VARIANT) << kind;
    EXPECT_EQ(objHp[E + 1], 1);
    EXPECT_EQ(objFirstFrame[E + 1], 4);
    EXPECT_EQ(objRadius[E + 1], 0.0);
    ASSERT_EQ(CountLive(600, 699), 1);
    EXPECT_EQ(objLife[600], kind == 61 ? 40 : 50);
    EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
  }
}

// ---- Kinds 52, 57, 58, 59 ------------------------------------------------------

TEST_F(Stage1Enemies, OnlyTheVariant4CrateOpensAndThenGivesAnItemPerEmptying) {
  Put(E, 52, 3, 200, 100);
  objHp[E] = 0;
  CallAt(UpdateStage1Kind52, E, 10);
  EXPECT_EQ(objVariant[E], 3);

  bombStock[0] = 8;
  Put(E, 52, 4, 200, 100);
  objHp[E] = 0;
  CallAt(UpdateStage1Kind52, E, 10);
  EXPECT_EQ(objVariant[E], DYING_VARIANT);
  EXPECT_EQ(objHp[E], 1);
  EXPECT_EQ(CountLive(700, 799), 0);

  // Opening the crate gave no item and refilled it to 1 hit point. Each later emptying releases
  // one item, refills it to 20 and restarts its age, so the count of items equals n.
  for (int n = 1; n <= 2; ++n) {
    objHp[E] = -3;
    CallAt(UpdateStage1Kind52, E, 10);
    EXPECT_EQ(objHp[E], 20);
    EXPECT_EQ(objAge[E], 1);
    ASSERT_EQ(CountLive(700, 799), n);
  }
  EXPECT_EQ(objKind[700], 3);  // eight bombs in stock: kind 8 - 5
  EXPECT_EQ(objLife[700], 300);
  EXPECT_DOUBLE_EQ(objVy[700], -2.0);
  EXPECT_LE(std::abs(objVx[700]), 0.5);
}

TEST_F(Stage1Enemies, MineBurstsSilentlyByDifficulty) {
  struct Case {
    int difficulty, kind5, kind15;
  };
  const Case cases[] = {{1, 48, 0}, {2, 36, 0}, {3, 80, 0}, {4, 48, 48}};
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    ClearRange(BULLETS_C_FIRST, BULLETS_C_LAST);
    Put(E, 57, 0, 200, 100);
    // Age 1600 arms the mine: variant 1, with the age starting over. From then on it no longer
    // scrolls with the field but climbs by half a pixel a frame, and at age 30 it bursts and is
    // freed.
    CallAt(UpdateStage1Kind57, E, 1600);
    EXPECT_EQ(objVariant[E], 1);
    EXPECT_EQ(objAge[E], 1);
    CallAt(UpdateStage1Kind57, E, 2);
    EXPECT_EQ(objScrolls[E], 0);
    EXPECT_DOUBLE_EQ(objVy[E], -0.5);
    CallAt(UpdateStage1Kind57, E, 30);
    EXPECT_EQ(objAge[E], 0) << c.difficulty;
    EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 5), c.kind5) << c.difficulty;
    EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 15), c.kind15) << c.difficulty;
  }
  // The request is not cleared between rows, so this one check covers the bursts of the four
  // difficulties.
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 0);
}

TEST_F(Stage1Enemies, BlockBreaksUpAndEndsOnItsBrokenCell) {
  Put(E, 58, 0, 200, 100);
  objHp[E] = 0;
  RunFrames(1);
  EXPECT_EQ(objVariant[E], DYING_VARIANT);
  EXPECT_EQ(objRadius[E], 0.0);
  RunFrames(15);  // break-up age 16
  EXPECT_EQ(objFrameCount[E], 1);
  EXPECT_EQ(objImage[E], KindPic(58, 4));
  // Twenty more frames show that the animation stays on cell 4 instead of starting again. The
  // broken block keeps its slot until it is past the bottom, as the step to y = 500 checks.
  RunFrames(20);
  EXPECT_EQ(objImage[E], KindPic(58, 4));

  objY[E] = 500;
  CallAt(UpdateStage1Kind58, E, 50);
  EXPECT_EQ(objAge[E], 0);
}

TEST_F(Stage1Enemies, PropShowsItsBrokenCellInEveryStage) {
  for (int stage : {1, 2, 3}) {
    // Kind 59 is used in stage 1 and kind 12 in stages 2 and 3. The stage is set before the frames
    // run, as the test goes through the whole update instead of calling one behaviour directly.
    stageNumber = stage;
    Put(E, stage == 1 ? 59 : 12, 0, 200, 100);
    objHp[E] = 0;
    RunFrames(1);
    EXPECT_EQ(objRadius[E], 0.0) << stage;
    EXPECT_EQ(objFrame[E], 1) << stage;
    objY[E] = 500;
    RunFrames(1);
    EXPECT_EQ(objAge[E], 0) << stage;
  }
}

}  // namespace
