/*
 * Tests which routine or inline rule an object's kind gets from the stage tables, and the shared
 * helpers for the boss gauge, bullet cancelling, the dying phase and slow motion. The cases spawn
 * objects into the global pool, step them with UpdateSlot or call a helper directly, and read the
 * obj arrays back. Pool and boss numbers are shared state, so loops that spawn again clear their
 * slots before the next round.
 */
#include <set>
#include <vector>

#include "effects_fixture.h"
#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/dispatch.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"

namespace {

using EffectsBehaviourTest = EffectsTest;

using Behaviour = void (*)(int);

// One routine can serve different kinds, as UpdateStage1Kind59 does for common kind 12 and stage 1
// kind 59. A kind without a row in the table gives a null pointer, not a default row.
TEST_F(EffectsBehaviourTest, KindTablesNameTheSharedRoutines) {
  struct Case {
    std::span<const KindHandling> table;
    int kind;
    Behaviour behaviour;
  };
  const Case cases[] = {
      {COMMON_KIND_HANDLING, 12, UpdateStage1Kind59},  // the same routine in every stage
      {STAGE1_KIND_HANDLING, 59, UpdateStage1Kind59},
      {STAGE2_KIND_HANDLING, 54, UpdateStage3Kind61},  // the item crate
      {STAGE1_KIND_HANDLING, 92, UpdateStage1Kind91To93},
      {STAGE2_KIND_HANDLING, 93, UpdateStage2Kind92And93},
      {STAGE3_KIND_HANDLING, 90, UpdateStage3Boss},
      {COMMON_KIND_HANDLING, 19, UpdateCommonKind19},
  };
  for (const Case& c : cases) {
    const KindHandling* row = FindKindHandling(c.table, c.kind);
    ASSERT_NE(row, nullptr) << c.kind;
    EXPECT_EQ(row->behaviour, c.behaviour) << c.kind;
  }

  // Kinds left to the pool.
  for (int kind : {2, 3, 4, 5, 6, 9, 13, 14, 18, 20}) {
    EXPECT_EQ(FindKindHandling(COMMON_KIND_HANDLING, kind), nullptr) << kind;
  }
  EXPECT_EQ(FindKindHandling(STAGE3_KIND_HANDLING, 65), nullptr);
  EXPECT_EQ(FindKindHandling(STAGE3_KIND_HANDLING, 61), nullptr);

  // One row per kind, common kinds below 20 and stage kinds from 20, so a
  // slot runs at most one behaviour a frame; every row does something.
  for (auto table : {COMMON_KIND_HANDLING, STAGE1_KIND_HANDLING, STAGE2_KIND_HANDLING,
                     STAGE3_KIND_HANDLING}) {
    // The set is new for each table, so a kind may recur in different stages but not within one.
    std::set<int> kinds;
    for (const KindHandling& row : table) {
      EXPECT_TRUE(kinds.insert(row.kind).second) << row.kind;
      // Comparing data pointers tells whether this is the common table; kinds below 20 must be
      // there and in no stage table.
      EXPECT_EQ(row.kind < 20, table.data() == COMMON_KIND_HANDLING.data()) << row.kind;
      // A row has either a routine or an inline rule: the first is null exactly when the second is
      // set.
      EXPECT_EQ(row.behaviour == nullptr, row.rule != InlineRule::None) << row.kind;
    }
  }
}

// The bounds are inclusive: stage 1's kind 60 survives at y 499 and is freed at 500. Objects spawn
// with speed 0, so the bound sees the position given. Running out of hit points also frees the
// object but leaves an explosion in slots 600 to 699, which crossing a bound does not.
TEST_F(EffectsBehaviourTest, InlineKindsAreFreedAtTheirBoundsOrDestroyed) {
  struct Case {
    int stage, kind;
    double x, y;
    int hp;
    bool freed, exploded;
  };
  const Case cases[] = {
      {1, 60, 100, 499, 1, false, false}, {1, 60, 100, 500, 1, true, false},
      {2, 51, 100, 539, 1, false, false}, {2, 51, 100, 540, 1, true, false},
      {2, 52, 100, 100, 1, false, false}, {2, 52, -120, 100, 1, true, false},
      {2, 57, 100, 520, 1, true, false},  {2, 61, 100, 519, 1, false, false},
      {2, 90, 100, 100, 1, false, false}, {2, 90, 100, 100, 0, true, true},
      {3, 58, 100, 540, 1, true, false},  {3, 94, 100, 100, -3, true, true},
      {8, 60, 100, 600, 1, false, false},  // the ending runs the common kinds only
      {2, 60, 100, 500, 1, false, false},  // stage 1's bound is not stage 2's kind 60
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " kind " << c.kind);
    stageNumber = c.stage;
    SpawnObject(150, 0, -1, 1000, c.x, c.y, 0.0, 0.0, 0, c.kind);
    objHp[150] = c.hp;
    objParent[150] = -1;
    UpdateSlot(150);
    EXPECT_EQ(objAge[150] == 0, c.freed);
    EXPECT_EQ(!LiveIn(600, 699).empty(), c.exploded);
    // Clears the whole pool, since an explosion sits in a slot other than 150 and would be counted
    // in the next case.
    for (int s = 0; s < POOL_SLOTS; ++s) ClearSlot(s);
  }
}

// One update copies the 1.4 from slot 100, which the part names as its parent. Ten hit points keep
// the part from counting as destroyed.
TEST_F(EffectsBehaviourTest, AttachedInlinePartTakesItsCarriersScale) {
  stageNumber = 3;
  SpawnObject(100, 0, -1, 1000, 200.0, 100.0, 0.0, 0.0, 0, 90);
  objScale[100] = 1.4;
  SpawnObject(101, 0, 100, 1000, 0.0, 0.0, 0.0, 0.0, 0, 92);
  objHp[101] = 10;
  UpdateSlot(101);
  EXPECT_EQ(objScale[101], 1.4);
  EXPECT_EQ(objAge[101], 2);
}

// Each frame the pool raises objAge and then the boss runs its gauge step.
void BossFrame(int slot, int hitPoints, bool entryPhase, bool followsHp) {
  objAge[slot] += 1;
  RunBossGauge(slot, hitPoints, entryPhase, followsHp);
}

// During the entry the gauge matches (age - 1) * 6 capped at 352: age 59 gives 348, and age 60
// would give 354. Afterwards it is hit points * 352 / maximum in whole numbers, so 2100 of 4200
// shows 176 and 1000 shows 83. followsHp decides whether bossHp tracks the object; the gauge moves
// either way.
TEST_F(EffectsBehaviourTest, BossGaugeFillsOverTheEntryThenFollowsTheHitPoints) {
  for (bool followsHp : {false, true}) {
    SCOPED_TRACE(followsHp);
    // The first step has to overwrite this value: gauge[0] is 6, not 126.
    bossGauge = 120;  // left over from an earlier boss
    SpawnObject(520, 0, -1, 100000, 240.0, 100.0, 0.0, 0.0, 0, 80);
    std::vector<int> gauge;
    for (int frame = 1; frame <= 70; ++frame) {
      BossFrame(520, 4200, true, followsHp);
      gauge.push_back(bossGauge);
    }
    EXPECT_EQ(currentBossSlot, 520);
    EXPECT_EQ(gauge[0], 6);    // the first frame, age 2
    EXPECT_EQ(gauge[57], 348); // age 59
    for (int n = 58; n < 70; ++n) EXPECT_EQ(gauge[n], 352) << "age " << n + 2;
    EXPECT_EQ(objHp[520], 4200);
    EXPECT_EQ(bossHpMax, 4200);

    objHp[520] = 2100;
    BossFrame(520, 4200, true, followsHp);
    EXPECT_EQ(bossGauge, 176);
    EXPECT_EQ(bossHp, followsHp ? 2100 : 4200);

    // A later phase starts its ages again but keeps the boss's numbers.
    objAge[520] = 1;
    objHp[520] = 1000;
    BossFrame(520, 4200, false, followsHp);
    EXPECT_EQ(bossHpMax, 4200);
    EXPECT_EQ(bossGauge, 1000 * 352 / 4200);

    // With 2 hit points or fewer the gauge holds where it was.
    objHp[520] = 2;
    BossFrame(520, 4200, false, followsHp);
    EXPECT_EQ(bossGauge, 1000 * 352 / 4200);

    ClearBossGauge();
    EXPECT_EQ(bossGauge + bossHp + bossHpMax, 0);
    objHp[520] = 500;
    BossFrame(520, 4200, false, followsHp);  // no boss numbers: nothing to divide by
    EXPECT_EQ(bossGauge, 0);
    ClearSlot(520);
  }
}

// The conversion covers slots 1100 to 2999 whether or not they held a bullet, so free ones become
// live sparks too; 1099 and 3000 mark its limits. Position, velocity, life and parent are kept,
// but the radius becomes 0.
TEST_F(EffectsBehaviourTest, CancellingTurnsAllBulletSlotsIntoSparksThatPlayOut) {
  SpawnObject(CAT_BULLET_A, 0, -1, 700, 10.0, 20.0, 0.0, 1.0, 0, 3);
  SpawnObject(CAT_BULLET_C, 100, 520, 300, 30.0, 40.0, 90.0, 2.0, 0, 0);
  double vx = objVx[2000];
  SpawnObject(1099, 0, -1, 700, 0.0, 0.0, 0.0, 0.0, 0, 3);
  SpawnObject(3000, 0, -1, 700, 0.0, 0.0, 0.0, 0.0, 0, 3);
  CancelAllEnemyBullets();
  for (int s = 1100; s <= 2999; ++s) {
    ASSERT_EQ(objAge[s], 1) << s;
    ASSERT_EQ(objKind[s], 100) << s;
    ASSERT_EQ(objVariant[s], 100);
    ASSERT_EQ(objRadius[s], 0.0);
    ASSERT_EQ(objHp[s], 0);
    ASSERT_EQ(objImage[s], EffectPic(0));
    ASSERT_EQ(objFrame[s], 1);
    ASSERT_EQ(objFramePeriod[s], 4);
  }
  EXPECT_EQ(objX[1100], 10.0);
  EXPECT_EQ(objLife[1100], 700);
  EXPECT_EQ(objVx[2000], vx);
  EXPECT_EQ(objParent[2000], 520);
  EXPECT_EQ(objKind[1099], 3);
  EXPECT_EQ(objKind[3000], 3);

  // The sparks start at age 1, so 31 updates bring them to age 32, where they are freed even
  // though slot 1100 had a life of 700.
  for (int frame = 0; frame < 31; ++frame) {
    for (int s = 1100; s <= 2999; ++s) {
      if (objAge[s] != 0) UpdateSlot(s);
    }
  }
  for (int s = 1100; s <= 2999; ++s) ASSERT_EQ(objAge[s], 0) << s;
}

// An object beaten down to -20 hit points restarts at age 1 with 1 hit point and a radius of 0, so
// the dying variant counts its own ages from the start.
TEST_F(EffectsBehaviourTest, DyingPhaseAndSlowMotion) {
  stageNumber = 1;
  SpawnObject(520, 3, -1, 1000, 100.0, 100.0, 0.0, 1.0, 0, 80);
  objAge[520] = 400;
  objHp[520] = -20;
  objRadius[520] = 70.0;
  EnterDyingPhase(520, 1, 1, 4, 1);
  EXPECT_EQ(objVariant[520], DYING_VARIANT);
  EXPECT_EQ(objAge[520], 1);
  EXPECT_EQ(objHp[520], 1);
  EXPECT_EQ(objRadius[520], 0.0);
  EXPECT_EQ(objImage[520], KindPic(80, 1));
  EXPECT_EQ(objFrameCount[520], 1);
  EXPECT_EQ(objAnimTimer[520], 0);
  EXPECT_NE(objVy[520], 0.0);  // the caller decides how the wreck moves

  // The value is stored, not added up, and passing 0 ends the slow motion.
  SetSlowMotion(15);
  EXPECT_EQ(extraFrameDelay, 15);
  SetSlowMotion(0);
  EXPECT_EQ(extraFrameDelay, 0);
}

}  // namespace
