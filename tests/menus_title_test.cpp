/*
 * Checks the title scene: starting a game, changing difficulty and stage, and fading out to the
 * ship select. Reset puts sceneFrame in the middle of the attract cycle with both pads unlocked;
 * each test sets what it needs and calls UpdateTitleScene through Frame. The scene is steered by
 * sceneFrame: a start jumps to TITLE_STARTED, and counting on from there leads to scene 2. A
 * playerFreeze above 0 locks that player's pad.
 */
#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/session.h"
#include "shell/title.h"

namespace {

class TitleTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    Reset();
  }
  void Reset() {
    gameScene = 1;
    sceneFrame = 300;
    difficulty = 2;
    stageNumber = 1;
    credits = 9;
    playMode = 0;
    for (int p = 0; p < 2; ++p) {
      playerActive[p] = 0;
      playerFreeze[p] = 0;
    }
  }
};

struct StartCase {
  const char* name;
  int credits, frame;
  bool start1, start2;
  int freeze2;
  // expected
  int playMode, active0, active1, creditsAfter, frameAfter;
};

TEST_F(TitleTest, StartsByCreditsAndPads) {
  // Pad 1 starts a game for one and pays one credit. Pad 2 brings in both players for two credits,
  // but with a single credit it plays alone. Start is read from frame 10 on and no longer during
  // the fade.
  const StartCase cases[] = {
      {"no credit, pad 1", 0, 300, true, false, 0, 0, 0, 0, 0, 301},
      {"no credit, pad 2", 0, 300, false, true, 0, 0, 0, 0, 0, 301},
      {"one credit, pad 1", 1, 300, true, false, 0, 1, 1, 0, 0, TITLE_STARTED},
      {"one credit, pad 2 alone", 1, 300, false, true, 0, 1, 0, 1, 0, TITLE_STARTED},
      {"two credits, pad 2 brings both", 2, 300, false, true, 0, 2, 1, 1, 0, TITLE_STARTED},
      {"pad 2 locked", 5, 300, false, true, 150, 0, 0, 0, 5, 301},
      {"both pads: pad 1 wins", 9, 300, true, true, 0, 1, 1, 0, 8, TITLE_STARTED},
      {"frame 2 ignored", 9, 2, true, false, 0, 0, 0, 0, 9, 3},
      {"frame 9 ignored", 9, 9, true, false, 0, 0, 0, 0, 9, 10},
      {"frame 10 taken", 9, 10, true, false, 0, 1, 1, 0, 8, TITLE_STARTED},
      {"during the fade", 9, 10050, false, true, 0, 0, 0, 0, 9, 10051},
  };
  for (const StartCase& c : cases) {
    Reset();
    credits = c.credits;
    sceneFrame = c.frame;
    playerFreeze[1] = c.freeze2;
    if (c.start1) PressAction(ACTION_START, 0);
    if (c.start2) PressAction(ACTION_START, 1);
    Frame(UpdateTitleScene);
    EXPECT_EQ(playMode, c.playMode) << c.name;
    EXPECT_EQ(playerActive[0], c.active0) << c.name;
    EXPECT_EQ(playerActive[1], c.active1) << c.name;
    EXPECT_EQ(credits, c.creditsAfter) << c.name;
    // A start sets the frame without counting it on, whereas an idle call adds 1.
    EXPECT_EQ(sceneFrame, c.frameAfter) << c.name;
  }
}

TEST_F(TitleTest, HeldStartIsNoPress) {
  HoldAction(ACTION_START, 0);
  Frame(UpdateTitleScene);
  EXPECT_EQ(playMode, 0);
  EXPECT_EQ(credits, 9);
}

struct ChoiceCase {
  const char* name;
  int frame, difficulty, stage;
  // Rows of the pad table, pressed on pad 1 and pad 2.
  int pad1Row, pad2Row;  // -1: nothing pressed
  int difficultyAfter, stageAfter, frameAfter;
};

TEST_F(TitleTest, ChoicesWrapAndReplayTheRanking) {
  // A new difficulty after frame 500 goes back to 500, which the same call counts on to 501.
  // Before that the cycle just runs on, and a change of stage never moves it: 800 becomes 801. Two
  // pads pressing up count twice, so 3 becomes 1.
  const ChoiceCase cases[] = {
      {"down at 800 back to 500", 800, 2, 1, PAD_DOWN, -1, 3, 1, 501},
      {"up at 300 runs on", 300, 2, 1, PAD_UP, -1, 1, 1, 301},
      {"up at exactly 500", 500, 3, 1, PAD_UP, -1, 2, 1, 501},
      {"down wraps 4 to 1", 300, 4, 1, PAD_DOWN, -1, 1, 1, 301},
      {"up wraps 1 to 4", 300, 1, 1, PAD_UP, -1, 4, 1, 301},
      {"both pads up: twice", 300, 3, 1, PAD_UP, PAD_UP, 1, 1, 301},
      {"right wraps 3 to 1", 800, 2, 3, PAD_RIGHT, -1, 2, 1, 801},
      {"left wraps 1 to 3", 300, 2, 1, -1, PAD_LEFT, 2, 3, 301},
      {"end of the cycle", TITLE_CYCLE_LAST, 2, 1, -1, -1, 2, 1, TITLE_CYCLE_FIRST},
  };
  for (const ChoiceCase& c : cases) {
    Reset();
    sceneFrame = c.frame;
    difficulty = c.difficulty;
    stageNumber = c.stage;
    if (c.pad1Row >= 0) Press(c.pad1Row, 0);
    if (c.pad2Row >= 0) Press(c.pad2Row, 1);
    Frame(UpdateTitleScene);
    EXPECT_EQ(difficulty, c.difficultyAfter) << c.name;
    EXPECT_EQ(stageNumber, c.stageAfter) << c.name;
    EXPECT_EQ(sceneFrame, c.frameAfter) << c.name;
  }
}

TEST_F(TitleTest, LockedPadChangesNothing) {
  // Even the smallest lock value has to block the pad.
  playerFreeze[0] = 1;
  Press(PAD_DOWN, 0);
  Press(PAD_RIGHT, 0);
  Frame(UpdateTitleScene);
  EXPECT_EQ(difficulty, 2);
  EXPECT_EQ(stageNumber, 1);
}

TEST_F(TitleTest, SoftResetEntersAtZeroAndSetsUpNextFrame) {
  sceneFrame = 0;
  stageNumber = 3;
  playMode = 2;
  playerActive[1] = 1;
  playerFreeze[0] = 150;
  Frame(UpdateTitleScene);
  EXPECT_EQ(sceneFrame, 1);
  // Frame 0 only counts on; the old stage is still there until the set-up at frame 1 puts it back
  // to 1.
  EXPECT_EQ(stageNumber, 3);
  Frame(UpdateTitleScene);
  EXPECT_EQ(sceneFrame, TITLE_CYCLE_FIRST);
  EXPECT_EQ(stageNumber, 1);
  EXPECT_EQ(playMode, 0);
  EXPECT_EQ(playerActive[1], 0);
  EXPECT_EQ(playerFreeze[0], 0);
  EXPECT_EQ(fadeAlpha, 256);
  EXPECT_EQ(fadeStep, -2);
  EXPECT_EQ(soundRequest[SE_DECIDE], 1);
}

TEST_F(TitleTest, StartFadesOutAndHandsOverWithDefaultChoices) {
  StartPlatform();
  // With a single credit pad 2 starts alone, which leaves player 1 out of play for the checks at
  // the end.
  credits = 1;
  playerShip[0] = 1;
  optionMode[0] = 2;
  playerShip[1] = 0;
  optionMode[1] = 2;
  PressAction(ACTION_START, 1);
  Frame(UpdateTitleScene);
  ASSERT_EQ(sceneFrame, TITLE_STARTED);

  // Pad 2 started, pad 1 is still free on the next frame: a difficulty change
  // there must not throw the started game back into the attract cycle.
  Press(PAD_UP, 0);
  Frame(UpdateTitleScene);
  EXPECT_EQ(sceneFrame, TITLE_STARTED + 1);
  // The first frame of the fade locks both pads, but the press of up in that same frame still
  // counts and takes the difficulty from 2 to 1.
  EXPECT_EQ(playerFreeze[0], 150);
  EXPECT_EQ(playerFreeze[1], 150);
  EXPECT_EQ(fadeStep, 4);
  EXPECT_GT(bgImage[0], 0);
  EXPECT_GT(bgImage[1], 0);

  // The frame above was the first of the fade, so the count starts at 1 and runs through
  // TITLE_TO_SELECT itself.
  int passes = 1;
  while (gameScene == 1 && passes < 500) {
    Press(PAD_DOWN, 0);  // locked during the fade
    Frame(UpdateTitleScene);
    ++passes;
  }
  EXPECT_EQ(passes, TITLE_TO_SELECT - TITLE_STARTED + 1);
  // Still 1: had the lock failed, the presses of down in the loop would have changed it.
  EXPECT_EQ(difficulty, 1);
  EXPECT_EQ(gameScene, 2);
  EXPECT_EQ(sceneFrame, 1);
  // Only the player in play gets the default pair.
  EXPECT_EQ(playerShip[1], 1);
  // Player 2's defaults equal its index, 1 and 1. Player 1 is not in play and keeps ship 1 and
  // option 2, where its own defaults would be 0 and 0.
  EXPECT_EQ(optionMode[1], 1);
  EXPECT_EQ(playerShip[0], 1);
  EXPECT_EQ(optionMode[0], 2);
}

}  // namespace
