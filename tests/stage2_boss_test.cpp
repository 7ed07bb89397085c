// The stage-2 mid-boss and boss: entries and parts, gauges, phases and loops,
// the guns, the launches, the deaths with their bullet cancel and hand-over,
// the slow motion, and the attack timelines at a few ages per difficulty.
#include <cmath>
#include <vector>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage2_boss.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "platform/platform.h"
#include "stages_fixture.h"

namespace {

// Drives the enemy update routines directly and compares the shared object arrays, the boss
// globals and the sound requests with fixed tables of expected numbers. Two styles alternate:
// CallAt runs one routine for one slot at a chosen age, so nothing else moves, while RunFrames
// plays whole frames where movement, attachment and lifetime matter. The setup helpers place a
// core, let one early call build its parts, then overwrite phase, hit points and position so a
// case can begin in the middle of a fight. Difficulty has to be set before those helpers run,
// because the early call derives the maximum hit points from it.
constexpr int MIDBOSS = 500;
constexpr int CORE = STAGE2_BOSS_SLOT;

// Shared by the mid-boss and boss suites through two aliases, so both start from the same stage,
// difficulty and random seed. Tests that need another difficulty change the global themselves,
// usually once per table row.
class Stage2BossTest : public StagesTest {
 protected:
  void SetUp() override {
    StagesTest::SetUp();
    stageNumber = 2;
    difficulty = 1;
    // A fixed seed makes the random headings and patterns repeat from run to run.
    SeedRandom(7);
  }


  // The mid-boss as the area-2 script places it.
  static void PlaceMidBoss() { SpawnObject(MIDBOSS, 0, -1, 10000, 240, -192, 0.0, 1.0, 0, 80); }

  // The mid-boss with its pieces, attacking in the middle of its box.
  static void PutAttackingMidBoss(int hp) {
    PlaceMidBoss();
    // The call at age 2 is what creates the pieces, so it has to come before the phase is
    // overwritten. The lines after it replace what the entry left behind.
    CallAt(UpdateStage2MidBoss, MIDBOSS, 2);
    objVariant[MIDBOSS] = 1;
    objX[MIDBOSS] = 240;
    objY[MIDBOSS] = 120;
    objHp[MIDBOSS] = hp;
    // The object's hit points and the boss bar's copy are separate values, and both are set so
    // that the pieces and the core agree on how worn down the boss is.
    bossHp = hp;
  }

  // The boss core as the area-4 script places it.
  static void PlaceBoss() { SpawnObject(CORE, 0, -1, 10000, 240, -192, 0.0, 1.0, 0, 94); }

  // The core with all its parts, in a phase, resting at (x, y).
  static void PutCore(int variant, int hp, double x = 240, double y = 106) {
    PlaceBoss();
    // Builds the parts and sets the bar's maximum for the current difficulty. The parts are placed
    // around the core's spawn position, so after the core is moved below they stay behind until a
    // frame pins them again.
    CallAt(UpdateStage2Boss, CORE, 2);
    objVariant[CORE] = variant;
    objAge[CORE] = 1;
    objHp[CORE] = hp;
    objX[CORE] = x;
    objY[CORE] = y;
    // Stops the entry descent; otherwise the core would keep its downward speed in the chosen
    // phase.
    objVx[CORE] = objVy[CORE] = 0.0;
    bossHp = hp;
  }
};

using Stage2MidBoss = Stage2BossTest;
using Stage2Boss = Stage2BossTest;

// ---- Mid-boss ------------------------------------------------------------------------

TEST_F(Stage2MidBoss, EntersWithItsPiecesAndIsHittableFromItsFirstHeading) {
  PlaceMidBoss();
  // A fresh object has age 1 and a frame raises the age before the update, so this first frame
  // runs at age 2 and the 58 frames further down end at age 60.
  RunFrames(1);
  EXPECT_EQ(objHp[MIDBOSS], 9800);
  EXPECT_EQ(objRadius[MIDBOSS], 0.0);
  EXPECT_EQ(bossGauge, 6);
  EXPECT_EQ(bossHpMax, 9800);
  struct PieceRow {
    int slot, kind, variant;
    double dx, dy;
  };
  const PieceRow pieces[] = {{501, 81, 0, -12, 48}, {502, 81, 0, 12, 48}, {503, 82, 0, -32, 36},
                             {504, 82, 0, 32, 36},  {508, 80, 200, 0, 0}};
  for (const PieceRow& p : pieces) {
    EXPECT_EQ(objKind[p.slot], p.kind) << p.slot;
    EXPECT_EQ(objVariant[p.slot], p.variant) << p.slot;
    EXPECT_EQ(objParent[p.slot], MIDBOSS) << p.slot;
    EXPECT_EQ(objLife[p.slot], 9999) << p.slot;  // one update since the spawn
    EXPECT_DOUBLE_EQ(objX[p.slot], objX[MIDBOSS] + p.dx) << p.slot;
    EXPECT_DOUBLE_EQ(objY[p.slot], objY[MIDBOSS] + p.dy) << p.slot;
  }
  // The spinning piece runs the core's routine after the core.
  EXPECT_EQ(currentBossSlot, 508);

  RunFrames(58);  // age 60
  EXPECT_EQ(bossGauge, 352);
  // Half of the hit points must give half of the full gauge: 352 * 4900 / 9800 = 176.
  objHp[MIDBOSS] = 4900;
  RunFrames(1);
  EXPECT_EQ(bossGauge, 176);
  EXPECT_EQ(bossHp, 9800);  // the bar keeps its colour in the entry

  RunFrames(239);  // age 300: the attack begins without a new clock
  EXPECT_EQ(objVariant[MIDBOSS], 1);
  EXPECT_EQ(objAge[MIDBOSS], 300);
  // The descent is one pixel a frame from y -192, and age 300 is 299 frames after the spawn: -192
  // + 299 = 107.
  EXPECT_NEAR(objY[MIDBOSS], 107, 1e-9);
  RunFrames(49);
  EXPECT_EQ(objRadius[MIDBOSS], 0.0);
  EXPECT_EQ(bossHp, 4900);
  RunFrames(1);  // age 350
  // The core becomes hittable only together with its first heading, 50 frames into the attack; the
  // frame before still has radius 0.
  EXPECT_EQ(objRadius[MIDBOSS], 70.0);
  EXPECT_EQ(objSpeed[MIDBOSS], 1.0);
}

TEST_F(Stage2MidBoss, AttackTurnsBackIntoItsBoxAndLoopsFrom960To250) {
  PutAttackingMidBoss(9800);
  struct Case {
    double x, y, vx, vy, expectVx, expectVy;
  };
  // The first four rows lie one pixel outside one edge each, and only the velocity on that axis
  // may flip. The last row sits exactly on x 96 and y 144 while moving outward and keeps its
  // velocity, so those limits still belong to the box.
  const Case cases[] = {{95, 120, -1, 0.5, 1, 0.5},  {385, 120, 1, 0.5, -1, 0.5},
                        {240, 95, 0.5, -1, 0.5, 1},  {240, 145, 0.5, 1, 0.5, -1},
                        {96, 144, -1, 1, -1, 1}};
  for (const Case& c : cases) {
    objX[MIDBOSS] = c.x;
    objY[MIDBOSS] = c.y;
    objVx[MIDBOSS] = c.vx;
    objVy[MIDBOSS] = c.vy;
    CallAt(UpdateStage2MidBoss, MIDBOSS, 301);
    EXPECT_EQ(objVx[MIDBOSS], c.expectVx) << c.x << " " << c.y;
    EXPECT_EQ(objVy[MIDBOSS], c.expectVy) << c.x << " " << c.y;
  }
  objX[MIDBOSS] = 240;
  objY[MIDBOSS] = 120;
  // The call at 960 rewinds the clock and does the work of age 250 in the same call, which is why
  // a radius and a unit-length heading are already there afterwards.
  CallAt(UpdateStage2MidBoss, MIDBOSS, 960);
  EXPECT_EQ(objAge[MIDBOSS], 250);
  EXPECT_EQ(objRadius[MIDBOSS], 70.0);  // a new heading is drawn at 250
  EXPECT_NEAR(std::hypot(objVx[MIDBOSS], objVy[MIDBOSS]), 1.0, 1e-6);
}

TEST_F(Stage2MidBoss, CoreVolleysByDifficultyAndAge) {
  struct Case {
    int difficulty, age;
    int inB, inC;  // bullets in 1200-1999 and 2000-2999
  };
  // Each count is the sum of everything one call fires. For example, difficulty 2 at age 370 gives
  // one shot from each of two ports and two side fans of twelve, so 2 and 24. Rows with zeros
  // check an age between volleys.
  const Case cases[] = {
      {1, 370, 4, 0},   // kind 11 pairs from both ports
      {1, 368, 0, 10},  // the low ports' five-bullet fans
      {1, 390, 0, 0},
      {2, 310, 0, 32},  // two sixteen-bullet centre fans
      {2, 370, 2, 24},  // single port shots, twelve-bullet side fans
      {3, 312, 0, 72},  // two 36-bullet rings
      {3, 390, 4, 0},   // the port pairs at twice the rate
      {4, 360, 0, 10},
      {4, 900, 8, 8},   // both port rows and the centre ring
      {4, 960, 4, 8},   // runs as age 250
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    difficulty = c.difficulty;
    PutAttackingMidBoss(9800);
    // Setup also runs the update routine, so bullets and the sound request are cleared to leave
    // just the output of the call under test.
    ClearBullets();
    soundRequest[SE_ENEMY_SHOT] = 0;
    CallAt(UpdateStage2MidBoss, MIDBOSS, c.age);
    EXPECT_EQ(CountLive(1200, 1999), c.inB);
    EXPECT_EQ(CountLive(2000, 2999), c.inC);
    // The sound is a request flag, not a counter: a volley of 72 bullets still leaves 1, and a
    // silent age leaves 0.
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.inB + c.inC > 0 ? 1 : 0);
  }
}

TEST_F(Stage2MidBoss, GunsFollowTheCoreClockUntilTheBossIsWornDown) {
  struct Case {
    int difficulty, bossHp, expectVariant;
  };
  // The limit is inclusive and depends on the difficulty: 4500 on 1 and 3, 500 on 2 and 4. Hence
  // 4501 keeps the gun attached on difficulty 1 while 4500 releases it, and on difficulty 2 the
  // same 4500 changes nothing.
  const Case cases[] = {{1, 4501, 0}, {1, 4500, 1}, {3, 4500, 1},
                        {2, 4500, 0}, {2, 500, 1},  {4, 501, 0}};
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    PutAttackingMidBoss(c.bossHp);
    ClearBullets();
    objAge[MIDBOSS] = 200;
    // The gun is called with age 7 although the core is at 200. An attached gun takes over the
    // core's age, so 7 must become 200; a gun that has just been released starts its own clock at
    // 1.
    CallAt(UpdateStage2Kind82, 503, 7);
    EXPECT_EQ(objVariant[503], c.expectVariant) << c.difficulty << " " << c.bossHp;
    EXPECT_EQ(objAge[503], c.expectVariant == 0 ? 200 : 1);
  }

  // The attached fans on the core's age 200: all headed 40, and on the
  // hardest difficulty a kind-13 fan crossing them.
  struct Volley {
    int difficulty, count, kind13;
  };
  for (Volley v : {Volley{1, 2, 0}, Volley{2, 1, 0}, Volley{4, 6, 3}}) {
    difficulty = v.difficulty;
    PutAttackingMidBoss(9800);
    ClearBullets();
    objAge[MIDBOSS] = 200;
    CallAt(UpdateStage2Kind82, 503, 7);
    std::vector<Spawned> shots = LiveIn(2000, 2999);
    EXPECT_EQ(static_cast<int>(shots.size()), v.count) << v.difficulty;
    for (const Spawned& s : shots) {
      // Kind 13 is the crossing fan and has its own heading. On difficulty 4 it makes up three of
      // the six shots, which the count after the loop confirms.
      EXPECT_EQ(s.angle, s.kind == 13 ? 340 : 40);
      EXPECT_EQ(s.life, 500);
    }
    EXPECT_EQ(CountKind(2000, 2999, 13), v.kind13);
  }
}

TEST_F(Stage2MidBoss, DetachedGunsShootUpwardOnTheirOwnClock) {
  struct Case {
    int difficulty, age, shots, ageAfter;
  };
  // At age 500 the clock goes back within the call, to 100 on difficulties 1 and 2 and to 200 on 3
  // and 4. A shot can leave in that same call, so the shot count and the age afterwards are
  // checked separately.
  const Case cases[] = {{1, 299, 0, 299}, {1, 300, 1, 300}, {1, 340, 1, 340}, {3, 340, 0, 340},
                        {3, 360, 1, 360}, {1, 500, 1, 100}, {2, 500, 1, 100}, {3, 500, 0, 200},
                        {4, 500, 1, 200}};
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    PutAttackingMidBoss(100);
    ClearBullets();
    objVariant[503] = 1;
    CallAt(UpdateStage2Kind82, 503, c.age);
    std::vector<Spawned> shots = LiveIn(1200, 1999);
    ASSERT_EQ(static_cast<int>(shots.size()), c.shots) << c.difficulty << " " << c.age;
    for (const Spawned& s : shots) {
      EXPECT_EQ(s.kind, 20);
      // Heading 0 points down the screen, so 180 is straight up and the random spread is 30
      // degrees to either side of it.
      EXPECT_GE(s.angle, 150);
      EXPECT_LE(s.angle, 210);
      EXPECT_EQ(s.speed, 4);
    }
    EXPECT_EQ(objAge[503], c.ageAfter);
  }
}

TEST_F(Stage2MidBoss, DeathSinksTheWreckCancelsBulletsAndThrowsThePiecesOff) {
  PutAttackingMidBoss(0);
  // One enemy bullet is placed in advance to watch the cancel. It takes slot 1200, the first of
  // its range, and its kind turning from 3 to 100 shows that the cancel has happened.
  SpawnObject(CAT_BULLET_B, 0, -1, 1000, 50, 60, 0.0, 2.0, 0, 3);
  objVx[MIDBOSS] = 1.0;
  CallAt(UpdateStage2MidBoss, MIDBOSS, 500);
  EXPECT_EQ(objVariant[MIDBOSS], DYING_VARIANT);
  EXPECT_EQ(objAge[MIDBOSS], 1);
  // Hit points go back to 1 so that the wreck no longer reads as shot down, while the zero radius
  // keeps it from being hit again.
  EXPECT_EQ(objHp[MIDBOSS], 1);
  EXPECT_EQ(objRadius[MIDBOSS], 0.0);
  EXPECT_EQ(objVx[MIDBOSS], 0.0);
  EXPECT_EQ(objImage[MIDBOSS], KindPic(80, 1));
  EXPECT_DOUBLE_EQ(objY[MIDBOSS], 120.7);  // sinking from this very call
  EXPECT_EQ(bossGauge + bossHp + bossHpMax, 0);

  // The ages are stepped one by one because the explosions and the bullet cancel are tied to
  // single ages; a skipped age would lose its event.
  for (int age = 2; age <= 9; ++age) CallAt(UpdateStage2MidBoss, MIDBOSS, age);
  EXPECT_EQ(objKind[1200], 3);
  CallAt(UpdateStage2MidBoss, MIDBOSS, 10);
  EXPECT_EQ(objKind[1200], 100);
  for (int age = 11; age <= 71; ++age) CallAt(UpdateStage2MidBoss, MIDBOSS, age);
  // Only the core's routine runs here, so no explosion ages or expires. All 13 are still live and
  // fill slots 600 to 612 in order, which puts the last one in 612.
  EXPECT_EQ(CountKind(600, 699, 1), 13);
  EXPECT_EQ(objVariant[612], 3);  // the big one at age 68
  EXPECT_EQ(soundRequest[SE_BIG_EXPLOSION], 1);

  CallAt(UpdateStage2MidBoss, MIDBOSS, 72);
  // Age 0 marks a free slot. The core and its spinning piece disappear in the same call that turns
  // the four outer pieces into loose wrecks.
  EXPECT_EQ(objAge[MIDBOSS], 0);
  EXPECT_EQ(objAge[508], 0);
  struct Thrown {
    int slot;
    double vx, vy;
  };
  for (Thrown t : {Thrown{501, -1, -3}, Thrown{502, 1, -3}, Thrown{503, -2, -3},
                   Thrown{504, 2, -3}}) {
    // Slots 501 and 502 held kind 81 before. They are turned into kind 82 so that one routine
    // tumbles all four wrecks, and parent -1 frees them from the core's position.
    EXPECT_EQ(objKind[t.slot], 82) << t.slot;
    EXPECT_EQ(objVariant[t.slot], DYING_VARIANT) << t.slot;
    EXPECT_EQ(objParent[t.slot], -1) << t.slot;
    EXPECT_EQ(objRadius[t.slot], 0.0) << t.slot;
    EXPECT_EQ(objImage[t.slot], KindPic(82, 4)) << t.slot;
    EXPECT_EQ(objVx[t.slot], t.vx) << t.slot;
    EXPECT_EQ(objVy[t.slot], t.vy) << t.slot;
  }
  EXPECT_EQ(CountLive(700, 799), 0);  // no items
}

TEST_F(Stage2MidBoss, SpinningPieceAndTumblingWrecks) {
  PutAttackingMidBoss(9800);
  objSpin[508] = 4;
  CallAt(UpdateStage2MidBoss, 508, 7);
  // The spin falls by 8 a call and is reset to 360 when it passes zero instead of keeping the
  // remainder: 4 - 8 = -4 gives 360, not 356. The next call then gives 352.
  EXPECT_EQ(objSpin[508], 360);
  EXPECT_EQ(soundRequest[SE_BOSS_SPIN], 0);
  CallAt(UpdateStage2MidBoss, 508, 8);
  EXPECT_EQ(objSpin[508], 352);
  EXPECT_EQ(soundRequest[SE_BOSS_SPIN], 1);
  EXPECT_EQ(currentBossSlot, 508);

  objVariant[503] = DYING_VARIANT;
  objParent[503] = -1;
  objSpin[503] = 355;
  objVy[503] = -3;
  // Puts the wreck outside the field from the start, so that its age alone decides when it is
  // removed: 300 keeps it and 301 frees it.
  objX[503] = -30;
  CallAt(UpdateStage2Kind82, 503, 296);
  EXPECT_EQ(objSpin[503], 0);
  EXPECT_EQ(objVy[503], -2);
  CallAt(UpdateStage2Kind82, 503, 300);
  EXPECT_GT(objAge[503], 0);  // off the field, but not yet old enough
  CallAt(UpdateStage2Kind82, 503, 301);
  EXPECT_EQ(objAge[503], 0);
}

// ---- Boss: core, phases, moves ---------------------------------------------------------

TEST_F(Stage2Boss, EntersWithItsPartsAndComesToRest) {
  PlaceBoss();
  RunFrames(1);
  EXPECT_EQ(objHp[CORE], 20000);
  EXPECT_EQ(bossHpMax, 20000);
  EXPECT_EQ(bossGauge, 6);
  EXPECT_EQ(objRadius[CORE], 0.0);
  EXPECT_EQ(objVy[CORE], 3.0);
  EXPECT_EQ(currentBossSlot, CORE);
  struct PartRow {
    int slot, kind;
    double dx, dy;
  };
  // The offsets are relative to the core. The left wing uses slots 511 to 517 and the right wing
  // 521 to 527 with mirrored x; the armour plates 514 and 524 differ in kind.
  const PartRow parts[] = {
      {511, 91, -60, 24},  {512, 91, -84, 12},  {513, 91, -108, 0}, {514, 92, -96, 0},
      {515, 91, -60, -12}, {516, 91, -84, -24}, {517, 91, -108, -36}, {521, 91, 60, 24},
      {522, 91, 84, 12},   {523, 91, 108, 0},   {524, 93, 96, 0},   {525, 91, 60, -12},
      {526, 91, 84, -24},  {527, 91, 108, -36}, {504, 95, 0, 0},    {505, 96, 0, 0},
      {501, 90, 0, 24},
  };
  for (const PartRow& p : parts) {
    EXPECT_EQ(objKind[p.slot], p.kind) << p.slot;
    EXPECT_EQ(objVariant[p.slot], 0) << p.slot;
    EXPECT_EQ(objParent[p.slot], CORE) << p.slot;
    EXPECT_EQ(objOffsetX[p.slot], p.dx) << p.slot;
    EXPECT_EQ(objOffsetY[p.slot], p.dy) << p.slot;
  }

  RunFrames(58);  // age 60
  EXPECT_EQ(bossGauge, 352);
  RunFrames(30);  // age 90: phase 1 from the next frame
  EXPECT_EQ(objVariant[CORE], 1);
  EXPECT_EQ(objAge[CORE], 1);
  // The first frame still moves at the spawn speed of 1 and the other 88 frames at 3, so -192 + 1
  // + 88 * 3 = 73. Eleven more frames at 3 reach the resting height of 106.
  EXPECT_NEAR(objY[CORE], 73, 1e-9);
  RunFrames(10);
  EXPECT_EQ(objRadius[CORE], 0.0);
  RunFrames(1);  // phase-1 age 12
  EXPECT_NEAR(objY[CORE], 106, 1e-9);
  EXPECT_EQ(objVy[CORE], 0.0);
  EXPECT_EQ(objAngle[CORE], 270.0);
  EXPECT_EQ(objRadius[CORE], 22.0);

  for (int d = 1; d <= 4; ++d) {
    difficulty = d;
    PlaceBoss();
    CallAt(UpdateStage2Boss, CORE, 2);
    EXPECT_EQ(bossHpMax, d <= 2 ? 20000 : 22000) << d;
  }
}

TEST_F(Stage2Boss, PhaseChangesOnHitPointsOrOnceEveryGunIsDown) {
  struct Case {
    int variant, hpMax, hp, gunsLeft, expectVariant;
  };
  // The limits are two thirds and one third of the maximum in whole numbers, and the hit points
  // must be below them: 20000 * 2 / 3 = 13333 stays in phase 1 and 13332 leaves it. For 22000 the
  // first limit is 14666. Losing all twelve guns also ends phase 1, even at full hit points.
  const Case cases[] = {
      {1, 20000, 13333, 12, 1}, {1, 20000, 13332, 12, 2}, {1, 22000, 14666, 12, 1},
      {1, 22000, 14665, 12, 2}, {1, 20000, 20000, 1, 1},  {1, 20000, 20000, 0, 2},
      {1, 20000, 13000, 0, 3},  // both in one call
      {3, 20000, 6666, 12, 3},  {3, 20000, 6665, 12, 4},  {5, 20000, 100, 12, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " hp " << c.hp << " guns "
                                    << c.gunsLeft);
    // Setup takes the maximum from the difficulty, so the row's maximum is reached by choosing a
    // difficulty that has it.
    difficulty = c.hpMax == 20000 ? 1 : 3;
    PutCore(c.variant, c.hp);
    for (int k = c.gunsLeft; k < 12; ++k) ClearSlot(STAGE2_BOSS_GUNS[k]);
    ClearRange(600, 699);
    soundRequest[SE_BIG_EXPLOSION] = 0;
    CallAt(UpdateStage2Boss, CORE, 100);
    EXPECT_EQ(objVariant[CORE], c.expectVariant);
    bool changed = c.expectVariant != c.variant;
    EXPECT_EQ(objAge[CORE], changed ? 1 : 100);
    // Each phase step adds one explosion, so a call that goes from 1 to 3 leaves two, though still
    // a single sound request.
    EXPECT_EQ(CountLive(600, 699), c.expectVariant - c.variant);
    EXPECT_EQ(soundRequest[SE_BIG_EXPLOSION], changed ? 1 : 0);
  }
}

TEST_F(Stage2Boss, MovesToTheCentreAndEndsTheFrameAfterArriving) {
  struct Case {
    int variant, difficulty;
    double x, y;
    int ageOnArrival;  // after the call in which both axes are inside their windows
    int bulletsOnArrival;
    int nextVariant, lastAge;  // the age of the call that starts the next phase
  };
  const Case cases[] = {
      {2, 2, 60, 106, 200, 18, 3, 201},  // the arrival counts as age 200
      {2, 1, 420, 166, 200, 0, 3, 201},
      {2, 4, 239.9999993, 120, 200, 96, 3, 201},  // already there: no horizontal move
      {4, 4, 239.5, 119.5, 2, 0, 5, 200},  // the second move waits for age 200
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " x " << c.x);
    difficulty = c.difficulty;
    PutCore(c.variant, 10000, c.x, c.y);
    int lastAge = 0;
    int bullets = -1;
    // The limit of 400 ends the loop if the phase never changes, so a broken move fails the checks
    // below instead of hanging the run.
    while (objVariant[CORE] == c.variant && lastAge < 400) {
      // A frame raises the age before the update, so this is the age the coming call will see.
      // After the loop it holds the age of the call that changed the phase.
      lastAge = objAge[CORE] + 1;
      ClearBullets();
      RunFrames(1);
      bool arrived = std::fabs(objX[CORE] - 240) < 1 && std::fabs(objY[CORE] - 120) < 1;
      // A value of -1 means not yet arrived, so only the first frame inside both one-pixel windows
      // is recorded and later frames at the centre do not overwrite it.
      if (objVariant[CORE] == c.variant && bullets < 0 && arrived) {
        bullets = CountLive(2000, 2999);
        EXPECT_EQ(objAge[CORE], c.ageOnArrival);
        EXPECT_EQ(objRadius[CORE], 0.0);
      }
    }
    EXPECT_EQ(bullets, c.bulletsOnArrival);
    EXPECT_EQ(objVariant[CORE], c.nextVariant);
    EXPECT_EQ(objAge[CORE], 1);
    EXPECT_EQ(lastAge, c.lastAge);
    // A start already within a pixel of the middle column must not be nudged, so x is compared
    // exactly, even for 239.9999993.
    if (c.x > 239 && c.x < 241) {
      EXPECT_EQ(objX[CORE], c.x);
    }
  }
}

TEST_F(Stage2Boss, SettlesOntoTheMiddleColumnAtTheStartOfPhase3) {
  PutCore(3, 10000, 239.4, 120);
  RunFrames(60);
  EXPECT_NEAR(objX[CORE], 240, 1e-9);
  EXPECT_EQ(objVx[CORE], 0.0);
  EXPECT_EQ(objVy[CORE], 0.0);
  EXPECT_EQ(objY[CORE], 120);
  EXPECT_EQ(objRadius[CORE], 20.0);
}

// ---- Boss: launches and guns -------------------------------------------------------------

TEST_F(Stage2Boss, BothWingLaunchSendsTheGunsOutAndBackInTurn) {
  PutCore(1, 20000);
  const int first = 30;
  // The launcher reads its schedule from the core's age, so setting that age jumps straight to a
  // step. Guns whose steps are skipped stay as they were. The arguments mean ten frames between
  // guns, 50 frames out and 50 back.
  auto launchAt = [&](int age) {
    soundRequest[SE_ARM_LAUNCH] = 0;
    objAge[CORE] = age;
    LaunchStage2BossParts(CORE, first, 10, 50, 50, -4, 4, 45);
  };
  objHp[526] = 0;  // k = 1, shot down: left alone
  launchAt(first);
  EXPECT_EQ(objParent[515], -1);
  EXPECT_EQ(objVariant[515], 1);
  EXPECT_EQ(objAge[515], 1);
  EXPECT_EQ(objVx[515], -4);
  EXPECT_EQ(objSpin[515], 45);
  EXPECT_EQ(soundRequest[SE_ARM_LAUNCH], 1);
  EXPECT_EQ(objParent[516], CORE);

  launchAt(first + 50);  // k = 0 turns back as k = 5 leaves: silent
  EXPECT_EQ(objVx[515], 4);
  EXPECT_EQ(objVy[515], -4);
  EXPECT_EQ(objParent[511], -1);
  EXPECT_EQ(soundRequest[SE_ARM_LAUNCH], 0);

  launchAt(first + 100);  // k = 0 home, k = 5 back, k = 10 out
  EXPECT_EQ(objParent[515], CORE);
  EXPECT_EQ(objVariant[515], 0);
  EXPECT_EQ(objAngle[515], 0);
  EXPECT_EQ(objParent[522], -1);
  EXPECT_EQ(soundRequest[SE_ARM_LAUNCH], 1);

  // An age of 99 makes the reset to 1 visible when the gun is attached again. The last of the
  // twelve guns is due out at first + 110, so it turns at first + 160 and is home at first + 210.
  objAge[521] = 99;
  launchAt(first + 160);  // the last gun turns back
  EXPECT_EQ(objVx[521], 4);
  launchAt(first + 210);
  EXPECT_EQ(objParent[521], CORE);
  EXPECT_EQ(objAge[521], 1);
  // The gun that was shot down is still attached and in variant 0 after the whole schedule, so a
  // launch never takes a gun without hit points.
  EXPECT_EQ(objParent[526], CORE);
  EXPECT_EQ(objVariant[526], 0);
}

TEST_F(Stage2Boss, LaunchedGunComesBackToWhereItLeft) {
  PutCore(1, 20000);
  objAge[CORE] = 24;
  // This frame is needed because setup moved the core away from its parts; without it the noted
  // home position would be the old one.
  RunFrames(1);  // pinned, and the schedule is at age 25
  double homeX = objX[515];
  double homeY = objY[515];
  RunFrames(5);  // age 30: out at 7 pixels a frame
  EXPECT_EQ(objVariant[515], 1);
  EXPECT_DOUBLE_EQ(objY[515], homeY + 7);
  // The gun moves out in ages 30 to 79 and back in ages 80 to 129. These are 50 frames each at 7
  // pixels, 350 out and 350 back, so it is already home one frame before it is attached again.
  RunFrames(99);  // age 129: one frame short of home
  EXPECT_NEAR(objX[515], homeX, 1e-9);
  EXPECT_NEAR(objY[515], homeY, 1e-9);
  RunFrames(1);
  EXPECT_EQ(objVariant[515], 0);
  EXPECT_DOUBLE_EQ(objY[515], objY[CORE] - 12);
}

TEST_F(Stage2Boss, OneWingLaunchSlidesTheCoreTowardIt) {
  PutCore(1, 20000, 420, 106);
  struct Step {
    int age;
    double vx, vy;
  };
  // The slide undoes its own vertical movement. For 60 frames the core moves by -6 and 1, from
  // (420, 106) to (60, 166), and then rises for 30 frames at -2, back to y 106.
  const Step steps[] = {{750, -6, 1}, {810, 0, 0}, {900, 0, -2}, {930, 0, 0}};
  for (const Step& s : steps) {
    objAge[CORE] = s.age;
    soundRequest[SE_ARM_LAUNCH] = 0;
    LaunchStage2BossPartsLeft(CORE, 750, 10, 50, 50, 0, 6, 0);
    EXPECT_EQ(objVx[CORE], s.vx) << s.age;
    EXPECT_EQ(objVy[CORE], s.vy) << s.age;
  }
  objAge[CORE] = 800;  // the first gun turns back, with the sound this time
  soundRequest[SE_ARM_LAUNCH] = 0;
  LaunchStage2BossPartsLeft(CORE, 750, 10, 50, 50, 0, 6, 0);
  EXPECT_EQ(objVy[515], -6);
  EXPECT_EQ(soundRequest[SE_ARM_LAUNCH], 1);
  for (int gun : {521, 522, 523, 525, 526, 527}) EXPECT_EQ(objParent[gun], CORE) << gun;
}

TEST_F(Stage2Boss, PhaseOneScheduleByDifficulty) {
  struct Case {
    int difficulty, age;
    bool gunOut;  // 515 leaves
    double coreVx;
    int ageAfter;
  };
  // The last row is the loop of phase 1: 1850 goes back to 24, a few frames before the first gun
  // leaves at age 30. The row at 630 shows that the same age launches a gun on difficulty 2 but
  // not on 1 or 4.
  const Case cases[] = {
      {1, 630, false, 0, 630}, {2, 630, true, 0, 630}, {4, 630, false, 0, 630},
      {1, 650, false, 6, 650}, {3, 1750, false, -6, 1750}, {1, 1850, false, 0, 24},
  };
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    PutCore(1, 20000);
    CallAt(UpdateStage2Boss, CORE, c.age);
    EXPECT_EQ(objParent[515] == -1, c.gunOut) << c.difficulty << " " << c.age;
    EXPECT_EQ(objVx[CORE], c.coreVx) << c.difficulty << " " << c.age;
    EXPECT_EQ(objAge[CORE], c.ageAfter) << c.difficulty << " " << c.age;
  }
}

TEST_F(Stage2Boss, LaunchedGunsFireByDifficulty) {
  struct Case {
    int difficulty, every, bullets;
  };
  // The second column is the firing interval of a launched gun. The gun stays silent while
  // attached even on a multiple of it, and also one frame after a multiple.
  const Case cases[] = {{1, 25, 8}, {2, 25, 16}, {3, 20, 12}, {4, 15, 6}};
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    PutCore(1, 20000);
    ClearBullets();
    CallAt(UpdateStage2Kind91, 515, c.every);  // attached: silent
    EXPECT_EQ(CountLive(1100, 2999), 0);
    objVariant[515] = 1;
    objAngle[515] = 45;
    CallAt(UpdateStage2Kind91, 515, c.every + 1);
    EXPECT_EQ(CountLive(1100, 2999), 0);
    soundRequest[SE_ENEMY_SHOT] = 0;
    CallAt(UpdateStage2Kind91, 515, 2 * c.every);
    EXPECT_EQ(CountLive(2000, 2999), c.bullets) << c.difficulty;
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
  }
  // Difficulty 1: pairs at right angles to the launch heading.
  difficulty = 1;
  // The gun from the last round of the loop is used again; it is still launched and still heads
  // 45. Its bullets therefore leave at 45 - 90 = -45 and 45 + 90 = 135.
  ClearBullets();
  CallAt(UpdateStage2Kind91, 515, 25);
  EXPECT_EQ(objAngle[2000], -45);
  EXPECT_EQ(objAngle[2001], 135);
  EXPECT_DOUBLE_EQ(objX[2000], objX[515] - 8);
  EXPECT_DOUBLE_EQ(objY[2000], objY[515] + 8);

  stageArea = 4;
  objHp[515] = 0;
  CallAt(UpdateStage2Kind91, 515, 26);
  EXPECT_EQ(objAge[515], 0);
  EXPECT_EQ(CountLive(700, 799), 0);
}

TEST_F(Stage2Boss, ArmourPlateBreaksIntoAWreckThatStaysOn) {
  PutCore(1, 20000);
  ClearRange(600, 699);
  objHp[514] = 0;
  CallAt(UpdateStage2Kind92And93, 514, 40);
  EXPECT_EQ(objVariant[514], DYING_VARIANT);
  EXPECT_EQ(objAge[514], 1);
  EXPECT_EQ(objHp[514], 1);
  EXPECT_EQ(objRadius[514], 0.0);
  EXPECT_EQ(objParent[514], CORE);
  // Slot 514 is of kind 92 but its wreck uses a picture of kind 93, so the expected picture is not
  // taken from the object's own kind.
  EXPECT_EQ(objImage[514], KindPic(93, 1));
  EXPECT_EQ(CountKind(600, 699, 0), 1);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
  CallAt(UpdateStage2Kind92And93, 514, 41);
  // The second call must add no explosion: the plate has one hit point again and runs as a wreck,
  // so breaking happens once.
  EXPECT_EQ(CountLive(600, 699), 1);
}

// ---- Boss: death, halves and hulk -------------------------------------------------------

TEST_F(Stage2Boss, DeathSequenceTakesEveryFlyerAndBulletAndLeavesTheHulk) {
  stageArea = 4;
  PutCore(5, 0, 240, 120);
  // A flyer that is not a part of the boss, there to show that the final blast takes everything in
  // the flyer slots and not just the core's own parts.
  SpawnObject(CAT_AIR_ENEMY, 0, -1, 5000, 100, 200, 0.0, 1.0, 0, 96);
  SpawnObject(CAT_BULLET_C, 0, -1, 1000, 50, 60, 0.0, 2.0, 0, 3);
  // Simulates dying while the slow motion is on. The delay is a global that would outlive the
  // boss, so the death has to clear it.
  extraFrameDelay = 5;
  CallAt(UpdateStage2Boss, CORE, 300);
  EXPECT_EQ(objVariant[CORE], DYING_VARIANT);
  EXPECT_EQ(objImage[CORE], KindPic(94, 1));
  EXPECT_EQ(bossGauge + bossHp + bossHpMax, 0);
  EXPECT_EQ(extraFrameDelay, 0);
  EXPECT_DOUBLE_EQ(objY[CORE], 120.5);

  for (int age = 2; age <= 3; ++age) CallAt(UpdateStage2Boss, CORE, age);
  EXPECT_EQ(objKind[2000], 3);
  CallAt(UpdateStage2Boss, CORE, 4);
  EXPECT_EQ(objKind[2000], 100);
  for (int age = 5; age <= 10; ++age) CallAt(UpdateStage2Boss, CORE, age);
  EXPECT_EQ(objAge[504] + objAge[505], 0);
  for (int age = 11; age <= 79; ++age) CallAt(UpdateStage2Boss, CORE, age);
  EXPECT_EQ(CountKind(600, 699, 1), 15);
  EXPECT_GT(objHp[511], 0);

  CallAt(UpdateStage2Boss, CORE, 80);
  EXPECT_EQ(CountKind(600, 699, 2), 1);
  EXPECT_EQ(soundRequest[SE_BOSS_EXPLOSION], 1);
  // The blast frees both armour plates at once, while the remaining flyers only lose their hit
  // points and are removed by their own routines in the next frame. The core keeps 1 so that its
  // sequence can go on.
  EXPECT_EQ(objAge[514] + objAge[524], 0);
  for (int s = 500; s <= 599; ++s) EXPECT_EQ(objHp[s], s == CORE ? 1 : 0) << s;
  EXPECT_EQ(objVy[CORE], -6);
  CallAt(UpdateStage2Boss, CORE, 81);
  // The core is thrown up at -6 and gains 0.2 a call, so it slows, stops and falls back: -6 + 0.2
  // = -5.8.
  EXPECT_DOUBLE_EQ(objVy[CORE], -5.8);

  // Guns, centre part and the stray flyer die by their own rules.
  RunFrames(1);
  EXPECT_EQ(CountLive(500, 599), 1);
  EXPECT_EQ(objAge[CORE], 82);

  while (objAge[CORE] < 149) RunFrames(1);
  EXPECT_EQ(objAge[567] + objAge[568], 0);
  RunFrames(1);
  EXPECT_EQ(objKind[567], 94);
  EXPECT_EQ(objVariant[567], 201);
  EXPECT_EQ(objVariant[568], 202);
  // The halves start 48 pixels apart and drift at 0.7 in opposite directions, so the single update
  // they have had adds 1.4.
  EXPECT_DOUBLE_EQ(objX[568] - objX[567], 48 + 2 * 0.7);  // one update since the spawn
  EXPECT_EQ(objLife[567], 399);
  RunFrames(2);  // age 152
  EXPECT_EQ(objAge[CORE], 0);
  EXPECT_EQ(objKind[556], 98);
  EXPECT_EQ(objVariant[556], 102);
  EXPECT_EQ(objVy[556], 2);
  EXPECT_EQ(CountLive(700, 799), 0);  // no item
  // The hulk has only just been spawned, so the hand-over to the stage clear must not have started
  // yet.
  EXPECT_EQ(sceneFrame, 0);
}

TEST_F(Stage2Boss, HulkHandsOverToTheStageClearAndHalvesFallApart) {
  SpawnObject(556, 102, -1, 500, 240, 200, 0.0, 2.0, 1, 98);
  CallAt(UpdateStage2Kind98, 556, 17);
  EXPECT_EQ(objVariant[556], 102);
  CallAt(UpdateStage2Kind98, 556, 18);
  EXPECT_EQ(objVariant[556], DYING_VARIANT);
  EXPECT_EQ(objVx[556], -0.2);
  EXPECT_EQ(objVy[556], 0.5);
  EXPECT_EQ(objFirstFrame[556], 4);
  EXPECT_EQ(objFrameCount[556], 4);
  EXPECT_EQ(objImage[556], KindPic(98, 4));
  CallAt(UpdateStage2Kind98, 556, 120);
  // The hulk hands over by moving the scene clock, and does so long before it disappears itself:
  // the clock jumps at age 120 and the slot is freed at 450.
  EXPECT_EQ(sceneFrame, 89900);
  CallAt(UpdateStage2Kind98, 556, 449);
  EXPECT_GT(objAge[556], 0);
  CallAt(UpdateStage2Kind98, 556, 450);
  EXPECT_EQ(objAge[556], 0);

  // Variants 201 and 202 are the two halves and run through the core's own routine. They share the
  // gravity of 0.2 but spin in opposite directions.
  SpawnObject(567, 201, -1, 400, 200, 150, -0.7, -2, 1, 94);
  SpawnObject(568, 202, -1, 400, 250, 150, 0.7, -2, 1, 94);
  CallAt(UpdateStage2Boss, 567, 2);
  CallAt(UpdateStage2Boss, 568, 2);
  EXPECT_DOUBLE_EQ(objVy[567], -1.8);
  EXPECT_DOUBLE_EQ(objSpin[567], -2.1);
  EXPECT_DOUBLE_EQ(objSpin[568], 2.1);
  EXPECT_EQ(objImage[568], KindPic(94, 4));
  EXPECT_EQ(objRadius[567], 0.0);
  // The routine records its slot on each call, halves included, so the value belongs to whichever
  // object ran it last.
  EXPECT_EQ(currentBossSlot, 568);
}

// ---- Boss: attack timelines ----------------------------------------------------------------

TEST_F(Stage2Boss, PhaseOneVolleysByDifficulty) {
  struct Case {
    int difficulty, age;
    int inA, inB, inC;
  };
  // The three counts are kept apart by slot range, because one age may fire from a single range
  // only: on difficulty 4, age 200 fills just the last and age 750 just the middle one. The rows
  // of zeros pin ages where the fans are silent.
  const Case cases[] = {
      {1, 200, 0, 0, 0},  {2, 200, 0, 0, 20}, {2, 1000, 0, 0, 20}, {2, 1060, 0, 0, 0},
      {3, 200, 0, 0, 20}, {3, 300, 0, 0, 20}, {3, 550, 12, 0, 0},  {3, 1280, 0, 0, 20},
      {3, 1320, 0, 0, 0}, {4, 200, 0, 0, 30}, {4, 550, 12, 0, 0},  {4, 750, 0, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    difficulty = c.difficulty;
    PutCore(1, 20000);
    ClearBullets();
    CallAt(UpdateStage2Boss, CORE, c.age);
    EXPECT_EQ(CountLive(1100, 1199), c.inA);
    EXPECT_EQ(CountLive(1200, 1999), c.inB);
    EXPECT_EQ(CountLive(2000, 2999), c.inC);
  }
}

TEST_F(Stage2Boss, PhaseThreeStreamsSweepTheirHeadings) {
  struct Sample {
    int age;
    double left;
  };
  const Sample samples[] = {{162, -6.5}, {190, -19.5}, {310, 100.5},
                            {509, -59.5}, {710, 340.5}, {1000, 50.5}};
  for (int d : {1, 4}) {
    difficulty = d;
    PutCore(3, 20000, 240, 120);
    double& left = stage2BossHeadingLeft[d - 1];
    double& right = stage2BossHeadingRight[d - 1];
    // The headings are globals with one entry per difficulty and survive a phase. An odd starting
    // value shows that phase 3 sets them afresh instead of sweeping on from the old ones.
    left = right = 77;  // left over from an earlier cycle
    std::vector<double> lefts(1001), rights(1001);
    int firstStream = 0;
    // Each heading builds on the value of the previous call, so the ages must run without a gap;
    // jumping straight to a sampled age would give a different heading.
    for (int age = 2; age <= 1000; ++age) {
      ClearBullets();
      CallAt(UpdateStage2Boss, CORE, age);
      lefts[age] = left;
      rights[age] = right;
      for (const Spawned& b : LiveIn(1200, 2999)) {
        // Identifies the left stream by its muzzle, 96 pixels left of the core, and by the two
        // bullet kinds it uses, so that other volleys are not taken for its start.
        if (firstStream == 0 && b.x == 240 - 96 && (b.kind == 15 || b.kind == 4)) firstStream = age;
      }
    }
    for (const Sample& s : samples) EXPECT_DOUBLE_EQ(lefts[s.age], s.left) << d << " " << s.age;
    // The right stream mirrors the left one, five frames later but on the
    // hardest difficulty.
    int lag = d == 4 ? 0 : 5;
    for (int age = 150; age + lag <= 1000; ++age) {
      ASSERT_DOUBLE_EQ(rights[age + lag], -lefts[age]) << d << " " << age;
    }
    EXPECT_EQ(firstStream, d == 1 ? 162 : 152);
  }

  // The first left stream bullet of difficulty 1 leaves at L.
  difficulty = 1;
  PutCore(3, 20000, 240, 120);
  for (int age = 2; age <= 161; ++age) CallAt(UpdateStage2Boss, CORE, age);
  ClearBullets();
  CallAt(UpdateStage2Boss, CORE, 162);
  std::vector<Spawned> shots = LiveIn(2000, 2999);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_DOUBLE_EQ(shots[0].angle, -6.5);
  // The right heading is the mirror of the left one five frames earlier. The left heading was -4
  // at age 157 and has since moved on to -6.5, so the right stream fires at 4.
  EXPECT_DOUBLE_EQ(shots[1].angle, 4);
}

TEST_F(Stage2Boss, PhaseThreeWallsAimedBulletAndLoops) {
  PutCore(3, 20000, 240, 120);
  // The ship stands straight below the core, so an aimed bullet has heading 0.
  playerX[0] = 240;
  playerY[0] = 400;
  ClearBullets();
  CallAt(UpdateStage2Boss, CORE, 200);
  std::vector<Spawned> aimed = LiveIn(2000, 2999);
  ASSERT_EQ(aimed.size(), 1u);
  EXPECT_EQ(aimed[0].kind, 16);
  EXPECT_NEAR(aimed[0].angle, 0, 1e-3);
  EXPECT_EQ(aimed[0].speed, 2.1);

  ClearBullets();
  soundRequest[SE_ENEMY_SHOT] = 0;
  CallAt(UpdateStage2Boss, CORE, 205);
  std::vector<Spawned> wall = LiveIn(1200, 1999);
  ASSERT_EQ(wall.size(), 6u);  // a row of seven with its gap at the third place
  // The places are 32 pixels apart from 156 on. The third one, 156 + 2 * 32 = 220, is left empty
  // as the gap.
  const double xs[] = {156, 188, 252, 284, 316, 348};
  for (size_t i = 0; i < wall.size(); ++i) EXPECT_EQ(wall[i].x, xs[i]);
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);

  struct Loop {
    int difficulty, ageAfter;
  };
  for (Loop l : {Loop{1, 100}, Loop{2, 100}, Loop{3, 1}, Loop{4, 1}}) {
    difficulty = l.difficulty;
    CallAt(UpdateStage2Boss, CORE, 1000);
    EXPECT_EQ(objAge[CORE], l.ageAfter) << l.difficulty;
  }
}

TEST_F(Stage2Boss, SlowMotionInTheLastStretchOfPhase3OnTheHardestDifficulty) {
  struct Case {
    int difficulty, variant, age, delayBefore, expectDelay;
  };
  // The delay is on from 700 up to the loop at 1000. The phase 5 rows start with a delay of 5 to
  // show that age 120 clears it on difficulties 3 and 4 and leaves it alone on 1.
  const Case cases[] = {
      {4, 3, 699, 0, 0}, {4, 3, 700, 0, 5}, {4, 3, 999, 5, 5}, {4, 3, 1000, 5, 0},
      {3, 3, 800, 0, 0}, {3, 5, 120, 5, 0}, {4, 5, 120, 5, 0}, {1, 5, 120, 5, 5},
  };
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    PutCore(c.variant, 20000, 240, 120);
    extraFrameDelay = c.delayBefore;
    CallAt(UpdateStage2Boss, CORE, c.age);
    EXPECT_EQ(extraFrameDelay, c.expectDelay) << c.difficulty << " " << c.variant << " " << c.age;
  }
  // Leaving phase 3 in the slowed stretch ends the slow motion with it.
  difficulty = 4;
  // With 1000 hit points the core is far below the third of 22000, so this call leaves phase 3 and
  // never reaches the loop at 1000 that would normally reset the delay.
  PutCore(3, 1000, 240, 120);
  bossHpMax = 22000;
  extraFrameDelay = 5;
  CallAt(UpdateStage2Boss, CORE, 800);
  EXPECT_EQ(objVariant[CORE], 4);
  EXPECT_EQ(extraFrameDelay, 0);
}

TEST_F(Stage2Boss, PhaseFiveVolleysAndLoop) {
  struct Case {
    int difficulty, age;
    int ageAfter, inB, inC;
  };
  // Age 300 is the loop point, and each difficulty returns to its own age: 40 on 1 and 3, 30 on 2,
  // 50 on 4. The new age is played in the same call, so a loop onto a diamond already shows its 32
  // bullets. At age 100 the diamond and a triple add up to 35.
  const Case cases[] = {
      {1, 300, 40, 0, 32},  // runs as 40: the first diamond
      {3, 300, 40, 0, 32},
      {2, 300, 30, 0, 0},
      {1, 100, 100, 8, 35},  // left triple, ring of 8, diamond
      {1, 125, 125, 9, 3},   // right triple, ring of 9
      {4, 55, 55, 0, 32},    // a random diamond every 5 frames
      {4, 300, 50, 0, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    difficulty = c.difficulty;
    PutCore(5, 5000, 240, 120);
    ClearBullets();
    CallAt(UpdateStage2Boss, CORE, c.age);
    EXPECT_EQ(objAge[CORE], c.ageAfter);
    EXPECT_EQ(CountLive(1200, 1999), c.inB);
    EXPECT_EQ(CountLive(2000, 2999), c.inC);
  }
  // The triple leaves the left gun aimed at the ship, three rows slowing down.
  difficulty = 1;
  // The ship is put straight below the left gun, 120 pixels left of the core, so the aimed triple
  // must have heading 0.
  playerX[0] = 120;
  playerY[0] = 400;
  ClearBullets();
  CallAt(UpdateStage2Boss, CORE, 200);
  std::vector<Spawned> triple;
  for (const Spawned& b : LiveIn(2000, 2999)) {
    // Other patterns may use the same slot range at this age, so the triple is picked out by its
    // bullet kind.
    if (b.kind == 14) triple.push_back(b);
  }
  ASSERT_EQ(triple.size(), 3u);
  EXPECT_EQ(triple[0].x, 120);
  EXPECT_NEAR(triple[0].angle, 0, 1e-3);
  EXPECT_DOUBLE_EQ(triple[0].speed, 4.5);
  EXPECT_DOUBLE_EQ(triple[2].speed, 3.1);
}

}  // namespace
