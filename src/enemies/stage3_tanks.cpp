// Two stage-3 enemies with long scripted timelines of their own: the tank
// (56), which drives in, stops twice to turn its turret on a ship and fire,
// then drives off; and the hunter (55), which slides in from a side, lines up
// with the first player's height and fires streams across the field until it
// is told to leave.
#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"
#include "stages/scroll.h"

namespace {

void Explode(int slot) {
  soundRequest[SE_EXPLOSION] = 1;
  SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
}

// ---- Kind 56, the tank ---------------------------------------------------------------

// Six cells per heading sector k: 6k..6k+3 the tracks, 6k+4 the turret, and
// 6k+5 (k 0..13) the wreck sequence.
constexpr int CELLS_PER_SECTOR = 6;
constexpr int TURRET_CELL = 4;
constexpr int WRECK_FIRST_CELL = 5;
constexpr int WRECK_CELLS = 14;
constexpr int WRECK_HOLD = 8999;  // a period the wreck never reaches
constexpr int WRECK_STEP_AGES = 8;
constexpr int WRECK_SHOWN_AGE = 8;
constexpr int WRECK_LAST_AGE = 112;

constexpr int PARKED = 0;
constexpr double TURRET_LEFT_X = 12.0;  // it fires only strictly between these
constexpr double TURRET_RIGHT_X = 440.0;
constexpr int TANK_BULLET = 3;
constexpr int TANK_BULLET_LIFE = 200;
constexpr int TANK_END_TIMER = 2600;
constexpr double TANK_RADIUS = 20.0;

// Turret volleys by difficulty: on the ages of a stop divisible by `beat`.
struct TurretFiring {
  int difficulty;
  int beat;
  int bullets;  // 18 degrees apart
  double speed;
};

constexpr TurretFiring TURRET_FIRINGS[] = {
    {1, 12, 1, 3.06},
    {2, 4, 1, 5.6},
    {3, 4, 3, 3.06},
    {4, 4, 3, 5.06},
};

// The driving tanks: their track cells and their slow and fast velocities.
struct TankDrive {
  int variant;
  int trackCell;
  double slowVx, slowVy;
  double fastVx, fastVy;
};

constexpr TankDrive TANK_DRIVES[] = {
    {4, 48, 0.0, 0.4, 0.0, 0.8},    // down
    {6, 24, 0.4, 0.0, 0.8, 0.0},    // right
    {7, 72, -0.4, 0.0, -0.8, 0.0},  // left
};

enum class TankStep { Enter, Stop, Turret, Drive, DriveOff };

// The driving timeline, by objTimer; a stop restarts objAge so that each
// stop fires on its own beat from its fourth frame.
struct TankTimeline {
  int firstTimer;
  int lastTimer;
  TankStep step;
};

constexpr TankTimeline TANK_TIMELINE[] = {
    {1, 1, TankStep::Enter},
    {300, 300, TankStep::Stop},
    {300, 350, TankStep::Turret},
    {350, 350, TankStep::Drive},
    {400, 400, TankStep::Stop},
    {400, 450, TankStep::Turret},
    {450, 450, TankStep::DriveOff},
};

const TankDrive* FindTankDrive(int variant) {
  for (const TankDrive& drive : TANK_DRIVES) {
    if (drive.variant == variant) return &drive;
  }
  return nullptr;
}

void RunTankStep(int slot, const TankDrive& drive, TankStep step) {
  switch (step) {
    case TankStep::Enter:
      objRadius[slot] = 0.0;  // out of reach of shots until it drives off
      objVx[slot] = drive.slowVx;
      objVy[slot] = drive.slowVy;
      ShowCells(slot, drive.trackCell, 4, 8);
      break;
    case TankStep::Stop:
      objVx[slot] = 0.0;
      objVy[slot] = 0.0;
      objAge[slot] = 1;
      break;
    case TankStep::Turret: SetFrameTowardPlayer(slot); break;
    case TankStep::Drive:
      objVx[slot] = drive.slowVx;
      objVy[slot] = drive.slowVy;
      ShowCells(slot, drive.trackCell, 4, 8);
      break;
    case TankStep::DriveOff:
      objRadius[slot] = TANK_RADIUS;
      objVx[slot] = drive.fastVx;
      objVy[slot] = drive.fastVy;
      ShowCells(slot, drive.trackCell, 4, 4);
      break;
  }
}

void RunTankWreck(int slot) {
  int age = objAge[slot];
  if (age == 1) {
    Explode(slot);
    objRadius[slot] = 0.0;
    objVx[slot] = 0.0;
    objVy[slot] = 0.0;
  }
  if (age == WRECK_SHOWN_AGE) ShowCells(slot, WRECK_FIRST_CELL, WRECK_CELLS, WRECK_HOLD);
  if (age > WRECK_SHOWN_AGE && age <= WRECK_LAST_AGE && age % WRECK_STEP_AGES == 0) {
    int cell = WRECK_FIRST_CELL + CELLS_PER_SECTOR * (age / WRECK_STEP_AGES - 1);
    objFirstFrame[slot] = cell;
    objFrame[slot] = cell;
  }
}

// ---- Kind 55, the hunter ---------------------------------------------------------------

constexpr int FROM_LEFT = 10;   // enters from the left and fires right
constexpr int FROM_RIGHT = 20;  // enters from the right and fires left
constexpr int FIRING_RIGHT = 19;
constexpr int FIRING_LEFT = 29;
constexpr int LEAVING = 900;

constexpr int LEAVE_TIMER = 800;
constexpr double HUNTER_TOP_Y = 60.0;
constexpr double HUNTER_BOTTOM_Y = 520.0;
constexpr double MIDDLE_LINE_Y = 230.0;
constexpr int GLIDE_END_AGE = 80;
constexpr double HUNTER_RADIUS = 20.0;

constexpr int FIRING_CELL_AGE = 10;
constexpr int SHOTS_FIRST_AGE = 10;
constexpr int SHOTS_LAST_AGE = 100;
constexpr int SHOTS_EVERY = 6;
constexpr int FIRING_END_AGE = 150;
constexpr int HUNTER_BULLET = 4;
constexpr int HUNTER_BULLET_LIFE = 600;
constexpr double HUNTER_BULLET_SPEED = 5.5;
constexpr int STREAM_SPREAD = 10;  // degrees off the straight line, drawn per shot
constexpr double STREAM_BASE = 85.0;

void LineUp(int slot) {
  objY[slot] += playerY[0] > objY[slot] ? 1.0 : -1.0;
  if (objAge[slot] == GLIDE_END_AGE) objVx[slot] = 0.0;
  if (static_cast<int>(objY[slot]) != static_cast<int>(playerY[0])) return;
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
  objVariant[slot] = objVariant[slot] == FROM_LEFT ? FIRING_RIGHT : FIRING_LEFT;
  objAge[slot] = 1;
  objRadius[slot] = HUNTER_RADIUS;
  ShowCells(slot, 2, 2, 4);
}

void FireStream(int slot) {
  int age = objAge[slot];
  if (age == FIRING_CELL_AGE) ShowCells(slot, 4, 1, 4);
  if (age >= SHOTS_FIRST_AGE && age <= SHOTS_LAST_AGE && age % SHOTS_EVERY == 0) {
    soundRequest[SE_ENEMY_SHOT] = 1;
    int r = NextRandom(STREAM_SPREAD);
    double heading = objVariant[slot] == FIRING_RIGHT ? -STREAM_BASE - r : STREAM_BASE + r;
    FireFan(HUNTER_BULLET, 1, 1, CAT_BULLET_B, 0, slot, HUNTER_BULLET_LIFE, 0.0, 0.0, 0.0,
            objX[slot], objY[slot], heading, HUNTER_BULLET_SPEED);
  }
  if (age == FIRING_END_AGE) {
    objRadius[slot] = 0.0;
    ShowCells(slot, 0, 2, 4);
    objVariant[slot] = objVariant[slot] == FIRING_RIGHT ? FROM_LEFT : FROM_RIGHT;
    objAge[slot] = 1;
  }
}

}  // namespace

void SetFrameTowardPlayer(int slot) {
  if (!IsPoolSlot(slot)) return;
  int k = HeadingSector(WholeDegreesTowardPlayer(objX[slot], objY[slot]));
  ShowCells(slot, CELLS_PER_SECTOR * k + TURRET_CELL, 1, 0);

  if (objX[slot] <= TURRET_LEFT_X || objX[slot] >= TURRET_RIGHT_X) return;
  for (const TurretFiring& f : TURRET_FIRINGS) {
    if (f.difficulty != difficulty || objAge[slot] % f.beat != 0) continue;
    soundRequest[SE_ENEMY_SHOT] = 1;
    FireFan(TANK_BULLET, 1, f.bullets, CAT_BULLET_C, 0, slot, TANK_BULLET_LIFE, 0.0, 18.0, 0.0,
            objX[slot], objY[slot], AngleToPlayer(0, objX[slot], objY[slot]), f.speed);
  }
}

void UpdateStage3Kind56(int slot) {
  if (!IsPoolSlot(slot)) return;
  int variant = objVariant[slot];
  if (variant == PARKED) {
    objRadius[slot] = 0.0;
    int k = HeadingSector(WholeDegreesTowardPlayer(objX[slot], objY[slot]));
    objFrameCount[slot] = 1;
    objFramePeriod[slot] = 1;
    objFirstFrame[slot] = CELLS_PER_SECTOR * k;
    objFrame[slot] = objFirstFrame[slot];
  } else if (const TankDrive* drive = FindTankDrive(variant)) {
    int timer = objTimer[slot];
    for (const TankTimeline& t : TANK_TIMELINE) {
      if (timer >= t.firstTimer && timer <= t.lastTimer) RunTankStep(slot, *drive, t.step);
    }
  }

  // Hit points of exactly 0 still stand.
  if (objVariant[slot] != DYING_VARIANT && objHp[slot] < 0) {
    objVariant[slot] = DYING_VARIANT;
    objAge[slot] = 1;
  }
  if (objVariant[slot] == DYING_VARIANT) RunTankWreck(slot);

  if (objTimer[slot] >= TANK_END_TIMER) ClearSlot(slot);
}

void UpdateStage3Kind55(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objHp[slot] <= 0) {
    // A harmless wreck that rides with the ground.
    objRadius[slot] = 0.0;
    ShowCells(slot, 5, 2, 4);
    objVy[slot] = bgScrollSpeed[0];
    objVariant[slot] = DYING_VARIANT;
    objHp[slot] = 1;
    Explode(slot);
  }
  if (objVariant[slot] != LEAVING && objTimer[slot] >= LEAVE_TIMER) {
    objVariant[slot] = LEAVING;
    objAge[slot] = 1;
  }
  if (objY[slot] <= HUNTER_TOP_Y || objY[slot] >= HUNTER_BOTTOM_Y) {
    ClearSlot(slot);
    return;
  }
  switch (objVariant[slot]) {
    case FROM_LEFT:
    case FROM_RIGHT: LineUp(slot); break;
    case FIRING_RIGHT:
    case FIRING_LEFT: FireStream(slot); break;
    case LEAVING: objY[slot] += objY[slot] > MIDDLE_LINE_Y ? 1.0 : -1.0; break;
    default: break;
  }
}
