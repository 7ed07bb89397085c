// The stage-1 boss: entry and pods, gauge, phases and loops, the death
// sequence with its bullet cancel and hand-over, and the attack timelines.
#include <vector>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "stage1_fixture.h"

namespace {

using Stage1Boss = Stage1Test;

// The pods sit in lower slots, 501 to 506, so they are updated before the core in the same frame.
constexpr int CORE = 509;

// As the area-4 script places it.
void PlaceBoss() { SpawnObject(CORE, 0, -1, 90000, 240, -192, 0.0, 1.0, 0, 90); }

// The core mid-fight, in a phase at an age, with the gauge as the fight left it.
void PutCore(int variant, int hp) {
  // Starts from a normal spawn and then overwrites what the fight would have changed. The age is
  // left to the caller.
  PlaceBoss();
  objVariant[CORE] = variant;
  objHp[CORE] = hp;
  objX[CORE] = 240;
  objY[CORE] = 103;
  objScale[CORE] = 1.01;
  // The gauge totals are set to match, as the core's first frame, which would fill them in, is
  // skipped.
  bossHpMax = 12000;
  bossHp = hp;
}

TEST_F(Stage1Boss, EntersLargeWithItsPodsAndShrinksToSize) {
  PlaceBoss();
  RunFrames(1);
  EXPECT_EQ(currentBossSlot, CORE);
  EXPECT_EQ(objHp[CORE], 12000);
  EXPECT_EQ(objScale[CORE], 1.5);
  struct PodRow {
    int slot, kind, variant;
    double dx, dy;
    int mirror;
  };
  const PodRow pods[] = {{501, 91, 0, -72, -72, 0}, {502, 92, 0, -96, 0, 0}, {503, 93, 0, -72, 72, 0},
                         {504, 91, 1, 72, -72, 1},  {505, 92, 1, 96, 0, 1},  {506, 93, 1, 72, 72, 1}};
  for (const PodRow& p : pods) {
    EXPECT_EQ(objKind[p.slot], p.kind) << p.slot;
    EXPECT_EQ(objVariant[p.slot], p.variant) << p.slot;
    EXPECT_EQ(objParent[p.slot], CORE) << p.slot;
    EXPECT_EQ(objHp[p.slot], 500) << p.slot;
    EXPECT_EQ(objMirror[p.slot], p.mirror) << p.slot;
  }
  // The pods are pinned on their first update, to where the core was before
  // it moved on in the same frame.
  RunFrames(1);
  for (const PodRow& p : pods) {
    // Subtracting the speed gives the core's position before its own move. A pod therefore trails
    // the core by one frame of movement.
    EXPECT_DOUBLE_EQ(objX[p.slot], objX[CORE] - objVx[CORE] + p.dx) << p.slot;
    EXPECT_DOUBLE_EQ(objY[p.slot], objY[CORE] - objVy[CORE] + p.dy) << p.slot;
    EXPECT_EQ(objScale[p.slot], 1.5) << p.slot;
  }

  // A spawned object has age 1, so after 2 + 96 frames the core is at age 99. The next frame gives
  // it its radius, and shots can hit it from then on.
  RunFrames(96);  // age 99: still coming down, out of reach of shots
  EXPECT_EQ(objRadius[CORE], 0.0);
  RunFrames(1);
  EXPECT_EQ(objRadius[CORE], 70.0);
  EXPECT_NEAR(objY[CORE], 103, 1e-6);
  EXPECT_DOUBLE_EQ(objVx[CORE], -0.5);
  RunFrames(51);  // age 151
  EXPECT_NEAR(objScale[CORE], 1.01, 1e-9);
  RunFrames(1);
  // Checked one frame later as well, to see that the shrinking stops at 1.01.
  EXPECT_NEAR(objScale[CORE], 1.01, 1e-9);
  // An exact match is possible because the core's scale has settled; while it shrinks, a pod would
  // copy the value from before the core's update.
  EXPECT_EQ(objScale[505], objScale[CORE]);
}

TEST_F(Stage1Boss, GaugeFillsThenFollowsHitPoints) {
  PlaceBoss();
  RunFrames(1);
  EXPECT_EQ(bossGauge, 6);
  RunFrames(58);
  // The gauge gains 6 a frame: 59 frames would make 354, and it stops at its full width of 352.
  EXPECT_EQ(bossGauge, 352);
  objHp[CORE] = 9000;
  RunFrames(2);
  // 352 * 9000 / 12000 = 264.
  EXPECT_EQ(bossGauge, 264);
  EXPECT_EQ(bossHp, 9000);
  EXPECT_EQ(bossHpMax, 12000);
}

TEST_F(Stage1Boss, PhasesChangeOnTheFrameTheThresholdIsCrossed) {
  struct Case {
    int variant, age, hp, expectVariant, expectAge;
  };
  // The thresholds are two thirds and one third of 12000, and both are strict: 8000 stays in its
  // phase and 7999 leaves it. A change of phase and the end of a loop both set the age back to 1.
  const Case cases[] = {
      {0, 200, 8000, 0, 200}, {0, 200, 7999, 1, 1},   // at once: nothing of phase 1 fires
      {1, 100, 4000, 1, 100}, {1, 100, 3999, 2, 1},
      {2, 100, 100, 2, 100},                          // no phase after the third
      {1, 400, 6000, 1, 1},   {2, 400, 2000, 2, 1},   // the 399-frame loops
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " hp " << c.hp);
    // The bullet count below must see only what this call fires.
    ClearRange(BULLETS_A_FIRST, BULLETS_C_LAST);
    PutCore(c.variant, c.hp);
    CallAt(UpdateStage1Boss, CORE, c.age);
    EXPECT_EQ(objVariant[CORE], c.expectVariant);
    EXPECT_EQ(objAge[CORE], c.expectAge);
    if (c.variant == 0 && c.expectVariant == 1) {
      // Age 200 has a volley in phase 1 on all four difficulties, so an empty range shows that the
      // threshold is tested before the guns.
      EXPECT_EQ(CountLive(BULLETS_A_FIRST, BULLETS_C_LAST), 0);
    }
  }
}

TEST_F(Stage1Boss, PhaseOneLoopsBackTo161) {
  struct Case {
    int difficulty, age, expectAge;
  };
  // The loop returns to 161 and not to 1, so the entry and the shrinking are not played again.
  // Difficulty 3 runs 50 frames longer: it is still going at 850 and turns back at 900.
  const Case cases[] = {{1, 850, 161}, {2, 850, 161}, {4, 850, 161},
                        {3, 850, 850}, {3, 900, 161}};
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    PutCore(0, 12000);
    CallAt(UpdateStage1Boss, CORE, c.age);
    EXPECT_EQ(objAge[CORE], c.expectAge) << c.difficulty << " " << c.age;
    EXPECT_EQ(objVariant[CORE], 0);
  }
}

TEST_F(Stage1Boss, BouncesBetween120And360) {
  struct Case {
    int variant;
    double x, vx, expectVx;
  };
  // The core turns back to 0.5 in the first phase and to 1.0 in the later ones. Phases two and
  // three start with whatever speed they inherit and take up the faster one only at a bound.
  const Case cases[] = {{0, 120, -0.5, 0.5}, {0, 360, 0.5, -0.5}, {0, 240, -0.5, -0.5},
                        {1, 240, -0.5, -0.5},  // the phase-1 drift until a bound
                        {1, 119, -0.5, 1.0},   {2, 361, 1.0, -1.0}};
  for (const Case& c : cases) {
    // The hit points have to fit the variant, or the update would change the phase instead of just
    // moving the core.
    PutCore(c.variant, c.variant == 0 ? 12000 : c.variant == 1 ? 6000 : 2000);
    objX[CORE] = c.x;
    objVx[CORE] = c.vx;
    CallAt(UpdateStage1Boss, CORE, 150);
    EXPECT_EQ(objVx[CORE], c.expectVx) << c.variant << " " << c.x;
  }
}

TEST_F(Stage1Boss, DeathSequenceTakesEveryFlyerAndBulletAndHandsOver) {
  PutCore(2, 0);
  SpawnObject(501, 0, CORE, 10000, 100, 100, 0.0, 1.0, 0, 91);
  // The category constants let SpawnObject pick the slot. The checks below rely on it taking 510
  // for the craft and 2000 for the bullet.
  SpawnObject(CAT_AIR_ENEMY, 0, -1, 5000, 100, 200, 0.0, 1.0, 0, 20);
  SpawnObject(CAT_BULLET_C, 0, -1, 1000, 50, 60, 0.0, 2.0, 0, 3);
  double bulletX = objX[2000];
  objVx[CORE] = 1.0;
  CallAt(UpdateStage1Boss, CORE, 200);
  EXPECT_EQ(objVariant[CORE], DYING_VARIANT);
  EXPECT_EQ(objAge[CORE], 1);
  // Dying starts by lifting the hit points from 0 back to 1. The zero radius keeps further shots
  // from hitting the core while the sequence plays.
  EXPECT_EQ(objHp[CORE], 1);
  EXPECT_EQ(objRadius[CORE], 0.0);
  EXPECT_EQ(objVx[CORE], 0.0);
  EXPECT_EQ(objImage[CORE], KindPic(90, 1));
  EXPECT_EQ(bossGauge + bossHp + bossHpMax, 0);

  // Only the core is updated, so the pod, the craft and the bullet stay as they were placed, and
  // the explosions counted are the core's own.
  for (int age = 2; age <= 67; ++age) CallAt(UpdateStage1Boss, CORE, age);
  EXPECT_EQ(CountKind(600, 699, 1), 12);
  // The small explosions leave the other flyers alone; they lose their hit points only with the
  // big one at age 68.
  EXPECT_EQ(objHp[510], 1);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);

  CallAt(UpdateStage1Boss, CORE, 68);
  EXPECT_EQ(CountKind(600, 699, 2), 1);
  EXPECT_EQ(soundRequest[SE_BOSS_EXPLOSION], 1);
  for (int s = 500; s <= 599; ++s) EXPECT_EQ(objHp[s], s == CORE ? 1 : 0) << s;
  // The hand-over waits for the end of the sequence, four ages after the big explosion.
  EXPECT_EQ(sceneFrame, 0);

  for (int age = 69; age <= 71; ++age) CallAt(UpdateStage1Boss, CORE, age);
  EXPECT_GT(objAge[CORE], 0);
  CallAt(UpdateStage1Boss, CORE, 72);
  EXPECT_EQ(objAge[CORE], 0);
  EXPECT_EQ(sceneFrame, 89800);
  // The whole bullet range is turned into sparks, including slots that held no bullet.
  for (int s = BULLETS_A_FIRST; s <= BULLETS_C_LAST; ++s) {
    ASSERT_EQ(objKind[s], 100) << s;
    ASSERT_EQ(objAge[s], 1) << s;
  }
  EXPECT_EQ(objX[2000], bulletX);  // a spark plays out where its bullet was

  // The pod and the launched craft die by their own death tests.
  RunFrames(1);
  EXPECT_EQ(objAge[501], 0);
  EXPECT_EQ(CountKind(510, 599, 20), 0);
}

TEST_F(Stage1Boss, PodsFollowTheCoreScaleAndDieWithoutItems) {
  stageArea = 4;
  PutCore(0, 12000);
  // A scale the pod could not have by itself, so a match proves it was copied from the core.
  objScale[CORE] = 1.37;
  SpawnObject(503, 0, CORE, 10000, 100, 100, 0.0, 1.0, 0, 93);
  CallAt(UpdateStage1Kind91To93, 503, 5);
  EXPECT_EQ(objScale[503], 1.37);
  objHp[503] = 0;
  CallAt(UpdateStage1Kind91To93, 503, 6);
  EXPECT_EQ(objAge[503], 0);
  // One explosion and nothing in the item slots.
  EXPECT_EQ(CountLive(600, 699), 1);
  EXPECT_EQ(CountLive(700, 799), 0);

  SpawnObject(503, 0, CORE, 10000, 100, 500, 0.0, 1.0, 0, 93);
  // With no hit points left it could also die by destruction, but being off the bottom is what
  // counts, so no second explosion appears.
  objHp[503] = 0;
  CallAt(UpdateStage1Kind91To93, 503, 5);
  EXPECT_EQ(objAge[503], 0);
  EXPECT_EQ(CountLive(600, 699), 1);  // gone off the bottom, not destroyed
}

// ---- Attack timelines ------------------------------------------------------------

using PhaseRoutine = void (*)(int);
// Indexed by phase - 1, which is also the core's variant in that phase.
constexpr PhaseRoutine PHASES[3] = {FireStage1BossPhase1, FireStage1BossPhase2, FireStage1BossPhase3};

TEST_F(Stage1Boss, FirstVolleysOfEachPhaseAndDifficulty) {
  struct Case {
    int phase, difficulty, age, first, last, kind, count;
    double speed;
  };
  // The count is the number of live bullets of that kind in the given slot range after a single
  // call. Rows with a count of 0 pin the gaps: on difficulty 4 the volley of age 554 is not
  // repeated at 555, and at age 150 phase 2 fires on difficulty 2 but not on 1.
  const Case cases[] = {
      {1, 1, 200, BULLETS_C_FIRST, BULLETS_C_LAST, 2, 10, 4},
      {1, 1, 200, BULLETS_C_FIRST, BULLETS_C_LAST, 12, 10, 4},
      {1, 1, 250, BULLETS_C_FIRST, BULLETS_C_LAST, 2, 10, 4},
      {1, 1, 260, BULLETS_C_FIRST, BULLETS_C_LAST, 2, 0, 0},
      {1, 1, 450, BULLETS_C_FIRST, BULLETS_C_LAST, 4, 6, 2},
      {1, 1, 550, BULLETS_A_FIRST, BULLETS_A_LAST, 1, 2, 1},
      {1, 1, 750, BULLETS_B_FIRST, BULLETS_B_LAST, 2, 6, 3},
      {1, 2, 200, BULLETS_C_FIRST, BULLETS_C_LAST, 2, 10, 6},
      {1, 2, 450, BULLETS_C_FIRST, BULLETS_C_LAST, 4, 6, 4},
      {1, 2, 570, BULLETS_A_FIRST, BULLETS_A_LAST, 11, 2, 2.3},
      {1, 3, 200, BULLETS_C_FIRST, BULLETS_C_LAST, 2, 58, 3.8},
      {1, 3, 300, BULLETS_C_FIRST, BULLETS_C_LAST, 12, 57, 3.8},
      {1, 4, 200, BULLETS_C_FIRST, BULLETS_C_LAST, 2, 60, 4},
      {1, 4, 554, BULLETS_A_FIRST, BULLETS_A_LAST, 1, 1, 1.2},
      {1, 4, 555, BULLETS_A_FIRST, BULLETS_A_LAST, 1, 0, 0},
      {1, 4, 630, BULLETS_A_FIRST, BULLETS_A_LAST, 11, 1, 1.3},
      {1, 4, 754, BULLETS_B_FIRST, BULLETS_B_LAST, 2, 6, 3},  // row 15 goes on every 4
      {2, 1, 120, BULLETS_C_FIRST, BULLETS_C_LAST, 5, 1, 4.5},
      {2, 1, 150, BULLETS_C_FIRST, BULLETS_C_LAST, 5, 0, 0},
      {2, 2, 150, BULLETS_C_FIRST, BULLETS_C_LAST, 5, 1, 6.5},
      {2, 3, 320, BULLETS_A_FIRST, BULLETS_A_LAST, 1, 2, 5},
      {2, 4, 360, BULLETS_A_FIRST, BULLETS_A_LAST, 1, 2, 3},
      {3, 1, 128, BULLETS_B_FIRST, BULLETS_B_LAST, 5, 3, 3.5},
      {3, 3, 128, BULLETS_B_FIRST, BULLETS_B_LAST, 2, 7, 3.5},
      {3, 2, 120, BULLETS_C_FIRST, BULLETS_C_LAST, 5, 3, 5},
      {3, 1, 360, BULLETS_A_FIRST, BULLETS_A_LAST, 1, 3, 3},
      {3, 4, 350, BULLETS_C_FIRST, BULLETS_C_LAST, 6, 96, 6.5},
      {3, 4, 224, BULLETS_B_FIRST, BULLETS_B_LAST, 2, 7, 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " difficulty " << c.difficulty
                                    << " age " << c.age << " kind " << c.kind);
    // Many rows look at the same slots, so bullets of the previous row would be counted again.
    ClearRange(BULLETS_A_FIRST, BULLETS_C_LAST);
    soundRequest[SE_ENEMY_SHOT] = 0;
    difficulty = c.difficulty;
    // Full hit points will do for all phases, because the phase routine is called directly and the
    // thresholds in UpdateStage1Boss are never tested.
    PutCore(c.phase - 1, 12000);
    objAge[CORE] = c.age;
    PHASES[c.phase - 1](CORE);
    EXPECT_EQ(CountKind(c.first, c.last, c.kind), c.count);
    // A row without bullets has no speed or sound to check.
    if (c.count == 0) continue;
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    for (const Spawned& b : LiveIn(c.first, c.last)) {
      if (b.kind != c.kind) continue;
      EXPECT_DOUBLE_EQ(b.speed, c.speed);  // the first (or only) row's speed
      break;
    }
  }
}

TEST_F(Stage1Boss, GunsSitNinetySixPixelsEachSide) {
  PutCore(0, 12000);
  // Moved off the centre, so the guns must be measured from the core: 200 + 96 = 296.
  objX[CORE] = 200;
  objAge[CORE] = 470;  // row 4, right gun
  FireStage1BossPhase1(CORE);
  std::vector<Spawned> shots = LiveIn(BULLETS_C_FIRST, BULLETS_C_LAST);
  // Must stop the test on failure, since the first shot is read below.
  ASSERT_EQ(shots.size(), 6u);
  for (const Spawned& b : shots) EXPECT_EQ(b.x, 296);
  // No parent: the bullet isn't tied to the core.
  EXPECT_EQ(shots[0].parent, -1);
  EXPECT_EQ(shots[0].life, 400);
}

TEST_F(Stage1Boss, LaunchesPerLoopOfPhasesTwoAndThree) {
  struct Case {
    int phase, difficulty, launches;
  };
  const Case cases[] = {{2, 1, 12}, {2, 2, 12}, {2, 3, 12}, {2, 4, 12},
                        {3, 1, 12}, {3, 2, 12}, {3, 3, 12}, {3, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " difficulty " << c.difficulty);
    // Begins above the pods and the core, so only launched craft are counted.
    ClearRange(510, 599);
    difficulty = c.difficulty;
    PutCore(c.phase - 1, 12000);
    int firstAt = 0;
    int bursts = 0;
    // Covers one loop, which starts over at age 400. Launched craft are never updated or cleared
    // here, so they pile up and the final count is the number of launches.
    for (int age = 2; age <= 399; ++age) {
      // Bullets are cleared before each age, so a count of 96 belongs to one frame.
      ClearRange(BULLETS_C_FIRST, BULLETS_C_LAST);
      objAge[CORE] = age;
      int before = CountKind(510, 599, 20);
      PHASES[c.phase - 1](CORE);
      // Zero means no launch so far, so only the first age at which the count grows is kept.
      if (firstAt == 0 && CountKind(510, 599, 20) > before) firstAt = age;
      bursts += CountKind(BULLETS_C_FIRST, BULLETS_C_LAST, 6) == 96;
    }
    EXPECT_EQ(CountKind(510, 599, 20), c.launches);
    if (c.launches > 0) {
      EXPECT_EQ(firstAt, 110);
      EXPECT_EQ(objVariant[510], 0);
      EXPECT_EQ(objParent[510], -1);
    }
    // On difficulty 4 the third phase launches nothing and fires two bursts of 96 bullets instead.
    EXPECT_EQ(bursts, c.phase == 3 && c.difficulty == 4 ? 2 : 0);
  }
}

}  // namespace
