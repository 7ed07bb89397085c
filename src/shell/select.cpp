#include "shell/select.h"

#include "enemies/boss_state.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "stages/stage_start.h"
#include "shell/pads.h"
#include "shell/session.h"

namespace {

bool Pressed(int row, int p) { return padHeld[row][p] == 1; }
bool ActionPressed(int action, int p) { return actionHeld[action][p] == 1; }

int OtherShip(int ship) { return ship == 0 ? 1 : 0; }

// ---- One player ---------------------------------------------------------------

void SelectAlone(int p) {
  if (selectStep[p] == SELECT_SHIP) {
    if (Pressed(PAD_LEFT, p)) {
      playerShip[p] -= 1;
      soundRequest[SE_CURSOR] = 1;
    }
    if (Pressed(PAD_RIGHT, p)) {
      playerShip[p] += 1;
      soundRequest[SE_CURSOR] = 1;
    }
    if (playerShip[p] == -1) playerShip[p] = 1;
    if (playerShip[p] == 2) playerShip[p] = 0;
  } else if (selectStep[p] == SELECT_OPTION) {
    if (Pressed(PAD_LEFT, p)) {
      optionMode[p] -= 1;
      soundRequest[SE_CURSOR] = 1;
    }
    if (Pressed(PAD_RIGHT, p)) {
      optionMode[p] += 1;
      soundRequest[SE_CURSOR] = 1;
    }
    if (optionMode[p] == -1) optionMode[p] = 2;
    if (optionMode[p] == 3) optionMode[p] = 0;
  }
  if (ActionPressed(ACTION_SHOT, p) && selectStep[p] < SELECT_DONE) {
    selectStep[p] += 1;
    soundRequest[SE_DECIDE] = 1;
    if (selectStep[p] == SELECT_DONE) sceneFrame = SELECT_ONE_DONE_FRAME;
  }
}

// ---- Joining ------------------------------------------------------------------

// A joiner takes the ship and option the first player left free; once the
// ships are fixed it starts at the option step.
void TakeJoins() {
  if (ActionPressed(ACTION_START, 0) && playerActive[0] == 0) {
    playMode = 2;
    playerActive[0] = 1;
    playerShip[0] = OtherShip(playerShip[1]);
    optionMode[0] = optionMode[1] == 0 ? 2 : 0;
    selectStep[0] = selectStep[1] >= SELECT_OPTION ? SELECT_OPTION : SELECT_SHIP;
  }
  if (ActionPressed(ACTION_START, 1) && playerActive[1] == 0) {
    playMode = 2;
    playerActive[1] = 1;
    playerShip[1] = OtherShip(playerShip[0]);
    optionMode[1] = optionMode[0] == 1 ? 2 : 1;
    selectStep[1] = selectStep[0] >= SELECT_OPTION ? SELECT_OPTION : SELECT_SHIP;
  }
}

// ---- Two players --------------------------------------------------------------

void SwapShips() {
  int ship = playerShip[0];
  playerShip[0] = playerShip[1];
  playerShip[1] = ship;
  soundRequest[SE_CURSOR] = 1;
}

int OptionLeftOf(int option) { return option == 0 ? 2 : option - 1; }
int OptionRightOf(int option) { return option == 2 ? 0 : option + 1; }

// One step, and one more when it lands on the other player's option, so that
// the two options never meet.
void StepOption(int p, int o) {
  if (Pressed(PAD_LEFT, p)) {
    optionMode[p] -= 1;
    if (optionMode[p] == -1) optionMode[p] = 2;
    if (optionMode[p] == optionMode[o]) optionMode[p] = OptionLeftOf(optionMode[p]);
    soundRequest[SE_CURSOR] = 1;
  }
  if (Pressed(PAD_RIGHT, p)) {
    optionMode[p] += 1;
    if (optionMode[p] == 3) optionMode[p] = 0;
    if (optionMode[p] == optionMode[o]) optionMode[p] = OptionRightOf(optionMode[p]);
    soundRequest[SE_CURSOR] = 1;
  }
}

void ConfirmTogether(int p, int o) {
  if (!ActionPressed(ACTION_SHOT, p) || selectStep[p] > SELECT_OPTION) return;
  soundRequest[SE_DECIDE] = 1;
  if (selectStep[p] == SELECT_SHIP) {
    // The ships are chosen together, so either player fixes both.
    selectStep[p] = SELECT_OPTION;
    selectStep[o] = SELECT_OPTION;
  } else {
    selectStep[p] = SELECT_DONE;
  }
}

// True when the selection was completed (the frame then ends).
bool SelectTogether() {
  if (selectStep[0] == SELECT_SHIP && selectStep[1] == SELECT_SHIP) {
    if (Pressed(PAD_LEFT, 0) || Pressed(PAD_RIGHT, 0)) SwapShips();
    if (Pressed(PAD_LEFT, 1) || Pressed(PAD_RIGHT, 1)) SwapShips();
  }
  if (selectStep[0] == SELECT_OPTION) StepOption(0, 1);
  if (selectStep[1] == SELECT_OPTION) StepOption(1, 0);
  ConfirmTogether(0, 1);
  ConfirmTogether(1, 0);
  if (selectStep[0] == SELECT_DONE && selectStep[1] == SELECT_DONE) {
    selectStep[0] = SELECT_BOTH_DONE;
    selectStep[1] = SELECT_BOTH_DONE;
    sceneFrame = SELECT_TWO_DONE_FRAME;
    return true;
  }
  return false;
}

// ---- Frames -------------------------------------------------------------------

void SetUpSelect() {
  LoadSceneAssets(0);
  StartSound(bgmHandle[0], 3, 1);
  for (int p = 0; p < 2; ++p) {
    thrusterOn[p] = 0;
    shipVisible[p] = 0;
    showPlayerLabel[p] = 0;
    showLives[p] = 0;
    showPowerGauge[p] = 0;
    selectStep[p] = SELECT_SHIP;
  }
  showHiScore = 0;
  showStageLabel = 0;
  showDifficulty = 0;
  bossGauge = 0;
}

void StartPlay() {
  lateStart = (stageNumber == 1 && stageArea == 1) ? 0 : 1;
  StartArea();
  // Both indices, so that a player who joins later in play finds a set-up ship.
  InitPlayer(0, playerShip[0]);
  InitPlayer(1, playerShip[1]);
  gameScene = 3;
  sceneFrame = 1;
}

}  // namespace

void UpdateSelectScene() {
  // The set-up frame takes no choices: until it has run, selectStep still holds
  // what the last game (or its name entry) left there, and a press read against
  // it could finish the selection before the scene was even set up.
  if (sceneFrame != 1) {
    if (playMode == 1) {
      for (int p = 0; p < 2; ++p) {
        if (playerActive[p] == 1) SelectAlone(p);
      }
      TakeJoins();
    }
    if (playMode == 2 && SelectTogether()) return;
  }

  switch (sceneFrame) {
    case 1:
      SetUpSelect();
      sceneFrame += 1;
      return;
    case SELECT_FADE_FRAME:
      fadeColor = 1;
      fadeAlpha = 0;
      fadeTimer = 128;
      fadeStep = 4;
      sceneFrame += 1;
      return;
    case SELECT_TO_PLAY_FRAME:
      StartPlay();
      return;
    default:
      sceneFrame += 1;
      return;
  }
}
