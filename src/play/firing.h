// Firing: the fire and bomb actions of one player become main-shot volleys,
// option volleys and bombs, and the volleys of each ship, option and power
// level.
#pragma once

// The player served this frame: main shot, option shot and bomb, each under
// its own cool-down.
void RunPlayerFiring(int p);
// A bomb from the stock: 36 pieces in a ring and the long barrier.
void UsePlayerBomb(int p);
// With the stock empty, the item gauge spent as a smaller ring; needs a gauge
// of at least 1.
void UseItemGaugeBurst(int p);

// Main shot of ship 0, normal and focused (the laser that hangs from the
// ship), and of ship 1, normal and focused.
void FireShipAShots(int p);
void FireShipALaser(int p);
void FireShipBSpread(int p);
void FireShipBFocusedShots(int p);
// The option's volley, one routine per option type.
void FireOptionShotsA(int p);
void FireOptionShotsB(int p);
void FireOptionShotsC(int p);
