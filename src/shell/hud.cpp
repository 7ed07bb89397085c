#include "shell/hud.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "enemies/boss_state.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/game_over.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace {

constexpr int DIGIT_W = 12;
constexpr int INITIALS_ROW = 48;
constexpr int INITIALS_BRIGHT_ROW = 72;

// Colour of the boss life bar: the first row whose threshold the hit points
// are above. Nothing at 0 or below: the bar keeps the last colour.
struct BossBarBand {
  int above;
  int r, g, b;
};
constexpr BossBarBand BOSS_BAR_BANDS[] = {
    {80000, 0, 255, 255}, {75000, 0, 255, 204}, {70000, 0, 255, 153}, {65000, 0, 255, 102},
    {60000, 0, 255, 51},  {55000, 51, 255, 0},  {50000, 102, 255, 0}, {45000, 153, 255, 0},
    {40000, 204, 255, 0}, {35000, 255, 255, 0}, {30000, 255, 255, 0}, {25000, 255, 204, 0},
    {20000, 255, 153, 0}, {15000, 255, 102, 0}, {0, 255, 51, 0},
};

int DigitHeight(int digitRow) { return digitRow == DIGITS_SMALL ? 12 : 24; }

void DrawDigit(int d, int x, int y, int digitRow) {
  DrawAtlasPart(DIGIT_W * d, digitRow, DIGIT_W, DigitHeight(digitRow), x, y);
}

// The ranking row of the current difficulty; -1 when the place or the
// difficulty would reach outside the tables.
int RankingEntry(int place) {
  if (place < 0 || place > 9) return -1;
  long long i = static_cast<long long>(difficulty) * 10 + place;
  return i >= 0 && i < HISCORE_ENTRIES ? static_cast<int>(i) : -1;
}

// editing: the row being named, with its place, score and chosen initial lit.
void DrawRankingRowLit(int place, bool editing) {
  int i = RankingEntry(place);
  if (i < 0) return;
  int y = 120 + 24 * place;
  if (place < 9) {
    DrawDigit(place + 1, fieldLeft + 24, y, editing ? DIGITS_TALL_BRIGHT : DIGITS_TALL);
  } else {
    // Place 10 has two digits and is never lit.
    DrawDigit(1, fieldLeft + 12, y, DIGITS_TALL);
    DrawDigit(0, fieldLeft + 24, y, DIGITS_TALL);
  }
  const int initials[3] = {hiscoreInitial1[i], hiscoreInitial2[i], hiscoreInitial3[i]};
  for (int j = 0; j < 3; ++j) {
    int row = editing && selectStep[0] == j ? INITIALS_BRIGHT_ROW : INITIALS_ROW;
    DrawAtlasPart(12 * initials[j], row, 12, 24, fieldLeft + 60 + 12 * j, y);
  }
  DrawAtlasPart(24 * (hiscoreShip[i] + 1), 432, 24, 24, fieldLeft + 144, y);
  DrawAtlasPart(24 * (hiscoreOption[i] + 1), 456, 24, 24, fieldLeft + 168, y);
  DrawNumber(hiscoreScore[i], fieldLeft + 336, y, editing ? DIGITS_TALL_BRIGHT : DIGITS_TALL);
}

void DrawLives(int p) {
  int y = bossGauge > 0 ? 48 : 24;
  lifeIconTick[p] += 1;
  if (lifeIconTick[p] >= 8) {
    lifeIconCell[p] += 1;
    lifeIconTick[p] = 0;
  }
  if (lifeIconCell[p] >= 4) {
    // A rest on the first cell before the next round of the animation.
    lifeIconCell[p] = 0;
    lifeIconTick[p] = -240;
  }
  int iconX = 24 * lifeIconCell[p] + (p == 0 ? 0 : 120);
  int lives = playerLives[p];
  int firstX = fieldLeft + (p == 0 ? 0 : 336);
  if (lives >= 1 && lives <= 6) {
    for (int n = 0; n < lives; ++n) DrawAtlasPart(iconX, 192, 24, 24, firstX + (p == 0 ? 24 : -24) * n, y);
  } else if (lives >= 7 && lives <= 99) {
    DrawAtlasPart(iconX, 192, 24, 24, firstX, y);
    int unitsX = p == 0 ? (lives <= 9 ? 24 : 36) : 324;
    DrawNumber(lives, fieldLeft + unitsX, y + 12, DIGITS_SMALL);
  }
}

// The bombs and item gauge of one player: x0 is the left of the player's half,
// bomb pip i stands at pipX + 12 i and gauge cell i at cellX + 6 i.
void DrawBombsAndGauge(int p, int x0, int pipX, int cellX) {
  int stock = bombStock[p];
  if (stock == 6) {
    int phase = sceneFrame % 16;
    if (phase < 0) phase += 16;
    DrawGraphicAt(fieldLeft + x0, 456, hudImages[12 + phase / 4], 1);
  } else if (stock > 6) {
    DrawGraphicAt(fieldLeft + x0, 456, hudImages[16], 1);
  } else {
    for (int i = 1; i <= 5; ++i) {
      if (stock >= i) DrawAtlasPart(0, 432, 24, 24, fieldLeft + pipX + 12 * i, 456);
    }
    for (int i = 1; i <= 18; ++i) {
      if (itemGauge[p] >= i) DrawAtlasPart(0, 468, 6, 12, fieldLeft + cellX + 6 * i, 456);
    }
    for (int i = 1; i <= 18; ++i) {
      if (itemGauge[p] - 18 >= i) DrawAtlasPart(0, 468, 6, 12, fieldLeft + cellX + 6 * i, 468);
    }
  }
}

// The stage bonus as the stage clear pays it, in 64 bits so that huge counts
// compare rightly.
std::int64_t StageBonus(int p) {
  std::int64_t weighted = 0;
  for (int k = 1; k <= 10; ++k) weighted += static_cast<std::int64_t>(k) * itemCount[p][k];
  return 100 * (itemCount[p][0] + 10 * weighted);
}

}  // namespace

int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}

void DrawAtlasPart(int sx, int sy, int w, int h, int x, int y) {
  DrawGraphicPart(x, y, sx, sy, w, h, frameImage, 1, 0);
}

void DrawNumber(int n, int unitsX, int y, int digitRow) {
  if (n < 0) n = 0;
  int x = unitsX;
  do {
    DrawDigit(n % 10, x, y, digitRow);
    n /= 10;
    x -= DIGIT_W;
  } while (n > 0);
}

void DrawPlayerScore(int player) {
  if (player == 0) {
    DrawAtlasPart(360, 168, 96, 12, fieldLeft + 12, 0);
    DrawNumber(playerScore[0], fieldLeft + 96, 12, DIGITS_SMALL);
  } else if (player == 1) {
    DrawAtlasPart(360, 180, 96, 12, fieldLeft + 252, 0);
    DrawNumber(playerScore[1], fieldLeft + 336, 12, DIGITS_SMALL);
  }
}

void DrawHiScore() {
  DrawAtlasPart(360, 0, 96, 12, fieldLeft + 132, 0);
  int i = RankingEntry(0);
  DrawNumber(i >= 0 ? hiscoreScore[i] : 0, fieldLeft + 216, 12, DIGITS_SMALL);
}

void DrawStageLabel() {
  DrawAtlasPart(360, 72, 48, 12, fieldLeft + 276, 32);
  DrawNumber(stageNumber, fieldLeft + 336, 32, DIGITS_SMALL);
}

void DrawDifficultyLabel() {
  DrawAtlasPart(360, 216, 96, 24, fieldLeft + 96, 24);
  DrawAtlasPart(360, 240 + 24 * difficulty, 96, 24, fieldLeft + 180, 24);
}

void DrawBossLifeBar() {
  for (const BossBarBand& band : BOSS_BAR_BANDS) {
    if (bossHp > band.above) {
      fillColor = EncodeScreenColor(band.r, band.g, band.b);
      break;
    }
  }
  // The last tenth of the boss's strength shows red.
  if (bossHp < bossHpMax / 10) fillColor = EncodeScreenColor(255, 0, 0);
  DrawRectangle(fieldLeft + 6, 28, fieldLeft + 6 + bossGauge, 40, fillColor, 1);
  DrawAtlasPart(0, 216, 360, 24, fieldLeft, 24);
}

void DrawLivesP1() { DrawLives(0); }
void DrawLivesP2() { DrawLives(1); }

void DrawPowerGauge() {
  DrawAtlasPart(0, 264, 360, 24, fieldLeft, 456);
  if (playerActive[0] == 1) DrawBombsAndGauge(0, 0, -12, 54);
  if (playerActive[1] == 1) DrawBombsAndGauge(1, 180, 178, 244);
}

void DrawVersusResult() {
  std::int64_t b0 = StageBonus(0), b1 = StageBonus(1);
  int left = 4, right = 5;
  if (b0 > b1) {
    left = 0;
    right = 3;
  } else if (b0 < b1) {
    left = 1;
    right = 2;
  }
  DrawGraphicAt(fieldLeft, 384, resultImages[left], 1);
  DrawGraphicAt(fieldLeft + 180, 384, resultImages[right], 1);
}

void DrawRankingRow(int place) { DrawRankingRowLit(place, false); }
void DrawRankingRowEditing(int place) { DrawRankingRowLit(place, true); }

// Only wallpapers 1 to 3 exist; any other value loaded none, so it gets the
// plain borders rather than a wallpaper that is not there.
void DrawSideBorders() {
  if (wallpaperChoice >= 1 && wallpaperChoice <= 3) {
    DrawGraphicPart(0, 0, 0, 0, 640, 480, wallpaperImage[0], 1, 0);
  } else {
    fillColor = EncodeScreenColor(10, 10, 10);
    DrawRectangle(0, 0, 140, 480, fillColor, 1);
    DrawRectangle(500, 0, 640, 480, fillColor, 1);
  }
}
