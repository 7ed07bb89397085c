// What the stage-2 boss files share: the gun launches that the phase-1
// timelines call every frame, the attack timelines the core runs once per
// frame of each phase, and the turning headings of the phase-3 streams.
#pragma once

// The slot the area script places the core in.
constexpr int STAGE2_BOSS_SLOT = 506;

// The twelve wing guns in launch order: the left wing from its inner top gun
// outward and back along the bottom row, then the right wing the same way.
constexpr int STAGE2_BOSS_GUNS[12] = {515, 516, 517, 513, 512, 511,
                                      525, 526, 527, 523, 522, 521};

// Gun k of the guns given flies out at firstAge + k * interval with (vx, vy),
// turns back outFrames later and is pinned home again backFrames after that,
// all on the owner's objAge. A destroyed gun is left alone.
void LaunchStage2BossParts(int owner, int firstAge, int interval, int outFrames, int backFrames,
                           double vx, double vy, double angle);

// The same for the six guns of one wing, while the core slides 360 pixels
// toward that wing and sinks 60, rising back once the last gun is home.
void LaunchStage2BossPartsLeft(int owner, int firstAge, int interval, int outFrames,
                               int backFrames, double vx, double vy, double angle);
void LaunchStage2BossPartsRight(int owner, int firstAge, int interval, int outFrames,
                                int backFrames, double vx, double vy, double angle);

// What every phase-1 timeline runs first: the launch calls, the core's moves
// between its stations and the loop back to age 24 at age 1850.
void RunStage2BossPhase1Schedule(int slot);

// The core's attacks, by phase and difficulty, each a timeline on the core's
// objAge in its phase; the phase-1 ones also run the launch schedule.
void RunStage2BossPhase1Diff1(int slot);
void RunStage2BossPhase1Diff2(int slot);
void RunStage2BossPhase1Diff3(int slot);
void RunStage2BossPhase1Diff4(int slot);
void RunStage2BossPhase3Diff1(int slot);
void RunStage2BossPhase3Diff2(int slot);
void RunStage2BossPhase3Diff3(int slot);
void RunStage2BossPhase3Diff4(int slot);
void RunStage2BossPhase5Diff1(int slot);
void RunStage2BossPhase5Diff2(int slot);
void RunStage2BossPhase5Diff3(int slot);
void RunStage2BossPhase5Diff4(int slot);

// The left and right stream headings of each phase-3 timeline (index
// difficulty - 1), in degrees; each timeline resets its own every cycle.
extern double stage2BossHeadingLeft[4];
extern double stage2BossHeadingRight[4];
