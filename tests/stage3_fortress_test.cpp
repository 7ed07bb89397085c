// The stage-3 carriers, landers, fortresses and their cores, the item mounts,
// pods and crates, and the guarded fortress's main core and hull.
#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3_fortress.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages_fixture.h"

namespace {

// Adds Put and RunFrames to the stage fixture. Tests of one object step or call it alone; where a
// carrier and its parts must act in the same frame they use RunFrames, because the order in which
// slots update is then part of the result.
class Stage3Fortress : public StagesTest {
 protected:
  void SetUp() override {
    StagesTest::SetUp();
    stageNumber = 3;
    stageArea = 2;
    playMode = 1;
    playerActive[0] = 1;
    playerX[0] = 240.0;
    playerY[0] = 400.0;
    SeedRandom(3);
  }

  static void Put(int slot, int kind, int variant, double x, double y, int parent = -1) {
    SpawnObject(slot, variant, parent, 90000, x, y, 0.0, 0.0, 0, kind);
  }

  // Whole pool frames in slot order, each with its sound requests cleared first.
  static void RunFrames(int frames) {
    for (int f = 0; f < frames; ++f) {
      soundRequest[SE_ENEMY_SHOT] = 0;
      soundRequest[SE_EXPLOSION] = 0;
      // Slots go upward, so a carrier runs before the parts above it, and a part it spawns into a
      // higher slot is still updated in this frame. Free slots have age 0 and are passed over.
      for (int s = 0; s < POOL_SLOTS; ++s) {
        if (objAge[s] > 0) UpdateSlot(s);
      }
    }
  }

  static int CountKind(const std::vector<Spawned>& got, int kind) {
    int n = 0;
    for (const Spawned& s : got) n += s.kind == kind;
    return n;
  }
};

constexpr int CARRIER = 100;
constexpr int HOST = 150;  // a stand-in carrier for parts tested alone
constexpr int CORE = 250;

// ---- Carrier and lander ----------------------------------------------------------

TEST_F(Stage3Fortress, CarrierMountsItsCoreAndGunsThenFliesItsRoute) {
  SpawnObject(CARRIER, 0, -1, 3000, 120, -192, 0.0, 3.0, 0, 52);
  Step(CARRIER);
  const int kinds[] = {54, 51, 51, 51, 51};
  const double offsets[][2] = {{0, -12}, {-12, -24}, {12, -24}, {-12, 0}, {12, 0}};
  for (int n = 0; n < 5; ++n) {
    // The carrier's first step puts five parts in slots 200 to 204: the core, then four guns 12
    // pixels to either side.
    int p = CARRIER + 100 + n;
    EXPECT_EQ(objKind[p], kinds[n]) << p;
    EXPECT_EQ(objParent[p], CARRIER);
    EXPECT_EQ(objLife[p], 10000);
    EXPECT_EQ(objOffsetX[p], offsets[n][0]);
    EXPECT_EQ(objOffsetY[p], offsets[n][1]);
  }

  // Variant 0 switches to the route at 50; the first turn comes 48 frames later.
  Step(CARRIER, 48);
  EXPECT_EQ(objVariant[CARRIER], 1);
  EXPECT_EQ(objAge[CARRIER], 2);
  Step(CARRIER, 47);
  EXPECT_NEAR(objVy[CARRIER], 3.0, 1e-9);  // still the spawn dash
  Step(CARRIER);  // route age 50
  // A heading becomes (-sin, cos) times the speed, so -45 is down and to the right, about 2.12
  // each way.
  double vx = -3.0 * std::sin(-45 * DEG_TO_RAD);
  double vy = 3.0 * std::cos(-45 * DEG_TO_RAD);
  EXPECT_EQ(objVx[CARRIER], vx);
  EXPECT_EQ(objVy[CARRIER], vy);
  EXPECT_GT(vx, 0.0);

  // Five halvings by 149; the sixth at 150 comes before the new dash.
  Step(CARRIER, 99);
  // Halving is exact, hence the plain comparison: 2.12 / 32 is about 0.07. At age 150 the sixth
  // halving is overwritten by the new dash, so that step shows full speed again, now down and to
  // the left.
  EXPECT_EQ(objVx[CARRIER], vx / 32);
  Step(CARRIER);
  EXPECT_EQ(objVx[CARRIER], -3.0 * std::sin(45 * DEG_TO_RAD));
  EXPECT_EQ(objVy[CARRIER], 3.0 * std::cos(45 * DEG_TO_RAD));
}

TEST_F(Stage3Fortress, CarrierRingsOnlyOnMiddleDifficultiesInsideTheirWindow) {
  struct Case {
    int difficulty, frame, age, bullets;
  };
  // Difficulty 2 fires 15 bullets at age 60, difficulty 3 fires 36 at age 120. Frame 1599 is too
  // early, 3450 is still inside the window and 3451 outside; age 61 shows that one frame off the
  // beat nothing comes.
  const Case cases[] = {
      {1, 2000, 60, 0},  {2, 2000, 60, 15}, {3, 2000, 120, 36}, {4, 2000, 60, 0},
      {2, 1599, 60, 0},  {2, 3450, 60, 15}, {3, 3451, 60, 0},   {2, 2000, 61, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " frame " << c.frame);
    difficulty = c.difficulty;
    sceneFrame = c.frame;
    Put(CARRIER, 52, 1, 200, 100);
    soundRequest[SE_ENEMY_SHOT] = 0;
    CallAt(UpdateStage3Kind52, CARRIER, c.age);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(static_cast<int>(got.size()), c.bullets);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.bullets > 0 ? 1 : 0);
    for (const Spawned& b : got) {
      EXPECT_EQ(b.kind, 10);
      EXPECT_EQ(b.speed, 0.6);
      EXPECT_EQ(b.life, 1500);
      EXPECT_GE(b.slot, 2000);
    }
    ClearRange(1100, 2999);
  }
}

TEST_F(Stage3Fortress, ReturningCarrierLeavesOrClimbsBackOnTheHardestDifficulty) {
  for (int d : {1, 4}) {
    difficulty = d;
    Put(CARRIER, 52, 10, 360, 200);
    Step(CARRIER);  // its parts
    // At age 250 difficulty 1 frees the carrier together with its five parts, while difficulty 4
    // sends it back up at -3 and slightly to the left.
    CallAt(UpdateStage3Kind52, CARRIER, 250);
    if (d == 1) {
      EXPECT_EQ(objAge[CARRIER], 0);
      for (int p = 200; p <= 204; ++p) EXPECT_EQ(objAge[p], 0) << p;
      continue;
    }
    EXPECT_EQ(objVx[CARRIER], -0.4);
    EXPECT_EQ(objVy[CARRIER], -3.0);
    sceneFrame = 400;
    CallAt(UpdateStage3Kind52, CARRIER, 260);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(got.size(), 15u);
    EXPECT_EQ(got[0].life, 1200);
    sceneFrame = 651;
    CallAt(UpdateStage3Kind52, CARRIER, 280);
    // These are still the 15 bullets from the call at frame 400, which were not cleared; a second
    // ring would have made 30. Frame 651 lies outside the window of this variant.
    EXPECT_EQ(Bullets().size(), 15u);
    CallAt(UpdateStage3Kind52, CARRIER, 1250);
    EXPECT_EQ(objAge[CARRIER], 0);
    EXPECT_EQ(objAge[200], 0);
  }
}

TEST_F(Stage3Fortress, ShotDownCarrierTakesItsPartsAndLandsAsAWreck) {
  Put(CARRIER, 52, 1, 200, 100);
  RunFrames(1);
  std::vector<Spawned> parts = LiveIn(200, 204);
  ASSERT_EQ(parts.size(), 5u);
  objHp[CARRIER] = 0;
  RunFrames(1);
  // The carrier turns into its wreck in place: kind 52 becomes 53 in the same slot, with age 1, 1
  // hit point and radius 0, so the crash is not cut short by a second death.
  EXPECT_EQ(objKind[CARRIER], 53);
  EXPECT_EQ(objAge[CARRIER], 1);
  EXPECT_EQ(objHp[CARRIER], 1);
  EXPECT_EQ(objRadius[CARRIER], 0.0);
  EXPECT_EQ(objVx[CARRIER], 0.0);
  EXPECT_EQ(objVy[CARRIER], 0.0);
  EXPECT_EQ(objFrameCount[CARRIER], 8);
  EXPECT_EQ(objFramePeriod[CARRIER], 8);
  // The core and the guns come after the carrier in the same frame: each finds
  // its hit points below 0 and blows up where it stood, one explosion apiece.
  std::vector<Spawned> blasts = LiveIn(600, 699);
  ASSERT_EQ(blasts.size(), parts.size());
  for (std::size_t n = 0; n < parts.size(); ++n) {
    SCOPED_TRACE(parts[n].slot);
    EXPECT_EQ(objAge[parts[n].slot], 0);
    // Parts and blasts are both listed in slot order, and the parts were updated in that order, so
    // blast n belongs to part n.
    EXPECT_EQ(blasts[n].x, parts[n].x);
    EXPECT_EQ(blasts[n].y, parts[n].y);
  }

  // The crash plays alone for 64 frames, then a ground wreck stays.
  for (int p = 200; p <= 204; ++p) ClearSlot(p);
  // Eight cells of 8 frames make 64. From age 1, 62 steps reach 63; the next one ends the crash
  // and puts the ground wreck in slot 0, 100 below the carrier.
  Step(CARRIER, 62);
  EXPECT_EQ(objKind[CARRIER], 53);
  double y = objY[CARRIER];
  Step(CARRIER);
  EXPECT_EQ(objAge[CARRIER], 0);
  EXPECT_EQ(objKind[0], 1);
  EXPECT_EQ(objVariant[0], 11);
  EXPECT_EQ(objY[0], y + 24);
}

TEST_F(Stage3Fortress, CarrierEndsAtTimer1000WhateverItsSlotHeldBefore) {
  objTimer[CARRIER] = 400;  // left by an earlier occupant freed without clearing
  SpawnObject(CARRIER, 0, -1, 3000, 120, -192, 0.0, 3.0, 0, 52);
  // A timer running on from 400 would end the carrier after 600 steps, so being alive after 999
  // shows that the old count was dropped.
  Step(CARRIER, 999);
  EXPECT_EQ(objKind[CARRIER], 52);
  EXPECT_EQ(objAge[200], 1);  // its parts were not updated, but are there
  Step(CARRIER);
  EXPECT_EQ(objAge[CARRIER], 0);
  for (int p = 200; p <= 204; ++p) EXPECT_EQ(objAge[p], 0) << p;
}

// ---- Kind-54 cores -------------------------------------------------------------

TEST_F(Stage3Fortress, TurretCellsBySector) {
  struct Case {
    double heading;
    int cell;
  };
  // Headings are brought into one full turn and count in whole degrees: -269 is 91, cell 12, and
  // 11.9 counts as 11 and stays in cell 8, though the sector's edge is 11.25. NaN falls back to 8,
  // straight down.
  const Case cases[] = {{0, 8},     {11.9, 8}, {12, 9},   {90, 12},  {180, 0},  {191, 0},
                        {192, 1},   {-90, 4},  {-0.5, 8}, {-12, 7},  {348, 7},  {349, 8},
                        {-269, 12}, {720, 8},  {NAN, 8}};
  for (const Case& c : cases) EXPECT_EQ(TurretCellForHeading(c.heading), c.cell) << c.heading;

  Put(HOST, 65, 0, 240, 100);
  Put(CORE, 54, 0, 240, 100, HOST);
  CallAt(UpdateStage3Kind54, CORE, 3);
  EXPECT_EQ(objFrame[CORE], 8);
  EXPECT_EQ(objFirstFrame[CORE], 8);
}

TEST_F(Stage3Fortress, CoreFirstVolleysByVariantAndDifficulty) {
  struct Case {
    int variant, difficulty;
    double y;
    int age;  // of the first volley; none from age 2 on before it
    int bulletKind, count;
    double speed;
  };
  // The fortress core, variant 1, fires even at y 450, while the carrier core, variant 0, is
  // already silent at 400 in the next test.
  const Case cases[] = {
      {0, 1, 100, 50, 2, 4, 1},   {0, 2, 100, 56, 2, 4, 2},  {0, 3, 100, 50, 2, 4, 1},
      {0, 4, 100, 50, 2, 8, 1},   {1, 1, 450, 56, 2, 4, 2},  {1, 3, 100, 50, 2, 4, 1},
      {1, 4, 100, 50, 2, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "variant " << c.variant << " difficulty " << c.difficulty);
    difficulty = c.difficulty;
    Put(HOST, 65, 0, 240, c.y);
    Put(CORE, 54, c.variant, 240, c.y, HOST);
    for (int age = 2; age < c.age; ++age) {
      CallAt(UpdateStage3Kind54, CORE, age);
      ASSERT_TRUE(Bullets().empty()) << age;
    }
    soundRequest[SE_ENEMY_SHOT] = 0;
    CallAt(UpdateStage3Kind54, CORE, c.age);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(static_cast<int>(got.size()), c.count);
    EXPECT_EQ(got[0].kind, c.bulletKind);
    EXPECT_EQ(got[0].speed, c.speed);
    EXPECT_EQ(got[0].life, 700);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    if (c.variant == 1) {
      EXPECT_EQ(objHp[CORE], 7000);
      EXPECT_EQ(objRadius[CORE], 16.0);
    }
    ClearRange(1100, 2999);
  }
}

TEST_F(Stage3Fortress, CarrierCoreHoldsFireLowOnTheFieldFortressCoreStreams) {
  difficulty = 1;
  Put(HOST, 65, 0, 240, 400);
  Put(CORE, 54, 0, 240, 400, HOST);
  // Age 50 brings this core's first volley on difficulty 1 at y 100, so the silence here comes
  // from the height alone.
  CallAt(UpdateStage3Kind54, CORE, 50);
  EXPECT_TRUE(Bullets().empty());

  // The turning stream of the fortress core: three bullets on difficulty 1,
  // five shorter-lived ones on difficulty 3.
  for (int d : {1, 3}) {
    difficulty = d;
    Put(CORE, 54, 1, 240, 300, HOST);
    soundRequest[SE_ENEMY_SHOT] = 0;
    CallAt(UpdateStage3Kind54, CORE, 1200);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(got.size(), d == 1 ? 3u : 5u);
    EXPECT_EQ(got[0].kind, 13);
    EXPECT_EQ(got[0].life, d == 1 ? 600 : 400);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    ClearRange(1100, 2999);
  }
}

TEST_F(Stage3Fortress, FortressCoreOpensAtExactlyZeroAndDispensesItems) {
  // From 3 hit points: to 0 it opens, to -3 it blows up.
  Put(HOST, 65, 0, 240, 100);
  Put(CORE, 54, 1, 240, 100, HOST);
  // Hit points are set to what a frame's damage would leave, and the result decides: exactly 0
  // opens the core as a dispenser, variant 100, while below 0 destroys it.
  objHp[CORE] = -3;
  CallAt(UpdateStage3Kind54, CORE, 60);
  EXPECT_EQ(objAge[CORE], 0);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
  EXPECT_EQ(LiveIn(600, 699).size(), 1u);

  Put(CORE, 54, 1, 240, 100, HOST);
  objHp[CORE] = 0;
  CallAt(UpdateStage3Kind54, CORE, 60);
  EXPECT_EQ(objVariant[CORE], 100);
  EXPECT_EQ(objHp[CORE], 1);
  EXPECT_EQ(objAge[CORE], 1);

  // Each 20 hit points shot off give one item of the killer's drop kind.
  struct Case {
    int bombs, itemKind;
  };
  // In these cases the item kind is the killer's bomb stock less 5: 6 bombs give kind 1 and 15
  // give kind 10.
  const Case cases[] = {{5, 0}, {6, 1}, {15, 10}};
  for (const Case& c : cases) {
    bombStock[1] = c.bombs;
    objKiller[CORE] = 1;
    objHp[CORE] = 0;
    CallAt(UpdateStage3Kind54, CORE, 5);
    std::vector<Spawned> items = LiveIn(700, 799);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, c.itemKind) << c.bombs;
    EXPECT_EQ(objHp[CORE], 20);
    EXPECT_EQ(objAge[CORE], 1);
    EXPECT_EQ(objVy[items[0].slot], -2.0);
    EXPECT_LE(std::fabs(objVx[items[0].slot]), 0.5);
    ClearRange(700, 799);
  }
  // An open core gives an item when it is hit to exactly 0; a blow past that destroys it and gives
  // none. The pod and the crates below still pay out when below 0.
  objHp[CORE] = -1;
  CallAt(UpdateStage3Kind54, CORE, 5);
  EXPECT_EQ(objAge[CORE], 0);
  EXPECT_TRUE(LiveIn(700, 799).empty());
}

TEST_F(Stage3Fortress, CoreGoesWithItsCarrierAndBelowItsBound) {
  Put(HOST, 65, 0, 240, 100);
  Put(CORE, 54, 1, 240, 100, HOST);
  ClearSlot(HOST);
  CallAt(UpdateStage3Kind54, CORE, 60);
  EXPECT_EQ(objAge[CORE], 0);
  EXPECT_TRUE(Bullets().empty());

  Put(HOST, 65, 0, 240, 520);
  Put(CORE, 54, 1, 240, 520, HOST);
  CallAt(UpdateStage3Kind54, CORE, 3);
  EXPECT_EQ(objAge[CORE], 0);
}

// ---- Fortress ----------------------------------------------------------------------

TEST_F(Stage3Fortress, FortressesBuildTheirPartsAtAge64AndTakeThemAlong) {
  // Variant 2 in slot 100 builds slots 160 to 171, variant 1 in 101 builds 180 to 199, and variant
  // 0 in 102 adds nothing in the ranges looked at.
  SpawnObject(100, 2, -1, 15000, 240, -96, 0.0, 0.0, 0, 66);
  SpawnObject(101, 1, -1, 15000, 240, -96, 0.0, 0.0, 0, 66);
  SpawnObject(102, 0, -1, 15000, 240, -96, 0.0, 0.0, 0, 66);
  for (int age = 2; age < 64; ++age) {
    Step(100);
    Step(101);
    Step(102);
  }
  EXPECT_TRUE(LiveIn(103, 299).empty());
  RunFrames(1);
  for (int s = 160; s <= 171; ++s) {
    EXPECT_EQ(objKind[s], s >= 170 ? 54 : 51) << s;
    EXPECT_EQ(objVariant[s], s >= 170 ? 1 : 0) << s;
    EXPECT_EQ(objParent[s], 100) << s;
    // One less than the 6500 given: the parts sit above their fortress, so the same pass over the
    // slots has already updated them once.
    EXPECT_EQ(objLife[s], 6500 - 1) << s;  // updated in the same frame
  }
  for (int s = 180; s <= 199; ++s) {
    EXPECT_EQ(objKind[s], s == 180 ? 67 : s == 190 ? 68 : 51) << s;
    EXPECT_EQ(objParent[s], 101) << s;
  }
  EXPECT_EQ(objOffsetX[171], -48);
  EXPECT_EQ(objOffsetY[171], -168);
  EXPECT_EQ(objOffsetX[194], -72);
  EXPECT_EQ(objOffsetY[194], -108);
  EXPECT_EQ(objOffsetY[190], -96);
  EXPECT_EQ(objAge[180], 64);  // the main core runs on its fortress's age
  EXPECT_EQ(LiveIn(103, 159).size(), 0u);
  EXPECT_EQ(LiveIn(200, 299).size(), 0u);

  // Never again.
  ClearSlot(171);
  // Slot 171 was emptied by hand; a fortress that rebuilt missing parts would fill it again.
  RunFrames(2);
  EXPECT_EQ(objAge[171], 0);

  // Freed at 580: the cores go with it.
  objY[100] = 580.0;
  objY[101] = 580.0;
  objY[102] = 580.0;
  RunFrames(1);
  EXPECT_EQ(objAge[100], 0);
  EXPECT_EQ(objAge[101], 0);
  EXPECT_EQ(objAge[102], 0);
  EXPECT_EQ(objAge[170], 0);
  EXPECT_EQ(objAge[180], 0);
  EXPECT_GT(objAge[190], 0);  // the hull lives on out of sight
}

// ---- Item mount, pod and crate -------------------------------------------------

TEST_F(Stage3Fortress, ItemMountCarriesAPodBetweenOrnaments) {
  constexpr int MOUNT = 120;
  struct Case {
    int variant;
    int podVariant;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
    Put(MOUNT, 63, c.variant, 200, 100);
    Step(MOUNT);
    // The three parts take the slots 101 to 103 above the mount: ornament, pod, ornament.
    EXPECT_EQ(objKind[221], 65);
    EXPECT_EQ(objVariant[221], 0);
    EXPECT_EQ(objKind[222], 64);
    EXPECT_EQ(objVariant[222], c.podVariant);
    EXPECT_EQ(objKind[223], 65);
    EXPECT_EQ(objVariant[223], 1);
    EXPECT_EQ(objParent[222], MOUNT);
    EXPECT_EQ(objLife[222], 1000);
    EXPECT_EQ(objOffsetY[222], -36);
    EXPECT_EQ(objOffsetX[221], -22);
    EXPECT_EQ(objOffsetX[223], 24);
    // At y 1020 the mount goes and takes its three parts along, so the next case finds those slots
    // empty.
    objY[MOUNT] = 1020.0;
    CallAt(UpdateStage3Kind63, MOUNT, 500);
    EXPECT_EQ(objAge[MOUNT], 0);
    for (int p = 221; p <= 223; ++p) EXPECT_EQ(objAge[p], 0);
  }

  Put(MOUNT, 63, 10, 200, 2000);
  Step(MOUNT);
  // Variant 10 carries nothing and stays alive at y 2000, well past the 1020 that ended the
  // variants above.
  EXPECT_GT(objAge[MOUNT], 0);
  EXPECT_TRUE(LiveIn(200, 299).empty());
}

TEST_F(Stage3Fortress, PodOpensThenDropsOneItemPerTwentyHitPoints) {
  constexpr int POD = 222;
  Put(POD, 64, 0, 200, 100);
  objHp[POD] = -5;
  CallAt(UpdateStage3Kind64, POD, 10);
  EXPECT_EQ(objVariant[POD], 0);  // inert
  EXPECT_TRUE(LiveIn(700, 799).empty());

  Put(POD, 64, 1, 200, 100);
  CallAt(UpdateStage3Kind64, POD, 2);
  EXPECT_EQ(objRadius[POD], 12.0);
  objHp[POD] = 0;
  CallAt(UpdateStage3Kind64, POD, 10);
  EXPECT_EQ(objVariant[POD], 100);
  EXPECT_EQ(objHp[POD], 1);
  EXPECT_EQ(objAge[POD], 1);
  EXPECT_EQ(objFrameCount[POD], 4);
  EXPECT_TRUE(LiveIn(700, 799).empty());

  objHp[POD] = -44;  // 45 damage in one frame
  CallAt(UpdateStage3Kind64, POD, 10);
  EXPECT_EQ(LiveIn(700, 799).size(), 1u);
  // From 1 hit point, 45 damage leaves -44. One item comes out and the count goes back to 20, so
  // damage beyond the mark is lost and does not buy a second item.
  EXPECT_EQ(objHp[POD], 20);

  CallAt(UpdateStage3Kind64, POD, 1499);
  EXPECT_GT(objAge[POD], 0);
  CallAt(UpdateStage3Kind64, POD, 1500);
  EXPECT_EQ(objAge[POD], 0);
}

TEST_F(Stage3Fortress, CratesBreakOpenAndDispense) {
  constexpr int CRATE = 130;
  // A plain crate holds at exactly 0 and breaks below.
  Put(CRATE, 61, 0, 200, 100);
  objHp[CRATE] = 0;
  CallAt(UpdateStage3Kind61, CRATE, 10);
  EXPECT_EQ(objFrame[CRATE], 0);
  EXPECT_NE(objRadius[CRATE], 0.0);
  objHp[CRATE] = -1;
  CallAt(UpdateStage3Kind61, CRATE, 11);
  EXPECT_EQ(objRadius[CRATE], 0.0);
  EXPECT_EQ(objHp[CRATE], 1);
  EXPECT_EQ(objFrame[CRATE], 1);
  EXPECT_EQ(objVariant[CRATE], 0);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
  EXPECT_EQ(LiveIn(600, 699).size(), 1u);
  EXPECT_TRUE(LiveIn(700, 799).empty());
  CallAt(UpdateStage3Kind61, CRATE, 1540);
  EXPECT_EQ(objAge[CRATE], 0);

  // A closed crate opens quietly, keeps its radius and drops by the killer's bombs.
  ClearRange(600, 699);
  // The plain crate's blast and sound are wiped so that the silence checked below belongs to the
  // closed crate.
  soundRequest[SE_EXPLOSION] = 0;
  Put(CRATE, 61, 1, 200, 100);
  double radius = objRadius[CRATE];
  objHp[CRATE] = 0;
  CallAt(UpdateStage3Kind61, CRATE, 10);
  EXPECT_EQ(objVariant[CRATE], 100);
  EXPECT_EQ(objRadius[CRATE], radius);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 0);
  EXPECT_TRUE(LiveIn(600, 699).empty());
  struct Case {
    int bombs, itemKind;
  };
  for (const Case& c : {Case{5, 0}, Case{8, 3}, Case{15, 10}}) {
    bombStock[0] = c.bombs;
    objKiller[CRATE] = 0;
    // Below 0 an open crate still pays out one item and goes back to 20, unlike the fortress core,
    // which is destroyed.
    objHp[CRATE] = -25;
    CallAt(UpdateStage3Kind61, CRATE, 30);
    std::vector<Spawned> items = LiveIn(700, 799);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, c.itemKind) << c.bombs;
    EXPECT_EQ(objHp[CRATE], 20);
    ClearRange(700, 799);
  }
}

// ---- Guarded fortress: main core and hull ----------------------------------------

constexpr int FORT = 101;
// These are the slots that a variant 1 fortress in slot 101 gives its main core and hull, 79 and
// 89 above it, as the building test shows.
constexpr int MAIN_CORE = 180;
constexpr int HULL = 190;

// Sets up a guarded fortress and its main core by hand, without the 64 frames of building and
// without the guns, so that the bullets counted are the core's own.
class Stage3FortressCore : public Stage3Fortress {
 protected:
  void SetUp() override {
    Stage3Fortress::SetUp();
    stageArea = 3;
    Put(FORT, 66, 0, 240, 200);
    SpawnObject(MAIN_CORE, 0, FORT, 6500, 0, 0, 0.0, 0.0, 0, 67);
    objX[MAIN_CORE] = 240;
    objY[MAIN_CORE] = 176;
  }

  // The core's call with its fortress at age `age` in stage frame `frame`.
  static std::vector<Spawned> FireAt(int frame, int age) {
    // A call starts from empty bullet slots and a cleared sound request, so what it returns is one
    // frame's fire. The fortress's age is set as well, since the core times its volleys by it.
    ClearRange(1100, 2999);
    sceneFrame = frame;
    objAge[FORT] = age;
    soundRequest[SE_ENEMY_SHOT] = 0;
    CallAt(UpdateStage3Kind67, MAIN_CORE, age);
    return Bullets();
  }
};

TEST_F(Stage3FortressCore, ArmedFromItsFortresssAge100) {
  FireAt(3400, 99);
  EXPECT_EQ(objRadius[MAIN_CORE], 0.0);
  FireAt(3400, 100);
  // Up to age 99 radius 0 keeps the core from being hit; at 100 it gets its radius and its full
  // hit points together.
  EXPECT_EQ(objRadius[MAIN_CORE], 24.0);
  EXPECT_EQ(objHp[MAIN_CORE], 18000);
  EXPECT_EQ(objAge[MAIN_CORE], 100);
}

TEST_F(Stage3FortressCore, VolleysByDifficultyFrameAndAge) {
  struct Case {
    int difficulty, frame, age;
    int bulletsB, bulletsC;  // in the -14 and -15 ranges
    int kind, count;         // one kind among them and its count
  };
  // Age 151 is off the beat of the cross, so those cases show what the frame windows fire alone.
  // At frame 7500 difficulty 1 gives 84: fan C's 12 and two rings of 36, one of them kind 4. At
  // 7200 difficulty 2 gives 60: the same 12 and two arcs of 24.
  const Case cases[] = {
      {1, 4000, 150, 0, 0, 0, 0},       // outside both windows, no cross
      {2, 4000, 150, 0, 12, 5, 12},     // the cross, whatever the frame
      {3, 4000, 250, 0, 12, 5, 12},
      {4, 4000, 350, 0, 18, 15, 6},     // cross and a spray
      {2, 4000, 151, 0, 0, 0, 0},
      {1, 5000, 151, 12, 0, 2, 12},     // fan A
      {1, 5010, 151, 11, 0, 12, 11},    // fan B
      {2, 5000, 151, 10, 0, 2, 10},
      {2, 5010, 151, 9, 0, 12, 9},
      {1, 7500, 151, 0, 84, 4, 36},     // fan C and the ring pair
      {2, 7500, 151, 0, 12, 2, 12},     // fan C only
      {3, 7500, 151, 0, 12, 2, 12},
      {4, 7500, 151, 0, 12, 2, 12},
      {2, 7200, 151, 0, 60, 4, 24},     // arcs of 24 and fan C
      {1, 8000, 151, 0, 0, 0, 0},
      {2, 8199, 165, 3, 0, 5, 3},       // the sweep runs longest on 2 and 4
      {4, 8199, 180, 3, 0, 5, 3},
      {3, 8099, 180, 3, 0, 5, 3},
      {3, 8100, 180, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " frame " << c.frame
                                      << " age " << c.age);
    difficulty = c.difficulty;
    std::vector<Spawned> got = FireAt(c.frame, c.age);
    EXPECT_EQ(static_cast<int>(LiveIn(1200, 1999).size()), c.bulletsB);
    EXPECT_EQ(static_cast<int>(LiveIn(2000, 2999).size()), c.bulletsC);
    if (c.count > 0) {
      EXPECT_EQ(CountKind(got, c.kind), c.count);
    }
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], got.empty() ? 0 : 1);
  }

  // The arcs of difficulty 2 reach 115 degrees either side of straight down.
  difficulty = 2;
  double low = 1e9, high = -1e9;
  for (const Spawned& b : FireAt(7200, 151)) {
    if (b.kind != 4) continue;
    low = std::min(low, b.angle);
    high = std::max(high, b.angle);
  }
  EXPECT_EQ(low, -115.0);
  EXPECT_EQ(high, 115.0);
}

TEST_F(Stage3FortressCore, SweepSwingsOutWiderEachStep) {
  const double headings[] = {0, 20, -20, 40, -40, 60, -60, 80, -80};
  for (int d : {1, 2}) {
    difficulty = d;
    int period = d == 1 ? 45 : 55;
    for (int j = 0; j < 9; ++j) {
      // Sweep steps come 5 frames apart, counted from the period: on difficulty 1, j = 3 is age 60
      // and heading 40. On difficulty 2 the speed also alternates, 4.5 on even steps and 4.0 on
      // odd ones.
      std::vector<Spawned> got = FireAt(7010, period + 5 * j);
      ASSERT_EQ(got.size(), 3u) << j;
      double speed = d == 1 ? 3.0 : (j % 2 == 0 ? 4.5 : 4.0);
      for (const Spawned& b : got) {
        EXPECT_EQ(b.angle, headings[j]);
        EXPECT_EQ(b.speed, speed);
        EXPECT_EQ(b.kind, 5);
        EXPECT_EQ(b.life, 300);
      }
      EXPECT_EQ(got[0].x - got[1].x, 6.0);
      EXPECT_TRUE(FireAt(7010, period + 5 * j + 1).empty());
    }
    // Age 90 is twice the period of 45, so on difficulty 1 the sweep starts over. With a period of
    // 55 the next start is 110, and age 100 is silent.
    EXPECT_EQ(FireAt(7010, period + 45).size(), d == 1 ? 3u : 0u);  // a new cycle, or none yet
  }
}

TEST_F(Stage3FortressCore, DeathBelowOrAtZeroBurnsThenLeavesAnExtraLifeAndFreesTheHull) {
  bgScrollSpeed[0] = 0.5;
  for (int hp : {0, -1}) {
    SCOPED_TRACE(hp);
    Put(HULL, 68, 0, 240, 104, FORT);
    SpawnObject(MAIN_CORE, 0, FORT, 6500, 240, 176, 0.0, 0.0, 0, 67);
    FireAt(4000, 200);
    objHp[MAIN_CORE] = hp;
    soundRequest[SE_EXPLOSION] = 0;
    FireAt(4000, 201);
    EXPECT_EQ(objVariant[MAIN_CORE], DYING_VARIANT);
    EXPECT_EQ(objAge[MAIN_CORE], 1);
    EXPECT_EQ(objHp[MAIN_CORE], 1);
    EXPECT_EQ(objRadius[MAIN_CORE], 0.0);
    // At exactly 0 the core goes into its dying state without blast or sound and shows frame 0; at
    // -1 it begins with one explosion and frame 1.
    EXPECT_EQ(objFrame[MAIN_CORE], hp == 0 ? 0 : 1);
    EXPECT_EQ(soundRequest[SE_EXPLOSION], hp == 0 ? 0 : 1);
    EXPECT_EQ(LiveIn(600, 699).size(), hp == 0 ? 0u : 1u);
    ClearRange(600, 699);

    // The fortress's later ages trigger nothing now.
    difficulty = 2;
    // On difficulty 2 with the fortress at age 250 a living core would fire its cross of 12. A
    // dying one runs on its own age instead, so no bullet may appear.
    objAge[FORT] = 250;
    int blasts = 0;
    for (int age = 2; age <= 51; ++age) {
      soundRequest[SE_EXPLOSION] = 0;
      CallAt(UpdateStage3Kind67, MAIN_CORE, age);
      int now = static_cast<int>(LiveIn(600, 699).size());
      if (now > blasts) {
        // Finished blasts are not removed in this loop, so a rising count means that this call
        // added one, and the same call must ask for the sound. Eight are spread over ages 2 to 51.
        EXPECT_EQ(soundRequest[SE_EXPLOSION], 1) << age;
      }
      blasts = now;
    }
    EXPECT_EQ(blasts, 8);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_GT(objAge[HULL], 0);
    CallAt(UpdateStage3Kind67, MAIN_CORE, 52);
    EXPECT_EQ(objAge[MAIN_CORE], 0);
    // The core's last act, at dying age 52, is to free the hull and leave the item, whose speed of
    // 0.5 is the background's scroll speed.
    EXPECT_EQ(objAge[HULL], 0);
    std::vector<Spawned> items = LiveIn(700, 799);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, 11);
    EXPECT_EQ(items[0].variant, 3);
    EXPECT_EQ(items[0].life, 2000);
    EXPECT_EQ(items[0].speed, 0.5);
    ClearRange(600, 799);
    difficulty = 1;
  }
}

TEST_F(Stage3FortressCore, CoreIsGoneInTheFrameItsFortressGoes) {
  ClearSlot(FORT);
  difficulty = 1;
  sceneFrame = 5000;  // fan A would fire
  // The check on the fortress comes before the volleys: with slot 101 empty the core is freed
  // without firing first.
  CallAt(UpdateStage3Kind67, MAIN_CORE, 300);
  EXPECT_EQ(objAge[MAIN_CORE], 0);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(Stage3FortressCore, HullIsNeverHitAndEndsAtItsBoundOrFrame12000) {
  Put(HULL, 68, 0, 240, 104, FORT);
  CallAt(UpdateStage3Kind68, HULL, 2);
  EXPECT_EQ(objRadius[HULL], 0.0);
  EXPECT_GT(objAge[HULL], 0);
  sceneFrame = 12000;
  CallAt(UpdateStage3Kind68, HULL, 3);
  EXPECT_EQ(objAge[HULL], 0);

  // Back to an earlier frame, so that y 540 is the one thing left to end the hull.
  sceneFrame = 5000;
  Put(HULL, 68, 0, 240, 540, FORT);
  CallAt(UpdateStage3Kind68, HULL, 3);
  EXPECT_EQ(objAge[HULL], 0);
}

}  // namespace
