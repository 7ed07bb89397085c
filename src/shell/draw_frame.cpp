#include "shell/draw_frame.h"

#include "enemies/boss_state.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/hud.h"
#include "shell/session.h"

void DrawFrame() {
  ClearDrawTargetAll();
  switch (gameScene) {
    case 1: DrawTitleScene(); break;
    case 2: DrawSelectScene(); break;
    case 3: DrawPlayScene(); break;
    case 4: DrawGameOverScene(); break;
    case 5: DrawNameEntryScene(); break;
    default: break;
  }
  if (showHiScore == 1) DrawHiScore();
  if (showLives[0] == 1) DrawLivesP1();
  if (showLives[1] == 1) DrawLivesP2();
  // The gauge draws both players; each flag set draws it once more.
  if (showPowerGauge[0] == 1) DrawPowerGauge();
  if (showPowerGauge[1] == 1) DrawPowerGauge();
  if (showTopStrip == 1) DrawAtlasPart(0, 360, 360, 24, fieldLeft, 48);
  if (showBottomStrip == 1) DrawAtlasPart(0, 384, 360, 24, fieldLeft, 360);
  if (showVersusResult == 1) DrawVersusResult();
  if (showStageLabel == 1) DrawStageLabel();
  if (showDifficulty == 1) DrawDifficultyLabel();
  if (bossGauge > 0) DrawBossLifeBar();
  if (fadeTimer > 0) DrawFadeOverlay();
  DrawSideBorders();
  DrawFps();
}

void DrawFadeOverlay() {
  fadeAlpha += fadeStep;
  fadeTimer -= 1;
  switch (fadeColor) {
    case 0: fillColor = EncodeScreenColor(0, 0, 0); break;
    case 1: fillColor = EncodeScreenColor(255, 255, 255); break;
    case 2: fillColor = EncodeScreenColor(255, 55, 55); break;
    case 3: fillColor = EncodeScreenColor(55, 55, 255); break;
    default: break;  // an unknown colour keeps the last box's
  }
  // The alpha goes to the platform as it stands, also past 0..255: the box
  // stays clear or solid for the frames beyond.
  SetBlendMode(1, fadeAlpha);
  DrawRectangle(fieldLeft, 0, fieldLeft + 360, 480, fillColor, 1);
  SetBlendMode(0, 0);
}

void DrawFps() {
  int n = TruncToInt(fps);
  DrawNumber(n, fieldLeft + 456, 468, DIGITS_SMALL);
}
