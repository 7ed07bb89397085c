// What the stage-1 enemy files share: the boss's attack timelines, which the
// boss core runs once per frame of each phase, and the mid-boss's spiral
// headings.
#pragma once

// The three phases of the stage-1 boss core, by its objAge in the phase and
// the current difficulty: timed fans, plain volleys and kind-20 launches.
void FireStage1BossPhase1(int slot);
void FireStage1BossPhase2(int slot);
void FireStage1BossPhase3(int slot);

// The spiral heading of the mid-boss's turning fans, one for difficulty 2 and
// one for difficulty 4 (degrees; cleared by the schedule itself).
extern int midBossSpiralHeading2;
extern int midBossSpiralHeading4;
