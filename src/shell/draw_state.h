// What the frame drawing reads besides the game state itself: the fade box,
// the HUD and ship switches, and the scroll of the menu backdrop.
#pragma once

// Fade box over the field: drawn while fadeTimer is above 0, its alpha moving
// by fadeStep each frame. fadeColor 0 black, 1 white, 2 red, 3 blue.
extern int fadeTimer;
extern int fadeAlpha;
extern int fadeStep;
extern int fadeColor;
extern int fillColor;  // encoded colour of the last filled box

// Ship switches.
extern int thrusterOn[2];
extern int shipVisible[2];

// HUD switches.
extern int showHiScore;
extern int showLives[2];
extern int showPowerGauge[2];
extern int showPlayerLabel[2];
extern int showStageLabel;
extern int showDifficulty;
extern int showStageIcon;
extern int showTopStrip;
extern int showBottomStrip;
extern int showVersusResult;

// Menu backdrop: two half-transparent copies, one drifting right, one up.
extern int backdropTickX;  // frame dividers: the copies move every second frame
extern int backdropTickY;
extern double backdropScrollX;  // 0..359
extern double backdropScrollXTotal;
extern double backdropScrollY;  // 480 down to 1
extern double backdropScrollYTotal;
