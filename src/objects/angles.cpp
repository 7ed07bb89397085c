#include "objects/angles.h"

#include <cmath>

#include "objects/pool.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/session.h"

double ToGameAngle(double dx, double dy) {
  // atan2 of a zero vector is 0 or +-pi depending on the signs of the zeros;
  // a standing object always faces -90.
  if (dx == 0.0 && dy == 0.0) return -90.0;
  return std::atan2(dy, dx) / DEG_TO_RAD - 90.0;
}

void SetVelocityFromAngle(int slot) {
  if (!IsPoolSlot(slot)) return;
  objVx[slot] = std::cos((objAngle[slot] + 90.0) * DEG_TO_RAD) * objSpeed[slot];
  objVy[slot] = std::sin((objAngle[slot] + 90.0) * DEG_TO_RAD) * objSpeed[slot];
}

double AngleBetween(double x1, double y1, double x2, double y2) {
  return ToGameAngle(x2 - x1, y2 - y1);
}

int PickTargetPlayer() {
  if (playMode == 2) {
    // The draw gives 0, 1 or 2 and only two ships exist: 2 falls back to
    // player index 0. Still one draw, so the random sequence is unchanged.
    return NextRandom(2) == 1 ? 1 : 0;
  }
  if (playMode == 1) {
    if (playerActive[0] == 1) return 0;
    if (playerActive[1] == 1) return 1;
    return 0;
  }
  return 0;
}

double AngleToPlayer(int player, double x, double y) {
  int target = (player == 0 || player == 10) ? PickTargetPlayer() : player;
  if (target != 1) target = 0;  // no ship beyond the two
  return AngleBetween(x, y, playerX[target], playerY[target]);
}

double AngleToPlayerJittered(double x, double y) {
  int target = PickTargetPlayer();
  double jitterY = NextRandom(32) - 16;
  double jitterX = NextRandom(32) - 16;
  return AngleBetween(x, y, playerX[target] + jitterX, playerY[target] + jitterY);
}

int CirclesOverlap(double x1, double y1, double r1, double x2, double y2, double r2) {
  if (r1 == 0.0 || r2 == 0.0) return 0;
  double dx = x1 - x2;
  double dy = y1 - y2;
  double reach = r1 + r2;
  return dx * dx + dy * dy < reach * reach ? 1 : 0;
}
