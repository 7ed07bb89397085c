#include "play/continue_prompt.h"

#include "objects/pool.h"
#include "objects/spawn.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/pads.h"
#include "shell/registry.h"
#include "shell/session.h"
#include "shell/settings.h"

int continueTimer = 0;
REGISTER_GLOBAL(continueTimer);

namespace {

constexpr int HURRY_STEP = 60;  // frames a shot press takes off the countdown

bool ActionPressed(int action, int p) { return actionHeld[action][p] == 1; }

int LivesFromSetting() {
  switch (livesSetting) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 5;
    default: return 99;
  }
}

void Continue(int p) {
  int o = 1 - p;
  // A power-item carrier comes in from the top to rearm the continuing ship.
  SpawnObject(CAT_AIR_ENEMY, 11, -1, 1000, 240.0, -24.0, 0.0, 2.0, 0, 0);
  // Each continue shows in the last digits of the score.
  playerScore[p] += 1;

  playerActive[p] = 1;
  gameOverTimer[p] = 0;
  playerLives[p] = LivesFromSetting();
  shieldScale[p] = 2.0;
  shieldAngle[p] = 0.0;
  playerShieldTimer[p] = 200;
  playerInvincible[p] = 120;
  shipVisible[p] = 1;
  thrusterOn[p] = 1;
  shipScale[p] = 1.0;
  shipSpin[p] = 0.0;
  shotPowerLevel[p] = 1;
  bombCooldown[p] = 0;
  playerFreeze[p] = 0;
  mainShotCooldown[p] = 0;
  optionShotCooldown[p] = 0;

  // The other player leaves play and gives up the ship and option p flies, so
  // that a join later on finds a free pair.
  gameOverTimer[o] = 0;
  playerActive[o] = 0;
  shipVisible[o] = 0;
  thrusterOn[o] = 0;
  playerShip[o] = playerShip[p] == 0 ? 1 : 0;
  int ownDefault = o == 0 ? 0 : 1;
  optionMode[o] = ownDefault == optionMode[p] ? 2 : ownDefault;

  credits -= 1;
  continueTimer = 0;
  playMode = 1;
  gameScene = 3;
}

}  // namespace

void UpdateContinuePrompt() {
  for (int p = 0; p < 2; ++p) {
    if (ActionPressed(ACTION_SHOT, p)) {
      continueTimer -= HURRY_STEP;
      soundRequest[SE_COUNT] = 1;
    }
    if (credits > 0 && ActionPressed(ACTION_START, p)) {
      Continue(p);
      return;
    }
  }
  // Nobody continued and the countdown is already spent: the game is over.
  soundRequest[SE_COUNT] = 1;
  sceneFrame = 1;
  continueTimer = 0;
  gameScene = 4;
}
