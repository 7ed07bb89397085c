// Stage 2: the waves of its four areas on their frames, the ground targets on
// their map rows (until the ground starts to race past), the mid-boss, and
// the boss area with its warning banner, boss music and time-out barrage.
#pragma once

#include "enemies/stage2.h"

// Called by the play frame once per running frame while stageNumber is 2:
// the map rows first, then the script of stageArea.
void RunStage2MapRows();
void RunStage2Area1();  // the first waves; the power carriers of a late start
void RunStage2Area2();  // the mid-boss and the waves held back while it lives
void RunStage2Area3();
void RunStage2Area4();  // the boss area, ending in the stage clear

// The frame of each area on which it hands over to the next.
constexpr int STAGE2_AREA1_END = 3800;
constexpr int STAGE2_AREA2_END = 2000;
constexpr int STAGE2_AREA3_END = 5000;

// From this map row on the ground races past and no more rows place anything.
constexpr int STAGE2_RACE_ROW = 242;
