/*
 * Sets up a player's ship, stock and held buttons, runs the firing code and reads the results back
 * from the game's global arrays of shots, objects and cool-downs. The first three tests call the
 * firing step directly for one player, so they see the effect of a single call. The last two run
 * whole play frames, where turns and cool-downs decide when the next shot or bomb comes. Because
 * the arrays are global, tests that loop over cases clear or set what an earlier case may have
 * left behind.
 */
#include <vector>

#include "objects/angles.h"
#include "play/firing.h"
#include "play/play_scene.h"
#include "play_fixture.h"

namespace {

using Firing = PlayTest;

// A slot counts as live while its age is above 0. Both ends are included and the result is in
// rising order, so front() and back() give the lowest and highest slot.
std::vector<int> LiveSlots(int first, int last) {
  std::vector<int> slots;
  for (int s = first; s <= last; ++s)
    if (objAge[s] > 0) slots.push_back(s);
  return slots;
}

TEST_F(Firing, FireFeedsShipAndOptionTogether) {
  Join(0, 1, 1, 240.0, 300.0);
  Act(ACTION_SHOT, 0, 3);
  RunPlayerFiring(0);
  EXPECT_EQ(shotAlive[0][0], 1);
  EXPECT_EQ(optShotAlive[0][0], 1);
  EXPECT_EQ(mainShotCooldown[0], 5);
  EXPECT_EQ(optionShotCooldown[0], 4);

  // Each under its own cool-down; focus picks the focused form.
  mainShotCooldown[0] = 0;
  // Still counting, so the option must hold its fire while the ship, at 0, shoots. The ship's new
  // cool-down of 4 instead of 5 shows the focused form.
  optionShotCooldown[0] = 2;
  Act(ACTION_SLOW, 0, 3);
  RunPlayerFiring(0);
  EXPECT_EQ(mainShotCooldown[0], 4);
  EXPECT_EQ(optShotAlive[0][1], 0);
}

TEST_F(Firing, StockBombRingAndStockRules) {
  // A bomb takes one from the stock. If more than 5 are left, the stock drops to 5 and the gauge
  // is set to 35: 7 leaves 6, so it ends at 5 and 35, while 6 leaves 5 and the gauge keeps its 3.
  struct Case {
    int stock, gauge, wantStock, wantGauge;
  } cases[] = {{2, 10, 1, 10}, {6, 3, 5, 3}, {7, 3, 5, 35}, {12, 0, 5, 35}};
  for (const Case& c : cases) {
    // Pieces from the case before would otherwise be counted too. The checks after the loop
    // therefore see the ring of the last case alone.
    for (int s = 800; s < 900; ++s) ClearSlot(s);
    Join(1, 0, 0, 200.0, 300.0);
    bombStock[1] = c.stock;
    itemGauge[1] = c.gauge;
    Act(ACTION_BOMB, 1, 40);  // held, not just pressed
    RunPlayerFiring(1);
    EXPECT_EQ(bombStock[1], c.wantStock) << c.stock;
    EXPECT_EQ(itemGauge[1], c.wantGauge) << c.stock;
  }
  EXPECT_EQ(bombCooldown[1], 180);
  EXPECT_EQ(barrierTimer[1], 170);
  std::vector<int> pieces = LiveSlots(800, 899);
  ASSERT_EQ(pieces.size(), 36u);
  EXPECT_EQ(pieces.front(), 850);  // player index 1's range
  EXPECT_EQ(pieces.back(), 885);
  // 36 pieces 10 degrees apart make a full circle, from 0 to 350.
  for (int k = 0; k < 36; ++k) {
    EXPECT_EQ(objAngle[850 + k], 10.0 * k);
    EXPECT_EQ(objSpeed[850 + k], 4.0);
    EXPECT_EQ(objX[850 + k], 200.0);
  }
}

TEST_F(Firing, GaugeBurstWhenTheStockIsEmpty) {
  // The gauge gives the number of pieces and is used up. They start at 180 and are spread by 360 /
  // gauge without its fraction: 7 gives steps of 51, up to 180 + 6 * 51 = 486, which is not
  // brought back below 360.
  struct Case {
    int gauge;
    std::vector<double> angles;
  } cases[] = {
      {1, {180}},
      {7, {180, 231, 282, 333, 384, 435, 486}},
      {0, {}},
  };
  for (const Case& c : cases) {
    for (int s = 800; s < 900; ++s) ClearSlot(s);
    Join(0, 0, 0, 200.0, 300.0);
    bombStock[0] = 0;
    barrierTimer[0] = 0;
    itemGauge[0] = c.gauge;
    Act(ACTION_BOMB, 0, 1);
    RunPlayerFiring(0);
    std::vector<int> pieces = LiveSlots(800, 899);
    ASSERT_EQ(pieces.size(), c.angles.size()) << "gauge " << c.gauge;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i], 800 + static_cast<int>(i));
      EXPECT_EQ(objAngle[pieces[i]], c.angles[i]);
      EXPECT_EQ(objSpeed[pieces[i]], 8.0);
    }
    bool burst = c.gauge > 0;
    // With an empty gauge nothing is fired and no cool-down or barrier starts.
    EXPECT_EQ(bombCooldown[0], burst ? 120 : 0) << "gauge " << c.gauge;
    EXPECT_EQ(barrierTimer[0], burst ? 120 : 0) << "gauge " << c.gauge;
    EXPECT_EQ(itemGauge[0], 0);
    EXPECT_EQ(bombStock[0], 0);
  }
}

// Over whole play frames: the players take turns by frame parity, and a
// volley with cool-down n comes again after n frames (n even) or n + 1 (odd).
TEST_F(Firing, CadenceOverPlayFrames) {
  // A player's turn comes every second frame, so an odd cool-down runs out between turns: 5 is
  // seen as 6, while 4 stays 4.
  struct Case {
    int ship, mode;
    int expectMainEvery, expectOptionEvery;
  } cases[] = {{0, 0, 6, 8}, {1, 1, 6, 4}, {1, 2, 6, 16}};
  for (const Case& c : cases) {
    for (int p = 0; p < 2; ++p)
      for (int e = 0; e < MAIN_SHOTS; ++e) shotAlive[p][e] = 0;
    for (int p = 0; p < 2; ++p)
      for (int e = 0; e < OPTION_SHOTS; ++e) optShotAlive[p][e] = 0;
    playMode = 1;
    // Matches the loop's first frame number, so the parity of frame below is the parity the scene
    // uses for turns.
    sceneFrame = 100;
    Join(0, c.ship, c.mode, 240.0, 400.0);
    Act(ACTION_SHOT, 0, 5);
    std::vector<int> mainFrames, optionFrames;
    for (int frame = 100; frame < 150; ++frame) {
      // Cleared before each update, so a request found afterwards means a volley in this very
      // frame.
      soundRequest[SE_MAIN_SHOT] = soundRequest[SE_OPTION_SHOT] = 0;
      UpdatePlayScene();
      if (soundRequest[SE_MAIN_SHOT]) mainFrames.push_back(frame);
      if (soundRequest[SE_OPTION_SHOT]) optionFrames.push_back(frame);
    }
    ASSERT_GE(mainFrames.size(), 3u);
    ASSERT_GE(optionFrames.size(), 2u);
    EXPECT_EQ(mainFrames[0] % 2, 0);  // player index 0 on even frames
    EXPECT_EQ(mainFrames[1] - mainFrames[0], c.expectMainEvery);
    EXPECT_EQ(optionFrames[1] - optionFrames[0], c.expectOptionEvery);
  }
}

// A held bomb repeats whenever the cool-down has run out: stock, stock, then
// the gauge.
TEST_F(Firing, HeldBombRepeats) {
  Join(0, 0, 0, 240.0, 400.0);
  bombStock[0] = 2;
  itemGauge[0] = 5;
  Act(ACTION_BOMB, 0, 9);
  std::vector<int> bombs;
  for (int frame = 0; frame < 400; ++frame) {
    // The cool-down otherwise only counts down, so a rise marks the frame of a bomb.
    int before = bombCooldown[0];
    UpdatePlayScene();
    if (bombCooldown[0] > before) bombs.push_back(frame);
  }
  ASSERT_EQ(bombs.size(), 3u);
  EXPECT_EQ(bombs[1] - bombs[0], 180);
  EXPECT_EQ(bombs[2] - bombs[1], 180);
  EXPECT_EQ(bombStock[0], 0);
  EXPECT_EQ(itemGauge[0], 0);
  // The last bomb is the gauge burst, with a cool-down of 120, and its own frame already counts
  // one off. Fired at frame 360, it has 40 updates behind it at the end and 80 left.
  EXPECT_EQ(bombCooldown[0], 120 - (400 - bombs[2]));
}

}  // namespace
