/*
 * Gives the shared scene, stage, input, timing and volume globals their start-up values and passes
 * each to REGISTER_GLOBAL.
 */
#include "shell/session.h"

#include "shell/registry.h"

int gameScene = 1;
int stageNumber = 1;
int stageArea = 1;
// SetUpTitle resets stageNumber and stageArea but not this, so it leaves the chosen difficulty
// standing.
int difficulty = 2;
// From 0, UpdateTitleScene's default case only steps this to 1; SetUpTitle runs on the call that
// finds 1.
int sceneFrame = 0;
int playMode = 0;
int credits = 0;
int lateStart = 0;
int extraFrameDelay = 0;
double cameraX = 0.0;
int fieldLeft = 0;
int frameCount = 0;
double fps = 0.0;
int frameStartMs = 0;
int frameTickPrev = 0;
int frameMsHistory[60] = {};
int frameMsAverage = 0;
std::uint8_t keyState[256] = {};
int bgmVolume = 100;
int seVolume = 2;

REGISTER_GLOBAL(gameScene);
REGISTER_GLOBAL(stageNumber);
REGISTER_GLOBAL(stageArea);
REGISTER_GLOBAL(difficulty);
REGISTER_GLOBAL(sceneFrame);
REGISTER_GLOBAL(playMode);
REGISTER_GLOBAL(credits);
REGISTER_GLOBAL(lateStart);
REGISTER_GLOBAL(extraFrameDelay);
REGISTER_GLOBAL(cameraX);
REGISTER_GLOBAL(fieldLeft);
REGISTER_GLOBAL(frameCount);
REGISTER_GLOBAL(fps);
REGISTER_GLOBAL(frameStartMs);
REGISTER_GLOBAL(frameTickPrev);
REGISTER_GLOBAL(frameMsHistory);
REGISTER_GLOBAL(frameMsAverage);
REGISTER_GLOBAL(keyState);
REGISTER_GLOBAL(bgmVolume);
REGISTER_GLOBAL(seVolume);
