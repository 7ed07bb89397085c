// The end of an enemy: the instant death of a small one, and the timed deaths
// of large ones that their dying phase calls every frame. Each frees the slot
// (the timed ones at the end of their sequence); the caller must leave the
// slot alone for the rest of the frame once it is freed.
#pragma once

// The item kind a kill hands to its killer: the gauge item below six bombs in
// stock, else one bonus item per bomb above five, at most kind 10.
int DropKindForKiller(int killer);

// Explosion, the killer's item (none in the boss area), on the hardest
// difficulty a parting common kind-1 enemy, then the slot is freed.
void DestroyEnemy(int slot);

// Eight explosions around the wreck between its ages 10 and 48, five items for
// the killer at age 52, and the slot freed.
void RunLargeEnemyDeath(int slot);

// The same explosions, one big explosion instead of the items at age 52, and
// the slot freed at 56.
void RunLargeEnemyDeathNoDrop(int slot);
