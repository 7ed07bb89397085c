// Ground objects (slots 0-99): decals and ground pieces carried by the ground
// scroll, some fading out.
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/update.h"
#include "objects/updaters.h"
#include "shell/assets.h"

namespace {

constexpr double BOTTOM = 600.0;
constexpr int FADE_FIRST_VARIANT = 10;
constexpr int FADE_LAST_VARIANT = 15;
constexpr int FADE_START_AGE = 100;

// Ground pieces placed by the stage scripts, shown from the kind sheets.
constexpr int DECK_STRIP_KIND = 57;
constexpr int HELD_PIECE_KIND = 56;
constexpr int HELD_PIECE_CELL = 83;
constexpr int HELD_PERIOD = 10000;

}  // namespace

void UpdateScenery(int slot) {
  if (!IsPoolSlot(slot)) return;
  objScrolls[slot] = 1;

  if (objY[slot] >= BOTTOM) {
    ClearSlot(slot);
    return;
  }

  if (objVariant[slot] >= FADE_FIRST_VARIANT && objVariant[slot] <= FADE_LAST_VARIANT &&
      objAge[slot] >= FADE_START_AGE) {
    objScale[slot] -= 0.001;
    objAlpha[slot] -= 0.6;
    if (objScale[slot] <= 0.0) {
      ClearSlot(slot);
      return;
    }
  }

  AdvanceAnimationCell(slot);
  objAnimTimer[slot] += 1;
  // Other kinds share the layer (the stage pieces below, or parts placed by
  // slot arithmetic): only the decal kinds read the decal sheet.
  int kind = objKind[slot];
  int cell = objFrame[slot];
  ShowSheetCell(slot, sceneryImages, kind, cell);

  if (kind == DECK_STRIP_KIND && (objVariant[slot] == 0 || objVariant[slot] == 1)) {
    SetKindPicture(slot, DECK_STRIP_KIND, cell);
    objScale[slot] = 1.0;
  }
  if (kind == HELD_PIECE_KIND) {
    SetKindPicture(slot, HELD_PIECE_KIND, HELD_PIECE_CELL);
    objScale[slot] = 1.0;
    objFramePeriod[slot] = HELD_PERIOD;
  }
}
