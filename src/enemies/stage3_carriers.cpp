// The large ground craft of stage 3: the carrier (52) with its turning core
// (54) and four aiming guns, the lander (53) that a shot-down carrier becomes,
// and the fortress platform (66) that mounts cores and guns by its variant.
// The kind-54 core also serves the second fortress, where it can turn into an
// item dispenser.
#include <cmath>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3.h"
#include "enemies/stage3_fortress.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

// Difficulty sets of the volley tables.
constexpr int D1 = 1 << 1;
constexpr int D2 = 1 << 2;
constexpr int D3 = 1 << 3;
constexpr int D4 = 1 << 4;

bool ForDifficulty(int set) { return difficulty >= 1 && difficulty <= 4 && (set & (1 << difficulty)) != 0; }

// first <= age <= last and age % every == remainder.
bool OnWindow(int age, int first, int last, int every, int remainder) {
  return age >= first && age <= last && age % every == remainder;
}

void SpawnStillExplosion(int slot) {
  SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
}

// A part in a fixed slot, carried at its offset from the carrier.
struct PartMount {
  int slot;  // the carrier's own slot + this for the carrier; the slot itself for a fortress
  int kind;
  int variant;
  double offsetX;
  double offsetY;
};

void SpawnPart(const PartMount& part, int slot, int carrier, int life) {
  if (!IsPoolSlot(slot)) return;
  SpawnObject(slot, part.variant, carrier, life, 0.0, 0.0, 0.0, 0.0, 0, part.kind);
  objOffsetX[slot] = part.offsetX;
  objOffsetY[slot] = part.offsetY;
}

// ---- Kind 52, the carrier ------------------------------------------------------

constexpr PartMount CARRIER_PARTS[] = {
    {100, 54, 0, 0, -12},   // core
    {101, 51, 0, -12, -24}, // guns
    {102, 51, 0, 12, -24},
    {103, 51, 0, -12, 0},
    {104, 51, 0, 12, 0},
};

constexpr int CARRIER_PART_LIFE = 10000;
constexpr int CARRIER_ROUTE = 1;
constexpr int CARRIER_ROUTE_START_AGE = 50;
constexpr int CARRIER_RETURNING = 10;
constexpr int CARRIER_LAST_TIMER = 1000;
constexpr int LANDER_KIND = 53;

// The route: a turn sets the dash at objSpeed along the heading; a brake
// halves the velocity on every multiple of 10 in its window.
struct RouteTurn {
  int age;
  double heading;
};

struct RouteBrake {
  int first;
  int last;
};

constexpr RouteTurn ROUTE_TURNS[] = {
    {50, -45}, {150, 45}, {250, -90}, {400, 135}, {500, -135},
    {700, 180}, {800, 135}, {900, -135},
};

constexpr RouteBrake ROUTE_BRAKES[] = {
    {100, 150}, {200, 250}, {300, 350}, {450, 500}, {550, 600},
    {750, 800}, {850, 900}, {950, 1000},
};

constexpr int BRAKE_EVERY = 10;

// The rings of the carrier itself: bullet kind 10, one row, heading 0.
struct CarrierRing {
  int difficulties;
  int firstFrame;  // sceneFrame window
  int lastFrame;
  int every;       // objAge multiple
  int perRow;
  double angleStep;
  double speed;
  int life;
};

constexpr int CARRIER_RING_BULLET = 10;

constexpr CarrierRing ROUTE_RINGS[] = {
    {D2, 1600, 3450, 60, 15, 24, 0.6, 1500},
    {D3, 1600, 3450, 60, 36, 10, 0.6, 1500},
};

constexpr CarrierRing RETURN_RINGS[] = {
    {D4, 300, 650, 20, 15, 24, 0.6, 1200},
};

constexpr int RETURN_TURN_AGE = 250;  // leaves on easier difficulties, climbs back on the hardest
constexpr double RETURN_VX = -0.4;
constexpr double RETURN_VY = -3.0;
constexpr int RETURN_LAST_AGE = 1250;

void TurnCarrier(int slot, double heading) {
  objVx[slot] = -objSpeed[slot] * std::sin(heading * DEG_TO_RAD);
  objVy[slot] = objSpeed[slot] * std::cos(heading * DEG_TO_RAD);
}

template <int N>
void FireCarrierRings(int slot, const CarrierRing (&rings)[N]) {
  for (const CarrierRing& ring : rings) {
    if (!ForDifficulty(ring.difficulties)) continue;
    if (sceneFrame < ring.firstFrame || sceneFrame > ring.lastFrame) continue;
    if (objAge[slot] % ring.every != 0) continue;
    soundRequest[SE_ENEMY_SHOT] = 1;
    FireFan(CARRIER_RING_BULLET, 1, ring.perRow, CAT_BULLET_C, 0, slot, ring.life, 0.0,
            ring.angleStep, 0.0, objX[slot], objY[slot], 0.0, ring.speed);
  }
}

void FreeCarrierWithParts(int slot) {
  for (const PartMount& part : CARRIER_PARTS) {
    if (IsPoolSlot(slot + part.slot)) ClearSlot(slot + part.slot);
  }
  ClearSlot(slot);
}

void FlyCarrierRoute(int slot) {
  int age = objAge[slot];
  for (const RouteBrake& brake : ROUTE_BRAKES) {
    if (age >= brake.first && age <= brake.last && age % BRAKE_EVERY == 0) {
      objVx[slot] /= 2;
      objVy[slot] /= 2;
    }
  }
  // After the halving, so a turn at the end of a brake starts at full speed.
  for (const RouteTurn& turn : ROUTE_TURNS) {
    if (turn.age == age) TurnCarrier(slot, turn.heading);
  }
  FireCarrierRings(slot, ROUTE_RINGS);
}

// ---- Kind 54, the core ---------------------------------------------------------

constexpr int CARRIER_CORE = 0;
constexpr int FORTRESS_CORE = 1;
constexpr int DISPENSER = 100;
constexpr double CARRIER_CORE_FIRING_BOUND = 400.0;
constexpr int CARRIER_CORE_SET_UP_AGE = 2;
constexpr int FORTRESS_CORE_SET_UP_AGE = 50;
constexpr int FORTRESS_CORE_HP = 7000;
constexpr double FORTRESS_CORE_RADIUS = 16.0;
constexpr int DISPENSER_CELL = 1;
constexpr int DISPENSER_HP = 20;
constexpr double CORE_BOUND = 520.0;

// The heading column of a core volley is a fixed heading, or a turn from the
// aim at the target player.
constexpr bool AIMED = true;
constexpr bool FIXED = false;

// One row of n bullets, angleStep apart, around the heading; a cross is four
// bullets 90 degrees apart (45 degrees either side of the heading and of its
// opposite). `times`: the volley fires that many times in the frame.
struct CoreVolley {
  int difficulties;
  int first;
  int last;
  int every;
  int remainder;
  int bulletKind;
  int perRow;
  double angleStep;
  bool aimed;
  double heading;
  double speed;
  int life;
  int times;
};

constexpr CoreVolley CARRIER_CORE_VOLLEYS[] = {
    {D1 | D3, 50, 150, 10, 0, 2, 4, 90, FIXED, 0, 1, 700, 1},
    {D1 | D3, 250, 450, 10, 0, 12, 4, 90, AIMED, 0, 1, 700, 1},
    {D1 | D3, 550, 950, 16, 0, 3, 5, 30, AIMED, 0, 1.3, 600, 1},
    {D2, 50, 150, 14, 0, 2, 4, 90, FIXED, 0, 2, 700, 1},
    {D2, 250, 450, 14, 0, 12, 4, 90, AIMED, 0, 2, 700, 1},
    {D2, 550, 950, 52, 0, 3, 3, 30, AIMED, 0, 3.3, 600, 1},
    {D2, 550, 950, 52, 13, 3, 4, 30, AIMED, 0.1, 3.3, 600, 1},
    {D2, 550, 950, 52, 26, 3, 4, 30, AIMED, 0, 3.3, 600, 1},
    {D2, 550, 950, 52, 39, 3, 4, 30, AIMED, -0.1, 3.3, 600, 1},
    {D4, 50, 150, 10, 0, 2, 4, 90, FIXED, 0, 1, 700, 2},
    {D4, 250, 450, 10, 0, 12, 4, 90, AIMED, 0, 1, 700, 2},
    {D4, 550, 950, 16, 0, 3, 5, 30, AIMED, 0, 1.3, 600, 1},
};

constexpr CoreVolley FORTRESS_CORE_VOLLEYS[] = {
    {D1 | D2, 50, 150, 14, 0, 2, 4, 90, FIXED, 0, 2, 700, 1},
    {D1 | D2, 250, 450, 14, 0, 12, 4, 90, AIMED, 0, 2, 700, 1},
    {D1 | D2, 550, 950, 26, 0, 3, 3, 30, AIMED, 0, 3.3, 600, 1},
    {D1, 2050, 2950, 80, 0, 7, 12, 30, FIXED, 0, 3.4, 600, 1},
    {D1, 2050, 2950, 80, 32, 17, 12, 30, FIXED, 15, 3.4, 600, 1},
    {D2, 2050, 2950, 40, 0, 7, 18, 20, FIXED, 0, 3.4, 600, 1},
    {D2, 2050, 2950, 40, 16, 17, 18, 20, FIXED, 10, 3.4, 600, 1},
    {D3, 50, 150, 10, 0, 2, 4, 90, FIXED, 0, 1, 700, 1},
    {D3, 250, 450, 10, 0, 12, 4, 90, AIMED, 0, 1, 700, 1},
    {D3, 550, 950, 16, 0, 3, 3, 30, AIMED, 0, 1.3, 600, 1},
    {D3, 2050, 2950, 16, 0, 7, 18, 20, FIXED, 0, 2.4, 600, 1},
    {D4, 50, 150, 10, 0, 2, 4, 90, FIXED, 0, 1, 700, 1},
    {D4, 250, 450, 10, 0, 12, 4, 90, AIMED, 0, 1, 700, 1},
};

// The turning stream of the fortress core: a fan on the ages of the window
// every `interval`, each turned by another step, with its own shot sound.
struct CoreStream {
  int difficulties;
  int bulletKind;
  int repeats;
  int first;
  int last;
  int interval;
  int perVolley;
  int life;
  double angleStep;
  double extraStep;
  double heading;
  double speed;
};

constexpr CoreStream FORTRESS_CORE_STREAMS[] = {
    {D1 | D2, 13, 300, 1200, 1800, 8, 3, 600, 30, 2, 0, 3.3},
    {D3, 13, 300, 1200, 1800, 8, 5, 400, 30, 2, 0, 2.3},
};

template <int N>
void FireCoreVolleys(int slot, const CoreVolley (&volleys)[N]) {
  bool fired = false;
  for (const CoreVolley& volley : volleys) {
    if (!ForDifficulty(volley.difficulties)) continue;
    if (!OnWindow(objAge[slot], volley.first, volley.last, volley.every, volley.remainder)) continue;
    for (int n = 0; n < volley.times; ++n) {
      double heading = volley.heading;
      if (volley.aimed) heading += AngleToPlayer(0, objX[slot], objY[slot]);
      FireFan(volley.bulletKind, 1, volley.perRow, CAT_BULLET_C, 0, slot, volley.life, 0.0,
              volley.angleStep, 0.0, objX[slot], objY[slot], heading, volley.speed);
    }
    fired = true;
  }
  if (fired) soundRequest[SE_ENEMY_SHOT] = 1;
}

void FireCoreStreams(int slot) {
  for (const CoreStream& stream : FORTRESS_CORE_STREAMS) {
    if (!ForDifficulty(stream.difficulties)) continue;
    FireFanOnAges(stream.bulletKind, stream.repeats, slot, stream.first, stream.last,
                  stream.interval, stream.perVolley, CAT_BULLET_C, slot, stream.life,
                  stream.angleStep, stream.extraStep, objX[slot], objY[slot], stream.heading,
                  stream.speed);
  }
}

// ---- Kind 66, the fortress -----------------------------------------------------

constexpr int FORTRESS_PARTS_AGE = 64;
constexpr int FORTRESS_PART_LIFE = 6500;
constexpr double FORTRESS_BOUND = 580.0;

// Two cores of their own with ten guns below them.
constexpr PartMount CORED_FORTRESS_PARTS[] = {
    {171, 54, 1, -48, -168}, {170, 54, 1, 48, -168},
    {169, 51, 0, -54, -120}, {168, 51, 0, -54, -96}, {167, 51, 0, -54, -72},
    {166, 51, 0, -54, -48},  {165, 51, 0, -54, -24},
    {164, 51, 0, 54, -120},  {163, 51, 0, 54, -96},  {162, 51, 0, 54, -72},
    {161, 51, 0, 54, -48},   {160, 51, 0, 54, -24},
};

// Eighteen guns round the main core and its hull.
constexpr PartMount GUARDED_FORTRESS_PARTS[] = {
    {199, 51, 0, -54, -120}, {198, 51, 0, -54, -96}, {197, 51, 0, -54, -72},
    {196, 51, 0, -54, -48},  {195, 51, 0, -54, -24},
    {194, 51, 0, -72, -108}, {193, 51, 0, -72, -84}, {192, 51, 0, -72, -60},
    {191, 51, 0, -72, -36},
    {189, 51, 0, 54, -120},  {188, 51, 0, 54, -96},  {187, 51, 0, 54, -72},
    {186, 51, 0, 54, -48},   {185, 51, 0, 54, -24},
    {184, 51, 0, 72, -108},  {183, 51, 0, 72, -84},  {182, 51, 0, 72, -60},
    {181, 51, 0, 72, -36},
    {180, 67, 0, 0, -24},    // core
    {190, 68, 0, 0, -96},    // hull
};

constexpr int CORED_FORTRESS = 2;
constexpr int GUARDED_FORTRESS = 1;

template <int N>
void SpawnFortressParts(int slot, const PartMount (&parts)[N]) {
  for (const PartMount& part : parts) SpawnPart(part, part.slot, slot, FORTRESS_PART_LIFE);
}

}  // namespace

int TurretCellForHeading(double heading) {
  // A heading far outside the usual turn (or not a number) still gives a cell.
  if (!std::isfinite(heading) || std::fabs(heading) > 1e9) return 8;
  int degrees = static_cast<int>(heading) % 360;
  if (degrees < 0) degrees += 360;
  return HeadingSector(degrees);
}

void DropDispenserItem(int slot) {
  if (!IsPoolSlot(slot)) return;
  int itemKind = DropKindForKiller(objKiller[slot]);
  int r = NextRandom(10);
  SpawnObject(CAT_ITEM, 0, 0, 500, objX[slot], objY[slot], (r - 5) / 10.0, -2.0, 1, itemKind);
}

void HoldCell(int slot, int cell) { ShowCells(slot, cell, 1, 4); }

void UpdateStage3Kind52(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. Parts. The route's end counts on objTimer, so it starts here from the
  // value a fresh slot would have, whatever the slot held before.
  if (objVariant[slot] >= 0 && objVariant[slot] <= 15 && objAge[slot] == 2) {
    objTimer[slot] = 1;
    for (const PartMount& part : CARRIER_PARTS) {
      SpawnPart(part, slot + part.slot, slot, CARRIER_PART_LIFE);
    }
  }

  // 2.
  switch (objVariant[slot]) {
    case 0:
      if (objAge[slot] == CARRIER_ROUTE_START_AGE) {
        objVariant[slot] = CARRIER_ROUTE;
        objAge[slot] = 2;
      }
      break;
    case CARRIER_ROUTE: FlyCarrierRoute(slot); break;
    case CARRIER_RETURNING:
      if (difficulty != 4) {
        if (objAge[slot] == RETURN_TURN_AGE) {
          FreeCarrierWithParts(slot);
          return;
        }
        break;
      }
      if (objAge[slot] == RETURN_TURN_AGE) {
        objVx[slot] = RETURN_VX;
        objVy[slot] = RETURN_VY;
      }
      FireCarrierRings(slot, RETURN_RINGS);
      if (objAge[slot] == RETURN_LAST_AGE) {
        FreeCarrierWithParts(slot);
        return;
      }
      break;
    default: break;
  }

  // 3. Shot down: every part explodes on its own next update (they come
  // later in the frame), and the carrier lands as a wreck.
  if (objHp[slot] <= 0) {
    objVx[slot] = 0.0;
    objVy[slot] = 0.0;
    objRadius[slot] = 0.0;
    for (const PartMount& part : CARRIER_PARTS) {
      int p = slot + part.slot;
      if (IsPoolSlot(p) && objAge[p] != 0 && objParent[p] == slot) objHp[p] = -1;
    }
    objKind[slot] = LANDER_KIND;
    objAge[slot] = 1;
    objHp[slot] = 1;
    objVariant[slot] = 0;
    ShowCells(slot, 0, 8, 8);
  }

  // 4.
  if (objTimer[slot] == CARRIER_LAST_TIMER) FreeCarrierWithParts(slot);
}

void UpdateStage3Kind53(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objAge[slot] != 64) return;
  int wreck = slot - 100;
  if (IsPoolSlot(wreck)) {
    SpawnObject(wreck, 11, 0, 10000, objX[slot], objY[slot] + 24, 0.0, 0.0, 1, 1);
  }
  ClearSlot(slot);
}

void UpdateStage3Kind54(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. The core goes with its carrier or fortress.
  int parent = objParent[slot];
  if (!IsPoolSlot(parent) || objAge[parent] == 0) {
    ClearSlot(slot);
    return;
  }

  // 2.
  int cell = TurretCellForHeading(AngleToPlayer(0, objX[slot], objY[slot]));
  objFirstFrame[slot] = cell;
  objFrame[slot] = cell;

  // 3, 4.
  if (objVariant[slot] == CARRIER_CORE) {
    if (objAge[slot] == CARRIER_CORE_SET_UP_AGE) {
      objRadius[slot] = 48.0;
      objScore[slot] = 5000;
      objHp[slot] = 2500;
      objFrameCount[slot] = 1;
      objFramePeriod[slot] = 1000;
      objScrolls[slot] = 1;
    }
    if (objY[slot] < CARRIER_CORE_FIRING_BOUND) FireCoreVolleys(slot, CARRIER_CORE_VOLLEYS);
  } else if (objVariant[slot] == FORTRESS_CORE) {
    if (objAge[slot] == FORTRESS_CORE_SET_UP_AGE) {
      objHp[slot] = FORTRESS_CORE_HP;
      objRadius[slot] = FORTRESS_CORE_RADIUS;
    }
    FireCoreVolleys(slot, FORTRESS_CORE_VOLLEYS);
    FireCoreStreams(slot);
  }

  // 5. Only a fortress core brought to exactly 0 opens up: anything below
  // destroys it, also as a dispenser.
  if (objHp[slot] < 0) {
    soundRequest[SE_EXPLOSION] = 1;
    SpawnStillExplosion(slot);
    ClearSlot(slot);
    return;
  }
  if (objVariant[slot] == FORTRESS_CORE && objHp[slot] == 0) {
    objHp[slot] = 1;
    objVariant[slot] = DISPENSER;
    objAge[slot] = 1;
    HoldCell(slot, DISPENSER_CELL);
  } else if (objVariant[slot] == DISPENSER && objHp[slot] == 0) {
    objHp[slot] = DISPENSER_HP;
    objAge[slot] = 1;
    DropDispenserItem(slot);
  }

  // 6.
  if (objY[slot] >= CORE_BOUND) ClearSlot(slot);
}

void UpdateStage3Kind66(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objAge[slot] == FORTRESS_PARTS_AGE) {
    if (objVariant[slot] == CORED_FORTRESS) SpawnFortressParts(slot, CORED_FORTRESS_PARTS);
    if (objVariant[slot] == GUARDED_FORTRESS) SpawnFortressParts(slot, GUARDED_FORTRESS_PARTS);
  }
  if (objY[slot] >= FORTRESS_BOUND) ClearSlot(slot);
}
