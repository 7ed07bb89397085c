// What every enemy behaviour shares.
//
// The clock is objAge: 1 at spawn and raised before the behaviour runs, so
// the first call sees 2. A new phase writes the next objVariant and sets
// objAge 1, so the phase's first call sees 2 again; long timelines that must
// run across phases count on objTimer or sceneFrame instead. Difficulty picks
// one whole hand-written set of numbers, never a formula.
//
// Volleys leave from the firing object's position into CAT_BULLET_C with
// bullet variant 0, the firing slot as parent and a life of 1000 unless the
// enemy does otherwise. FireFan, FireDiamondFormation, FireStaggeredVolley
// and bullets spawned in place are silent: the behaviour raises
// SE_ENEMY_SHOT once in a frame in which it fires them (some volleys stay
// silent on purpose). The timed volley routines raise it themselves.
//
// Every enemy frees its own slot when it passes its bound (most at objY 500),
// and a carrier frees its parts with itself. Parts sit in slots fixed
// relative to their carrier, with the carrier as objParent; the enemy update
// pins them to it after their behaviour has run.
//
// Shots lower objHp after the enemies have run, so a fatal hit shows on the
// next call; then the enemy dies at once (DestroyEnemy), through a dying phase
// (EnterDyingPhase, then a timed death every frame), or by turning into a
// wreck kind of its stage. A behaviour that has freed its own slot touches it
// no more in that frame.
#pragma once

#include <span>

// The variant of the dying phase of large enemies, mid-bosses and bosses.
constexpr int DYING_VARIANT = 100;

// Into the dying phase: DYING_VARIANT from age 1 on, HP 1 (so the death test
// does not fire again) and radius 0 (so shots and ships pass through the
// wreck), showing the wreck cells given. Velocity, explosions and sound are
// the caller's, as each enemy does them differently.
void EnterDyingPhase(int slot, int firstFrame, int frameCount, int framePeriod, int frame);

// The slot shows a loop of `frameCount` cells from `firstFrame`, one cell
// every `framePeriod` frames, starting afresh on its first cell.
void ShowCells(int slot, int firstFrame, int frameCount, int framePeriod);

// One of the small explosions of a death sequence: the age it goes off at and
// its offset from the wreck.
struct DeathBlast {
  int age;
  double dx;
  double dy;
};

// The small explosions of `blasts` due at `age`, in table order, around
// (x, y), each with the explosion sound.
void RunDeathBlasts(std::span<const DeathBlast> blasts, int age, double x, double y);

// The boss gauge, run every frame by the core of a boss or mid-boss (and by
// any object that runs the core's routine, so the last of them updated in the
// frame owns the gauge):
// - currentBossSlot is the slot;
// - in the entry phase, its first frame (age 2) gives objHp, bossHp and
//   bossHpMax the hit points and empties the gauge, and the gauge fills by 6
//   a frame up to BOSS_GAUGE_WIDTH over ages 1-61;
// - from age 61 of the entry phase and in every later phase, while there is a
//   boss and it has more than 2 hit points, the gauge shows its share of the
//   full hit points, and with followsHp bossHp copies objHp (the gauge colour
//   then follows the damage).
void RunBossGauge(int slot, int hitPoints, bool entryPhase, bool followsHp);

// The gauge goes when the boss is beaten or leaves: bossGauge, bossHp and
// bossHpMax 0.
void ClearBossGauge();

// Every slot of the bullet ranges, live or free, becomes a harmless spark that
// plays out where it is: a boss's death clears the screen.
void CancelAllEnemyBullets();

// The row of a table with one row for each difficulty 1-4: a difficulty below
// 1 takes the first row, one above 4 the last.
int DifficultyTableIndex();

// Slow motion: the main loop waits this many extra milliseconds after every
// frame until it is set back to 0.
void SetSlowMotion(int milliseconds);
