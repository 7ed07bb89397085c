// Player shots against the enemy slots, and the damage and score bookkeeping
// of each hit. The enemy is not destroyed here: its own behaviour sees objHp
// below 1 on its next update and dies, dropping its item for objKiller.
#include "objects/pool.h"
#include "play/player.h"
#include "play/shots.h"
#include "shell/assets.h"

namespace {

// Flying enemies are tested before ground enemies, each range from its lowest
// slot.
struct SlotRange {
  int first, last;
};
constexpr SlotRange SHOT_TARGET_RANGES[] = {{500, 599}, {100, 299}};

bool Overlaps(int slot, double x, double y, double r) {
  if (objRadius[slot] == 0.0 || r == 0.0) return false;
  double dx = objX[slot] - x;
  double dy = objY[slot] - y;
  double reach = objRadius[slot] + r;
  return dx * dx + dy * dy < reach * reach;
}

// The first enemy slot the circle touches, or -1.
int FirstTargetHit(double x, double y, double r) {
  for (const SlotRange& range : SHOT_TARGET_RANGES) {
    for (int slot = range.first; slot <= range.last; ++slot) {
      if (objAge[slot] == 0) continue;
      if (Overlaps(slot, x, y, r)) return slot;
    }
  }
  return -1;
}

// The hit takes no notice of hit points already at or below 0: every shot
// that lands in the frame before the enemy's death subtracts, sets the killer
// and scores again.
void ApplyDamage(int p, int target, int damage, int* alive, int* kind, double* vx, double* vy,
                 double* radius, int* image, int* shotDamage) {
  objHp[target] -= damage;
  if (objHp[target] > 0) {
    *vx = 0.0;
    *vy = 0.0;
    *radius = 0.0;
    *alive = 1;
    *kind = SHOT_KIND_SPARK;
    *image = effectImages[0];
    *shotDamage = 0;
    soundRequest[SE_SHOT_HIT] = 1;
    objHitFlash[target] = p == 0 ? 2 : -2;
  } else {
    objKiller[target] = p;
    playerScore[p] += objScore[target];
    *alive = 0;
  }
}

}  // namespace

void CollidePlayerShots(int p) {
  if (p < 0 || p > 1) return;
  for (int e = 0; e < MAIN_SHOTS; ++e) {
    if (shotAlive[p][e] == 0) continue;
    int target = FirstTargetHit(shotX[p][e], shotY[p][e], shotRadius[p][e]);
    if (target >= 0) DamageByPlayerShot(e, p, target);
  }
}

void CollideOptionShots(int p) {
  if (p < 0 || p > 1) return;
  for (int e = 0; e < OPTION_SHOTS; ++e) {
    if (optShotAlive[p][e] == 0) continue;
    int target = FirstTargetHit(optShotX[p][e], optShotY[p][e], optShotRadius[p][e]);
    if (target >= 0) DamageByOptionShot(e, p, target);
  }
}

void DamageByPlayerShot(int entry, int p, int target) {
  if (p < 0 || p > 1 || entry < 0 || entry >= MAIN_SHOTS || !IsPoolSlot(target)) return;
  ApplyDamage(p, target, shotDamage[p][entry], &shotAlive[p][entry], &shotKind[p][entry],
              &shotVx[p][entry], &shotVy[p][entry], &shotRadius[p][entry], &shotImage[p][entry],
              &shotDamage[p][entry]);
}

void DamageByOptionShot(int entry, int p, int target) {
  if (p < 0 || p > 1 || entry < 0 || entry >= OPTION_SHOTS || !IsPoolSlot(target)) return;
  ApplyDamage(p, target, optShotDamage[p][entry], &optShotAlive[p][entry], &optShotKind[p][entry],
              &optShotVx[p][entry], &optShotVy[p][entry], &optShotRadius[p][entry],
              &optShotImage[p][entry], &optShotDamage[p][entry]);
}
