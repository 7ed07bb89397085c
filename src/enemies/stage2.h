// Stage 2's enemies, shared by its script and its behaviours: the gunship
// (kind 21), the pod carrier (22) with its two gun pods (23), the crate rack
// (50) with its crates (54), the crossing battery (55) and the ground turret
// (60) that turns into a wreck (61); the mid-boss (80) and the boss core (94)
// are placed by the script in fixed slots. The behaviour routines themselves
// are declared with every other one in behaviours.h.
#pragma once

#include "enemies/behaviours.h"

// Fixed slots of the stage-2 mid-boss and of the boss core (which builds its
// parts in the slots around it).
constexpr int STAGE2_MIDBOSS_SLOT = 500;
constexpr int STAGE2_BOSS_SLOT = 506;

// The kinds that the stage-2 behaviours hand their slots to.
constexpr int STAGE2_GUN_POD_KIND = 23;
constexpr int STAGE2_CRATE_KIND = 54;
constexpr int STAGE2_TURRET_WRECK_KIND = 61;

