#include "enemies/common_kinds.h"

#include <cmath>

#include "enemies/behaviour.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

void RaiseShotSound() { soundRequest[SE_ENEMY_SHOT] = 1; }

// The heading from (x, y) toward the ship that PickTargetPlayer chooses.
double AimHeading(double x, double y) { return AngleToPlayer(0, x, y); }

// Velocity of speed s in the direction of game angle a, in the single
// precision factor that these kinds use.
void SetVelocityAt(int slot, double s, double a) {
  objVx[slot] = -s * std::sin(a * DEG_TO_RAD_SINGLE);
  objVy[slot] = s * std::cos(a * DEG_TO_RAD_SINGLE);
}

// a <= age <= b and the age on the step from a.
bool OnAges(int age, int first, int last, int every) {
  if (age < first || age > last) return false;
  return every <= 1 || (age - first) % every == 0;
}

// ---- Kind 0, the power-item carrier --------------------------------------------

constexpr double CARRIER_DRIFT_SPLIT = 180.0;
constexpr double CARRIER_BOUND = 520.0;

// The power item the carrier leaves: heading = base + step * NextRandom(range).
struct CarrierDrop {
  int carrierVariant;
  int itemVariant;
  int itemLife;
  int headingStep;
  int headingRange;
  int headingBase;
};

constexpr CarrierDrop CARRIER_DROPS[] = {
    {1, 1, 5000, 90, 4, 45},    // one of the four diagonals
    {11, 11, 50000, 10, 36, 0}, // any of 37 directions
};

constexpr int POWER_ITEM = 11;
constexpr double POWER_ITEM_SPEED = 1.5;

const CarrierDrop* FindCarrierDrop(int variant) {
  for (const CarrierDrop& drop : CARRIER_DROPS) {
    if (drop.carrierVariant == variant) return &drop;
  }
  return nullptr;
}

// ---- Kind 8, the sprayer -----------------------------------------------------

// At the ages of the window divisible by `interval`: a three-bullet fan with
// speed (speedBase + NextRandom(speedRange)) / 50 in whole numbers, drawn
// before the heading headingBase - NextRandom(headingRange).
struct SprayVolley {
  int difficulty;
  int interval;
  int bulletKind;
  int speedBase;
  int speedRange;
  int headingBase;
  int headingRange;
};

constexpr int SPRAY_FIRST_AGE = 20;
constexpr int SPRAY_LAST_AGE = 150;

constexpr SprayVolley SPRAY_VOLLEYS[] = {
    {1, 48, 6, 60, 120, 60, 120},
    {2, 36, 6, 120, 120, 60, 120},
    {3, 36, 6, 60, 120, 60, 120},
    {4, 36, 6, 60, 120, 60, 120},
    {4, 64, 16, 160, 80, 90, 180},
};

// ---- Kinds 10 and 17: fans of bullet variant -1 ------------------------------

constexpr int AIMED = 1000;  // heading column: the aim heading instead of a fixed one

// A fan on the ages first..last every `every`, from the enemy's position.
struct TimedFan {
  int difficulty;
  int first;
  int last;
  int every;
  int bulletKind;
  int rows;
  int perRow;
  double angleStep;
  double xStep;
  double heading;  // AIMED: toward the target player
  double speed;
  int life;
  double rowSpeedStep;
  bool silent;
};

constexpr TimedFan SWOOPER_VOLLEYS[] = {
    {1, 120, 120, 1, 16, 1, 8, 40, 0, 0, 2.9, 300, 0.9, false},
    {1, 172, 178, 2, 6, 1, 2, 20, 0, 0, 2.5, 300, 0.9, false},
    {2, 30, 30, 1, 16, 1, 2, 40, 12, 0, 4.5, 200, 0.1, true},
    {2, 160, 168, 2, 6, 1, 8, 20, 0, 0, 3.6, 300, 0.9, false},
    {3, 60, 70, 2, 16, 1, 8, 20, 0, 3, 2.6, 300, 0.9, false},
    {3, 160, 168, 2, 6, 1, 8, 20, 0, 0, 2.6, 300, 0.9, false},
    {4, 20, 60, 20, 14, 3, 3, 20, 0, AIMED, 1.5, 500, 0.1, true},
    {4, 60, 70, 2, 16, 1, 8, 20, 0, 3, 4.6, 300, 0.9, false},
    {4, 160, 168, 2, 6, 1, 8, 20, 0, 0, 3.6, 300, 0.9, false},
};

// From the given age on, every frame, the swooper turns back up.
struct SwooperTurn {
  int variant;
  int fromAge;
  bool setsVx;
  double vx;
  double vy;
};

constexpr SwooperTurn SWOOPER_TURNS[] = {
    {0, 150, false, 0.0, -3.0},
    {1, 150, true, 2.1, -2.1},
    {2, 150, true, -2.1, -2.1},
    {11, 200, true, 0.0, -3.0},
};

constexpr int SWOOPER_LAST_AGE = 570;

void FireTimedFan(const TimedFan& fan, int slot) {
  double heading = fan.heading == AIMED ? AimHeading(objX[slot], objY[slot]) : fan.heading;
  FireFan(fan.bulletKind, fan.rows, fan.perRow, CAT_BULLET_C, -1, slot, fan.life, fan.rowSpeedStep,
          fan.angleStep, fan.xStep, objX[slot], objY[slot], heading, fan.speed);
}

// ---- Kind 11, the burst mine ------------------------------------------------------

constexpr int MINE_WAIT = 1600;
constexpr int MINE_BURST_AGE = 30;
constexpr double MINE_CLIMB = 0.5;

// Three rings of bullet variant 0, 0.3 slower each, 30 degrees apart.
struct MineBurst {
  int difficulty;
  int bulletKind;
  int perRow;
  double heading;
  double speed;
};

constexpr MineBurst MINE_BURSTS[] = {
    {1, 5, 12, 0, 4},
    {2, 5, 12, 0, 6},
    {3, 5, 16, 0, 4},
    {4, 5, 16, 0, 6},
    {4, 15, 16, 8, 6},  // the hardest difficulty bursts twice in the same frame
};

// ---- Kind 16, the attached gun ------------------------------------------------------

// The picture cell for the integer aim heading a (0..359) in (low, high];
// cell k faces 180 + 22.5 k degrees.
struct GunSector {
  int low;
  int high;
  int cell;
};

constexpr GunSector GUN_SECTORS[] = {
    {348, 360, 8}, {326, 348, 7}, {303, 326, 6}, {281, 303, 5}, {258, 281, 4}, {236, 258, 3},
    {213, 236, 2}, {191, 213, 1}, {168, 191, 0}, {146, 168, 15}, {123, 146, 14}, {101, 123, 13},
    {78, 101, 12}, {56, 78, 11}, {33, 56, 10}, {11, 33, 9},   {0, 11, 8},
};

constexpr double GUN_BOUND = 520.0;
constexpr int GUN_SHOOTING_VARIANTS = 9;  // variants 0..9 shoot
constexpr int GUN_BULLET = 3;

// A random aimed shot while the window holds: a one-bullet fan (life 300) or,
// with `single`, one bullet straight into the pool (life 500).
struct GunShot {
  int difficulty;
  int firstAge;
  int lastAge;  // -1: no end
  bool boundX;  // only while objX <= 408
  int chance;   // fires when NextRandom(chance) gives 0
  bool single;
  double speed;
};

constexpr GunShot GUN_SHOTS[] = {
    {1, 50, 450, true, 90, false, 2},
    {2, 50, -1, false, 190, true, 3.6},
    {3, 50, 450, false, 60, false, 2},
    {4, 50, -1, false, 30, true, 2},
};

constexpr double GUN_RIGHT_BOUND = 408.0;

// ---- Kind 17, the dive-and-hover gunship -----------------------------------------

constexpr int GUNSHIP_DIVING = 20;
constexpr int GUNSHIP_HOVERING = 21;
constexpr double GUNSHIP_DIVE_SPEED = 3.5;
constexpr int GUNSHIP_RISE_AGE = 150;
constexpr double GUNSHIP_RISE_SPEED = 2.0;
constexpr int GUNSHIP_HOVER_END = 350;
constexpr int GUNSHIP_LAST_AGE = 570;
constexpr int GUNSHIP_BULLET = 6;

enum class GunshipShot { Fan, Pair };

// Fan: 1 x perRow of bullet variant -1, life 300, 0.9 slower a row, heading 0.
// Pair: one bullet each side (24 pixels out), code -14, variant 0, life 300,
// each at its own random heading 45 - NextRandom(90).
struct GunshipVolley {
  int difficulty;
  int first;
  int last;
  int every;
  GunshipShot shot;
  int perRow;
  double angleStep;
  double speed;
};

constexpr GunshipVolley GUNSHIP_VOLLEYS[] = {
    {1, 10, 10, 1, GunshipShot::Fan, 8, 20, 2.5},
    {1, 14, 14, 1, GunshipShot::Pair, 0, 0, 2.5},
    {1, 14, 14, 1, GunshipShot::Fan, 2, 20, 2},
    {1, 18, 26, 4, GunshipShot::Fan, 2, 20, 2},
    {1, 28, 140, 14, GunshipShot::Pair, 0, 0, 2.5},
    {2, 10, 10, 1, GunshipShot::Fan, 8, 20, 3.9},
    {2, 12, 12, 1, GunshipShot::Fan, 2, 20, 3},
    {2, 16, 18, 2, GunshipShot::Fan, 2, 20, 3},
    {2, 14, 14, 1, GunshipShot::Pair, 0, 0, 3.5},
    {2, 14, 14, 1, GunshipShot::Fan, 2, 20, 3},
    {2, 28, 140, 14, GunshipShot::Pair, 0, 0, 3.5},
    {3, 10, 10, 1, GunshipShot::Fan, 8, 25, 2.9},
    {3, 12, 12, 1, GunshipShot::Pair, 0, 0, 1.5},
    {3, 12, 12, 1, GunshipShot::Fan, 2, 20, 2.5},
    {3, 14, 18, 4, GunshipShot::Fan, 2, 30, 2.5},
    {3, 16, 16, 1, GunshipShot::Pair, 0, 0, 1.5},
    {3, 16, 16, 1, GunshipShot::Fan, 2, 25, 2.5},
    {3, 20, 148, 4, GunshipShot::Pair, 0, 0, 1.5},
    {4, 10, 10, 1, GunshipShot::Fan, 8, 20, 2.9},
    {4, 12, 16, 4, GunshipShot::Pair, 0, 0, 2.5},
    {4, 12, 16, 4, GunshipShot::Fan, 2, 20, 2.5},
    {4, 14, 18, 4, GunshipShot::Fan, 2, 20, 2.5},
    {4, 20, 148, 4, GunshipShot::Pair, 0, 0, 2.5},
};

void FirePairBullet(int slot, double x, double speed) {
  FireFan(GUNSHIP_BULLET, 1, 1, CAT_BULLET_B, 0, slot, 300, 3.0, 12.0, 0.0, x, objY[slot],
          45 - NextRandom(90), speed);
}

void FireGunshipVolley(const GunshipVolley& volley, int slot) {
  if (volley.shot == GunshipShot::Pair) {
    FirePairBullet(slot, objX[slot] + 24, volley.speed);
    FirePairBullet(slot, objX[slot] - 24, volley.speed);
    return;
  }
  FireFan(GUNSHIP_BULLET, 1, volley.perRow, CAT_BULLET_C, -1, slot, 300, 0.9, volley.angleStep, 0.0,
          objX[slot], objY[slot], 0.0, volley.speed);
}

// ---- Kind 19, the flash ---------------------------------------------------------------

constexpr int FLASH_KIND = 19;

struct FlashStep {
  int age;
  int cell;
};

constexpr FlashStep FLASH_CELLS[] = {{8, 1}, {16, 2}, {24, 3}};
constexpr int FLASH_END_AGE = 32;

}  // namespace

void UpdateCommonKind0(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objVariant[slot] == DYING_VARIANT) {
    // The wreck rises; right of the middle it drifts right, otherwise left, mirrored.
    objY[slot] -= 1;
    if (objX[slot] > CARRIER_DRIFT_SPLIT) {
      objX[slot] += 2;
    } else {
      objX[slot] -= 1;
      objMirror[slot] = 1;
    }
  } else if (objHp[slot] <= 0) {
    if (const CarrierDrop* drop = FindCarrierDrop(objVariant[slot])) {
      EnterDyingPhase(slot, 4, 4, 2, 4);
      soundRequest[SE_EXPLOSION] = 1;
      SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot] - 12, objY[slot] - 12, 0.0, 0.0, 0, 1);
      double heading = drop->headingBase + drop->headingStep * NextRandom(drop->headingRange);
      SpawnObject(CAT_ITEM, drop->itemVariant, 0, drop->itemLife, objX[slot], objY[slot], heading,
                  POWER_ITEM_SPEED, 0, POWER_ITEM);
    }
  }
  if (objY[slot] >= CARRIER_BOUND) ClearSlot(slot);
}

void UpdateCommonKind1(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objY[slot] >= 460) {
    ClearSlot(slot);
    return;
  }
  if (objAge[slot] == 30) {
    RaiseShotSound();
    SpawnObject(CAT_BULLET_C, 0, slot, 1000, objX[slot], objY[slot],
                AimHeading(objX[slot], objY[slot]), 1.5, 0, 19);
  }
  if (objAge[slot] == 50) ClearSlot(slot);
}

void UpdateCommonKind7(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objHp[slot] < 1) {
    DestroyEnemy(slot);
    return;
  }
  if (objY[slot] >= 500) {
    ClearSlot(slot);
    return;
  }
  switch (objVariant[slot]) {
    case 1:  // a random speed-up of 0 to 100 per cent, once
      if (objAge[slot] == 2) objVy[slot] += objVy[slot] * NextRandom(100) / 100.0;
      break;
    case 2:  // a weave of period 90 frames
      objVx[slot] = 2 * std::cos(4 * objAge[slot] * DEG_TO_RAD);
      break;
    default: break;
  }
}

void UpdateCommonKind8(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objHp[slot] < 1) {
    DestroyEnemy(slot);
    return;
  }
  int age = objAge[slot];
  if (age >= SPRAY_FIRST_AGE && age <= SPRAY_LAST_AGE) {
    for (const SprayVolley& volley : SPRAY_VOLLEYS) {
      if (volley.difficulty != difficulty || age % volley.interval != 0) continue;
      int speed = (volley.speedBase + NextRandom(volley.speedRange)) / 50;
      double heading = volley.headingBase - NextRandom(volley.headingRange);
      FireFan(volley.bulletKind, 1, 3, CAT_BULLET_C, 0, slot, 1000, 3.0, 42.0, 0.0, objX[slot],
              objY[slot], heading, speed);
      RaiseShotSound();
    }
  }
  if (objY[slot] > 500) ClearSlot(slot);
}

void UpdateCommonKind10(int slot) {
  if (!IsPoolSlot(slot)) return;
  for (const SwooperTurn& turn : SWOOPER_TURNS) {
    if (turn.variant != objVariant[slot] || objAge[slot] < turn.fromAge) continue;
    if (turn.setsVx) objVx[slot] = turn.vx;
    objVy[slot] = turn.vy;
  }

  bool sound = false;
  for (const TimedFan& fan : SWOOPER_VOLLEYS) {
    if (fan.difficulty != difficulty || !OnAges(objAge[slot], fan.first, fan.last, fan.every)) continue;
    FireTimedFan(fan, slot);
    if (!fan.silent) sound = true;
  }
  if (sound) RaiseShotSound();

  if (objHp[slot] <= 0) {
    DestroyEnemy(slot);
  } else if (objAge[slot] >= SWOOPER_LAST_AGE) {
    ClearSlot(slot);
  }
}

void UpdateCommonKind11(int slot) {
  if (!IsPoolSlot(slot)) return;
  // Shots cannot hurt it and it has no bound: it waits, then climbs and bursts.
  if (objVariant[slot] == 0 && objAge[slot] >= MINE_WAIT) {
    objVariant[slot] = 1;
    objAge[slot] = 1;
  }
  if (objVariant[slot] != 1) return;
  objScrolls[slot] = 0;
  if (objAge[slot] >= 2) objVy[slot] -= MINE_CLIMB;
  if (objAge[slot] != MINE_BURST_AGE) return;
  for (const MineBurst& burst : MINE_BURSTS) {
    if (burst.difficulty != difficulty) continue;
    FireFan(burst.bulletKind, 3, burst.perRow, CAT_BULLET_C, 0, slot, 500, 0.3, 30.0, 0.0,
            objX[slot], objY[slot], burst.heading, burst.speed);
  }
  ClearSlot(slot);
}

void UpdateCommonKind15(int slot) {
  if (!IsPoolSlot(slot)) return;
  int gun = slot + 100;
  if (objVariant[slot] >= 0 && objVariant[slot] <= 15 && objAge[slot] == 2 && IsPoolSlot(gun)) {
    SpawnObject(gun, 0, slot, 10000, 0.0, 0.0, 0.0, 0.0, 0, 16);
    objOffsetX[gun] = 0.0;  // the gun sits on the base's centre
    objOffsetY[gun] = 0.0;
  }
  if (objHp[slot] > 0) return;
  if (IsPoolSlot(gun)) objHp[gun] = 0;  // the gun frees itself on its next update
  soundRequest[SE_EXPLOSION] = 1;
  SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
  int crater = slot - 100;
  if (IsPoolSlot(crater)) {
    SpawnObject(crater, 0, 0, 10000, objX[slot], objY[slot], 0.0, 0.0, 1, 1);
  }
  ClearSlot(slot);
}

void UpdateCommonKind16(int slot) {
  if (!IsPoolSlot(slot)) return;
  int parent = objParent[slot];
  // A gun whose base is gone (or never was) goes with it.
  if (!IsPoolSlot(parent) || objHp[parent] < 1) {
    ClearSlot(slot);
    return;
  }
  if (objY[slot] >= GUN_BOUND) {
    ClearSlot(slot);
    return;
  }

  double aim = AimHeading(objX[slot], objY[slot]);
  int a = static_cast<int>(aim);
  if (a < 0) a += 360;
  for (const GunSector& sector : GUN_SECTORS) {
    if (a > sector.low && a <= sector.high) {
      objFrame[slot] = sector.cell;
      objFirstFrame[slot] = sector.cell;
      break;
    }
  }

  if (objVariant[slot] < 0 || objVariant[slot] > GUN_SHOOTING_VARIANTS) return;
  int age = objAge[slot];
  for (const GunShot& shot : GUN_SHOTS) {
    if (shot.difficulty != difficulty) continue;
    if (age < shot.firstAge || (shot.lastAge >= 0 && age > shot.lastAge)) continue;
    if (shot.boundX && objX[slot] > GUN_RIGHT_BOUND) continue;
    if (NextRandom(shot.chance) != 0) continue;
    if (shot.single) {
      SpawnObject(CAT_BULLET_C, 0, slot, 500, objX[slot], objY[slot], aim, shot.speed, 0,
                  GUN_BULLET);
    } else {
      FireFan(GUN_BULLET, 1, 1, CAT_BULLET_C, 0, slot, 300, 0.0, 18.0, 0.0, objX[slot], objY[slot],
              aim, shot.speed);
    }
    RaiseShotSound();
  }
}

void UpdateCommonKind17(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objVariant[slot] == GUNSHIP_DIVING) {
    if (objAge[slot] == 2) {
      // A dive at the player, aimed from a point a little off its own position.
      objSpeed[slot] = GUNSHIP_DIVE_SPEED;
      double fromX = objX[slot] - 24 + NextRandom(48);
      double fromY = objY[slot] - 24;
      int target = PickTargetPlayer();
      SetVelocityAt(slot, GUNSHIP_DIVE_SPEED,
                    AngleBetween(fromX, fromY, playerX[target], playerY[target]));
    }
    // It halts somewhere between 210 and 240.
    double y = objY[slot];
    if ((y > 280 && NextRandom(3) == 0) || (y > 210 && NextRandom(3) == 0) || y > 240) {
      objVx[slot] = 0.0;
      objVy[slot] = 0.0;
      objVariant[slot] = GUNSHIP_HOVERING;
      objAge[slot] = 1;
    }
  } else if (objVariant[slot] == GUNSHIP_HOVERING) {
    int age = objAge[slot];
    bool fired = false;
    for (const GunshipVolley& volley : GUNSHIP_VOLLEYS) {
      if (volley.difficulty != difficulty || !OnAges(age, volley.first, volley.last, volley.every)) {
        continue;
      }
      FireGunshipVolley(volley, slot);
      fired = true;
    }
    if (fired) RaiseShotSound();
    if (age == GUNSHIP_RISE_AGE) {
      objSpeed[slot] = GUNSHIP_RISE_SPEED;
      SetVelocityAt(slot, GUNSHIP_RISE_SPEED, 180.0);
    }
    if (age == GUNSHIP_HOVER_END) {
      ClearSlot(slot);
      return;
    }
  }

  if (objHp[slot] <= 0) {
    DestroyEnemy(slot);
  } else if (objAge[slot] >= GUNSHIP_LAST_AGE) {
    ClearSlot(slot);
  }
}

void UpdateCommonKind19(int slot) {
  if (!IsPoolSlot(slot)) return;
  int age = objAge[slot];
  if (age == 2) {
    objFirstFrame[slot] = 0;
    objFrame[slot] = 0;
    objAnimTimer[slot] = 0;
    objFrameCount[slot] = 4;
    objFramePeriod[slot] = 8;
    objDrawW[slot] = 24.0;
    objDrawH[slot] = 24.0;
    SetKindPicture(slot, FLASH_KIND, 0);
  }
  for (const FlashStep& step : FLASH_CELLS) {
    if (step.age == age) SetKindPicture(slot, FLASH_KIND, step.cell);
  }
  if (age == FLASH_END_AGE) ClearSlot(slot);
}
