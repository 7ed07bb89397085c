// The play field of one frame, bottom layer first: the ground pictures, every
// pool range in its fixed order with shadows and hit tints, the players' shots,
// options, force fields, ships and flames, the overlays, and the labels on top.
#include "enemies/boss_state.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "platform/platform.h"
#include "play/continue_prompt.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_frame.h"
#include "play/shots.h"
#include "shell/overlay.h"
#include "shell/draw_state.h"
#include "shell/hud.h"
#include "shell/session.h"
#include "stages/scroll.h"

namespace {

// The force field's angle is kept in half-degrees.
constexpr double HALF_DEGREE_TO_RAD = 0.008726646192371845;
constexpr int BULLET_KIND_SPUN = 20;  // drawn at its spin, not its heading
constexpr int STAGE_ICON_DIM_FRAME = 10380;

double SpriteAngle(double degrees) { return degrees * DEG_TO_RAD_SINGLE; }

void SetFullBrightness() { SetDrawBrightness(255, 255, 255); }

// A fully opaque object also resets the brightness; a translucent one keeps it.
void SetObjectOpacity(int slot) {
  if (objAlpha[slot] == 255.0) {
    SetBlendMode(0, 0);
    SetFullBrightness();
  } else {
    SetBlendMode(1, TruncToInt(objAlpha[slot]));
  }
}

// Red for a hit by player index 0, blue for player index 1. Ground enemies
// tint only at the full value, so they flash for one frame, the others for the
// two frames the flash takes to fade. True when a tint was set.
bool SetHitTint(int slot, bool fullValueOnly) {
  int flash = objHitFlash[slot];
  if (fullValueOnly ? flash == 2 : flash > 0) {
    SetDrawBrightness(255, 55, 55);
    return true;
  }
  if (fullValueOnly ? flash == -2 : flash < 0) {
    SetDrawBrightness(55, 55, 255);
    return true;
  }
  return false;
}

// A picture stretched to the w x h box centred on the field point (x, y).
void DrawStretchedAround(double x, double y, double w, double h, int image) {
  DrawGraphicStretched(FieldToScreenX(x - w / 2), FieldToScreenY(y - h / 2), FieldToScreenX(x + w / 2),
                       FieldToScreenY(y + h / 2), image, 1);
}

void DrawRotatedAt(double x, double y, double scale, double degrees, int image, int mirror) {
  DrawGraphicRotated(FieldToScreenX(x), FieldToScreenY(y), scale, SpriteAngle(degrees), image, 1, mirror);
}

void DrawByMode(int slot) {
  switch (objDrawMode[slot]) {
    case 0: DrawRotatedAt(objX[slot], objY[slot], objScale[slot], objSpin[slot], objImage[slot], objMirror[slot]); break;
    case 3: DrawStretchedAround(objX[slot], objY[slot], objDrawW[slot], objDrawH[slot], objImage[slot]); break;
    default: break;
  }
}

void DrawEnemyRange(int first, int last, bool fullValueTintOnly) {
  for (int slot = first; slot <= last; ++slot) {
    if (objAge[slot] <= 0) continue;
    SetObjectOpacity(slot);
    bool tinted = SetHitTint(slot, fullValueTintOnly);
    DrawByMode(slot);
    if (tinted) SetFullBrightness();
  }
}

// Explosions, bomb pieces, items and bullets: plain rotated sprites.
void DrawSpriteRange(int first, int last, bool atSpin) {
  for (int slot = first; slot <= last; ++slot) {
    if (objAge[slot] <= 0) continue;
    DrawRotatedAt(objX[slot], objY[slot], objScale[slot], atSpin ? objSpin[slot] : objAngle[slot], objImage[slot], 0);
  }
}

void DrawBackgroundLayers() {
  for (int i = 0; i < 2; ++i) {
    if (bgLayerOn[i] != 1) continue;
    if (bgAlpha[i] == 255.0) {
      SetBlendMode(0, 0);
    } else {
      SetBlendMode(1, TruncToInt(bgAlpha[i]));
    }
    DrawGraphicPart(fieldLeft, 0, TruncToInt(cameraX), TruncToInt(bgScrollY[i]), 480, 480, bgImage[i], 1, 0);
  }
}

// Flying enemies cast a shadow a third of the way toward a fixed point low in
// the field, fading in over their first 64 drawn frames.
void DrawFlyingShadows() {
  for (int slot = 500; slot <= 599; ++slot) {
    if (objAge[slot] <= 0 || objShadow[slot] == -1) continue;
    if (objShadow[slot] < 64) objShadow[slot] += 1;
    SetBlendMode(1, objShadow[slot]);
    SetDrawBrightness(0, 0, 0);
    double sx = (2 * objX[slot] + 228) / 3;
    double sy = (2 * objY[slot] + 320) / 3;
    if (objDrawMode[slot] == 0) {
      DrawRotatedAt(sx, sy, 0.5, objSpin[slot], objImage[slot], objMirror[slot]);
    } else if (objDrawMode[slot] == 3) {
      DrawStretchedAround(sx, sy, objDrawW[slot] / 2, objDrawH[slot] / 2, objImage[slot]);
    }
    SetBlendMode(1, 255);
    SetFullBrightness();
  }
}

void DrawStageIcon() {
  DrawGraphicPart(140, 0, 0, 0, 360, 480, stageIconImage, 1, 0);
  if (sceneFrame >= STAGE_ICON_DIM_FRAME) {
    SetBlendMode(1, 64);
    DrawRectangle(140, 0, 500, 480, EncodeScreenColor(0, 0, 0), 1);
    SetBlendMode(1, 255);
    SetFullBrightness();
  }
}

void DrawMainShots(int p) {
  for (int e = 0; e < 40; ++e) {
    if (shotAlive[p][e] == 0) continue;
    int kind = shotKind[p][e];
    if (kind < 100) {
      DrawRotatedAt(shotX[p][e], shotY[p][e], 1.0, shotAngle[p][e], shotImage[p][e], 0);
    } else if (kind >= 101 && kind <= 107) {
      // Lasers widen by 6 pixels on each side per level.
      double halfWidth = 12.0 + 6.0 * (kind - 101);
      DrawStretchedAround(shotX[p][e], shotY[p][e], 2 * halfWidth, 48.0, shotImage[p][e]);
    }
  }
}

void DrawOptionShots(int p) {
  for (int e = 0; e < 80; ++e) {
    if (optShotAlive[p][e] == 0) continue;
    DrawRotatedAt(optShotX[p][e], optShotY[p][e], 1.0, optShotAngle[p][e], optShotImage[p][e], 0);
  }
}

void DrawForceField(int p) {
  int ship = playerShip[p];
  if (ship < 0 || ship > 1) return;
  SetBlendMode(1, 128);
  DrawGraphicRotated(FieldToScreenX(playerX[p]), FieldToScreenY(playerY[p] - 6), shieldScale[p],
                     shieldAngle[p] * HALF_DEGREE_TO_RAD, forceFieldImages[ship], 1, 0);
  SetBlendMode(0, 0);
}

void DrawShip(int p) {
  // Half transparent while invincible, but not during the respawn blink.
  if (playerInvincible[p] > 0 && playerRespawnTimer[p] == 0) SetBlendMode(1, 128);
  DrawRotatedAt(playerX[p], playerY[p] + 12, shipScale[p], shipSpin[p], playerImage[p], 0);
  SetBlendMode(0, 0);
}

void DrawThruster(int p) {
  int cell = thrusterCell[p];
  if (cell < 0 || cell > 3) return;
  DrawGraphicRotated(FieldToScreenX(playerX[p]), FieldToScreenY(playerY[p]), shipScale[p], 0.0,
                     thrusterImages[p][cell], 1, 0);
}

// Overlays stand in the field window but do not follow the camera.
void DrawOverlays() {
  for (int e = 0; e < 10; ++e) {
    if (overlayAge[e] == 0) continue;
    double x = fieldLeft + overlayX[e], y = overlayY[e];
    if (overlayMode[e] == 100) {
      double w = overlayW[e], h = overlayH[e];
      DrawGraphicStretched(TruncToInt(x - w / 2), TruncToInt(y - h / 2), TruncToInt(x + w / 2),
                           TruncToInt(y + h / 2), overlayImage[e], 1);
    } else {
      DrawGraphicAt(TruncToInt(x), TruncToInt(y), overlayImage[e], 1);
    }
  }
}

void DrawContinuePrompt() {
  DrawAtlasPart(0, 288, 360, 24, fieldLeft, 120);
  // The countdown digit in large type: seconds left, 0..9.
  int digit = continueTimer / 60;
  if (digit < 0 || digit > 9) return;
  DrawGraphicRotated(fieldLeft + 192, 240, 4.0, 0.0, hudImages[2 + digit], 1, 0);
}

}  // namespace

int FieldToScreenX(double x) { return TruncToInt(fieldLeft - cameraX + x); }
int FieldToScreenY(double y) { return TruncToInt(y); }

void DrawPlayerShadow(int player) {
  int p = player;
  if (p < 0 || p > 1) return;
  SetBlendMode(1, 64);
  SetDrawBrightness(0, 0, 0);
  // A fifth of the way toward the same point as the enemies' shadows: the
  // ship flies lower than they do.
  double sx = (4 * playerX[p] + 228) / 5;
  double sy = (4 * playerY[p] + 320) / 5;
  DrawGraphicStretched(FieldToScreenX(sx), FieldToScreenY(sy), FieldToScreenX(sx + 24), FieldToScreenY(sy + 36),
                       playerImage[p], 1);
  sx = (4 * optionX[p] + 228) / 5;
  sy = (4 * optionY[p] + 320) / 5;
  DrawGraphicStretched(FieldToScreenX(sx), FieldToScreenY(sy + 8), FieldToScreenX(sx + 12),
                       FieldToScreenY(sy + 24), optionImage[p], 1);
  SetBlendMode(1, 255);
  SetFullBrightness();
}

void DrawPlayScene() {
  DrawBackgroundLayers();
  // Ground layer: never tinted, never mirrored.
  for (int slot = 0; slot <= 99; ++slot) {
    if (objAge[slot] <= 0) continue;
    SetObjectOpacity(slot);
    DrawRotatedAt(objX[slot], objY[slot], objScale[slot], objAngle[slot], objImage[slot], 0);
  }
  DrawEnemyRange(100, 199, true);
  DrawEnemyRange(200, 299, false);
  DrawEnemyRange(300, 399, false);
  DrawFlyingShadows();
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] == 1) DrawPlayerShadow(p);
  }
  if (showStageIcon == 1) DrawStageIcon();
  DrawEnemyRange(500, 599, false);
  SetBlendMode(0, 0);
  DrawSpriteRange(600, 699, false);
  DrawSpriteRange(800, 849, false);
  DrawSpriteRange(850, 899, false);
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] == 1) DrawMainShots(p);
  }
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] == 1) DrawOptionShots(p);
  }
  DrawSpriteRange(700, 799, true);
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] == 1 && playerShieldTimer[p] != 0) DrawForceField(p);
  }
  for (int p = 0; p < 2; ++p) {
    if (shipVisible[p] != 0 && playerActive[p] == 1) {
      DrawGraphicAt(FieldToScreenX(optionX[p] - 12), FieldToScreenY(optionY[p] - 12), optionImage[p], 1);
    }
  }
  for (int p = 0; p < 2; ++p) {
    if (shipVisible[p] != 0) DrawShip(p);
  }
  DrawSpriteRange(1100, 1199, false);
  for (int slot = 1200; slot <= 1999; ++slot) {
    if (objAge[slot] <= 0) continue;
    double angle = objKind[slot] == BULLET_KIND_SPUN ? objSpin[slot] : objAngle[slot];
    DrawRotatedAt(objX[slot], objY[slot], objScale[slot], angle, objImage[slot], 0);
  }
  DrawSpriteRange(2000, 2999, false);
  for (int p = 0; p < 2; ++p) {
    if (thrusterOn[p] != 0) DrawThruster(p);
  }
  DrawOverlays();
  if (playerPaused[0] == 1) DrawAtlasPart(360, 48, 108, 12, fieldLeft + 132, 228);
  if (playerPaused[1] == 1) DrawAtlasPart(360, 60, 108, 12, fieldLeft + 132, 240);
  if (playMode == 0) DrawContinuePrompt();
  for (int p = 0; p < 2; ++p) {
    if (gameOverTimer[p] > 0) {
      DrawAtlasPart(360, 24, 108, 12, p == 0 ? fieldLeft : fieldLeft + 252, 0);
    } else if (playerActive[p] == 1) {
      DrawPlayerScore(p);
    }
  }
}
