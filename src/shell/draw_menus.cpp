// The menu screens: title, ship select, game over, name entry, and the
// drifting backdrop behind them.
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_frame.h"
#include "shell/draw_state.h"
#include "shell/game_over.h"
#include "shell/hud.h"
#include "shell/session.h"

namespace {

void DrawPartOf(int image, int sx, int sy, int w, int h, int x, int y) {
  DrawGraphicPart(x, y, sx, sy, w, h, image, 1, 0);
}

// The copy that drifts up a pixel every second frame, wrapping at the top.
void ScrollAndDrawBackdropUp(int picture) {
  if (backdropTickY >= 2) {
    backdropTickY = 0;
    backdropScrollYTotal += 1.0;
    backdropScrollY -= 1.0;
    if (backdropScrollY <= 0.0) {
      backdropScrollY = 480.0;
      backdropScrollYTotal = 0.0;
    }
  }
  double sy = backdropScrollY;
  DrawPartOf(picture, 0, TruncToInt(480.0 - sy), 360, TruncToInt(sy), fieldLeft, 0);
  DrawPartOf(picture, 0, 0, 360, TruncToInt(480.0 - sy), fieldLeft, TruncToInt(sy));
}

void DrawPlayerLabels() {
  for (int p = 0; p < 2; ++p) {
    if (showPlayerLabel[p] != 0) DrawPlayerScore(p);
  }
}

}  // namespace

void DrawMenuBackdrop() {
  int picture = bgImage[1];
  SetBlendMode(1, 128);
  backdropTickX += 1;
  backdropTickY += 1;
  if (backdropTickX >= 2) {
    backdropTickX = 0;
    backdropScrollX += 1.0;
    backdropScrollXTotal += 1.0;
  }
  if (backdropScrollX >= 360.0) {
    backdropScrollX = 0.0;
    backdropScrollXTotal = 0.0;
  }
  double sx = backdropScrollX;
  DrawPartOf(picture, 0, 0, TruncToInt(500.0 - sx), 480, TruncToInt(fieldLeft + sx), 0);
  DrawPartOf(picture, TruncToInt(360.0 - sx), 0, TruncToInt(sx), 480, fieldLeft, 0);
  ScrollAndDrawBackdropUp(picture);
  SetBlendMode(0, 0);
}

void DrawMenuBackdropVertical() {
  SetBlendMode(1, 228);
  backdropTickY += 1;
  ScrollAndDrawBackdropUp(bgImage[1]);
  SetBlendMode(0, 0);
}

void DrawTitleScene() {
  DrawMenuBackdrop();
  DrawPartOf(titleImage, 0, 0, 360, 480, 140, 0);
  DrawPlayerLabels();
  int f = sceneFrame;
  if (f >= 490 && f <= 989) DrawAtlasPart(0, 240, 360, 24, 140, 72);
  if (f >= 500 && f <= 999) DrawAtlasPart(0, 408, 360, 24, 140, 96);
  // The rows come in one by one, ten frames apart, and leave in the same order.
  for (int k = 0; k < 10; ++k) {
    if (f >= 510 + 10 * k && f <= 1009 + 10 * k) DrawRankingRow(k);
  }
}

void DrawSelectScene() {
  int atlas = bgImage[0];
  DrawMenuBackdropVertical();
  DrawPartOf(atlas, 0, 0, 360, 96, fieldLeft, 0);
  for (int p = 0; p < 2; ++p) {
    int x0 = fieldLeft + 180 * p;
    if (playerActive[p] == 0) {
      // One strip while no credit is left, another while there are credits.
      DrawPartOf(atlas, 456, credits == 0 ? 120 : 96, 180, 24, x0, 48);
    } else {
      DrawPartOf(atlas, 456, 48, 180, 24, x0, 48);
      DrawPartOf(atlas, 180 * playerShip[p], 48, 180, 480, x0, 48);
      DrawPartOf(atlas, 360, 24 * p, 96, 24, x0, 72);
      DrawPartOf(atlas, 456, 24 * playerShip[p], 120, 24, x0, 96);
    }
    if (selectStep[p] >= 1) {
      int xo = p == 0 ? fieldLeft : fieldLeft + 252;
      DrawPartOf(atlas, 456, 72, 180, 24, x0, 336);
      DrawPartOf(atlas, 360, 144 + 96 * optionMode[p], 96, 96, p == 0 ? fieldLeft + 96 : fieldLeft + 180, 360);
      DrawPartOf(atlas, 360, 48, 96, 24, xo, 360);
      DrawPartOf(atlas, 360, 72 + 24 * optionMode[p], 96, 24, xo, 384);
    }
    if (selectStep[p] >= 2) DrawPartOf(atlas, 456, 144, 180, 24, x0, 456);
  }
}

void DrawGameOverScene() {
  DrawMenuBackdrop();
  DrawPlayerLabels();
  DrawAtlasPart(0, 312, 360, 24, fieldLeft, 216);
}

void DrawNameEntryScene() {
  DrawMenuBackdrop();
  DrawAtlasPart(0, 408, 360, 24, 140, 96);
  for (int k = 0; k < 10; ++k) {
    if (k == newHiscorePlace) {
      DrawRankingRowEditing(k);
    } else {
      DrawRankingRow(k);
    }
  }
  // Near the end of the time the row being named blinks every 4 frames.
  if (sceneFrame >= 3400 && sceneFrame <= 3600) {
    if (sceneFrame % 8 >= 4) {
      DrawRankingRow(newHiscorePlace);
    } else {
      DrawRankingRowEditing(newHiscorePlace);
    }
  }
}
