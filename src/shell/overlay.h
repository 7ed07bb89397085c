// Overlay sprites: up to ten pictures over the play field, outside the pool,
// for the stage openings and the boss warning banners. The stage scripts place
// them, the play frame moves all ten every frame, the field drawing draws the
// ones in use. An entry is never freed: once placed it stays (moving by its
// step) until it is placed again.
#pragma once

constexpr int OVERLAY_ENTRIES = 10;
constexpr int OVERLAY_BANNER = 100;  // mode: stretched to overlayW x overlayH around (overlayX, overlayY)

extern int overlayAge[OVERLAY_ENTRIES];  // 0 = never placed; 1 when placed, +1 per play frame
extern int overlayMode[OVERLAY_ENTRIES];  // any mode but OVERLAY_BANNER: own size, top-left at (x, y)
extern double overlayX[OVERLAY_ENTRIES];
extern double overlayY[OVERLAY_ENTRIES];
extern double overlayAngle[OVERLAY_ENTRIES];
extern double overlaySpeed[OVERLAY_ENTRIES];
extern double overlayVx[OVERLAY_ENTRIES];
extern double overlayVy[OVERLAY_ENTRIES];
extern double overlayW[OVERLAY_ENTRIES];
extern double overlayH[OVERLAY_ENTRIES];
extern int overlayImage[OVERLAY_ENTRIES];

// Overlays have a direction convention of their own, not the game angle:
// 0 moves straight down and 90 to the right (x step = sin, y step = cos).
// A banner ignores x and y: it starts at (180, 240), 0 wide and 80 high, and
// the script widens it. An entry outside 0..9 is ignored.
void SpawnOverlaySprite(int entry, int mode, int image, double x, double y, double angle,
                        double speed);

// One frame of an entry, in use or not.
void UpdateOverlaySprite(int entry);
