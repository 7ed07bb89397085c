// The bomb pieces of both players and the sparks of the bullets a bomb
// cancelled (slots 800-899).
#include "objects/pool.h"
#include "objects/update.h"
#include "objects/updaters.h"
#include "shell/assets.h"

namespace {

constexpr int SPARK_KIND = 100;
constexpr int PIECE_MAX_AGE = 180;

}  // namespace

void UpdateBombPiece(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objAge[slot] > PIECE_MAX_AGE) {
    ClearSlot(slot);
    return;
  }

  if (objKind[slot] == SPARK_KIND) {
    PlaySpark(slot);
    return;
  }

  AdvanceAnimationCell(slot);
  objAnimTimer[slot] += 1;
  // A cell outside the bomb sheet keeps the picture shown.
  ShowSheetCell(slot, bombImages, objFrame[slot]);
}
