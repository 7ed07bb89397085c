// The stage-2 boss: a core (stage-2 kind 94 in slot 506) with two wings of six
// detachable guns (kind 91), two armour plates (kinds 92 and 93), two spinners
// (kinds 95 and 96) and a hidden centre part (kind 90). Phase 1 throws the
// guns out in timed waves while the core moves between three stations;
// phases 2 and 4 bring it to the middle of the field; phases 3 and 5 attack
// until it dies. The wreck sinks through a chain of explosions, takes every
// flying enemy and bullet with it, breaks into two falling halves and a
// burning hulk (kind 98), and the hulk hands over to the stage clear.
#include <algorithm>
#include <span>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/boss_state.h"
#include "enemies/stage2_boss.h"
#include "objects/destroy.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int CORE_KIND = 94;
constexpr int BOSS_HP_EASY = 20000;  // difficulties 1 and 2
constexpr int BOSS_HP_HARD = 22000;  // difficulties 3 and 4
constexpr int PART_LIFE = 10000;
constexpr int ENTRY_LAST_AGE = 90;
constexpr int HITTABLE_AGE = 12;  // phase 1: the core has come to rest at y 106
constexpr double PHASE1_RADIUS = 22.0;
constexpr double LATER_RADIUS = 20.0;

enum CoreVariant {
  CORE_ENTRY = 0,
  CORE_PHASE1 = 1,
  CORE_TO_CENTRE_1 = 2,
  CORE_PHASE3 = 3,
  CORE_TO_CENTRE_2 = 4,
  CORE_PHASE5 = 5,
  HALF_LEFT = 201,
  HALF_RIGHT = 202,
};

constexpr int GUN_ATTACHED = 0;
constexpr int GUN_LAUNCHED = 1;

struct Part {
  int slot;
  int kind;
  double offsetX;
  double offsetY;
};

constexpr Part BOSS_PARTS[] = {
    {511, 91, -60, 24},  {512, 91, -84, 12},  {513, 91, -108, 0}, {514, 92, -96, 0},
    {515, 91, -60, -12}, {516, 91, -84, -24}, {517, 91, -108, -36},
    {521, 91, 60, 24},   {522, 91, 84, 12},   {523, 91, 108, 0},  {524, 93, 96, 0},
    {525, 91, 60, -12},  {526, 91, 84, -24},  {527, 91, 108, -36},
    {504, 95, 0, 0},     {505, 96, 0, 0},     {501, 90, 0, 24},
};

// The two wings' slots: guns and the armour plate between them. The plates
// never free their slots, so twelve free slots here mean every gun is down.
constexpr int WING_SLOTS[] = {511, 512, 513, 514, 515, 516, 517,
                              521, 522, 523, 524, 525, 526, 527};
constexpr int WING_FREE_TO_END_PHASE1 = 12;

constexpr int ARMOUR_SLOTS[] = {514, 524};
constexpr int SPINNER_SLOTS[] = {504, 505};

// ---- Moving to the middle ----------------------------------------------------------

constexpr double CENTRE_X = 240.0;
constexpr double CENTRE_Y = 120.0;
constexpr int MOVE_END_AGE = 200;

// ---- Phase 1: the launch schedule --------------------------------------------------

enum class Wing { Both, Left, Right };

struct LaunchCall {
  int firstAge;
  Wing wing;
  double vx;
  double vy;
  double angle;
  bool onlyDifficulty2;
};

constexpr int LAUNCH_INTERVAL = 10;
constexpr int LAUNCH_OUT_FRAMES = 50;
constexpr int LAUNCH_BACK_FRAMES = 50;

// firstAge, wing, vx, vy, angle, only on difficulty 2
constexpr LaunchCall PHASE1_LAUNCHES[] = {
    {30, Wing::Both, 0, 7, 0, false},
    {230, Wing::Both, -4, 4, 45, false},
    {430, Wing::Both, 4, 4, -45, false},
    {630, Wing::Both, -4, 4, 45, true},
    {750, Wing::Left, 0, 6, 0, false},
    {980, Wing::Right, 0, 6, 0, false},
    {1250, Wing::Left, 0, 6, 0, false},
    {1480, Wing::Right, 0, 6, 0, false},
};

struct CoreMove {
  int age;
  double vx;
};

// 180 pixels right to the right-hand station before the one-sided launches,
// and back to the middle after them.
constexpr CoreMove PHASE1_MOVES[] = {{650, 6}, {680, 0}, {1750, -6}, {1780, 0}};

constexpr int PHASE1_LOOP_AGE = 1850;
constexpr int PHASE1_LOOP_TO = 24;

// The core's slide while one wing is out.
constexpr double SLIDE_VX = 6.0;
constexpr int SLIDE_FRAMES = 60;
constexpr double RISE_VY = -2.0;
constexpr int RISE_FRAMES = 30;

// ---- Death -------------------------------------------------------------------------

// The wreck's explosions, from where it is as it sinks.
constexpr DeathBlast DEATH_BLASTS[] = {
    {10, -12, -12}, {20, 32, -12}, {24, -12, 32}, {28, 32, 12},
    {32, -12, 48},  {52, -12, 48}, {40, 48, -12}, {56, 48, -12}, {68, 48, -12},
    {44, 12, 32},   {60, 12, 32},  {72, 12, 32},  {48, 32, 48},  {64, 32, 48},
    {76, 32, 48},
};

constexpr int CANCEL_AGE = 4;
constexpr int SPINNERS_GONE_AGE = 10;
constexpr int BREAK_AGE = 80;  // the big blast; the wreck is thrown up
constexpr int HALVES_AGE = 150;
constexpr int HULK_AGE = 152;
constexpr double SINK_PER_FRAME = 0.5;
constexpr double FALL_STEP = 0.2;
constexpr double THROW_VY = -6.0;

constexpr int FLYING_FIRST_SLOT = 500;
constexpr int FLYING_LAST_SLOT = 599;

constexpr int WRECK_CELL = 1;  // of row 94
constexpr int HALF_CELL = 4;   // of row 94
constexpr double HALF_SPIN = 2.1;

struct Half {
  int slot;
  int variant;
  double dx;
  double vx;
};

constexpr Half HALVES[] = {{567, HALF_LEFT, -24, -0.7}, {568, HALF_RIGHT, 24, 0.7}};
constexpr double HALF_VY = -2.0;
constexpr int HALF_LIFE = 400;

constexpr int HULK_SLOT = 556;
constexpr int HULK_KIND = 98;
constexpr int HULK_VARIANT = 102;
constexpr int HULK_LIFE = 500;

// The hulk, on its own age.
constexpr int HULK_BURN_AGE = 18;
constexpr int HULK_HAND_OVER_AGE = 120;
constexpr int HULK_GONE_AGE = 450;
constexpr int STAGE_CLEAR_LEAD_IN_FRAME = 89900;

// ---- Parts -------------------------------------------------------------------------

// One FireFan of a launched gun, from its position plus (dx, dy), heading its
// launch angle plus turn.
struct GunShot {
  int bulletKind;
  int perRow;
  double angleStep;
  double dx;
  double dy;
  double turn;
  double speed;
  int life;
};

// kind, per row, angle step, dx, dy, turn, speed, life
constexpr GunShot GUN_SHOTS_1[] = {
    {4, 2, 180, -8, 8, 0, 2.2, 500}, {4, 2, 180, 8, 8, 0, 2.2, 500},
    {4, 2, 180, -8, -8, 0, 2.2, 500}, {4, 2, 180, 8, -8, 0, 2.2, 500},
};
constexpr GunShot GUN_SHOTS_2[] = {
    {4, 2, 180, -8, 8, 0, 2.2, 500},   {4, 2, 180, 8, 8, 0, 2.2, 500},
    {4, 2, 180, -8, -8, 0, 2.2, 500},  {4, 2, 180, 8, -8, 0, 2.2, 500},
    {14, 2, 180, -8, 8, 3, 2.5, 400},  {14, 2, 180, 8, 8, 3, 2.5, 400},
    {14, 2, 180, -8, -8, -3, 2.5, 400}, {14, 2, 180, 8, -8, -3, 2.5, 400},
};
constexpr GunShot GUN_SHOTS_3[] = {
    {4, 6, 60, 0, 0, 0, 2.2, 400}, {4, 6, 60, 0, 0, 5, 2.2, 400},
};
constexpr GunShot GUN_SHOTS_4[] = {{4, 6, 60, 0, 0, 0, 2.4, 500}};

struct GunVolleys {
  int every;  // frames of the gun's own age since its launch
  std::span<const GunShot> shots;
};

constexpr GunVolleys GUN_VOLLEYS[4] = {
    {25, GUN_SHOTS_1}, {25, GUN_SHOTS_2}, {20, GUN_SHOTS_3}, {15, GUN_SHOTS_4},
};

constexpr int ARMOUR_WRECK_ROW = 93;  // both plates break into the same picture
constexpr int ARMOUR_WRECK_CELL = 1;
constexpr double SPINNER_STEP = 6.2;
constexpr double SPINNER_BOUND = 500.0;

int BossHitPoints() { return difficulty >= 3 ? BOSS_HP_HARD : BOSS_HP_EASY; }

void SpawnBossExplosion(int kind, int variant, double x, double y) {
  SpawnObject(CAT_EXPLOSION, variant, 0, 50, x, y, 0.0, 0.0, 0, kind);
}

void SpawnParts(int slot) {
  for (const Part& part : BOSS_PARTS) {
    SpawnObject(part.slot, 0, slot, PART_LIFE, 0.0, 0.0, 0.0, 0.0, 0, part.kind);
    objOffsetX[part.slot] = part.offsetX;
    objOffsetY[part.slot] = part.offsetY;
  }
}

int FreeWingSlots() {
  int n = 0;
  for (int s : WING_SLOTS) n += objAge[s] == 0;
  return n;
}

void ChangePhase(int slot) {
  SpawnBossExplosion(1, 3, objX[slot], objY[slot]);
  soundRequest[SE_BIG_EXPLOSION] = 1;
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
  objVariant[slot] += 1;
  objAge[slot] = 1;
}

void StopAndFace(int slot, double angle) {
  objSpeed[slot] = 1.0;
  objAngle[slot] = angle;
  objSpin[slot] = 0.0;
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
}

void RunEntry(int slot) {
  int age = objAge[slot];
  if (age == 2) {
    objRadius[slot] = 0.0;
    SpawnParts(slot);
    StopAndFace(slot, 0.0);
    objVy[slot] = 3.0;
  }
  RunBossGauge(slot, BossHitPoints(), true, true);
  if (age == ENTRY_LAST_AGE) {
    objAge[slot] = 1;
    objVariant[slot] = CORE_PHASE1;
  }
}

void RunPhase1(int slot) {
  RunBossGauge(slot, BossHitPoints(), false, true);
  // Both can happen in one call: straight on to phase 3.
  if (bossHp < 2 * bossHpMax / 3) ChangePhase(slot);
  if (FreeWingSlots() >= WING_FREE_TO_END_PHASE1) ChangePhase(slot);
  if (objAge[slot] == HITTABLE_AGE) {
    StopAndFace(slot, 270.0);
    objRadius[slot] = PHASE1_RADIUS;
  }
  switch (difficulty) {
    case 1: RunStage2BossPhase1Diff1(slot); break;
    case 2: RunStage2BossPhase1Diff2(slot); break;
    case 3: RunStage2BossPhase1Diff3(slot); break;
    case 4: RunStage2BossPhase1Diff4(slot); break;
    default: break;
  }
}

// One pixel a frame on each axis until it is within a pixel of the middle.
// Returns true when both axes have arrived.
bool StepTowardCentre(int slot) {
  bool arrivedX = false;
  bool arrivedY = false;
  if (objX[slot] <= CENTRE_X - 1) {
    objVx[slot] = 1.0;
  } else if (objX[slot] >= CENTRE_X + 1) {
    objVx[slot] = -1.0;
  } else {
    objVx[slot] = 0.0;
    arrivedX = true;
  }
  if (objY[slot] <= CENTRE_Y - 1) {
    objVy[slot] = 1.0;
  } else if (objY[slot] >= CENTRE_Y + 1) {
    objVy[slot] = -1.0;
  } else {
    objVy[slot] = 0.0;
    arrivedY = true;
  }
  return arrivedX && arrivedY;
}

struct CentreVolleys {
  int bulletKind;
  int count;
  int perRow;
  double angleStep;
  double speed;
  int life;
  int calls;  // the hard set fires every volley twice
};

constexpr int CENTRE_VOLLEY_FIRST_AGE = 50;
constexpr int CENTRE_VOLLEY_ROWS = 3;

constexpr CentreVolleys CENTRE_VOLLEYS[4] = {
    {3, 5, 12, 20, 2.5, 300, 1},
    {3, 15, 6, 20, 5.5, 400, 1},
    {6, 15, 12, 20, 2.5, 400, 2},
    {6, 30, 32, 10, 6.5, 100, 1},
};

// The move ends in the call after the arrival, so the volleys see the
// arrival's age 200.
void RunMoveToCentre(int slot, bool firing) {
  int age = objAge[slot];
  if (age == 2) objRadius[slot] = 0.0;
  if (age < MOVE_END_AGE) {
    if (StepTowardCentre(slot) && firing) objAge[slot] = MOVE_END_AGE;
  } else if (objVx[slot] == 0.0 && objVy[slot] == 0.0) {
    objAge[slot] = 1;
    objVariant[slot] += 1;
  }
  if (!firing || difficulty < 1 || difficulty > 4) return;
  const CentreVolleys& v = CENTRE_VOLLEYS[difficulty - 1];
  for (int i = 0; i < v.calls; ++i) {
    FireVolleysFromOwner(CENTRE_VOLLEY_FIRST_AGE, slot, CENTRE_VOLLEY_ROWS, v.life, v.bulletKind,
                         v.count, v.perRow, v.angleStep, 0.0, v.speed);
  }
}

constexpr int SETTLE_LAST_AGE = 50;

void RunPhase3(int slot) {
  RunBossGauge(slot, BossHitPoints(), false, true);
  if (objAge[slot] == 2) objRadius[slot] = LATER_RADIUS;
  if (bossHp < bossHpMax / 3) ChangePhase(slot);
  // Settle onto the middle column before the attack begins: the move leaves
  // the core within a pixel of it, and the streams are laid out around it.
  int age = objAge[slot];
  if (age >= 2 && age < SETTLE_LAST_AGE) {
    objVx[slot] = std::clamp(CENTRE_X - objX[slot], -1.0, 1.0);
  }
  if (age == SETTLE_LAST_AGE) StopAndFace(slot, 0.0);
  switch (difficulty) {
    case 1: RunStage2BossPhase3Diff1(slot); break;
    case 2: RunStage2BossPhase3Diff2(slot); break;
    case 3: RunStage2BossPhase3Diff3(slot); break;
    case 4: RunStage2BossPhase3Diff4(slot); break;
    default: break;
  }
}

void RunPhase5(int slot) {
  RunBossGauge(slot, BossHitPoints(), false, true);
  if (objAge[slot] == 2) objRadius[slot] = LATER_RADIUS;
  switch (difficulty) {
    case 1: RunStage2BossPhase5Diff1(slot); break;
    case 2: RunStage2BossPhase5Diff2(slot); break;
    case 3: RunStage2BossPhase5Diff3(slot); break;
    case 4: RunStage2BossPhase5Diff4(slot); break;
    default: break;
  }
}

void StartDeathSequence(int slot) {
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
  ClearBossGauge();
  // A death in the middle of the slowed part of phase 3 must not leave the
  // whole game slowed down for the rest of the run.
  SetSlowMotion(0);
  EnterDyingPhase(slot, WRECK_CELL, 1, 4, WRECK_CELL);
}

void RunDeathSequence(int slot) {
  int age = objAge[slot];
  if (age <= BREAK_AGE) {
    objY[slot] += SINK_PER_FRAME;
  } else {
    objVy[slot] += FALL_STEP;
  }
  double x = objX[slot];
  double y = objY[slot];

  // The bullets are cancelled in place so that they play out as sparks.
  if (age == CANCEL_AGE) CancelAllEnemyBullets();
  if (age == SPINNERS_GONE_AGE) {
    for (int s : SPINNER_SLOTS) ClearSlot(s);
  }
  RunDeathBlasts(DEATH_BLASTS, age, x, y);

  if (age == BREAK_AGE) {
    SpawnBossExplosion(2, 3, x, y);
    soundRequest[SE_BOSS_EXPLOSION] = 1;
    // Every other flying object, guns and centre part among them, meets its
    // own death test on its next update.
    for (int s = FLYING_FIRST_SLOT; s <= FLYING_LAST_SLOT; ++s) {
      if (s != slot && s != STAGE2_BOSS_SLOT) objHp[s] = 0;
    }
    for (int s : ARMOUR_SLOTS) ClearSlot(s);
    objVy[slot] = THROW_VY;
  }

  if (age == HALVES_AGE) {
    soundRequest[SE_EXPLOSION] = 1;
    for (const Half& half : HALVES) {
      SpawnObject(half.slot, half.variant, -1, HALF_LIFE, x + half.dx, y, half.vx, HALF_VY, 1,
                  CORE_KIND);
    }
  }

  if (age == HULK_AGE) {
    SpawnObject(HULK_SLOT, HULK_VARIANT, -1, HULK_LIFE, x, y, 0.0, 2.0, 1, HULK_KIND);
    ClearSlot(slot);
  }
}

void RunHalf(int slot, double spin) {
  objVy[slot] += FALL_STEP;
  SetKindPicture(slot, objKind[slot], HALF_CELL);
  ShowCells(slot, HALF_CELL, 1, 4);
  objSpin[slot] += spin;
}

// The three steps of a launch for the guns given, on the owner's age: all
// launches of the call first, then all turn-backs, then all homings.
void RunLaunchSteps(int owner, std::span<const int> guns, int firstAge, int interval,
                    int outFrames, int backFrames, double vx, double vy, double angle,
                    bool turnSound) {
  if (!IsPoolSlot(owner)) return;
  int age = objAge[owner];
  int n = static_cast<int>(guns.size());

  for (int k = 0; k < n; ++k) {
    int gun = guns[k];
    if (age != firstAge + k * interval || objHp[gun] <= 0) continue;
    objVx[gun] = vx;
    objVy[gun] = vy;
    objParent[gun] = -1;
    objVariant[gun] = GUN_LAUNCHED;
    objAge[gun] = 1;
    objAngle[gun] = angle;
    objSpin[gun] = angle;
    soundRequest[SE_ARM_LAUNCH] = 1;
  }
  for (int k = 0; k < n; ++k) {
    int gun = guns[k];
    if (age != firstAge + outFrames + k * interval || objHp[gun] <= 0) continue;
    objVx[gun] = -vx;
    objVy[gun] = -vy;
    objSpin[gun] = angle;
    // The both-wings launch turns its guns back in silence, even over a
    // launch in the same frame.
    soundRequest[SE_ARM_LAUNCH] = turnSound ? 1 : 0;
  }
  for (int k = 0; k < n; ++k) {
    int gun = guns[k];
    if (age != firstAge + outFrames + backFrames + k * interval || objHp[gun] <= 0) continue;
    objParent[gun] = owner;
    objVariant[gun] = GUN_ATTACHED;
    objAge[gun] = 1;
    objAngle[gun] = 0.0;
    objSpin[gun] = 0.0;
    soundRequest[SE_ARM_LAUNCH] = 1;
  }
}

void LaunchOneWing(int owner, std::span<const int> guns, double slideVx, int firstAge,
                   int interval, int outFrames, int backFrames, double vx, double vy,
                   double angle) {
  RunLaunchSteps(owner, guns, firstAge, interval, outFrames, backFrames, vx, vy, angle, true);
  if (!IsPoolSlot(owner)) return;
  int age = objAge[owner];
  int lastHome = firstAge + outFrames + backFrames + 5 * interval;
  if (age == firstAge) {
    objVx[owner] = slideVx;
    objVy[owner] = 1.0;
  }
  if (age == firstAge + SLIDE_FRAMES) {
    objVx[owner] = 0.0;
    objVy[owner] = 0.0;
  }
  if (age == lastHome) {
    objVx[owner] = 0.0;
    objVy[owner] = RISE_VY;
  }
  if (age == lastHome + RISE_FRAMES) {
    objVx[owner] = 0.0;
    objVy[owner] = 0.0;
  }
}

}  // namespace

void LaunchStage2BossParts(int owner, int firstAge, int interval, int outFrames, int backFrames,
                           double vx, double vy, double angle) {
  RunLaunchSteps(owner, STAGE2_BOSS_GUNS, firstAge, interval, outFrames, backFrames, vx, vy,
                 angle, false);
}

void LaunchStage2BossPartsLeft(int owner, int firstAge, int interval, int outFrames,
                               int backFrames, double vx, double vy, double angle) {
  LaunchOneWing(owner, std::span<const int>(STAGE2_BOSS_GUNS).first(6), -SLIDE_VX, firstAge,
                interval, outFrames, backFrames, vx, vy, angle);
}

void LaunchStage2BossPartsRight(int owner, int firstAge, int interval, int outFrames,
                                int backFrames, double vx, double vy, double angle) {
  LaunchOneWing(owner, std::span<const int>(STAGE2_BOSS_GUNS).last(6), SLIDE_VX, firstAge,
                interval, outFrames, backFrames, vx, vy, angle);
}

void RunStage2BossPhase1Schedule(int slot) {
  if (!IsPoolSlot(slot)) return;
  for (const LaunchCall& call : PHASE1_LAUNCHES) {
    if (call.onlyDifficulty2 && difficulty != 2) continue;
    switch (call.wing) {
      case Wing::Both:
        LaunchStage2BossParts(slot, call.firstAge, LAUNCH_INTERVAL, LAUNCH_OUT_FRAMES,
                              LAUNCH_BACK_FRAMES, call.vx, call.vy, call.angle);
        break;
      case Wing::Left:
        LaunchStage2BossPartsLeft(slot, call.firstAge, LAUNCH_INTERVAL, LAUNCH_OUT_FRAMES,
                                  LAUNCH_BACK_FRAMES, call.vx, call.vy, call.angle);
        break;
      case Wing::Right:
        LaunchStage2BossPartsRight(slot, call.firstAge, LAUNCH_INTERVAL, LAUNCH_OUT_FRAMES,
                                   LAUNCH_BACK_FRAMES, call.vx, call.vy, call.angle);
        break;
    }
  }
  for (const CoreMove& move : PHASE1_MOVES) {
    if (objAge[slot] == move.age) objVx[slot] = move.vx;
  }
  if (objAge[slot] == PHASE1_LOOP_AGE) objAge[slot] = PHASE1_LOOP_TO;
}

void UpdateStage2Boss(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. The falling halves run this routine too, so while they live one of
  // them names the boss slot.
  currentBossSlot = slot;

  // 2.
  if (objHp[slot] <= 0) StartDeathSequence(slot);

  // 3. A phase changed during the call goes on in the next one.
  switch (objVariant[slot]) {
    case CORE_ENTRY: RunEntry(slot); break;
    case CORE_PHASE1: RunPhase1(slot); break;
    case CORE_TO_CENTRE_1: RunMoveToCentre(slot, true); break;
    case CORE_PHASE3: RunPhase3(slot); break;
    case CORE_TO_CENTRE_2: RunMoveToCentre(slot, false); break;
    case CORE_PHASE5: RunPhase5(slot); break;
    case DYING_VARIANT: RunDeathSequence(slot); break;
    case HALF_LEFT: RunHalf(slot, -HALF_SPIN); break;
    case HALF_RIGHT: RunHalf(slot, HALF_SPIN); break;
    default: break;
  }
}

void UpdateStage2Kind91(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objVariant[slot] == GUN_LAUNCHED && difficulty >= 1 && difficulty <= 4) {
    const GunVolleys& set = GUN_VOLLEYS[difficulty - 1];
    if (objAge[slot] % set.every == 0) {
      soundRequest[SE_ENEMY_SHOT] = 1;
      for (const GunShot& shot : set.shots) {
        FireFan(shot.bulletKind, 1, shot.perRow, CAT_BULLET_C, 0, slot, shot.life, 2.0,
                shot.angleStep, 0.0, objX[slot] + shot.dx, objY[slot] + shot.dy,
                objAngle[slot] + shot.turn, shot.speed);
      }
    }
  }
  if (objHp[slot] <= 0) DestroyEnemy(slot);
}

void UpdateStage2Kind92And93(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objHp[slot] > 0) return;
  soundRequest[SE_EXPLOSION] = 1;
  SpawnBossExplosion(0, 0, objX[slot], objY[slot]);
  // The broken plate stays on the core until the core itself breaks up.
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
  EnterDyingPhase(slot, ARMOUR_WRECK_CELL, 1, 4, ARMOUR_WRECK_CELL);
  SetKindPicture(slot, ARMOUR_WRECK_ROW, ARMOUR_WRECK_CELL);
}

void UpdateStage2Kind95(int slot) {
  if (!IsPoolSlot(slot)) return;
  objSpin[slot] -= SPINNER_STEP;
  if (objSpin[slot] < 0.0) objSpin[slot] = 360.0;
  if (objY[slot] >= SPINNER_BOUND) {
    ClearSlot(slot);
    return;
  }
  if (objHp[slot] <= 0) DestroyEnemy(slot);
}

void UpdateStage2Kind96(int slot) {
  if (!IsPoolSlot(slot)) return;
  objSpin[slot] += SPINNER_STEP;
  if (objSpin[slot] > 360.0) objSpin[slot] = 0.0;
  if (objY[slot] >= SPINNER_BOUND) {
    ClearSlot(slot);
    return;
  }
  if (objHp[slot] <= 0) DestroyEnemy(slot);
}

void UpdateStage2Kind98(int slot) {
  if (!IsPoolSlot(slot)) return;
  int age = objAge[slot];
  if (age == HULK_BURN_AGE) {
    objVx[slot] = -0.2;
    objVy[slot] = 0.5;
    objVariant[slot] = DYING_VARIANT;
    objHp[slot] = 0;
    objRadius[slot] = 0.0;
    SetKindPicture(slot, objKind[slot], 4);
    ShowCells(slot, 4, 4, 8);
  }
  if (age == HULK_HAND_OVER_AGE) sceneFrame = STAGE_CLEAR_LEAD_IN_FRAME;
  if (age == HULK_GONE_AGE) ClearSlot(slot);
}
