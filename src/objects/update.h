// The per-slot update: motion, clocks, life, the routine of the slot's range,
// freeing and the fading of the hit tint; and the update of the enemy layers.
#pragma once

#include "objects/pool.h"

// Called only for live slots (objAge above 0).
void UpdateSlot(int slot);

// Slots 100-299 and 500-599: the kind's behaviour, the pinning of parts to
// their parent, the animation step and the picture.
void UpdateEnemy(int slot);

// One animation step without the objAnimTimer increment: when objAnimTimer has
// reached objFramePeriod (exactly), the next cell, wrapping from objFirstFrame +
// objFrameCount back by objFrameCount (exactly, too). The scenery, explosion
// and bomb-piece updaters use it as well.
void AdvanceAnimationCell(int slot);

// A bullet cancelled in place (by a bomb, or a boss's death): it becomes a
// harmless spark that keeps its position, velocity and life, from age 1.
void CancelBullet(int slot);

// A spark (what a cancelled bullet turns into) playing out, whichever range
// holds it: effect cells 1-3 at ages 8, 16 and 24, and gone at age 32.
void PlaySpark(int slot);

// objImage from cell `cell` of row `row` of a picture sheet, set only when both
// lie inside the sheet: any other row or cell keeps the picture shown.
template <int ROWS, int CELLS>
void ShowSheetCell(int slot, const int (&sheet)[ROWS][CELLS], int row, int cell) {
  if (row >= 0 && row < ROWS && cell >= 0 && cell < CELLS) objImage[slot] = sheet[row][cell];
}

// The same for a sheet of one row.
template <int CELLS>
void ShowSheetCell(int slot, const int (&sheet)[CELLS], int cell) {
  if (cell >= 0 && cell < CELLS) objImage[slot] = sheet[cell];
}
