// Globals the drawing reads that belong to other parts of the game and have
// not landed yet: the players' shot tables and the overlay sprites. Each is declared here as its owner defines it;
// draw_pending.cpp gives a weak stand-in that the real definition replaces.
#pragma once

// Player shot tables, per player index: 40 main shots, 80 option shots.
extern int shotAlive[2][40];  // 0 = free, else the entry's age
extern int shotKind[2][40];   // below 100 a sprite; 101..107 a laser
extern double shotX[2][40];
extern double shotY[2][40];
extern double shotAngle[2][40];
extern int shotImage[2][40];
extern int optShotAlive[2][80];
extern double optShotX[2][80];
extern double optShotY[2][80];
extern double optShotAngle[2][80];
extern int optShotImage[2][80];

// Overlay sprites over the field, ten entries.
extern int overlayAge[10];  // 0 = never placed
extern int overlayMode[10]; // 100 = banner stretched around its position
extern double overlayX[10];
extern double overlayY[10];
extern double overlayW[10];
extern double overlayH[10];
extern int overlayImage[10];
