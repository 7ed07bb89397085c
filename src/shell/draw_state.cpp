/*
 * Storage for the values the frame drawing reads, all zero at start, so no fade box or switched
 * HUD piece shows until set; drawing itself advances the fade and backdrop values.
 */
#include "shell/draw_state.h"

#include "shell/registry.h"

int fadeTimer = 0;
int fadeAlpha = 0;
int fadeStep = 0;
int fadeColor = 0;
// Shared by the fade box, boss bar and plain side borders.
int fillColor = 0;
int thrusterOn[2] = {};
int shipVisible[2] = {};
int showHiScore = 0;
int showLives[2] = {};
int showPowerGauge[2] = {};
int showPlayerLabel[2] = {};
int showStageLabel = 0;
int showDifficulty = 0;
int showStageIcon = 0;
int showTopStrip = 0;
int showBottomStrip = 0;
int showVersusResult = 0;
int backdropTickX = 0;
int backdropTickY = 0;
double backdropScrollX = 0.0;
double backdropScrollXTotal = 0.0;
// At 0 the whole picture draws unshifted, as at 480; the first step gives -1, which wraps to 480.
double backdropScrollY = 0.0;
double backdropScrollYTotal = 0.0;

REGISTER_GLOBAL(fadeTimer);
REGISTER_GLOBAL(fadeAlpha);
REGISTER_GLOBAL(fadeStep);
REGISTER_GLOBAL(fadeColor);
REGISTER_GLOBAL(fillColor);
REGISTER_GLOBAL(thrusterOn);
REGISTER_GLOBAL(shipVisible);
REGISTER_GLOBAL(showHiScore);
REGISTER_GLOBAL(showLives);
REGISTER_GLOBAL(showPowerGauge);
REGISTER_GLOBAL(showPlayerLabel);
REGISTER_GLOBAL(showStageLabel);
REGISTER_GLOBAL(showDifficulty);
REGISTER_GLOBAL(showStageIcon);
REGISTER_GLOBAL(showTopStrip);
REGISTER_GLOBAL(showBottomStrip);
REGISTER_GLOBAL(showVersusResult);
REGISTER_GLOBAL(backdropTickX);
REGISTER_GLOBAL(backdropTickY);
REGISTER_GLOBAL(backdropScrollX);
REGISTER_GLOBAL(backdropScrollXTotal);
REGISTER_GLOBAL(backdropScrollY);
REGISTER_GLOBAL(backdropScrollYTotal);
