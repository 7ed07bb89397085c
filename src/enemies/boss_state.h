// The boss being fought, as the HUD's life bar and the homing shots see it.
// Written only by the boss and mid-boss routines.
#pragma once

constexpr int BOSS_GAUGE_WIDTH = 352;  // pixels of the full life bar

extern int currentBossSlot;  // pool slot of the boss
extern int bossHpMax;        // its full hit points, 0 when there is none
extern int bossHp;           // the hit points the bar is coloured by
extern int bossGauge;        // 0..BOSS_GAUGE_WIDTH
