// The flying enemies of stage 3 that carry their own guns: the chaser (20),
// which turns toward a ship at intervals and never fires, and the two large
// craft with a gun on each wing, the twin gunner (21) and the sway gunner
// (22), which fire by age and difficulty and die through a dying phase.
#include <cmath>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr double GUNSHIP_BOUND_Y = 540.0;

// ---- Kind 20, the chaser ---------------------------------------------------------

constexpr int CHASER_TURN_AGE = 150;  // and every 149 frames after
constexpr double CHASER_SPEED = 3.0;

// ---- Kinds 21 and 22 -----------------------------------------------------------------

constexpr double WING_GUN_X = 48.0;  // each wing gun stands this far left and right of the centre

// The wreck: one cell, from the first call of the dying phase on.
constexpr int WRECK_CELL = 1;
constexpr int WRECK_PERIOD = 4;

// Where a volley leaves from. A fan leaves from one wing gun or from both
// (each with its own aim); a spread is bullets spawned one by one from the
// craft's centre (Centre).
enum class Gun { Left, Right, Both, Centre };
enum class Shape { Fan, Spread };

// On the ages first..last whose remainder by `mod` is `rem`. A fan is
// `rows` x `perRow` bullets with the angle, x and row speed steps given; a
// spread is `perRow` bullets, bullet i at heading + angleStep * i. Aimed: a
// fan's heading comes from the craft's centre toward a jittered ship (one aim
// per gun); a spread's headings are offsets from the exact aim, taken anew
// for each bullet.
struct GunshipVolley {
  int difficulty;
  int first;
  int last;
  int mod;
  int rem;
  Shape shape;
  Gun gun;
  bool aimed;
  int bulletKind;
  int rows;
  int perRow;
  double angleStep;
  double xStep;
  double rowSpeedStep;
  double heading;
  double speed;
  int life;
};

constexpr bool AIMED = true;
constexpr bool FIXED = false;

// Ages 100 and 400 are written as the window 100-400 mod 300 = 100 (80 and
// 400 as 80-400 mod 320 = 80).
constexpr GunshipVolley TWIN_GUNNER_VOLLEYS[] = {
    {1, 100, 400, 300, 100, Shape::Spread, Gun::Centre, FIXED, 4, 1, 5, 14, 0, 0.9, -28, 4, 500},
    {1, 110, 270, 20, 0, Shape::Fan, Gun::Left, FIXED, 5, 1, 1, 0, 0, 0.9, 9, 2.1, 500},
    {1, 110, 270, 20, 10, Shape::Fan, Gun::Right, FIXED, 5, 1, 1, 0, 0, 0.9, -9, 2.1, 500},
    {1, 285, 345, 50, 0, Shape::Fan, Gun::Both, AIMED, 2, 1, 5, 30, 0, 0.9, 0, 3, 300},
    {1, 285, 305, 10, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 3, 20, 0, 0.9, 0, 4, 500},

    {2, 80, 400, 320, 80, Shape::Spread, Gun::Centre, AIMED, 3, 1, 10, 12, 0, 0.9, -60, 3.4, 300},
    {2, 110, 280, 15, 0, Shape::Fan, Gun::Left, FIXED, 5, 1, 1, 0, 0, 0.9, 9, 3.5, 300},
    {2, 110, 280, 15, 10, Shape::Fan, Gun::Right, FIXED, 5, 1, 1, 0, 0, 0.9, -9, 3.5, 300},
    {2, 345, 365, 5, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 1, 0, 0, 0.9, 0, 5.7, 400},

    {3, 100, 400, 300, 100, Shape::Spread, Gun::Centre, AIMED, 3, 1, 10, 14, 0, 0.9, -70, 2, 500},
    {3, 100, 400, 300, 100, Shape::Spread, Gun::Centre, FIXED, 4, 1, 5, 14, 0, 0.9, -28, 4, 500},
    {3, 110, 270, 20, 0, Shape::Fan, Gun::Left, FIXED, 5, 1, 1, 0, 0, 0.9, 9, 2.1, 500},
    {3, 110, 270, 20, 10, Shape::Fan, Gun::Right, FIXED, 5, 1, 1, 0, 0, 0.9, -9, 2.1, 500},
    {3, 285, 345, 50, 0, Shape::Fan, Gun::Both, AIMED, 2, 1, 5, 30, 0, 0.9, 0, 3, 300},
    {3, 285, 305, 10, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 3, 20, 0, 0.9, 0, 4, 500},

    {4, 100, 270, 20, 0, Shape::Fan, Gun::Left, FIXED, 6, 1, 7, 20, 0, 0.9, 9, 2.1, 500},
    {4, 110, 270, 20, 10, Shape::Fan, Gun::Right, FIXED, 6, 1, 6, 20, 0, 0.9, -9, 2.1, 500},
    {4, 225, 265, 15, 0, Shape::Fan, Gun::Both, AIMED, 16, 1, 4, 20, 0, 0.9, 0, 3, 300},
    {4, 275, 305, 10, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 3, 20, 0, 0.9, 0, 4, 500},
    {4, 100, 400, 300, 100, Shape::Spread, Gun::Centre, AIMED, 3, 1, 80, 4, 0, 0.9, -160, 2, 500},
};

constexpr GunshipVolley SWAY_GUNNER_VOLLEYS[] = {
    {1, 100, 200, 20, 0, Shape::Fan, Gun::Left, FIXED, 6, 1, 4, 20, 0, 0.9, 9, 2.5, 500},
    {1, 110, 210, 20, 10, Shape::Fan, Gun::Right, FIXED, 6, 1, 6, 20, 0, 0.9, -9, 2.5, 500},
    {1, 245, 265, 5, 0, Shape::Fan, Gun::Both, AIMED, 16, 1, 2, 20, 0, 0.9, 0, 3.2, 500},
    {1, 345, 365, 5, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 1, 0, 0, 0.9, 0, 4.2, 400},

    {2, 100, 200, 20, 0, Shape::Fan, Gun::Left, FIXED, 6, 1, 4, 13, 8, 0.9, 9, 3.7, 300},
    {2, 110, 210, 20, 10, Shape::Fan, Gun::Right, FIXED, 6, 1, 6, 13, 8, 0.9, -9, 3.7, 300},
    {2, 245, 265, 5, 0, Shape::Fan, Gun::Both, AIMED, 16, 1, 2, 20, 0, 0.9, 0, 4.2, 500},
    {2, 345, 365, 5, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 1, 0, 0, 0.9, 0, 4.7, 400},

    {3, 100, 400, 300, 100, Shape::Spread, Gun::Centre, AIMED, 3, 1, 80, 4, 0, 0.9, -160, 2, 500},
    {3, 110, 270, 20, 0, Shape::Fan, Gun::Left, FIXED, 5, 1, 1, 0, 0, 0.9, 9, 2.1, 500},
    {3, 110, 270, 20, 10, Shape::Fan, Gun::Right, FIXED, 5, 1, 1, 0, 0, 0.9, -9, 2.1, 500},
    {3, 285, 345, 50, 0, Shape::Fan, Gun::Both, AIMED, 2, 1, 5, 30, 0, 0.9, 0, 3, 300},
    {3, 285, 305, 10, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 3, 20, 0, 0.9, 0, 4, 500},

    {4, 100, 400, 300, 100, Shape::Spread, Gun::Centre, AIMED, 3, 1, 80, 4, 0, 0.9, -160, 2, 500},
    {4, 100, 270, 20, 0, Shape::Fan, Gun::Left, FIXED, 6, 2, 7, 20, 4, 0.9, 9, 3.1, 400},
    {4, 110, 270, 20, 10, Shape::Fan, Gun::Right, FIXED, 6, 2, 6, 20, 4, 0.9, -9, 3.1, 400},
    {4, 225, 265, 15, 0, Shape::Fan, Gun::Both, AIMED, 16, 1, 4, 20, 0, 0.9, 0, 3, 300},
    {4, 275, 305, 10, 0, Shape::Fan, Gun::Both, AIMED, 14, 1, 3, 20, 0, 0.9, 0, 5, 500},
};

// Late in its life the twin gunner drifts down-left; the sway gunner drifts
// down-left and down-right in turn from age 100 on.
constexpr int TWIN_DRIFT_AFTER = 1200;
constexpr int DRIFT_PERIOD = 200;
constexpr double DRIFT_VX = 0.25;
constexpr double DRIFT_VY = 0.35;

bool OnWindow(int age, const GunshipVolley& v) {
  return age >= v.first && age <= v.last && v.mod > 0 && age % v.mod == v.rem;
}

void FireFromGun(int slot, const GunshipVolley& v, double x) {
  double heading = v.aimed ? AngleToPlayerJittered(objX[slot], objY[slot]) : v.heading;
  FireFan(v.bulletKind, v.rows, v.perRow, CAT_BULLET_C, 0, slot, v.life, v.rowSpeedStep,
          v.angleStep, v.xStep, x, objY[slot], heading, v.speed);
}

void FireSpread(int slot, const GunshipVolley& v) {
  double x = objX[slot];
  double y = objY[slot];
  for (int i = 0; i < v.perRow; ++i) {
    double base = v.aimed ? AngleToPlayer(0, x, y) : 0.0;
    SpawnObject(CAT_BULLET_C, 0, slot, v.life, x, y, base + v.heading + v.angleStep * i, v.speed,
                0, v.bulletKind);
  }
}

void FireVolley(int slot, const GunshipVolley& v) {
  if (v.shape == Shape::Spread) {
    FireSpread(slot, v);
    return;
  }
  if (v.gun == Gun::Left || v.gun == Gun::Both) FireFromGun(slot, v, objX[slot] - WING_GUN_X);
  if (v.gun == Gun::Right || v.gun == Gun::Both) FireFromGun(slot, v, objX[slot] + WING_GUN_X);
}

template <int N>
void FireGunshipVolleys(int slot, const GunshipVolley (&volleys)[N]) {
  int age = objAge[slot];
  bool fired = false;
  for (const GunshipVolley& v : volleys) {
    if (v.difficulty != difficulty || !OnWindow(age, v)) continue;
    FireVolley(slot, v);
    fired = true;
  }
  if (fired) soundRequest[SE_ENEMY_SHOT] = 1;
}

// The common tail of both gunners: leave below the field, fire while whole,
// and once shot down play out the large death from the entering call on.
template <int N>
void RunGunship(int slot, const GunshipVolley (&volleys)[N]) {
  if (objY[slot] >= GUNSHIP_BOUND_Y) {
    ClearSlot(slot);
    return;
  }
  if (objVariant[slot] == 0) FireGunshipVolleys(slot, volleys);
  if (objHp[slot] <= 0) EnterDyingPhase(slot, WRECK_CELL, 1, WRECK_PERIOD, WRECK_CELL);
  if (objVariant[slot] == DYING_VARIANT) RunLargeEnemyDeath(slot);
}

}  // namespace

void UpdateStage3Kind20(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objVariant[slot] == 0 && objAge[slot] == CHASER_TURN_AGE) {
    objAge[slot] = 1;
    double heading = AngleToPlayer(0, objX[slot], objY[slot]);
    objVx[slot] = CHASER_SPEED * std::cos((heading + 90.0) * DEG_TO_RAD);
    objVy[slot] = CHASER_SPEED * std::sin((heading + 90.0) * DEG_TO_RAD);
  }
  if (objY[slot] >= GUNSHIP_BOUND_Y) {
    ClearSlot(slot);
    return;
  }
  if (objHp[slot] <= 0) DestroyEnemy(slot);
}

void UpdateStage3Kind21(int slot) {
  if (!IsPoolSlot(slot)) return;
  int age = objAge[slot];
  if (age > TWIN_DRIFT_AFTER && age % DRIFT_PERIOD == DRIFT_PERIOD / 2) {
    objVariant[slot] = 0;
    objVx[slot] = -DRIFT_VX;
    objVy[slot] = DRIFT_VY;
  }
  RunGunship(slot, TWIN_GUNNER_VOLLEYS);
}

void UpdateStage3Kind22(int slot) {
  if (!IsPoolSlot(slot)) return;
  int age = objAge[slot];
  if (age % DRIFT_PERIOD == 0) {
    objVariant[slot] = 0;
    objVx[slot] = DRIFT_VX;
    objVy[slot] = DRIFT_VY;
  } else if (age % DRIFT_PERIOD == DRIFT_PERIOD / 2) {
    objVariant[slot] = 0;
    objVx[slot] = -DRIFT_VX;
    objVy[slot] = DRIFT_VY;
  }
  RunGunship(slot, SWAY_GUNNER_VOLLEYS);
}
