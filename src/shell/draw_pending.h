// Globals the drawing reads that belong to another part of the game and have
// not landed yet: the overlay sprites. Each is declared here as its owner
// defines it; draw_pending.cpp gives a weak stand-in that the real definition
// replaces.
#pragma once

// Overlay sprites over the field, ten entries.
extern int overlayAge[10];  // 0 = never placed
extern int overlayMode[10]; // 100 = banner stretched around its position
extern double overlayX[10];
extern double overlayY[10];
extern double overlayW[10];
extern double overlayH[10];
extern int overlayImage[10];
