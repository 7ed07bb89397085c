// The stage-3 boss: the last fight of the game. One large object in slot 100
// carries six fixed parts (slots 101-106) and a body of 52 tiles (231-288)
// that open, fire and close on its command. It rises from below the field,
// fights five phases, and dies in a 72-frame sequence that takes every enemy
// with it, leaves a sinking wreck, cancels every enemy bullet and hands over
// to the stage clear. Also here: the tiles' states, the homing pods it
// launches, and stage-3 kind 91.
#include <climits>
#include <cmath>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/boss_state.h"
#include "enemies/stage3_boss.h"
#include "objects/angles.h"
#include "objects/destroy.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int BOSS_HP = 30000;
constexpr int PART_LIFE = 10000;
constexpr int PHASE_LOOP_AGE = 400;  // phases 3 and 5 run ages 1-399 over and over
constexpr int PHASE3_LENGTH = 1200;  // on objTimer
constexpr int WRECK_CELL = 1;

// ---- Entry ------------------------------------------------------------------------

constexpr double ENTRY_START_Y = 540.0;
constexpr double ENTRY_ALPHA = 50.0;
constexpr double ENTRY_SCALE = 0.5;
constexpr int FADE_FIRST_AGE = 151;
constexpr int FADE_LAST_AGE = 351;
constexpr int STAND_AGE = 320;
constexpr int BODY_AGE = 340;

// The rise speeds up in steps; the first step also settles the boss square.
struct EntryClimb {
  int age;
  double vy;
  bool settles;  // objVx and objSpin 0 as well
};

constexpr EntryClimb ENTRY_CLIMB[] = {{100, -0.5, true}, {150, -1.0, false}, {200, -2.0, false}};

struct BossPart {
  int slot;
  int kind;
  int variant;
  double offsetX;
  double offsetY;
  int mirror;
};

constexpr BossPart BOSS_PARTS[] = {
    {101, 95, 0, -120, -96, 0}, {102, 95, 0, 120, -96, 1},
    {103, 94, 0, -120, 0, 0},   {104, 94, 1, 120, 0, 1},
    {105, 92, 1, -120, 96, 0},  {106, 92, 1, 120, 96, 1},
};

// A row of body tiles in consecutive slots from firstSlot.
struct TileRow {
  int firstSlot;
  int count;
  double x[9];
  double y[9];
};

constexpr int TILE_KIND = 96;

constexpr TileRow BODY_TILES[] = {
    {231, 8, {-84, -60, -36, -12, 12, 36, 60, 84}, {-96, -108, -120, -120, -120, -120, -108, -96}},
    {241, 9, {-96, -72, -48, -24, 0, 24, 48, 72, 96}, {-60, -72, -84, -84, -84, -84, -84, -72, -60}},
    {251, 9, {-96, -72, -48, -24, 0, 24, 48, 72, 96}, {-24, -36, -48, -48, -48, -48, -48, -36, -24}},
    {261, 9, {-96, -72, -48, -24, 0, 24, 48, 72, 96}, {12, 0, -12, -12, -12, -12, -12, 0, 12}},
    {271, 9, {-96, -72, -48, -24, 0, 24, 48, 72, 96}, {48, 36, 24, 24, 24, 24, 24, 36, 48}},
    {281, 8, {-84, -60, -36, -12, 12, 36, 60, 84}, {84, 72, 60, 60, 60, 60, 72, 84}},
};

// ---- Movement between the phases ----------------------------------------------

constexpr double STEER_SPEED = 1.5;
constexpr double SNAP_DISTANCE = 5.0;
constexpr int STEER_LAST_AGE = 299;
constexpr int ARRIVED_AGE = 390;  // where the age jumps once the boss is in place
constexpr int GIVE_UP_AGE = 500;  // the next phase starts here whatever happened
constexpr double CENTRE_X = 240.0;
constexpr double BOTTOM_Y = 504.0;
constexpr double TOP_Y_EASY = 104.0;
constexpr double TOP_Y = 184.0;
constexpr double SWAY_LEFT = 120.0;
constexpr double SWAY_RIGHT = 360.0;

// Phase 1 ends below three eighths of the full hit points.
constexpr int PHASE2_HP_NUMERATOR = 3;
constexpr int PHASE2_HP_DENOMINATOR = 8;

// ---- Death ---------------------------------------------------------------------

constexpr DeathBlast DEATH_BLASTS[] = {
    {10, -12, -12}, {20, 32, -12}, {24, -12, 32}, {28, 32, 12},
    {32, -12, 48},  {40, 48, -12}, {44, 12, 32},  {48, 32, 48},
    {52, -12, 48},  {56, 48, -12}, {60, 12, 32},  {64, 32, 48},
};

constexpr int DEATH_BIG_BLAST_AGE = 68;
constexpr int DEATH_END_AGE = 72;
constexpr int STAGE_CLEAR_LEAD_IN_FRAME = 89800;

// The enemy slots the last blast takes down (the boss itself is not among them).
struct SlotSpan {
  int first;
  int last;
};

constexpr SlotSpan DOOMED_SLOTS[] = {{101, 198}, {200, 299}, {500, 599}};

constexpr int WRECK_SLOT = 110;
constexpr int WRECK_KIND = 98;
constexpr int WRECK_LIFE = 1000;
constexpr double WRECK_DROP = 64.0;
constexpr double WRECK_SINK_SPEED = 0.5;
constexpr int WRECK_PIECE_KIND = 99;

struct WreckPiece {
  int slot;
  int variant;
  double offsetX;
  double offsetY;
  int mirror;
};

constexpr WreckPiece WRECK_PIECES[] = {
    {280, 1, 0, -48, 0},  {281, 0, -24, -36, 0}, {282, 0, -24, -12, 0},
    {283, 0, -24, 12, 0}, {284, 0, -24, 36, 0},  {285, 0, 24, -36, 1},
    {286, 0, 24, -12, 1}, {287, 0, 24, 12, 1},   {288, 0, 24, 36, 1},
};

// ---- Body tiles ----------------------------------------------------------------

constexpr int TILE_DORMANT = 0;
constexpr int TILE_HIT_RADIUS = 12;
constexpr int TILE_CLOSING_AGE = 10000;  // the boss closes a tile by writing this age
constexpr int TILE_SHUT_AGE = 10030;

// Still cells of the opening (and, backwards, of the closing).
struct TileStill {
  int openAge;
  int closeAge;
  int cellStep;  // from the set's first still cell
};

constexpr TileStill TILE_STILLS[] = {{2, 10020, 0}, {10, 10010, 1}, {20, 10002, 2}};
constexpr int TILE_LOOP_AGE = 30;
constexpr int TILE_LOOP_CELLS = 4;
constexpr int TILE_LOOP_PERIOD = 8;
constexpr int TILE_HITTABLE_AGE = 40;

// The two picture sets of an open tile: three still cells, then the loop.
struct TileCells {
  int firstStill;
  int firstLoop;
  int selfCloseAge;
};

constexpr TileCells TILE_CELLS = {11, 14, 2000};
constexpr TileCells TILE_CELLS_SHORT = {21, 24, 500};  // variant 2 below difficulty 4

// ---- Homing pods ---------------------------------------------------------------

enum class PodMove { Keep, Chase, GrowAndChase, Shrink, BecomeFlash };

struct PodStep {
  int difficulty;
  int firstAge;
  int lastAge;
  PodMove move;
  double speed;  // of a chase; 0 for the last speed
};

constexpr PodStep POD_STEPS[] = {
    {1, 2, 49, PodMove::Chase, 1.5},
    {1, 50, 249, PodMove::GrowAndChase, 1.5},
    {1, 250, 279, PodMove::Shrink, 0.0},
    {1, 280, INT_MAX, PodMove::BecomeFlash, 0.0},
    {2, 2, 49, PodMove::Keep, 0.0},
    {2, 50, INT_MAX, PodMove::Chase, 2.5},
    {3, 2, 49, PodMove::Chase, 1.5},
    {3, 50, 249, PodMove::GrowAndChase, 1.5},
    {3, 250, INT_MAX, PodMove::Keep, 0.0},
    {4, 2, 49, PodMove::Chase, 1.5},
    {4, 50, 99, PodMove::Keep, 0.0},
    {4, 100, INT_MAX, PodMove::Chase, 1.5},
};

constexpr double POD_GROWN_SIZE = 48.0;
constexpr int POD_SHRUNK_RADIUS = 4;
constexpr int FLASH_KIND = 19;

// ---- Helpers -------------------------------------------------------------------

void SpawnBossExplosion(int variant, int kind, double x, double y) {
  SpawnObject(CAT_EXPLOSION, variant, 0, 50, x, y, 0.0, 0.0, 0, kind);
}

// One axis of the steering toward a point: full speed toward it, and a snap
// onto it once within SNAP_DISTANCE. True when it snapped.
bool SteerAxis(double& pos, double& v, double target) {
  if (pos < target) {
    v = STEER_SPEED;
  } else if (pos > target) {
    v = -STEER_SPEED;
  }
  if (pos > target - SNAP_DISTANCE && pos < target + SNAP_DISTANCE) {
    pos = target;
    v = 0.0;
    return true;
  }
  return false;
}

// Steering toward (CENTRE_X, y) during the first 299 ages of a move; once the
// boss sits on it, the age jumps ahead so that the next phase comes at once.
void SteerToward(int slot, double y) {
  bool onX = SteerAxis(objX[slot], objVx[slot], CENTRE_X);
  bool onY = SteerAxis(objY[slot], objVy[slot], y);
  if (onX && onY) objAge[slot] = ARRIVED_AGE;
}

void StopBoss(int slot) {
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
}

// ---- The phases ----------------------------------------------------------------

void SpawnBody(int slot) {
  for (const TileRow& row : BODY_TILES) {
    for (int i = 0; i < row.count; ++i) {
      int tile = row.firstSlot + i;
      SpawnObject(tile, 0, slot, PART_LIFE, 0.0, 0.0, 0.0, 0.0, 0, TILE_KIND);
      objOffsetX[tile] = row.x[i];
      objOffsetY[tile] = row.y[i];
      objMirror[tile] = 0;
    }
  }
  for (const BossPart& part : BOSS_PARTS) {
    SpawnObject(part.slot, part.variant, slot, PART_LIFE, 0.0, 0.0, 0.0, 1.0, 0, part.kind);
    objOffsetX[part.slot] = part.offsetX;
    objOffsetY[part.slot] = part.offsetY;
    objMirror[part.slot] = part.mirror;
  }
}

void RunEntry(int slot) {
  int age = objAge[slot];

  if (age == 2) {
    objRadius[slot] = 0.0;  // out of reach of shots while it rises
    objAlpha[slot] = ENTRY_ALPHA;
    objScale[slot] = ENTRY_SCALE;
    objY[slot] = ENTRY_START_Y;
    objVx[slot] = 0.0;
    objVy[slot] = -0.25;
  }
  RunBossGauge(slot, BOSS_HP, true, true);

  for (const EntryClimb& climb : ENTRY_CLIMB) {
    if (age != climb.age) continue;
    objVy[slot] = climb.vy;
    if (climb.settles) {
      objVx[slot] = 0.0;
      objSpin[slot] = 0.0;
    }
  }

  // It fades in and grows to full size as it climbs.
  if (age >= FADE_FIRST_AGE && age <= FADE_LAST_AGE) {
    if (objAlpha[slot] < 255.0) objAlpha[slot] += 1.0;
    if (objScale[slot] < 1.0) objScale[slot] += 0.01;
  }

  if (age == STAND_AGE) {
    StopBoss(slot);
    objSpin[slot] = 0.0;
    ShowCells(slot, 2, 2, 4);
  }

  if (age == BODY_AGE) {
    SpawnBody(slot);
    objVariant[slot] = 1;
    objAge[slot] = 1;
  }
}

void RunPhase1(int slot) {
  RunBossGauge(slot, BOSS_HP, false, true);

  if (bossHp < PHASE2_HP_NUMERATOR * bossHpMax / PHASE2_HP_DENOMINATOR) {
    soundRequest[SE_BIG_EXPLOSION] = 1;
    SpawnBossExplosion(3, 1, objX[slot], objY[slot]);
    StopBoss(slot);
    objVariant[slot] = 2;
    objAge[slot] = 1;
  }

  switch (difficulty) {
    case 1: RunStage3BossPhase1Diff1(slot); break;
    case 2: RunStage3BossPhase1Diff2(slot); break;
    case 3: RunStage3BossPhase1Diff3(slot); break;
    case 4: RunStage3BossPhase1Diff4(slot); break;
    default: break;
  }
}

// Sinking to the bottom of the field.
void RunPhase2(int slot) {
  int age = objAge[slot];
  if (age <= STEER_LAST_AGE) {
    SteerToward(slot, BOTTOM_Y);
  } else {
    bool inPlace = age <= PHASE_LOOP_AGE && objX[slot] == CENTRE_X && objY[slot] == BOTTOM_Y;
    if (inPlace || age == GIVE_UP_AGE) {
      StopBoss(slot);
      objTimer[slot] = 1;
      objVariant[slot] = 3;
      objAge[slot] = 1;
    }
  }
  RunStage3BossPhase2(slot);
}

// Swaying at the bottom for PHASE3_LENGTH frames.
void RunPhase3(int slot) {
  RunBossGauge(slot, BOSS_HP, false, true);
  if (objAge[slot] == PHASE_LOOP_AGE) objAge[slot] = 1;
  if (objTimer[slot] == PHASE3_LENGTH) {
    objAge[slot] = 1;
    objTimer[slot] = 1;
    objVariant[slot] = 4;
  }
  if (objX[slot] <= SWAY_LEFT) objVx[slot] = 1.0;
  if (objX[slot] >= SWAY_RIGHT) objVx[slot] = -1.0;
  FireStage3BossAimedFan(slot);
  RunStage3BossPhase3(slot);
}

// Climbing back up, out of reach of shots.
void RunPhase4(int slot) {
  int age = objAge[slot];
  if (age >= 2) objRadius[slot] = 0.0;
  if (age <= STEER_LAST_AGE) {
    SteerToward(slot, difficulty == 1 ? TOP_Y_EASY : TOP_Y);
  } else {
    if (age >= 200 && age < PHASE_LOOP_AGE && objVx[slot] == 0.0 && objVy[slot] == 0.0) {
      objVariant[slot] = 5;
      objAge[slot] = 1;
    }
    if (age == GIVE_UP_AGE) {
      StopBoss(slot);
      objTimer[slot] = 1;
      objVariant[slot] = 5;
      objAge[slot] = 1;
    }
  }
  FireStage3BossPhase4(slot);
}

void RunPhase5(int slot) {
  RunBossGauge(slot, BOSS_HP, false, true);
  if (objAge[slot] == PHASE_LOOP_AGE) objAge[slot] = 1;
  RunStage3BossPhase5(slot);
}

void StartDeathSequence(int slot) {
  StopBoss(slot);
  objRadius[slot] = 0.0;
  ClearBossGauge();
  SetSlowMotion(0);  // a boss beaten in slow motion leaves none behind
  EnterDyingPhase(slot, WRECK_CELL, 1, 4, WRECK_CELL);
}

void LeaveWreck(int slot) {
  SpawnObject(WRECK_SLOT, 0, -1, WRECK_LIFE, objX[slot], objY[slot] + WRECK_DROP, 0.0,
              WRECK_SINK_SPEED, 0, WRECK_KIND);
  for (const WreckPiece& piece : WRECK_PIECES) {
    SpawnObject(piece.slot, piece.variant, WRECK_SLOT, PART_LIFE, 0.0, 0.0, 0.0, 0.0, 0,
                WRECK_PIECE_KIND);
    objOffsetX[piece.slot] = piece.offsetX;
    objOffsetY[piece.slot] = piece.offsetY;
    objMirror[piece.slot] = piece.mirror;
  }
}

void RunDeathSequence(int slot) {
  int age = objAge[slot];
  double x = objX[slot];
  double y = objY[slot];

  RunDeathBlasts(DEATH_BLASTS, age, x, y);

  if (age == DEATH_BIG_BLAST_AGE) {
    soundRequest[SE_BOSS_EXPLOSION] = 1;
    SpawnBossExplosion(3, 2, x, y);
    // Every other enemy, the parts and tiles among them, meets its own death
    // test on its next update.
    for (const SlotSpan& span : DOOMED_SLOTS) {
      for (int s = span.first; s <= span.last; ++s) objHp[s] = 0;
    }
  }

  if (age == DEATH_END_AGE) {
    LeaveWreck(slot);
    ClearSlot(slot);
    sceneFrame = STAGE_CLEAR_LEAD_IN_FRAME;
    // The bullets are cancelled in place so that they play out as sparks.
    CancelAllEnemyBullets();
  }
}

// ---- Body tiles ----------------------------------------------------------------

// The picture, hit radius and self-closing of a tile by its state. True when
// the tile is open (and so fires).
bool RunTileState(int slot, const TileCells& cells) {
  int parent = objParent[slot];
  if (IsPoolSlot(parent)) objScale[slot] = objScale[parent];

  int variant = objVariant[slot];
  if (variant == TILE_DORMANT) {
    objFirstFrame[slot] = 0;
    objFrame[slot] = 0;
    objFrameCount[slot] = 1;
    objFramePeriod[slot] = 40000;
    objRadius[slot] = 0.0;
    return false;
  }
  if (variant < 1 || variant > 3) return false;

  int age = objAge[slot];
  for (const TileStill& still : TILE_STILLS) {
    if (age == still.openAge || age == still.closeAge) {
      ShowCells(slot, cells.firstStill + still.cellStep, 1, 10000);
      objRadius[slot] = 0.0;
    }
  }
  if (age == TILE_LOOP_AGE) {
    ShowCells(slot, cells.firstLoop, TILE_LOOP_CELLS, TILE_LOOP_PERIOD);
    objRadius[slot] = 0.0;
  }
  if (age == TILE_HITTABLE_AGE) objRadius[slot] = TILE_HIT_RADIUS;
  if (age == cells.selfCloseAge) objAge[slot] = TILE_CLOSING_AGE;
  if (age == TILE_SHUT_AGE) {
    objVariant[slot] = TILE_DORMANT;
    objAge[slot] = 1;
  }
  return true;
}

void RunTile(int slot, int level, const TileCells& cells) {
  if (RunTileState(slot, cells)) FireStage3TileVolleys(slot, level);
  if (objHp[slot] <= 0) DestroyEnemy(slot);
}

// Variant 2 has its own, shorter-lived cells below difficulty 4.
const TileCells& CellsOfTile(int slot, int level) {
  return objVariant[slot] == 2 && level < 4 ? TILE_CELLS_SHORT : TILE_CELLS;
}

// ---- Homing pods ---------------------------------------------------------------

void ChasePlayer(int slot, double speed) {
  objSpeed[slot] = speed;
  double a = AngleToPlayer(0, objX[slot], objY[slot]);
  objVx[slot] = -speed * std::sin(a * DEG_TO_RAD_SINGLE);
  objVy[slot] = speed * std::cos(a * DEG_TO_RAD_SINGLE);
}

void RunPodStep(int slot, const PodStep& step) {
  switch (step.move) {
    case PodMove::Keep: break;
    case PodMove::Chase: ChasePlayer(slot, step.speed); break;
    case PodMove::GrowAndChase:
      objDrawW[slot] = POD_GROWN_SIZE;
      objDrawH[slot] = POD_GROWN_SIZE;
      ChasePlayer(slot, step.speed);
      break;
    case PodMove::Shrink:
      objDrawMode[slot] = 3;
      objDrawW[slot] -= 1.0;
      objDrawH[slot] -= 1.0;
      objRadius[slot] = POD_SHRUNK_RADIUS;
      ChasePlayer(slot, objSpeed[slot]);
      break;
    case PodMove::BecomeFlash:
      objKind[slot] = FLASH_KIND;
      objAge[slot] = 1;
      break;
  }
}

}  // namespace

void UpdateStage3Boss(int slot) {
  if (!IsPoolSlot(slot)) return;

  currentBossSlot = slot;
  if (objVariant[slot] != DYING_VARIANT && objHp[slot] <= 0) StartDeathSequence(slot);

  switch (objVariant[slot]) {
    case 0: RunEntry(slot); break;
    case 1: RunPhase1(slot); break;
    case 2: RunPhase2(slot); break;
    case 3: RunPhase3(slot); break;
    case 4: RunPhase4(slot); break;
    case 5: RunPhase5(slot); break;
    default: break;
  }

  if (objVariant[slot] != DYING_VARIANT && objHp[slot] <= 0) StartDeathSequence(slot);
  if (objVariant[slot] == DYING_VARIANT) RunDeathSequence(slot);
}

void UpdateStage3Kind96(int slot) {
  if (!IsPoolSlot(slot)) return;
  switch (difficulty) {
    case 1: UpdateStage3Kind96Diff1(slot); break;
    case 2: UpdateStage3Kind96Diff2(slot); break;
    case 3: UpdateStage3Kind96Diff3(slot); break;
    case 4: UpdateStage3Kind96Diff4(slot); break;
    default: break;
  }
}

void UpdateStage3Kind96Diff1(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunTile(slot, 1, CellsOfTile(slot, 1));
}

void UpdateStage3Kind96Diff2(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunTile(slot, 2, CellsOfTile(slot, 2));
}

void UpdateStage3Kind96Diff3(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunTile(slot, 3, CellsOfTile(slot, 3));
}

void UpdateStage3Kind96Diff4(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunTile(slot, 4, CellsOfTile(slot, 4));
}

void UpdateStage3Kind93(int slot) {
  if (!IsPoolSlot(slot)) return;

  int age = objAge[slot];
  for (const PodStep& step : POD_STEPS) {
    if (step.difficulty != difficulty || age < step.firstAge || age > step.lastAge) continue;
    RunPodStep(slot, step);
    break;
  }

  // No item: the pod only bursts.
  if (objHp[slot] <= 0) {
    soundRequest[SE_EXPLOSION] = 1;
    SpawnObject(CAT_EXPLOSION, 1, 0, 1000, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
    ClearSlot(slot);
  }
}

void UpdateStage3Kind91(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objY[slot] >= 500) {
    ClearSlot(slot);
    return;
  }
  if (objHp[slot] <= 0) DestroyEnemy(slot);
}
