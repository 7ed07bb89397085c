// The HUD: scores, labels, the boss life bar, lives, the bomb and item gauge,
// the two-player result, the ranking rows and the side borders. The game has
// no font; every label and digit is a rectangle of the HUD atlas frameImage.
// x positions are inside the field window (fieldLeft is added) unless a
// routine says otherwise.
#pragma once

void DrawPlayerScore(int player);
void DrawRankingRow(int place);
void DrawRankingRowEditing(int place);
void DrawVersusResult();
void DrawHiScore();
void DrawDifficultyLabel();
void DrawStageLabel();
void DrawBossLifeBar();
void DrawLivesP1();
void DrawLivesP2();
void DrawPowerGauge();
void DrawSideBorders();

// Digit rows of the HUD atlas.
constexpr int DIGITS_SMALL = 0;          // 12 x 12
constexpr int DIGITS_TALL = 96;          // 12 x 24
constexpr int DIGITS_TALL_BRIGHT = 120;  // 12 x 24, highlighted

// Part (sx, sy) w x h of the HUD atlas at screen (x, y).
void DrawAtlasPart(int sx, int sy, int w, int h, int x, int y);
// n in the digits of the atlas row digitRow, right to left from the units digit
// at screen (unitsX, y), 12 pixels a digit, no leading zeros, at least one
// digit. A negative n shows as 0.
void DrawNumber(int n, int unitsX, int y, int digitRow);
// The double as the platform's int: truncated toward zero, clamped to the int
// range, 0 for NaN.
int TruncToInt(double v);
