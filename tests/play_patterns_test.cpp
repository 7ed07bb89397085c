/*
 * Fires the ship and option volleys at chosen power levels and checks the shot arrays they fill.
 * Volleys() holds the expected shots as data, and one loop fires each entry and reads back
 * position, angle, kind, damage, picture, speed, cool-down and sound. Further tests fill part of
 * the arrays first to show how far a volley searches for free entries and which it takes. An entry
 * is free at 0 and a new shot starts at 1, so tests mark busy entries with other values. The laser
 * test fires twice, because a fresh press and a continued hold act differently.
 */
#include <cmath>
#include <vector>

#include "play/firing.h"
#include "play_fixture.h"

namespace {

using ShotPattern = PlayTest;

// One expected shot. dx and dy are offsets from the firing point, and angle is in game degrees.
struct WantShot {
  double dx, dy, angle;
  int kind, damage, image;
};

// One row of the volley table. fromOption chooses which set of arrays, firing point, cool-down and
// sound the loop checks, so it must agree with the function in fire.
struct Volley {
  const char* name;
  void (*fire)(int);
  bool fromOption;
  int level;
  double speed;
  int cooldown;
  std::vector<WantShot> shots;
};

// The shots of a row are listed in the order the volley creates them, because the test compares
// entry e with shots[e].
std::vector<Volley> Volleys() {
  auto dxRow = [](int level, bool focused) {
    std::vector<WantShot> shots;
    for (int k = 0; k < level; ++k) {
      // Shots stand 8 apart and centred on the ship. Level 2 gives -4 and 4, level 7 gives -24 to
      // 24. The spread adds the same number to 180, so level 7 fans from 156 to 204 degrees, while
      // focused shots stay at 180.
      double dx = 8.0 * k - 4.0 * (level - 1);
      shots.push_back({dx, 0, focused ? 180.0 : 180.0 + dx, 4, 6, ShotPic(4, 0)});
    }
    return shots;
  };
  return {
      {"ship A 1", FireShipAShots, false, 1, 16, 5, {{0, 0, 180, 0, 6, ShotPic(0, 0)}}},
      {"ship A 5", FireShipAShots, false, 5, 18, 5,
       {{-22, 8, 179, 0, 6, ShotPic(0, 0)}, {-12, 0, 180, 1, 8, ShotPic(0, 1)},
        {12, 0, 180, 1, 8, ShotPic(0, 1)}, {22, 8, 181, 0, 6, ShotPic(0, 0)}}},
      {"ship A 7", FireShipAShots, false, 7, 24, 5,
       {{-30, 12, 179, 2, 10, ShotPic(0, 2)}, {-12, 0, 180, 2, 10, ShotPic(0, 2)},
        {12, 0, 180, 2, 10, ShotPic(0, 2)}, {30, 12, 181, 2, 10, ShotPic(0, 2)}}},
      {"ship B spread 7", FireShipBSpread, false, 7, 16, 5, dxRow(7, false)},
      {"ship B spread 2", FireShipBSpread, false, 2, 16, 5, dxRow(2, false)},
      {"ship B focused 7", FireShipBFocusedShots, false, 7, 24, 4, dxRow(7, true)},
      {"option A 1", FireOptionShotsA, true, 1, 10, 8, {{0, 0, 180, 0, 6, SpecialPic(0, 0)}}},
      {"option A 4", FireOptionShotsA, true, 4, 10, 8,
       {{-10, 12, 180, 1, 10, SpecialPic(0, 1)}, {0, 0, 180, 1, 10, SpecialPic(0, 1)},
        {10, 12, 180, 1, 10, SpecialPic(0, 1)}}},
      {"option A 7", FireOptionShotsA, true, 7, 15, 6,
       {{-30, 0, 180, 3, 15, SpecialPic(0, 3)}, {-10, 0, 180, 3, 15, SpecialPic(0, 3)},
        {10, 0, 180, 3, 15, SpecialPic(0, 3)}, {30, 0, 180, 3, 15, SpecialPic(0, 3)}}},
      {"option B 2", FireOptionShotsB, true, 2, 24, 4,
       {{-8, 0, 176, 4, 3, SpecialPic(1, 0)}, {8, 0, 184, 4, 3, SpecialPic(1, 0)}}},
      {"option B 7", FireOptionShotsB, true, 7, 24, 4,
       {{-8, 0, 164, 6, 5, SpecialPic(1, 2)}, {-4, 0, 172, 6, 5, SpecialPic(1, 2)},
        {0, 0, 180, 6, 5, SpecialPic(1, 2)}, {4, 0, 188, 6, 5, SpecialPic(1, 2)},
        {8, 0, 196, 6, 5, SpecialPic(1, 2)}}},
      {"option C 1", FireOptionShotsC, true, 1, 6, 16, {{0, 0, 180, 8, 4, PowerPic(0, 0)}}},
      {"option C 6", FireOptionShotsC, true, 6, 8, 16,
       {{-8, 0, 140, 9, 6, PowerPic(1, 0)}, {-4, 0, 160, 9, 6, PowerPic(1, 0)},
        {0, 0, 180, 9, 6, PowerPic(1, 0)}, {4, 0, 200, 9, 6, PowerPic(1, 0)},
        {8, 0, 220, 9, 6, PowerPic(1, 0)}}},
      {"option C 7", FireOptionShotsC, true, 7, 8, 12,
       {{-8, 0, 140, 10, 8, PowerPic(2, 0)}, {-4, 0, 160, 10, 8, PowerPic(2, 0)},
        {0, 0, 180, 10, 8, PowerPic(2, 0)}, {4, 0, 200, 10, 8, PowerPic(2, 0)},
        {8, 0, 220, 10, 8, PowerPic(2, 0)}}},
  };
}

TEST_F(ShotPattern, EveryVolleyByLevel) {
  for (const Volley& v : Volleys()) {
    // Both players' arrays are emptied before each row, so the new volley fills entries from 0 up
    // and the count holds nothing from the row before.
    for (int p = 0; p < 2; ++p)
      for (int e = 0; e < MAIN_SHOTS; ++e) shotAlive[p][e] = 0;
    for (int p = 0; p < 2; ++p)
      for (int e = 0; e < OPTION_SHOTS; ++e) optShotAlive[p][e] = 0;
    soundRequest[SE_MAIN_SHOT] = soundRequest[SE_OPTION_SHOT] = 0;
    // Player 1 fires, and the option is moved away from the ship afterwards because Join puts both
    // at one point. A volley that used the wrong player or the wrong firing point would then miss
    // its expected offsets.
    Join(1, 0, 0, 200.0, 300.0);
    optionX[1] = 250.0;
    optionY[1] = 350.0;
    shotPowerLevel[1] = v.level;
    v.fire(1);

    SCOPED_TRACE(v.name);
    const int* alive = v.fromOption ? optShotAlive[1] : shotAlive[1];
    int size = v.fromOption ? OPTION_SHOTS : MAIN_SHOTS;
    int count = 0;
    // The whole array is counted, so a surplus shot is noticed wherever it lands. The assertion
    // below also keeps the loop from reading past the end of v.shots.
    for (int e = 0; e < size; ++e) count += alive[e] != 0;
    ASSERT_EQ(count, static_cast<int>(v.shots.size()));
    double baseX = v.fromOption ? 250.0 : 200.0;
    double baseY = v.fromOption ? 350.0 : 300.0;
    for (int e = 0; e < count; ++e) {
      const WantShot& w = v.shots[e];
      double x = v.fromOption ? optShotX[1][e] : shotX[1][e];
      double y = v.fromOption ? optShotY[1][e] : shotY[1][e];
      double vx = v.fromOption ? optShotVx[1][e] : shotVx[1][e];
      double vy = v.fromOption ? optShotVy[1][e] : shotVy[1][e];
      EXPECT_EQ(x - baseX, w.dx) << "shot " << e;
      EXPECT_EQ(y - baseY, w.dy) << "shot " << e;
      EXPECT_EQ(v.fromOption ? optShotAngle[1][e] : shotAngle[1][e], w.angle) << "shot " << e;
      EXPECT_EQ(v.fromOption ? optShotKind[1][e] : shotKind[1][e], w.kind) << "shot " << e;
      EXPECT_EQ(v.fromOption ? optShotDamage[1][e] : shotDamage[1][e], w.damage) << "shot " << e;
      EXPECT_EQ(v.fromOption ? optShotImage[1][e] : shotImage[1][e], w.image) << "shot " << e;
      EXPECT_EQ(v.fromOption ? optShotRadius[1][e] : shotRadius[1][e], 12.0);
      // The velocity is checked by its length and by the signs of its parts, so rounding in the
      // sine and cosine does not matter.
      EXPECT_NEAR(std::hypot(vx, vy), v.speed, 1e-9);
      // Game degrees: 180 flies straight up, a smaller angle leans left.
      EXPECT_LT(vy, 0.0);
      if (w.angle < 180) {
        EXPECT_LT(vx, -1e-9);
      } else if (w.angle > 180) {
        EXPECT_GT(vx, 1e-9);
      }
    }
    EXPECT_EQ(v.fromOption ? optionShotCooldown[1] : mainShotCooldown[1], v.cooldown);
    EXPECT_EQ(soundRequest[v.fromOption ? SE_OPTION_SHOT : SE_MAIN_SHOT], 1);
  }
}

// The low option levels search only the first few entries, and option type 0
// at levels 1 and 2 sounds only when its shot found one.
TEST_F(ShotPattern, SearchLimitsAndSounds) {
  // fired says whether a new shot appeared, sound whether the request was set. They differ in rows
  // such as option B 1 with four taken, where no entry is found but the sound is still asked for.
  struct Case {
    const char* name;
    void (*fire)(int);
    bool fromOption;
    int level;
    int taken;  // entries 0 .. taken-1 are busy
    bool fired, sound;
    int cooldown;
  } cases[] = {
      {"option A 1, two taken", FireOptionShotsA, true, 1, 2, false, false, 8},
      {"option A 1, one taken", FireOptionShotsA, true, 1, 1, true, true, 8},
      {"option A 2, six taken", FireOptionShotsA, true, 2, 6, false, false, 8},
      {"option A 3, all taken", FireOptionShotsA, true, 3, 80, false, true, 8},
      {"option B 1, four taken", FireOptionShotsB, true, 1, 4, false, true, 4},
      {"option B 2, four taken", FireOptionShotsB, true, 2, 4, true, true, 4},
      {"option C 1, four taken", FireOptionShotsC, true, 1, 4, false, true, 16},
      {"ship A, all taken", FireShipAShots, false, 3, 40, false, true, 5},
      {"ship B, all taken", FireShipBSpread, false, 3, 40, false, true, 5},
  };
  // Busy entries hold 5, so a count of entries equal to 1 finds just the new shots. Option A 1
  // succeeds with one entry taken and fails with two, so its search ends after entry 1.
  for (const Case& c : cases) {
    Join(0, 0, 0, 240.0, 300.0);
    for (int e = 0; e < OPTION_SHOTS; ++e) optShotAlive[0][e] = c.fromOption && e < c.taken ? 5 : 0;
    for (int e = 0; e < MAIN_SHOTS; ++e) shotAlive[0][e] = !c.fromOption && e < c.taken ? 5 : 0;
    soundRequest[SE_MAIN_SHOT] = soundRequest[SE_OPTION_SHOT] = 0;
    shotPowerLevel[0] = c.level;
    c.fire(0);
    int fresh = 0;
    for (int e = 0; e < OPTION_SHOTS; ++e) fresh += optShotAlive[0][e] == 1;
    for (int e = 0; e < MAIN_SHOTS; ++e) fresh += shotAlive[0][e] == 1;
    EXPECT_EQ(fresh > 0, c.fired) << c.name;
    EXPECT_EQ(soundRequest[c.fromOption ? SE_OPTION_SHOT : SE_MAIN_SHOT], c.sound ? 1 : 0) << c.name;
    // The cool-down is set even when the volley found no free entry.
    EXPECT_EQ(c.fromOption ? optionShotCooldown[0] : mainShotCooldown[0], c.cooldown) << c.name;
  }
}

// With 0 and 2 busy, the three shots of level 3 go to 1, 3 and 4. Entry 1 gets the left shot at
// 240 - 12 and entry 4 the right one at 240 + 12.
TEST_F(ShotPattern, VolleyTakesTheLowestFreeEntries) {
  Join(0, 0, 0, 240.0, 300.0);
  shotPowerLevel[0] = 3;
  shotAlive[0][0] = 5;
  shotAlive[0][2] = 5;
  FireShipAShots(0);
  EXPECT_EQ(shotAlive[0][1], 1);
  EXPECT_EQ(shotAlive[0][3], 1);
  EXPECT_EQ(shotAlive[0][4], 1);
  EXPECT_EQ(shotX[0][1], 228.0);  // the left shot first
  EXPECT_EQ(shotX[0][4], 252.0);
}

TEST_F(ShotPattern, LaserStartsAFreshBeamThenGrows) {
  Join(0, 0, 0, 240.0, 300.0);
  shotPowerLevel[0] = 4;
  for (int e = 0; e < 10; ++e) shotAlive[0][e] = 7;  // normal shots in flight
  // A held count of 1 means slow was pressed this frame. That restarts the beam at entry 0 and
  // clears the normal shots in entries 1 to 9.
  Act(ACTION_SLOW, 0, 1);
  FireShipALaser(0);
  EXPECT_EQ(shotAlive[0][0], 1);
  EXPECT_EQ(shotKind[0][0], 104);
  EXPECT_EQ(shotRadius[0][0], 30.0);
  EXPECT_EQ(shotDamage[0][0], 10);
  EXPECT_EQ(shotImage[0][0], ShotPic(9, 0));
  for (int e = 1; e < 10; ++e) EXPECT_EQ(shotAlive[0][e], 0) << e;
  EXPECT_EQ(mainShotCooldown[0], 0);  // no cool-down: a segment every turn

  // At a count of 5 the button is being held, so nothing is cleared and the next segment goes to
  // the lowest free entry, 1. It takes its picture from row 10 instead of the start's row 9.
  Act(ACTION_SLOW, 0, 5);
  FireShipALaser(0);
  EXPECT_EQ(shotAlive[0][1], 1);
  EXPECT_EQ(shotImage[0][1], ShotPic(10, 0));
  EXPECT_EQ(shotAlive[0][0], 1);  // the beam's start stays
}

}  // namespace
