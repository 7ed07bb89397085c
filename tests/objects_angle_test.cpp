/*
 * Checks the angle, velocity, overlap and targeting routines against fixed numbers and replayed
 * random draws. Angles are in degrees, with 0 down, 90 left and -90 right, on a screen whose y
 * grows downwards. The targeting tests set playMode, playerActive and the ship positions directly.
 * The two-player ones first record draws from a seed, then seed again and run the routine, so a
 * change in the number or order of its draws shows up.
 */
#include <algorithm>
#include <vector>

#include "objects/angles.h"
#include "objects_fixture.h"
#include "platform/platform.h"

namespace {

using ObjectsAngleTest = ObjectsTest;

TEST_F(ObjectsAngleTest, AngleBetweenFollowsTheGameConvention) {
  // DEG_TO_RAD is not pi/180, so the whole directions miss by a few 1e-5.
  struct Case {
    double x2, y2, angle;
  };
  // The miss grows with the turn away from right: nothing at right, about 3.9e-05 after a quarter
  // turn (down, up) and 7.7e-05 after a half turn (left).
  const Case cases[] = {
      {0, 10, -3.8571794647168645e-05},  // down
      {-10, 0, 89.9999228564107},        // left
      {0, -10, -179.99996142820535},     // up
      {10, 0, -90.0},                    // right, exactly
      {0, 0, -90.0},                     // no direction at all
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AngleBetween(0, 0, c.x2, c.y2), c.angle, 1e-9) << c.x2 << "," << c.y2;
  }
  EXPECT_EQ(AngleBetween(0, 0, 10, 0), -90.0);
  // A zero vector gives -90 whatever the signs of its zeros (atan2 would not).
  EXPECT_EQ(ToGameAngle(-0.0, -0.0), -90.0);
  EXPECT_EQ(ToGameAngle(-0.0, 0.0), -90.0);
  EXPECT_EQ(ToGameAngle(0.0, -0.0), -90.0);
}

TEST_F(ObjectsAngleTest, SetVelocityFromAngleUsesTheGameFactor) {
  objAngle[5] = 0.0;
  objSpeed[5] = 3.0;
  SetVelocityFromAngle(5);
  EXPECT_NEAR(objVx[5], -2.019615310804749e-06, 1e-15);  // not exactly 0
  EXPECT_NEAR(objVy[5], 3.0, 1e-9);
  objAngle[5] = 90.0;
  objSpeed[5] = 2.0;
  SetVelocityFromAngle(5);
  EXPECT_NEAR(objVx[5], -2.0, 1e-9);  // left
  EXPECT_NEAR(objVy[5], 0.0, 1e-5);
}

TEST_F(ObjectsAngleTest, CirclesOverlapStrictlyAndNeverWithRadiusZero) {
  struct Case {
    double r1, r2;
    int hit;
  };
  // The centres are 10 apart (6, 8, 10), so 4 + 6 merely touches and is no hit. A negative radius
  // is not treated as zero: -4 + 20 = 16 still reaches.
  const Case cases[] = {{4, 6, 0}, {4, 6.001, 1}, {0, 50, 0}, {50, 0, 0}, {-4, 20, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CirclesOverlap(0, 0, c.r1, 6, 8, c.r2), c.hit) << c.r1 << " " << c.r2;
  }
}

TEST_F(ObjectsAngleTest, OnePlayerTargetRule) {
  struct Case {
    int mode, active0, active1, target;
  };
  // Ship 1 is the target only in mode 1 with ship 0 out and ship 1 in; with neither in, the answer
  // is 0.
  const Case cases[] = {
      {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 1, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}, {3, 0, 1, 0},
  };
  for (const Case& c : cases) {
    playMode = c.mode;
    playerActive[0] = c.active0;
    playerActive[1] = c.active1;
    EXPECT_EQ(PickTargetPlayer(), c.target) << c.mode << c.active0 << c.active1;
  }
}

TEST_F(ObjectsAngleTest, TwoPlayerChoiceIsOneDrawAndTwoFallsBackToPlayerZero) {
  playMode = 2;
  constexpr int kChoices = 60;
  SeedRandom(77);
  std::vector<int> draws;
  for (int i = 0; i <= kChoices; ++i) draws.push_back(NextRandom(2));
  ASSERT_NE(std::count(draws.begin(), draws.end() - 1, 2), 0) << "pick a seed that draws a 2";

  SeedRandom(77);
  for (int i = 0; i < kChoices; ++i) {
    // playerActive[1] is still 0 from the fixture, yet in mode 2 a draw of 1 picks ship 1.
    EXPECT_EQ(PickTargetPlayer(), draws[i] == 1 ? 1 : 0) << "choice " << i;
  }
  EXPECT_EQ(NextRandom(2), draws[kChoices]);  // exactly one draw per choice
}

TEST_F(ObjectsAngleTest, AimingAtAShip) {
  playerX[0] = 100.0;
  playerY[0] = 300.0;
  playerX[1] = 200.0;
  playerY[1] = 100.0;
  playMode = 1;
  playerActive[0] = 1;
  EXPECT_EQ(AngleToPlayer(0, 100, 200), AngleBetween(100, 200, 100, 300));
  EXPECT_EQ(AngleToPlayer(10, 100, 200), AngleBetween(100, 200, 100, 300));
  EXPECT_EQ(AngleToPlayer(1, 100, 200), AngleBetween(100, 200, 200, 100));  // used as the index
  EXPECT_EQ(AngleToPlayer(7, 100, 200), AngleBetween(100, 200, 100, 300));  // no ship 7: index 0

  // Jittered, in two-player play: the target draw, then y, then x.
  playMode = 2;
  SeedRandom(5);
  int target = NextRandom(2) == 1 ? 1 : 0;
  // NextRandom includes its bound, so the jitter runs from -16 to 16. Separate statements fix the
  // order of the two draws.
  double jitterY = NextRandom(32) - 16;
  double jitterX = NextRandom(32) - 16;
  double expected = AngleBetween(10, 20, playerX[target] + jitterX, playerY[target] + jitterY);
  SeedRandom(5);
  EXPECT_EQ(AngleToPlayerJittered(10, 20), expected);
}

}  // namespace
