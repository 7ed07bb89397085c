/*
 * Feeds button masks to the headless platform and checks the hold counts they produce. Each poll
 * raises padHeld for the inputs that are down and zeroes the rest; actionHeld then takes the count
 * of the button its buttonMap entry names. Tests plant padHeld values beforehand to make each
 * button recognisable by its count.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/pads.h"

namespace {

constexpr int UP = 0x8, DOWN = 0x1, LEFT = 0x2, RIGHT = 0x4;
constexpr int ALL_BUTTONS = 0x3FF0;
// Buttons count from 1 and sit above the four direction bits: button 1 is 0x10 and button 10 is
// 0x2000, which together fill ALL_BUTTONS.
int Button(int b) { return 0x10 << (b - 1); }

class Pads : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformSetHeadless(true);
    // If this fails, googletest skips the test body but still runs TearDown.
    ASSERT_EQ(InitPlatform(), 0);
    HeadlessSetPad(1, 0);
    HeadlessSetPad(2, 0);
    // The counts and the map are globals that outlive a test, so both are cleared; a map value of
    // 0 means unassigned.
    for (auto& row : padHeld) row[0] = row[1] = 0;
    for (auto& entry : buttonMap) entry[0] = entry[1] = 0;
  }
  void TearDown() override { EndPlatform(); }

  // One call is one pass, adding at most 1 to a count. The masks must be set before the polls.
  static void Poll(int pad1, int pad2) {
    HeadlessSetPad(1, pad1);
    HeadlessSetPad(2, pad2);
    ProcessWindowMessages();
    PollPad1();
    PollPad2();
  }
};

TEST_F(Pads, HoldCountsRiseWhileHeldAndRestartAfterRelease) {
  buttonMap[0][0] = 1;  // shot on button 1
  std::vector<int> counts;
  for (int held : {1, 1, 1, 0, 1}) {
    Poll(held ? Button(1) : 0, 0);
    counts.push_back(actionHeld[ACTION_SHOT][0]);
    EXPECT_EQ(padHeld[PAD_BUTTON_FIRST][0], actionHeld[ACTION_SHOT][0]);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_EQ(padHeld[PAD_BUTTON_FIRST][1], 0) << "pad 2 stays untouched";
}

TEST_F(Pads, OppositeDirectionsBothCount) {
  Poll(UP | DOWN | LEFT | RIGHT, LEFT | RIGHT);
  Poll(UP | DOWN | LEFT | RIGHT, LEFT | RIGHT);
  for (int row : {PAD_UP, PAD_DOWN, PAD_LEFT, PAD_RIGHT}) EXPECT_EQ(padHeld[row][0], 2) << row;
  EXPECT_EQ(padHeld[PAD_UP][1], 0);
  EXPECT_EQ(padHeld[PAD_DOWN][1], 0);
  EXPECT_EQ(padHeld[PAD_LEFT][1], 2);
  EXPECT_EQ(padHeld[PAD_RIGHT][1], 2);
}

// Each action reads its own map entry: with entry e on button e + 1, an action
// shows which button it followed.
TEST_F(Pads, EveryActionFollowsItsMapEntry) {
  struct Case {
    int action;
    int entry;
  };
  const Case cases[] = {{ACTION_SHOT, 0},   {ACTION_BOMB, 1},   {ACTION_SLOW, 2},
                        {ACTION_SPARE3, 3}, {ACTION_START, 6},  {ACTION_QUIT, 7},
                        {ACTION_SPARE6, 8}, {ACTION_SPARE7, 4}, {ACTION_SPARE8, 5}};
  for (int e = 0; e < MAP_ENTRIES; ++e) buttonMap[e][1] = e + 1;
  // Button b is held for 10 * b passes' worth of count.
  for (int b = 1; b <= PAD_BUTTONS; ++b) padHeld[PAD_BUTTON_FIRST + b - 1][1] = 10 * b;
  Poll(0, ALL_BUTTONS);
  // The action bound to entry 7 follows button 8, so it reads 80 + 1 = 81.
  for (const Case& c : cases) EXPECT_EQ(actionHeld[c.action][1], 10 * (c.entry + 1) + 1) << "action " << c.action;
}

TEST_F(Pads, MapValuesThatNameNoButtonReadAsUnassigned) {
  struct Case {
    int mapValue;
    int expected;
  };
  const Case cases[] = {{0, 0}, {1, 11}, {10, 101}, {11, 0}, {255, 0}, {-1, 0}, {-100000, 0}, {1 << 30, 0}};
  for (const Case& c : cases) {
    // Planted anew for each case because every poll adds 1; otherwise the third case would read
    // 103, not 101.
    for (int b = 1; b <= PAD_BUTTONS; ++b) padHeld[PAD_BUTTON_FIRST + b - 1][0] = 10 * b;
    buttonMap[0][0] = c.mapValue;
    Poll(ALL_BUTTONS, 0);
    EXPECT_EQ(actionHeld[ACTION_SHOT][0], c.expected) << "map value " << c.mapValue;
  }
}

}  // namespace
