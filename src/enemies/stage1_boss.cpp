// The stage-1 boss: the core (stage-1 kind 90 in slot 509) with six pods in
// slots 501-506 (kinds 91-93). The core drops in large and shrinks to size,
// drifts from side to side while it fires, fights three phases chosen by its
// remaining hit points, and dies in a 72-frame sequence that takes every
// flying enemy and every enemy bullet with it and hands over to the stage
// clear.
#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/boss_state.h"
#include "enemies/stage1.h"
#include "objects/destroy.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int BOSS_HP = 12000;
constexpr double BOSS_RADIUS = 70.0;
constexpr double ENTRY_SCALE = 1.5;
constexpr int SHRINK_FIRST_AGE = 103;
constexpr int SHRINK_LAST_AGE = 151;
constexpr double SHRINK_STEP = 0.01;
constexpr int HITTABLE_AGE = 100;
constexpr int PHASE1_LOOP_TO = 161;
constexpr int PHASE_LOOP_AGE = 400;  // phases 2 and 3 run ages 1-399 over and over
constexpr double BOUND_LEFT = 120.0;
constexpr double BOUND_RIGHT = 360.0;
constexpr int WRECK_CELL = 1;
constexpr int POD_LIFE = 10000;

// Where the flying enemies live; the death sequence takes them all down.
constexpr int FLYING_FIRST_SLOT = 500;
constexpr int FLYING_LAST_SLOT = 599;

struct Pod {
  int slot;
  int kind;
  int variant;  // 1: the mirrored right-hand pods
  double spawnX;
  double spawnY;
};

// Offsets and mirroring come from the pods' kind defaults.
constexpr Pod BOSS_PODS[] = {
    {501, 91, 0, -48, -192}, {502, 92, 0, -96, -192}, {503, 93, 0, -48, -192},
    {504, 91, 1, 48, -192},  {505, 92, 1, 96, -192},  {506, 93, 1, 48, -192},
};

struct Blast {
  int age;
  double dx;
  double dy;
};

// The wreck's explosions, from where it lies.
constexpr Blast DEATH_BLASTS[] = {
    {10, -12, -12}, {20, 32, -12}, {24, -12, 32}, {28, 32, 12},
    {32, -12, 48},  {52, -12, 48}, {40, 48, -12}, {56, 48, -12},
    {44, 12, 32},   {60, 12, 32},  {48, 32, 48},  {64, 32, 48},
};

constexpr int DEATH_BIG_BLAST_AGE = 68;
constexpr int DEATH_END_AGE = 72;
constexpr int STAGE_CLEAR_LEAD_IN_FRAME = 89800;

int Phase1LoopAge() { return difficulty == 3 ? 900 : 850; }

void SpawnBossExplosion(int variant, int kind, double x, double y) {
  SpawnObject(CAT_EXPLOSION, variant, 0, 50, x, y, 0.0, 0.0, 0, kind);
}

void BounceBetweenBounds(int slot, double speed) {
  if (objX[slot] <= BOUND_LEFT) objVx[slot] = speed;
  if (objX[slot] >= BOUND_RIGHT) objVx[slot] = -speed;
}

void RunPhase1(int slot) {
  int age = objAge[slot];

  // 3. Entry, and the shrink to normal size.
  if (age == 2) {
    objScale[slot] = ENTRY_SCALE;
    objRadius[slot] = 0.0;
    for (const Pod& pod : BOSS_PODS) {
      SpawnObject(pod.slot, pod.variant, slot, POD_LIFE, pod.spawnX, pod.spawnY, 0.0, 1.0, 0,
                  pod.kind);
    }
  }
  if (age >= SHRINK_FIRST_AGE && age <= SHRINK_LAST_AGE) objScale[slot] -= SHRINK_STEP;

  // 3-4. Hit points, and the gauge with its colour following the damage.
  RunBossGauge(slot, BOSS_HP, true, true);

  // 5. Below two thirds: phase 2, starting this very frame at age 1, so
  // nothing below fires.
  if (bossHp < 2 * bossHpMax / 3) {
    objVariant[slot] = 1;
    objAge[slot] = 1;
    age = 1;
  }

  // 6.
  BounceBetweenBounds(slot, 0.5);

  // 7. Straight down at 3 a frame, then a slow drift from age 100.
  if (age == 2) {
    objSpeed[slot] = 1.0;
    objAngle[slot] = 0.0;
    objSpin[slot] = 0.0;
    objVx[slot] = 0.0;
    objVy[slot] = 3.0;
  }
  if (age == HITTABLE_AGE) {
    objSpeed[slot] = 1.0;
    objAngle[slot] = 270.0;
    objSpin[slot] = 0.0;
    objVy[slot] = 0.0;
    objVx[slot] = -0.5;
    objRadius[slot] = BOSS_RADIUS;
  }

  // 8.
  FireStage1BossPhase1(slot);

  // 9. The timeline repeats from 161; the entry is not repeated.
  if (objAge[slot] == Phase1LoopAge()) objAge[slot] = PHASE1_LOOP_TO;
}

void RunPhase2(int slot) {
  // 10.
  RunBossGauge(slot, BOSS_HP, false, true);

  // 11.
  if (objAge[slot] == PHASE_LOOP_AGE) objAge[slot] = 1;
  if (bossHp < bossHpMax / 3) {
    objVariant[slot] = 2;
    objAge[slot] = 1;
  }

  // 12. The phase-1 drift goes on until the core first reaches a bound.
  BounceBetweenBounds(slot, 1.0);

  // 13.
  FireStage1BossPhase2(slot);
}

void RunPhase3(int slot) {
  // 14.
  RunBossGauge(slot, BOSS_HP, false, true);

  // 15.
  if (objAge[slot] == PHASE_LOOP_AGE) objAge[slot] = 1;
  BounceBetweenBounds(slot, 1.0);

  // 16.
  FireStage1BossPhase3(slot);
}

// 17. The wreck stays where the core died.
void StartDeathSequence(int slot) {
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
  objRadius[slot] = 0.0;
  ClearBossGauge();
  objVariant[slot] = DYING_VARIANT;
  objAge[slot] = 1;
  objHp[slot] = 1;
  SetKindPicture(slot, objKind[slot], WRECK_CELL);
  objFirstFrame[slot] = WRECK_CELL;
  objFrameCount[slot] = 1;
  objFramePeriod[slot] = 4;
  objFrame[slot] = WRECK_CELL;
  objAnimTimer[slot] = 0;
}

// 18.
void RunDeathSequence(int slot) {
  int age = objAge[slot];
  double x = objX[slot];
  double y = objY[slot];

  for (const Blast& blast : DEATH_BLASTS) {
    if (age != blast.age) continue;
    soundRequest[SE_EXPLOSION] = 1;
    SpawnBossExplosion(1, 1, x + blast.dx, y + blast.dy);
  }

  if (age == DEATH_BIG_BLAST_AGE) {
    SpawnBossExplosion(3, 2, x, y);
    soundRequest[SE_BOSS_EXPLOSION] = 1;
    // Every flying enemy, the pods among them, meets its own death test on
    // its next update.
    for (int s = FLYING_FIRST_SLOT; s <= FLYING_LAST_SLOT; ++s) {
      if (s != slot) objHp[s] = 0;
    }
  }

  if (age == DEATH_END_AGE) {
    ClearSlot(slot);
    // The bullets are cancelled in place so that they play out as sparks.
    CancelAllEnemyBullets();
    sceneFrame = STAGE_CLEAR_LEAD_IN_FRAME;
  }
}

}  // namespace

void UpdateStage1Boss(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1.
  currentBossSlot = slot;

  // 2.
  switch (objVariant[slot]) {
    case 0: RunPhase1(slot); break;
    case 1: RunPhase2(slot); break;
    case 2: RunPhase3(slot); break;
    default: break;
  }

  // 17-18.
  if (objVariant[slot] != DYING_VARIANT) {
    if (objHp[slot] <= 0) StartDeathSequence(slot);
  }
  if (objVariant[slot] == DYING_VARIANT) RunDeathSequence(slot);
}

void UpdateStage1Kind91To93(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. A pod is drawn at its core's size. A parent number outside the pool
  // leaves the scale as it is.
  int parent = objParent[slot];
  if (IsPoolSlot(parent)) objScale[slot] = objScale[parent];

  // 2.
  if (objY[slot] >= 500) {
    ClearSlot(slot);
    return;
  }

  // 3. No item in the boss area.
  if (objHp[slot] <= 0) DestroyEnemy(slot);
}
