// Stage 2 roster: its flying and ground enemies, the mid-boss (80) with its
// pieces (81, 82), and the boss (94) with its parts (90-98).
#include "objects/kind_defaults.h"

namespace {

// The -1 is a real value and is written to the slot, unlike KEEP. Rows with empty braces leave
// objShadow alone, which is 0 after ClearSlot.
constexpr KindExtras NO_SHADOW = {.shadow = -1};

// Narrow rows stand before the catch-all of their kind. Kind 22 variant 1 gets hp 440 and radius
// 20, variant 10 gets 300 and 12, and variant 5 falls through to hp 15 with its radius kept. Kind
// 23 writes mirror 0 outright for its four listed variants, which clears a mirror left in the
// slot, while its catch-all keeps hp, offset and mirror. Variants 1 and 11 of kind 23 loop from
// cell 1 but first show cell 0. drawW and drawH reach the slot only in rows that also set
// drawMode.
constexpr KindDefaults STAGE2_ROWS[] = {
    // kind, variants, hp, score, radius, first cell, cells, period, scrolls, other
    {21, OnlyVariant(1), 400, 5000, 64, Cell(0), 1, 2, NO_SCROLL,
     {.drawMode = 3, .drawW = 144, .drawH = 144}},
    {21, ALL_VARIANTS, 300, 5000, 48, Cell(0), 1, 2, NO_SCROLL, {}},
    {22, Variants(0, 2), 440, 5000, 20, Cell(0), 1, 2, NO_SCROLL, {}},
    {22, Variants(10, 11), 300, 5000, 12, Cell(0), 1, 2, NO_SCROLL, {}},
    {22, ALL_VARIANTS, 15, 5000, KEEP, Cell(0), 1, 2, NO_SCROLL, {}},
    {23, OnlyVariant(0), 340, 1000, 24, Cell(0), 1, 2, NO_SCROLL,
     {.hasOffset = true, .offsetX = -48, .offsetY = 0, .mirror = 0}},
    {23, OnlyVariant(1), 340, 1000, 24, Cell(1), 1, 2, NO_SCROLL,
     {.hasOffset = true, .offsetX = 48, .offsetY = 0, .mirror = 0, .spawnCell = 0}},
    {23, OnlyVariant(10), 640, 1000, 40, Cell(0), 1, 2, NO_SCROLL,
     {.hasOffset = true, .offsetX = -48, .offsetY = 24, .mirror = 0,
      .drawMode = 3, .drawW = 72, .drawH = 128}},
    {23, OnlyVariant(11), 640, 1000, 40, Cell(1), 1, 2, NO_SCROLL,
     {.hasOffset = true, .offsetX = 48, .offsetY = 24, .mirror = 0,
      .drawMode = 3, .drawW = 72, .drawH = 128, .spawnCell = 0}},
    {23, ALL_VARIANTS, KEEP, 1000, 24, Cell(0), 1, 2, NO_SCROLL, {}},
    {25, ALL_VARIANTS, 60, 1000, 24, Cell(0), 4, 2, NO_SCROLL, {}},
    {50, ALL_VARIANTS, 2500, 5000, 0, Cell(0), 2, 4, SCROLLS, {}},
    {51, ALL_VARIANTS, 2500, 5000, 0, Cell(0), 2, 4, SCROLLS, {}},
    {52, ALL_VARIANTS, 2500, 5000, 0, Cell(0), 2, 4, SCROLLS, {}},
    {54, OnlyVariant(1), 100, 10, 12, Cell(0), 1, 1000, NO_SCROLL, {}},
    {54, ALL_VARIANTS, 100, 5000, 12, Cell(0), 1, 1000, NO_SCROLL, {}},
    {55, ALL_VARIANTS, 700, 5000, 36, Cell(0), 2, 8, SCROLLS, {}},
    {57, Variants(1, 3), 9, 500, 0, CELL_V, 1, 4, SCROLLS, {.spawnCell = 0}},
    {57, ALL_VARIANTS, 9, 500, 0, Cell(0), 1, 4, SCROLLS, {}},
    {59, ALL_VARIANTS, 99999, 500, 0, Cell(0), 1, 2, SCROLLS, {}},
    {60, ALL_VARIANTS, 500, 1000, 12, Cell(0), 1, 8, SCROLLS, {}},
    {61, ALL_VARIANTS, 10, 0, 0, Cell(0), 1, 8, SCROLLS, {}},
    {80, OnlyVariant(200), 1, 0, 0, Cell(2), 1, 999, NO_SCROLL, {}},
    {80, ALL_VARIANTS, 1, 20000, 64, Cell(0), 1, 999, NO_SCROLL, {}},
    {81, ALL_VARIANTS, 1000, 500, 20, Cell(0), 1, 4, NO_SCROLL, NO_SHADOW},
    {82, OnlyVariant(100), 1, 0, 0, Cell(4), 1, 4, NO_SCROLL, {.shadow = 1}},
    {82, ALL_VARIANTS, 1000, 500, 20, Cell(0), 1, 4, NO_SCROLL, NO_SHADOW},
    {90, ALL_VARIANTS, 1, 50000, 0, Cell(0), 1, 999, NO_SCROLL, NO_SHADOW},
    {91, ALL_VARIANTS, 500, 5000, 12, Cell(0), 4, 4, NO_SCROLL, NO_SHADOW},
    {92, ALL_VARIANTS, 500, 5000, 24, Cell(0), 1, 4, NO_SCROLL, NO_SHADOW},
    {93, ALL_VARIANTS, 500, 5000, 24, Cell(0), 1, 4, NO_SCROLL, NO_SHADOW},
    {94, OnlyVariant(201), 500, 5000, 0, Cell(4), 1, 4, NO_SCROLL, {.shadow = -1, .mirror = 0}},
    {94, OnlyVariant(202), 500, 5000, 0, Cell(4), 1, 4, NO_SCROLL, {.shadow = -1, .mirror = 1}},
    {94, ALL_VARIANTS, 500, 5000, 24, Cell(0), 1, 4, NO_SCROLL, NO_SHADOW},
    {95, ALL_VARIANTS, 500, 5000, 0, Cell(0), 4, 2, NO_SCROLL, NO_SHADOW},
    {96, ALL_VARIANTS, 500, 5000, 0, Cell(0), 4, 2, NO_SCROLL, NO_SHADOW},
    {98, ALL_VARIANTS, 500, 5000, 0, Cell(0), 4, 4, NO_SCROLL, {}},
};

}  // namespace

// constinit makes the compiler reject this span if it needed run-time setup, so code that runs
// during start-up can already search the table. The header's extern declaration gives the const
// span its external linkage.
constinit const std::span<const KindDefaults> STAGE2_KIND_DEFAULTS = STAGE2_ROWS;
