/*
 * Steps single enemy bullets through UpdateSlot and compares their motion, picture and lifetime
 * with worked values. A bullet is spawned at age 1 and an update raises the age before acting on
 * it, so n updates show the state of age n + 1; the update counts below rest on that. The variant
 * selects the flight path, the kind selects the picture and special behaviour, and the global
 * difficulty changes bombs and sub-volleys. Slot 2000 has to be free again before the next bullet
 * is spawned.
 */
#include <cmath>
#include <vector>

#include "effects_fixture.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "objects/updaters.h"
#include "platform/platform.h"

namespace {

using EffectsBulletsTest = EffectsTest;

constexpr int BULLET = 2000;  // the first free slot of its range: spawned by category
constexpr int PARENT = 400;  // a spare slot: never updated here
// NaN marks a value that is not compared. It is not equal even to itself, so it has to be
// recognised with std::isnan.
constexpr double ANY = NAN;

void Updates(int slot, int updates) {
  for (int i = 0; i < updates; ++i) UpdateSlot(slot);
}

void ExpectNearUnlessAny(double got, double want, const char* what) {
  if (std::isnan(want)) return;
  EXPECT_NEAR(got, want, 0.05) << what;
}

TEST_F(EffectsBulletsTest, EachFlightVariantOverItsFirstFrames) {
  // The orbits circle this point. With variant 150 the speed of 96 serves as the radius and the
  // angle falls by 1 per update, so the first one gives x = 200 + 96 * sin(1 degree) = 201.7 and y
  // = 196.0. Without a parent, variant 200 flies straight on but still turns by 4 per update,
  // reaching 12 after three.
  SpawnObject(PARENT, 0, -1, 10000, 200.0, 100.0, 0.0, 0.0, 0, 0);
  objSpin[PARENT] = 33.0;
  struct Case {
    const char* name;
    int variant;
    double heading, speed, vy0;  // vy0 replaces the spawn vy unless ANY
    int parent, updates;
    double x, y, vx, vy, angle, spin;
  };
  // Heading 0 points down the field, so speed 2 adds 2 to y per update. Variant 45 loses 0.5 of vy
  // per update, 46 gains 0.05 and 62 loses 0.05. The spiral moves along its heading plus 1.5
  // downward and then turns by 2.5, which is why its second step uses 92.5 degrees. Variant 900
  // changes at age 8, reached by the seventh update: vy grows by 1 and spin by 45.
  const Case cases[] = {
      {"straight", 0, 0, 2, ANY, -1, 3, 100, 106, ANY, 2, 0, 0},
      {"rises", 45, 0, 0, 3.0, -1, 1, ANY, ANY, 0, 2.5, ANY, ANY},
      {"rises, five", 45, 0, 0, 3.0, -1, 5, ANY, ANY, 0, 0.5, ANY, ANY},
      {"sinks", 46, 0, 0, 1.0, -1, 2, ANY, ANY, 0, 1.1, ANY, ANY},
      {"rises slowly", 62, 0, 0, 1.0, -1, 2, ANY, ANY, 0, 0.9, ANY, ANY},
      {"spiral", 70, 0, 2, ANY, -1, 2, ANY, 100 + 2 + 1.5 + 1.5 + 2 * std::sin((92.5) * DEG_TO_RAD),
       ANY, ANY, 5, ANY},
      {"orbit turning back", 150, 0, 96, ANY, PARENT, 1, 201.7, 196.0, ANY, ANY, -1, ANY},
      {"orbit, second frame", 150, 0, 96, ANY, PARENT, 2, 203.4, 195.9, ANY, ANY, -2, ANY},
      {"orbit without turning", 120, 90, 50, ANY, PARENT, 3, 150, 100, ANY, ANY, 90, ANY},
      {"wide orbit", 200, 86, 1, ANY, PARENT, 1, 104, 100, ANY, ANY, 90, ANY},
      {"wide orbit, no parent", 200, 0, 2, ANY, -1, 3, 100, 106, 0, 2, 12, ANY},
      {"spin copy", 300, 0, 2, ANY, PARENT, 1, 100, 102, ANY, 2, 33, 33},
      {"spin copy, no parent", 300, 0, 2, ANY, -1, 1, ANY, ANY, ANY, ANY, 0, 0},
      {"tumbles", 900, 0, 0, 0.5, -1, 7, ANY, ANY, 0, 1.5, ANY, 45},
      {"tumbles, before its 8th", 900, 0, 0, 0.5, -1, 6, ANY, ANY, 0, 0.5, ANY, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnObject(CAT_BULLET_C, c.variant, c.parent, 1000, 100.0, 100.0, c.heading, c.speed, 0, 3);
    if (!std::isnan(c.vy0)) objVy[BULLET] = c.vy0;
    Updates(BULLET, c.updates);
    ExpectNearUnlessAny(objX[BULLET], c.x, "x");
    ExpectNearUnlessAny(objY[BULLET], c.y, "y");
    ExpectNearUnlessAny(objVx[BULLET], c.vx, "vx");
    ExpectNearUnlessAny(objVy[BULLET], c.vy, "vy");
    ExpectNearUnlessAny(objAngle[BULLET], c.angle, "angle");
    ExpectNearUnlessAny(objSpin[BULLET], c.spin, "spin");
    ClearSlot(BULLET);
  }
}

// 98 updates bring the bullet to age 99, still at full speed; the next one reaches 100 and zeroes
// vy.
TEST_F(EffectsBulletsTest, StoppingBulletHaltsAtAge100) {
  SpawnObject(CAT_BULLET_C, 60, -1, 1000, 100.0, 100.0, 0.0, 2.0, 0, 3);
  Updates(BULLET, 98);
  EXPECT_NEAR(objVy[BULLET], 2.0, 1e-9);
  Updates(BULLET, 1);  // age 100
  EXPECT_EQ(objVy[BULLET], 0.0);
  double y = objY[BULLET];
  Updates(BULLET, 5);
  EXPECT_EQ(objY[BULLET], y);
}

// Cell 4 shows at ages 2 and 3, then cells 0 to 3 take two ages each and the loop starts over at
// age 12. The row is not simply the kind: 26 and 30 both use row 2, and kind 45 leaves the picture
// alone.
TEST_F(EffectsBulletsTest, PictureLoopsFromAge4AndStaysInsideTheSheet) {
  struct Case {
    int kind;
    int row;  // -1: keeps the picture it spawned with
  };
  const Case cases[] = {{3, 3}, {23, 23}, {26, 2}, {30, 2}, {72, 0}, {77, 0}, {45, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SpawnObject(CAT_BULLET_C, 0, -1, 1000, 100.0, 100.0, 0.0, 0.0, 0, c.kind);
    objImage[BULLET] = c.row < 0 ? 77 : objImage[BULLET];
    std::vector<int> shown;
    for (int age = 2; age <= 12; ++age) {
      UpdateSlot(BULLET);
      shown.push_back(objImage[BULLET]);
    }
    if (c.row < 0) {
      EXPECT_EQ(shown, std::vector<int>(11, 77));
    } else {
      auto p = [&](int cell) { return BulletPic(c.row, cell); };
      EXPECT_EQ(shown, (std::vector<int>{p(4), p(4), p(0), p(0), p(1), p(1), p(2), p(2), p(3),
                                         p(3), p(0)}));
    }
    ClearSlot(BULLET);
  }
}

// Two ways lead to a spark: using up the life, here 300, and reaching age 1000 while life remains.
// Both restart the age, but the first sets the life to 32 and the second leaves 4999. The radius
// stays nonzero, unlike after CancelAllEnemyBullets.
TEST_F(EffectsBulletsTest, EndOfLifeAndOldAgeLeaveAHarmfulSpark) {
  SpawnObject(CAT_BULLET_C, 0, -1, 300, 100.0, 100.0, 0.0, 1.0, 0, 3);
  Updates(BULLET, 299);
  EXPECT_EQ(objKind[BULLET], 3);
  Updates(BULLET, 1);
  EXPECT_EQ(objKind[BULLET], 100);
  EXPECT_EQ(objLife[BULLET], 32);
  EXPECT_EQ(objAge[BULLET], 2);
  EXPECT_EQ(objImage[BULLET], EffectPic(0));
  EXPECT_EQ(objRadius[BULLET], 2.0);  // it still hurts while it drifts
  std::vector<int> cells;
  for (int age = 3; age <= 31; ++age) {
    UpdateSlot(BULLET);
    if (age == 8 || age == 16 || age == 24) cells.push_back(objImage[BULLET]);
  }
  EXPECT_EQ(cells, (std::vector<int>{EffectPic(1), EffectPic(2), EffectPic(3)}));
  EXPECT_NEAR(objVy[BULLET], 1.0, 1e-9);  // and keeps its velocity
  Updates(BULLET, 1);  // spark age 32
  EXPECT_EQ(objAge[BULLET], 0);

  SpawnObject(CAT_BULLET_C, 0, -1, 5000, 100.0, 100.0, 0.0, 0.0, 0, 0);
  objAge[BULLET] = 999;
  Updates(BULLET, 1);
  EXPECT_EQ(objKind[BULLET], 100);
  EXPECT_EQ(objAge[BULLET], 2);
  EXPECT_EQ(objLife[BULLET], 4999);
  EXPECT_EQ(objRadius[BULLET], 16.0);
}

// Before age 500 a bullet may be outside the field without being freed. The point (520, -40) still
// counts as inside.
TEST_F(EffectsBulletsTest, OffTheFieldOnlyFromAge500) {
  SpawnObject(CAT_BULLET_C, 0, -1, 5000, 600.0, 100.0, 0.0, 0.0, 0, 3);
  objAge[BULLET] = 498;
  Updates(BULLET, 1);
  EXPECT_EQ(objAge[BULLET], 499);
  Updates(BULLET, 1);
  EXPECT_EQ(objAge[BULLET], 0);
  EXPECT_EQ(objKind[BULLET], 0);  // no spark left behind

  SpawnObject(CAT_BULLET_C, 0, -1, 5000, 520.0, -40.0, 0.0, 0.0, 0, 3);  // on the edge: stays
  objAge[BULLET] = 700;
  Updates(BULLET, 1);
  EXPECT_EQ(objAge[BULLET], 701);
}

// Spin takes twelve steps by age 99: the eighth gives 360, the ninth passes it and resets to 0,
// and three more give 135.
TEST_F(EffectsBulletsTest, FallingBombBlastsByDifficulty) {
  struct Case {
    int difficulty, blastAge, endAge;
    double spinBefore;  // 45 more every 8th frame, back to 0 once past 360
    bool keepsFalling;
  };
  const Case cases[] = {{1, 100, 32, 135, false}, {3, 90, 88, 90, false}, {4, 70, 48, 360, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    difficulty = c.difficulty;
    SpawnObject(CAT_BULLET_C, 0, -1, 5000, 100.0, 0.0, 0.0, 0.0, 0, 20);
    Updates(BULLET, c.blastAge - 2);
    EXPECT_EQ(objKind[BULLET], 20);
    EXPECT_EQ(objSpin[BULLET], c.spinBefore);
    Updates(BULLET, 1);
    EXPECT_EQ(objKind[BULLET], 21);
    EXPECT_EQ(objAge[BULLET], 1);
    double vy = objVy[BULLET];
    EXPECT_GT(vy, 0.0);
    Updates(BULLET, 2);  // blast age 3
    EXPECT_EQ(objVx[BULLET], 0.0);
    EXPECT_EQ(objVy[BULLET], c.keepsFalling ? vy : 0.0);
    EXPECT_EQ(objRadius[BULLET], 24.0);
    EXPECT_EQ(objImage[BULLET], BulletPic(21, 0));
    Updates(BULLET, c.endAge - 4);
    EXPECT_EQ(objAge[BULLET], c.endAge - 1);
    Updates(BULLET, 1);
    EXPECT_EQ(objAge[BULLET], 0);
  }

  // Difficulty 2: a 1-in-11 draw on each multiple of 8 from age 80, and at 180
  // for sure. The seeds give a blast on the first draw, on a later one, on the
  // last one before 180, and on none.
  difficulty = 2;
  struct Chance {
    int seed, blastAge;
  };
  // Seed 59 blasts on the seventh draw, 80 + 6 * 8 = 128, and seed 42 on the thirteenth, 176.
  // These ages depend on the sequence of random draws: an extra draw during spawn or update would
  // shift it, and the seeds would have to be chosen again.
  const Chance chances[] = {{7, 80}, {59, 128}, {42, 176}, {4, 180}};
  for (const Chance& c : chances) {
    SCOPED_TRACE(c.seed);
    SeedRandom(c.seed);
    SpawnObject(CAT_BULLET_C, 0, -1, 5000, 100.0, 0.0, 0.0, 0.0, 0, 20);
    int age = 1;
    while (objKind[BULLET] == 20 && age < 200) {
      UpdateSlot(BULLET);
      ++age;
    }
    EXPECT_EQ(age, c.blastAge);
    ClearSlot(BULLET);
  }
}

TEST_F(EffectsBulletsTest, SubVolleyBulletFiresOnItsDifficultysAges) {
  struct Case {
    int difficulty;
    std::vector<int> ages;
    size_t perFiring;
    int first, last, variant;
  };
  // Difficulties 1, 3 and 4 fire seven times, 12 frames apart, and difficulty 2 four times, 22
  // apart. The ranges that begin at 2001 leave out the firing bullet itself in slot 2000.
  const Case cases[] = {
      {2, {66, 88, 110, 132}, 10, 1200, 1999, 0},
      {1, {60, 72, 84, 96, 108, 120, 132}, 6, 1200, 1999, 0},
      {3, {84, 96, 108, 120, 132, 144, 156}, 12, 2001, 2999, 0},
      {4, {60, 72, 84, 96, 108, 120, 132}, 18, 2001, 2999, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    difficulty = c.difficulty;
    SpawnObject(CAT_BULLET_C, 40, -1, 5000, 100.0, 100.0, 0.0, 0.5, 0, 3);
    std::vector<int> firedAt;
    // Running on to age 170 shows that nothing is fired after the last age listed.
    for (int age = 2; age <= 170; ++age) {
      UpdateSlot(BULLET);
      std::vector<Spawned> got = LiveIn(c.first, c.last);
      if (got.empty()) continue;
      firedAt.push_back(age);
      ASSERT_EQ(got.size(), c.perFiring);
      EXPECT_EQ(got[0].kind, 14);
      EXPECT_EQ(got[0].parent, BULLET);
      EXPECT_EQ(got[0].life, 500);
      EXPECT_EQ(got[0].variant, c.variant);
      // Removing the fired bullets at once lets the next search count a new volley alone.
      for (const Spawned& b : got) ClearSlot(b.slot);
    }
    EXPECT_EQ(firedAt, c.ages);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 0);
    ClearSlot(BULLET);
  }
}

}  // namespace
