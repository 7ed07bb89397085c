// Stage 1 roster: its enemies, the mid-boss (80), the boss (90) and the boss's
// parts (91-93).
#include "objects/kind_defaults.h"

namespace {

// Kind 52 steps four cells per variant: variant 3 starts at 4 * 3 = cell 12. Variant 4 starts at
// cell 16 and alone has a radius, 20, with less hp. Any other variant of 52 only turns scrolling
// on and keeps its hp, score, radius and loop. In kinds 91-93 variants 0 and 1 are a pair with
// opposite x offsets, and only variant 1 writes objMirror; variant 0 relies on the slot holding 0
// already. Their catch-all rows leave the offset alone, so the spawner's values stand.
constexpr KindDefaults STAGE1_ROWS[] = {
    // kind, variants, hp, score, radius, first cell, cells, period, scrolls, other
    {20, OnlyVariant(10), 1, 0, 24, Cell(0), 4, 4, NO_SCROLL, {}},
    {20, ALL_VARIANTS, 1, 100, 24, Cell(0), 4, 4, NO_SCROLL, {}},
    {21, ALL_VARIANTS, 186, 5500, 64, Cell(0), 1, 2, NO_SCROLL, {}},
    {51, ALL_VARIANTS, 2300, 25000, 48, Cell(0), 1, 1000, SCROLLS, {}},
    {52, OnlyVariant(0), 999, 10000, 0, Cell(0), 4, 4, SCROLLS, {}},
    {52, OnlyVariant(1), 999, 10000, 0, Cell(4), 4, 4, SCROLLS, {}},
    {52, OnlyVariant(2), 999, 10000, 0, Cell(8), 4, 4, SCROLLS, {}},
    {52, OnlyVariant(3), 999, 10000, 0, Cell(12), 4, 4, SCROLLS, {}},
    {52, OnlyVariant(4), 500, 10, 20, Cell(16), 4, 4, SCROLLS, {}},
    {52, ALL_VARIANTS, KEEP, KEEP, KEEP, KEEP_CELL, KEEP, KEEP, SCROLLS, {}},
    {57, ALL_VARIANTS, 99999, 500, 0, Cell(0), 4, 4, SCROLLS, {}},
    {58, ALL_VARIANTS, 48, 100, 24, Cell(0), 1, 2, SCROLLS, {}},
    {59, ALL_VARIANTS, 99999, 500, 0, Cell(0), 4, 2, SCROLLS, {}},
    {60, ALL_VARIANTS, 99999, 0, 0, Cell(0), 2, 8, SCROLLS, {}},
    {61, ALL_VARIANTS, 300, 10000, 24, Cell(0), 4, 1400, SCROLLS, {}},
    {62, ALL_VARIANTS, 300, 10000, 24, Cell(0), 4, 1400, SCROLLS, {.scale = 1.2}},
    {80, ALL_VARIANTS, 1, 50000, 0, Cell(0), 1, 999, NO_SCROLL, {}},
    {90, ALL_VARIANTS, 1, 100000, 0, Cell(0), 1, 999, NO_SCROLL, {}},
    {91, OnlyVariant(0), 500, 10000, 24, Cell(0), 4, 4, NO_SCROLL,
     {.hasOffset = true, .offsetX = -72, .offsetY = -72}},
    {91, OnlyVariant(1), 500, 10000, 24, Cell(0), 4, 4, NO_SCROLL,
     {.hasOffset = true, .offsetX = 72, .offsetY = -72, .mirror = 1}},
    {91, ALL_VARIANTS, 500, 10000, 24, Cell(0), 4, 4, NO_SCROLL, {}},
    {92, OnlyVariant(0), 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL,
     {.hasOffset = true, .offsetX = -96, .offsetY = 0}},
    {92, OnlyVariant(1), 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL,
     {.hasOffset = true, .offsetX = 96, .offsetY = 0, .mirror = 1}},
    {92, ALL_VARIANTS, 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL, {}},
    {93, OnlyVariant(0), 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL,
     {.hasOffset = true, .offsetX = -72, .offsetY = 72}},
    {93, OnlyVariant(1), 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL,
     {.hasOffset = true, .offsetX = 72, .offsetY = 72, .mirror = 1}},
    {93, ALL_VARIANTS, 500, 5000, 24, Cell(0), 4, 4, NO_SCROLL, {}},
};

}  // namespace

// The table is private to its namespace, and this span is how lookups reach it. Its length follows
// the array when rows are added.
constinit const std::span<const KindDefaults> STAGE1_KIND_DEFAULTS = STAGE1_ROWS;
