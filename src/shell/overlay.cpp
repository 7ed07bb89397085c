/*
 * Keeps the overlay entries as parallel arrays that share one index. Placing an entry turns its
 * angle and speed into a fixed step per frame; each update then adds that step to the position and
 * raises the age. The arrays are registered as globals, so the state hash covers them.
 */
#include "shell/overlay.h"

#include <cmath>

#include "objects/angles.h"
#include "shell/registry.h"

int overlayAge[OVERLAY_ENTRIES] = {};
int overlayMode[OVERLAY_ENTRIES] = {};
double overlayX[OVERLAY_ENTRIES] = {};
double overlayY[OVERLAY_ENTRIES] = {};
double overlayAngle[OVERLAY_ENTRIES] = {};
double overlaySpeed[OVERLAY_ENTRIES] = {};
double overlayVx[OVERLAY_ENTRIES] = {};
double overlayVy[OVERLAY_ENTRIES] = {};
double overlayW[OVERLAY_ENTRIES] = {};
double overlayH[OVERLAY_ENTRIES] = {};
int overlayImage[OVERLAY_ENTRIES] = {};

REGISTER_GLOBAL(overlayAge);
REGISTER_GLOBAL(overlayMode);
REGISTER_GLOBAL(overlayX);
REGISTER_GLOBAL(overlayY);
REGISTER_GLOBAL(overlayAngle);
REGISTER_GLOBAL(overlaySpeed);
REGISTER_GLOBAL(overlayVx);
REGISTER_GLOBAL(overlayVy);
REGISTER_GLOBAL(overlayW);
REGISTER_GLOBAL(overlayH);
REGISTER_GLOBAL(overlayImage);

namespace {

constexpr double BANNER_X = 180.0;  // the centre of the field
constexpr double BANNER_Y = 240.0;
constexpr double BANNER_HEIGHT = 80.0;

bool IsOverlayEntry(int entry) { return entry >= 0 && entry < OVERLAY_ENTRIES; }

}  // namespace

void SpawnOverlaySprite(int entry, int mode, int image, double x, double y, double angle,
                        double speed) {
  if (!IsOverlayEntry(entry)) return;
  overlayAge[entry] = 1;
  overlayX[entry] = x;
  overlayY[entry] = y;
  overlayAngle[entry] = angle;
  overlaySpeed[entry] = speed;
  // The step is worked out once, here; updates read only overlayVx and overlayVy. Speed 2 at angle
  // 90 gives a step of about (2, 0).
  overlayVx[entry] = speed * std::sin(angle * DEG_TO_RAD_SINGLE);
  overlayVy[entry] = speed * std::cos(angle * DEG_TO_RAD_SINGLE);
  overlayImage[entry] = image;
  overlayMode[entry] = mode;
  // Must follow the general assignments, because it replaces the position they stored. The step
  // stays, so a banner placed with a nonzero speed drifts.
  if (mode == OVERLAY_BANNER) {
    overlayX[entry] = BANNER_X;
    overlayY[entry] = BANNER_Y;
    overlayW[entry] = 0.0;
    overlayH[entry] = BANNER_HEIGHT;
  }
}

void UpdateOverlaySprite(int entry) {
  if (!IsOverlayEntry(entry)) return;
  overlayX[entry] += overlayVx[entry];
  overlayY[entry] += overlayVy[entry];
  overlayAge[entry] += 1;
}
