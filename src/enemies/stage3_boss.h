// What the stage-3 boss files share: the attack timelines that the boss in
// slot 100 runs once per frame of each phase, its own volleys of phases 3 and
// 4, and the body tiles' four difficulty routines with their volleys.
#pragma once

constexpr int STAGE3_BOSS_RADIUS = 48;

// Phase 1, one routine per difficulty: tile commands, homing pods and the
// boss's windowed fans, looping the phase's age. Each first makes the boss
// hittable.
void RunStage3BossPhase1Diff1(int slot);
void RunStage3BossPhase1Diff2(int slot);
void RunStage3BossPhase1Diff3(int slot);
void RunStage3BossPhase1Diff4(int slot);

// Phases 2, 3 and 5, the same on every difficulty (phase 3's volleys differ
// by difficulty inside the routine).
void RunStage3BossPhase2(int slot);
void RunStage3BossPhase3(int slot);
void RunStage3BossPhase5(int slot);

// The boss's own aimed fan of phase 3, fired before the phase routine.
void FireStage3BossAimedFan(int slot);

// The boss's rings while it climbs in phase 4.
void FireStage3BossPhase4(int slot);

// A body tile, by difficulty: its opening and closing pictures, the volleys
// of its open state, and its death.
void UpdateStage3Kind96Diff1(int slot);
void UpdateStage3Kind96Diff2(int slot);
void UpdateStage3Kind96Diff3(int slot);
void UpdateStage3Kind96Diff4(int slot);

// The volleys of an open tile (variant 1, 2 or 3) on the tile's own age, for
// difficulty 1 to 4.
void FireStage3TileVolleys(int slot, int difficultyLevel);
