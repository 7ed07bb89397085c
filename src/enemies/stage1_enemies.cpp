// The small and medium enemies of stage 1: the wanderer (20), the fortress
// (21), the carrier (51) with its turrets (61, 62), the item crate (52), the
// burst mine (57), the breakable block (58) and the breakable prop (59, also
// common kind 12 in every stage).
#include <climits>
#include <cmath>
#include <span>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int BOSS_AREA = 4;
constexpr int WRECK_CELL = 1;  // of the fortress's and the carrier's rows

struct AgeWindow {
  int first;
  int last;
};

bool InWindowEvery(int age, AgeWindow window, int every) {
  return age >= window.first && age <= window.last && (age - window.first) % every == 0;
}

// An explosion that stays where it is made.
void SpawnStillExplosion(int kind, int variant, int life, double x, double y) {
  SpawnObject(CAT_EXPLOSION, variant, 0, life, x, y, 0.0, 0.0, 0, kind);
}

// A crater decal on the ground layer.
void SpawnCrater(int variant, double x, double y) {
  SpawnObject(CAT_GROUND, variant, 0, 2000, x, y, 0.0, 0.0, 1, 1);
}

// ---- Kind 20, the wanderer -----------------------------------------------------

constexpr int WANDERER_ROAM_AGE = 300;  // it may leave the field only after this
constexpr int WANDERER_BREAKOUT_AGE = 15;
constexpr int WANDERER_TURN_FIRST = 20;
constexpr int WANDERER_TURN_LAST = 200;
constexpr int WANDERER_TURN_EVERY = 10;
constexpr int WANDERER_FIRST_SHOT = 20;

// One component of a heading drawn in whole degrees. The angle in radians and
// its sine or cosine are each rounded to single precision before the speed
// multiplies them, so the paths come out exactly the same on every build.
double SinglePrecisionComponent(double speed, int degrees, bool cosine) {
  float radians = static_cast<float>(degrees * DEG_TO_RAD_SINGLE);
  double r = static_cast<double>(radians);
  float value = static_cast<float>(cosine ? std::cos(r) : std::sin(r));
  return speed * static_cast<double>(value);
}

struct WandererShots {
  int chance;  // NextRandom(chance) == 0 fires, from the first shot on; 0: windows instead
  double speed;
};

// By difficulty 1-4; every shot goes into the first free slot of 2000-2999.
constexpr WandererShots WANDERER_SHOTS[4] = {
    {90, 2.0},
    {90, 3.6},
    {45, 2.0},
    {0, 2.4},
};

constexpr AgeWindow WANDERER_HARD_WINDOWS[] = {{51, 230}, {251, 330}, {351, 430}, {451, 530}};
constexpr int WANDERER_HARD_EVERY = 4;

void FireWandererShot(int slot, double speed) {
  soundRequest[SE_ENEMY_SHOT] = 1;
  double heading = AngleToPlayer(0, objX[slot], objY[slot]);
  SpawnObject(CAT_BULLET_C, 0, slot, 300, objX[slot], objY[slot], heading, speed, 0, 3);
}

int DifficultyIndex() {
  if (difficulty <= 1) return 0;
  if (difficulty >= 4) return 3;
  return difficulty - 1;
}

// ---- Kind 21, the fortress -----------------------------------------------------

constexpr int FORTRESS_BULLET = 5;
constexpr int FORTRESS_BOUND_Y = 580;
constexpr int FORTRESS_SWEEPS = 10;
constexpr int FOREVER = INT_MAX;

struct FortressSet {
  // Walls: wallCount bullets side by side, wallGap apart, straight down.
  int wallCount;
  double wallGap;
  double wallSpeed;
  int wallFirst;
  int wallLast;  // FOREVER: for as long as it lives
  int wallEvery;
  bool aimedFan;  // with each wall an aimed fan of eight
  // Sweep k (1..10) at age sweepBase + sweepEvery * k.
  int sweepBase;
  int sweepEvery;
  double sweepSpeed;
  bool aimedSingle;  // one aimed shot every 120 frames
};

constexpr FortressSet FORTRESS_SETS[4] = {
    {5, 36, 2.5, 120, 450, 30, false, 250, 30, 2.5, false},
    {5, 36, 5.5, 120, 450, 30, false, 280, 30, 5.5, false},
    {7, 24, 2.5, 100, 440, 20, false, 250, 20, 2.5, false},
    {8, 28, 3.0, 100, FOREVER, 50, true, 150, 15, 3.0, true},
};

constexpr int FORTRESS_SINGLE_EVERY = 120;

void FireFortressWall(int slot, int count, double gap, double speed) {
  FireFan(FORTRESS_BULLET, 1, count, CAT_BULLET_B, 0, slot, 300, 1.0, 0.0, gap, objX[slot],
          objY[slot], 0.0, speed);
}

// Two pairs whose outer streams open wider with every sweep.
void FireFortressSweep(int slot, int k, double speed) {
  FireFan(FORTRESS_BULLET, 1, 2, CAT_BULLET_B, 0, slot, 300, 1.0, -26.0 * k, 144.0, objX[slot],
          objY[slot], 0.0, speed);
  FireFan(FORTRESS_BULLET, 1, 2, CAT_BULLET_B, 0, slot, 300, 1.0, -13.0 * k, 96.0, objX[slot],
          objY[slot], 0.0, speed);
}

void FireFortressVolleys(int slot) {
  const FortressSet& set = FORTRESS_SETS[DifficultyIndex()];
  int age = objAge[slot];
  double x = objX[slot];
  double y = objY[slot];

  if (InWindowEvery(age, {set.wallFirst, set.wallLast}, set.wallEvery)) {
    soundRequest[SE_ENEMY_SHOT] = 1;
    FireFortressWall(slot, set.wallCount, set.wallGap, set.wallSpeed);
    if (set.aimedFan) {
      FireFan(FORTRESS_BULLET, 1, 8, CAT_BULLET_C, 0, slot, 300, 0.9, 20.0, 0.0, x, y,
              AngleToPlayer(0, x, y), 2.0);
    }
  }
  int since = age - set.sweepBase;
  if (since > 0 && since % set.sweepEvery == 0 && since / set.sweepEvery <= FORTRESS_SWEEPS) {
    soundRequest[SE_ENEMY_SHOT] = 1;
    FireFortressSweep(slot, since / set.sweepEvery, set.sweepSpeed);
  }
  if (set.aimedSingle && InWindowEvery(age, {FORTRESS_SINGLE_EVERY, FOREVER}, FORTRESS_SINGLE_EVERY)) {
    // This one plays the lighter option-shot sound.
    soundRequest[SE_OPTION_SHOT] = 1;
    SpawnObject(CAT_BULLET_C, 0, slot, 300, x, y, AngleToPlayer(0, x, y), 2.0, 0, 3);
  }
}

// ---- Kind 51, the carrier, and its turrets 61 and 62 -----------------------------

struct Turret {
  int slotOffset;  // from the carrier's slot
  int kind;
  double spawnX;
  double spawnY;
  double offsetX;
  double offsetY;
};

constexpr Turret CARRIER_TURRETS[] = {
    {1, 61, 192, -24, -48, 48},
    {2, 61, 288, -24, 48, 48},
    {3, 62, 184, -96, -56, -24},
    {4, 62, 296, -96, 56, -24},
};

constexpr int CARRIER_SLOW_HP = 200;
constexpr int CARRIER_FAST_HP = 100;
constexpr int CARRIER_SLOW_AGE = 1400;
constexpr int CARRIER_FAST_AGE = 1500;
constexpr int CARRIER_BOUND_Y = 560;
constexpr int CARRIER_CRATER_AGE = 10;

constexpr AgeWindow CARRIER_RING_WINDOWS[] = {{350, 400}, {750, 800}, {1150, 1200}, {1550, 1600}};
constexpr int CARRIER_RING_EVERY = 10;
constexpr int CARRIER_SALVO_AGES[] = {210, 610, 1010, 1410};

int TurretSlot(int carrier, const Turret& turret) { return carrier + turret.slotOffset; }

// A turret slot past the end of the pool counts as a wrecked turret.
bool AllTurretsStand(int carrier) {
  for (const Turret& turret : CARRIER_TURRETS) {
    int t = TurretSlot(carrier, turret);
    if (!IsPoolSlot(t) || objHp[t] <= 1) return false;
  }
  return true;
}

// The turrets come alive with every change of the carrier's phase.
void StartTurretAnimation(int carrier) {
  for (const Turret& turret : CARRIER_TURRETS) {
    int t = TurretSlot(carrier, turret);
    if (!IsPoolSlot(t)) continue;
    objAnimTimer[t] = 0;
    objFirstFrame[t] = 0;
    objFrameCount[t] = 4;
    objFramePeriod[t] = 8;
  }
}

void SpawnCarrierTurrets(int carrier) {
  for (const Turret& turret : CARRIER_TURRETS) {
    int t = TurretSlot(carrier, turret);
    if (!IsPoolSlot(t)) continue;
    SpawnObject(t, 0, carrier, 3000, turret.spawnX, turret.spawnY, 0.0, 0.0, 0, turret.kind);
    objOffsetX[t] = turret.offsetX;
    objOffsetY[t] = turret.offsetY;
  }
}

void FireCarrierVolleys(int slot) {
  int age = objAge[slot];
  for (AgeWindow window : CARRIER_RING_WINDOWS) {
    if (!InWindowEvery(age, window, CARRIER_RING_EVERY)) continue;
    double speed = difficulty == 2 ? 3.0 : 2.0;
    soundRequest[SE_ENEMY_SHOT] = 1;
    for (double dx : {-64.0, 64.0}) {
      FireFan(6, 1, 8, CAT_BULLET_B, 0, slot, 300, 1.0, 45.0, 0.0, objX[slot] + dx, objY[slot],
              0.0, speed);
    }
  }
  for (int start : CARRIER_SALVO_AGES) FireAimedSalvo(slot, start);
}

void UpdateCarrierTurret(int slot, int wreckExplosionLife) {
  // 1. Wrecked only once below zero: a turret left at exactly 0 waits for
  // another hit.
  if (objHp[slot] < 0) {
    soundRequest[SE_EXPLOSION] = 1;
    SpawnStillExplosion(0, 0, wreckExplosionLife, objX[slot], objY[slot]);
    objHp[slot] = 1;
    objVariant[slot] = DYING_VARIANT;
    objRadius[slot] = 0.0;
    objFirstFrame[slot] = 4;
    objFrame[slot] = 4;
    objFrameCount[slot] = 4;
    objFramePeriod[slot] = 4;
    objAnimTimer[slot] = 0;
  }

  // 2. The carrier is gone: the turret goes with it. A parent number outside
  // the pool counts as gone.
  int carrier = objParent[slot];
  if (!IsPoolSlot(carrier) || objAge[carrier] < 1) {
    soundRequest[SE_EXPLOSION] = 1;
    SpawnStillExplosion(0, 0, 50, objX[slot], objY[slot]);
    SpawnCrater(1, objX[slot], objY[slot]);
    ClearSlot(slot);
    return;
  }

  // 3.
  if (objY[slot] >= 500) ClearSlot(slot);
}

// ---- Kind 52, the item crate ---------------------------------------------------

constexpr int CRATE_OPENS_VARIANT = 4;
constexpr int CRATE_REFILL_HP = 20;

// ---- Kind 57, the burst mine ---------------------------------------------------

constexpr int MINE_ARM_AGE = 1600;
constexpr int MINE_BURST_AGE = 30;

struct MineBurst {
  int rows;
  int perRow;
  double speed;
};

constexpr MineBurst MINE_BURSTS[4] = {{3, 16, 4.0}, {3, 12, 6.0}, {5, 16, 4.0}, {3, 16, 6.0}};

// Silent, like all of the mine's volleys.
void FireMineBurst(int slot) {
  const MineBurst& burst = MINE_BURSTS[DifficultyIndex()];
  FireFan(5, burst.rows, burst.perRow, CAT_BULLET_C, 0, slot, 500, 0.3, 30.0, 0.0, objX[slot],
          objY[slot], 0.0, burst.speed);
  if (difficulty == 4) {
    FireFan(15, 3, 16, CAT_BULLET_C, 0, slot, 500, 0.3, 30.0, 0.0, objX[slot], objY[slot], 8.0,
            6.0);
  }
}

// ---- Kind 58, the breakable block ----------------------------------------------

constexpr int BLOCK_BROKEN_AGE = 16;
constexpr int BLOCK_BROKEN_CELL = 4;

}  // namespace

void UpdateStage1Kind20(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1.
  if (objHp[slot] < 1) {
    DestroyEnemy(slot);
    return;
  }

  // 2. Once it has roamed long enough it may leave by any edge.
  int age = objAge[slot];
  if (age > WANDERER_ROAM_AGE &&
      (objX[slot] <= -24 || objX[slot] >= 500 || objY[slot] <= -24 || objY[slot] >= 500)) {
    ClearSlot(slot);
    return;
  }

  // 3. Only variant 0 roams and shoots.
  if (objVariant[slot] != 0) return;

  // In the boss area the field stands still, so it does not drift down.
  if (stageArea != BOSS_AREA) objY[slot] += 1.0;

  if (age == WANDERER_BREAKOUT_AGE) {
    int a1 = NextRandom(180) - 90;
    objVx[slot] = SinglePrecisionComponent(3.0, a1, false);
    int a2 = NextRandom(180) - 90;
    objVy[slot] = SinglePrecisionComponent(3.0, a2, true);
  }
  if (InWindowEvery(age, {WANDERER_TURN_FIRST, WANDERER_TURN_LAST}, WANDERER_TURN_EVERY)) {
    objSpeed[slot] = 1.2;
    int b1 = NextRandom(360);
    objVx[slot] = SinglePrecisionComponent(objSpeed[slot], b1, false);
    int b2 = NextRandom(360);
    objVy[slot] = SinglePrecisionComponent(objSpeed[slot], b2, true);
  }

  const WandererShots& shots = WANDERER_SHOTS[DifficultyIndex()];
  if (shots.chance > 0) {
    // The sure first shot and the random ones are separate triggers.
    if (age == WANDERER_FIRST_SHOT) FireWandererShot(slot, shots.speed);
    if (age >= WANDERER_FIRST_SHOT && NextRandom(shots.chance) == 0) {
      FireWandererShot(slot, shots.speed);
    }
  } else {
    for (AgeWindow window : WANDERER_HARD_WINDOWS) {
      if (age >= window.first && age <= window.last && age % WANDERER_HARD_EVERY == 0) {
        FireWandererShot(slot, shots.speed);
      }
    }
  }
}

void UpdateStage1Kind21(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. The wreck shows from the first frame of the dying phase: its one cell
  // never animates, so the frame is set along with the first cell.
  if (objHp[slot] < 1) EnterDyingPhase(slot, WRECK_CELL, 1, 4, WRECK_CELL);

  // 2.
  if (objY[slot] >= FORTRESS_BOUND_Y) {
    ClearSlot(slot);
    return;
  }

  // 3.
  if (objVariant[slot] == 0) {
    FireFortressVolleys(slot);
  } else if (objVariant[slot] == DYING_VARIANT) {
    RunLargeEnemyDeath(slot);
  }
}

void UpdateStage1Kind51(int slot) {
  if (!IsPoolSlot(slot)) return;
  int age = objAge[slot];

  // 1.
  if (age == 2) SpawnCarrierTurrets(slot);

  // 2.
  if (objVariant[slot] == 1) objVy[slot] = 0.5;
  if (objVariant[slot] == 2) objVy[slot] = 1.0;

  // 3. A wrecked turret keeps the carrier in its current phase for good.
  if (AllTurretsStand(slot)) {
    if ((objVariant[slot] == 0 && objHp[slot] < CARRIER_SLOW_HP) || age == CARRIER_SLOW_AGE) {
      objVariant[slot] = 1;
      StartTurretAnimation(slot);
    }
    if ((objVariant[slot] == 1 && objHp[slot] < CARRIER_FAST_HP) || age == CARRIER_FAST_AGE) {
      objVariant[slot] = 2;
      StartTurretAnimation(slot);
    }
  }

  // 4.
  if (objVariant[slot] != DYING_VARIANT) FireCarrierVolleys(slot);

  // 5. As for the fortress, the wreck cell shows at once.
  if (objHp[slot] < 1) EnterDyingPhase(slot, WRECK_CELL, 1, 4, WRECK_CELL);
  if (objVariant[slot] == DYING_VARIANT) {
    if (objAge[slot] == CARRIER_CRATER_AGE) SpawnCrater(2, objX[slot], objY[slot]);
    RunLargeEnemyDeath(slot);
    if (objAge[slot] == 0) return;  // the death has freed the slot
  }

  // 6. The carrier takes its turrets with it.
  if (objY[slot] >= CARRIER_BOUND_Y) {
    ClearSlot(slot);
    for (const Turret& turret : CARRIER_TURRETS) ClearSlot(TurretSlot(slot, turret));
  }
}

void UpdateStage1Kind61(int slot) {
  if (!IsPoolSlot(slot)) return;
  UpdateCarrierTurret(slot, 40);
}

void UpdateStage1Kind62(int slot) {
  if (!IsPoolSlot(slot)) return;
  UpdateCarrierTurret(slot, 50);
}

void UpdateStage1Kind52(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. Only the variant-4 crate opens.
  if (objVariant[slot] == CRATE_OPENS_VARIANT && objHp[slot] <= 0) {
    objHp[slot] = 1;
    objVariant[slot] = DYING_VARIANT;
    objAge[slot] = 1;
    objFirstFrame[slot] = 0;
    objFrame[slot] = 0;
    objFrameCount[slot] = 4;
    objFramePeriod[slot] = 4;
    objAnimTimer[slot] = 0;
  } else if (objVariant[slot] == DYING_VARIANT && objHp[slot] <= 0) {
    // 2. An open crate throws out one item each time it is emptied again.
    objHp[slot] = CRATE_REFILL_HP;
    objAge[slot] = 1;
    double vx = (NextRandom(10) - 5) / 10.0;
    SpawnObject(CAT_ITEM, 0, 0, 300, objX[slot], objY[slot], vx, -2.0, 1,
                DropKindForKiller(objKiller[slot]));
  }

  // 3.
  if (objY[slot] >= 500) ClearSlot(slot);
}

void UpdateStage1Kind57(int slot) {
  if (!IsPoolSlot(slot)) return;
  int age = objAge[slot];

  if (objVariant[slot] == 0) {
    if (age == MINE_ARM_AGE) {
      objVariant[slot] = 1;
      objAge[slot] = 1;
    }
  } else if (objVariant[slot] == 1) {
    // Armed: it lets go of the ground, climbs faster and faster, and bursts.
    objScrolls[slot] = 0;
    if (age >= 2) objVy[slot] -= 0.5;
    if (age == MINE_BURST_AGE) {
      FireMineBurst(slot);
      ClearSlot(slot);
    }
  }
}

void UpdateStage1Kind58(int slot) {
  if (!IsPoolSlot(slot)) return;

  if (objVariant[slot] == DYING_VARIANT) {
    // 1. The break-up ends on the broken block.
    if (objAge[slot] == BLOCK_BROKEN_AGE) {
      SetKindPicture(slot, objKind[slot], BLOCK_BROKEN_CELL);
      objFirstFrame[slot] = BLOCK_BROKEN_CELL;
      objFrameCount[slot] = 1;
      objFramePeriod[slot] = 4;
      objAnimTimer[slot] = 0;
    }
  } else if (objHp[slot] <= 0) {
    // 2.
    objRadius[slot] = 0.0;
    objVariant[slot] = DYING_VARIANT;
    objAge[slot] = 1;
    objFirstFrame[slot] = 1;
    objFrame[slot] = 1;
    objFrameCount[slot] = 4;
    objFramePeriod[slot] = 4;
    objAnimTimer[slot] = 0;
  }

  // 3.
  if (objY[slot] >= 500) ClearSlot(slot);
}

void UpdateStage1Kind59(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objY[slot] >= 500) {
    ClearSlot(slot);
    return;
  }
  // Broken: it shows its broken cell and takes no more hits.
  if (objHp[slot] <= 0) {
    objRadius[slot] = 0.0;
    objFrame[slot] = 1;
  }
}
