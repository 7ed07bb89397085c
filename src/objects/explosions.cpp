// Explosions (slots 300-399 and 600-699): eight cells, four frames each, then
// gone at age 32 whatever life they were given.
#include "objects/pool.h"
#include "objects/update.h"
#include "objects/updaters.h"
#include "shell/assets.h"

namespace {

constexpr int EXPLOSION_END_AGE = 32;

}  // namespace

void UpdateExplosion(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (objAge[slot] >= EXPLOSION_END_AGE) {
    ClearSlot(slot);
    return;
  }

  AdvanceAnimationCell(slot);
  objAnimTimer[slot] += 1;
  // Anything else in these ranges (a part placed by slot arithmetic) keeps its
  // picture.
  ShowSheetCell(slot, explosionImages, objKind[slot], objFrame[slot]);
}
