// Stage 3 roster: its gunships, tanks, carriers and item mounts, the fortress
// core (67, 68) and the boss (90) with its parts (91-97).
#include "objects/kind_defaults.h"

namespace {

// Several kinds change animation speed as well as cells by variant: kind 58 uses period 8 in its
// catch-all but 4 for variants 1 and 10, and kind 65 goes from 16 to 4 for variant 1. Where
// spawnCell is set, the spawn picture differs from the loop start: kind 63 variant 10 loops from
// cell 2 but first shows cell 0, and kind 99 variant 1 loops from cell 4 but first shows cell 1.
// Kind 66 variant 1 has no spawnCell, so it shows cell 2 at once, while variant 2 shows 0 before
// its loop at 4.
constexpr KindDefaults STAGE3_ROWS[] = {
    // kind, variants, hp, score, radius, first cell, cells, period, scrolls, other
    {20, ALL_VARIANTS, 126, 100, 24, Cell(0), 4, 2, NO_SCROLL, {}},
    {21, ALL_VARIANTS, 131, 150, 24, Cell(0), 1, 2, NO_SCROLL, {}},
    {22, ALL_VARIANTS, 1231, 5000, 48, Cell(0), 1, 2, NO_SCROLL, {}},
    {50, ALL_VARIANTS, 50, 150, 12, Cell(0), 2, 2, SCROLLS, {}},
    {51, ALL_VARIANTS, 50, 150, 24, Cell(0), 1, 1000, SCROLLS, {}},
    {52, ALL_VARIANTS, 4500, 5000, 32, Cell(0), 2, 2, SCROLLS, {}},
    {53, ALL_VARIANTS, 4500, 0, 0, Cell(0), 4, 4, SCROLLS, {}},
    {54, ALL_VARIANTS, 2500, 5000, 48, Cell(0), 1, 1000, SCROLLS, {}},
    {55, ALL_VARIANTS, 100, 300, 0, Cell(0), 2, 4, SCROLLS, {}},
    {56, ALL_VARIANTS, 50, 500, 24, Cell(0), 4, 8, SCROLLS, {}},
    {57, ALL_VARIANTS, 348, 0, 0, Cell(0), 2, 8, SCROLLS, {}},
    {58, OnlyVariant(1), 99, 0, 0, Cell(2), 2, 4, SCROLLS, {}},
    {58, OnlyVariant(10), 99, 0, 0, Cell(0), 2, 4, SCROLLS, {.mirror = 1}},
    {58, ALL_VARIANTS, 99, 0, 0, Cell(0), 2, 8, SCROLLS, {}},
    {59, ALL_VARIANTS, 99, 1000, 0, Cell(0), 2, 4, SCROLLS, {}},
    {60, OnlyVariant(1), 90, 5000, 20, Cell(2), 2, 4, SCROLLS, {}},
    {60, ALL_VARIANTS, 90, 5000, 20, Cell(0), 2, 4, SCROLLS, {}},
    {61, ALL_VARIANTS, 300, 5000, 24, Cell(0), 1, 1, SCROLLS, {}},
    {62, ALL_VARIANTS, 300, 5000, 24, Cell(0), 1, 1, SCROLLS, {}},
    {63, OnlyVariant(10), 300, 5000, 0, Cell(2), 2, 8, SCROLLS, {.mirror = 1, .spawnCell = 0}},
    {63, ALL_VARIANTS, 300, 5000, 0, Cell(0), 2, 4, SCROLLS, {}},
    {64, OnlyVariant(1), 300, 10, 0, Cell(2), 2, 4, SCROLLS, {}},
    {64, ALL_VARIANTS, 300, 10, 0, Cell(0), 4, 4, SCROLLS, {}},
    {65, OnlyVariant(1), 300, 5000, 0, Cell(2), 2, 4, SCROLLS, {}},
    {65, ALL_VARIANTS, 300, 5000, 0, Cell(0), 2, 16, SCROLLS, {}},
    {66, OnlyVariant(1), 99, 0, 0, Cell(2), 2, 8, SCROLLS, {}},
    {66, OnlyVariant(2), 99, 0, 0, Cell(4), 2, 8, SCROLLS, {.spawnCell = 0}},
    {66, ALL_VARIANTS, 99, 0, 0, Cell(0), 2, 8, SCROLLS, {}},
    {67, ALL_VARIANTS, 99, 100000, 0, Cell(0), 1, 8, SCROLLS, {}},
    {68, ALL_VARIANTS, 99, 0, 24, Cell(0), 4, 4, SCROLLS, {}},
    {81, ALL_VARIANTS, 500, 500, 20, Cell(0), 1, 4, NO_SCROLL, {.shadow = 1}},
    {82, OnlyVariant(100), 1, 0, 0, Cell(4), 1, 4, NO_SCROLL, {.shadow = 1}},
    {82, ALL_VARIANTS, 500, 500, 20, Cell(0), 1, 4, NO_SCROLL, {.shadow = 1}},
    {90, ALL_VARIANTS, 1, 50000, 0, Cell(0), 2, 4, NO_SCROLL, {}},
    {92, ALL_VARIANTS, 500, 5000, 0, Cell(0), 4, 4, NO_SCROLL, {}},
    {93, ALL_VARIANTS, 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL, {}},
    {94, ALL_VARIANTS, 500, 5000, 0, Cell(0), 4, 4, NO_SCROLL, {}},
    {95, ALL_VARIANTS, 500, 5000, 0, Cell(0), 4, 4, NO_SCROLL, {}},
    {96, ALL_VARIANTS, 500, 5000, 24, Cell(0), 1, 4, NO_SCROLL, {}},
    {97, ALL_VARIANTS, 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL, {}},
    {99, OnlyVariant(1), 500, 5000, 0, Cell(4), 1, 8, SCROLLS, {.spawnCell = 1}},
    {99, ALL_VARIANTS, 500, 5000, 0, Cell(0), 4, 8, SCROLLS, {}},
};

}  // namespace

// StageKindDefaults returns this span for stage 3 only. Kind numbers are reused between the stage
// tables with other values, such as kind 22 with hp 1231 here, so a row changed here has no effect
// on the same kind in another stage.
constinit const std::span<const KindDefaults> STAGE3_KIND_DEFAULTS = STAGE3_ROWS;
