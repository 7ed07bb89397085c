/*
 * Checks the state in which StartArea leaves the game, the pace at which map rows follow from it,
 * and the hand-back of control by ResetHudForStageStart. Each test first fills the globals with
 * values that differ from the expected ones, so a field the code does not write shows up.
 * StartArea is called directly, without the play frame around it, so the row test does the
 * countdown itself.
 */
#include <vector>

#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "play/player.h"
#include "shell/draw_state.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/stage_start.h"
#include "stages_fixture.h"

namespace {

using StagesStartTest = StagesTest;

TEST_F(StagesStartTest, EveryStageStartsAtRowTwentyWithAnEmptyPoolAndAWhiteFadeIn) {
  struct Case {
    int stage;
    double speed;
    double scrollY;
  };
  const Case cases[] = {{1, 0.25, 6720.0}, {2, 0.5, 9600.0}, {3, 0.25, 6720.0}, {8, 0.5, 9600.0}};
  for (const Case& c : cases) {
    stageNumber = c.stage;
    stageArea = 1;
    sceneFrame = 77;
    // Lands in slot 510 as kind 7, variant 3, which the checks after the start rely on.
    SpawnObject(CAT_AIR_ENEMY, 3, -1, 100, 123.0, 45.0, 0.0, 0.0, 0, 7);
    objScale[510] = 2.5;
    objAge[4000] = 9;
    cameraX = 3.0;
    mapRow = 300;
    rowScrollLeft = 5.0;
    bgLayerOn[1] = 1;
    bgAlpha[0] = bgAlpha[1] = 10.0;
    showStageLabel = showDifficulty = showStageIcon = showTopStrip = showBottomStrip = 1;
    showVersusResult = bossGauge = 1;
    itemCount[1][10] = 4;
    extraFrameDelay = 15;  // left over from a boss's slow motion

    StartArea();

    SCOPED_TRACE(c.stage);
    EXPECT_EQ(cameraX, 50.0);
    // Goes through the whole pool, since a stale age or scale in any layer would carry over into
    // the new stage.
    for (int slot = 0; slot < POOL_SLOTS; ++slot) {
      ASSERT_EQ(objAge[slot], 0) << slot;
      ASSERT_EQ(objScale[slot], 1.0) << slot;
    }
    // Freed by the age alone: the last occupant's fields stay.
    EXPECT_EQ(objKind[510], 7);
    EXPECT_EQ(objVariant[510], 3);
    EXPECT_EQ(objX[510], 123.0);
    EXPECT_EQ(mapRow, 20);
    EXPECT_EQ(rowScrollLeft, 24.0);
    EXPECT_EQ(bgScrollSpeed[0], c.speed);
    EXPECT_EQ(bgScrollY[0], c.scrollY);
    EXPECT_EQ(bgLayerOn[0], 1);
    EXPECT_EQ(bgLayerOn[1], 0);
    EXPECT_EQ(bgAlpha[0], 255.0);
    EXPECT_EQ(bgAlpha[1], 255.0);
    EXPECT_EQ(fadeTimer, 128);
    EXPECT_EQ(fadeAlpha, 256);
    EXPECT_EQ(fadeStep, -4);
    EXPECT_EQ(fadeColor, 1);
    EXPECT_EQ(showHiScore, 1);
    // One sum for all seven switches, which were each set to 1 above.
    EXPECT_EQ(showStageLabel + showDifficulty + showStageIcon + showTopStrip + showBottomStrip +
                  showVersusResult + bossGauge,
              0);
    EXPECT_EQ(itemCount[1][10], 0);
    EXPECT_EQ(extraFrameDelay, 0);
    EXPECT_EQ(sceneFrame, 77);  // the stage clear and the select scene set these
    EXPECT_EQ(stageArea, 1);
  }
}

TEST_F(StagesStartTest, ShipSwitchesOnlyForPlayersInPlayButTheFirstLivesAlways) {
  // Player 0 is out and player 1 is in, and both begin with the same values. Each switch is preset
  // to the opposite of what the start writes, so an untouched one is easy to tell: thrusterOn
  // stays 1 for player 0 and drops to 0 for player 1.
  playerActive[0] = 0;
  playerActive[1] = 1;
  shipVisible[0] = shipVisible[1] = 0;
  thrusterOn[0] = thrusterOn[1] = 1;
  showLives[0] = showLives[1] = 0;
  showPowerGauge[0] = showPowerGauge[1] = 1;
  stageNumber = 2;

  StartArea();

  EXPECT_EQ(shipVisible[0], 0);
  EXPECT_EQ(thrusterOn[0], 1);
  EXPECT_EQ(showPowerGauge[0], 1);
  // The exception: the lives are shown even for a first player who is not in play.
  EXPECT_EQ(showLives[0], 1);
  EXPECT_EQ(shipVisible[1], 1);
  EXPECT_EQ(thrusterOn[1], 0);
  EXPECT_EQ(showLives[1], 1);
  EXPECT_EQ(showPowerGauge[1], 0);
  EXPECT_EQ(showPlayerLabel[1], 1);
}

TEST_F(StagesStartTest, RowsArriveOnTheFramesTheScrollSpeedGives) {
  struct Case {
    int stage;
    std::vector<int> rowFrames;  // sceneFrame of rows 21, 22, ... up to frame 300
  };
  // The countdown of 24 takes 96 frames at 0.25 and 48 at 0.5, and the row comes on the frame
  // after, hence 97 and 49 for the first.
  const std::vector<int> quarter = {97, 193, 289};
  const std::vector<int> half = {49, 97, 145, 193, 241, 289};
  const Case cases[] = {{1, quarter}, {2, half}, {3, quarter}, {8, half}};
  for (const Case& c : cases) {
    stageNumber = c.stage;
    StartArea();
    std::vector<int> got;
    for (sceneFrame = 1; sceneFrame <= 300; ++sceneFrame) {
      if (StepMapRow() == 1) {
        got.push_back(sceneFrame);
        EXPECT_EQ(mapRow, 20 + static_cast<int>(got.size()));
        EXPECT_EQ(rowScrollLeft, 24.0);
      }
      // The countdown comes after the row step, as in the play frame. The other way round, each
      // row would arrive one frame early.
      if (rowScrollLeft > 0) rowScrollLeft -= bgScrollSpeed[0];
    }
    EXPECT_EQ(got, c.rowFrames) << c.stage;
  }
}

TEST_F(StagesStartTest, HandBackClearsTheTallyHoldOfPlayersInPlay) {
  playerActive[0] = 1;
  playerActive[1] = 0;
  for (int p = 0; p < 2; ++p) {
    // The same hold is put on both players, so that player 1, who is out, shows what the call
    // leaves alone.
    bombCooldown[p] = mainShotCooldown[p] = playerFreeze[p] = optionShotCooldown[p] = 10000;
    thrusterOn[p] = showLives[p] = showPowerGauge[p] = 0;
  }
  stageSequenceOn = 1;

  ResetHudForStageStart();

  EXPECT_EQ(bombCooldown[0] + mainShotCooldown[0] + playerFreeze[0] + optionShotCooldown[0], 0);
  // A sum of 3 means that all three switches came on.
  EXPECT_EQ(thrusterOn[0] + showLives[0] + showPowerGauge[0], 3);
  EXPECT_EQ(stageSequenceOn, 0);
  EXPECT_EQ(bombCooldown[1], 10000);
  EXPECT_EQ(thrusterOn[1], 0);
}

}  // namespace
