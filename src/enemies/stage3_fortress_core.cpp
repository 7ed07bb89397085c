// The main core of the stage-3 guarded fortress (67) and the hull (68) it
// sits on. The core lives on its fortress's age: it fires a cross on that age
// every 100 frames and, in two windows of the stage timeline, fans, rings and
// a swinging stream of triples. Shot down, it burns for 52 frames and leaves
// an extra life, taking the hull with it.
#include <iterator>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3_fortress.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "shell/assets.h"
#include "shell/session.h"
#include "stages/scroll.h"

namespace {

// ---- Kind 67, the core --------------------------------------------------------------

constexpr int CORE_ARMED_AGE = 100;  // shots pass through it until then
constexpr int CORE_HP = 18000;
constexpr double CORE_RADIUS = 24.0;
constexpr int WRECK_CELL = 1;
constexpr int HULL_SLOT = 190;

// A one-volley FireFan from the core, bullet variant 0.
struct CoreShot {
  int bulletKind;
  int rows;
  int perRow;
  double angleStep;
  double xStep;
  double heading;
  double speed;
  double rowSpeedStep;
  int code;
  int life;
};

constexpr CoreShot FAN_A = {2, 1, 12, 10, -10, 0, 1.53, 1, CAT_BULLET_B, 600};
constexpr CoreShot FAN_B = {12, 1, 11, 12, -10, 0, 1.23, 1, CAT_BULLET_B, 600};
constexpr CoreShot FAN_C = {2, 1, 12, 10, -10, 0, 1.33, 1, CAT_BULLET_C, 600};
constexpr CoreShot RING_FAST = {4, 1, 36, 10, 0, 0, 2.53, 1, CAT_BULLET_C, 600};
constexpr CoreShot RING_SLOW = {3, 1, 36, 10, 0, 0, 2.43, 1, CAT_BULLET_C, 600};
constexpr CoreShot WIDE_FAN_A = {2, 1, 10, 13, -10, 0, 3.53, 1, CAT_BULLET_B, 600};
constexpr CoreShot WIDE_FAN_B = {12, 1, 9, 14, -10, 0, 2.23, 1, CAT_BULLET_B, 600};
constexpr CoreShot ARC_FAST = {4, 1, 24, 10, 0, 0, 4.53, 1, CAT_BULLET_C, 600};
constexpr CoreShot ARC_SLOW = {3, 1, 24, 10, 0, 0, 5.43, 1, CAT_BULLET_C, 600};
constexpr CoreShot SPRAY = {15, 3, 2, 18, -6, 0, 5, 0.3, CAT_BULLET_C, 200};

// Three parallel bullets 6 pixels apart.
constexpr CoreShot Triple(double speed) { return {5, 1, 3, 0, -6, 0, speed, 0.3, CAT_BULLET_B, 300}; }
constexpr CoreShot CrossArm(double speed) { return {5, 1, 3, 0, -6, 0, speed, 0.3, CAT_BULLET_C, 200}; }

// When a volley fires: on the fortress's age A % every == remainder whatever
// the frame; or in the sceneFrame window, on F % every == remainder; or, for
// the sweep, in the window on A % every == 5 j.
enum class When { Age, Frame, Sweep };

// Fan: the shot as it stands. Cross: the shot at headings 0, 90, 180 and 270.
// Sweep: the shot turned to SWEEP_HEADINGS[j], at oddSpeed for odd j when given.
enum class Shape { Fan, Cross, Sweep };

constexpr int ANY = 0;

struct CoreVolley {
  int difficulty;
  When when;
  int firstFrame;
  int lastFrame;
  int every;
  int remainder;
  Shape shape;
  CoreShot shot;
  double oddSpeed;  // 0: the shot's speed
};

constexpr double SWEEP_HEADINGS[] = {0, 20, -20, 40, -40, 60, -60, 80, -80};
constexpr int SWEEP_STEP = 5;
constexpr double CROSS_HEADINGS[] = {0, 90, 180, 270};

// In firing order within a frame, per difficulty.
constexpr CoreVolley CORE_VOLLEYS[] = {
    {1, When::Frame, 4901, 6499, 50, 0, Shape::Fan, FAN_A, 0},
    {1, When::Frame, 4901, 6499, 100, 10, Shape::Fan, FAN_B, 0},
    {1, When::Sweep, 6901, 7999, 45, 0, Shape::Sweep, Triple(3), 0},
    {1, When::Frame, 6901, 7999, 30, 0, Shape::Fan, RING_FAST, 0},
    {1, When::Frame, 6901, 7999, 30, 0, Shape::Fan, RING_SLOW, 0},
    {1, When::Frame, 6901, 7999, 60, 0, Shape::Fan, FAN_C, 0},

    {2, When::Age, ANY, ANY, 100, 50, Shape::Cross, CrossArm(4), 0},
    {2, When::Frame, 4901, 6499, 50, 0, Shape::Fan, WIDE_FAN_A, 0},
    {2, When::Frame, 4901, 6499, 100, 10, Shape::Fan, WIDE_FAN_B, 0},
    {2, When::Frame, 6901, 7499, 30, 0, Shape::Fan, ARC_FAST, 0},
    {2, When::Frame, 6901, 7499, 30, 0, Shape::Fan, ARC_SLOW, 0},
    {2, When::Sweep, 6901, 8199, 55, 0, Shape::Sweep, Triple(4.5), 4},
    {2, When::Frame, 6901, 8199, 60, 0, Shape::Fan, FAN_C, 0},

    {3, When::Age, ANY, ANY, 100, 50, Shape::Cross, CrossArm(3), 0},
    {3, When::Frame, 6901, 7499, 30, 0, Shape::Fan, RING_FAST, 0},
    {3, When::Frame, 6901, 7499, 30, 0, Shape::Fan, RING_SLOW, 0},
    {3, When::Frame, 4901, 6499, 50, 0, Shape::Fan, FAN_A, 0},
    {3, When::Frame, 4901, 6499, 100, 10, Shape::Fan, FAN_B, 0},
    {3, When::Sweep, 6901, 8099, 45, 0, Shape::Sweep, Triple(3), 0},
    {3, When::Frame, 6901, 8099, 60, 0, Shape::Fan, FAN_C, 0},

    {4, When::Age, ANY, ANY, 100, 50, Shape::Cross, CrossArm(5), 0},
    {4, When::Age, ANY, ANY, 100, 50, Shape::Fan, SPRAY, 0},
    {4, When::Frame, 4901, 6499, 50, 0, Shape::Fan, FAN_A, 0},
    {4, When::Frame, 4901, 6499, 100, 10, Shape::Fan, FAN_B, 0},
    {4, When::Frame, 6901, 7499, 30, 0, Shape::Fan, RING_FAST, 0},
    {4, When::Frame, 6901, 7499, 30, 0, Shape::Fan, RING_SLOW, 0},
    {4, When::Sweep, 6901, 8199, 45, 0, Shape::Sweep, Triple(3), 0},
    {4, When::Frame, 6901, 8199, 60, 0, Shape::Fan, FAN_C, 0},
};

// The explosions of the death sequence, offsets from the core in that frame.
constexpr DeathBlast CORE_BLASTS[] = {
    {10, -12, -12}, {20, 32, -12}, {24, -12, 32}, {28, 32, 12},
    {32, -12, 48},  {40, 48, -12}, {44, 12, 32},  {48, 32, 48},
};

constexpr int CORE_DEATH_END_AGE = 52;
constexpr int EXTRA_LIFE_ITEM = 11;
constexpr int EXTRA_LIFE_VARIANT = 3;
constexpr int EXTRA_LIFE_LIFE = 2000;

void FireCoreShot(int slot, const CoreShot& shot, double heading, double speed) {
  FireFan(shot.bulletKind, shot.rows, shot.perRow, shot.code, 0, slot, shot.life, shot.rowSpeedStep,
          shot.angleStep, shot.xStep, objX[slot], objY[slot], heading, speed);
}

// True when the volley fired.
bool FireCoreVolley(int slot, const CoreVolley& volley) {
  int age = objAge[slot];
  int frame = sceneFrame;
  if (volley.when != When::Age && (frame < volley.firstFrame || frame > volley.lastFrame)) {
    return false;
  }
  switch (volley.shape) {
    case Shape::Fan:
    case Shape::Cross: {
      int clock = volley.when == When::Age ? age : frame;
      if (clock % volley.every != volley.remainder) return false;
      if (volley.shape == Shape::Fan) {
        FireCoreShot(slot, volley.shot, volley.shot.heading, volley.shot.speed);
      } else {
        for (double heading : CROSS_HEADINGS) FireCoreShot(slot, volley.shot, heading, volley.shot.speed);
      }
      return true;
    }
    case Shape::Sweep: {
      int phase = age % volley.every;
      if (phase < 0 || phase % SWEEP_STEP != 0) return false;
      int j = phase / SWEEP_STEP;
      if (j >= static_cast<int>(std::size(SWEEP_HEADINGS))) return false;
      double speed = (j % 2 == 1 && volley.oddSpeed != 0) ? volley.oddSpeed : volley.shot.speed;
      FireCoreShot(slot, volley.shot, SWEEP_HEADINGS[j], speed);
      return true;
    }
  }
  return false;
}

void FireCoreVolleys(int slot) {
  bool fired = false;
  for (const CoreVolley& volley : CORE_VOLLEYS) {
    if (volley.difficulty != difficulty) continue;
    if (FireCoreVolley(slot, volley)) fired = true;
  }
  if (fired) soundRequest[SE_ENEMY_SHOT] = 1;
}

// ---- Kind 68, the hull ---------------------------------------------------------------

constexpr double HULL_BOUND = 540.0;
constexpr int HULL_LAST_FRAME = 12000;

}  // namespace

void UpdateStage3Kind67(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1.
  if (objAge[slot] == CORE_ARMED_AGE) {
    objHp[slot] = CORE_HP;
    objRadius[slot] = CORE_RADIUS;
  }

  // 2. Alive, the core keeps its fortress's clock. A fortress that has gone
  // leaves its age 0 here, and with it the core is gone too.
  if (objVariant[slot] == 0) {
    int parent = objParent[slot];
    objAge[slot] = IsPoolSlot(parent) ? objAge[parent] : 0;
    if (objAge[slot] <= 0) return;
    FireCoreVolleys(slot);
  }

  // 3. Shot below 0 it shows its wreck and blows up at once; at exactly 0 it
  // goes quietly into the same death.
  if (objHp[slot] < 0) {
    objRadius[slot] = 0.0;
    HoldCell(slot, WRECK_CELL);
    soundRequest[SE_EXPLOSION] = 1;
    SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
  }

  // 4. The frame shown stays as it is.
  if (objHp[slot] <= 0) {
    objRadius[slot] = 0.0;
    objAge[slot] = 1;
    objHp[slot] = 1;
    objVariant[slot] = DYING_VARIANT;
    objFirstFrame[slot] = WRECK_CELL;
    objFrameCount[slot] = 1;
    objFramePeriod[slot] = 4000;
  }

  // 5.
  if (objVariant[slot] != DYING_VARIANT) return;
  RunDeathBlasts(CORE_BLASTS, objAge[slot], objX[slot], objY[slot]);
  if (objAge[slot] == CORE_DEATH_END_AGE) {
    // The extra life sinks with the ground.
    SpawnObject(CAT_ITEM, EXTRA_LIFE_VARIANT, 0, EXTRA_LIFE_LIFE, objX[slot], objY[slot], 0.0,
                bgScrollSpeed[0], 0, EXTRA_LIFE_ITEM);
    ClearSlot(slot);
    ClearSlot(HULL_SLOT);
  }
}

void UpdateStage3Kind68(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. Its first call comes before any collision test, so it is never hit.
  objRadius[slot] = 0.0;

  // 2.
  if (objY[slot] >= HULL_BOUND) {
    ClearSlot(slot);
    return;
  }

  // 3.
  if (sceneFrame == HULL_LAST_FRAME) ClearSlot(slot);
}
