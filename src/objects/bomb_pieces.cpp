// The bomb pieces of both players and the sparks of the bullets a bomb
// cancelled (slots 800-899).
#include "objects/pool.h"
#include "objects/update.h"
#include "objects/updaters.h"
#include "shell/assets.h"

namespace {

constexpr int SPARK_KIND = 100;
constexpr int PIECE_MAX_AGE = 180;

struct SparkCell {
  int age;
  int cell;  // effectImages
};

constexpr SparkCell SPARK_CELLS[] = {{8, 1}, {16, 2}, {24, 3}};
constexpr int SPARK_END_AGE = 32;

}  // namespace

void UpdateBombPiece(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objAge[slot] > PIECE_MAX_AGE) {
    ClearSlot(slot);
    return;
  }

  if (objKind[slot] == SPARK_KIND) {
    for (const SparkCell& step : SPARK_CELLS) {
      if (objAge[slot] == step.age) objImage[slot] = effectImages[step.cell];
    }
    if (objAge[slot] >= SPARK_END_AGE) ClearSlot(slot);
    return;
  }

  AdvanceAnimationCell(slot);
  objAnimTimer[slot] += 1;
  // A cell outside the bomb sheet keeps the picture shown.
  ShowSheetCell(slot, bombImages, objFrame[slot]);
}
