// The stage-2 mid-boss (stage-2 kind 80): a core with two wings (kind 81), two
// guns (kind 82) and a spinning piece (a second kind-80 object of variant
// 200, run by the core's own routine). It comes down from above, roams a box
// near the top of the field firing from ports 96 pixels to each side while
// its guns fire their own fans, and never leaves: unbeaten, it fights on
// until the boss area empties the field. Its death sinks the wreck through a
// chain of explosions and throws the four pieces off as tumbling wrecks.
#include <span>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/boss_state.h"
#include "objects/angles.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int MIDBOSS_HP = 9800;
constexpr double MIDBOSS_RADIUS = 70.0;
constexpr int PIECE_LIFE = 10000;
constexpr int ATTACK_AGE = 300;       // the entry hands over here, without a new clock
constexpr int ATTACK_LOOP_AGE = 960;  // the attack runs 250-959 over and over
constexpr int ATTACK_LOOP_TO = 250;
constexpr int HEADING_EVERY = 50;

// The box the core roams: it turns back on whichever axis it has left.
constexpr double BOX_LEFT = 96.0;
constexpr double BOX_RIGHT = 384.0;
constexpr double BOX_TOP = 96.0;
constexpr double BOX_BOTTOM = 144.0;

constexpr double PORT_DX = 96.0;
constexpr double LOW_PORT_DY = 24.0;

constexpr int CORE_VARIANT_ENTRY = 0;
constexpr int CORE_VARIANT_ATTACK = 1;
constexpr int SPINNER_VARIANT = 200;

constexpr int WRECK_CELL = 1;        // of the core's row
constexpr int PIECE_WRECK_KIND = 82;
constexpr int PIECE_WRECK_CELL = 4;  // of row 82

constexpr double SINK_PER_FRAME = 0.7;
constexpr double SPIN_STEP = 8.0;
constexpr double WRECK_SPIN_STEP = 10.2;

struct Piece {
  int offset;  // from the core's slot
  int kind;
  int variant;
  double offsetX;
  double offsetY;
};

// Left wing, right wing, left gun, right gun, spinning piece.
constexpr Piece MIDBOSS_PIECES[] = {
    {1, 81, 0, -12, 48},
    {2, 81, 0, 12, 48},
    {3, 82, 0, -32, 36},
    {4, 82, 0, 32, 36},
    {8, 80, SPINNER_VARIANT, 0, 0},
};

// The spinning piece dies with the core; the other four fly off.
constexpr int SPINNER_OFFSET = 8;

struct ReleasedPiece {
  int offset;
  double vx;
  double vy;
};

constexpr ReleasedPiece RELEASED_PIECES[] = {
    {1, -1, -3}, {2, 1, -3}, {3, -2, -3}, {4, 2, -3},
};

// The wreck's explosions, from where it is as it sinks.
constexpr DeathBlast DEATH_BLASTS[] = {
    {10, -12, -12}, {20, 32, -12}, {24, -12, 32}, {28, 32, 12},
    {32, -12, 48},  {52, -12, 48}, {40, 48, -12}, {56, 48, -12},
    {44, 12, 32},   {60, 12, 32},  {48, 32, 48},  {64, 32, 48},
};

constexpr int CANCEL_AGE = 10;
constexpr int BIG_BLAST_AGE = 68;
constexpr int RELEASE_AGE = 72;

// ---- The core's volleys ----------------------------------------------------------

enum class Port { Centre, Left, Right, LeftLow, RightLow, BothSides };

constexpr Port M = Port::Centre;
constexpr Port L = Port::Left;
constexpr Port R = Port::Right;
constexpr Port LL = Port::LeftLow;
constexpr Port RL = Port::RightLow;
constexpr Port LR = Port::BothSides;
constexpr int B = CAT_BULLET_B;
constexpr int C = CAT_BULLET_C;

// FireFanOnAges on every frame of the attack, with the core as owner.
struct TimedFan {
  int firstAge;
  int lastAge;
  int interval;
  int repeats;
  Port origin;
  int bulletKind;
  int perVolley;
  double angle;
  double angleStep;
  double extraStep;
  double speed;
  int code;
  int life;
};

// One one-row FireFan on each age of first..last with age % every == remainder.
struct PlainFan {
  int firstAge;
  int lastAge;
  int every;
  int remainder;
  Port origin;
  int bulletKind;
  int perRow;
  double angleStep;
  double heading;
  double speed;
  int code;
  int life;
};

// first-last, interval, repeats, origin, kind, per volley, angle, angle step, extra step,
// speed, code, life
constexpr TimedFan D1_FANS[] = {
    {370, 430, 40, 15, L, 11, 2, 0, 30, 0, 3, B, 400},
    {440, 510, 40, 15, L, 12, 2, 0, -30, 0, 3, B, 400},
    {370, 430, 40, 15, R, 11, 2, 0, 30, 0, 2, B, 400},
    {440, 510, 40, 15, R, 12, 2, 0, -30, 0, 2, B, 400},
    {360, 650, 8, 45, LL, 9, 5, 0, 0.5, 6, 1.8, C, 600},
    {660, 960, 8, 45, LL, 9, 5, 0, -0.5, 6, 1.8, C, 600},
    {360, 650, 8, 45, RL, 9, 5, 0, -0.5, 6, 1.8, C, 600},
    {660, 960, 8, 45, RL, 9, 5, 0, 0.5, 6, 1.8, C, 600},
};

// Difficulty 1 at twice the rate, with slower, wider kind-4 fans from below.
constexpr TimedFan D3_FANS[] = {
    {370, 430, 20, 15, L, 11, 2, 0, 30, 0, 3, B, 400},
    {440, 510, 20, 15, L, 12, 2, 0, -30, 0, 3, B, 400},
    {370, 430, 20, 15, R, 11, 2, 0, 30, 0, 2, B, 400},
    {440, 510, 20, 15, R, 12, 2, 0, -30, 0, 2, B, 400},
    {360, 650, 18, 45, LL, 4, 5, 0, 3.5, 12, 1.2, C, 600},
    {660, 960, 18, 45, LL, 4, 5, 0, -3.5, 12, 1.2, C, 600},
    {360, 650, 18, 45, RL, 4, 5, 0, -3.5, 12, 1.2, C, 600},
    {660, 960, 18, 45, RL, 4, 5, 0, 3.5, 12, 1.2, C, 600},
};

constexpr TimedFan D2_PORT_FANS[] = {
    {370, 430, 8, 15, L, 1, 1, 0, 30, 0, 3, B, 400},
    {440, 510, 8, 15, L, 2, 1, 0, -30, 0, 3, B, 400},
    {370, 430, 8, 15, R, 1, 1, 0, 30, 0, 3, B, 400},
    {440, 510, 8, 15, R, 2, 1, 0, -30, 0, 3, B, 400},
};

// Twelve-bullet fans thrown sideways from both ports, six volleys 7 frames
// apart per call, turning as they go.
constexpr TimedFan SIDE_FANS[] = {
    {370, 610, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {370, 610, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {440, 610, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {440, 610, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {470, 610, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {470, 610, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {540, 610, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {540, 610, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {570, 910, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {570, 910, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {640, 910, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {640, 910, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {670, 910, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {670, 910, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {740, 910, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {740, 910, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {770, 910, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {770, 910, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
    {840, 910, 7, 6, L, 8, 12, 90, 12, 0, 2.7, C, 600},
    {840, 910, 7, 6, R, 8, 12, 270, -12, 0, 2.8, C, 600},
};

constexpr TimedFan D4_LOW_FANS[] = {
    {360, 650, 18, 45, LL, 5, 5, 0, 3.5, 12, 1.2, C, 600},
    {660, 960, 18, 45, LL, 5, 5, 0, -3.5, 12, 1.2, C, 600},
    {360, 650, 18, 45, RL, 5, 5, 0, -3.5, 12, 1.2, C, 600},
    {660, 960, 18, 45, RL, 5, 5, 0, 3.5, 12, 1.2, C, 600},
};

// ages, every, remainder, origin, kind, per row, angle step, heading, speed, code, life
constexpr PlainFan D2_CENTRE_FANS[] = {
    {310, 340, 10, 0, M, 4, 16, 12, 0, 4, C, 500},
    {310, 340, 10, 0, M, 4, 16, 12, 0, 4.5, C, 400},
};

constexpr PlainFan D3_RINGS[] = {
    {310, 350, 8, 0, M, 2, 36, 24, 0, 2, C, 300},
    {310, 350, 8, 0, M, 4, 36, 24, 0, 2.5, C, 500},
};

// Only the ages the attack runs take effect: 301-959, then 250-959.
constexpr PlainFan D4_FANS[] = {
    {150, 900, 50, 0, LR, 2, 2, 12, 0, 3.5, B, 400},
    {900, 1299, 10, 0, LR, 2, 2, 12, 0, 4.5, B, 400},
    {100, 950, 50, 0, M, 6, 8, 20, 0, 3.5, C, 400},
    {100, 950, 50, 25, M, 6, 9, 20, 0, 3.5, C, 400},
};

struct MidBossAttack {
  std::span<const TimedFan> timed[2];
  std::span<const PlainFan> plain;
};

constexpr MidBossAttack MIDBOSS_ATTACKS[4] = {
    {{D1_FANS, {}}, {}},
    {{D2_PORT_FANS, SIDE_FANS}, D2_CENTRE_FANS},
    {{D3_FANS, {}}, D3_RINGS},
    {{SIDE_FANS, D4_LOW_FANS}, D4_FANS},
};

// ---- The guns' fans --------------------------------------------------------------

struct GunWindow {
  int firstAge;
  double heading;
};

// FireFanOnAges of one gun, one call per window, on the core's age.
struct GunFans {
  int bulletKind;
  std::span<const GunWindow> windows;
  int interval;
  int perVolley;
  double speed;
};

constexpr int GUN_FAN_LAST_AGE = 610;
constexpr int GUN_FAN_REPEATS = 5;
constexpr int GUN_FAN_LIFE = 500;

constexpr GunWindow FIVE_WINDOWS[] = {
    {200, 40}, {210, 20}, {220, 0}, {230, 340}, {240, 320},
};
constexpr GunWindow TEN_WINDOWS[] = {
    {200, 40}, {210, 20}, {220, 0}, {230, 340}, {240, 320},
    {300, 40}, {310, 20}, {320, 0}, {330, 340}, {340, 320},
};
// The kind-13 sweep of the hardest difficulty, crossing the kind-3 one.
constexpr GunWindow CROSSING_WINDOWS[] = {
    {200, 340}, {210, 320}, {220, 0}, {230, 20}, {240, 40},
    {300, 340}, {310, 320}, {320, 0}, {330, 340}, {340, 320},
};

constexpr GunFans GUN_FANS_13[] = {{3, FIVE_WINDOWS, 5, 2, 3.3}};
constexpr GunFans GUN_FANS_2[] = {{3, TEN_WINDOWS, 2, 1, 4.3}};
constexpr GunFans GUN_FANS_4[] = {{3, TEN_WINDOWS, 2, 3, 5.3}, {13, CROSSING_WINDOWS, 2, 3, 5.0}};

// What a gun does by difficulty: its attached fans, the boss hit points at
// which it starts its own clock, and then its upward shots.
struct GunSet {
  std::span<const GunFans> fans;
  int detachHp;
  int shotEvery;
  int loopTo;
};

constexpr GunSet GUN_SETS[4] = {
    {GUN_FANS_13, 4500, 20, 100},
    {GUN_FANS_2, 500, 20, 100},
    {GUN_FANS_13, 4500, 40, 200},
    {GUN_FANS_4, 500, 20, 200},
};

constexpr int GUN_VARIANT_ATTACHED = 0;
constexpr int GUN_VARIANT_OWN_CLOCK = 1;
constexpr int GUN_SHOTS_FIRST_AGE = 300;
constexpr int GUN_SHOTS_LAST_AGE = 950;
constexpr int GUN_LOOP_AGE = 500;

// A wreck is freed off the field only once its own age has passed this.
constexpr int WRECK_MIN_AGE = 300;

double PortX(int slot, Port port) {
  switch (port) {
    case Port::Left:
    case Port::LeftLow: return objX[slot] - PORT_DX;
    case Port::Right:
    case Port::RightLow: return objX[slot] + PORT_DX;
    case Port::Centre:
    case Port::BothSides: return objX[slot];
  }
  return objX[slot];
}

double PortY(int slot, Port port) {
  if (port == Port::LeftLow || port == Port::RightLow) return objY[slot] + LOW_PORT_DY;
  return objY[slot];
}

void SpawnMidBossExplosion(int variant, double x, double y) {
  SpawnObject(CAT_EXPLOSION, variant, 0, 50, x, y, 0.0, 0.0, 0, 1);
}

void SpawnPieces(int slot) {
  for (const Piece& piece : MIDBOSS_PIECES) {
    int s = slot + piece.offset;
    if (!IsPoolSlot(s)) continue;
    SpawnObject(s, piece.variant, slot, PIECE_LIFE, 0.0, 0.0, 0.0, 0.0, 0, piece.kind);
    objOffsetX[s] = piece.offsetX;
    objOffsetY[s] = piece.offsetY;
  }
}

void RunEntry(int slot) {
  int age = objAge[slot];
  if (age == 2) {
    objRadius[slot] = 0.0;  // out of reach while it comes in
    SpawnPieces(slot);
  }
  // The bar keeps its full colour until the attack begins.
  RunBossGauge(slot, MIDBOSS_HP, true, false);
  if (age == ATTACK_AGE) objVariant[slot] = CORE_VARIANT_ATTACK;
}

void FireTimedFans(int slot, std::span<const TimedFan> fans) {
  for (const TimedFan& f : fans) {
    FireFanOnAges(f.bulletKind, f.repeats, slot, f.firstAge, f.lastAge, f.interval, f.perVolley,
                  f.code, -1, f.life, f.angleStep, f.extraStep, PortX(slot, f.origin),
                  PortY(slot, f.origin), f.angle, f.speed);
  }
}

void FirePlainFan(int slot, const PlainFan& f, double x) {
  FireFan(f.bulletKind, 1, f.perRow, f.code, 0, slot, f.life, 0.0, f.angleStep, 0.0, x,
          objY[slot], f.heading, f.speed);
}

void FirePlainFans(int slot, std::span<const PlainFan> fans) {
  int age = objAge[slot];
  for (const PlainFan& f : fans) {
    if (age < f.firstAge || age > f.lastAge || age % f.every != f.remainder) continue;
    soundRequest[SE_ENEMY_SHOT] = 1;
    if (f.origin == Port::BothSides) {
      FirePlainFan(slot, f, objX[slot] - PORT_DX);
      FirePlainFan(slot, f, objX[slot] + PORT_DX);
    } else {
      FirePlainFan(slot, f, PortX(slot, f.origin));
    }
  }
}

void RunAttack(int slot) {
  RunBossGauge(slot, MIDBOSS_HP, false, true);

  if (objAge[slot] == ATTACK_LOOP_AGE) objAge[slot] = ATTACK_LOOP_TO;
  int age = objAge[slot];

  if (age % HEADING_EVERY == 0) {
    objSpeed[slot] = 1.0;
    objAngle[slot] = NextRandom(360);
    SetVelocityFromAngle(slot);
    objSpin[slot] = 0.0;
    objRadius[slot] = MIDBOSS_RADIUS;  // hittable from its first new heading on
  }

  if (objX[slot] < BOX_LEFT || objX[slot] > BOX_RIGHT) objVx[slot] = -objVx[slot];
  if (objY[slot] < BOX_TOP || objY[slot] > BOX_BOTTOM) objVy[slot] = -objVy[slot];

  const MidBossAttack& attack = MIDBOSS_ATTACKS[DifficultyTableIndex()];
  for (std::span<const TimedFan> fans : attack.timed) FireTimedFans(slot, fans);
  FirePlainFans(slot, attack.plain);
}

void ReleasePieces(int slot) {
  for (const ReleasedPiece& piece : RELEASED_PIECES) {
    int s = slot + piece.offset;
    if (!IsPoolSlot(s)) continue;
    objKind[s] = PIECE_WRECK_KIND;
    objVariant[s] = DYING_VARIANT;
    objParent[s] = -1;
    objRadius[s] = 0.0;
    SetKindPicture(s, PIECE_WRECK_KIND, PIECE_WRECK_CELL);
    ShowCells(s, PIECE_WRECK_CELL, 1, 4);
    objVx[s] = piece.vx;
    objVy[s] = piece.vy;
  }
}

void RunDying(int slot) {
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
  objY[slot] += SINK_PER_FRAME;

  int age = objAge[slot];
  double x = objX[slot];
  double y = objY[slot];
  RunDeathBlasts(DEATH_BLASTS, age, x, y);
  // The bullets are cancelled in place so that they play out as sparks.
  if (age == CANCEL_AGE) CancelAllEnemyBullets();
  if (age == BIG_BLAST_AGE) {
    soundRequest[SE_BIG_EXPLOSION] = 1;
    SpawnMidBossExplosion(3, x, y);
  }
  if (age == RELEASE_AGE) {
    ReleasePieces(slot);
    ClearSlot(slot);
    ClearSlot(slot + SPINNER_OFFSET);
  }
}

void RunSpinner(int slot) {
  objSpin[slot] -= SPIN_STEP;
  if (objSpin[slot] < 0.0) objSpin[slot] = 360.0;
  if (objAge[slot] % 8 == 0) soundRequest[SE_BOSS_SPIN] = 1;
}

void FireAttachedGun(int slot, const GunSet& set) {
  double x = objX[slot];
  double y = objY[slot];
  for (const GunFans& fans : set.fans) {
    for (const GunWindow& w : fans.windows) {
      FireFanOnAges(fans.bulletKind, GUN_FAN_REPEATS, slot, w.firstAge, GUN_FAN_LAST_AGE,
                    fans.interval, fans.perVolley, CAT_BULLET_C, -1, GUN_FAN_LIFE, 0.0, 0.0, x,
                    y, w.heading, fans.speed);
    }
  }
}

// One shot upward, within 30 degrees of straight up.
void FireGunOwnShot(int slot) {
  soundRequest[SE_ENEMY_SHOT] = 1;
  FireFan(20, 1, 1, CAT_BULLET_B, 0, slot, 500, 3.0, 12.0, 0.0, objX[slot], objY[slot],
          150 + NextRandom(60), 4.0);
}

}  // namespace

void UpdateStage2MidBoss(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. The spinning piece runs this routine after the core, so while both
  // live the piece's slot is the one left for the rest of the frame.
  currentBossSlot = slot;

  // 2. The wreck starts sinking in this very call.
  if (objHp[slot] <= 0) {
    objVx[slot] = 0.0;
    objVy[slot] = 0.0;
    ClearBossGauge();
    EnterDyingPhase(slot, WRECK_CELL, 1, 4, WRECK_CELL);
  }

  // 3.
  switch (objVariant[slot]) {
    case CORE_VARIANT_ENTRY: RunEntry(slot); break;
    case CORE_VARIANT_ATTACK: RunAttack(slot); break;
    case DYING_VARIANT: RunDying(slot); break;
    case SPINNER_VARIANT: RunSpinner(slot); break;
    default: break;
  }
}

// A wing has nothing of its own to do: it rides on the core until the core's
// death throws it off as a kind-82 wreck.
void UpdateStage2Kind81(int) {}

void UpdateStage2Kind82(int slot) {
  if (!IsPoolSlot(slot)) return;
  const GunSet& set = GUN_SETS[DifficultyTableIndex()];

  switch (objVariant[slot]) {
    case GUN_VARIANT_ATTACHED: {
      // Timed by the core, which has already run this frame.
      int core = objParent[slot];
      if (IsPoolSlot(core)) objAge[slot] = objAge[core];
      FireAttachedGun(slot, set);
      if (bossHp <= set.detachHp) {
        objVariant[slot] = GUN_VARIANT_OWN_CLOCK;
        objAge[slot] = 1;
      }
      break;
    }
    case GUN_VARIANT_OWN_CLOCK: {
      int age = objAge[slot];
      if (age >= GUN_SHOTS_FIRST_AGE && age <= GUN_SHOTS_LAST_AGE && age % set.shotEvery == 0) {
        FireGunOwnShot(slot);
      }
      if (objAge[slot] >= GUN_LOOP_AGE) objAge[slot] = set.loopTo;
      break;
    }
    case DYING_VARIANT: {
      objSpin[slot] += WRECK_SPIN_STEP;
      if (objSpin[slot] > 360.0) objSpin[slot] = 0.0;
      if (objAge[slot] % 8 == 0) objVy[slot] += 1.0;  // it rises a little, then tumbles down
      bool outside = objX[slot] <= -24 || objX[slot] >= 500 || objY[slot] <= -24 ||
                     objY[slot] >= 500;
      if (objAge[slot] > WRECK_MIN_AGE && outside) ClearSlot(slot);
      break;
    }
    default: break;
  }
}
