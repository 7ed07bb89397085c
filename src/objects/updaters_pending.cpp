// Stand-ins for routines and globals that are still to be written. Each goes
// away when its real definition lands.
#include "objects/external.h"
#include "objects/updaters.h"

void DispatchCommonEnemyKind(int) {}
void DispatchStage1EnemyKind(int) {}
void DispatchStage2EnemyKind(int) {}
void DispatchStage3EnemyKind(int) {}

// Weak, so that the ground scroll's own definition takes its place without a
// clash; remove it then.
[[gnu::weak]] double bgScrollSpeed[2] = {};
