/*
 * Ends an enemy and leaves its explosions and items behind. DestroyEnemy does so in one call; the
 * two large deaths are timelines on objAge, meant to run at each age from below 10 on. They share
 * the same blasts but end differently: one with five items, the other with a last explosion and no
 * item.
 */
#include "objects/destroy.h"

#include <algorithm>

#include "objects/pool.h"
#include "objects/spawn.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int BOSS_AREA = 4;

struct Blast {
  int age;
  double dx;
  double dy;
};

// The wreck's explosions, offsets from where it is in that frame.
constexpr Blast LARGE_DEATH_BLASTS[] = {
    {10, -12, -12}, {20, 32, -12}, {24, -12, 32}, {28, 32, 12},
    {32, -12, 48},  {40, 48, -12}, {44, 12, 32},  {48, 32, 48},
};

// Four ages after the last blast at 48, so the whole series plays before the slot is freed.
constexpr int LARGE_DEATH_END_AGE = 52;
constexpr int NO_DROP_END_AGE = 56;

struct Offset {
  double dx;
  double dy;
};

// The centre first, then the four diagonals.
constexpr Offset LARGE_DEATH_ITEMS[] = {{0, 0}, {24, 24}, {24, -24}, {-24, 24}, {-24, -24}};

void SpawnExplosion(int kind, int variant, int life, double x, double y) {
  SpawnObject(CAT_EXPLOSION, variant, 0, life, x, y, 0.0, 0.0, 0, kind);
}

void SpawnItem(int itemKind, double x, double y) {
  SpawnObject(CAT_ITEM, 0, 0, 500, x, y, 0.0, 0.0, 0, itemKind);
}

// Shared by both timed deaths.
void RunLargeDeathBlasts(int slot) {
  // The age must match exactly: a skipped age loses its blast, and a second call at the same age
  // repeats it.
  for (const Blast& blast : LARGE_DEATH_BLASTS) {
    if (objAge[slot] != blast.age) continue;
    soundRequest[SE_EXPLOSION] = 1;
    SpawnExplosion(1, 1, 50, objX[slot] + blast.dx, objY[slot] + blast.dy);
  }
}

}  // namespace

int DropKindForKiller(int killer) {
  // A killer that names no player counts as player index 0.
  int bombs = bombStock[killer == 1 ? 1 : 0];
  // A stock of 5 or less gives kind 0, 6 gives 1, 10 gives 5, and 15 or more stays at 10.
  if (bombs < 6) return 0;
  return std::min(bombs - 5, 10);
}

void DestroyEnemy(int slot) {
  if (!IsPoolSlot(slot)) return;
  double x = objX[slot];
  double y = objY[slot];

  soundRequest[SE_EXPLOSION] = 1;
  SpawnExplosion(0, 1, 1000, x, y);
  if (stageArea != BOSS_AREA) SpawnItem(DropKindForKiller(objKiller[slot]), x, y);
  if (difficulty == 4) SpawnObject(CAT_AIR_ENEMY, 0, -1, 50, x, y, 0.0, 0.0, 0, 1);
  // Comes last because the drop above still reads objKiller from this slot.
  ClearSlot(slot);
}

void RunLargeEnemyDeath(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunLargeDeathBlasts(slot);
  if (objAge[slot] != LARGE_DEATH_END_AGE) return;
  // The boss area gets these items too.
  int itemKind = DropKindForKiller(objKiller[slot]);
  for (const Offset& at : LARGE_DEATH_ITEMS) SpawnItem(itemKind, objX[slot] + at.dx, objY[slot] + at.dy);
  ClearSlot(slot);
}

void RunLargeEnemyDeathNoDrop(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunLargeDeathBlasts(slot);
  if (objAge[slot] == LARGE_DEATH_END_AGE) {
    soundRequest[SE_BIG_EXPLOSION] = 1;
    SpawnExplosion(1, 3, 50, objX[slot], objY[slot]);
  }
  // The wreck keeps its slot for four ages after the final explosion.
  if (objAge[slot] == NO_DROP_END_AGE) ClearSlot(slot);
}
