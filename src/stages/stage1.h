// Stage 1: the opening, the waves of its four areas on their frames, the
// ground objects on their map rows, the mid-boss, and the boss area with its
// warning banner, boss music and time-out barrage.
#pragma once

// Called by the play frame once per running frame while stageNumber is 1.
void RunStage1();
void RunStage1Area1();  // the opening and the first waves
void RunStage1Area2();  // the mid-boss and the waves held back while it lives
void RunStage1Area3();
void RunStage1Area4();  // the boss area, ending in the stage clear
void RunStage1MapRows();

// Slots of the stage-1 mid-boss and boss.
constexpr int STAGE1_MIDBOSS_SLOT = 500;
constexpr int STAGE1_BOSS_SLOT = 509;

// The frame of each area on which it hands over to the next.
constexpr int STAGE1_AREA1_END = 3100;
constexpr int STAGE1_AREA2_END = 1800;
constexpr int STAGE1_AREA3_END = 2750;
