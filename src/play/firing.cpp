// The fire and bomb actions of the player served this frame, and the two kinds
// of bomb. The bomb pieces run as pool objects; while barrierTimer runs, the
// play frame lets them cancel enemy bullets.
#include "play/firing.h"

#include "objects/pool.h"
#include "objects/spawn.h"
#include "play/player.h"
#include "shell/pads.h"

namespace {

constexpr int BOMB_COOLDOWN = 180;
constexpr int BOMB_BARRIER = 170;
constexpr int BURST_COOLDOWN = 120;
constexpr int BURST_BARRIER = 120;
constexpr int BOMB_PIECE_LIFE = 300;
constexpr int BOMB_PIECES = 36;

bool Held(int action, int p) { return actionHeld[action][p] > 0; }

}  // namespace

void RunPlayerFiring(int p) {
  if (p < 0 || p > 1) return;
  bool focused = actionHeld[ACTION_SLOW][p] > 0;

  if (mainShotCooldown[p] == 0 && Held(ACTION_SHOT, p)) {
    if (playerShip[p] == 0) {
      if (focused) FireShipALaser(p);
      else FireShipAShots(p);
    } else if (playerShip[p] == 1) {
      if (focused) FireShipBFocusedShots(p);
      else FireShipBSpread(p);
    }
  }

  // The option fires on the same button as the ship.
  if (optionShotCooldown[p] == 0 && Held(ACTION_SHOT, p)) {
    switch (optionMode[p]) {
      case 0: FireOptionShotsA(p); break;
      case 1: FireOptionShotsB(p); break;
      case 2: FireOptionShotsC(p); break;
      default: break;
    }
  }

  // Held, not just pressed: keeping the button down bombs again whenever the
  // cool-down has run out.
  if (bombCooldown[p] == 0 && Held(ACTION_BOMB, p)) {
    if (bombStock[p] >= 1) UsePlayerBomb(p);
    else if (itemGauge[p] >= 1) UseItemGaugeBurst(p);
  }
}

void UsePlayerBomb(int p) {
  if (p < 0 || p > 1) return;
  bombCooldown[p] = BOMB_COOLDOWN;
  barrierTimer[p] = BOMB_BARRIER;
  // A full stock of 7 or more is spent down to 5 at once, and the gauge is
  // topped up to one short of another bomb in exchange.
  if (bombStock[p] > 6) {
    bombStock[p] = 5;
    itemGauge[p] = 35;
  } else {
    bombStock[p] -= 1;
  }
  for (int i = 0; i < BOMB_PIECES; ++i) {
    SpawnObject(CAT_BOMB_P1 - p, 0, -1, BOMB_PIECE_LIFE, playerX[p], playerY[p], 10.0 * i, 4.0, 0,
                0);
  }
}

void UseItemGaugeBurst(int p) {
  if (p < 0 || p > 1) return;
  int n = itemGauge[p];
  if (n < 1) return;
  // The step is rounded down, so the ring need not close; its first piece
  // always flies straight up.
  int step = 360 / n;
  bombCooldown[p] = BURST_COOLDOWN;
  barrierTimer[p] = BURST_BARRIER;
  for (int i = 0; i < n; ++i) {
    SpawnObject(CAT_BOMB_P1 - p, 0, -1, BOMB_PIECE_LIFE, playerX[p], playerY[p],
                180.0 + static_cast<double>(i * step), 8.0, 0, 0);
  }
  itemGauge[p] = 0;
}
