/*
 * Checks the HUD's drawing functions: a test writes the globals one of them reads, calls it and
 * compares the platform's log with strings built by the fixture. Comparing the whole log also
 * fixes the order of the draws, while filters such as SmallDigitsAt pick out one kind of draw.
 * Globals are put back only in TearDown, so the table-driven loops set their inputs and empty the
 * log for every case.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "enemies/boss_state.h"
#include "play/player.h"
#include "shell/draw_state.h"
#include "shell/hud.h"
#include "shell/settings.h"

namespace {

class HudTest : public DrawTest {};

// The small digits drawn by a call, as (digit, x) pairs from the log.
std::vector<std::pair<int, int>> SmallDigitsAt(const std::vector<std::string>& calls, int y) {
  // Only 12 x 12 parts from the atlas's top row count, which leaves out labels, icons and the
  // 24-high figures. The source column gives the digit, so sx 84 is a 7.
  std::vector<std::pair<int, int>> digits;
  for (const std::string& c : calls) {
    int x = 0, yy = 0, sx = 0, sy = 0, w = 0, h = 0, pic = 0;
    if (std::sscanf(c.c_str(), "DrawGraphicPart %d %d %d %d %d %d %d", &x, &yy, &sx, &sy, &w, &h, &pic) == 7 &&
        pic == FRAME_PIC && yy == y && sy == 0 && w == 12 && h == 12) {
      digits.push_back({sx / 12, x});
    }
  }
  return digits;
}

// The units digit sits at x 236 for player index 0 and 476 for index 1, and each further digit
// goes 12 to the left: in 1234567 the 1 lands at 236 - 6 x 12 = 164.
TEST_F(HudTest, ScoresRunRightToLeftFromTheUnitsDigit) {
  struct Case {
    int player, score;
    std::vector<std::pair<int, int>> digits;  // (digit, screen x), units first
  };
  const Case cases[] = {
      {0, 0, {{0, 236}}},
      {0, 1234567, {{7, 236}, {6, 224}, {5, 212}, {4, 200}, {3, 188}, {2, 176}, {1, 164}}},
      {1, 90, {{0, 476}, {9, 464}}},
      {0, -5, {{0, 236}}},  // never shown: a broken score reads as 0
  };
  for (const Case& c : cases) {
    Clear();
    playerScore[c.player] = c.score;
    DrawPlayerScore(c.player);
    std::vector<std::string> calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], c.player == 0 ? Part(152, 0, 360, 168, 96, 12) : Part(392, 0, 360, 180, 96, 12));
    EXPECT_EQ(SmallDigitsAt(calls, 12), c.digits) << "score " << c.score;
  }
}

// Five lives are five icons, but eight or twelve are one icon and a figure. Index 0 builds from
// the left, so its units digit moves from x 164 to 176 when a second digit comes in; index 1
// builds from the right. Counts of 0, -1 and 100 draw nothing, and a boss gauge above zero moves
// the row from y 24 down to 48.
TEST_F(HudTest, LivesByCountAndRow) {
  struct Case {
    int player, lives, bossGauge;
    int y;
    std::vector<int> iconX;                    // screen x of each icon
    std::vector<std::pair<int, int>> digits;  // (digit, x) at y + 12
  };
  const Case cases[] = {
      {0, 5, 100, 48, {140, 164, 188, 212, 236}, {}},
      {1, 3, 0, 24, {476, 452, 428}, {}},
      {0, 8, 0, 24, {140}, {{8, 164}}},
      {1, 12, 0, 24, {476}, {{2, 464}, {1, 452}}},
      {0, 12, 0, 24, {140}, {{2, 176}, {1, 164}}},
      {0, 0, 0, 24, {}, {}},
      {1, -1, 0, 24, {}, {}},  // two lives lost in one frame
      {0, 100, 0, 24, {}, {}},
  };
  for (const Case& c : cases) {
    Clear();
    playerLives[c.player] = c.lives;
    bossGauge = c.bossGauge;
    // Drawing the lives moves these two on, so they are zeroed to keep every case on cell 0.
    lifeIconTick[c.player] = 0;
    lifeIconCell[c.player] = 0;
    if (c.player == 0) {
      DrawLivesP1();
    } else {
      DrawLivesP2();
    }
    std::vector<std::string> calls = Calls();
    std::vector<int> icons;
    int cellX = c.player == 0 ? 0 : 120;
    for (const std::string& call : calls) {
      int x = 0, y = 0, sx = 0, sy = 0;
      if (std::sscanf(call.c_str(), "DrawGraphicPart %d %d %d %d 24 24", &x, &y, &sx, &sy) == 4 && sy == 192) {
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(sx, cellX);
        icons.push_back(x);
      }
    }
    EXPECT_EQ(icons, c.iconX) << "player " << c.player << " lives " << c.lives;
    EXPECT_EQ(SmallDigitsAt(calls, c.y + 12), c.digits) << "player " << c.player << " lives " << c.lives;
  }
}

TEST_F(HudTest, LifeIconsAnimateFourCellsThenRest) {
  playerLives[0] = 1;
  bossGauge = 0;
  std::vector<int> cells;
  // Each entry is the cell left after a draw, so the eighth call, entry 7, is the first to step.
  // The rest on cell 0 lasts 248 draws, from entry 31 up to the step at entry 279.
  for (int frame = 0; frame < 40 + 248 + 8; ++frame) {
    DrawLivesP1();
    cells.push_back(lifeIconCell[0]);
  }
  // 8 frames on each of the cells 0..3, then back on 0 for the rest.
  EXPECT_EQ(cells[6], 0);
  EXPECT_EQ(cells[7], 1);
  EXPECT_EQ(cells[15], 2);
  EXPECT_EQ(cells[23], 3);
  EXPECT_EQ(cells[31], 0);
  EXPECT_EQ(cells[31 + 247], 0);
  EXPECT_EQ(cells[31 + 248], 1);
  Clear();
  lifeIconCell[0] = 2;
  lifeIconTick[0] = 0;
  DrawLivesP1();
  EXPECT_EQ(Calls().back(), Part(140, 24, 48, 192, 24, 24));
}

// The bar is 200 long whatever the hit points, as its right end is 146 + bossGauge; hit points and
// maximum only choose the colour.
TEST_F(HudTest, BossBarColourBands) {
  struct Case {
    int hp, hpMax;
    int color;
  };
  const Case cases[] = {
      {30001, 30000, 0xFFFF00}, {35001, 30000, 0xFFFF00}, {2000, 30000, 0xFF0000},
      {85000, 90000, 0x00FFFF}, {15001, 20000, 0xFF6600}, {5000, 20000, 0xFF3300},
  };
  for (const Case& c : cases) {
    Clear();
    bossHp = c.hp;
    bossHpMax = c.hpMax;
    bossGauge = 200;
    DrawBossLifeBar();
    EXPECT_EQ(Count("DrawRectangle 146 28 346 40 " + std::to_string(c.color) + " 1"), 1) << "hp " << c.hp;
    EXPECT_EQ(Calls().back(), Part(140, 24, 0, 216, 360, 24));
  }
  // Out of hit points with no strength to compare: the last colour stays.
  fillColor = 0x123456;
  bossHp = 0;
  bossHpMax = 0;
  Clear();
  DrawBossLifeBar();
  // None of the bands above uses 0x123456, so finding it shows that the fill colour was left
  // alone.
  EXPECT_EQ(Count("DrawRectangle 146 28 346 40 " + std::to_string(0x123456) + " 1"), 1);
}

TEST_F(HudTest, BombGaugeMaximumPicturesPipsAndItemCells) {
  playerActive[0] = 1;
  bombStock[0] = 6;
  std::vector<int> shown;
  // The loop counts with the global itself because the picture at a stock of 6 follows sceneFrame:
  // four frames on each of 12 to 15, then round again. Frame 21 gives 12 + 5 / 4 = 13.
  for (sceneFrame = 0; sceneFrame < 32; ++sceneFrame) {
    Clear();
    DrawPowerGauge();
    for (int i = 12; i <= 16; ++i)
      if (Count(At(140, 456, HudPic(i))) == 1) shown.push_back(i);
  }
  ASSERT_EQ(shown.size(), 32u);
  for (int f = 0; f < 32; ++f) EXPECT_EQ(shown[f], 12 + (f % 16) / 4) << "frame " << f;

  bombStock[0] = 7;
  Clear();
  DrawPowerGauge();
  EXPECT_EQ(Count(At(140, 456, HudPic(16))), 1);

  // Player index 1: three pips from x 190 and 20 items (a full row and two).
  playerActive[0] = 0;
  playerActive[1] = 1;
  bombStock[1] = 3;
  itemGauge[1] = 20;
  Clear();
  DrawPowerGauge();
  std::vector<std::string> calls = Calls();
  EXPECT_EQ(calls[0], Part(140, 456, 0, 264, 360, 24));
  std::vector<std::string> want = {Part(330, 456, 0, 432, 24, 24), Part(342, 456, 0, 432, 24, 24),
                                   Part(354, 456, 0, 432, 24, 24)};
  // Eighteen cells, 6 apart, fill the upper row from x 390 to 492; items 19 and 20 start again at
  // 390, 12 lower.
  for (int i = 1; i <= 18; ++i) want.push_back(Part(384 + 6 * i, 456, 0, 468, 6, 12));
  for (int i = 1; i <= 2; ++i) want.push_back(Part(384 + 6 * i, 468, 0, 468, 6, 12));
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()), want);
}

// The weighted bonus decides, not the number of items, so in the third case ten items tie with
// one. For a win, loss or tie of the left side the pictures are 0 and 3, 1 and 2, or 4 and 5.
// Counts not listed in a case are zero.
TEST_F(HudTest, VersusResultByStageBonus) {
  struct Case {
    int count0[11], count1[11];
    int left, right;
  };
  const Case cases[] = {
      {{10, 1}, {0, 1}, 0, 3},   // 100 x (10 + 10) against 100 x 10
      {{0}, {0, 0, 1}, 1, 2},
      {{10}, {0, 1}, 4, 5},      // ten kind-0 items are worth one kind-1 item
      {{0}, {0}, 4, 5},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 11; ++k) {
      itemCount[0][k] = c.count0[k];
      itemCount[1][k] = c.count1[k];
    }
    Clear();
    DrawVersusResult();
    EXPECT_EQ(Calls(), (std::vector<std::string>{At(140, 384, ResultPic(c.left)), At(320, 384, ResultPic(c.right))}));
  }
}

TEST_F(HudTest, RankingRowsPlacesInitialsIconsAndScore) {
  difficulty = 3;
  // The tables hold ten places per difficulty, so index 32 is the third place at difficulty 3. Its
  // row lies at y 120 + 24 x 2 = 168.
  int i = 3 * 10 + 2;
  hiscoreScore[i] = 4560;
  hiscoreInitial1[i] = 5;
  hiscoreInitial2[i] = 0;
  hiscoreInitial3[i] = 28;
  hiscoreShip[i] = 1;
  hiscoreOption[i] = 2;
  DrawRankingRow(2);
  int y = 168;
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         Part(164, y, 36, 96, 12, 24),                       // place 3
                         Part(200, y, 60, 48, 12, 24), Part(212, y, 0, 48, 12, 24), Part(224, y, 336, 48, 12, 24),
                         Part(284, y, 48, 432, 24, 24), Part(308, y, 72, 456, 24, 24),
                         Part(476, y, 0, 96, 12, 24), Part(464, y, 72, 96, 12, 24), Part(452, y, 60, 96, 12, 24),
                         Part(440, y, 48, 96, 12, 24)}));

  // The row being named: its place, score and the initial at the cursor lit.
  selectStep[0] = 1;
  Clear();
  DrawRankingRowEditing(2);
  std::vector<std::string> calls = Calls();
  // Lit glyphs lie 24 lower in the atlas: digits at 120 instead of 96, initials at 72 instead of
  // 48. Step 1 lights the middle initial. Entries 4 and 5 are the two icons, so entry 6 is the
  // units digit of the score.
  EXPECT_EQ(calls[0], Part(164, y, 36, 120, 12, 24));
  EXPECT_EQ(calls[1], Part(200, y, 60, 48, 12, 24));
  EXPECT_EQ(calls[2], Part(212, y, 0, 72, 12, 24));
  EXPECT_EQ(calls[3], Part(224, y, 336, 48, 12, 24));
  EXPECT_EQ(calls[6], Part(476, y, 0, 120, 12, 24));

  // Place 10 has two digits, never lit.
  Clear();
  DrawRankingRowEditing(9);
  calls = Calls();
  EXPECT_EQ(calls[0], Part(152, 336, 12, 96, 12, 24));
  EXPECT_EQ(calls[1], Part(164, 336, 0, 96, 12, 24));

  // A place outside the ranking, or a difficulty past the tables, draws nothing.
  Clear();
  DrawRankingRow(99);
  difficulty = 12;
  DrawRankingRow(0);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(HudTest, LabelsAndSideBorders) {
  difficulty = 4;
  // The hi-score label shows the first place of the current difficulty, index 4 x 10 = 40.
  hiscoreScore[40] = 77;
  stageNumber = 3;
  DrawHiScore();
  DrawStageLabel();
  DrawDifficultyLabel();
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         Part(272, 0, 360, 0, 96, 12), Digit(7, 356, 12), Digit(7, 344, 12),
                         Part(416, 32, 360, 72, 48, 12), Digit(3, 476, 32),
                         Part(236, 24, 360, 216, 96, 24), Part(320, 24, 360, 336, 96, 24)}));

  // Wallpapers 1 to 3 cover the sides; every other value has none loaded and
  // gets the plain borders.
  const std::vector<std::string> plain = {"EncodeScreenColor 10 10 10", "DrawRectangle 0 0 140 480 657930 1",
                                          "DrawRectangle 500 0 640 480 657930 1"};
  // Choices 1 to 3 share the handle in wallpaperImage[0], so here the choice only decides between
  // picture and borders.
  const std::vector<std::string> wallpaper = {Part(0, 0, 0, 0, 640, 480, WALLPAPER_PIC)};
  for (int choice : {0, 1, 2, 3, 4, 255, -1}) {
    wallpaperChoice = choice;
    Clear();
    DrawSideBorders();
    EXPECT_EQ(Calls(), choice >= 1 && choice <= 3 ? wallpaper : plain) << "wallpaper " << choice;
  }
}

}  // namespace
