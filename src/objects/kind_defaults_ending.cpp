// Ending roster: the ending places one picture per object, the variant naming
// the cell, so every row starts its loop at cell v. Rows the table shares
// between several kinds are written out once per kind, in the same order.
#include "objects/kind_defaults.h"

namespace {

constexpr KindExtras NO_SHADOW = {.shadow = -1};

constexpr KindDefaults ENDING_ROWS[] = {
    // kind, variants, hp, score, radius, first cell, cells, period, scrolls, other
    {0, ALL_VARIANTS, 25, 50, 0, CELL_V, 2, 4, SCROLLS, {}},
    // 50, 60, 61, 62, 63
    {50, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 4, NO_SCROLL, {}},
    {60, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 4, NO_SCROLL, {}},
    {61, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 4, NO_SCROLL, {}},
    {62, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 4, NO_SCROLL, {}},
    {63, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 4, NO_SCROLL, {}},
    {51, ALL_VARIANTS, 20, 50, 0, CELL_V, 4, 4, NO_SCROLL, {}},
    {55, ALL_VARIANTS, 20, 50, 0, CELL_V, 2, 4, NO_SCROLL, {}},
    {64, ALL_VARIANTS, 20, 50, 0, CELL_V, 4, 8, NO_SCROLL, {}},
    // 70, 71, 72, 73, 80, 81, 82, 83
    {70, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {71, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {72, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {73, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {80, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {81, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {82, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {83, ALL_VARIANTS, KEEP, KEEP, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
    {90, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 8, NO_SCROLL, NO_SHADOW},
    // 91, 92
    {91, ALL_VARIANTS, 20, 50, 0, CELL_V, 2, 8, NO_SCROLL, NO_SHADOW},
    {92, ALL_VARIANTS, 20, 50, 0, CELL_V, 2, 8, NO_SCROLL, NO_SHADOW},
    {93, ALL_VARIANTS, 20, 50, 0, CELL_V, 4, 4, NO_SCROLL, NO_SHADOW},
    {94, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 40000, NO_SCROLL, NO_SHADOW},
    {95, ALL_VARIANTS, 20, 50, 0, CELL_V, 1, 4, NO_SCROLL, NO_SHADOW},
};

}  // namespace

constinit const std::span<const KindDefaults> ENDING_KIND_DEFAULTS = ENDING_ROWS;
