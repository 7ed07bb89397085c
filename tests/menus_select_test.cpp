/*
 * Drives the ship and option choice through UpdateSelectScene, one frame per call. Reset starts
 * behind the set-up frame, so the choice tests need no platform; pad presses then move selectStep
 * from ship to option to done. Confirming moves sceneFrame to the start of a countdown, and at
 * SELECT_TO_PLAY_FRAME the scene hands over to play. With two players, ships and options are kept
 * different, and the second to finish starts the countdown anew.
 */
#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/select.h"
#include "shell/session.h"

namespace {

class SelectTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    Reset();
  }
  // A one-player game of player index `p` past the set-up frame, with the
  // title's default choices.
  void Reset(int p = 0) {
    gameScene = 2;
    sceneFrame = 2;
    stageNumber = 1;
    stageArea = 1;
    playMode = 1;
    for (int q = 0; q < 2; ++q) {
      playerActive[q] = q == p ? 1 : 0;
      selectStep[q] = 0;
      playerShip[q] = q;
      optionMode[q] = q;
    }
  }
};

TEST_F(SelectTest, OnePlayerChoosesAndPlayStarts178FramesAfterConfirming) {
  Press(PAD_LEFT, 0);  // ship 0 -> 1 (wraps)
  Frame(UpdateSelectScene);
  EXPECT_EQ(playerShip[0], 1);
  EXPECT_EQ(soundRequest[SE_CURSOR], 1);
  PressAction(ACTION_SHOT, 0);
  Frame(UpdateSelectScene);
  EXPECT_EQ(selectStep[0], SELECT_OPTION);
  Press(PAD_LEFT, 0);  // option 0 -> 2 (wraps)
  Frame(UpdateSelectScene);
  EXPECT_EQ(optionMode[0], 2);
  // Right from option 2 wraps to 0 and left goes back to 2, so the ring of three closes in both
  // directions.
  Press(PAD_RIGHT, 0);
  Frame(UpdateSelectScene);
  Press(PAD_LEFT, 0);
  Frame(UpdateSelectScene);
  EXPECT_EQ(optionMode[0], 2);

  PressAction(ACTION_SHOT, 0);
  Frame(UpdateSelectScene);
  EXPECT_EQ(selectStep[0], SELECT_DONE);
  // The confirming call sets the frame and then still counts it on, hence the 1 more.
  EXPECT_EQ(sceneFrame, SELECT_ONE_DONE_FRAME + 1);
  PressAction(ACTION_SHOT, 0);  // nothing more to confirm
  Frame(UpdateSelectScene);
  EXPECT_EQ(selectStep[0], SELECT_DONE);

  // Starts at 1 because the idle shot above already used up the first frame of the countdown.
  int passes = 1;
  while (gameScene == 2 && passes < 1000) {
    Frame(UpdateSelectScene);
    ++passes;
    // The frame is counted on at the end of a call, so this value means that SELECT_FADE_FRAME has
    // just run.
    if (sceneFrame == SELECT_FADE_FRAME + 1) {
      EXPECT_EQ(fadeStep, 4);
    }
  }
  EXPECT_EQ(passes, 178);
  EXPECT_EQ(gameScene, 3);
  EXPECT_EQ(sceneFrame, 1);
  EXPECT_EQ(lateStart, 0);
  EXPECT_EQ(playerShip[0], 1);
  EXPECT_EQ(optionMode[0], 2);
}

TEST_F(SelectTest, NobodyConfirmingStillStartsPlayInTheEnd) {
  int passes = 0;
  while (gameScene == 2 && passes < 20000) {
    Frame(UpdateSelectScene);
    ++passes;
  }
  // Frames 2 up to and including SELECT_TO_PLAY_FRAME each take one call, which gives the last
  // minus the first plus 1.
  EXPECT_EQ(passes, SELECT_TO_PLAY_FRAME - 2 + 1);  // some 160 seconds of frames
  EXPECT_EQ(selectStep[0], SELECT_SHIP);
}

TEST_F(SelectTest, LateStartByStartStage) {
  const int stages[][3] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 1}, {1, 2, 1}};  // stage, area, lateStart
  for (const auto& s : stages) {
    Reset();
    stageNumber = s[0];
    stageArea = s[1];
    // Jumps to the hand-over frame, so a single call settles lateStart. Only stage 1, area 1
    // leaves it at 0.
    sceneFrame = SELECT_TO_PLAY_FRAME;
    Frame(UpdateSelectScene);
    EXPECT_EQ(lateStart, s[2]) << s[0] << " " << s[1];
    EXPECT_EQ(gameScene, 3);
  }
}

struct JoinCase {
  const char* name;
  int joiner;                       // player index pressing start
  int ship, option, step;           // of the player already in play
  int shipAfter, optionAfter, stepAfter;  // of the joiner
};

TEST_F(SelectTest, JoinerTakesTheOtherShipAndAFreeOption) {
  // The joiner gets the ship the other does not fly. Its option is its own player index unless
  // that is taken, then 2: player 1 joining a player with option 0 gets 2. It enters at the
  // other's step, but a finished player's step 2 becomes 1, so the joiner can still choose an
  // option.
  const JoinCase cases[] = {
      {"2 joins at the ship step", 1, 0, 0, 0, 1, 1, 0},
      {"2 joins after the ship", 1, 1, 1, 1, 0, 2, 1},
      {"2 joins during the countdown", 1, 0, 2, 2, 1, 1, 1},
      {"1 joins at the ship step", 0, 1, 1, 0, 0, 0, 0},
      {"1 joins after the ship", 0, 0, 0, 1, 1, 2, 1},
      {"1 joins, other has option 2", 0, 1, 2, 1, 0, 0, 1},
  };
  for (const JoinCase& c : cases) {
    int other = 1 - c.joiner;
    // Makes the other player the only one in play, with the joiner still at step 0.
    Reset(other);
    playerShip[other] = c.ship;
    optionMode[other] = c.option;
    selectStep[other] = c.step;
    PressAction(ACTION_START, c.joiner);
    Frame(UpdateSelectScene);
    EXPECT_EQ(playMode, 2) << c.name;
    EXPECT_EQ(playerActive[c.joiner], 1) << c.name;
    EXPECT_EQ(playerShip[c.joiner], c.shipAfter) << c.name;
    EXPECT_EQ(optionMode[c.joiner], c.optionAfter) << c.name;
    EXPECT_EQ(selectStep[c.joiner], c.stepAfter) << c.name;
    EXPECT_NE(optionMode[0], optionMode[1]) << c.name;
  }
}

TEST_F(SelectTest, TwoPlayersSwapShipsAndNeverShareAnOption) {
  Reset();
  playMode = 2;
  playerActive[1] = 1;
  // There are just two ships, so a move by one player swaps both: 0 and 1 become 1 and 0.
  Press(PAD_LEFT, 1);
  Frame(UpdateSelectScene);
  EXPECT_EQ(playerShip[0], 1);
  EXPECT_EQ(playerShip[1], 0);
  Press(PAD_RIGHT, 0);
  Frame(UpdateSelectScene);
  EXPECT_EQ(playerShip[0], 0);
  Press(PAD_LEFT, 0);
  Press(PAD_LEFT, 1);  // both in one frame: swapped and swapped back
  Frame(UpdateSelectScene);
  EXPECT_EQ(playerShip[0], 0);

  // Every pair of different options, every direction, on either pad.
  for (int mine = 0; mine < 3; ++mine) {
    for (int theirs = 0; theirs < 3; ++theirs) {
      if (mine == theirs) continue;
      for (int row : {PAD_LEFT, PAD_RIGHT}) {
        for (int p = 0; p < 2; ++p) {
          selectStep[0] = selectStep[1] = SELECT_OPTION;
          optionMode[p] = mine;
          optionMode[1 - p] = theirs;
          Press(row, p);
          Frame(UpdateSelectScene);
          // Adding 2 modulo 3 is a step to the left that never goes negative. If the other player
          // holds the result, the move goes one further: from 0 with 2 taken, left gives 2 and
          // then 1.
          int expected = row == PAD_LEFT ? (mine + 2) % 3 : (mine + 1) % 3;
          if (expected == theirs) expected = row == PAD_LEFT ? (expected + 2) % 3 : (expected + 1) % 3;
          EXPECT_EQ(optionMode[p], expected) << mine << theirs << row << p;
          EXPECT_EQ(optionMode[1 - p], theirs);
        }
      }
    }
  }
}

TEST_F(SelectTest, TwoPlayersFinishingRestartTheCountdown) {
  playMode = 2;
  playerActive[1] = 1;
  PressAction(ACTION_SHOT, 1);  // at the ship step either player fixes both ships
  Frame(UpdateSelectScene);
  EXPECT_EQ(selectStep[0], SELECT_OPTION);
  EXPECT_EQ(selectStep[1], SELECT_OPTION);
  PressAction(ACTION_SHOT, 0);
  Frame(UpdateSelectScene);
  EXPECT_EQ(selectStep[0], SELECT_DONE);
  // The second player to confirm must pull the frame back from here, so that both get a full
  // countdown.
  sceneFrame = 10050;  // well into a countdown
  PressAction(ACTION_SHOT, 1);
  Frame(UpdateSelectScene);
  EXPECT_EQ(selectStep[0], SELECT_BOTH_DONE);
  EXPECT_EQ(selectStep[1], SELECT_BOTH_DONE);
  EXPECT_EQ(sceneFrame, SELECT_TWO_DONE_FRAME);  // set, not counted on
  Frame(UpdateSelectScene);
  EXPECT_EQ(sceneFrame, SELECT_TWO_DONE_FRAME + 1);
}

TEST_F(SelectTest, SetUpFrameLoadsTheMenusAndIgnoresStaleSteps) {
  StartPlatform();
  sceneFrame = 1;
  selectStep[0] = SELECT_OPTION;  // what a timed-out name entry leaves behind
  showHiScore = 1;
  // Had the set-up frame read this shot, the step would end at the option and not at the ship.
  PressAction(ACTION_SHOT, 0);
  Frame(UpdateSelectScene);
  EXPECT_EQ(sceneFrame, 2);
  EXPECT_EQ(selectStep[0], SELECT_SHIP);
  EXPECT_EQ(showHiScore, 0);
  EXPECT_GT(bgmHandle[0], 0);
  EXPECT_EQ(HeadlessVoiceCount(bgmHandle[0]), 1);
}

}  // namespace
