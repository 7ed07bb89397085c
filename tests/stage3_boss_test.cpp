// The stage-3 boss: its entry and body, the gauge, the phase path from the
// top of the field to the bottom and back, the death sequence and its
// hand-over; the attack timelines and the tiles; the homing pods; and the gun
// boat with its four guns.
#include <cmath>
#include <map>
#include <vector>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3_boss.h"
#include "objects/angles.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "platform/platform.h"
#include "stages_fixture.h"

namespace {

// The pool slot under test. Related objects are addressed by fixed slots around it: body parts
// from 101, tiles in 230-289, pods and escorts from 510, blasts in 600-699.
constexpr int BOSS = 100;
// The span FiredAt empties before a call, and reads by default. It takes in slot 2000, where the
// death test's planted bullet lands, so a routine firing into any bullet range named here can be
// seen.
constexpr int BULLETS_FIRST = 1100, BULLETS_LAST = 2999;

// Tests drive the boss in two ways. RunFrames advances the whole game, so ages rise and objects
// move. Tick, FiredAt and direct calls run one behaviour alone, so positions change only if that
// behaviour writes them. Choose the second when a test jumps between ages.
class Stage3Boss : public StagesTest {
 protected:
  void SetUp() override {
    StagesTest::SetUp();
    stageNumber = 3;
    stageArea = 4;
    difficulty = 1;
    // The seed makes jittered headings repeat from run to run. Tests of such headings still check
    // a range, so they do not depend on the exact sequence drawn.
    SeedRandom(1);
  }

  // As the area-4 script places it, below the bottom edge.
  static void PlaceBoss() { SpawnObject(BOSS, 0, -1, 30000, 240, 480, 180, 0.5, 0, 90); }

  // The boss standing where phase 1 leaves it, in a phase at an age.
  static void PutBoss(int variant, int age, int hp) {
    // Spawning comes first because the lines below overwrite only some of the slot. Whatever they
    // leave alone, such as the alpha that CanDieDuringItsEntry reads, is what the spawn set.
    PlaceBoss();
    objVariant[BOSS] = variant;
    objAge[BOSS] = age;
    objHp[BOSS] = hp;
    objX[BOSS] = 240;
    objY[BOSS] = 200.5;
    objVx[BOSS] = objVy[BOSS] = 0;
    // The maximum stays at 30000 whatever hp is passed, which keeps the gauge scale fixed: 6000
    // hit points give 6000 * 352 / 30000 = 70 after truncation.
    bossHpMax = 30000;
    bossHp = hp;
  }

  // The clock raised and the behaviour called, without moving anything.
  static void Tick(void (*behaviour)(int), int slot) {
    // The age rises before the call, so the behaviour sees the new value. A tile set to age 10001
    // is first updated at 10002.
    objAge[slot] += 1;
    behaviour(slot);
  }

  // The bullets of one call of a routine at an age, the bullet ranges emptied
  // before.
  static std::vector<Spawned> FiredAt(void (*routine)(int), int slot, int age, int first = BULLETS_FIRST,
                                      int last = BULLETS_LAST) {
    // The whole span is emptied even when the caller reads a narrower one, so what comes back was
    // fired by this one call. The sound request is zeroed for the same reason, since callers then
    // expect 1.
    ClearRange(BULLETS_FIRST, BULLETS_LAST);
    soundRequest[SE_ENEMY_SHOT] = 0;
    // The age is set outright, not counted up, so nothing between two sampled ages has run. State
    // that a routine builds up over several frames has to be prepared by the caller.
    objAge[slot] = age;
    routine(slot);
    return LiveIn(first, last);
  }
};

// ---- Entry, body and gauge -------------------------------------------------------

TEST_F(Stage3Boss, RisesFromBelowFadingInThenGrowsItsBody) {
  PlaceBoss();
  RunFrames(1);  // age 2
  EXPECT_EQ(currentBossSlot, BOSS);
  EXPECT_EQ(objHp[BOSS], 30000);
  EXPECT_EQ(bossHpMax, 30000);
  EXPECT_EQ(bossGauge, 6);
  EXPECT_EQ(objRadius[BOSS], 0.0);
  EXPECT_EQ(objY[BOSS], 540.0);
  EXPECT_EQ(objAlpha[BOSS], 50.0);
  EXPECT_EQ(objScale[BOSS], 0.5);
  RunFrames(58);  // age 60
  // 352 is the full gauge, the same factor the later hit-point checks use. It is full long before
  // the entry ends at age 340.
  EXPECT_EQ(bossGauge, 352);

  RunFrames(260);  // age 320: it stops where phase 1 stands
  EXPECT_NEAR(objX[BOSS], 240.0, 1e-5);
  EXPECT_EQ(objY[BOSS], 200.5);
  EXPECT_EQ(objVy[BOSS], 0.0);
  EXPECT_EQ(objFrameCount[BOSS], 2);
  EXPECT_EQ(objFirstFrame[BOSS], 2);
  EXPECT_NEAR(objScale[BOSS], 1.0, 1e-9);
  EXPECT_EQ(objRadius[BOSS], 0.0);
  // The body does not exist during the rise. It is spawned on the frame that hands over to phase
  // 1, so nothing but the boss itself has to be moved up the field.
  EXPECT_EQ(CountLive(101, 299), 0);

  RunFrames(20);  // age 340
  EXPECT_EQ(objAlpha[BOSS], 240.0);
  // The frame that would be age 340 ends the entry: the variant becomes 1 and the age restarts at
  // 1, so the phase timelines count from their own beginning.
  EXPECT_EQ(objVariant[BOSS], 1);
  EXPECT_EQ(objAge[BOSS], 1);
  // The range has 60 slots but only 52 tiles, so 8 slots hold none. Six of them are checked below;
  // an age of 0 marks a free slot.
  EXPECT_EQ(CountKind(230, 289, 96), 52);
  for (int empty : {239, 240, 250, 260, 270, 280}) EXPECT_EQ(objAge[empty], 0) << empty;

  struct Placed {
    int slot, kind, variant;
    double dx, dy;
    int mirror;
  };
  // Offsets are from the boss's centre. The six parts in 101-106 stand in left and right pairs 240
  // pixels apart, and the right one of each pair is mirrored. The sampled tiles are not mirrored,
  // wherever they stand.
  const Placed placed[] = {
      {101, 95, 0, -120, -96, 0}, {102, 95, 0, 120, -96, 1}, {103, 94, 0, -120, 0, 0},
      {104, 94, 1, 120, 0, 1},    {105, 92, 1, -120, 96, 0}, {106, 92, 1, 120, 96, 1},
      {231, 96, 0, -84, -96, 0},  {234, 96, 0, -12, -120, 0}, {249, 96, 0, 96, -60, 0},
      {265, 96, 0, 0, -12, 0},    {288, 96, 0, 84, 84, 0},
  };
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.slot);
    EXPECT_EQ(objKind[p.slot], p.kind);
    EXPECT_EQ(objVariant[p.slot], p.variant);
    EXPECT_EQ(objParent[p.slot], BOSS);
    EXPECT_EQ(objMirror[p.slot], p.mirror);
    EXPECT_EQ(objX[p.slot], objX[BOSS] + p.dx);  // pinned in the same frame
    EXPECT_EQ(objY[p.slot], objY[BOSS] + p.dy);
  }

  RunFrames(1);  // phase 1 makes it a target
  EXPECT_EQ(objRadius[BOSS], 48.0);
  EXPECT_EQ(objRadius[231], 0.0);  // dormant tiles cannot be hit
}

// bossHp is given a stale 29000 while the object has 6000. In phases 1, 3 and 5 the update copies
// the object's value and redraws the gauge as 70; in phases 2 and 4 both stale values must survive
// the call.
TEST_F(Stage3Boss, GaugeFollowsHitPointsOnlyInPhasesOneThreeAndFive) {
  for (int variant = 1; variant <= 5; ++variant) {
    SCOPED_TRACE(variant);
    PutBoss(variant, 20, 6000);
    bossGauge = 100;
    bossHp = 29000;
    UpdateStage3Boss(BOSS);
    bool follows = variant % 2 == 1;
    EXPECT_EQ(bossGauge, follows ? 70 : 100);
    EXPECT_EQ(bossHp, follows ? 6000 : 29000);
    EXPECT_EQ(currentBossSlot, BOSS);
  }
}

// ---- The phase path --------------------------------------------------------------

TEST_F(Stage3Boss, PhaseOneEndsBelowThreeEighths) {
  struct Case {
    int hp, expectVariant;
  };
  // Three eighths of 30000 is 11250. The comparison is strict, so exactly 11250 stays in phase 1
  // and 11249 leaves it, with one blast and one sound.
  for (const Case& c : {Case{11250, 1}, Case{11249, 2}}) {
    SCOPED_TRACE(c.hp);
    ClearRange(600, 699);
    soundRequest[SE_BIG_EXPLOSION] = 0;
    PutBoss(1, 200, c.hp);
    UpdateStage3Boss(BOSS);
    EXPECT_EQ(objVariant[BOSS], c.expectVariant);
    EXPECT_EQ(CountLive(600, 699), c.expectVariant == 2 ? 1 : 0);
    EXPECT_EQ(soundRequest[SE_BIG_EXPLOSION], c.expectVariant == 2 ? 1 : 0);
    if (c.expectVariant == 2) {
      EXPECT_EQ(objAge[BOSS], 1);
    }
  }
  // At 1 or 2 hit points bossHp no longer follows, so the last value above 2
  // judges.
  PutBoss(1, 200, 2);
  // 20000 is above the limit of 11250, so the boss stays in phase 1 although its own hit points
  // are far below it. The phase test reads bossHp, not objHp.
  bossHp = 20000;
  UpdateStage3Boss(BOSS);
  EXPECT_EQ(objVariant[BOSS], 1);
}

TEST_F(Stage3Boss, SinksSwaysClimbsAndStands) {
  difficulty = 2;
  PutBoss(2, 1, 11000);
  // The phase does not wait out its time: on arrival the age is set to 390, and the following
  // frame starts phase 3.
  RunFrames(201);  // phase age 202: in place at the bottom, the age jumps ahead
  EXPECT_EQ(objVariant[BOSS], 2);
  EXPECT_EQ(objAge[BOSS], 390);
  EXPECT_EQ(objX[BOSS], 240.0);
  EXPECT_EQ(objY[BOSS], 504.0);
  RunFrames(1);
  EXPECT_EQ(objVariant[BOSS], 3);
  EXPECT_EQ(objAge[BOSS], 1);
  // Phase 3 is timed by objTimer, because its age loops and cannot measure the whole stay. The
  // timer starts at 1, is 1199 after 1198 more frames, and ends the phase at 1200.
  EXPECT_EQ(objTimer[BOSS], 1);

  RunFrames(1198);  // timer 1199: still swaying, its age looping
  EXPECT_EQ(objVariant[BOSS], 3);
  // The sway is bounded to 121 pixels on either side of the centre at 240.
  EXPECT_GE(objX[BOSS], 119.0);
  EXPECT_LE(objX[BOSS], 361.0);
  RunFrames(1);
  EXPECT_EQ(objVariant[BOSS], 4);
  EXPECT_EQ(objTimer[BOSS], 1);

  int gauge = bossGauge;
  // The hit points are changed so that a gauge still following them would move. Without this the
  // later check for an unchanged gauge would prove nothing.
  objHp[BOSS] = 9000;
  int frames = 0;
  // The cap of 600 frames makes a boss stuck in phase 4 fail the test instead of hanging it.
  while (objVariant[BOSS] == 4 && frames < 600) {
    RunFrames(1);
    ++frames;
    if (objVariant[BOSS] == 4) {
      ASSERT_EQ(objRadius[BOSS], 0.0) << frames;
    }
  }
  EXPECT_EQ(objVariant[BOSS], 5);
  EXPECT_GT(frames, 200);
  // Fewer than 300 frames shows that the phase ended by reaching its place. The time limit would
  // have ended it only at age 500.
  EXPECT_LT(frames, 300);
  EXPECT_EQ(objX[BOSS], 240.0);
  EXPECT_EQ(objY[BOSS], 184.0);
  EXPECT_EQ(bossGauge, gauge);  // no gauge while it climbs

  RunFrames(1);
  EXPECT_EQ(objRadius[BOSS], 48.0);
  // 9000 * 352 / 30000 is 105.6 and truncates to 105. The gauge catches up on the first frame of
  // phase 5.
  EXPECT_EQ(bossGauge, 9000 * 352 / 30000);
  // One frame brings the age to 400, where phase 5 loops back to 1.
  objAge[BOSS] = 399;
  RunFrames(1);
  EXPECT_EQ(objAge[BOSS], 1);
}

TEST_F(Stage3Boss, MovesOnAfterFiveHundredFramesWhateverHappened) {
  struct Case {
    int variant, expectVariant;
  };
  for (const Case& c : {Case{2, 3}, Case{4, 5}}) {
    SCOPED_TRACE(c.variant);
    // The next frame is age 500. The boss is placed away from its target and kept moving, so
    // arrival cannot be what ends the phase. The new phase must start at rest with its timer back
    // at 1, not at the 77 left over.
    PutBoss(c.variant, 499, 9000);
    objX[BOSS] = 100;
    objVx[BOSS] = 1.0;
    objVy[BOSS] = 1.0;
    objTimer[BOSS] = 77;
    RunFrames(1);
    EXPECT_EQ(objVariant[BOSS], c.expectVariant);
    EXPECT_EQ(objVx[BOSS], 0.0);
    EXPECT_EQ(objTimer[BOSS], 1);
  }
  // Phase 4 takes the top of the field further up on difficulty 1.
  difficulty = 1;
  PutBoss(4, 1, 9000);
  // At 106 the boss is still 2 pixels short of 104, yet that counts as arrived: it is set exactly
  // on 104 and the age jumps to 390. On difficulty 2 the same phase stops at 184.
  objY[BOSS] = 106;
  UpdateStage3Boss(BOSS);
  EXPECT_EQ(objY[BOSS], 104.0);
  EXPECT_EQ(objAge[BOSS], 390);
}

// ---- Death -----------------------------------------------------------------------

TEST_F(Stage3Boss, DeathTakesEveryEnemyLeavesAWreckAndHandsOver) {
  difficulty = 3;
  PutBoss(3, 130, 0);
  extraFrameDelay = 15;  // killed in slow motion
  // The slots sit at the ends and in the middle of the ranges the last blast sweeps, plus 199,
  // which it spares. Each starts with life left, so a zero later can only come from that blast.
  for (int s : {101, 150, 198, 199, 231, 299, 510, 599}) {
    SpawnObject(s, 0, -1, 5000, 100, 100, 0.0, 0.0, 0, 50);
  }
  SpawnObject(CAT_BULLET_C, 0, -1, 1000, 50, 60, 0.0, 2.0, 0, 3);
  double bulletX = objX[2000];

  UpdateStage3Boss(BOSS);
  EXPECT_EQ(objVariant[BOSS], DYING_VARIANT);
  EXPECT_EQ(objAge[BOSS], 1);
  // The hit points go back to 1 when the death sequence starts, so during it the boss no longer
  // has the 0 that set it off.
  EXPECT_EQ(objHp[BOSS], 1);
  EXPECT_EQ(objRadius[BOSS], 0.0);
  EXPECT_EQ(objFrame[BOSS], 1);
  EXPECT_EQ(extraFrameDelay, 0);
  EXPECT_EQ(bossGauge + bossHp + bossHpMax, 0);
  EXPECT_EQ(CountLive(BULLETS_C_FIRST, BULLETS_C_LAST), 1);  // nothing of phase 3 fired

  std::vector<double> blastX;
  for (int age = 2; age <= 67; ++age) {
    int before = CountLive(600, 699);
    CallAt(UpdateStage3Boss, BOSS, age);
    // Nothing ages or frees the blasts here, because only the boss's update is called, so the
    // newest one is always at 600 plus the count before. The boss's x is subtracted so that
    // positions stay comparable even if it drifts.
    if (CountLive(600, 699) > before) blastX.push_back(objX[600 + before] - objX[BOSS]);
  }
  EXPECT_EQ(CountKind(600, 699, 1), 12);
  // Indices 4 and 8 are four blasts and twenty frames apart, which fits one blast every 5 frames:
  // 12, 17, and so on up to 67.
  ASSERT_EQ(blastX.size(), 12u);
  EXPECT_EQ(blastX[4], blastX[8]);  // ages 32 and 52 on the same spot
  // The small blasts do no harm to other enemies; only the one at age 68 does.
  EXPECT_EQ(objHp[150], 50);

  CallAt(UpdateStage3Boss, BOSS, 68);
  EXPECT_EQ(CountKind(600, 699, 2), 1);
  EXPECT_EQ(soundRequest[SE_BOSS_EXPLOSION], 1);
  for (int s : {101, 150, 198, 231, 299, 510, 599}) EXPECT_EQ(objHp[s], 0) << s;
  EXPECT_EQ(objHp[199], 50);  // the last blast passes over slot 199
  EXPECT_EQ(objHp[BOSS], 1);
  EXPECT_EQ(sceneFrame, 0);

  for (int age = 69; age <= 71; ++age) CallAt(UpdateStage3Boss, BOSS, age);
  EXPECT_GT(objAge[BOSS], 0);
  // The position is taken before the call at age 72, because that call frees the boss's slot and
  // places the wreck from where the boss stood.
  double x = objX[BOSS], y = objY[BOSS];
  CallAt(UpdateStage3Boss, BOSS, 72);
  EXPECT_EQ(objAge[BOSS], 0);
  EXPECT_EQ(sceneFrame, 89800);
  // The hand-over rewrites all 1900 slots of the span, live or not, to kind 100 at age 1. The
  // positions are kept, so the planted bullet is still at its old x.
  for (int s = BULLETS_FIRST; s <= BULLETS_LAST; ++s) {
    ASSERT_EQ(objKind[s], 100) << s;
    ASSERT_EQ(objAge[s], 1) << s;
  }
  EXPECT_EQ(objX[2000], bulletX);

  EXPECT_EQ(objKind[110], 98);
  EXPECT_EQ(objLife[110], 1000);
  EXPECT_EQ(objParent[110], -1);
  EXPECT_EQ(objX[110], x);
  EXPECT_EQ(objY[110], y + 64);
  EXPECT_NEAR(objVy[110], 0.5, 1e-9);
  struct Piece {
    int slot, variant;
    double dx, dy;
    int mirror;
  };
  // Offsets are checked instead of positions because no update of the pieces has run yet to pin
  // them to the wreck in slot 110. The two right-hand pieces are mirrored.
  for (const Piece& p : {Piece{280, 1, 0, -48, 0}, Piece{284, 0, -24, 36, 0},
                         Piece{285, 0, 24, -36, 1}, Piece{288, 0, 24, 36, 1}}) {
    SCOPED_TRACE(p.slot);
    EXPECT_EQ(objKind[p.slot], 99);
    EXPECT_EQ(objVariant[p.slot], p.variant);
    EXPECT_EQ(objParent[p.slot], 110);
    EXPECT_EQ(objOffsetX[p.slot], p.dx);
    EXPECT_EQ(objOffsetY[p.slot], p.dy);
    EXPECT_EQ(objMirror[p.slot], p.mirror);
  }
}

TEST_F(Stage3Boss, CanDieDuringItsEntry) {
  PutBoss(0, 150, 0);
  objRadius[BOSS] = 0;
  UpdateStage3Boss(BOSS);
  EXPECT_EQ(objVariant[BOSS], DYING_VARIANT);
  // The entry's alpha is 50 at age 2 and 240 at age 340. An untouched 255 at age 150 therefore
  // shows that death is tested before the entry step and that the step is skipped.
  EXPECT_EQ(objAlpha[BOSS], 255.0);  // the entry's fade did not run on
}

// ---- Attack timelines --------------------------------------------------------------

TEST_F(Stage3Boss, PhaseOneFansByDifficulty) {
  struct Case {
    int difficulty, age;
    unsigned count;
    int kind, life;
    double firstHeading, speed, firstDx;
  };
  // firstDx is the leftmost bullet of a row centred on the boss: three bullets stand at -30, 0 and
  // 30, four at -45, -15, 15 and 45. Eight bullets are two rows of four. Rows with a count of 0
  // list ages where nothing may fire, and their other fields go unread.
  const Case cases[] = {
      {1, 1200, 3, 2, 200, 60, 3.5, -30},
      {1, 1202, 0, 0, 0, 0, 0, 0},
      {1, 1300, 6, 2, 200, -60, 3.5, -30},  // the end of window 2 and the start of window 3
      {1, 1504, 3, 2, 200, 59, 3.5, -30},   // angle step 1 from window 7
      {2, 1202, 3, 3, 200, 60, 6, -30},
      {2, 1800, 6, 3, 200, 25, 6, -30},
      {3, 1200, 3, 2, 400, 60, 3.5, -30},
      {4, 1200, 0, 0, 0, 0, 0, 0},
      {4, 2000, 8, 2, 400, 57, 3.5, -45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    difficulty = c.difficulty;
    PutBoss(1, 0, 30000);
    void (*routines[4])(int) = {RunStage3BossPhase1Diff1, RunStage3BossPhase1Diff2,
                                RunStage3BossPhase1Diff3, RunStage3BossPhase1Diff4};
    std::vector<Spawned> shots = FiredAt(routines[c.difficulty - 1], BOSS, c.age);
    ASSERT_EQ(shots.size(), c.count);
    if (c.count == 0) continue;
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    EXPECT_GE(shots[0].slot, BULLETS_B_FIRST);
    EXPECT_LE(shots.back().slot, BULLETS_B_LAST);
    EXPECT_EQ(shots[0].kind, c.kind);
    EXPECT_EQ(shots[0].life, c.life);
    EXPECT_DOUBLE_EQ(shots[0].angle, c.firstHeading);
    EXPECT_DOUBLE_EQ(shots[0].speed, c.speed);
    EXPECT_EQ(shots[0].x, 240 + c.firstDx);  // 30 pixels apart across the fan
  }
  // The hardest fan's second row is one slower.
  difficulty = 4;
  std::vector<Spawned> shots = FiredAt(RunStage3BossPhase1Diff4, BOSS, 2000);
  // Index 4 is the first bullet of the second row, at 3.5 - 1 = 2.5.
  EXPECT_DOUBLE_EQ(shots[4].speed, 2.5);
}

TEST_F(Stage3Boss, PhaseOnePodsTilesAndLoop) {
  struct Pod {
    int difficulty, age;
    double dx, speed;
  };
  // A speed of 0 marks an age at which no pod may leave. The others start 120 pixels to one side
  // and 96 above the centre, which is where the two kind 95 parts stand.
  for (const Pod& p : {Pod{1, 1000, -120, 5}, Pod{2, 1200, 120, 5}, Pod{3, 2300, -120, 3},
                       Pod{4, 3000, 120, 3}, Pod{1, 2300, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << p.difficulty << " " << p.age);
    ClearRange(500, 599);
    difficulty = p.difficulty;
    PutBoss(1, p.age, 30000);
    UpdateStage3Boss(BOSS);  // the gauge step, then the routine at age + 0
    std::vector<Spawned> pods = LiveIn(510, 599);
    if (p.speed == 0) {
      EXPECT_TRUE(pods.empty());
      continue;
    }
    ASSERT_EQ(pods.size(), 1u);
    EXPECT_EQ(pods[0].kind, 93);
    EXPECT_EQ(pods[0].life, 1000);
    EXPECT_EQ(pods[0].x, 240 + p.dx);
    EXPECT_EQ(pods[0].y, 200.5 - 96);
    EXPECT_EQ(pods[0].speed, p.speed);
    EXPECT_EQ(pods[0].angle, 0.0);
  }

  // Tile commands reach every live slot of 230-289, tile or not.
  difficulty = 3;
  PutBoss(1, 0, 30000);
  SpawnObject(231, 0, BOSS, 10000, 0, 0, 0, 0, 0, 96);
  SpawnObject(232, 0, BOSS, 10000, 0, 0, 0, 0, 0, 96);
  SpawnObject(289, 0, -1, 10000, 0, 0, 0, 0, 0, 50);
  // The ages are set to 50 so that a restart to 1 can be told from a tile left alone. The command
  // at age 10 opens 231 but not 232, which has to wait for the one at 2010. Age 10000, set by the
  // command at 900, is where a tile begins to close.
  objAge[231] = objAge[232] = objAge[289] = 50;
  CallAt(RunStage3BossPhase1Diff3, BOSS, 10);
  EXPECT_EQ(objVariant[231], 1);
  EXPECT_EQ(objAge[231], 1);
  EXPECT_EQ(objAge[232], 50);
  EXPECT_EQ(objVariant[289], 1);
  EXPECT_EQ(objAge[233], 0);  // free slots stay free
  CallAt(RunStage3BossPhase1Diff3, BOSS, 900);
  EXPECT_EQ(objAge[231], 10000);
  EXPECT_EQ(objAge[232], 10000);
  CallAt(RunStage3BossPhase1Diff3, BOSS, 2010);
  EXPECT_EQ(objAge[232], 1);

  struct Loop {
    int difficulty, age, expectAge;
  };
  void (*routines[4])(int) = {RunStage3BossPhase1Diff1, RunStage3BossPhase1Diff2,
                              RunStage3BossPhase1Diff3, RunStage3BossPhase1Diff4};
  // Difficulties 1 and 2 loop at 2550, and 3 and 4 at 3150. The third entry makes sure that the
  // longer timeline runs past 2550 without restarting.
  for (const Loop& l : {Loop{1, 2550, 1}, Loop{2, 2550, 1}, Loop{3, 2550, 2550},
                        Loop{3, 3150, 1}, Loop{4, 3150, 1}}) {
    CallAt(routines[l.difficulty - 1], BOSS, l.age);
    EXPECT_EQ(objAge[BOSS], l.expectAge) << l.difficulty << " " << l.age;
  }
}

TEST_F(Stage3Boss, PhaseTwoRingsAndUpwardTiles) {
  PutBoss(2, 0, 11000);
  std::vector<Spawned> shots = FiredAt(RunStage3BossPhase2, BOSS, 50);
  EXPECT_EQ(shots.size(), 72u);  // two series of 3 rows x 12
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
  EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 6), 72);
  EXPECT_EQ(FiredAt(RunStage3BossPhase2, BOSS, 51).size(), 0u);
  EXPECT_EQ(FiredAt(RunStage3BossPhase2, BOSS, 260).size(), 72u);
  EXPECT_EQ(FiredAt(RunStage3BossPhase2, BOSS, 275).size(), 0u);

  SpawnObject(233, 0, BOSS, 10000, 0, 0, 0, 0, 0, 96);
  CallAt(RunStage3BossPhase2, BOSS, 10);
  // Variant 3 is the tile mode that fires straight up, which suits a boss standing at the bottom
  // of the field.
  EXPECT_EQ(objVariant[233], 3);
}

TEST_F(Stage3Boss, PhaseThreeCurtainsAndAimedFans) {
  struct Case {
    int difficulty, age, first, last, kind;
    unsigned count;
    int life;
  };
  const Case cases[] = {
      {1, 120, BULLETS_C_FIRST, BULLETS_C_LAST, 14, 3, 100},
      {1, 122, BULLETS_C_FIRST, BULLETS_C_LAST, 14, 0, 0},
      {1, 140, BULLETS_C_FIRST, BULLETS_C_LAST, 14, 9, 100},  // three windows at once
      {2, 144, BULLETS_C_FIRST, BULLETS_C_LAST, 16, 9, 250},  // the slow curtain, three windows
      {2, 132, BULLETS_C_FIRST, BULLETS_C_LAST, 16, 0, 0},
      {3, 200, BULLETS_C_FIRST, BULLETS_C_LAST, 12, 7, 200},
      {4, 180, BULLETS_C_FIRST, BULLETS_C_LAST, 14, 10, 200},  // headings 220 and 200
      {4, 260, BULLETS_A_FIRST, BULLETS_A_LAST, 11, 2, 300},
      {4, 320, BULLETS_A_FIRST, BULLETS_A_LAST, 11, 2, 300},
      {4, 360, BULLETS_A_FIRST, BULLETS_A_LAST, 11, 2, 300},
      {4, 385, BULLETS_A_FIRST, BULLETS_A_LAST, 11, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    difficulty = c.difficulty;
    PutBoss(3, 0, 20000);
    FiredAt(RunStage3BossPhase3, BOSS, c.age);
    std::vector<Spawned> shots;
    // Several attacks can fire in one call at the same age, so the bullets are filtered by kind
    // before they are counted.
    for (const Spawned& s : LiveIn(c.first, c.last)) {
      if (s.kind == c.kind) shots.push_back(s);
    }
    ASSERT_EQ(shots.size(), c.count);
    if (c.count > 0) {
      EXPECT_EQ(shots.front().life, c.life);
    }
  }

  // The boss's own fan answers a ship below 260, in one-player play only.
  difficulty = 1;
  struct Own {
    int playMode, active0, active1;
    double y0, y1;
    int age;
    unsigned count;
  };
  // Only the ship in play counts, and y grows downward. In the second entry ship 0 is at 250,
  // above the line, and ship 1 at 400 is ignored because it is inactive. In the third, ship 1 at
  // 300 is the active one and draws the fan. The fourth fails on its age alone.
  for (const Own& o : {Own{1, 1, 0, 300, 400, 110, 7}, Own{1, 1, 0, 250, 400, 110, 0},
                       Own{1, 0, 1, 250, 300, 110, 7}, Own{1, 1, 0, 300, 400, 100, 0},
                       Own{2, 1, 1, 300, 300, 110, 0}}) {
    SCOPED_TRACE(testing::Message() << o.playMode << " " << o.y0 << " " << o.age);
    playMode = o.playMode;
    playerActive[0] = o.active0;
    playerActive[1] = o.active1;
    playerY[0] = o.y0;
    playerY[1] = o.y1;
    PutBoss(3, 0, 20000);
    std::vector<Spawned> shots = FiredAt(FireStage3BossAimedFan, BOSS, o.age);
    ASSERT_EQ(shots.size(), o.count);
    if (o.count > 0) {
      // Index 3 is the middle of the seven bullets.
      EXPECT_EQ(shots[3].y, 200.5 - 48);
      EXPECT_EQ(shots[3].life, 300);
    }
  }
}

TEST_F(Stage3Boss, PhaseThreeSlowMotionOnDifficultyThree) {
  for (int d = 1; d <= 4; ++d) {
    difficulty = d;
    extraFrameDelay = 0;
    PutBoss(3, 0, 20000);
    CallAt(RunStage3BossPhase3, BOSS, 128);
    EXPECT_EQ(extraFrameDelay, d == 3 ? 15 : 0) << d;
    // The ages between 128 and 398 are skipped, so on difficulty 3 the drop from 15 to 0 can only
    // come from the call at 398 itself. Death must also clear the delay, since the boss can be
    // killed between these two ages.
    CallAt(RunStage3BossPhase3, BOSS, 398);
    EXPECT_EQ(extraFrameDelay, 0) << d;
  }
}

TEST_F(Stage3Boss, PhaseFourRingsFireTwiceOverThemselves) {
  for (int d : {1, 4}) {
    difficulty = d;
    PutBoss(4, 0, 20000);
    FiredAt(FireStage3BossPhase4, BOSS, 50);
    EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 7), 120) << d;
    EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 6), d == 4 ? 96 : 0) << d;
    // FiredAt empties the bullets first, so the counts at age 80 do not include those of age 50.
    FiredAt(FireStage3BossPhase4, BOSS, 80);
    EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 6), d == 4 ? 96 : 0) << d;
    EXPECT_EQ(CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 7), 120) << d;
  }
}

TEST_F(Stage3Boss, PhaseFiveEscortsFansAndStreams) {
  difficulty = 2;
  PutBoss(5, 0, 20000);
  int streamsFired = 0;
  int fanBullets = 0;
  std::vector<int> escortAges;
  for (int age = 2; age <= 399; ++age) {
    int escorts = CountKind(510, 599, 20);
    FiredAt(RunStage3BossPhase5, BOSS, age);
    // FiredAt clears bullets but not the escorts in 510-599, so they pile up and a rise in their
    // number marks a launch. The loop stops at 399 because the phase restarts at 400.
    if (CountKind(510, 599, 20) > escorts) escortAges.push_back(age);
    streamsFired += CountKind(BULLETS_A_FIRST, BULLETS_A_LAST, 15) > 0;
    fanBullets += CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 5);
    if (age == 72) {
      std::vector<Spawned> fan = LiveIn(BULLETS_C_FIRST, BULLETS_C_LAST);
      ASSERT_EQ(fan.size(), 3u);
      EXPECT_EQ(fan[1].x, 240 - 96);
      EXPECT_EQ(fan[1].y, 200.5 - 96);
      // The bullet starts 96 pixels left of and above the centre but takes the centre's heading,
      // so it flies parallel to the line from the centre to the ship and does not meet it.
      EXPECT_NEAR(fan[1].angle, AngleToPlayer(0, 240, 200.5), 1e-9);  // from the centre
    }
  }
  EXPECT_EQ(escortAges, (std::vector<int>{110, 120, 130, 140, 150, 160, 210, 220, 230, 240, 250, 260}));
  // Only the boss's routine has run, so the first escort is still exactly where it was launched.
  EXPECT_EQ(objX[510], 240 - 96);
  EXPECT_EQ(objAngle[510], 90.0);
  EXPECT_EQ(objLife[510], 500);
  EXPECT_EQ(streamsFired, 30);  // six series of five
  // Six fans from 72 to 192, evenly spaced, are 24 frames apart, and so are six from 168 to 288.
  // The two series share ages 168 and 192, where six bullets leave together.
  EXPECT_EQ(fanBullets, (6 + 6) * 3);  // 72..192 and 168..288
}

// ---- Body tiles ------------------------------------------------------------------

class Stage3Tiles : public Stage3Boss {
 protected:
  static constexpr int TILE = 241;
  static void PutTile(int variant) {
    PutBoss(1, 100, 30000);
    // A scale that differs from the usual 1 shows that the tile takes its size from the boss.
    objScale[BOSS] = 0.8;
    SpawnObject(TILE, 0, BOSS, 10000, 240, 150, 0, 0, 0, 96);
    objVariant[TILE] = variant;
  }
};

TEST_F(Stage3Tiles, OpenAndCloseThroughTheirStillCells) {
  struct Case {
    int difficulty, variant, firstStill;
  };
  // The third field is the first of four consecutive cells. Variant 2 uses the set from 21 on
  // difficulty 1 but the set from 11 on difficulty 4.
  for (const Case& c : {Case{1, 1, 11}, Case{3, 3, 11}, Case{1, 2, 21}, Case{4, 2, 11}}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " variant " << c.variant);
    difficulty = c.difficulty;
    PutTile(c.variant);
    std::map<int, int> frameAt;
    std::map<int, double> radiusAt;
    for (int age = 2; age <= 40; ++age) {
      Tick(UpdateStage3Kind96, TILE);
      frameAt[age] = objFrame[TILE];
      radiusAt[age] = objRadius[TILE];
    }
    EXPECT_EQ(objScale[TILE], 0.8);
    EXPECT_EQ(frameAt[2], c.firstStill);
    EXPECT_EQ(frameAt[10], c.firstStill + 1);
    EXPECT_EQ(frameAt[20], c.firstStill + 2);
    EXPECT_EQ(frameAt[30], c.firstStill + 3);
    EXPECT_EQ(objFrameCount[TILE], 4);
    EXPECT_EQ(objFramePeriod[TILE], 8);
    EXPECT_EQ(radiusAt[39], 0.0);
    // The tile can be hit only from age 40, after the last opening cell has come up at 30. Closing
    // must bring the radius back to 0.
    EXPECT_EQ(radiusAt[40], 12.0);

    objAge[TILE] = 10001;
    for (int age = 10002; age <= 10030; ++age) {
      Tick(UpdateStage3Kind96, TILE);
      frameAt[age] = objFrame[TILE];
    }
    // Closing runs backwards through the same cells and starts at the third, not the fourth. At
    // 10030 the tile becomes dormant: variant 0, age 1. Its next update restores frame 0.
    EXPECT_EQ(frameAt[10002], c.firstStill + 2);
    EXPECT_EQ(frameAt[10010], c.firstStill + 1);
    EXPECT_EQ(frameAt[10020], c.firstStill);
    EXPECT_EQ(objRadius[TILE], 0.0);
    EXPECT_EQ(objVariant[TILE], 0);
    EXPECT_EQ(objAge[TILE], 1);
    Tick(UpdateStage3Kind96, TILE);
    EXPECT_EQ(objFrame[TILE], 0);
    EXPECT_EQ(objFramePeriod[TILE], 40000);
  }
}

TEST_F(Stage3Tiles, CloseThemselvesAndReopenFromTheStart) {
  struct Case {
    int difficulty, variant, closeAge;
  };
  for (const Case& c : {Case{1, 1, 2000}, Case{2, 3, 2000}, Case{3, 2, 500}, Case{4, 2, 2000}}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " variant " << c.variant);
    difficulty = c.difficulty;
    PutTile(c.variant);
    // Two ticks straddle the limit. The first reaches closeAge - 1 and changes nothing; the second
    // reaches closeAge, and the age jumps to 10000, the same value the boss's close command
    // writes.
    objAge[TILE] = c.closeAge - 2;
    Tick(UpdateStage3Kind96, TILE);
    EXPECT_EQ(objAge[TILE], c.closeAge - 1);
    Tick(UpdateStage3Kind96, TILE);
    EXPECT_EQ(objAge[TILE], 10000);
  }
  // The boss opens it again halfway through its closing.
  difficulty = 1;
  PutTile(1);
  objAge[TILE] = 10011;
  objVariant[TILE] = 1;
  // An age of 1 with a firing variant is what the boss's open command leaves behind. The next tick
  // must show the first opening cell and keep the variant, so nothing of the broken-off closing
  // may carry over.
  CallAt(UpdateStage3Kind96, TILE, 1);
  Tick(UpdateStage3Kind96, TILE);
  EXPECT_EQ(objFrame[TILE], 11);
  EXPECT_EQ(objVariant[TILE], 1);
}

TEST_F(Stage3Tiles, VolleyAgesAndHeadingsThroughTheThreeWindows) {
  struct Case {
    int difficulty, variant;
    std::map<int, int> volleysAt;  // sampled ages, bullets fired there
  };
  // The zeros matter as much as the volleys, since they pin the gaps. On difficulty 1, variant 1
  // fires 12 bullets at age 1000, twice its usual 6, because two windows are active there.
  const Case cases[] = {
      {1, 1, {{200, 6}, {400, 6}, {500, 0}, {600, 6}, {1000, 12}, {1400, 6}, {1600, 0}}},
      {3, 1, {{120, 6}, {540, 7}, {1020, 6}, {1500, 6}}},
      {4, 1, {{160, 4}, {170, 4}, {340, 4}, {510, 4}}},
      {1, 2, {{100, 1}, {200, 1}, {300, 0}}},
      {2, 2, {{100, 2}, {200, 2}}},
      {4, 2, {{160, 4}, {170, 0}}},
      {1, 3, {{180, 3}, {360, 3}, {1440, 3}, {1620, 0}}},
      {2, 3, {{140, 3}, {490, 3}, {1050, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " variant " << c.variant);
    difficulty = c.difficulty;
    PutTile(c.variant);
    for (const auto& [age, count] : c.volleysAt) {
      std::vector<Spawned> shots = FiredAt(UpdateStage3Kind96, TILE, age, BULLETS_C_FIRST, BULLETS_C_LAST);
      EXPECT_EQ(static_cast<int>(shots.size()), count) << "age " << age;
      if (count > 0) {
        EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
      }
    }
  }

  // Variant 1 turns from window to window, jittered by 0 to 5 degrees.
  difficulty = 1;
  PutTile(1);
  struct Heading {
    int age;
    double low;
  };
  for (const Heading& h : {Heading{200, 40}, Heading{600, -5}, Heading{1200, -50}}) {
    std::vector<Spawned> shots = FiredAt(UpdateStage3Kind96, TILE, h.age, BULLETS_C_FIRST, BULLETS_C_LAST);
    ASSERT_EQ(shots.size(), 6u);
    // The six bullets have no middle one, so the centre is the mean of the third and fourth. The
    // jitter turns the whole volley together, which is why their gap is exactly 30 while the
    // centre may lie up to 5 degrees above low.
    double centre = (shots[2].angle + shots[3].angle) / 2;
    EXPECT_GE(centre, h.low) << h.age;
    EXPECT_LE(centre, h.low + 5) << h.age;
    EXPECT_EQ(shots[3].angle - shots[2].angle, 30.0);
  }
  // Variant 3 fires straight up, without jitter.
  PutTile(3);
  std::vector<Spawned> up = FiredAt(UpdateStage3Kind96, TILE, 180, BULLETS_C_FIRST, BULLETS_C_LAST);
  ASSERT_EQ(up.size(), 3u);
  // Heading 0 points down the field and 180 up.
  EXPECT_EQ(up[1].angle, 180.0);
  EXPECT_DOUBLE_EQ(up[1].speed, 2.9);
  // A dormant tile never fires.
  PutTile(0);
  EXPECT_TRUE(FiredAt(UpdateStage3Kind96, TILE, 200, BULLETS_C_FIRST, BULLETS_C_LAST).empty());
}

TEST_F(Stage3Tiles, DieWithoutAnItemInTheBossArea) {
  PutTile(1);
  objHp[TILE] = 0;
  CallAt(UpdateStage3Kind96, TILE, 45);
  // A tile dies at exactly 0 hit points, unlike the boat's guns, which hold out until they are
  // below 0.
  EXPECT_EQ(objAge[TILE], 0);
  EXPECT_EQ(CountLive(600, 699), 1);
  EXPECT_EQ(CountLive(700, 799), 0);
}

// ---- Homing pods and kind 91 -------------------------------------------------------

TEST_F(Stage3Boss, PodsChaseByDifficultyAndShrinkIntoAFlash) {
  playerX[0] = 240;
  playerY[0] = 400;
  auto launch = [](double speed) {
    ClearRange(510, 510);
    // Heading 0 gives a launch straight down, so there is almost no sideways velocity until the
    // pod turns toward the ship at x 240. That makes a changed objVx a usable sign that the chase
    // has begun.
    SpawnObject(510, 0, -1, 1000, 100, 100, 0.0, speed, 0, 93);
  };

  // Difficulty 2 flies on at its launch velocity, then chases at 2.5.
  difficulty = 2;
  launch(5);
  double vx = objVx[510];
  CallAt(UpdateStage3Kind93, 510, 49);
  EXPECT_EQ(objVx[510], vx);
  CallAt(UpdateStage3Kind93, 510, 50);
  EXPECT_NEAR(std::hypot(objVx[510], objVy[510]), 2.5, 1e-9);
  EXPECT_GT(objVx[510], 0.0);  // toward the ship on the right
  EXPECT_EQ(objSpeed[510], 2.5);

  struct Case {
    int difficulty, age;
    bool chases;
    double size;
  };
  for (const Case& c : {Case{1, 2, true, 0}, Case{1, 50, true, 48}, Case{3, 260, false, 0},
                        Case{4, 70, false, 0}, Case{4, 100, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.age);
    difficulty = c.difficulty;
    launch(3);
    // Zeroed so that a size found after the call was written by it. The cases expecting 0 show
    // that the size is left alone at those ages.
    objDrawW[510] = 0;
    vx = objVx[510];
    CallAt(UpdateStage3Kind93, 510, c.age);
    EXPECT_EQ(objVx[510] != vx, c.chases);
    EXPECT_EQ(objDrawW[510], c.size);
    if (c.chases) {
      EXPECT_NEAR(std::hypot(objVx[510], objVy[510]), 1.5, 1e-9);
    }
  }

  difficulty = 1;
  launch(5);
  for (int age = 2; age <= 279; ++age) CallAt(UpdateStage3Kind93, 510, age);
  EXPECT_EQ(objDrawMode[510], 3);
  EXPECT_EQ(objDrawW[510], 18.0);
  EXPECT_EQ(objRadius[510], 4.0);
  // At 280 the pod turns into kind 19 in its own slot with its age restarted, so no new object is
  // spawned for the flash.
  CallAt(UpdateStage3Kind93, 510, 280);
  EXPECT_EQ(objKind[510], 19);
  EXPECT_EQ(objAge[510], 1);

  // A pod bursts without an item.
  launch(3);
  objHp[510] = 0;
  CallAt(UpdateStage3Kind93, 510, 20);
  EXPECT_EQ(objAge[510], 0);
  EXPECT_EQ(CountKind(600, 699, 0), 1);
  EXPECT_EQ(objLife[600], 1000);
  EXPECT_EQ(CountLive(700, 799), 0);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
}

TEST_F(Stage3Boss, KindNinetyOneLeavesAtTheBottomOrDies) {
  SpawnObject(150, 0, -1, 1000, 100, 500, 0, 0, 0, 91);
  objHp[150] = 0;
  // Both cases have 0 hit points and differ only in y. At 500 the bottom check wins and the object
  // goes without a blast; at 499 it dies with one. The bottom test therefore has to come before
  // the death test.
  UpdateStage3Kind91(150);
  EXPECT_EQ(objAge[150], 0);
  EXPECT_EQ(CountLive(600, 699), 0);  // gone off the bottom, not destroyed
  SpawnObject(150, 0, -1, 1000, 100, 499, 0, 0, 0, 91);
  objHp[150] = 0;
  UpdateStage3Kind91(150);
  EXPECT_EQ(objAge[150], 0);
  EXPECT_EQ(CountLive(600, 699), 1);
}

// ---- The gun boat ----------------------------------------------------------------

class Stage3GunBoat : public Stage3Boss {
 protected:
  static constexpr int BOAT = 130;
  // Well inside the field, so that no gun reaches its bound.
  static void PutBoat() {
    SpawnObject(BOAT, 0, -1, 5000, 60, 100, 0.0, 1.1, 0, 59);
    RunFrames(1);  // age 2: the guns
  }
  // The guns' bullets fired in one boat frame at the given age.
  static std::vector<Spawned> GunShotsAt(int gun, int boatAge) {
    ClearRange(BULLETS_FIRST, BULLETS_LAST);
    // The boat's age is set, not the gun's, because a gun in its normal variant reads its volley
    // times from its parent.
    objAge[BOAT] = boatAge;
    void (*routine)(int) = objKind[gun] == 81 ? UpdateStage3Kind81 : UpdateStage3Kind82;
    routine(gun);
    return LiveIn(BULLETS_FIRST, BULLETS_LAST);
  }
};

TEST_F(Stage3GunBoat, CarriesFourGunsAndLeavesWithThem) {
  // Above 500, so the front guns keep their normal variant and stay on the boat's clock.
  bossHp = 600;
  PutBoat();
  struct Gun {
    int slot, kind;
    double dx, dy;
  };
  // Gun slots follow from the boat's: 130 + 101 to 130 + 104. The two rear guns are kind 81 and
  // the two front guns kind 82.
  for (const Gun& g : {Gun{231, 81, -16, 24}, Gun{232, 81, 16, 24}, Gun{233, 82, -16, -24},
                       Gun{234, 82, 16, -24}}) {
    SCOPED_TRACE(g.slot);
    EXPECT_EQ(objKind[g.slot], g.kind);
    EXPECT_EQ(objParent[g.slot], BOAT);
    EXPECT_EQ(objAge[g.slot], 2);  // on the boat's clock
    EXPECT_EQ(objX[g.slot], objX[BOAT] + g.dx);
    EXPECT_EQ(objY[g.slot], objY[BOAT] + g.dy);
  }
  objVy[BOAT] = 0;
  objY[BOAT] = 579.9;
  RunFrames(1);
  EXPECT_EQ(CountLive(231, 234), 4);
  // The limit includes 580 itself, and the guns must be gone in the same frame as the boat.
  objY[BOAT] = 580;
  RunFrames(1);
  EXPECT_EQ(objAge[BOAT], 0);
  EXPECT_EQ(CountLive(231, 234), 0);

  // A boat too low in its layer gets no gun past slot 299.
  SpawnObject(300, 0, -1, 50, 0, 0, 0, 0, 0, 0);
  // A boat in 198 would put its guns in 299 to 302. Only 299 is inside the layer, so slot 300,
  // filled beforehand, must keep its kind and parent and must also survive when the boat leaves
  // and clears its guns.
  SpawnObject(198, 0, -1, 5000, 60, -48, 0.0, 1.1, 0, 59);
  CallAt(UpdateStage3Kind59, 198, 2);
  EXPECT_EQ(objKind[299], 81);
  EXPECT_EQ(objKind[300], 0);
  EXPECT_EQ(objParent[300], -1);
  objY[198] = 600;
  UpdateStage3Kind59(198);
  EXPECT_EQ(objAge[299], 0);
  EXPECT_GT(objAge[300], 0);
}

TEST_F(Stage3GunBoat, GunVolleysOnTheBoatsClock) {
  bossHp = 600;
  PutBoat();
  struct Case {
    int difficulty, gun, age;
    std::map<int, int> kinds;  // bullet kind -> count
  };
  const Case cases[] = {
      {1, 231, 50, {{5, 3}}},
      {1, 231, 51, {}},
      {3, 232, 150, {{15, 2}, {5, 3}}},
      {4, 231, 250, {{15, 6}, {5, 9}}},
      {1, 233, 100, {{3, 1}}},
      {1, 233, 110, {}},
      {2, 233, 110, {{3, 1}}},
      {2, 233, 50, {{7, 3}}},
      {3, 234, 100, {{13, 2}, {3, 2}}},
      {4, 234, 308, {{13, 3}, {3, 3}}},
      {3, 234, 109, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " gun " << c.gun
                                    << " age " << c.age);
    difficulty = c.difficulty;
    soundRequest[SE_ENEMY_SHOT] = 0;
    std::vector<Spawned> shots = GunShotsAt(c.gun, c.age);
    std::map<int, int> kinds;
    for (const Spawned& s : shots) kinds[s.kind] += 1;
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.kinds.empty() ? 0 : 1);
    EXPECT_EQ(objVariant[c.gun], 0);
    if (shots.empty()) continue;
    // The bullets of one front volley share spot and heading.
    if (c.gun >= 233 && c.age % 100 != 50 && shots.size() > 1) {
      EXPECT_EQ(shots[0].angle, shots[1].angle);
    }
  }
  // The front series sweep from 40 to 320 degrees.
  difficulty = 2;
  struct Sweep {
    int age;
    double heading;
  };
  // Since 340 comes between 40 and 320, the sweep runs down through 0. It covers an arc of 80
  // degrees across the bottom, not 280 the other way round.
  for (const Sweep& w : {Sweep{100, 40}, Sweep{138, 340}, Sweep{148, 320}}) {
    std::vector<Spawned> shots = GunShotsAt(233, w.age);
    ASSERT_EQ(shots.size(), 1u) << w.age;
    EXPECT_EQ(shots[0].angle, w.heading) << w.age;
  }
}

TEST_F(Stage3GunBoat, FrontGunsSprayUpwardOnceTheGaugeIsLow) {
  struct Case {
    int difficulty, bossHp, expectVariant;
  };
  // The limit includes 500, and difficulty 2 never switches, even at 0. A switched gun restarts at
  // age 1 on its own clock, while the others show the boat's age of 2. Rear guns are not affected.
  for (const Case& c : {Case{1, 0, 1}, Case{3, 500, 1}, Case{4, 0, 1}, Case{2, 0, 0},
                        Case{1, 501, 0}}) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.bossHp);
    ClearRange(100, 299);
    difficulty = c.difficulty;
    bossHp = c.bossHp;
    PutBoat();
    EXPECT_EQ(objVariant[233], c.expectVariant);
    EXPECT_EQ(objAge[233], c.expectVariant == 1 ? 1 : 2);
    EXPECT_EQ(objVariant[231], 0);
  }

  // On its own clock: every 20 frames from 200 on difficulty 4, 500 looping
  // back to 200.
  difficulty = 4;
  bossHp = 0;
  ClearRange(100, 299);
  PutBoat();
  std::vector<int> ages;
  for (int tick = 0; tick < 800; ++tick) {
    ClearRange(BULLETS_FIRST, BULLETS_LAST);
    objAge[233] += 1;
    // The age is noted before the call because the update rewrites it when it loops. At 500 the
    // gun fires and goes back to 200, the next tick makes it 201, and so the next shot comes at
    // 220, not at 200.
    int age = objAge[233];
    UpdateStage3Kind82(233);
    if (CountLive(BULLETS_B_FIRST, BULLETS_B_LAST) > 0) ages.push_back(age);
  }
  ASSERT_GE(ages.size(), 18u);
  EXPECT_EQ(ages[0], 200);
  EXPECT_EQ(ages[1], 220);
  EXPECT_EQ(ages[15], 500);
  EXPECT_EQ(ages[16], 220);
  // The tick brings the age to 240, a multiple of 20 past 200, so one bullet is due. Its heading
  // is 180, straight up, give or take 30 degrees.
  objAge[233] = 239;
  ClearRange(BULLETS_FIRST, BULLETS_LAST);
  Tick(UpdateStage3Kind82, 233);
  std::vector<Spawned> spray = LiveIn(BULLETS_B_FIRST, BULLETS_B_LAST);
  ASSERT_EQ(spray.size(), 1u);
  EXPECT_EQ(spray[0].kind, 20);
  EXPECT_GE(spray[0].angle, 150.0);
  EXPECT_LE(spray[0].angle, 210.0);
}

TEST_F(Stage3GunBoat, GunsBreakBelowZeroAndLeaveAtTheirBound) {
  bossHp = 600;
  PutBoat();
  objHp[231] = 0;
  CallAt(UpdateStage3Kind81, 231, 30);
  EXPECT_EQ(objVariant[231], 0);  // exactly 0 keeps firing
  objHp[231] = -1;
  objHp[234] = -5;
  UpdateStage3Kind81(231);
  UpdateStage3Kind82(234);
  struct Wreck {
    int slot, cell;
  };
  for (const Wreck& w : {Wreck{231, 1}, Wreck{234, 3}}) {
    EXPECT_EQ(objVariant[w.slot], DYING_VARIANT);
    EXPECT_EQ(objHp[w.slot], 1);
    EXPECT_EQ(objRadius[w.slot], 0.0);
    EXPECT_EQ(objFrame[w.slot], w.cell);
  }
  EXPECT_EQ(CountKind(600, 699, 0), 2);
  EXPECT_EQ(objLife[600], 50);
  // The wreck fires nothing.
  EXPECT_TRUE(GunShotsAt(231, 50).empty());

  // The bound counts from the boat's age 301.
  objX[BOAT] = -10;
  objVx[BOAT] = 0;
  objAge[BOAT] = 299;
  RunFrames(1);  // boat age 300; the left guns pinned at x -26
  EXPECT_GT(objAge[231], 0);
  RunFrames(1);
  EXPECT_EQ(objAge[231], 0);
  EXPECT_EQ(objAge[233], 0);
  EXPECT_GT(objAge[232], 0);  // x 6
}

TEST_F(Stage3GunBoat, GunsGoWithABoatThatIsGone) {
  bossHp = 600;
  PutBoat();
  objHp[232] = -1;
  // The next frame would be boat age 50, when the rear guns fire. The boat's slot is emptied
  // first, so a gun that still trusted the old parent would show up as bullets.
  RunFrames(47);  // boat age 49, the right rear gun a wreck
  ASSERT_EQ(objVariant[232], DYING_VARIANT);
  ASSERT_EQ(CountLive(231, 234), 4);
  // The boat's slot emptied in flight, just before the rear guns' volley.
  ClearSlot(BOAT);
  ClearRange(BULLETS_FIRST, BULLETS_LAST);
  RunFrames(1);
  EXPECT_EQ(CountLive(231, 234), 0);
  EXPECT_TRUE(LiveIn(BULLETS_FIRST, BULLETS_LAST).empty());

  // A boat number outside the pool is no boat either.
  PutBoat();
  for (int gun : {231, 233}) {
    // POOL_SLOTS is one past the last valid slot. The gun must check the number's range before
    // using it as an index, then free itself just as it does for an empty parent slot.
    objParent[gun] = POOL_SLOTS;
    void (*routine)(int) = objKind[gun] == 81 ? UpdateStage3Kind81 : UpdateStage3Kind82;
    routine(gun);
    EXPECT_EQ(objAge[gun], 0) << gun;
  }
}

}  // namespace
