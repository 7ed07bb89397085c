// Scene, stage and counter globals that every part of the game reads, with the
// start-up, main loop, soft reset, frame pacer and fps meter that own them.
#pragma once

#include <cstdint>

extern int gameScene;        // 1 title, 2 select, 3 play, 4 game over, 5 name entry, 0 ends the loop
extern int stageNumber;      // 1..3, 8 for the ending
extern int stageArea;        // 1..4, 4 the boss area
extern int difficulty;       // 1..4
extern int sceneFrame;       // frame counter of the running scene and of the stage timeline
extern int playMode;         // players in play: 0, 1, 2
extern int credits;
extern int lateStart;        // 0 started at stage 1, 1 at stage 2 or 3, 2 once handled
extern int extraFrameDelay;  // slow motion: extra ms after each frame while above 0
extern double cameraX;
extern int fieldLeft;
extern int frameCount;
extern double fps;
extern int frameStartMs;
extern int frameTickPrev;
extern int frameMsHistory[60];
extern int frameMsAverage;
extern std::uint8_t keyState[256];
extern int bgmVolume;
extern int seVolume;

int RunGame();
void ResetSessionState();
void SoftReset();
void WaitFrame();
void MeasureFps();
void MoveCamera();  // the main loop's camera step: follows the ship in one-player play
