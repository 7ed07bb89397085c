// Stage 3 palette and the pieces that several stage-3 sheets share.
#pragma once

#include "stage_art.h"

namespace stage3 {

constexpr double PI = 3.14159265358979323846;

constexpr Color SILVER = Rgb(208, 206, 226);
constexpr Color PALE = Rgb(238, 236, 248);
constexpr Color VIOLET = Rgb(136, 116, 186);
constexpr Color DARK = Rgb(86, 82, 108);
constexpr Color TEAL = Rgb(96, 232, 204);
constexpr Color AMBER = Rgb(250, 182, 64);
constexpr Color RED = Rgb(238, 74, 92);
constexpr Color TRACK = Rgb(70, 68, 84);

// The aiming gun, cell k facing game angle 180 + 22.5 k.
Canvas AimingGun(int k);
// The turning core, cell k facing game angle 180 + 22.5 k.
Canvas TurningCore(int k);

}  // namespace stage3
