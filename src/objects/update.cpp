#include "objects/update.h"

#include "stages/scroll.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/updaters.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

enum class RangeRoutine { None, Scenery, Enemy, Explosion, Item, BombPiece, EnemyBullet };

struct SlotRange {
  int first;
  int last;
  RangeRoutine routine;
};

// Every other slot (400-499, 900-1099, 3000-4095) only moves, ages and lives.
constexpr SlotRange RANGE_ROUTINES[] = {
    {0, 99, RangeRoutine::Scenery},
    {100, 299, RangeRoutine::Enemy},
    {500, 599, RangeRoutine::Enemy},
    {300, 399, RangeRoutine::Explosion},
    {600, 699, RangeRoutine::Explosion},
    {700, 799, RangeRoutine::Item},
    {800, 899, RangeRoutine::BombPiece},
    {1100, 2999, RangeRoutine::EnemyBullet},
};

RangeRoutine RoutineOfSlot(int slot) {
  for (const SlotRange& range : RANGE_ROUTINES) {
    if (slot >= range.first && slot <= range.last) return range.routine;
  }
  return RangeRoutine::None;
}

bool IsBulletSlot(int slot) { return slot >= 1100 && slot <= 2999; }

constexpr int SPARK_KIND = 100;

struct SparkCell {
  int age;
  int cell;  // effectImages
};

constexpr SparkCell SPARK_CELLS[] = {{8, 1}, {16, 2}, {24, 3}};
constexpr int SPARK_END_AGE = 32;

}  // namespace

void UpdateSlot(int slot) {
  if (!IsPoolSlot(slot)) return;

  objLife[slot] -= 1;

  objX[slot] += objVx[slot];
  objAge[slot] += 1;
  objTimer[slot] += 1;
  objY[slot] += objVy[slot];
  if (objScrolls[slot] == 1) objY[slot] += bgScrollSpeed[0];

  // The routine sees the moved position and the raised age.
  switch (RoutineOfSlot(slot)) {
    case RangeRoutine::Scenery: UpdateScenery(slot); break;
    case RangeRoutine::Enemy: UpdateEnemy(slot); break;
    case RangeRoutine::Explosion: UpdateExplosion(slot); break;
    case RangeRoutine::Item: UpdateItem(slot); break;
    case RangeRoutine::BombPiece: UpdateBombPiece(slot); break;
    case RangeRoutine::EnemyBullet: UpdateEnemyBullet(slot); break;
    case RangeRoutine::None: break;
  }

  // Read after the routine: a routine that zeroes the life (or frees the slot)
  // is treated the same. A life that skips past 0 never frees the slot.
  if (objLife[slot] == 0) {
    if (IsBulletSlot(slot)) UpdateEnemyBullet(slot);  // the bullet's end-of-life step
    ClearSlot(slot);
  }

  if (objHitFlash[slot] > 0) {
    objHitFlash[slot] -= 1;
  } else if (objHitFlash[slot] < 0) {
    objHitFlash[slot] += 1;
  }
}

void AdvanceAnimationCell(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objAnimTimer[slot] != objFramePeriod[slot]) return;
  objFrame[slot] += 1;
  objAnimTimer[slot] = 0;
  if (objFrame[slot] == objFirstFrame[slot] + objFrameCount[slot]) {
    objFrame[slot] -= objFrameCount[slot];
  }
}

void CancelBullet(int slot) {
  if (!IsPoolSlot(slot)) return;
  objAge[slot] = 1;
  objKind[slot] = SPARK_KIND;
  objVariant[slot] = 100;
  objHp[slot] = 0;
  objRadius[slot] = 0.0;
  objImage[slot] = effectImages[0];
  objFirstFrame[slot] = 1;
  objFrame[slot] = 1;
  objFrameCount[slot] = 1;
  objFramePeriod[slot] = 4;
  objAnimTimer[slot] = 0;
}

void PlaySpark(int slot) {
  if (!IsPoolSlot(slot)) return;
  for (const SparkCell& step : SPARK_CELLS) {
    if (objAge[slot] == step.age) objImage[slot] = effectImages[step.cell];
  }
  if (objAge[slot] >= SPARK_END_AGE) ClearSlot(slot);
}

void UpdateEnemy(int slot) {
  if (!IsPoolSlot(slot)) return;

  DispatchCommonEnemyKind(slot);
  switch (stageNumber) {
    case 1: DispatchStage1EnemyKind(slot); break;
    case 2: DispatchStage2EnemyKind(slot); break;
    case 3: DispatchStage3EnemyKind(slot); break;
    default: break;  // the ending runs the common kinds only
  }

  // After the behaviour, so a part's own motion never shows. A parent number
  // outside the pool counts as none.
  int parent = objParent[slot];
  if (parent != -1 && IsPoolSlot(parent)) {
    objX[slot] = objX[parent] + objOffsetX[slot];
    objY[slot] = objY[parent] + objOffsetY[slot];
  }

  if (objFrameCount[slot] > 1) AdvanceAnimationCell(slot);
  objAnimTimer[slot] += 1;

  // A cell counted past the picture row keeps the last picture shown.
  SetKindPicture(slot, objKind[slot], objFrame[slot]);
}
