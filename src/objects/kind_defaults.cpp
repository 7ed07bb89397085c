/*
 * Fills a slot's fields from tables of per-kind defaults, in two passes over the same slot.
 * ApplyKindDefaults looks up the common row and then the current stage's row through
 * FindKindDefaults, and WriteKindRow copies only the entries that a row really sets, so the second
 * pass lays its values over the first. The picture goes through SetKindPicture, and the animation
 * restarts once both passes are done. stageNumber must be right before the call, as it picks the
 * second table.
 */
#include "objects/kind_defaults.h"

#include "objects/pool.h"
#include "objects/update.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

// Kinds 2-6 and 14 have no row.
constexpr KindDefaults COMMON_ROWS[] = {
    // kind, variants, hp, score, radius, first cell, cells, period, scrolls, other
    {0, ALL_VARIANTS, 55, 100, 12, Cell(0), 4, 8, NO_SCROLL, {}},
    {1, ALL_VARIANTS, 55, 0, 0, Cell(0), 4, 8, NO_SCROLL, {}},
    {7, ALL_VARIANTS, 6, 50, 20, Cell(0), 4, 8, NO_SCROLL, {}},
    {8, ALL_VARIANTS, 6, 50, 20, Cell(0), 4, 4, NO_SCROLL, {}},
    {9, ALL_VARIANTS, 6, 50, 20, Cell(0), 4, 4, NO_SCROLL, {}},
    {10, ALL_VARIANTS, 56, 250, 20, Cell(0), 4, 2, NO_SCROLL, {}},
    {11, ALL_VARIANTS, 99999, 500, 0, Cell(0), 4, 4, SCROLLS, {}},
    {12, ALL_VARIANTS, 99999, 500, 0, Cell(0), 4, 2, SCROLLS, {}},
    {13, Variants(0, 99), 55, 100, 0, CELL_V, 1, 8, NO_SCROLL, {}},  // digit v of the digit sheet
    {15, Variants(1, 15), 40, 250, 16, CELL_4V, 4, 4, SCROLLS, {.spawnCell = 0}},
    {15, ALL_VARIANTS, 40, 250, 16, Cell(0), 4, 4, SCROLLS, {}},
    {16, ALL_VARIANTS, 30, 500, 24, Cell(0), 1, 4, SCROLLS, {}},
    {17, ALL_VARIANTS, 6, 250, 20, Cell(0), 2, 8, NO_SCROLL, {}},
    {18, ALL_VARIANTS, 600, 10000, 40, Cell(0), 2, 8, NO_SCROLL, {}},
    {19, ALL_VARIANTS, 99999, 0, 0, Cell(0), 4, 2, SCROLLS, {}},
};

// Fields that the row leaves out keep what the slot held, so a reused slot should be cleared
// before this runs.
void WriteKindRow(int slot, int kind, int variant, const KindDefaults& row) {
  if (row.hp != KEEP) objHp[slot] = row.hp;
  if (row.score != KEEP) objScore[slot] = row.score;
  if (row.radius != KEEP) objRadius[slot] = row.radius;
  int firstCell = KEEP;
  if (row.firstCell.base != KEEP) {
    // Kind 13 variant 7 gives 0 + 1 * 7 = cell 7; kind 15 variant 3 gives 0 + 4 * 3 = cell 12.
    firstCell = row.firstCell.base + row.firstCell.perVariant * variant;
    objFirstFrame[slot] = firstCell;
  }
  if (row.frameCount != KEEP) objFrameCount[slot] = row.frameCount;
  if (row.framePeriod != KEEP) objFramePeriod[slot] = row.framePeriod;
  // Can only switch scrolling on: a stage row with NO_SCROLL does not undo a common row with
  // SCROLLS.
  if (row.scrolls) objScrolls[slot] = 1;

  const KindExtras& other = row.other;
  if (other.hasOffset) {
    objOffsetX[slot] = other.offsetX;
    objOffsetY[slot] = other.offsetY;
  }
  if (other.shadow != KEEP) objShadow[slot] = other.shadow;
  if (other.mirror != KEEP) objMirror[slot] = other.mirror;
  if (other.drawMode != KEEP) {
    objDrawMode[slot] = other.drawMode;
    objDrawW[slot] = other.drawW;
    objDrawH[slot] = other.drawH;
  }
  if (other.scale != 0.0) objScale[slot] = other.scale;

  // Only the picture uses spawnCell; the loop still starts at firstCell. Kind 15 variant 3 shows
  // cell 0 but has objFirstFrame 12.
  int pictureCell = other.spawnCell != KEEP ? other.spawnCell : firstCell;
  if (pictureCell != KEEP) SetKindPicture(slot, kind, pictureCell);
}

std::span<const KindDefaults> StageKindDefaults(int stage) {
  switch (stage) {
    case 1: return STAGE1_KIND_DEFAULTS;
    case 2: return STAGE2_KIND_DEFAULTS;
    case 3: return STAGE3_KIND_DEFAULTS;
    case 8: return ENDING_KIND_DEFAULTS;
    // An empty table matches nothing, so such a stage gets the common values alone.
    default: return {};
  }
}

}  // namespace

constinit const std::span<const KindDefaults> COMMON_KIND_DEFAULTS = COMMON_ROWS;

const KindDefaults* FindKindDefaults(std::span<const KindDefaults> table, int kind, int variant) {
  for (const KindDefaults& row : table) {
    // Both ends of the span count, and the first match wins, so a catch-all row must come last
    // within its kind.
    if (row.kind == kind && variant >= row.variants.first && variant <= row.variants.last) {
      return &row;
    }
  }
  return nullptr;
}

void SetKindPicture(int slot, int kind, int cell) {
  if (!IsPoolSlot(slot)) return;
  ShowSheetCell(slot, kindImages, kind, cell);
}

void ApplyKindDefaults(int slot, int kind, int variant) {
  if (!IsPoolSlot(slot)) return;
  if (const KindDefaults* row = FindKindDefaults(COMMON_KIND_DEFAULTS, kind, variant)) {
    WriteKindRow(slot, kind, variant, *row);
  }
  if (const KindDefaults* row = FindKindDefaults(StageKindDefaults(stageNumber), kind, variant)) {
    WriteKindRow(slot, kind, variant, *row);
  }
  // Runs after both rows so that objFrame follows the first cell that won, and even when no row
  // matched.
  objAnimTimer[slot] = 0;
  objFrame[slot] = objFirstFrame[slot];
}
