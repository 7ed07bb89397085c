// Stage 2's flying enemies: the gunship (kind 21) with a gun under each wing,
// and the pod carrier (kind 22) that zigzags down the field with a gun pod
// (kind 23) hung on either side.
#include "enemies/stage2.h"

#include "enemies/behaviour.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

void RaiseShotSound() { soundRequest[SE_ENEMY_SHOT] = 1; }

// first <= age <= last and on the step from first.
bool OnAges(int age, int first, int last, int every) {
  if (age < first || age > last) return false;
  return every <= 1 || (age - first) % every == 0;
}

// Wrecks of both craft show the second cell of their picture row.
constexpr int WRECK_CELL = 1;
constexpr int WRECK_PERIOD = 4;

void EnterWreck(int slot) { EnterDyingPhase(slot, WRECK_CELL, 1, WRECK_PERIOD, WRECK_CELL); }

// ---- Kind 21, the gunship --------------------------------------------------------

constexpr double GUNSHIP_BOUND = 540.0;
constexpr double GUN_OFFSET_X = 48.0;
constexpr double GUNSHIP_ROW_SPEED_STEP = 0.9;

// Which variants a row is for.
constexpr int V0 = 1;
constexpr int V1 = 2;
constexpr int V01 = V0 | V1;

bool RowIsFor(int variants, int variant) {
  return (variant == 0 && (variants & V0) != 0) || (variant == 1 && (variants & V1) != 0);
}

enum class Guns { Left, Right, Both };

constexpr double AIMED = 1000.0;  // heading column: each gun aims at the player for itself

// One row of one gun (or one from each), fired on the ages first..last every
// `every`: a one-row fan, 0.9 slower a row, into CAT_BULLET_C.
struct GunshipVolley {
  int variants;
  int difficulty;
  int first;
  int last;
  int every;
  Guns guns;
  int bulletKind;
  int perRow;
  double angleStep;
  double heading;  // AIMED: jittered toward the target player, drawn per gun
  double speed;
  int life;
};

constexpr GunshipVolley GUNSHIP_VOLLEYS[] = {
    {V0, 1, 120, 180, 30, Guns::Left, 6, 4, 20, 9, 2.5, 400},
    {V0, 1, 130, 190, 30, Guns::Right, 6, 6, 20, -9, 2.5, 400},
    {V0, 1, 246, 264, 6, Guns::Both, 16, 2, 20, AIMED, 2.3, 400},
    {V0, 1, 348, 360, 6, Guns::Both, 14, 1, 0, AIMED, 2.7, 200},
    {V0, 2, 120, 180, 30, Guns::Left, 6, 4, 20, 9, 3.5, 400},
    {V0, 2, 130, 190, 30, Guns::Right, 6, 6, 20, -9, 3.5, 400},
    {V0, 2, 245, 265, 5, Guns::Both, 16, 2, 20, AIMED, 4.7, 400},
    {V0, 2, 345, 365, 5, Guns::Both, 14, 1, 0, AIMED, 5, 200},
    {V1, 1, 100, 200, 20, Guns::Left, 6, 4, 20, 9, 2.3, 400},
    {V1, 1, 110, 210, 20, Guns::Right, 6, 6, 20, -9, 2.3, 400},
    {V1, 1, 245, 265, 5, Guns::Both, 16, 2, 20, AIMED, 3.1, 500},
    {V1, 1, 345, 365, 5, Guns::Both, 14, 1, 0, AIMED, 2.3, 400},
    {V1, 2, 100, 200, 20, Guns::Left, 6, 4, 20, 9, 3.5, 400},
    {V1, 2, 110, 210, 20, Guns::Right, 6, 6, 20, -9, 3.5, 400},
    {V1, 2, 245, 265, 5, Guns::Both, 16, 2, 20, AIMED, 3.7, 500},
    {V1, 2, 345, 365, 5, Guns::Both, 14, 1, 0, AIMED, 4.7, 400},
    // The two hardest difficulties fly the same pattern in both variants.
    {V01, 3, 100, 260, 20, Guns::Left, 6, 7, 20, 9, 2.1, 500},
    {V01, 3, 110, 270, 20, Guns::Right, 6, 6, 20, -9, 2.1, 500},
    {V01, 3, 210, 240, 15, Guns::Both, 16, 4, 30, AIMED, 3, 300},
    {V01, 3, 290, 300, 10, Guns::Both, 14, 3, 20, AIMED, 4, 500},
    {V01, 4, 100, 260, 20, Guns::Left, 6, 7, 20, 9, 2.1, 500},
    {V01, 4, 110, 270, 20, Guns::Right, 6, 6, 20, -9, 2.1, 500},
    {V01, 4, 225, 255, 15, Guns::Both, 16, 4, 20, AIMED, 3, 300},
    {V01, 4, 280, 300, 10, Guns::Both, 14, 3, 20, AIMED, 4, 500},
};

constexpr int NO_LAST_AGE = -1;

// A ring of 80 bullets around the aim on the ages from first (to last) with
// age % modulus == remainder.
struct GunshipRing {
  int variants;
  int difficulty;
  int first;
  int last;  // NO_LAST_AGE: as long as the gunship lives
  int modulus;
  int remainder;
};

constexpr GunshipRing GUNSHIP_RINGS[] = {
    {V01, 4, 100, 400, 300, 100},        // ages 100 and 400
    {V1, 4, 100, NO_LAST_AGE, 30, 5},    // 125, 155, 185, ...
};

constexpr int RING_BULLETS = 80;
constexpr int RING_BULLET_KIND = 3;
constexpr int RING_LIFE = 500;
constexpr double RING_SPEED = 2.0;
constexpr double RING_FIRST_OFFSET = -160.0;
constexpr double RING_STEP = 4.0;

bool RingIsDue(const GunshipRing& ring, int age) {
  if (age < ring.first || (ring.last != NO_LAST_AGE && age > ring.last)) return false;
  return age % ring.modulus == ring.remainder;
}

void FireGun(const GunshipVolley& volley, int slot, double gunX) {
  double heading =
      volley.heading == AIMED ? AngleToPlayerJittered(objX[slot], objY[slot]) : volley.heading;
  FireFan(volley.bulletKind, 1, volley.perRow, CAT_BULLET_C, 0, slot, volley.life,
          GUNSHIP_ROW_SPEED_STEP, volley.angleStep, 0.0, gunX, objY[slot], heading, volley.speed);
}

// Each bullet aims anew, so in two-player play the ring may split between ships.
void FireRing(int slot) {
  for (int i = 0; i < RING_BULLETS; ++i) {
    double heading = AngleToPlayer(0, objX[slot], objY[slot]) + RING_FIRST_OFFSET + RING_STEP * i;
    SpawnObject(CAT_BULLET_C, 0, slot, RING_LIFE, objX[slot], objY[slot], heading, RING_SPEED, 0,
                RING_BULLET_KIND);
  }
}

void FireGunshipVolleys(int slot) {
  int variant = objVariant[slot];
  int age = objAge[slot];
  bool fired = false;
  for (const GunshipVolley& volley : GUNSHIP_VOLLEYS) {
    if (volley.difficulty != difficulty || !RowIsFor(volley.variants, variant)) continue;
    if (!OnAges(age, volley.first, volley.last, volley.every)) continue;
    if (volley.guns != Guns::Right) FireGun(volley, slot, objX[slot] - GUN_OFFSET_X);
    if (volley.guns != Guns::Left) FireGun(volley, slot, objX[slot] + GUN_OFFSET_X);
    fired = true;
  }
  for (const GunshipRing& ring : GUNSHIP_RINGS) {
    if (ring.difficulty != difficulty || !RowIsFor(ring.variants, variant)) continue;
    if (!RingIsDue(ring, age)) continue;
    FireRing(slot);
    fired = true;
  }
  if (fired) RaiseShotSound();
}

// ---- Kind 22, the pod carrier ---------------------------------------------------------

constexpr int FLYING_FIRST = 500;
constexpr int FLYING_LAST = 599;

// The carrier's pods take the two slots after its own. A carrier at the very
// end of the flying layer has no room for them: a slot past 599 would be an
// explosion, so it gets none there (-1).
int PodSlot(int carrier, int k) {
  int pod = carrier + k;
  return carrier >= FLYING_FIRST && pod <= FLYING_LAST ? pod : -1;
}

constexpr int POD_LIFE = 5000;

// The pod of carrier slot + k: its variant under a carrier of variants 0-3
// and under one of 10-13, and where it hangs.
struct PodPlacement {
  int k;
  int variant;
  int heavyVariant;
  double offsetX;
  double offsetY;
};

constexpr PodPlacement PODS[] = {
    {1, 0, 10, -40, -12},
    {2, 1, 11, 40, -12},
};

// The fast entries from the side settle into the zigzag at their age.
struct CarrierEntry {
  int variant;
  int settleAge;
};

constexpr CarrierEntry CARRIER_ENTRIES[] = {{1, 50}, {11, 50}, {2, 100}, {12, 100}};

constexpr double ZIGZAG_VX = 0.75;
constexpr int ZIGZAG_PERIOD = 128;
constexpr int ZIGZAG_LEG = 64;
constexpr double SETTLED_VX = 0.75;
constexpr double SETTLED_VY = 0.25;
constexpr double RETREAT_VY = -1.0;
constexpr double RELEASED_POD_VY = 1.55;

constexpr int CARRIER_LEAVE_AGE = 200;
constexpr double CARRIER_TOP_BOUND = -70.0;
constexpr double CARRIER_BOTTOM_BOUND = 560.0;

constexpr int CARRIER_FIRST_VOLLEY_AGE = 10;
constexpr int CARRIER_LAST_VOLLEY_AGE = 960;
constexpr double CARRIER_ROW_SPEED_STEP = 1.0;

constexpr double TOWARD_H = 1000.0;  // heading column: the carrier heading H

// A one-row fan into CAT_BULLET_A on the ages of the volley window with
// age % modulus == remainder, from (objX, objY + muzzleDy).
struct CarrierVolley {
  int difficulty;
  int modulus;
  int remainder;
  double muzzleDy;
  int bulletKind;
  int perRow;
  double angleStep;
  double xStep;
  double heading;  // TOWARD_H or a fixed heading
  double speed;
  int life;
};

constexpr CarrierVolley CARRIER_VOLLEYS[] = {
    {1, 100, 0, -24, 2, 3, 14, 0, TOWARD_H, 1.9, 600},
    {1, 100, 40, 0, 12, 3, 0, 22, 0, 1.66, 500},
    {2, 80, 0, -24, 12, 3, 12, 48, 0, 4, 300},
    {2, 80, 40, -24, 2, 3, 1, 24, 0, 3, 500},
    {3, 80, 0, -24, 2, 5, 14, 80, TOWARD_H, 2.1, 300},
    {3, 80, 40, 0, 12, 3, 0, 20, 0, 1.96, 500},
    {4, 80, 20, 0, 9, 16, 32, 0, 0, 2.33, 700},
    {4, 120, 40, 0, 11, 3, 0, 64, 0, 3.76, 500},
    {4, 80, 40, 0, 12, 5, 8, 20, 0, 1.76, 500},
    {4, 80, 0, -24, 2, 1, 0, 0, TOWARD_H, 1.7, 700},
    {4, 120, 0, -24, 1, 1, 0, 0, TOWARD_H, 3.7, 700},
};

// Toward the side below it where the player is, else straight down (on
// difficulty 3 straight up instead).
double CarrierHeading(int slot) {
  double otherwise = difficulty == 3 ? 180.0 : 3.0;
  int target = PickTargetPlayer();
  // A ship exactly in line below is on neither side, though the angle of
  // that line comes out a hair below 0.
  if (playerX[target] == objX[slot]) return otherwise;
  double a = AngleBetween(objX[slot], objY[slot], playerX[target], playerY[target]);
  if (a < 0.0) a += 360.0;
  if (a > 0.0 && a < 90.0) return 5.0;
  if (a > 270.0 && a < 360.0) return -5.0;
  return otherwise;
}

void PlacePods(int slot) {
  int variant = objVariant[slot];
  bool plain = variant >= 0 && variant <= 3;
  bool heavy = variant >= 10 && variant <= 13;
  if (!plain && !heavy) return;
  for (const PodPlacement& placement : PODS) {
    int pod = PodSlot(slot, placement.k);
    if (pod < 0) continue;
    SpawnObject(pod, plain ? placement.variant : placement.heavyVariant, slot, POD_LIFE, 0.0, 0.0,
                0.0, 0.0, 0, STAGE2_GUN_POD_KIND);
    objOffsetX[pod] = placement.offsetX;
    objOffsetY[pod] = placement.offsetY;
  }
}

void MoveCarrier(int slot) {
  int age = objAge[slot];
  if (objVariant[slot] == 0) {
    objVx[slot] = age % ZIGZAG_PERIOD >= ZIGZAG_LEG ? ZIGZAG_VX : -ZIGZAG_VX;
    return;
  }
  for (const CarrierEntry& entry : CARRIER_ENTRIES) {
    if (entry.variant != objVariant[slot] || entry.settleAge != age) continue;
    // The age runs on, so the volleys still count from the spawn.
    objVariant[slot] = 0;
    objVx[slot] = SETTLED_VX;
    objVy[slot] = SETTLED_VY;
    return;
  }
}

// A pod slot that never held a pod counts as a lost pod.
bool PodsGone(int slot) {
  for (const PodPlacement& placement : PODS) {
    int pod = PodSlot(slot, placement.k);
    if (pod >= 0 && objHp[pod] > 0) return false;
  }
  return true;
}

void ClearCarrier(int slot) {
  ClearSlot(slot);
  for (const PodPlacement& placement : PODS) {
    int pod = PodSlot(slot, placement.k);
    if (pod >= 0) ClearSlot(pod);
  }
}

void FireCarrierVolleys(int slot) {
  bool aims = difficulty != 2;
  double h = aims ? CarrierHeading(slot) : 0.0;
  int age = objAge[slot];
  if (age < CARRIER_FIRST_VOLLEY_AGE || age > CARRIER_LAST_VOLLEY_AGE) return;
  bool fired = false;
  for (const CarrierVolley& volley : CARRIER_VOLLEYS) {
    if (volley.difficulty != difficulty || age % volley.modulus != volley.remainder) continue;
    double heading = volley.heading == TOWARD_H ? h : volley.heading;
    FireFan(volley.bulletKind, 1, volley.perRow, CAT_BULLET_A, 0, slot, volley.life,
            CARRIER_ROW_SPEED_STEP, volley.angleStep, volley.xStep, objX[slot],
            objY[slot] + volley.muzzleDy, heading, volley.speed);
    fired = true;
  }
  if (fired) RaiseShotSound();
}

// The pods still hanging on the dying carrier drop away on their own.
void ReleasePods(int slot) {
  for (const PodPlacement& placement : PODS) {
    int pod = PodSlot(slot, placement.k);
    if (pod < 0 || objAge[pod] == 0 || objParent[pod] != slot) continue;
    objVariant[pod] = DYING_VARIANT;
    objParent[pod] = -1;
    objVx[pod] = 0.0;
    objVy[pod] = RELEASED_POD_VY;
  }
}

// ---- Kind 23, the gun pod -------------------------------------------------------------

constexpr int POD_BOUND_AGE = 30;
constexpr double POD_TOP_BOUND = -96.0;
constexpr double POD_BOTTOM_BOUND = 560.0;
constexpr double POD_ROW_SPEED_STEP = 1.0;

constexpr int D1 = 1 << 1;
constexpr int D2 = 1 << 2;
constexpr int D3 = 1 << 3;
constexpr int D4 = 1 << 4;

bool ForDifficulty(int difficulties) {
  return difficulty >= 1 && difficulty <= 4 && (difficulties & (1 << difficulty)) != 0;
}

// A one-row fan on the ages of the window divisible by `every`, toward the
// heading of the pod's side (variant 0 left, variant 1 right).
struct PodVolley {
  int difficulties;
  int first;
  int last;
  int every;
  int bulletKind;
  int perRow;
  double angleStep;
  double heading0;
  double heading1;
  double speed;
  int code;
  int life;
};

constexpr PodVolley POD_VOLLEYS[] = {
    {D1 | D4, 50, 1050, 60, 12, 3, 45, 270, 90, 1, CAT_BULLET_B, 700},
    {D1 | D4, 350, 440, 15, 7, 5, 25, 40, 320, 2, CAT_BULLET_C, 300},
    {D2, 50, 1050, 60, 6, 6, 45, 270, 90, 3, CAT_BULLET_B, 300},
    {D2, 350, 440, 30, 7, 5, 25, 40, 320, 3.5, CAT_BULLET_C, 400},
    {D3, 50, 1050, 120, 12, 3, 45, 270, 90, 1, CAT_BULLET_B, 700},
    {D3, 50, 1050, 90, 6, 6, 45, 270, 90, 1, CAT_BULLET_B, 700},
    {D3, 350, 440, 15, 7, 5, 25, 40, 320, 2, CAT_BULLET_C, 300},
};

// The column a pod fires (0 or 1), or -1 for a pod that keeps quiet: the
// heavy left pod fires only on difficulty 2, the heavy right one and a
// released pod never.
int PodColumn(int variant) {
  if (variant == 0 || variant == 1) return variant;
  if (variant == 10 && difficulty == 2) return 0;
  return -1;
}

bool CarrierSlotEmpty(int slot) {
  int carrier = objParent[slot];
  return carrier != -1 && IsPoolSlot(carrier) && objAge[carrier] == 0;
}

}  // namespace

void UpdateStage2Kind21(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objY[slot] >= GUNSHIP_BOUND) {
    ClearSlot(slot);
    return;
  }
  if (objVariant[slot] == 0 || objVariant[slot] == 1) FireGunshipVolleys(slot);
  if (objHp[slot] < 1) EnterWreck(slot);
  if (objVariant[slot] == DYING_VARIANT) RunLargeEnemyDeath(slot);
}

void UpdateStage2Kind22(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objHp[slot] <= 0) EnterWreck(slot);
  if (objAge[slot] == 2) PlacePods(slot);
  MoveCarrier(slot);
  if (PodsGone(slot)) {
    objVx[slot] = 0.0;
    objVy[slot] = RETREAT_VY;
  }
  if ((objAge[slot] > CARRIER_LEAVE_AGE && objY[slot] < CARRIER_TOP_BOUND) ||
      objY[slot] >= CARRIER_BOTTOM_BOUND) {
    ClearCarrier(slot);
    return;
  }
  if (objVariant[slot] == 0) FireCarrierVolleys(slot);
  if (objVariant[slot] == DYING_VARIANT) {
    ReleasePods(slot);
    RunLargeEnemyDeath(slot);
  }
}

void UpdateStage2Kind23(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objHp[slot] < 1) {
    DestroyEnemy(slot);
    return;
  }
  if (objAge[slot] > POD_BOUND_AGE && (objY[slot] <= POD_TOP_BOUND || objY[slot] >= POD_BOTTOM_BOUND)) {
    ClearSlot(slot);
    return;
  }
  // A carrier that ran out of life went without its pods; left alone they
  // would hang on its empty slot at the top corner of the field.
  if (CarrierSlotEmpty(slot)) {
    ClearSlot(slot);
    return;
  }
  int column = PodColumn(objVariant[slot]);
  if (column < 0) return;
  int age = objAge[slot];
  bool fired = false;
  for (const PodVolley& volley : POD_VOLLEYS) {
    if (!ForDifficulty(volley.difficulties)) continue;
    if (age < volley.first || age > volley.last || age % volley.every != 0) continue;
    double heading = column == 0 ? volley.heading0 : volley.heading1;
    FireFan(volley.bulletKind, 1, volley.perRow, volley.code, 0, slot, volley.life,
            POD_ROW_SPEED_STEP, volley.angleStep, 0.0, objX[slot], objY[slot], heading,
            volley.speed);
    fired = true;
  }
  if (fired) RaiseShotSound();
}
