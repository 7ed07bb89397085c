/*
 * Runs the continue prompt for a single frame per case and reads the result from the game's
 * globals. Reset builds the moment when both players are down; a test then changes a few values,
 * marks start as pressed, and lets Frame call UpdateContinuePrompt and release the pads. The
 * outcome is either scene 4, the game over, or scene 3 going on with one player in play.
 */
#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "objects/pool.h"
#include "play/continue_prompt.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace {

class ContinueTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    Reset();
  }
  // Both players of a two-player game just went down.
  void Reset() {
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    gameScene = 3;
    sceneFrame = 4321;
    playMode = 0;
    credits = 5;
    livesSetting = 1;
    continueTimer = 0;
    for (int p = 0; p < 2; ++p) {
      playerActive[p] = 0;
      playerLives[p] = 0;
      playerScore[p] = 1000;
      playerShip[p] = p;
      optionMode[p] = p;
      gameOverTimer[p] = 0;
      shotPowerLevel[p] = 5;
      bombStock[p] = 3;
      playerFreeze[p] = 600;
      shipVisible[p] = 0;
    }
  }
};

struct PromptCase {
  const char* name;
  int credits;
  int start0, start1;  // hold counts of start: 1 is a press
  int continues;       // player index, -1 none
};

TEST_F(ContinueTest, DecidedOnTheFirstFrame) {
  const PromptCase cases[] = {
      {"no press ends the game", 5, 0, 0, -1},
      {"no credit ends the game", 0, 1, 1, -1},
      {"start held from before", 5, 7, 0, -1},
      {"player 2 continues", 5, 0, 1, 1},
      {"both press: player 1", 5, 1, 1, 0},
      {"the last credit", 1, 1, 0, 0},
  };
  for (const PromptCase& c : cases) {
    Reset();
    credits = c.credits;
    actionHeld[ACTION_START][0] = c.start0;
    actionHeld[ACTION_START][1] = c.start1;
    PressAction(ACTION_SHOT, 1);  // hurrying only costs a tick
    Frame(UpdateContinuePrompt);
    EXPECT_EQ(continueTimer, 0) << c.name;
    EXPECT_EQ(soundRequest[SE_COUNT], 1) << c.name;
    if (c.continues < 0) {
      EXPECT_EQ(gameScene, 4) << c.name;
      // The game over begins at its own frame 1, while a continue below leaves the play frame at
      // 4321, so the stage goes on where it stopped.
      EXPECT_EQ(sceneFrame, 1) << c.name;
      EXPECT_EQ(credits, c.credits) << c.name;
      EXPECT_EQ(playMode, 0) << c.name;
      continue;
    }
    EXPECT_EQ(gameScene, 3) << c.name;
    EXPECT_EQ(sceneFrame, 4321) << c.name;
    EXPECT_EQ(playMode, 1) << c.name;
    EXPECT_EQ(credits, c.credits - 1) << c.name;
    EXPECT_EQ(playerActive[c.continues], 1) << c.name;
    EXPECT_EQ(playerActive[1 - c.continues], 0) << c.name;
  }
}

TEST_F(ContinueTest, LivesComeFromTheSetting) {
  // Pairs of setting and lives. Settings 0, 1 and 2 give 1, 3 and 5; the values tested outside
  // that range, negative ones included, give 99 like 3 does.
  const int lives[][2] = {{0, 1}, {1, 3}, {2, 5}, {3, 99}, {7, 99}, {-1, 99}};
  for (const auto& l : lives) {
    Reset();
    livesSetting = l[0];
    PressAction(ACTION_START, 0);
    Frame(UpdateContinuePrompt);
    EXPECT_EQ(playerLives[0], l[1]) << l[0];
  }
}

TEST_F(ContinueTest, ContinuingShipIsRestoredAndTheOtherStepsAside) {
  playerShip[1] = 0;
  optionMode[1] = 0;  // the continuing player 2 flies ship 0 with option 0
  // Player 1 holds the same ship as player 2, so the continue has to move it to ship 1.
  playerShip[0] = 0;
  PressAction(ACTION_START, 1);
  Frame(UpdateContinuePrompt);
  EXPECT_EQ(playerScore[1], 1001);  // a continue leaves its mark in the score
  EXPECT_EQ(playerScore[0], 1000);
  EXPECT_EQ(shotPowerLevel[1], 1);
  EXPECT_EQ(bombStock[1], 3);
  EXPECT_EQ(playerFreeze[1], 0);
  EXPECT_EQ(playerInvincible[1], 120);
  EXPECT_EQ(playerShieldTimer[1], 200);
  EXPECT_EQ(shipVisible[1], 1);
  EXPECT_EQ(thrusterOn[1], 1);
  EXPECT_EQ(playerShip[0], 1);
  EXPECT_EQ(optionMode[0], 2);  // its own default 0 is taken
  EXPECT_EQ(shipVisible[0], 0);

  // The carrier comes in at the top of the field.
  ASSERT_GT(objAge[510], 0);
  EXPECT_EQ(objKind[510], 0);
  EXPECT_EQ(objVariant[510], 11);
  EXPECT_EQ(objX[510], 240.0);
  EXPECT_EQ(objY[510], -24.0);
  EXPECT_EQ(objLife[510], 1000);

  // A second game over, a second continue: the score counts them.
  playMode = 0;
  // No Reset here: the score must still hold 1001 so that the second continue can turn it into
  // 1002.
  playerActive[1] = 0;
  PressAction(ACTION_START, 1);
  Frame(UpdateContinuePrompt);
  EXPECT_EQ(playerScore[1], 1002);
  EXPECT_EQ(optionMode[0], 2);
}

}  // namespace
