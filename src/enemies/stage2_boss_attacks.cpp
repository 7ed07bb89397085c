// The stage-2 boss core's attacks: one timeline for each of its three attack
// phases and each difficulty, keyed on the core's objAge in the phase. Phase 1
// throws the guns out (the launch schedule) and fans from the centre and the
// ports; phase 3 sweeps two streams from the ports over walls and rows from
// the centre; phase 5 aims triples from the gun positions over rings and
// diamond bursts. Each loops without end.
#include <span>

#include "enemies/behaviour.h"
#include "enemies/stage2_boss.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/registry.h"
#include "shell/session.h"

// Turns the core's objAge into bullets: a public function per phase and difficulty picks constant
// tables, and helpers compare the age with those tables each frame and call the fan, spawn or
// diamond routines. Nothing remembers what has already fired, so each age must be seen once per
// pass; a skipped age loses its volley and a repeated one doubles it. Looping is done by writing a
// smaller age back into objAge. The only state kept here between frames is these two heading
// arrays, which have one entry per difficulty and are turned before the streams read them.
double stage2BossHeadingLeft[4] = {0.0, 0.0, 0.0, 0.0};
double stage2BossHeadingRight[4] = {0.0, 0.0, 0.0, 0.0};
REGISTER_GLOBAL(stage2BossHeadingLeft);
REGISTER_GLOBAL(stage2BossHeadingRight);

namespace {

enum class Origin { Centre, LeftPort, RightPort, LeftGun, RightGun };

constexpr Origin M = Origin::Centre;
constexpr Origin LP = Origin::LeftPort;
constexpr Origin RP = Origin::RightPort;
constexpr int A = CAT_BULLET_A;
constexpr int B = CAT_BULLET_B;
constexpr int C = CAT_BULLET_C;

constexpr double PORT_DX = 96.0;
constexpr double GUN_DX = 120.0;

// Positions are derived from the core's current x, so ports and guns follow it as it slides. With
// the core at x 320 the left port is at 224 and the left gun at 200. No gun slot is read, so a
// shot from a gun position does not depend on that gun still existing.
double OriginX(int slot, Origin origin) {
  switch (origin) {
    case Origin::Centre: return objX[slot];
    case Origin::LeftPort: return objX[slot] - PORT_DX;
    case Origin::RightPort: return objX[slot] + PORT_DX;
    case Origin::LeftGun: return objX[slot] - GUN_DX;
    case Origin::RightGun: return objX[slot] + GUN_DX;
  }
  // A value outside the enumerators falls back to the centre.
  return objX[slot];
}

// This sets a flag rather than counting, so several volleys in one frame leave the same single
// request.
void RaiseShotSound() { soundRequest[SE_ENEMY_SHOT] = 1; }

// FireFanOnAges on every frame of the phase, with the core as owner; it fires
// on the core's ages firstAge + r * interval (r < repeats, up to lastAge).
struct TimedFan {
  int firstAge;
  int lastAge;
  int interval;
  int repeats;
  Origin origin;
  int bulletKind;
  int perVolley;
  double angle;
  double angleStep;
  double extraStep;
  double speed;
  int code;
  int life;
};

void FireTimedFans(int slot, std::span<const TimedFan> fans) {
  for (const TimedFan& f : fans) {
    // Every row is handed over on every frame, and the age test happens inside the call. The
    // origin is worked out anew each time, so later volleys of a row start from wherever the core
    // has moved.
    FireFanOnAges(f.bulletKind, f.repeats, slot, f.firstAge, f.lastAge, f.interval, f.perVolley,
                  f.code, -1, f.life, f.angleStep, f.extraStep, OriginX(slot, f.origin),
                  objY[slot], f.angle, f.speed);
  }
}

// ---- Phase 1 -----------------------------------------------------------------------

// Eight pairs of crossing spirals from the centre: kind 2 turning one way and
// kind 12, a third of a turn on, the other.
// first-last, interval, repeats, origin, kind, per volley, angle, angle step, extra step,
// speed, code, life
constexpr TimedFan PHASE1_FANS_2[] = {
    {200, 350, 10, 6, M, 2, 10, 0, 26, 6, 4, C, 200},
    {200, 350, 10, 6, M, 12, 10, 120, -26, 6, 4, C, 200},
    {400, 550, 10, 6, M, 2, 10, 0, -26, 6, 4, C, 200},
    {400, 550, 10, 6, M, 12, 10, 120, 26, 6, 4, C, 200},
    {600, 750, 10, 6, M, 2, 10, 0, 26, 6, 4, C, 200},
    {600, 750, 10, 6, M, 12, 10, 120, -26, 6, 4, C, 200},
    {800, 950, 10, 6, M, 2, 10, 0, -26, 6, 4, C, 200},
    {800, 950, 10, 6, M, 12, 10, 120, 26, 6, 4, C, 200},
    {1000, 1750, 10, 6, M, 2, 10, 0, 26, 6, 4, C, 200},
    {1000, 1750, 10, 6, M, 12, 10, 120, -26, 6, 4, C, 200},
    {1200, 1950, 10, 6, M, 2, 10, 0, -26, 6, 4, C, 200},
    {1200, 1950, 10, 6, M, 12, 10, 120, 26, 6, 4, C, 200},
    {1400, 1750, 10, 6, M, 2, 10, 0, 26, 6, 4, C, 200},
    {1400, 1750, 10, 6, M, 12, 10, 120, -26, 6, 4, C, 200},
    {1600, 1950, 10, 6, M, 2, 10, 0, -26, 6, 4, C, 200},
    {1600, 1950, 10, 6, M, 12, 10, 120, 26, 6, 4, C, 200},
};

// A row ends at whichever comes first, its repeats or its last age. The row at 200 fires 15 times,
// 40 frames apart, up to age 760; the one at 900 would run to 1460 but its last age cuts it at
// 1300, after 11 volleys. Rows with one repeat fire only at their first age, in pairs that differ
// by 2 degrees.
constexpr TimedFan PHASE1_FANS_3[] = {
    {200, 10000, 40, 15, M, 2, 20, 0, 16, 6, 2.8, C, 250},
    {300, 10000, 40, 15, M, 12, 20, 120, -16, 6, 2.8, C, 250},
    {550, 1600, 4, 1, LP, 1, 6, 0, 60, 6, 1, A, 280},
    {550, 1600, 4, 1, LP, 1, 6, 2, 60, 6, 1, A, 280},
    {570, 1600, 4, 1, RP, 11, 6, 0, -60, 6, 1, A, 280},
    {570, 1600, 4, 1, RP, 11, 6, 2, -60, 6, 1, A, 280},
    {590, 1600, 4, 1, LP, 1, 6, 0, 60, 6, 1, A, 280},
    {590, 1600, 4, 1, LP, 1, 6, 2, 60, 6, 1, A, 280},
    {610, 1600, 4, 1, RP, 11, 6, 0, -60, 6, 1, A, 280},
    {610, 1600, 4, 1, RP, 11, 6, 2, -60, 6, 1, A, 280},
    {750, 1600, 8, 6, LP, 2, 6, 0, 60, 16, 2.7, B, 300},
    {770, 1600, 8, 6, RP, 12, 6, 0, -60, 16, 2.7, B, 300},
    {900, 1300, 40, 15, M, 2, 20, 0, 16, 6, 2.8, C, 200},
    {1000, 1300, 40, 15, M, 12, 20, 120, -16, 6, 2.8, C, 200},
    {1250, 1300, 4, 1, LP, 1, 6, 0, 60, 6, 1, A, 300},
    {1250, 1300, 4, 1, LP, 1, 6, 2, 60, 6, 1, A, 300},
    {1270, 1300, 4, 1, RP, 11, 6, 0, -60, 6, 1, A, 300},
    {1270, 1300, 4, 1, RP, 11, 6, 2, -60, 6, 1, A, 300},
    {1290, 1300, 4, 1, LP, 1, 6, 0, 60, 6, 1, A, 300},
    {1290, 1300, 4, 1, LP, 1, 6, 2, 60, 6, 1, A, 300},
};

// The two centre rows overlap: the first fires every 20 frames from 200 to 480, the second from
// 300 to 580, so both are active between 300 and 480.
constexpr TimedFan PHASE1_FANS_4[] = {
    {200, 10000, 20, 15, M, 2, 30, 0, 12, 6, 4, C, 200},
    {300, 10000, 20, 15, M, 12, 30, 120, -12, 6, 4, C, 200},
    {550, 1600, 4, 1, LP, 1, 6, 0, 60, 6, 1, A, 300},
    {550, 1600, 4, 1, LP, 1, 6, 2, 60, 6, 1, A, 300},
    {570, 1600, 4, 1, RP, 11, 6, 0, -60, 6, 1, A, 300},
    {570, 1600, 4, 1, RP, 11, 6, 2, -60, 6, 1, A, 300},
    {590, 1600, 4, 1, LP, 1, 6, 0, 60, 6, 1, A, 300},
    {590, 1600, 4, 1, LP, 1, 6, 2, 60, 6, 1, A, 300},
    {610, 1600, 4, 1, RP, 11, 6, 0, -60, 6, 1, A, 300},
    {610, 1600, 4, 1, RP, 11, 6, 2, -60, 6, 1, A, 300},
    {750, 1600, 8, 6, LP, 2, 6, 0, 60, 16, 3, B, 300},
    {770, 1600, 8, 6, RP, 12, 6, 0, -60, 16, 3, B, 300},
};

// ---- Phase 3 -----------------------------------------------------------------------

struct SweepStep {
  int firstAge;
  int lastAge;
  double amount;  // added on every age of the window
};

// A stream heading: 0 at resetAge, then every matching step adds its amount
// (two match on a boundary age), and from tailAge on it creeps back by
// tailAmount per frame until it has crossed 0.
struct HeadingSweep {
  int resetAge;
  // Both ends of a window count, so a step adds its amount (lastAge - firstAge + 1) times.
  SweepStep steps[4];
  int tailAge;
  double tailAmount;
};

// Traced through TurnHeading: 41 ages of -0.5 give -20.5, 121 of +1 bring it to 100.5, it rests
// there until 350, 161 of -1 take it to -60.5, and 201 of +2 to 341.5. The tail also starts at
// 710, so that frame ends on 340.5.
constexpr HeadingSweep SWEEP_LEFT = {
    150, {{150, 190, -0.5}, {190, 310, 1}, {350, 510, -1}, {510, 710, 2}}, 710, -1};
// The right stream mirrors the left one five frames later...
constexpr HeadingSweep SWEEP_RIGHT = {
    155, {{155, 195, 0.5}, {195, 315, -1}, {355, 515, 1}, {515, 715, -2}}, 715, 1};
// ...and on the hardest difficulty in the same frames.
constexpr HeadingSweep SWEEP_RIGHT_4 = {
    150, {{150, 190, 0.5}, {190, 310, -1}, {350, 510, 1}, {510, 710, -2}}, 710, 1};

void TurnHeading(double& heading, const HeadingSweep& sweep, int age) {
  // The reset has to come before the steps, because the first window opens on the same age: at 150
  // the left heading becomes 0 and then -0.5. Only this exact age clears what the previous cycle
  // left behind.
  if (age == sweep.resetAge) heading = 0.0;
  for (const SweepStep& step : sweep.steps) {
    if (age >= step.firstAge && age <= step.lastAge) heading += step.amount;
  }
  // The sign of the tail amount tells from which side 0 is approached. A left heading would stop
  // between -1 and 0, but the loop at age 1000 comes first: 340.5 at age 710 has only fallen to
  // 50.5 by then, and the next reset drops the rest.
  if (age >= sweep.tailAge) {
    bool shortOfZero = sweep.tailAmount < 0 ? heading >= 0.0 : heading <= 0.0;
    if (shortOfZero) heading += sweep.tailAmount;
  }
}

// The two port streams, at headings L and R.
struct Streams {
  int afterAge;  // fires only above this age
  // A side fires when age % every equals its remainder. Equal remainders make both ports fire
  // together; 0 and 4 with a period of 8 make them alternate every four frames.
  int leftEvery;
  int leftRemainder;
  int rightEvery;
  int rightRemainder;
  int leftKind;
  int rightKind;
  int perVolley;
  double angleStep;
  double xStep;
  double speed;
  int code;
  int life;
};

// With a period of 18 the first shot after age 155 comes at 162, when both headings have already
// been reset and begun to turn.
constexpr Streams STREAMS_12 = {155, 18, 0, 18, 0, 15, 15, 1, 0, 0, 2.5, C, 500};
constexpr Streams STREAMS_3 = {155, 18, 0, 18, 0, 15, 15, 3, 18, 32, 1.6, C, 500};
constexpr Streams STREAMS_4 = {150, 8, 0, 8, 4, 4, 14, 1, 0, 0, 4.5, B, 400};

void FireStreams(int slot, const Streams& s, double left, double right) {
  int age = objAge[slot];
  if (age <= s.afterAge) return;
  double y = objY[slot];
  if (age % s.leftEvery == s.leftRemainder) {
    RaiseShotSound();
    FireFan(s.leftKind, 1, s.perVolley, s.code, 0, slot, s.life, 0.0, s.angleStep, s.xStep,
            OriginX(slot, LP), y, left, s.speed);
  }
  if (age % s.rightEvery == s.rightRemainder) {
    RaiseShotSound();
    FireFan(s.rightKind, 1, s.perVolley, s.code, 0, slot, s.life, 0.0, s.angleStep, s.xStep,
            OriginX(slot, RP), y, right, s.speed);
  }
}

// Steps 1 and 2 of every phase-3 timeline: the headings turn, the streams fire.
void RunPhase3Streams(int slot, int index, const HeadingSweep& right, const Streams& streams) {
  // The age is read once, so both headings turn for the same frame, and the streams then fire
  // along the headings just updated. The index must be 0 to 3, as it selects the difficulty's own
  // entry in each array.
  int age = objAge[slot];
  TurnHeading(stage2BossHeadingLeft[index], SWEEP_LEFT, age);
  TurnHeading(stage2BossHeadingRight[index], right, age);
  FireStreams(slot, streams, stage2BossHeadingLeft[index], stage2BossHeadingRight[index]);
}

constexpr int PHASE3_LOOP_AGE = 1000;

struct AgeWindow {
  int first;
  int last;
};

// A one-row-or-more FireFan from the centre, heading straight down, on
// listed ages or on every `every` frames of its windows.
struct CentreVolley {
  // The spans only point at their arrays, so those arrays must outlive the tables; here they are
  // constants at namespace scope.
  std::span<const int> ages;
  std::span<const AgeWindow> windows;
  // May be 0 only when there are no windows, because OnCentreAge divides by it for an age inside a
  // window.
  int every;
  int rows;
  int perRow;
  double xStep;
  int variant;
};

// What the centre volleys of one timeline share.
struct CentreSet {
  int bulletKind;
  double speed;
  double rowSpeedStep;
  int code;
  int life;
  std::span<const CentreVolley> volleys;
};

// Window steps count from the window's own start, not from age 0. With every 50, the window 225 to
// 425 fires at 225, 275, 325, 375 and 425, although none of these is a multiple of 50. A volley is
// due at most once per frame even if a listed age also falls in a window.
bool OnCentreAge(const CentreVolley& v, int age) {
  for (int at : v.ages) {
    if (age == at) return true;
  }
  for (const AgeWindow& w : v.windows) {
    if (age >= w.first && age <= w.last && (age - w.first) % v.every == 0) return true;
  }
  return false;
}

void FireCentreVolleys(int slot, const CentreSet& set) {
  int age = objAge[slot];
  for (const CentreVolley& v : set.volleys) {
    // Skips only this volley, so several can fire in one frame. At age 900 on difficulty 3, both
    // the three-wide rows and the row of seven are due.
    if (!OnCentreAge(v, age)) continue;
    RaiseShotSound();
    FireFan(set.bulletKind, v.rows, v.perRow, set.code, v.variant, slot, set.life,
            set.rowSpeedStep, 0.0, v.xStep, objX[slot], objY[slot], 0.0, set.speed);
  }
}

// Difficulties 1 and 2.
constexpr int SINGLE_AGES_12[] = {105, 115, 125, 905, 915, 925};
constexpr int ROW_AGES_12[] = {155, 165, 175, 855, 865, 875};
constexpr CentreVolley CENTRE_VOLLEYS_12[] = {
    {SINGLE_AGES_12, {}, 0, 1, 1, 0, -1},
    {ROW_AGES_12, {}, 0, 1, 4, 32, -1},
};
constexpr CentreSet CENTRE_12 = {5, 4, 0, B, 500, CENTRE_VOLLEYS_12};

constexpr int BURST_AGES_3[] = {80, 505, 525, 950};
constexpr int ROWS_AGES_3[] = {105, 130, 455, 480, 550, 575, 900, 925};
// The two window lists are offset by 25 frames, so rows of seven and eight alternate: 200, 225,
// 250 and so on up to 450, then again from 600.
constexpr AgeWindow SEVENS_3[] = {{200, 450}, {600, 900}};
constexpr AgeWindow EIGHTS_3[] = {{225, 425}, {625, 875}};
constexpr CentreVolley CENTRE_VOLLEYS_3[] = {
    {BURST_AGES_3, {}, 0, 2, 1, 0, -1},
    {ROWS_AGES_3, {}, 0, 2, 3, 32, -1},
    {{}, SEVENS_3, 50, 1, 7, 32, 0},
    {{}, EIGHTS_3, 50, 1, 8, 32, 0},
};
constexpr CentreSet CENTRE_3 = {5, 2, 0.5, B, 300, CENTRE_VOLLEYS_3};

constexpr int BURST_AGES_4[] = {75, 500, 525, 950};
constexpr int ROWS_AGES_4[] = {100, 125, 450, 475, 550, 575, 900, 925};
constexpr AgeWindow SEVENS_4[] = {{150, 450}, {600, 900}};
constexpr AgeWindow EIGHTS_4[] = {{175, 425}, {625, 875}};
constexpr CentreVolley CENTRE_VOLLEYS_4[] = {
    {BURST_AGES_4, {}, 0, 3, 1, 0, -1},
    {ROWS_AGES_4, {}, 0, 3, 3, 32, -1},
    {{}, SEVENS_4, 50, 1, 7, 32, 0},
    {{}, EIGHTS_4, 50, 1, 8, 32, 0},
};
constexpr CentreSet CENTRE_4 = {5, 2, 0.3, B, 300, CENTRE_VOLLEYS_4};

// A wall of bullets with one gap, three times ten frames apart.
struct WallBlock {
  int firstAge;
  int length;  // 7 or 8 bullets
  int gap;
};

// Walls start 50 frames apart and each is finished 20 frames after its start, so two walls never
// fire in the same frame. The gap is an index counted from the left and must be below the length
// to leave a hole.
constexpr WallBlock WALLS[] = {
    {205, 7, 2}, {255, 8, 5}, {305, 7, 1}, {355, 8, 3}, {405, 7, 5}, {455, 8, 4}, {505, 7, 6},
    {555, 8, 0}, {605, 7, 2}, {655, 8, 3}, {705, 7, 1}, {755, 8, 4}, {805, 7, 3},
};
constexpr int WALL_REPEATS = 3;
constexpr int WALL_EVERY = 10;
constexpr double WALL_SPACING = 32.0;
constexpr double WALL_LEFT_7 = -84.0;
constexpr double WALL_LEFT_8 = -128.0;

void FireWalls(int slot) {
  int age = objAge[slot];
  for (const WallBlock& wall : WALLS) {
    int since = age - wall.firstAge;
    // Passes only when since is 0, 10 or 20, so the wall of age 205 fires at 205, 215 and 225.
    if (since < 0 || since > (WALL_REPEATS - 1) * WALL_EVERY || since % WALL_EVERY != 0) continue;
    RaiseShotSound();
    // Seven bullets run from -84 to 108 around the core and eight from -128 to 96. In the first
    // wall, gap 2 leaves out the bullet at -84 + 64 = -20. The core's x is read again on each
    // repeat, so the hole stays in line only while the core stands still.
    double left = objX[slot] + (wall.length == 7 ? WALL_LEFT_7 : WALL_LEFT_8);
    for (int i = 0; i < wall.length; ++i) {
      if (i == wall.gap) continue;
      SpawnObject(B, 0, slot, 500, left + WALL_SPACING * i, objY[slot], 0.0, 4.0, 0, 5);
    }
  }
}

constexpr int AIMED_EVERY = 100;

void FireAimedBullet(int slot, int bulletKind) {
  int age = objAge[slot];
  // Fires at 200, 300 and so on up to 1000. The last one still happens because RunPhase3Easy
  // rewinds the age after firing.
  if (age <= 155 || age % AIMED_EVERY != 0) return;
  RaiseShotSound();
  double x = objX[slot];
  double y = objY[slot];
  SpawnObject(C, 0, slot, 500, x, y, AngleToPlayer(0, x, y), 2.1, 0, bulletKind);
}

void RunPhase3Easy(int slot, int index, int aimedKind) {
  RunPhase3Streams(slot, index, SWEEP_RIGHT, STREAMS_12);
  FireAimedBullet(slot, aimedKind);
  FireCentreVolleys(slot, CENTRE_12);
  FireWalls(slot);
  // The rewind comes last so that the other steps all see age 1000 in this frame. Going back to
  // 100 rather than 1 skips the quiet lead-in, and the single shots at 105 open the next cycle.
  if (objAge[slot] == PHASE3_LOOP_AGE) objAge[slot] = 100;
}

constexpr int SLOW_FIRST_AGE = 700;
constexpr int SLOW_LAST_AGE = 1040;
constexpr int SLOW_MOTION_MS = 5;

// Each port drops three bullets 30 pixels apart with no angle between them. The left port fires at
// 160, 200, 240 and so on, the right one 20 frames later at 180, 220, 260.
void FirePortPairs(int slot) {
  int age = objAge[slot];
  if (age <= 150) return;
  if (age % 40 == 0) {
    RaiseShotSound();
    FireFan(2, 1, 3, B, 0, slot, 400, 0.0, 0.0, 30.0, OriginX(slot, LP), objY[slot], 0.0, 3.5);
  }
  if (age % 40 == 20) {
    RaiseShotSound();
    FireFan(2, 1, 3, B, 0, slot, 400, 0.0, 0.0, 30.0, OriginX(slot, RP), objY[slot], 0.0, 3.5);
  }
}

// ---- Phase 5 -----------------------------------------------------------------------

struct Phase5Set {
  int loopTo;
  double tripleSpeed;
  double tripleRowStep;
  int tripleLife;
  double ringSpeed;
  int ringLife;
  bool randomDiamonds;
  double diamondSpeed;
  double diamondSpeedStep;
  double firstDiamondSpeedStep;  // of the volley at age 40
  double diamondXStep;
  int diamondLife;
  bool clearsSlowMotion;
};

// The loop ages give cycles of 260, 270, 260 and 250 frames up to age 300. Each lies below the
// stop age and the first firing age, so those steps come round again in every cycle.
constexpr Phase5Set PHASE5_SETS[4] = {
    {40, 4.5, 0.7, 400, 3.5, 400, false, 4.8, 0.1, 0.1, 8, 100, false},
    {30, 4.5, 0.7, 500, 3.5, 500, false, 5.2, 0.3, 0.3, 8, 100, false},
    {40, 3, 0.4, 400, 2.5, 500, false, 2.4, 0.1, 0.05, 18, 200, true},
    {50, 4.5, 0.7, 400, 2.5, 500, true, 4.2, 0.1, 0.1, 8, 200, true},
};

constexpr int PHASE5_STOP_AGE = 80;
constexpr int PHASE5_LOOP_AGE = 300;
constexpr int PHASE5_FIRST_AGE = 100;
constexpr int PHASE5_LAST_AGE = 1950;
constexpr double DIAMOND_ROW_SPEED_STEP = 0.4;

struct Diamond {
  int age;
  double dx;
  double dy;
  double heading;
};

// One burst every ten frames, walking over the core's top.
constexpr Diamond DIAMONDS[] = {
    {40, 0, 0, 30},      {50, 0, 0, 0},       {60, 0, 0, -30},     {70, -48, -48, 30},
    {80, -48, -48, 0},   {90, -48, -48, -30}, {100, 48, -48, 30},  {110, 48, -48, 0},
    {120, 48, -48, -30}, {130, -24, -72, 30}, {140, -24, -72, 0},  {150, -24, -72, -30},
    {160, -72, -72, 30}, {170, -72, -72, 0},  {180, -72, -72, -30}, {190, 72, -72, 30},
    {200, 72, -72, 0},   {210, 72, -72, -30}, {220, 48, -48, -30}, {230, -24, -72, 30},
    {240, -72, -72, 0},  {250, -24, -72, -30}, {260, -48, -72, 30}, {270, -72, -72, 0},
    {280, -72, -72, -30}, {290, 48, -72, 30},
};

constexpr int RANDOM_DIAMOND_FIRST_AGE = 50;
constexpr int RANDOM_DIAMOND_LAST_AGE = 395;
constexpr int RANDOM_DIAMOND_EVERY = 5;

// Three rows of one bullet share a single heading, so they fly in line and are drawn apart only by
// the speed step between rows. The aim is taken from the gun position, not from the core.
void FireAimedTriple(int slot, const Phase5Set& set, Origin gun) {
  RaiseShotSound();
  double x = OriginX(slot, gun);
  double y = objY[slot];
  FireFan(14, 3, 1, C, 0, slot, set.tripleLife, set.tripleRowStep, 0.0, 0.0, x, y,
          AngleToPlayer(0, x, y), set.tripleSpeed);
}

// Bullets are 20 degrees apart, so eight span 140 degrees and nine span 160; neither closes a full
// circle.
void FireRing(int slot, const Phase5Set& set, int perRow) {
  RaiseShotSound();
  FireFan(2, 1, perRow, B, 0, slot, set.ringLife, 0.0, 20.0, 0.0, objX[slot], objY[slot], 0.0,
          set.ringSpeed);
}

void FireDiamonds(int slot, const Phase5Set& set) {
  int age = objAge[slot];
  if (set.randomDiamonds) {
    // On this difficulty age 300 becomes 50 before this test, so a cycle fires every five frames
    // from 50 to 295, and the rewound frame itself fires.
    if (age < RANDOM_DIAMOND_FIRST_AGE || age > RANDOM_DIAMOND_LAST_AGE ||
        age % RANDOM_DIAMOND_EVERY != 0) {
      return;
    }
    // Three separate statements fix the order of the draws: heading, then y, then x. Written as
    // arguments of the call below, C++ would leave their order open, and the same random sequence
    // could give another burst. Headings come in steps of 30 degrees and positions on a 24-pixel
    // grid.
    double heading = 30 * NextRandom(2) - 30;
    double y = objY[slot] - 72 + 24 * NextRandom(6);
    double x = objX[slot] - 72 + 24 * NextRandom(6);
    RaiseShotSound();
    FireDiamondFormation(set.diamondLife, set.diamondSpeedStep, DIAMOND_ROW_SPEED_STEP, 0.0,
                         set.diamondXStep, x, y, heading, set.diamondSpeed);
    return;
  }
  for (const Diamond& d : DIAMONDS) {
    if (age != d.age) continue;
    RaiseShotSound();
    // Only the burst at age 40 takes the separate step. It matters for difficulty 3, where that
    // burst uses 0.05 and the later ones 0.1; in the other sets both values are equal.
    double speedStep = d.age == DIAMONDS[0].age ? set.firstDiamondSpeedStep : set.diamondSpeedStep;
    FireDiamondFormation(set.diamondLife, speedStep, DIAMOND_ROW_SPEED_STEP, 0.0,
                         set.diamondXStep, objX[slot] + d.dx, objY[slot] + d.dy, d.heading,
                         set.diamondSpeed);
  }
}

void RunPhase5(int slot, int index) {
  const Phase5Set& set = PHASE5_SETS[index];
  if (!IsPoolSlot(slot)) return;

  // 1.
  if (objAge[slot] == PHASE5_STOP_AGE) {
    // Velocity, spin and heading are cleared together, so the core brings no motion from before
    // this age into the attacks. The step repeats in each cycle, since every loop age is below 80.
    objSpeed[slot] = 1.0;
    objAngle[slot] = 0.0;
    objSpin[slot] = 0.0;
    objVx[slot] = 0.0;
    objVy[slot] = 0.0;
  }
  // 2. The rest of the call runs as the loop age.
  if (objAge[slot] == PHASE5_LOOP_AGE) objAge[slot] = set.loopTo;
  int age = objAge[slot];

  if (age >= PHASE5_FIRST_AGE && age <= PHASE5_LAST_AGE) {
    // 3.
    if (age % 100 == 0) FireAimedTriple(slot, set, Origin::LeftGun);
    if (age % 100 == 25) FireAimedTriple(slot, set, Origin::RightGun);
    // 4.
    if (age % 50 == 0) FireRing(slot, set, 8);
    if (age % 50 == 25) FireRing(slot, set, 9);
  }
  // 5.
  FireDiamonds(slot, set);
  // 6.
  if (set.clearsSlowMotion) SetSlowMotion(0);
}

}  // namespace

// ---- Phase 1 -----------------------------------------------------------------------

void RunStage2BossPhase1Diff1(int slot) { RunStage2BossPhase1Schedule(slot); }

void RunStage2BossPhase1Diff2(int slot) {
  if (!IsPoolSlot(slot)) return;
  // The schedule runs first because it moves the core and can rewind its age; the fans then use
  // the position and age it leaves. After the rewind from 1850 to 24 the whole table plays again.
  RunStage2BossPhase1Schedule(slot);
  FireTimedFans(slot, PHASE1_FANS_2);
}

void RunStage2BossPhase1Diff3(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunStage2BossPhase1Schedule(slot);
  FireTimedFans(slot, PHASE1_FANS_3);
}

void RunStage2BossPhase1Diff4(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunStage2BossPhase1Schedule(slot);
  FireTimedFans(slot, PHASE1_FANS_4);
}

// ---- Phase 3 -----------------------------------------------------------------------

void RunStage2BossPhase3Diff1(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhase3Easy(slot, 0, 16);
}

// As difficulty 1 with a larger aimed bullet.
void RunStage2BossPhase3Diff2(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhase3Easy(slot, 1, 11);
}

void RunStage2BossPhase3Diff3(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhase3Streams(slot, 2, SWEEP_RIGHT, STREAMS_3);
  FireCentreVolleys(slot, CENTRE_3);
  // Going back to 1 replays the opening burst at 80 and the rows at 105 and 130. The old headings
  // stay in place meanwhile, which has no effect because the streams are silent until after 155.
  if (objAge[slot] == PHASE3_LOOP_AGE) objAge[slot] = 1;
}

void RunStage2BossPhase3Diff4(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhase3Streams(slot, 3, SWEEP_RIGHT_4, STREAMS_4);
  FireCentreVolleys(slot, CENTRE_4);
  FirePortPairs(slot);

  // The last stretch of every cycle plays in slow motion.
  int age = objAge[slot];
  // Cleared on every frame and set again only inside the window, so no separate step is needed for
  // leaving it. The age was read before the rewind, so both tests below judge the frame that has
  // just fired.
  SetSlowMotion(0);
  if (age >= SLOW_FIRST_AGE && age <= SLOW_LAST_AGE) SetSlowMotion(SLOW_MOTION_MS);
  if (age == PHASE3_LOOP_AGE) {
    objAge[slot] = 1;
    // Age 1000 still lies inside the slow window, so the line above the loop test has just
    // switched slow motion on; without this the first frame of the new cycle would begin slowed.
    SetSlowMotion(0);
  }
}

// ---- Phase 5 -----------------------------------------------------------------------

void RunStage2BossPhase5Diff1(int slot) { RunPhase5(slot, 0); }
void RunStage2BossPhase5Diff2(int slot) { RunPhase5(slot, 1); }
void RunStage2BossPhase5Diff3(int slot) { RunPhase5(slot, 2); }
void RunStage2BossPhase5Diff4(int slot) { RunPhase5(slot, 3); }
