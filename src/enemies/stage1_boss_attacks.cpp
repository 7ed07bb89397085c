// The stage-1 boss's attacks: for each phase and difficulty, its timed fans,
// plain volleys and kind-20 launches, all keyed on the core's objAge in the
// phase. Nothing is kept between frames, so every loop of a phase repeats its
// timeline exactly.
#include <span>

#include "enemies/stage1.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

enum class Gun { Centre, Left, Right };

constexpr Gun M = Gun::Centre;
constexpr Gun L = Gun::Left;
constexpr Gun R = Gun::Right;
constexpr int A = CAT_BULLET_A;
constexpr int B = CAT_BULLET_B;
constexpr int C = CAT_BULLET_C;

constexpr double GUN_DX = 96.0;  // the guns sit on the two side pods

// FireFanOnAges on every frame of the phase: it fires itself on the core's
// ages firstAge + r * interval (r < repeats) and raises the shot sound.
struct TimedFan {
  int bulletKind;
  Gun origin;
  int firstAge;
  int lastAge;
  int interval;
  int repeats;
  int perVolley;
  double angleStep;
  double extraStep;
  double heading;
  double speed;
  int code;
  int life;
};

// One one-row FireFan on each age firstAge, firstAge + every, ... lastAge.
struct PlainVolley {
  Gun origin;
  int firstAge;
  int lastAge;
  int every;
  int bulletKind;
  int perRow;
  double angleStep;
  double xStep;
  double heading;
  double speed;
  int code;
  int life;
};

// A stage-1 kind-20 craft on each of three ages.
struct Launch {
  Gun origin;
  int ages[3];
  double heading;
  double speed;
  int life;
};

// FireVolleysFromOwner on every frame of the phase.
struct OwnerBursts {
  int firstAge;
  int count;
  int rows;
  int perRow;
  double angleStep;
  double heading;
  double speed;
  int life;
  int bulletKind;
};

struct PhaseTimeline {
  const OwnerBursts* bursts;  // nullptr: none
  std::span<const TimedFan> fans;
  std::span<const PlainVolley> volleys;
  std::span<const Launch> launches;
};

// ---- Phase 1: timed fans only --------------------------------------------------

// kind, origin, ages, interval, repeats, per volley, angle step, extra step, heading, speed,
// code, life
constexpr TimedFan PHASE1_FANS_1[] = {
    {2, M, 200, 450, 10, 6, 10, 26, 6, 0, 4, C, 200},
    {12, M, 200, 450, 10, 6, 10, -26, 6, 120, 4, C, 200},
    {4, L, 450, 10000, 8, 3, 6, 20, 6, 0, 2, C, 400},
    {4, R, 470, 10000, 8, 3, 6, -20, 6, 0, 2, C, 400},
    {4, L, 490, 10000, 8, 3, 6, 20, 6, 0, 2, C, 400},
    {4, R, 510, 10000, 8, 3, 6, -20, 6, 0, 2, C, 400},
    {1, L, 550, 1600, 6, 5, 2, 60, 6, 0, 1, A, 800},
    {11, R, 570, 1600, 6, 5, 2, -60, 6, 0, 1, A, 800},
    {1, L, 590, 1600, 6, 5, 2, 60, 6, 0, 1, A, 800},
    {11, R, 610, 1600, 6, 5, 2, -60, 6, 0, 1, A, 800},
    {4, L, 650, 10000, 16, 3, 6, 20, 16, 0, 2, C, 400},
    {4, R, 670, 10000, 16, 3, 6, -20, 16, 0, 2, C, 400},
    {4, L, 690, 10000, 16, 3, 6, 20, 16, 0, 2, C, 400},
    {4, R, 710, 10000, 16, 3, 6, -20, 16, 0, 2, C, 400},
    {2, L, 750, 1600, 8, 6, 6, 60, 16, 0, 3, B, 400},
    {12, R, 770, 1600, 8, 6, 6, -60, 16, 0, 3, B, 400},
    {2, L, 790, 1600, 8, 6, 6, 60, 16, 0, 3, B, 400},
    {12, R, 810, 1600, 8, 6, 6, -60, 16, 0, 3, B, 400},
};

// Faster throughout; the side fans live shorter.
constexpr TimedFan PHASE1_FANS_2[] = {
    {2, M, 200, 450, 10, 6, 10, 26, 6, 0, 6, C, 200},
    {12, M, 200, 450, 10, 6, 10, -26, 6, 120, 6, C, 200},
    {4, L, 450, 10000, 8, 3, 6, 20, 6, 0, 4, C, 200},
    {4, R, 470, 10000, 8, 3, 6, -20, 6, 0, 4, C, 200},
    {4, L, 490, 10000, 8, 3, 6, 20, 6, 0, 4, C, 200},
    {4, R, 510, 10000, 8, 3, 6, -20, 6, 0, 4, C, 200},
    {1, L, 550, 1600, 6, 5, 2, 60, 6, 0, 2.5, A, 400},
    {11, R, 570, 1600, 6, 5, 2, -60, 6, 0, 2.3, A, 400},
    {1, L, 590, 1600, 6, 5, 2, 60, 6, 0, 2.4, A, 400},
    {11, R, 610, 1600, 6, 5, 2, -60, 6, 0, 2.6, A, 400},
    {4, L, 650, 10000, 16, 3, 6, 20, 16, 0, 4, C, 200},
    {4, R, 670, 10000, 16, 3, 6, -20, 16, 0, 4, C, 200},
    {4, L, 690, 10000, 16, 3, 6, 20, 16, 0, 4, C, 200},
    {4, R, 710, 10000, 16, 3, 6, -20, 16, 0, 4, C, 200},
    {2, L, 750, 1600, 8, 6, 6, 60, 16, 0, 5, B, 400},
    {12, R, 770, 1600, 8, 6, 6, -60, 16, 0, 5, B, 400},
    {2, L, 790, 1600, 8, 6, 6, 60, 16, 0, 5, B, 400},
    {12, R, 810, 1600, 8, 6, 6, -60, 16, 0, 5, B, 400},
};

// Dense centre rings; the kind-1 pairs close up.
constexpr TimedFan PHASE1_FANS_3[] = {
    {2, M, 200, 1050, 20, 6, 58, 26, 6, 0, 3.8, C, 200},
    {12, M, 300, 1050, 20, 6, 57, -26, 6, 120, 3.8, C, 200},
    {4, L, 450, 10000, 8, 3, 6, 20, 6, 0, 2, C, 400},
    {4, R, 470, 10000, 8, 3, 6, -20, 6, 0, 2, C, 400},
    {4, L, 490, 10000, 8, 3, 6, 20, 6, 0, 2, C, 400},
    {4, R, 510, 10000, 8, 3, 6, -20, 6, 0, 2, C, 400},
    {1, L, 550, 1600, 6, 5, 2, 15, 6, 0, 1.8, A, 800},
    {11, R, 570, 1600, 6, 5, 2, -15, 6, 0, 1.8, A, 800},
    {1, L, 590, 1600, 6, 5, 2, 15, 6, 0, 2, A, 800},
    {11, R, 610, 1600, 6, 5, 2, -15, 6, 0, 2, A, 800},
    {4, L, 650, 10000, 16, 3, 6, 20, 16, 0, 2, C, 400},
    {4, R, 670, 10000, 16, 3, 6, -20, 16, 0, 2, C, 400},
    {4, L, 690, 10000, 16, 3, 6, 20, 16, 0, 2, C, 400},
    {4, R, 710, 10000, 16, 3, 6, -20, 16, 0, 2, C, 400},
    {2, L, 750, 1600, 8, 6, 6, 60, 16, 0, 3, B, 400},
    {12, R, 770, 1600, 8, 6, 6, -60, 16, 0, 3, B, 400},
    {2, L, 790, 1600, 8, 6, 6, 60, 16, 0, 3, B, 400},
    {12, R, 810, 1600, 8, 6, 6, -60, 16, 0, 3, B, 400},
};

// Sixty-bullet centre rings; five single-bullet streams in place of the kind-1
// pairs, one bullet a frame; longer side fans.
constexpr TimedFan PHASE1_FANS_4[] = {
    {2, M, 200, 1000, 20, 5, 60, 12, 6, 0, 4, C, 200},
    {12, M, 300, 1000, 20, 5, 60, -12, 6, 120, 4, C, 200},
    {4, L, 450, 10000, 8, 3, 6, 20, 6, 0, 2, C, 400},
    {4, R, 470, 10000, 8, 3, 6, -20, 6, 0, 2, C, 400},
    {4, L, 490, 10000, 8, 3, 6, 20, 6, 0, 2, C, 400},
    {4, R, 510, 10000, 8, 3, 6, -20, 6, 0, 2, C, 400},
    {1, L, 550, 1600, 1, 5, 1, 15, 6, 0, 1.2, A, 800},
    {11, R, 570, 1600, 1, 5, 1, -15, 6, 0, 1.3, A, 800},
    {1, L, 590, 1600, 1, 5, 1, 15, 6, 0, 1.2, A, 800},
    {11, R, 610, 1600, 1, 5, 1, -15, 6, 0, 1.3, A, 800},
    {11, R, 630, 1600, 1, 5, 1, -15, 6, 0, 1.3, A, 800},
    {4, L, 650, 10000, 16, 3, 6, 20, 16, 0, 2, C, 400},
    {4, R, 670, 10000, 16, 3, 6, -20, 16, 0, 2, C, 400},
    {4, L, 690, 10000, 16, 3, 6, 20, 16, 0, 2, C, 400},
    {4, R, 710, 10000, 16, 3, 6, -20, 16, 0, 2, C, 400},
    {2, L, 750, 1600, 4, 16, 6, 60, 16, 0, 3, B, 400},
    {12, R, 770, 1600, 4, 16, 6, -60, 16, 0, 3, B, 400},
    {2, L, 790, 1600, 4, 16, 6, 60, 16, 0, 3, B, 400},
    {12, R, 810, 1600, 4, 16, 6, -60, 16, 0, 3, B, 400},
};

constexpr PhaseTimeline PHASE1[4] = {
    {nullptr, PHASE1_FANS_1, {}, {}},
    {nullptr, PHASE1_FANS_2, {}, {}},
    {nullptr, PHASE1_FANS_3, {}, {}},
    {nullptr, PHASE1_FANS_4, {}, {}},
};

// ---- Phase 2: side fans, gun streams and twelve kind-20 craft per loop --------

constexpr TimedFan PHASE2_FANS[] = {
    {1, L, 320, 358, 6, 15, 2, 60, 6, 0, 3, A, 400},
    {1, R, 360, 400, 6, 15, 2, 60, 6, 0, 3, A, 400},
};
constexpr TimedFan PHASE2_FANS_3[] = {
    {1, L, 320, 358, 6, 15, 2, 60, 6, 0, 5, A, 400},
    {1, R, 360, 400, 6, 15, 2, 60, 6, 0, 5, A, 400},
};

// origin, ages, every, kind, per row, angle step, x step, heading, speed, code, life
constexpr PlainVolley PHASE2_VOLLEYS[] = {
    {L, 120, 148, 4, 5, 1, 0, 0, 0, 4.5, C, 400},
    {R, 220, 248, 4, 5, 1, 0, 0, 0, 4.5, C, 400},
};
constexpr PlainVolley PHASE2_VOLLEYS_2[] = {
    {L, 120, 150, 2, 5, 1, 0, 0, 0, 6.5, C, 400},
    {R, 220, 250, 2, 5, 1, 0, 0, 0, 6.5, C, 400},
};
constexpr PlainVolley PHASE2_VOLLEYS_3[] = {
    {L, 120, 148, 4, 5, 1, 0, 0, 0, 6.5, C, 100},
    {R, 220, 248, 4, 5, 1, 0, 0, 0, 6.5, C, 100},
};

// origin, ages, heading, speed, life
constexpr Launch PHASE2_LAUNCHES[] = {
    {L, {110, 130, 150}, 90, 1.5, 5000},
    {R, {120, 140, 160}, 270, 1.5, 5000},
    {L, {210, 230, 250}, 120, 1.5, 5000},
    {R, {220, 240, 260}, 240, 1.5, 5000},
};

constexpr PhaseTimeline PHASE2[4] = {
    {nullptr, PHASE2_FANS, PHASE2_VOLLEYS, PHASE2_LAUNCHES},
    {nullptr, PHASE2_FANS, PHASE2_VOLLEYS_2, PHASE2_LAUNCHES},
    {nullptr, PHASE2_FANS_3, PHASE2_VOLLEYS_3, PHASE2_LAUNCHES},
    {nullptr, PHASE2_FANS, PHASE2_VOLLEYS, PHASE2_LAUNCHES},
};

// ---- Phase 3 -------------------------------------------------------------------

// Difficulties 1 and 3 (3 fires the wider gun fans).
constexpr TimedFan PHASE3_FANS_1[] = {
    {12, M, 250, 398, 3, 15, 1, 30, 12, 0, 4, B, 200},
    {1, L, 300, 356, 6, 15, 2, 60, 6, 0, 3, A, 400},
    {1, R, 360, 400, 6, 15, 3, 40, 6, 0, 3, A, 400},
};
constexpr PlainVolley PHASE3_VOLLEYS_1[] = {
    {L, 128, 208, 16, 5, 3, 16, -8, 0, 3.5, B, 400},
    {R, 224, 336, 16, 5, 3, 16, -8, 0, 3.5, B, 400},
};
constexpr PlainVolley PHASE3_VOLLEYS_3[] = {
    {L, 128, 208, 16, 2, 7, 16, -8, 0, 3.5, B, 400},
    {R, 224, 336, 16, 2, 7, 16, -8, 0, 3.5, B, 400},
};
constexpr Launch PHASE3_LAUNCHES_1[] = {
    {L, {110, 130, 150}, 90, 3.5, 400},
    {R, {120, 140, 160}, -90, 3.5, 400},
    {L, {210, 230, 250}, 60, 3.5, 400},
    {R, {220, 240, 260}, -60, 3.5, 400},
};

constexpr TimedFan PHASE3_FANS_2[] = {
    {12, M, 260, 398, 3, 15, 1, 32, 12, 0, 4.5, B, 300},
    {1, L, 320, 358, 6, 15, 2, 58, 6, 0, 6, A, 200},
    {1, R, 360, 390, 6, 15, 2, 58, 6, 0, 6, A, 200},
};
constexpr PlainVolley PHASE3_VOLLEYS_2[] = {
    {L, 120, 148, 4, 5, 3, 12, 0, 0, 5, C, 200},
    {R, 220, 248, 4, 5, 3, 12, 0, 0, 5, C, 200},
};
constexpr Launch PHASE3_LAUNCHES_2[] = {
    {L, {110, 130, 150}, 90, 3.5, 400},
    {R, {120, 140, 160}, 270, 3.5, 400},
    {L, {210, 230, 250}, 60, 3.5, 400},
    {R, {220, 240, 260}, 300, 3.5, 400},
};

// Difficulty 4: no timed fans and no launches, but two 96-bullet bursts a
// loop (the loop restarts at 400, so only the first two of them come).
constexpr OwnerBursts PHASE3_BURSTS_4 = {350, 30, 3, 32, 10, 0, 6.5, 100, 6};
constexpr PlainVolley PHASE3_VOLLEYS_4[] = {
    {L, 128, 208, 16, 2, 7, 13, -4, 0, 3.5, B, 400},
    {R, 224, 336, 16, 2, 7, 13, -4, 0, 3.5, B, 400},
};

constexpr PhaseTimeline PHASE3[4] = {
    {nullptr, PHASE3_FANS_1, PHASE3_VOLLEYS_1, PHASE3_LAUNCHES_1},
    {nullptr, PHASE3_FANS_2, PHASE3_VOLLEYS_2, PHASE3_LAUNCHES_2},
    {nullptr, PHASE3_FANS_1, PHASE3_VOLLEYS_3, PHASE3_LAUNCHES_1},
    {&PHASE3_BURSTS_4, {}, PHASE3_VOLLEYS_4, {}},
};

// ---- Running a timeline --------------------------------------------------------

double GunX(int slot, Gun gun) {
  switch (gun) {
    case Gun::Centre: return objX[slot];
    case Gun::Left: return objX[slot] - GUN_DX;
    case Gun::Right: return objX[slot] + GUN_DX;
  }
  return objX[slot];
}

void RunTimeline(int slot, const PhaseTimeline& timeline) {
  int age = objAge[slot];

  if (const OwnerBursts* b = timeline.bursts) {
    FireVolleysFromOwner(b->firstAge, slot, b->rows, b->life, b->bulletKind, b->count, b->perRow,
                         b->angleStep, b->heading, b->speed);
  }

  for (const TimedFan& f : timeline.fans) {
    FireFanOnAges(f.bulletKind, f.repeats, slot, f.firstAge, f.lastAge, f.interval, f.perVolley,
                  f.code, -1, f.life, f.angleStep, f.extraStep, GunX(slot, f.origin), objY[slot],
                  f.heading, f.speed);
  }

  for (const PlainVolley& v : timeline.volleys) {
    if (age < v.firstAge || age > v.lastAge || (age - v.firstAge) % v.every != 0) continue;
    soundRequest[SE_ENEMY_SHOT] = 1;
    FireFan(v.bulletKind, 1, v.perRow, v.code, 0, slot, v.life, 3.0, v.angleStep, v.xStep,
            GunX(slot, v.origin), objY[slot], v.heading, v.speed);
  }

  for (const Launch& launch : timeline.launches) {
    for (int at : launch.ages) {
      if (age != at) continue;
      SpawnObject(CAT_AIR_ENEMY, 0, -1, launch.life, GunX(slot, launch.origin), objY[slot],
                  launch.heading, launch.speed, 0, 20);
    }
  }
}

int BossDifficultyIndex() {
  if (difficulty <= 1) return 0;
  if (difficulty >= 4) return 3;
  return difficulty - 1;
}

}  // namespace

void FireStage1BossPhase1(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunTimeline(slot, PHASE1[BossDifficultyIndex()]);
}

void FireStage1BossPhase2(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunTimeline(slot, PHASE2[BossDifficultyIndex()]);
}

void FireStage1BossPhase3(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunTimeline(slot, PHASE3[BossDifficultyIndex()]);
}
