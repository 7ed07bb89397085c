// The routines that UpdateSlot and UpdateEnemy hand a slot to: one per slot
// range, and the enemy dispatchers by kind. Each takes the slot, returns
// nothing, and may change any field or free the slot.
#pragma once

void UpdateScenery(int slot);      // 0-99
void UpdateExplosion(int slot);    // 300-399, 600-699
void UpdateItem(int slot);         // 700-799
void UpdateBombPiece(int slot);    // 800-899
void UpdateEnemyBullet(int slot);  // 1100-2999; runs once more in the update its life ends

// 100-299 and 500-599, through UpdateEnemy: the common kinds 0-19 first, then
// the kinds 20-99 of the stage being played.
void DispatchCommonEnemyKind(int slot);
void DispatchStage1EnemyKind(int slot);
void DispatchStage2EnemyKind(int slot);
void DispatchStage3EnemyKind(int slot);
