/*
 * Drives the option that accompanies a ship through UpdatePlayerOptions and SelectOptionPicture
 * and compares its angle, position and picture with worked values. Each case starts with Join,
 * which puts the ship, the option and its type in place, then sets held counts with Hold or Act
 * and runs one or more updates. The following types also need MovePlayer before the update,
 * because their delay comes from the trail of ship positions. State lives in the game globals, so
 * a second Join or an explicit reset separates one case from the next.
 */
#include <cmath>
#include <vector>

#include "objects/angles.h"
#include "play_fixture.h"

namespace {

using PlayerOption = PlayTest;

// The option starts at 0 and turns 6 degrees an update: 354 first, then 354 - 14 * 6 = 270 at
// index 14, where it rests.
TEST_F(PlayerOption, CirclingOptionSwingsAwayFromTheMove) {
  Join(0, 0, 0, 240.0, 240.0);
  Hold(PAD_RIGHT, 0, 30);
  std::vector<double> angles;
  for (int i = 0; i < 17; ++i) {
    UpdatePlayerOptions(0);
    angles.push_back(optionAngle[0]);
  }
  EXPECT_EQ(angles[0], 354.0);
  EXPECT_EQ(angles[1], 348.0);
  EXPECT_EQ(angles[14], 270.0);
  EXPECT_EQ(angles[16], 270.0);  // and stays
  EXPECT_NEAR(optionX[0], 240.0 + 96.0 * std::sin(270.0 * DEG_TO_RAD_SINGLE), 1e-12);
  EXPECT_NEAR(optionX[0], 144.0, 1e-6);  // on the left, away from the move right
  EXPECT_EQ(shipTrailX[0][0], optionX[0]);
}

TEST_F(PlayerOption, TurnRulesByHeldDirection) {
  struct Case {
    const char* name;
    bool down, right, up, left;
    double from, to;
  } cases[] = {
      {"down from 360 turns up", true, false, false, false, 360, 0},  // 366 wraps to 0
      {"down past the target", true, false, false, false, 186, 180},
      {"down and right below 45", true, true, false, false, 30, 24},
      {"up settles at 360", false, false, true, false, 360, 360},
      {"up and left from 225", false, false, true, true, 225, 231},
      {"left settles at 90", false, false, false, true, 90, 90},
      {"down and left, 0 goes up", true, false, false, true, 0, 6},
      {"right and up at 135", false, true, true, false, 135, 129},
  };
  // The flags are passed as held counts of 1 or 0, so one update shows a single 6 degree step or
  // none. Resting angles lie opposite the move: 180 for down, 360 for up, 90 for left.
  for (const Case& c : cases) {
    Join(0, 0, 0, 240.0, 240.0);
    optionAngle[0] = c.from;
    Hold(PAD_DOWN, 0, c.down);
    Hold(PAD_RIGHT, 0, c.right);
    Hold(PAD_UP, 0, c.up);
    Hold(PAD_LEFT, 0, c.left);
    UpdatePlayerOptions(0);
    EXPECT_EQ(optionAngle[0], c.to) << c.name;
  }
  // An angle stepped below 0 comes back at 360 - T.
  Join(0, 0, 0, 240.0, 240.0);
  // 3 - 6 = -3 becomes 360 - 6 = 354, not the 357 that adding a full turn would give.
  optionAngle[0] = 3.0;
  Hold(PAD_RIGHT, 0, 5);
  UpdatePlayerOptions(0);
  EXPECT_EQ(optionAngle[0], 354.0);
}

TEST_F(PlayerOption, WhichShipTurnsWithSlow) {
  struct Case {
    int ship;
    bool slow, turns;
  } cases[] = {{0, false, true}, {0, true, false}, {1, false, false}, {1, true, true}};
  // Join must bring the angle back to 0 for each row, since a nonzero angle is what counts as
  // turned.
  for (const Case& c : cases) {
    Join(0, c.ship, 0, 240.0, 240.0);
    Hold(PAD_RIGHT, 0, 5);
    Act(ACTION_SLOW, 0, c.slow ? 5 : 0);
    UpdatePlayerOptions(0);
    EXPECT_EQ(optionAngle[0] != 0.0, c.turns) << "ship " << c.ship << " slow " << c.slow;
  }
}

TEST_F(PlayerOption, FollowingOptionsKeepTheirDelay) {
  // Type 1 lays trail only while the ship moves under the pad: 20 moves
  // behind, and standing still does not let it catch up.
  Join(0, 0, 1, 240.0, 240.0);
  Hold(PAD_RIGHT, 0, 1);
  for (int i = 0; i < 30; ++i) {
    MovePlayer(0);
    UpdatePlayerOptions(0);
  }
  EXPECT_EQ(optionX[0], 240.0 + 6.0 * 11);  // where the ship was 19 moves ago
  Hold(PAD_RIGHT, 0, 0);
  for (int i = 0; i < 40; ++i) {
    MovePlayer(0);
    UpdatePlayerOptions(0);
  }
  EXPECT_EQ(optionX[0], 240.0 + 6.0 * 11);
  EXPECT_EQ(optionY[0], 252.0);

  // Type 2 shifts every frame: within 10 frames it reaches the ship + (0, 24).
  Join(1, 1, 2, 100.0, 300.0);
  // Join lays the trail at the ship, so it is overwritten with 0 to make the delay visible.
  for (int k = 0; k < 60; ++k) shipTrailX[1][k] = shipTrailY[1][k] = 0.0;
  for (int i = 0; i < 9; ++i) UpdatePlayerOptions(1);
  EXPECT_EQ(optionX[1], 0.0);
  UpdatePlayerOptions(1);
  EXPECT_EQ(optionX[1], 100.0);
  EXPECT_EQ(optionY[1], 324.0);
}

TEST_F(PlayerOption, PictureByLongHoldAndThruster) {
  struct Case {
    int left, right, pose;
  } cases[] = {{13, 0, 1}, {12, 0, 0}, {0, 13, 2}, {20, 20, 1}, {0, 0, 0}};
  // A lean needs more than 12 held frames, and left wins when both sides qualify. The thruster
  // cell picks the last digit: 13 left gives 20213.
  for (const Case& c : cases) {
    Join(0, 0, 2, 240.0, 240.0);
    thrusterCell[0] = 3;
    Hold(PAD_LEFT, 0, c.left);
    Hold(PAD_RIGHT, 0, c.right);
    SelectOptionPicture(0);
    EXPECT_EQ(optionImage[0], OptionPic(2, c.pose, 3)) << c.left << "/" << c.right;
  }
  // An option type outside the picture table leaves the old picture alone.
  optionMode[0] = 5;
  optionImage[0] = 1234;
  SelectOptionPicture(0);
  EXPECT_EQ(optionImage[0], 1234);
}

}  // namespace
