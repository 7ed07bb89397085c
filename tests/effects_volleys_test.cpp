/*
 * Checks the volley routines by giving an owner in slot 400 a chosen age, calling a routine once
 * and reading the new bullets with LiveIn. The bullets are never updated, so they still hold the
 * heading, position and speed they were fired with. Each test clears them before the next call; in
 * an empty range slot order is spawn order, which the indexed checks rely on. The sound request is
 * checked as well, because some routines raise it and others leave it to their caller.
 */
#include <set>
#include <vector>

#include "effects_fixture.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"

namespace {

using EffectsVolleysTest = EffectsTest;

constexpr int C_FIRST = 2000;
constexpr int C_LAST = 2999;

std::vector<double> Headings(const std::vector<Spawned>& bullets) {
  std::vector<double> out;
  for (const Spawned& b : bullets) out.push_back(b.angle);
  return out;
}

// An owner in a spare slot, so that UpdateSlot is not needed to age it.
int Owner(int age, double x = 200.0, double y = 100.0) {
  // Slot 400 lies outside the bullet ranges, so the owner is never counted as a bullet. Its age is
  // written after the spawn, which would leave it at 1.
  SpawnObject(400, 0, -1, 10000, x, y, 0.0, 0.0, 0, 0);
  objAge[400] = age;
  return 400;
}

TEST_F(EffectsVolleysTest, FanRowsHeadingsPositionsAndSpeeds) {
  struct Case {
    int rows, perRow;
    double angleStep, xStep, rowSpeedStep;
    std::vector<double> headings, xs, speeds;  // in spawn order
  };
  // Rows are centred on the heading: three bullets 10 apart start at -10, four start at -1.5 * 10
  // = -15, and a single one gets no offset even with an x step of 5. Each later row is slower by
  // the row step, 3 then 2.5. A count of zero or less fires nothing.
  const Case cases[] = {
      {2, 3, 10, 2, 0.5,
       {-10, 0, 10, -10, 0, 10}, {98, 100, 102, 98, 100, 102}, {3, 3, 3, 2.5, 2.5, 2.5}},
      {1, 4, 10, 0, 0, {-15, -5, 5, 15}, {100, 100, 100, 100}, {3, 3, 3, 3}},
      {1, 1, 10, 5, 0, {0}, {100}, {3}},
      {0, 3, 10, 0, 0, {}, {}, {}},
      {2, 0, 10, 0, 0, {}, {}, {}},
      {-1, -2, 10, 0, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // The call takes the row speed step before the angle and x steps, unlike the order of the
    // fields in Case.
    FireFan(3, c.rows, c.perRow, CAT_BULLET_C, 0, 7, 1000, c.rowSpeedStep, c.angleStep, c.xStep,
            100.0, 50.0, 0.0, 3.0);
    std::vector<Spawned> got = LiveIn(C_FIRST, C_LAST);
    ASSERT_EQ(got.size(), c.headings.size()) << c.rows << "x" << c.perRow;
    for (size_t n = 0; n < got.size(); ++n) {
      EXPECT_DOUBLE_EQ(got[n].angle, c.headings[n]);
      EXPECT_DOUBLE_EQ(got[n].x, c.xs[n]);
      EXPECT_DOUBLE_EQ(got[n].speed, c.speeds[n]);
      EXPECT_EQ(got[n].y, 50.0);
      EXPECT_EQ(got[n].parent, 7);
      EXPECT_EQ(got[n].kind, 3);
    }
    for (const Spawned& b : got) ClearSlot(b.slot);
  }
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 0);  // the caller's sound
}

TEST_F(EffectsVolleysTest, AFullBulletRangeDropsTheRestOfTheVolley) {
  for (int s = C_FIRST; s <= C_LAST; ++s) objAge[s] = 5;
  // Three free slots for a volley of six, the last one at the very end of the range, so the search
  // has to reach slot 2999.
  objAge[2100] = objAge[2500] = objAge[2999] = 0;
  FireFan(3, 2, 3, CAT_BULLET_C, 0, 7, 1000, 0.5, 10, 0, 100.0, 50.0, 0.0, 3.0);
  EXPECT_EQ(objAge[2100], 1);
  EXPECT_EQ(objAge[2500], 1);
  EXPECT_EQ(objAge[2999], 1);
  EXPECT_EQ(objAngle[2100], -10.0);
  EXPECT_EQ(objAngle[2999], 10.0);  // the first row found the three slots
  for (int s = 1100; s < C_FIRST; ++s) EXPECT_EQ(objAge[s], 0);  // no other range is used
}

TEST_F(EffectsVolleysTest, DiamondIsTenFansOfRisingSpeed) {
  FireDiamondFormation(600, 0.25, 0.0, 10.0, 0.0, 100.0, 50.0, 0.0, 2.0);
  std::vector<Spawned> got = LiveIn(C_FIRST, C_LAST);
  ASSERT_EQ(got.size(), 32u);
  // Bullets in each fan, 32 in all. The speed rises by 0.25 from fan to fan, from 2.0 to 2.0 + 9 *
  // 0.25 = 4.25.
  const int counts[10] = {1, 2, 3, 5, 5, 5, 5, 3, 2, 1};
  size_t at = 0;
  for (int n = 0; n < 10; ++n) {
    // The index runs on across the fans, because the bullets lie in one unbroken list.
    for (int j = 0; j < counts[n]; ++j, ++at) {
      EXPECT_DOUBLE_EQ(got[at].speed, 2.0 + n * 0.25);
      EXPECT_EQ(got[at].kind, 4);
      EXPECT_EQ(got[at].variant, -1);
      EXPECT_EQ(got[at].life, 600);
    }
  }
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 0);
}

TEST_F(EffectsVolleysTest, FanOnAgesTurnsEachRepeatAndSoundsWithEveryBullet) {
  struct Case {
    int age;
    std::vector<double> headings;
  };
  // Three repeats from age 30, ten frames apart. Neighbours are 10 + 1 = 11 apart, and each repeat
  // starts 10 further back: -10, -20, -30. Age 60 is still within the limit of 100, but the three
  // repeats are used up by then.
  const Case cases[] = {
      {30, {-10, 1, 12}}, {40, {-20, -9, 2}}, {50, {-30, -19, -8}}, {35, {}}, {60, {}}, {20, {}},
  };
  for (const Case& c : cases) {
    int owner = Owner(c.age);
    soundRequest[SE_ENEMY_SHOT] = 0;
    FireFanOnAges(2, 3, owner, 30, 100, 10, 3, CAT_BULLET_C, owner, 800, 10.0, 1.0, 50.0, 60.0,
                  0.0, 2.0);
    std::vector<Spawned> got = LiveIn(C_FIRST, C_LAST);
    EXPECT_EQ(Headings(got), c.headings) << "age " << c.age;
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.headings.empty() ? 0 : 1);
    for (const Spawned& b : got) {
      EXPECT_EQ(b.x, 50.0);
      EXPECT_EQ(b.variant, 0);
      ClearSlot(b.slot);
    }
  }

  // Interval 0: every repeat in one frame, each starting on the heading where
  // the previous one ended.
  int owner = Owner(30);
  FireFanOnAges(2, 2, owner, 30, 30, 0, 3, CAT_BULLET_C, owner, 800, 10.0, 0.0, 0.0, 0.0, 0.0, 2.0);
  EXPECT_EQ(Headings(LiveIn(C_FIRST, C_LAST)), (std::vector<double>{-10, 0, 10, 10, 20, 30}));
}

TEST_F(EffectsVolleysTest, VolleysFromOwnerFireCountTimesCountFramesApart) {
  std::vector<int> firedAt;
  // Five volleys five frames apart end at 40 + 4 * 5 = 60; going on to 80 shows that no sixth
  // follows.
  for (int age = 30; age <= 80; ++age) {
    int owner = Owner(age, 120.0, 70.0);
    soundRequest[SE_ENEMY_SHOT] = 0;
    FireVolleysFromOwner(40, owner, 2, 900, 6, 5, 3, 10.0, 0.0, 3.0);
    std::vector<Spawned> got = LiveIn(C_FIRST, C_LAST);
    if (got.empty()) continue;
    firedAt.push_back(age);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    EXPECT_EQ(got[0].x, 120.0);  // no x step: every bullet leaves the muzzle
    EXPECT_EQ(got[5].y, 70.0);
    // Index 3 is the first bullet of the second row of three, which flies 0.9 slower than the
    // first.
    EXPECT_DOUBLE_EQ(got[3].speed, 3.0 - 0.9);
    EXPECT_EQ(got[0].parent, owner);
    for (const Spawned& b : got) ClearSlot(b.slot);
  }
  EXPECT_EQ(firedAt, (std::vector<int>{40, 45, 50, 55, 60}));
}

TEST_F(EffectsVolleysTest, AimedSalvoFiresTwelveBulletsOnItsAges) {
  // The player stands straight below the owner, so an angle taken from a muzzle 24 to the side
  // would differ from the expected one.
  playerX[0] = 200.0;
  playerY[0] = 400.0;
  std::vector<int> firedAt;
  for (int age = 40; age <= 160; ++age) {
    int owner = Owner(age, 200.0, 100.0);
    soundRequest[SE_ENEMY_SHOT] = 0;
    FireAimedSalvo(owner, 50);
    std::vector<Spawned> got = LiveIn(C_FIRST, C_LAST);
    if (got.empty()) continue;
    ASSERT_EQ(got.size(), 1u);
    firedAt.push_back(age);
    const Spawned& b = got[0];
    // Aimed from the owner's position, whatever the muzzle offset.
    EXPECT_NEAR(b.angle, AngleBetween(200.0, 100.0, 200.0, 400.0), 1e-12);
    EXPECT_EQ(b.speed, 2.0);
    EXPECT_EQ(b.life, 500);
    EXPECT_EQ(b.parent, owner);
    // The opening bullet has its own kind and muzzle, 24 right and 40 down of the owner, and is
    // silent; the other eleven request the shot sound.
    if (age == 50) {
      EXPECT_EQ(b.kind, 3);
      EXPECT_EQ(b.x, 224.0);
      EXPECT_EQ(b.y, 140.0);
      EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 0);
    } else {
      EXPECT_EQ(b.kind, 5);
      EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    }
    if (age == 65) {
      EXPECT_EQ(b.x, 176.0);
    }
    if (age == 145) {
      EXPECT_EQ(b.y, 124.0);
    }
    ClearSlot(b.slot);
  }
  // Two bursts of six, five frames apart, starting 0 and 70 frames after the age passed in.
  EXPECT_EQ(firedAt, (std::vector<int>{50, 55, 60, 65, 70, 75, 120, 125, 130, 135, 140, 145}));
}

TEST_F(EffectsVolleysTest, StaggeredVolleyTurnsEachFiringAndStopsAfterTwelve) {
  std::set<int> firedAt;
  for (int age = 100; age <= 300; ++age) {
    int owner = Owner(age);
    FireStaggeredVolley(owner, 9, 10.0, 0.5, 3.0, 4.0, 2.0, 50.0, 60.0, 0.0, 3.0);
    std::vector<Spawned> got = LiveIn(1200, 1999);
    if (got.empty()) continue;
    firedAt.insert(age);
    ASSERT_EQ(got.size(), 12u);
    // The second firing, 16 frames after the first, already shows the turn: its first row is
    // centred on -14 instead of the heading 0 passed in.
    if (age == 121) {
      EXPECT_EQ(Headings({got.begin(), got.begin() + 4}),
                (std::vector<double>{-18.5, -15.5, -12.5, -9.5}));
      EXPECT_DOUBLE_EQ(got[4].angle, -20.0 + 5.0 * 3.0);  // the next row, half a step on
      // Positions spread around the muzzle as well: in a row of four the offsets run from -1.5 to
      // 1.5 steps, so x starts at 44 and y ends at 63.
      EXPECT_DOUBLE_EQ(got[0].x, 50.0 - 1.5 * 4.0);
      EXPECT_DOUBLE_EQ(got[3].y, 60.0 + 1.5 * 2.0);
      // Index 8 opens the third row, slowed twice by 0.5 from 3.0.
      EXPECT_DOUBLE_EQ(got[8].speed, 2.0);
      EXPECT_EQ(got[0].kind, 12);
      EXPECT_EQ(got[0].variant, -1);
      // The parent is the 9 passed in, not the slot of the owner whose age times the volley.
      EXPECT_EQ(got[0].parent, 9);
      EXPECT_EQ(got[0].life, 300);
    }
    for (const Spawned& b : got) ClearSlot(b.slot);
  }
  EXPECT_EQ(firedAt.size(), 12u);
  EXPECT_EQ(*firedAt.begin(), 105);
  // Twelve firings 16 frames apart: 105 + 11 * 16 = 281. The loop runs on to 300, past the age of
  // a thirteenth.
  EXPECT_EQ(*firedAt.rbegin(), 281);
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 0);
}

}  // namespace
