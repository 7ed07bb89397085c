/*
 * Defines the shared boss state, zero at start, and registers each variable.
 */
#include "enemies/boss_state.h"

#include "shell/registry.h"

int currentBossSlot = 0;
int bossHpMax = 0;
int bossHp = 0;
int bossGauge = 0;

REGISTER_GLOBAL(currentBossSlot);
REGISTER_GLOBAL(bossHpMax);
REGISTER_GLOBAL(bossHp);
REGISTER_GLOBAL(bossGauge);
