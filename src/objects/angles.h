// The game angle, aiming and the circle test.
//
// Game angles are degrees: 0 points straight down the screen (+y), 90 left,
// 180 up, 270 right. They are never normalised. Heading a with speed s moves
// by (s cos((a + 90) k), s sin((a + 90) k)) with k = DEG_TO_RAD.
#pragma once

// The factor of all game logic: spawning, steering and aiming, both ways.
// Seven significant digits, not pi/180, and the game's paths depend on it.
constexpr double DEG_TO_RAD = 0.0174533;

// pi/180 as a single-precision value: the factor of sprite rotation and of the
// few placements that name it. Not interchangeable with DEG_TO_RAD.
constexpr double DEG_TO_RAD_SINGLE = 0.01745329238474369;

// The game angle of the vector (dx, dy): atan2(dy, dx) / DEG_TO_RAD - 90, and
// -90 for a zero vector whatever the signs of its zeros.
double ToGameAngle(double dx, double dy);

// objVx and objVy of the slot from its objAngle and objSpeed.
void SetVelocityFromAngle(int slot);

// The game angle from point 1 toward point 2.
double AngleBetween(double x1, double y1, double x2, double y2);

// The player index an enemy aims at: 0 or 1. In two-player play it costs
// exactly one NextRandom(2) draw.
int PickTargetPlayer();

// The game angle from (x, y) toward a ship. A player argument of 0 or 10 picks
// the target by PickTargetPlayer; 1 aims at player index 1.
double AngleToPlayer(int player, double x, double y);

// As AngleToPlayer with the target rule, toward the ship moved by -16..+16
// pixels on each axis (drawn for y first, then for x).
double AngleToPlayerJittered(double x, double y);

// 1 when the circles overlap strictly; a radius of 0 never collides.
int CirclesOverlap(double x1, double y1, double r1, double x2, double y2, double r2);
