// The enemies common to every stage: kind 0 the power-item carrier, 1 the
// aimed-shot object left by a kill on the hardest difficulty, 7 the raider,
// 8 the sprayer, 10 the swooper, 11 the burst mine, 15 the turret base and 16
// its gun, 17 the dive-and-hover gunship and 19 the flash. The common kind
// dispatcher calls them (declared with every behaviour in behaviours.h).
#pragma once

#include "enemies/behaviours.h"
