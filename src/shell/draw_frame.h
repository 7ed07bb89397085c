// Painting of one whole frame after the frame's update: the menu screens, the
// play field in its layer order, the fade box and the frame-rate figure. The
// HUD pieces are in hud.h.
#pragma once

void DrawFrame();

// Menu screens.
void DrawTitleScene();
void DrawSelectScene();
void DrawGameOverScene();
void DrawNameEntryScene();
void DrawFadeOverlay();
void DrawMenuBackdrop();
void DrawMenuBackdropVertical();
void DrawFps();

// The play field.
void DrawPlayScene();
void DrawPlayerShadow(int player);

// A field point on the screen: (fieldLeft - cameraX + x, y), truncated toward
// zero.
int FieldToScreenX(double x);
int FieldToScreenY(double y);
