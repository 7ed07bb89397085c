// The ship's own routines: set-up at a game start, movement and its clamps,
// the bank and animation that pick the picture, the per-frame timers and the
// respawn after a lost life.
#include <algorithm>

#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/pads.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace {

struct ShipType {
  double speed;
  double slowSpeed;
  double optionTurnSpeed;
  double optionRadius;
};

// Indexed by playerShip; each ship draws from its own row of shipImages.
constexpr ShipType SHIP_TYPES[] = {
    {6.0, 3.0, 6.0, 96.0},
    {4.5, 2.0, 4.0, 96.0},
};
constexpr int SHIP_TYPE_COUNT = sizeof(SHIP_TYPES) / sizeof(SHIP_TYPES[0]);

// Starting lives by the lives setting; any other setting gives 99.
constexpr int LIVES_BY_SETTING[] = {1, 3, 5};

constexpr int BANK_HOLD = 12;  // playerBankTimer while a direction is held

bool Held(int row, int p) { return padHeld[row][p] > 0; }

// The trail point a following option takes from a ship at rest: a full trail
// of it keeps the option in place until the ship moves.
double TrailDropFor(int mode) {
  if (mode == 1) return 12.0;
  if (mode == 2) return 24.0;
  return 0.0;
}

}  // namespace

void InitPlayer(int p, int ship) {
  if (p < 0 || p > 1) return;
  InitPlayerShip(p, ship);

  int setting = livesSetting;
  playerLives[p] = (setting >= 0 && setting < 3) ? LIVES_BY_SETTING[setting] : 99;

  playerExtends[p] = 0;
  playerPaused[p] = 0;
  playerScore[p] = 0;
  cancelCount[p] = 0;
  gameOverTimer[p] = 0;
  shipScale[p] = 1.0;
  shipSpin[p] = 0.0;
  shotPowerLevel[p] = 1;
  bombStock[p] = 1;
  itemGauge[p] = 18;
  for (int action = 0; action <= 6; ++action) actionHeld[action][p] = 0;
  for (int kind = 0; kind < 11; ++kind) itemCount[p][kind] = 0;

  // A following option would otherwise start from wherever the last game left
  // its trail (or from the field's corner in the first game) and fly in.
  double drop = TrailDropFor(optionMode[p]);
  for (int k = 0; k < 60; ++k) {
    shipTrailX[p][k] = playerX[p];
    shipTrailY[p][k] = playerY[p] + drop;
  }

  backdropScrollX = 0.0;
  backdropScrollXTotal = 0.0;
  backdropScrollYTotal = 0.0;
  backdropScrollY = 480.0;
}

void InitPlayerShip(int p, int ship) {
  if (p < 0 || p > 1) return;
  playerX[p] = p == 0 ? 160.0 : 320.0;
  playerY[p] = 360.0;

  if (ship >= 0 && ship < SHIP_TYPE_COUNT) {
    const ShipType& type = SHIP_TYPES[ship];
    playerSpeed[p] = type.speed;
    playerSlowSpeed[p] = type.slowSpeed;
    optionTurnSpeed[p] = type.optionTurnSpeed;
    optionRadius[p] = type.optionRadius;
  }
  optionAngle[p] = 0.0;

  mainShotCooldown[p] = 0;
  bombCooldown[p] = 0;
  optionShotCooldown[p] = 0;
  playerFreeze[p] = 0;
  playerInvincible[p] = 0;
  playerRespawnTimer[p] = 0;
  playerShieldTimer[p] = 200;
  shieldScale[p] = 2.0;
  shieldAngle[p] = 0.0;
  shipScale[p] = 1.0;
  shipSpin[p] = 0.0;
  playerRadius[p] = PLAYER_HIT_RADIUS;
  shipAnimTick[p] = 0;
  shipAnimCell[p] = 0;
  shipAnimCells[p] = 4;
  shipAnimPeriod[p] = 8;
}

void MovePlayer(int p) {
  if (p < 0 || p > 1) return;
  bool up = Held(PAD_UP, p);
  bool down = Held(PAD_DOWN, p);
  bool left = Held(PAD_LEFT, p);
  bool right = Held(PAD_RIGHT, p);

  playerCurSpeed[p] = actionHeld[ACTION_SLOW][p] != 0 ? playerSlowSpeed[p] : playerSpeed[p];
  // The diagonal is slowed by 5/7, a little more than 1/sqrt(2).
  if ((up || down) && (left || right)) playerCurSpeed[p] = playerCurSpeed[p] * 5 / 7;
  if (playerFreeze[p] > 0) {
    playerFreeze[p] -= 1;
    playerCurSpeed[p] = 0.0;
  }

  double speed = playerCurSpeed[p];
  if (up) playerY[p] -= speed;
  if (down) playerY[p] += speed;
  if (left) playerX[p] -= speed;
  if (right) playerX[p] += speed;

  double dir = -1.0;
  if (left && up) dir = 315.0;
  else if (right && up) dir = 45.0;
  else if (left && down) dir = 225.0;
  else if (right && down) dir = 135.0;
  else if (up) dir = 0.0;
  else if (down) dir = 180.0;
  else if (left) dir = 270.0;
  else if (right) dir = 90.0;
  if (dir >= 0.0) {
    playerMoveDir[p] = dir;
    playerBankTimer[p] = BANK_HOLD;
  } else {
    playerBankTimer[p] -= 1;
  }

  // The stage clear flies the ships off the field, and a falling ship leaves
  // it: neither is held in.
  if (sceneFrame <= 90000 && gameOverTimer[p] == 0 && playMode != 0) {
    if (playMode == 2) playerX[p] = std::clamp(playerX[p], 64.0, 416.0);
    else playerX[p] = std::clamp(playerX[p], 4.0, 476.0);
    playerY[p] = std::clamp(playerY[p], 48.0, 452.0);
  }
}

void SelectPlayerPicture(int p) {
  if (p < 0 || p > 1) return;
  int ship = playerShip[p];
  if (ship < 0 || ship >= 3) return;
  const int* row = shipImages[ship];
  int c = shipAnimCell[p];

  if (gameOverTimer[p] > 0) {
    playerImage[p] = row[SHIP_WRECK_CELL];
    return;
  }

  int cell;
  int bank = playerBankTimer[p];
  double dir = playerMoveDir[p];
  int leftHeld = padHeld[PAD_LEFT][p];
  int rightHeld = padHeld[PAD_RIGHT][p];
  int upHeld = padHeld[PAD_UP][p];
  int downHeld = padHeld[PAD_DOWN][p];
  if (bank > 0 && bank < BANK_HOLD && (dir == 270.0 || dir == 90.0 || dir == 0.0 || dir == 180.0)) {
    cell = dir == 270.0 ? 9 : dir == 90.0 ? 14 : dir == 0.0 ? 19 : 24;
  } else if (leftHeld > 0) {
    cell = leftHeld <= 12 ? 9 : 5 + c;
  } else if (rightHeld > 0) {
    cell = rightHeld <= 12 ? 14 : 10 + c;
  } else if (upHeld > 0) {
    cell = upHeld <= 12 ? 19 : 15 + c;
  } else if (downHeld > 0) {
    cell = downHeld <= 12 ? 24 : 20 + c;
  } else {
    cell = c;
  }

  int blink = playerRespawnTimer[p];
  if (blink > 40) cell = 25;
  else if (blink > 30) cell = 26;
  else if (blink > 20) cell = 27;
  else if (blink > 10) cell = 28;

  if (cell < 0 || cell >= 30) return;
  playerImage[p] = row[cell];
}

void TickPlayerTimers(int p) {
  if (p < 0 || p > 1) return;
  int* timers[] = {mainShotCooldown, bombCooldown, optionShotCooldown,
                   playerInvincible, playerRespawnTimer, barrierTimer};
  for (int* timer : timers) {
    if (timer[p] > 0) timer[p] -= 1;
  }
  if (playerShieldTimer[p] > 0) {
    playerShieldTimer[p] -= 1;
    shieldScale[p] -= 0.01;
    shieldAngle[p] += 20.0;
  }
}

void RespawnPlayer(int p) {
  if (p < 0 || p > 1) return;
  soundRequest[SE_SHIP_DOWN] = 1;

  // A ship that comes back always has a bomb, and at least half a gauge
  // behind its last one.
  if (bombStock[p] == 0) {
    bombStock[p] = 1;
    itemGauge[p] = 18;
  } else if (bombStock[p] == 1 && itemGauge[p] < 18) {
    itemGauge[p] = 18;
  }

  shieldScale[p] = 2.0;
  playerShieldTimer[p] = 200;
  shieldAngle[p] = 0.0;
  playerInvincible[p] = 180;
  playerRespawnTimer[p] = 40;
  mainShotCooldown[p] = 40;
  bombCooldown[p] = 40;
  playerFreeze[p] = 40;
}
