// The enemies that exist to hand out items: the stage-3 item mount (63) with
// its pod (64) between two ornaments (65, no behaviour), and the item crate,
// which also serves the crates of the stage-2 crate rack. They never fire.
// Once open, a pod or crate drops one item each time another 20 hit points are
// shot off it: its hit points are set back to 20 whatever the excess, so one
// big hit never drops more than one item.
#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3_fortress.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "shell/assets.h"

namespace {

constexpr int OPEN = 100;
constexpr int CLOSED = 1;
constexpr int DISPENSER_HP = 20;

// Into the dispenser state, open from a fresh age.
void OpenDispenser(int slot) {
  objHp[slot] = 1;
  objVariant[slot] = OPEN;
  objAge[slot] = 1;
}

void DropAndRearm(int slot) {
  objHp[slot] = DISPENSER_HP;
  objAge[slot] = 1;
  DropDispenserItem(slot);
}

// ---- Kind 63, the item mount ----------------------------------------------------

// The pod and its ornaments, by the mount's variant (0 or 1).
struct MountPart {
  int slotOffset;
  int kind;
  int variantOnMount0;
  int variantOnMount1;
  double offsetX;
  double offsetY;
};

constexpr MountPart MOUNT_PARTS[] = {
    {101, 65, 0, 0, -22, -24},
    {102, 64, 0, 1, 0, -36},  // the pod: inert on a variant-0 mount
    {103, 65, 1, 1, 24, -24},
};

constexpr int STATIC_MOUNT = 10;  // no parts, no bound: it lives out its life
constexpr double MOUNT_BOUND = 1020.0;
constexpr int MOUNT_PART_LIFE = 1000;

// ---- Kind 64, the item pod --------------------------------------------------------

constexpr double POD_RADIUS = 12.0;
constexpr int POD_LAST_AGE = 1500;

// ---- Kind 61, the item crate -------------------------------------------------------

constexpr int PLAIN_CRATE = 0;
constexpr int CRATE_LAST_AGE = 1540;
constexpr int CRATE_OPEN_CELL = 1;

}  // namespace

void UpdateStage3Kind63(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1.
  if (objVariant[slot] != STATIC_MOUNT && objY[slot] >= MOUNT_BOUND) {
    for (const MountPart& part : MOUNT_PARTS) {
      if (IsPoolSlot(slot + part.slotOffset)) ClearSlot(slot + part.slotOffset);
    }
    ClearSlot(slot);
    return;
  }

  // 2.
  int variant = objVariant[slot];
  if ((variant == 0 || variant == 1) && objAge[slot] == 2) {
    for (const MountPart& part : MOUNT_PARTS) {
      int p = slot + part.slotOffset;
      if (!IsPoolSlot(p)) continue;
      int partVariant = variant == 0 ? part.variantOnMount0 : part.variantOnMount1;
      SpawnObject(p, partVariant, slot, MOUNT_PART_LIFE, 0.0, 0.0, 0.0, 0.0, 0, part.kind);
      objOffsetX[p] = part.offsetX;
      objOffsetY[p] = part.offsetY;
    }
  }
}

void UpdateStage3Kind64(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. A closed pod opens into a 4-cell loop.
  if (objVariant[slot] == CLOSED) {
    objRadius[slot] = POD_RADIUS;
    if (objHp[slot] <= 0) {
      OpenDispenser(slot);
      ShowCells(slot, 0, 4, 4);
    }
  }

  // 2.
  if (objVariant[slot] == OPEN && objHp[slot] <= 0) DropAndRearm(slot);

  // 3. Every opening or drop restarts the age, so the pod stays a while after
  // its last one.
  if (objAge[slot] == POD_LAST_AGE) ClearSlot(slot);
}

void UpdateStage3Kind61(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1.
  if (objAge[slot] >= CRATE_LAST_AGE) {
    ClearSlot(slot);
    return;
  }

  // 2. A plain crate survives being shot down to exactly 0; below that it
  // breaks into a wreck that nothing can hit.
  if (objVariant[slot] == PLAIN_CRATE && objHp[slot] < 0) {
    objRadius[slot] = 0.0;
    objHp[slot] = 1;
    HoldCell(slot, CRATE_OPEN_CELL);
    soundRequest[SE_EXPLOSION] = 1;
    SpawnObject(CAT_EXPLOSION, 0, 0, 50, objX[slot], objY[slot], 0.0, 0.0, 0, 0);
  }

  // 3. Opens quietly and keeps its radius.
  if (objVariant[slot] == CLOSED && objHp[slot] <= 0) {
    OpenDispenser(slot);
    HoldCell(slot, CRATE_OPEN_CELL);
  }

  // 4.
  if (objVariant[slot] == OPEN && objHp[slot] <= 0) DropAndRearm(slot);
}
