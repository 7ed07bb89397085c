#include "shell/title.h"

#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/pads.h"
#include "shell/session.h"

namespace {

constexpr int START_LOCK = 200;  // menu lock of a player who started
constexpr int FADE_LOCK = 150;   // both pads during the fade-out

bool Pressed(int row, int p) { return padHeld[row][p] == 1; }
bool ActionPressed(int action, int p) { return actionHeld[action][p] == 1; }

// A difficulty change replays the ranking part of the attract cycle. Only the
// cycle itself goes back: once a game has been started the fade-out runs on,
// or the started game (and its credit) would be lost to a pad that was still
// free in the frame after the start.
void RestartRankingDisplay() {
  if (sceneFrame >= TITLE_RANKING_FRAME && sceneFrame <= TITLE_START_LAST) sceneFrame = TITLE_RANKING_FRAME;
}

void TakeChoices(int p) {
  if (playerFreeze[p] != 0) return;
  if (Pressed(PAD_UP, p)) {
    difficulty -= 1;
    RestartRankingDisplay();
  }
  if (Pressed(PAD_DOWN, p)) {
    difficulty += 1;
    RestartRankingDisplay();
  }
  if (difficulty == 5) difficulty = 1;
  if (difficulty == 0) difficulty = 4;
  if (Pressed(PAD_LEFT, p)) stageNumber -= 1;
  if (Pressed(PAD_RIGHT, p)) stageNumber += 1;
  if (stageNumber == 4) stageNumber = 1;
  if (stageNumber == 0) stageNumber = 3;
}

void StartGame(int players) {
  sceneFrame = TITLE_STARTED;
  playMode = players;
}

// True when a game was started (the frame then ends).
bool TakeStart() {
  if (sceneFrame < TITLE_START_FIRST || sceneFrame > TITLE_START_LAST) return false;
  if (ActionPressed(ACTION_START, 0) && credits > 0) {
    playerActive[0] = 1;
    playerFreeze[0] = START_LOCK;
    credits -= 1;
    StartGame(1);
    return true;
  }
  if (ActionPressed(ACTION_START, 1) && credits == 1) {
    playerActive[1] = 1;
    playerFreeze[1] = START_LOCK;
    credits -= 1;
    StartGame(1);
    return true;
  }
  // With two credits pad 2 always brings both players in.
  if (ActionPressed(ACTION_START, 1) && playerFreeze[1] == 0 && credits >= 2) {
    playerActive[0] = 1;
    playerActive[1] = 1;
    playerFreeze[0] = START_LOCK;
    playerFreeze[1] = START_LOCK;
    credits -= 2;
    StartGame(2);
    return true;
  }
  return false;
}

void SetUpTitle() {
  extraFrameDelay = 0;  // no slow motion carried over from the last game
  backdropScrollX = 0.0;
  backdropScrollXTotal = 0.0;
  backdropScrollYTotal = 0.0;
  backdropScrollY = 480.0;
  showDifficulty = 1;
  showHiScore = 1;
  showStageLabel = 1;
  showPlayerLabel[0] = 1;
  showPlayerLabel[1] = 1;
  showLives[0] = 0;
  showLives[1] = 0;
  soundRequest[SE_DECIDE] = 1;
  stageNumber = 1;
  stageArea = 1;
  playMode = 0;
  for (int p = 0; p < 2; ++p) {
    playerActive[p] = 0;
    playerFreeze[p] = 0;
  }
  // Fade in from white.
  fadeColor = 1;
  fadeTimer = 128;
  fadeAlpha = 256;
  fadeStep = -2;
}

void BeginFadeToSelect() {
  fadeTimer = 128;
  fadeAlpha = 0;
  fadeStep = 4;
  fadeColor = 1;
  playerFreeze[0] = FADE_LOCK;
  playerFreeze[1] = FADE_LOCK;
  ReloadGraphic(bgImage[0], "dat/psel.bmp");
  ReloadGraphic(bgImage[1], "dat/pselbg.bmp");
}

void EnterSelect() {
  gameScene = 2;
  if (playerActive[0] == 1) {
    playerShip[0] = 0;
    optionMode[0] = 0;
  }
  if (playerActive[1] == 1) {
    playerShip[1] = 1;
    optionMode[1] = 1;
  }
  sceneFrame = 1;
}

}  // namespace

void UpdateTitleScene() {
  TakeChoices(0);
  TakeChoices(1);
  if (TakeStart()) return;

  switch (sceneFrame) {
    case 1:
      SetUpTitle();
      sceneFrame = TITLE_CYCLE_FIRST;
      return;
    case TITLE_CYCLE_LAST:
      sceneFrame = TITLE_CYCLE_FIRST;
      return;
    case TITLE_STARTED:
      BeginFadeToSelect();
      sceneFrame += 1;
      return;
    case TITLE_TO_SELECT:
      EnterSelect();
      return;
    default:
      sceneFrame += 1;
      return;
  }
}
