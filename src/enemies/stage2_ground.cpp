// Stage 2's ground enemies with behaviours of their own: the crate rack (kind
// 50) that carries eight item crates up the field, the crossing battery (55)
// that crawls in from a side edge spraying bullets, and the ground turret
// (60) that turns to face the player and leaves a wreck (61).
#include "enemies/stage2.h"

#include "enemies/behaviour.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

void RaiseShotSound() { soundRequest[SE_ENEMY_SHOT] = 1; }

constexpr int D1 = 1 << 1;
constexpr int D2 = 1 << 2;
constexpr int D3 = 1 << 3;
constexpr int D4 = 1 << 4;
constexpr int ALL_DIFFICULTIES = D1 | D2 | D3 | D4;

bool ForDifficulty(int difficulties) {
  return difficulty >= 1 && difficulty <= 4 && (difficulties & (1 << difficulty)) != 0;
}

// ---- Kind 50, the crate rack ------------------------------------------------------

// The crates hang in two columns of four in the slots rack + 100 .. + 107; the
// top-left one (variant 1) is the crate that opens and hands out items.
struct CrateSlot {
  int slotOffset;
  int variant;
  double offsetX;
  double offsetY;
};

constexpr CrateSlot CRATES[] = {
    {100, 1, -14, -20}, {101, 0, 14, -20}, {102, 0, -14, -4}, {103, 0, 14, -4},
    {104, 0, -14, 12},  {105, 0, 14, 12},  {106, 0, -14, 28}, {107, 0, 14, 28},
};

constexpr int CRATE_LIFE = 10000;
constexpr int RACK_LAST_LOADED_VARIANT = 3;
constexpr double RACK_TOP_BOUND = -120.0;

// ---- Kind 55, the crossing battery ------------------------------------------------

constexpr double BATTERY_BOUND = 520.0;
constexpr int BATTERY_BRAKE_AGE = 400;
constexpr int BATTERY_STOP_AGE = 500;
constexpr double BATTERY_BRAKE_STEP = 0.1;
constexpr int WRECK_DECAL_AGE = 10;
constexpr int WRECK_DECAL_KIND = 1;
constexpr int WRECK_DECAL_VARIANT = 1;  // scale 1.0
constexpr int WRECK_DECAL_LIFE = 10000;
constexpr int GROUND_LAYER_BELOW = 100;  // the decal lies this many slots below the battery

constexpr double AIMED = 1000.0;  // heading column: toward the target player

enum class BatteryShot { Fan, Sprays };

// A fan on the ages first..last every `every`, or (Sprays) the random sprays
// of the difficulty on every age of the window that one of them matches.
struct BatteryVolley {
  int difficulties;
  int first;
  int last;
  int every;
  BatteryShot shot;
  int bulletKind;
  int rows;
  int perRow;
  double angleStep;
  double heading;  // AIMED or a fixed heading
  double speed;
  double rowSpeedStep;
  int code;
  int life;
};

constexpr BatteryVolley BATTERY_VOLLEYS[] = {
    {ALL_DIFFICULTIES, 50, 100, 10, BatteryShot::Fan, 1, 1, 4, 90, 0, 3, 1, CAT_BULLET_A, 300},
    {D2 | D4, 55, 95, 10, BatteryShot::Fan, 11, 1, 4, 90, 45, 3, 1, CAT_BULLET_A, 300},
    {ALL_DIFFICULTIES, 100, 120, 20, BatteryShot::Fan, 1, 1, 14, 10, 0, 3, 1, CAT_BULLET_A, 300},
    {ALL_DIFFICULTIES, 105, 105, 1, BatteryShot::Fan, 11, 1, 14, 10, 0, 3, 1, CAT_BULLET_A, 300},
    {ALL_DIFFICULTIES, 200, 550, 1, BatteryShot::Sprays, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // A line of seven along one heading, 0.5 slower each.
    {ALL_DIFFICULTIES, 450, 450, 1, BatteryShot::Fan, 0, 7, 1, 0, AIMED, 6, 0.5, CAT_BULLET_B, 500},
};

// One bullet anywhere from 60 degrees left of straight down to 60 right, on
// the ages with age % modulus == remainder.
struct BatterySpray {
  int difficulty;
  int remainder;
  int modulus;
  int bulletKind;
  double speed;
  int life;
};

constexpr BatterySpray BATTERY_SPRAYS[] = {
    {1, 0, 16, 6, 4, 500},   {1, 2, 6, 16, 3.5, 400}, {1, 4, 6, 6, 3, 300},
    {1, 5, 6, 16, 2.5, 500}, {2, 0, 8, 6, 5, 200},    {2, 2, 8, 16, 4.5, 400},
    {2, 4, 8, 6, 4, 500},    {2, 5, 8, 16, 3.5, 400}, {3, 0, 12, 6, 3.8, 500},
    {3, 2, 5, 16, 3.2, 400}, {3, 4, 5, 6, 3, 300},    {4, 0, 6, 6, 4, 500},
    {4, 2, 6, 16, 3.5, 400}, {4, 4, 6, 6, 3, 300},    {4, 5, 6, 16, 2.5, 500},
};

constexpr int SPRAY_HEADING_BASE = 60;
constexpr int SPRAY_HEADING_RANGE = 120;

// ---- Kind 60, the ground turret ------------------------------------------------------

constexpr double TURRET_BOUND = 520.0;
constexpr double TURRET_FIRING_BOUND = 440.0;
constexpr int TURRET_FIRST_SHOT_AGE = 50;

// The picture cell for the whole-degree aim a (0..359) in (low, high]: cell 8
// faces straight down, cell 0 straight up, one cell per 22.5 degrees.
struct TurretSector {
  int low;
  int high;
  int cell;
};

constexpr TurretSector TURRET_SECTORS[] = {
    {348, 359, 8},  {-1, 11, 8},    {11, 33, 9},    {33, 56, 10},  {56, 78, 11},  {78, 101, 12},
    {101, 123, 13}, {123, 146, 14}, {146, 168, 15}, {168, 191, 0}, {191, 213, 1}, {213, 236, 2},
    {236, 258, 3},  {258, 281, 4},  {281, 303, 5},  {303, 326, 6}, {326, 348, 7},
};

constexpr int TURRET_BULLET = 3;

// A random aimed shot: one bullet straight into CAT_BULLET_C (life 500), or
// (fan) three headings 18 degrees apart with three bullets on top of each
// other on each (life 300).
struct TurretShot {
  int difficulty;
  int chance;  // fires when NextRandom(chance) gives 0
  bool fan;
  double speed;
};

constexpr TurretShot TURRET_SHOTS[] = {
    {1, 90, false, 2.2},
    {2, 90, false, 3.6},
    {3, 60, true, 2},
    {4, 45, true, 2},
};

constexpr int SINGLE_SHOT_LIFE = 500;
constexpr int FAN_SHOT_LIFE = 300;
constexpr int EXPLOSION_LIFE = 50;

// ---- Steps -----------------------------------------------------------------------------

void LoadCrates(int slot) {
  for (const CrateSlot& crate : CRATES) {
    int c = slot + crate.slotOffset;
    if (!IsPoolSlot(c)) continue;
    SpawnObject(c, crate.variant, slot, CRATE_LIFE, 0.0, 0.0, 0.0, 0.0, 0, STAGE2_CRATE_KIND);
    objOffsetX[c] = crate.offsetX;
    objOffsetY[c] = crate.offsetY;
  }
}

void BrakeBattery(int slot) {
  int age = objAge[slot];
  if (age >= BATTERY_BRAKE_AGE) {
    if (objVariant[slot] == 0 && objVx[slot] > 0.0) objVx[slot] -= BATTERY_BRAKE_STEP;
    if (objVariant[slot] == 1 && objVx[slot] < 0.0) objVx[slot] += BATTERY_BRAKE_STEP;
  }
  if (age == BATTERY_STOP_AGE && (objVariant[slot] == 0 || objVariant[slot] == 1)) {
    objVx[slot] = 0.0;
  }
}

// Where two sprays match one age both fire, each with a heading of its own.
bool FireSprays(int slot) {
  bool fired = false;
  for (const BatterySpray& spray : BATTERY_SPRAYS) {
    if (spray.difficulty != difficulty || objAge[slot] % spray.modulus != spray.remainder) continue;
    double heading = SPRAY_HEADING_BASE - NextRandom(SPRAY_HEADING_RANGE);
    FireFan(spray.bulletKind, 1, 1, CAT_BULLET_B, 0, slot, spray.life, 1.0, 0.0, 0.0, objX[slot],
            objY[slot], heading, spray.speed);
    fired = true;
  }
  return fired;
}

void FireBatteryVolleys(int slot) {
  int age = objAge[slot];
  bool fired = false;
  for (const BatteryVolley& volley : BATTERY_VOLLEYS) {
    if (!ForDifficulty(volley.difficulties) || age < volley.first || age > volley.last) continue;
    if ((age - volley.first) % volley.every != 0) continue;
    if (volley.shot == BatteryShot::Sprays) {
      if (FireSprays(slot)) fired = true;
      continue;
    }
    double heading =
        volley.heading == AIMED ? AngleToPlayer(0, objX[slot], objY[slot]) : volley.heading;
    FireFan(volley.bulletKind, volley.rows, volley.perRow, volley.code, 0, slot, volley.life,
            volley.rowSpeedStep, volley.angleStep, 0.0, objX[slot], objY[slot], heading,
            volley.speed);
    fired = true;
  }
  if (fired) RaiseShotSound();
}

void ShowBatteryWreck(int slot) {
  objRadius[slot] = 0.0;
  ShowCells(slot, 0, 1, 4);
}

// The scorch mark stays on the ground layer after the wreck has gone.
void LeaveWreckDecal(int slot) {
  int decal = slot - GROUND_LAYER_BELOW;
  if (decal < 0) return;
  SpawnObject(decal, WRECK_DECAL_VARIANT, 0, WRECK_DECAL_LIFE, objX[slot], objY[slot], 0.0, 0.0, 1,
              WRECK_DECAL_KIND);
}

int TurretCell(double aim) {
  int a = static_cast<int>(aim);  // toward zero
  if (a < 0) a += 360;
  for (const TurretSector& sector : TURRET_SECTORS) {
    if (a > sector.low && a <= sector.high) return sector.cell;
  }
  return TURRET_SECTORS[0].cell;
}

void FireTurret(int slot) {
  for (const TurretShot& shot : TURRET_SHOTS) {
    if (shot.difficulty != difficulty || NextRandom(shot.chance) != 0) continue;
    RaiseShotSound();
    double aim = AngleToPlayer(0, objX[slot], objY[slot]);
    if (shot.fan) {
      FireFan(TURRET_BULLET, 3, 3, CAT_BULLET_C, 0, slot, FAN_SHOT_LIFE, 0.0, 18.0, 0.0,
              objX[slot], objY[slot], aim, shot.speed);
    } else {
      SpawnObject(CAT_BULLET_C, 0, slot, SINGLE_SHOT_LIFE, objX[slot], objY[slot], aim, shot.speed,
                  0, TURRET_BULLET);
    }
  }
}

// The turret becomes a wreck that only scrolls out; it leaves no item.
void WreckTurret(int slot) {
  objRadius[slot] = 0.0;
  objKind[slot] = STAGE2_TURRET_WRECK_KIND;
  ShowCells(slot, 0, 1, 4);
  soundRequest[SE_EXPLOSION] = 1;
  SpawnObject(CAT_EXPLOSION, 0, 0, EXPLOSION_LIFE, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
}

}  // namespace

void UpdateStage2Kind50(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objAge[slot] == 2 && objVariant[slot] >= 0 && objVariant[slot] <= RACK_LAST_LOADED_VARIANT) {
    LoadCrates(slot);
  }
  if (objY[slot] <= RACK_TOP_BOUND) {
    ClearSlot(slot);
    for (const CrateSlot& crate : CRATES) ClearSlot(slot + crate.slotOffset);
  }
}

void UpdateStage2Kind55(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objY[slot] >= BATTERY_BOUND) {
    ClearSlot(slot);
    return;
  }
  BrakeBattery(slot);
  if (objVariant[slot] == 0) FireBatteryVolleys(slot);
  // At exactly 0 hit points it fights on.
  if (objVariant[slot] != DYING_VARIANT && objHp[slot] < 0) {
    objVariant[slot] = DYING_VARIANT;
    objAge[slot] = 1;
  }
  if (objVariant[slot] == DYING_VARIANT) {
    ShowBatteryWreck(slot);
    if (objAge[slot] == WRECK_DECAL_AGE) LeaveWreckDecal(slot);
    RunLargeEnemyDeath(slot);
  }
}

void UpdateStage2Kind60(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objY[slot] >= TURRET_BOUND) {
    ClearSlot(slot);
    return;
  }
  int cell = TurretCell(AngleToPlayer(0, objX[slot], objY[slot]));
  objFirstFrame[slot] = cell;
  objFrame[slot] = cell;
  if (objY[slot] <= TURRET_FIRING_BOUND && objAge[slot] >= TURRET_FIRST_SHOT_AGE) FireTurret(slot);
  if (objHp[slot] < 0) WreckTurret(slot);
}
