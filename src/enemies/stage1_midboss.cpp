// The stage-1 mid-boss (stage-1 kind 80): a single large craft that flies in,
// sweeps from side to side firing from its centre and from two guns 96 pixels
// to each side, and climbs away after a fixed time unless it is shot down.
#include <span>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/boss_state.h"
#include "enemies/stage1.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/registry.h"
#include "shell/session.h"

int midBossSpiralHeading2 = 0;
int midBossSpiralHeading4 = 0;
REGISTER_GLOBAL(midBossSpiralHeading2);
REGISTER_GLOBAL(midBossSpiralHeading4);

namespace {

constexpr int MIDBOSS_HP = 4200;
constexpr double MIDBOSS_RADIUS = 70.0;
constexpr double GUN_DX = 96.0;
constexpr double AIMED_SHOT_DY = 48.0;
constexpr int WRECK_CELL = 1;
constexpr int LEAVE_AGE = 2300;

// ---- Movement --------------------------------------------------------------------

struct MidBossMove {
  int age;
  double vx;
  double vy;
  bool becomesHittable;
  bool clearsGauge;  // the gauge goes while the craft climbs away
};

// Down to y 105 by age 100, left to x 15, right to 465, left to 15, back to
// 240, hover, and from 2000 climb away.
constexpr MidBossMove MIDBOSS_MOVES[] = {
    {100, -1.5, 0.0, true, false},
    {250, 1.5, 0.0, false, false},
    {550, -1.5, 0.0, false, false},
    {850, 1.5, 0.0, false, false},
    {1000, 0.0, 0.0, false, false},
    {2000, 0.0, -2.0, false, true},
};

// ---- Volleys ---------------------------------------------------------------------

struct AgeWindow {
  int first;
  int last;
};

enum class Origin { Centre, LeftGun, RightGun, BothGuns, BelowCentre };
enum class Heading { Down, Aimed, Random };
enum class Pattern { Fan, Spiral };

// One row of a difficulty's table: a one-row fan on the listed ages, or the
// spiral schedule. `chance` rows fire on each age of the windows on which
// NextRandom(chance) returns 0 instead of every `every` frames.
struct MidBossVolley {
  std::span<const AgeWindow> ages;
  int every;
  int chance;
  Origin origin;
  int bulletKind;
  int perRow;
  double angleStep;
  Heading heading;
  double speed;
  int code;
  int life;
  Pattern pattern;
};

constexpr AgeWindow W100_1950[] = {{100, 1950}};
constexpr AgeWindow W150_500[] = {{150, 500}};
constexpr AgeWindow W600_990[] = {{600, 990}};
constexpr AgeWindow W1000_1950[] = {{1000, 1950}};
constexpr AgeWindow W120_1140[] = {{120, 1140}};
constexpr AgeWindow W1200_1950[] = {{1200, 1950}};
constexpr AgeWindow W120_1950[] = {{120, 1950}};
constexpr AgeWindow W1000_1948[] = {{1000, 1948}};
constexpr AgeWindow W125_1925[] = {{125, 1925}};
constexpr AgeWindow W150_900[] = {{150, 900}};
constexpr AgeWindow W900_1290[] = {{900, 1290}};
constexpr AgeWindow W1300_1950[] = {{1300, 1950}};
constexpr AgeWindow SPIRAL_AGES[] = {{220, 1106}};  // the schedule picks its own frames

// The gun bursts of difficulty 2; the right gun's third burst of each group
// starts late and ends early.
constexpr AgeWindow D2_LEFT_BURSTS[] = {
    {120, 148}, {160, 188}, {200, 228}, {620, 648}, {660, 688},
    {700, 728}, {1120, 1148}, {1160, 1188}, {1200, 1228},
};
constexpr AgeWindow D2_RIGHT_BURSTS[] = {
    {120, 148}, {160, 188}, {212, 236}, {620, 648}, {660, 688},
    {712, 736}, {1120, 1148}, {1160, 1188}, {1212, 1236},
};
constexpr AgeWindow D4_LEFT_BURSTS[] = {
    {120, 148}, {160, 188}, {200, 228}, {320, 348}, {360, 388},
    {400, 428}, {520, 548}, {560, 588}, {600, 628},
};
constexpr AgeWindow D4_RIGHT_BURSTS[] = {
    {120, 148}, {160, 188}, {212, 236}, {320, 348}, {360, 388},
    {412, 436}, {520, 548}, {560, 588}, {612, 636},
};

constexpr int C = CAT_BULLET_C;
constexpr int B = CAT_BULLET_B;

// ages, every, chance, origin, kind, per row, step, heading, speed, code, life, pattern
constexpr MidBossVolley MIDBOSS_VOLLEYS_1[] = {
    {W100_1950, 50, 0, Origin::Centre, 6, 8, 20, Heading::Down, 3.5, C, 400, Pattern::Fan},
    {W150_500, 50, 0, Origin::BothGuns, 2, 2, 12, Heading::Down, 3.5, C, 400, Pattern::Fan},
    {W600_990, 10, 0, Origin::BothGuns, 2, 2, 12, Heading::Down, 4.5, C, 400, Pattern::Fan},
    {W1000_1950, 5, 0, Origin::LeftGun, 6, 1, 0, Heading::Random, 3.5, C, 400, Pattern::Fan},
    {W1000_1950, 10, 0, Origin::RightGun, 6, 1, 0, Heading::Random, 3.5, C, 400, Pattern::Fan},
    {W100_1950, 1, 120, Origin::BelowCentre, 4, 1, 0, Heading::Aimed, 2.3, C, 400, Pattern::Fan},
};

constexpr MidBossVolley MIDBOSS_VOLLEYS_2[] = {
    {D2_LEFT_BURSTS, 4, 0, Origin::LeftGun, 7, 2, 12, Heading::Down, 5, C, 200, Pattern::Fan},
    {D2_RIGHT_BURSTS, 4, 0, Origin::RightGun, 7, 2, 12, Heading::Down, 5, C, 200, Pattern::Fan},
    {W120_1140, 12, 0, Origin::Centre, 3, 1, 0, Heading::Aimed, 4, B, 500, Pattern::Fan},
    {SPIRAL_AGES, 1, 0, Origin::Centre, 0, 7, 20, Heading::Down, 3.5, C, 400, Pattern::Spiral},
    {W1200_1950, 3, 0, Origin::Centre, 6, 1, 0, Heading::Random, 6.5, B, 100, Pattern::Fan},
};

constexpr MidBossVolley MIDBOSS_VOLLEYS_3[] = {
    {W120_1950, 30, 0, Origin::Centre, 6, 8, 20, Heading::Down, 3.5, C, 400, Pattern::Fan},
    {W150_500, 50, 0, Origin::BothGuns, 2, 2, 12, Heading::Down, 3.5, C, 400, Pattern::Fan},
    {W600_990, 10, 0, Origin::BothGuns, 2, 2, 12, Heading::Down, 4.5, C, 400, Pattern::Fan},
    {W1000_1948, 4, 0, Origin::BothGuns, 6, 1, 0, Heading::Random, 3.5, C, 300, Pattern::Fan},
    {W100_1950, 1, 60, Origin::BelowCentre, 4, 1, 0, Heading::Aimed, 2.3, C, 400, Pattern::Fan},
};

constexpr MidBossVolley MIDBOSS_VOLLEYS_4[] = {
    {W100_1950, 50, 0, Origin::Centre, 6, 8, 20, Heading::Down, 3.5, C, 400, Pattern::Fan},
    {W125_1925, 50, 0, Origin::Centre, 6, 9, 20, Heading::Down, 3.5, C, 400, Pattern::Fan},
    {D4_LEFT_BURSTS, 4, 0, Origin::LeftGun, 7, 2, 12, Heading::Down, 5, C, 200, Pattern::Fan},
    {D4_RIGHT_BURSTS, 4, 0, Origin::RightGun, 7, 2, 12, Heading::Down, 5, C, 200, Pattern::Fan},
    {W150_900, 50, 0, Origin::BothGuns, 2, 2, 12, Heading::Down, 3.5, B, 400, Pattern::Fan},
    {W900_1290, 10, 0, Origin::BothGuns, 2, 2, 12, Heading::Down, 4.5, B, 400, Pattern::Fan},
    {SPIRAL_AGES, 1, 0, Origin::Centre, 0, 7, 20, Heading::Down, 3.5, C, 400, Pattern::Spiral},
    {W1300_1950, 5, 0, Origin::LeftGun, 6, 1, 0, Heading::Random, 3.5, B, 400, Pattern::Fan},
    {W1300_1950, 10, 0, Origin::RightGun, 6, 1, 0, Heading::Random, 3.5, B, 400, Pattern::Fan},
};

constexpr std::span<const MidBossVolley> MIDBOSS_VOLLEYS[4] = {
    MIDBOSS_VOLLEYS_1, MIDBOSS_VOLLEYS_2, MIDBOSS_VOLLEYS_3, MIDBOSS_VOLLEYS_4};

// ---- The spiral schedule ---------------------------------------------------------

constexpr int SPIRAL_HOLD_LAST = 260;  // up to here the heading is held at 0
constexpr int SPIRAL_EVERY = 4;

struct SpiralStep {
  int first;
  int last;
  int turn;        // 0: the heading goes back to 0 at age `first`
  int bulletKind;  // 2 turns one way, 12 the other
};

constexpr SpiralStep SPIRAL_SCHEDULE[] = {
    {220, 306, 20, 2},   {310, 310, 0, 0},   {320, 406, -20, 12}, {410, 410, 0, 0},
    {420, 506, 20, 2},   {510, 510, 0, 0},   {520, 606, -20, 12}, {720, 806, 20, 2},
    {810, 810, 0, 0},    {820, 906, -20, 12}, {910, 910, 0, 0},   {920, 1006, 20, 2},
    {1010, 1010, 0, 0},  {1020, 1106, -20, 12},
};

bool OnAge(int age, std::span<const AgeWindow> windows, int every) {
  for (AgeWindow w : windows) {
    if (age >= w.first && age <= w.last && (age - w.first) % every == 0) return true;
  }
  return false;
}

void FireOneFan(int slot, const MidBossVolley& row, double x, double y, double heading) {
  FireFan(row.bulletKind, 1, row.perRow, row.code, 0, slot, row.life, 0.0, row.angleStep, 0.0,
          x, y, heading, row.speed);
}

double RowHeading(const MidBossVolley& row, double x, double y) {
  switch (row.heading) {
    case Heading::Down: return 0.0;
    case Heading::Aimed: return AngleToPlayer(0, x, y);
    case Heading::Random: return 45 - NextRandom(90);
  }
  return 0.0;
}

void RunSpiral(int slot, const MidBossVolley& row, int& heading) {
  int age = objAge[slot];
  if (age <= SPIRAL_HOLD_LAST) {
    heading = 0;
    if (age == SPIRAL_HOLD_LAST) return;
  }
  for (const SpiralStep& step : SPIRAL_SCHEDULE) {
    if (step.turn == 0) {
      if (age == step.first) heading = 0;
      continue;
    }
    if (age < step.first || age > step.last || age % SPIRAL_EVERY != 0) continue;
    heading += step.turn;
    soundRequest[SE_ENEMY_SHOT] = 1;
    FireFan(step.bulletKind, 1, row.perRow, row.code, 0, slot, row.life, 0.0, row.angleStep, 0.0,
            objX[slot], objY[slot], heading, row.speed);
  }
}

void FireMidBossRow(int slot, const MidBossVolley& row) {
  int age = objAge[slot];
  if (row.pattern == Pattern::Spiral) {
    RunSpiral(slot, row, difficulty == 2 ? midBossSpiralHeading2 : midBossSpiralHeading4);
    return;
  }
  if (row.chance > 0) {
    if (!OnAge(age, row.ages, 1) || NextRandom(row.chance) != 0) return;
  } else if (!OnAge(age, row.ages, row.every)) {
    return;
  }

  double x = objX[slot];
  double y = objY[slot];
  soundRequest[SE_ENEMY_SHOT] = 1;
  switch (row.origin) {
    case Origin::Centre: FireOneFan(slot, row, x, y, RowHeading(row, x, y)); break;
    case Origin::LeftGun: FireOneFan(slot, row, x - GUN_DX, y, RowHeading(row, x, y)); break;
    case Origin::RightGun: FireOneFan(slot, row, x + GUN_DX, y, RowHeading(row, x, y)); break;
    case Origin::BothGuns:
      // A random heading is drawn for each gun.
      FireOneFan(slot, row, x - GUN_DX, y, RowHeading(row, x, y));
      FireOneFan(slot, row, x + GUN_DX, y, RowHeading(row, x, y));
      break;
    case Origin::BelowCentre:
      // Aimed from the centre, leaving from under the nose.
      FireOneFan(slot, row, x, y + AIMED_SHOT_DY, RowHeading(row, x, y));
      break;
  }
}

int MidBossDifficultyIndex() {
  if (difficulty <= 1) return 0;
  if (difficulty >= 4) return 3;
  return difficulty - 1;
}

}  // namespace

void UpdateStage1MidBoss(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1.
  currentBossSlot = slot;

  // 2. The wreck sinks straight down while it blows up; no items.
  if (objVariant[slot] == DYING_VARIANT) {
    objVx[slot] = 0.0;
    objVy[slot] = 0.0;
    objY[slot] += 0.5;
    RunLargeEnemyDeathNoDrop(slot);
    return;
  }

  // 3. Shots pass through it while it flies in.
  int age = objAge[slot];
  if (age == 2) objRadius[slot] = 0.0;

  // 3-4. Its hit points, and the gauge; bossHp stays at the full value, so the
  // bar keeps its colour.
  RunBossGauge(slot, MIDBOSS_HP, true, false);

  // 5.
  for (const MidBossMove& move : MIDBOSS_MOVES) {
    if (age != move.age) continue;
    objVx[slot] = move.vx;
    objVy[slot] = move.vy;
    objSpeed[slot] = 1.0;
    objAngle[slot] = 270.0;
    objSpin[slot] = 0.0;
    if (move.becomesHittable) objRadius[slot] = MIDBOSS_RADIUS;
    if (move.clearsGauge) ClearBossGauge();
  }
  if (age == LEAVE_AGE) {
    ClearSlot(slot);
    return;
  }

  // 6.
  for (const MidBossVolley& row : MIDBOSS_VOLLEYS[MidBossDifficultyIndex()]) FireMidBossRow(slot, row);

  // 7. Tested in every phase but the dying one, the departure included.
  if (objHp[slot] <= 0) {
    objRadius[slot] = 0.0;
    ClearBossGauge();
    objAge[slot] = 1;
    objHp[slot] = 0;
    objVariant[slot] = DYING_VARIANT;
    SetKindPicture(slot, objKind[slot], WRECK_CELL);
    objFirstFrame[slot] = WRECK_CELL;
    objFrameCount[slot] = 1;
    objFramePeriod[slot] = 4;
    objFrame[slot] = WRECK_CELL;
    objAnimTimer[slot] = 0;
  }
}
