// The stage-3 gun boat: a ground carrier that the scroll carries down the
// field with four guns on its corners. The boat itself cannot be hit; its
// guns fire on the boat's clock, can each be shot into a wreck that stays on
// the boat, and leave with it.
#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr double BOAT_BOUND_Y = 580.0;
constexpr int GUN_LIFE = 10000;

// Guns live in the upper ground-enemy layer; a boat placed so that a gun
// would fall outside it gets no gun there.
constexpr int GUN_LAYER_FIRST = 200;
constexpr int GUN_LAYER_LAST = 299;

struct BoatGun {
  int slotStep;  // from the boat's slot
  int kind;
  double offsetX;
  double offsetY;
};

constexpr BoatGun BOAT_GUNS[] = {
    {101, 81, -16, 24},
    {102, 81, 16, 24},
    {103, 82, -16, -24},
    {104, 82, 16, -24},
};

// ---- Rear guns (kind 81) ------------------------------------------------------------

constexpr int REAR_EVERY = 100;
constexpr int REAR_ON = 50;
constexpr double GUN_X_STEP = -6.0;
constexpr double GUN_ROW_SPEED_STEP = 0.3;

struct RearVolley {
  int difficulty;
  int bulletKind;
  int rows;
  int perRow;
  double angleStep;
  double speed;
  int life;
};

constexpr RearVolley REAR_VOLLEYS[] = {
    {1, 5, 1, 3, 0, 3, 200},
    {2, 5, 1, 3, 0, 5, 300},
    {3, 15, 1, 2, 18, 3, 300},
    {3, 5, 1, 3, 0, 3, 300},
    {4, 15, 3, 2, 18, 5, 200},
    {4, 5, 3, 3, 0, 5, 200},
};

// ---- Front guns (kind 82) -----------------------------------------------------------

// Fifteen short bursts in three groups of five, sweeping 40 to 320 degrees.
struct FrontSeries {
  int firstAge;
  double heading;
  bool easy;  // also fired on difficulty 1
};

constexpr FrontSeries FRONT_SERIES[] = {
    {100, 40, true},  {110, 20, false}, {120, 0, true},  {130, 340, false}, {140, 320, true},
    {200, 40, true},  {210, 20, false}, {220, 0, true},  {230, 340, false}, {240, 320, true},
    {300, 40, true},  {310, 20, false}, {320, 0, true},  {330, 340, false}, {340, 320, true},
};

constexpr int FRONT_LAST_AGE = 610;
constexpr int FRONT_REPEATS = 5;
constexpr int FRONT_INTERVAL = 2;
constexpr int FRONT_LIFE = 500;
constexpr int LATE_GROUP_AGE = 300;  // the third group is denser and slower

// A family of bullets fired by every series: its bullet kind, and per volley
// count and speed in the first two groups and in the third.
struct FrontFamily {
  int bulletKind;
  int perVolley;
  double speed;
  int latePerVolley;
  double lateSpeed;
};

constexpr FrontFamily FRONT_FAMILIES_1[] = {{3, 1, 4.3, 1, 4.3}};
constexpr FrontFamily FRONT_FAMILIES_3[] = {{13, 2, 3.0, 3, 2.0}, {3, 2, 3.3, 3, 2.3}};

// Difficulty 2's extra fan on the rear guns' beat.
constexpr RearVolley FRONT_FAN_2 = {2, 7, 1, 3, 18, 3, 300};

// Once the boss's gauge is nearly empty, the front guns spray upward.
constexpr int SPRAY_TRIGGER_HP = 500;

struct FrontSpray {
  int difficulty;
  int every;
  int loopTo;  // at age 500
};

constexpr FrontSpray FRONT_SPRAYS[] = {{1, 20, 100}, {3, 40, 200}, {4, 20, 200}};
constexpr int SPRAY_FIRST_AGE = 200;
constexpr int SPRAY_LAST_AGE = 950;
constexpr int SPRAY_LOOP_AGE = 500;
constexpr int SPRAY_KIND = 20;

// ---- Wreck and bound --------------------------------------------------------------

constexpr int REAR_WRECK_CELL = 1;
constexpr int FRONT_WRECK_CELL = 3;
constexpr int BOUND_FROM_AGE = 301;

bool IsGunSlot(int slot) { return slot >= GUN_LAYER_FIRST && slot <= GUN_LAYER_LAST; }

// The gun runs on its boat's age. A boat that has gone leaves its age 0 here,
// and with it the gun is gone too; false then.
bool TakeBoatClock(int slot) {
  int boat = objParent[slot];
  objAge[slot] = IsPoolSlot(boat) ? objAge[boat] : 0;
  return objAge[slot] > 0;
}

void FireGunFan(int slot, const RearVolley& v) {
  FireFan(v.bulletKind, v.rows, v.perRow, CAT_BULLET_C, 0, slot, v.life, GUN_ROW_SPEED_STEP,
          v.angleStep, GUN_X_STEP, objX[slot], objY[slot], 0.0, v.speed);
}

void FireFrontSeries(int slot, const FrontFamily* families, int familyCount, bool easyOnly) {
  for (int f = 0; f < familyCount; ++f) {
    const FrontFamily& family = families[f];
    for (const FrontSeries& series : FRONT_SERIES) {
      if (easyOnly && !series.easy) continue;
      bool late = series.firstAge >= LATE_GROUP_AGE;
      FireFanOnAges(family.bulletKind, FRONT_REPEATS, slot, series.firstAge, FRONT_LAST_AGE,
                    FRONT_INTERVAL, late ? family.latePerVolley : family.perVolley, CAT_BULLET_C,
                    -1, FRONT_LIFE, 0.0, 0.0, objX[slot], objY[slot], series.heading,
                    late ? family.lateSpeed : family.speed);
    }
  }
}

void RunFrontGunFiring(int slot) {
  int age = objAge[slot];
  switch (difficulty) {
    case 1: FireFrontSeries(slot, FRONT_FAMILIES_1, 1, true); break;
    case 2:
      FireFrontSeries(slot, FRONT_FAMILIES_1, 1, false);
      if (age % REAR_EVERY == REAR_ON) {
        soundRequest[SE_ENEMY_SHOT] = 1;
        FireGunFan(slot, FRONT_FAN_2);
      }
      return;  // difficulty 2 keeps firing like this to the end
    case 3:
    case 4: FireFrontSeries(slot, FRONT_FAMILIES_3, 2, false); break;
    default: return;
  }
  if (bossHp <= SPRAY_TRIGGER_HP) {
    objVariant[slot] = 1;
    objAge[slot] = 1;
  }
}

void RunFrontGunSpray(int slot) {
  for (const FrontSpray& spray : FRONT_SPRAYS) {
    if (spray.difficulty != difficulty) continue;
    int age = objAge[slot];
    if (age >= SPRAY_FIRST_AGE && age <= SPRAY_LAST_AGE && age % spray.every == 0) {
      soundRequest[SE_ENEMY_SHOT] = 1;
      FireFan(SPRAY_KIND, 1, 1, CAT_BULLET_B, 0, slot, 500, 3.0, 12.0, 0.0, objX[slot],
              objY[slot], 150 + NextRandom(60), 4.0);
    }
    if (objAge[slot] == SPRAY_LOOP_AGE) objAge[slot] = spray.loopTo;
  }
}

// Below 0 hit points, not at 0: a gun on exactly 0 fires on.
void RunGunDeath(int slot, int wreckCell) {
  if (objHp[slot] >= 0) return;
  objRadius[slot] = 0.0;
  objVariant[slot] = DYING_VARIANT;
  objHp[slot] = 1;
  ShowCells(slot, wreckCell, 1, 4);
  soundRequest[SE_EXPLOSION] = 1;
  SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
}

// Last in the frame, so nothing more touches a gun that has left.
void RunGunBound(int slot) {
  if (objAge[slot] < BOUND_FROM_AGE) return;
  double x = objX[slot];
  double y = objY[slot];
  if (x <= -24 || x >= 500 || y <= -24 || y >= 500) ClearSlot(slot);
}

}  // namespace

void UpdateStage3Kind59(int slot) {
  if (!IsPoolSlot(slot)) return;

  if (objY[slot] >= BOAT_BOUND_Y) {
    ClearSlot(slot);
    for (const BoatGun& gun : BOAT_GUNS) {
      if (IsGunSlot(slot + gun.slotStep)) ClearSlot(slot + gun.slotStep);
    }
    return;
  }

  if (objAge[slot] == 2) {
    for (const BoatGun& gun : BOAT_GUNS) {
      int g = slot + gun.slotStep;
      if (!IsGunSlot(g)) continue;
      SpawnObject(g, 0, slot, GUN_LIFE, 0.0, 0.0, 0.0, 0.0, 0, gun.kind);
      objOffsetX[g] = gun.offsetX;
      objOffsetY[g] = gun.offsetY;
    }
  }
}

void UpdateStage3Kind81(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (!TakeBoatClock(slot)) return;

  if (objVariant[slot] == 0 && objAge[slot] % REAR_EVERY == REAR_ON) {
    bool fired = false;
    for (const RearVolley& v : REAR_VOLLEYS) {
      if (v.difficulty != difficulty) continue;
      FireGunFan(slot, v);
      fired = true;
    }
    if (fired) soundRequest[SE_ENEMY_SHOT] = 1;
  }

  RunGunDeath(slot, REAR_WRECK_CELL);
  RunGunBound(slot);
}

void UpdateStage3Kind82(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objVariant[slot] == 0 && !TakeBoatClock(slot)) return;

  switch (objVariant[slot]) {
    case 0: RunFrontGunFiring(slot); break;
    case 1: RunFrontGunSpray(slot); break;
    default: break;
  }

  RunGunDeath(slot, FRONT_WRECK_CELL);
  RunGunBound(slot);
}
