// Stand-ins for routines and globals that are still to be written. Each goes
// away when its real definition lands; until then a slot of these ranges only
// moves, ages, animates and runs out its life.
#include "objects/external.h"
#include "objects/updaters.h"

void UpdateScenery(int) {}
void UpdateExplosion(int) {}
void UpdateItem(int) {}
void UpdateBombPiece(int) {}
void UpdateEnemyBullet(int) {}

void DispatchCommonEnemyKind(int) {}
void DispatchStage1EnemyKind(int) {}
void DispatchStage2EnemyKind(int) {}
void DispatchStage3EnemyKind(int) {}

// Weak, so that the ground scroll's own definition takes its place without a
// clash; remove it then.
[[gnu::weak]] double bgScrollSpeed[2] = {};
