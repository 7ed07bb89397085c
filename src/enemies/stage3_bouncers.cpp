// The ground enemies of stage 3 that carry one turning gun: the bouncer (50),
// which dashes, brakes and turns again every 147 frames; the escort (60),
// which crosses the field slowly and leaves after 500 frames; and the aiming
// gun itself (51), which also rides on the carriers and fortresses.
#include <cmath>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int GUN_KIND = 51;
constexpr int GUN_LIFE = 10000;

// A gun, or a wreck, goes into a slot fixed relative to its carrier's.
constexpr int BOUNCER_GUN_OFFSET = 100;
constexpr int ESCORT_GUN_OFFSET = 101;
constexpr int WRECK_OFFSET = -100;  // into the ground layer below

constexpr int WRECK_KIND = 1;
constexpr int WRECK_VARIANT = 10;
constexpr int WRECK_LIFE = 10000;

// The gun sits on its carrier's centre.
void SpawnGun(int carrier, int gun) {
  if (!IsPoolSlot(gun)) return;
  SpawnObject(gun, 0, carrier, GUN_LIFE, 0.0, 0.0, 0.0, 0.0, 0, GUN_KIND);
  objOffsetX[gun] = 0.0;
  objOffsetY[gun] = 0.0;
}

void Explode(int slot) {
  soundRequest[SE_EXPLOSION] = 1;
  SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
}

constexpr int GROUND_LAST_SLOT = 99;

// The wreck stays on the ground where the enemy died. An enemy outside the
// lower ground-enemy layer has no ground slot of its own below it and leaves
// none (a slot number below 0 would read as a request code).
void LeaveWreck(int slot) {
  int wreck = slot + WRECK_OFFSET;
  if (wreck < 0 || wreck > GROUND_LAST_SLOT) return;
  SpawnObject(wreck, WRECK_VARIANT, 0, WRECK_LIFE, objX[slot], objY[slot], 0.0, 0.0, 1, WRECK_KIND);
}

// ---- Kind 50, the bouncer --------------------------------------------------------

constexpr int BOUNCER_GUN_LAST_VARIANT = 15;  // variants 0..15 carry a gun
constexpr int BRAKE_FIRST = 50;
constexpr int BRAKE_LAST = 150;
constexpr int BRAKE_EVERY = 10;
constexpr int TURN_AGE = 150;
constexpr int AFTER_TURN_AGE = 3;  // so the cycle repeats every 147 frames
constexpr int WANDER = 0;
constexpr int HUNT = 1;

constexpr double FIELD_EDGE_LOW = 0.0;
constexpr double FIELD_EDGE_HIGH = 480.0;

constexpr int KEEP_CELL = -1;
constexpr double KEEP_SPEED = -1.0;

// A wandering bouncer's new dash by the draw r = NextRandom(9): (vx, vy) =
// speed x (sin b, cos b), b in degrees with 0 down and 90 right.
struct BouncerDash {
  int r;
  double b;
  double speed;  // KEEP_SPEED: objSpeed stays
  int cell;      // KEEP_CELL: the picture stays
};

constexpr BouncerDash BOUNCER_DASHES[] = {
    {0, 0, 0.0, 0},      // stops
    {1, -180, 3.2, 2},   // up
    {2, -135, 3.2, 4},   // up-left
    {3, -90, 3.2, 6},    // left
    {4, -45, 3.2, 8},    // down-left
    {5, 0, 3.2, 10},     // down
    {6, 45, 3.2, 12},    // down-right
    {7, 90, 3.2, 14},    // right
    {8, 135, 3.2, 16},   // up-right
    {9, 0, KEEP_SPEED, KEEP_CELL},  // down at the speed it has
};

void TurnWandering(int slot) {
  int r = NextRandom(9);
  for (const BouncerDash& dash : BOUNCER_DASHES) {
    if (dash.r != r) continue;
    if (dash.speed != KEEP_SPEED) objSpeed[slot] = dash.speed;
    objVx[slot] = objSpeed[slot] * std::sin(dash.b * DEG_TO_RAD);
    objVy[slot] = objSpeed[slot] * std::cos(dash.b * DEG_TO_RAD);
    if (dash.cell != KEEP_CELL) ShowCells(slot, dash.cell, 1, 4);
    break;
  }
  // Only at a turn: a bouncer that drifted past an edge heads back in.
  double x = objX[slot];
  double y = objY[slot];
  if ((x < FIELD_EDGE_LOW && objVx[slot] < 0) || (x > FIELD_EDGE_HIGH && objVx[slot] > 0)) {
    objVx[slot] = -objVx[slot];
  }
  if ((y < FIELD_EDGE_LOW && objVy[slot] < 0) || (y > FIELD_EDGE_HIGH && objVy[slot] > 0)) {
    objVy[slot] = -objVy[slot];
  }
}

void TurnHunting(int slot) {
  double a = AngleToPlayer(0, objX[slot], objY[slot]) * DEG_TO_RAD;
  objVx[slot] = -objSpeed[slot] * std::sin(a);
  objVy[slot] = objSpeed[slot] * std::cos(a);
}

// ---- Kind 51, the aiming gun -------------------------------------------------------

constexpr double GUN_BOUND_Y = 520.0;
constexpr double GUN_FIRING_BELOW_Y = 400.0;
constexpr int GUN_BULLET = 7;
constexpr int GUN_ROWS = 5;
constexpr double GUN_ROW_SPEED_STEP = 0.3;
constexpr double GUN_ANGLE_STEP = 18.0;
constexpr int NO_LAST_AGE = -1;

// Each frame of the window, one draw: NextRandom(chance) == 0 fires a line
// of five rows along the aim (two lines side by side with two a row).
struct GunFiring {
  int difficulty;
  int firstAge;
  int lastAge;  // NO_LAST_AGE: as long as it lives
  int chance;
  int perRow;
  double speed;
  int life;
};

constexpr GunFiring GUN_FIRINGS[] = {
    {1, 50, NO_LAST_AGE, 190, 1, 3.2, 300},
    {2, 50, NO_LAST_AGE, 190, 1, 5.4, 300},
    {3, 50, 450, 60, 2, 3.0, 500},
    {4, 50, NO_LAST_AGE, 30, 2, 3.4, 500},
};

// ---- Kind 60, the escort -------------------------------------------------------------

constexpr int ESCORT_LEAVE_AGE = 500;

// The heading sectors: sector k for lower < P <= upper (sector 8 also takes
// P 0, and 348 < P < 360).
struct Sector {
  int lower;
  int upper;
  int sector;
};

constexpr Sector HEADING_SECTORS[] = {
    {168, 191, 0},  {191, 213, 1},  {213, 236, 2},  {236, 258, 3},  {258, 281, 4},
    {281, 303, 5},  {303, 326, 6},  {326, 348, 7},  {348, 360, 8},  {-1, 11, 8},
    {11, 33, 9},    {33, 56, 10},   {56, 78, 11},   {78, 101, 12},  {101, 123, 13},
    {123, 146, 14}, {146, 168, 15},
};

}  // namespace

int WholeDegreesTowardPlayer(double x, double y) {
  int p = static_cast<int>(AngleToPlayer(0, x, y));
  if (p < 0) p += 360;
  return p;
}

int HeadingSector(int wholeDegrees) {
  for (const Sector& s : HEADING_SECTORS) {
    if (wholeDegrees > s.lower && wholeDegrees <= s.upper) return s.sector;
  }
  return 8;  // no whole-degree game angle falls outside the table
}

void UpdateStage3Kind50(int slot) {
  if (!IsPoolSlot(slot)) return;
  int gun = slot + BOUNCER_GUN_OFFSET;
  int variant = objVariant[slot];
  if (variant >= 0 && variant <= BOUNCER_GUN_LAST_VARIANT && objAge[slot] == 2) SpawnGun(slot, gun);

  int age = objAge[slot];
  if (age >= BRAKE_FIRST && age <= BRAKE_LAST && age % BRAKE_EVERY == 0) {
    objVx[slot] /= 2;
    objVy[slot] /= 2;
  }
  if (age == TURN_AGE && (variant == WANDER || variant == HUNT)) {
    objAge[slot] = AFTER_TURN_AGE;
    if (variant == WANDER) {
      TurnWandering(slot);
    } else {
      TurnHunting(slot);
    }
  }

  if (objHp[slot] > 0) return;
  if (IsPoolSlot(gun)) ClearSlot(gun);
  Explode(slot);
  LeaveWreck(slot);
  ClearSlot(slot);
}

void UpdateStage3Kind51(int slot) {
  if (!IsPoolSlot(slot)) return;
  int parent = objParent[slot];
  // A gun whose carrier died or whose carrier's slot is empty goes with it.
  if (!IsPoolSlot(parent) || objHp[parent] <= 0 || objY[slot] >= GUN_BOUND_Y) {
    ClearSlot(slot);
    return;
  }

  int cell = HeadingSector(WholeDegreesTowardPlayer(objX[slot], objY[slot]));
  objFirstFrame[slot] = cell;
  objFrame[slot] = cell;

  int age = objAge[slot];
  if (objVariant[slot] == 0 && objY[slot] < GUN_FIRING_BELOW_Y) {
    for (const GunFiring& f : GUN_FIRINGS) {
      if (f.difficulty != difficulty) continue;
      if (age < f.firstAge || (f.lastAge != NO_LAST_AGE && age > f.lastAge)) continue;
      if (NextRandom(f.chance) != 0) continue;
      soundRequest[SE_ENEMY_SHOT] = 1;
      FireFan(GUN_BULLET, GUN_ROWS, f.perRow, CAT_BULLET_C, 0, slot, f.life, GUN_ROW_SPEED_STEP,
              GUN_ANGLE_STEP, 0.0, objX[slot], objY[slot], AngleToPlayer(0, objX[slot], objY[slot]),
              f.speed);
    }
  }

  // Hit points of exactly 0 still stand.
  if (objHp[slot] < 0) {
    Explode(slot);
    ClearSlot(slot);
  }
}

void UpdateStage3Kind60(int slot) {
  if (!IsPoolSlot(slot)) return;
  int gun = slot + ESCORT_GUN_OFFSET;
  if (objHp[slot] <= 0) {
    // The gun frees itself on its next call, seeing its carrier gone.
    Explode(slot);
    LeaveWreck(slot);
    ClearSlot(slot);
    return;
  }
  int variant = objVariant[slot];
  if ((variant == 0 || variant == 1) && objAge[slot] == 2) SpawnGun(slot, gun);
  if (objAge[slot] >= ESCORT_LEAVE_AGE) {
    // It takes its own gun along; the ground below holds no wreck of its own
    // while it lives, so that slot is left alone.
    if (IsPoolSlot(gun) && objParent[gun] == slot && objKind[gun] == GUN_KIND) ClearSlot(gun);
    ClearSlot(slot);
  }
}
