/*
 * Defines the map-row counter and the two layers' scroll state, all starting at zero, and
 * registers each.
 */
#include "stages/scroll.h"

#include "shell/registry.h"

int mapRow = 0;
double rowScrollLeft = 0.0;
double bgScrollY[2] = {};
double bgScrollSpeed[2] = {};
int bgLayerOn[2] = {};
double bgAlpha[2] = {};

REGISTER_GLOBAL(mapRow);
REGISTER_GLOBAL(rowScrollLeft);
REGISTER_GLOBAL(bgScrollY);
REGISTER_GLOBAL(bgScrollSpeed);
REGISTER_GLOBAL(bgLayerOn);
REGISTER_GLOBAL(bgAlpha);
