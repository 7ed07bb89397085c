/*
 * Checks whole scenes and the layers around them, from DrawFrame down to single overlays, against
 * the platform's log. MenuDrawTest turns the optional HUD parts off, so a test switches on just
 * what it looks for, and RankingRowsShown reads the ranking rows back from the log. Some drawing
 * functions also move state on as they draw, such as the fade timer and the backdrop's scroll, so
 * the tests look at globals as well as calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "enemies/boss_state.h"
#include "play/player.h"
#include "shell/draw_frame.h"
#include "shell/draw_state.h"
#include "shell/hud.h"
#include "shell/settings.h"

namespace {

class MenuDrawTest : public DrawTest {
 protected:
  // The base SetUp has to run first, since it saves the globals; a value written before it would
  // be put back by TearDown as if it were the original.
  void SetUp() override {
    DrawTest::SetUp();
    showHiScore = 0;
    showLives[0] = showLives[1] = 0;
    showPowerGauge[0] = showPowerGauge[1] = 0;
    showPlayerLabel[0] = showPlayerLabel[1] = 0;
    showStageLabel = showDifficulty = showStageIcon = showTopStrip = showBottomStrip = showVersusResult = 0;
    bossGauge = 0;
    fadeTimer = 0;
    wallpaperChoice = 0;
  }

  // Places of the ranking rows drawn, read from their place digits.
  static std::set<int> RankingRowsShown() {
    std::set<int> rows;
    // Rows count from 0, so row k shows place k + 1, plain or lit. Row 9 has two digits and is
    // found by its leading 1 at x 152.
    for (int k = 0; k < 10; ++k) {
      int y = 120 + 24 * k;
      std::string place = k < 9 ? Part(164, y, 12 * (k + 1), 96, 12, 24) : Part(152, y, 12, 96, 12, 24);
      std::string lit = Part(164, y, 12 * (k + 1), 120, 12, 24);
      if (Count(place) + Count(lit) > 0) rows.insert(k);
    }
    return rows;
  }
};

TEST_F(MenuDrawTest, FrameOrderSceneHudFadeBordersFps) {
  gameScene = 4;
  showHiScore = 1;
  showTopStrip = 1;
  showBottomStrip = 1;
  showStageLabel = 1;
  showDifficulty = 1;
  bossGauge = 10;
  bossHp = bossHpMax = 1000;
  fadeTimer = 5;
  fadeColor = 0;
  fps = 60.0;
  DrawFrame();
  std::vector<std::string> steps = {
      "ClearDrawTargetAll",
      Part(140, 216, 0, 312, 360, 24),  // the game-over screen
      Part(272, 0, 360, 0, 96, 12),     // hi-score label
      Part(140, 48, 0, 360, 360, 24),   // top strip
      Part(140, 360, 0, 384, 360, 24),  // bottom strip
      Part(416, 32, 360, 72, 48, 12),   // stage label
      Part(236, 24, 360, 216, 96, 24),  // difficulty label
      Part(140, 24, 0, 216, 360, 24),   // boss bar frame
      "DrawRectangle 140 0 500 480 0 1",  // fade box
      "DrawRectangle 0 0 140 480 657930 1",
      Digit(0, 596, 468),
      Digit(6, 584, 468),
  };
  // Each search starts after the last match, so other calls may lie between the steps, but a step
  // out of order is not found. The final check holds only if the last step is also the last call.
  int at = 0;
  for (const std::string& step : steps) {
    int found = IndexOf(step, at);
    EXPECT_GE(found, at) << step << " missing or out of order";
    if (found >= 0) at = found + 1;
  }
  EXPECT_EQ(at, static_cast<int>(Calls().size()));  // the fps figure comes last
}

TEST_F(MenuDrawTest, DrawingChangesOnlyBackdropFadeShadowsAndLifeIcons) {
  const std::set<std::string> mayChange = {
      "backdropTickX", "backdropTickY", "backdropScrollX", "backdropScrollXTotal", "backdropScrollY",
      "backdropScrollYTotal", "fadeAlpha", "fadeTimer", "fillColor", "objShadow", "lifeIconTick", "lifeIconCell"};
  showHiScore = showStageLabel = showDifficulty = showTopStrip = showBottomStrip = showVersusResult = 1;
  for (int p = 0; p < 2; ++p) {
    showLives[p] = showPowerGauge[p] = showPlayerLabel[p] = 1;
    playerActive[p] = 1;
    playerLives[p] = 3;
  }
  bossGauge = 100;
  objAge[520] = 3;
  objShadow[520] = 1;
  for (int scene = 1; scene <= 5; ++scene) {
    gameScene = scene;
    fadeTimer = 10;
    std::vector<std::vector<char>> before;
    for (const GlobalInfo& g : Globals()) {
      const char* bytes = static_cast<const char*>(g.data);
      before.emplace_back(bytes, bytes + BytesOf(g));
    }
    DrawFrame();
    std::size_t i = 0;
    for (const GlobalInfo& g : Globals()) {
      // The comparison runs for the exempt globals too, because i has to step with every entry of
      // Globals() to stay level with the copies in before.
      bool same = std::memcmp(before[i++].data(), g.data, BytesOf(g)) == 0;
      if (!mayChange.count(g.name)) {
        EXPECT_TRUE(same) << g.name << " changed in scene " << scene;
      }
    }
  }
}

TEST_F(MenuDrawTest, FpsFigureIsTheTruncatedRate) {
  struct Case {
    double fps;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {59.9, {Digit(9, 596, 468), Digit(5, 584, 468)}},
      {0.0, {Digit(0, 596, 468)}},
      {125.0, {Digit(5, 596, 468), Digit(2, 584, 468), Digit(1, 572, 468)}},
  };
  for (const Case& c : cases) {
    Clear();
    fps = c.fps;
    DrawFps();
    EXPECT_EQ(Calls(), c.calls) << "fps " << c.fps;
  }
}

TEST_F(MenuDrawTest, TitleRankingRowsComeAndGoTenFramesApart) {
  struct Case {
    int frame;
    std::set<int> rows;
    bool header, banner;
  };
  // Row 1 is missing at 515 and there at 520. On the way out the top rows leave first: at 1050
  // rows 0 to 4 have gone, and at 1100 the other five as well.
  const Case cases[] = {
      {489, {}, false, false},
      {515, {0}, true, true},
      {520, {0, 1}, true, true},
      {1005, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false},
      {1050, {5, 6, 7, 8, 9}, false, false},
      {1099, {9}, false, false},
      {1100, {}, false, false},
  };
  for (const Case& c : cases) {
    Clear();
    sceneFrame = c.frame;
    DrawTitleScene();
    EXPECT_EQ(RankingRowsShown(), c.rows) << "frame " << c.frame;
    EXPECT_EQ(Count(Part(140, 96, 0, 408, 360, 24)), c.header ? 1 : 0) << "frame " << c.frame;
    EXPECT_EQ(Count(Part(140, 72, 0, 240, 360, 24)), c.banner ? 1 : 0) << "frame " << c.frame;
  }
  // The backdrop takes calls 0 to 5, a blend, four parts and the return to opaque, which puts the
  // title picture at 6. The log read here is that of the last case, frame 1100.
  EXPECT_EQ(IndexOf(Part(140, 0, 0, 0, 360, 480, TITLE_PIC)), 6);  // over the backdrop
}

TEST_F(MenuDrawTest, FadeBoxAlphaFromFirstToLastFrame) {
  fadeTimer = 128;
  fadeAlpha = 256;
  fadeStep = -4;
  fadeColor = 1;
  std::vector<std::string> alphas;
  // Each call takes one off fadeTimer and adds fadeStep to fadeAlpha before it draws. The first
  // blend is therefore 256 - 4 = 252 and the 128th is 256 - 4 x 128 = -256, passed on without
  // stopping at 0.
  while (fadeTimer > 0) {
    Clear();
    DrawFadeOverlay();
    std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 4u);
    alphas.push_back(calls[1]);
    EXPECT_EQ(calls[2], "DrawRectangle 140 0 500 480 16777215 1");
    EXPECT_EQ(calls[3], Blend(0, 0));
  }
  ASSERT_EQ(alphas.size(), 128u);
  EXPECT_EQ(alphas.front(), Blend(1, 252));
  EXPECT_EQ(alphas.back(), Blend(1, -256));

  // An unknown colour keeps the last box's.
  fadeTimer = 1;
  fadeColor = 9;
  fillColor = 0xABCDEF;
  Clear();
  DrawFadeOverlay();
  EXPECT_EQ(Count("DrawRectangle 140 0 500 480 " + std::to_string(0xABCDEF) + " 1"), 1);
}

TEST_F(MenuDrawTest, BackdropDriftsAndWraps) {
  // With the ticks at 1 this call moves both copies by one: x goes from 359 to 360 and wraps to 0,
  // y goes from 1 to 0 and wraps to 480, and the y total reaches 480 and restarts at 0.
  backdropTickX = 1;
  backdropTickY = 1;
  backdropScrollX = 359.0;
  backdropScrollXTotal = 359.0;
  backdropScrollY = 1.0;
  backdropScrollYTotal = 479.0;
  DrawMenuBackdrop();
  EXPECT_EQ(backdropScrollX, 0.0);
  EXPECT_EQ(backdropScrollXTotal, 0.0);
  EXPECT_EQ(backdropScrollY, 480.0);
  EXPECT_EQ(backdropScrollYTotal, 0.0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         Blend(1, 128), Part(140, 0, 0, 0, 500, 480, BG1_PIC), Part(140, 0, 360, 0, 0, 480, BG1_PIC),
                         Part(140, 0, 0, 0, 360, 480, BG1_PIC), Part(140, 480, 0, 0, 360, 0, BG1_PIC), Blend(0, 0)}));

  // Mid-way, both copies are split in two.
  backdropTickX = backdropTickY = 0;
  // With the ticks at 0 nothing moves on this call. A scroll of 100 puts the first part at x 140 +
  // 100 and fills the gap from source x 360 - 100 = 260. A scroll of 300 starts the upper part at
  // source y 480 - 300 = 180.
  backdropScrollX = 100.0;
  backdropScrollY = 300.0;
  Clear();
  DrawMenuBackdrop();
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         Blend(1, 128), Part(240, 0, 0, 0, 400, 480, BG1_PIC), Part(140, 0, 260, 0, 100, 480, BG1_PIC),
                         Part(140, 0, 0, 180, 360, 300, BG1_PIC), Part(140, 300, 0, 0, 360, 180, BG1_PIC),
                         Blend(0, 0)}));

  // The select screen's copy only drifts up, more solid.
  backdropTickY = 1;
  Clear();
  DrawMenuBackdropVertical();
  EXPECT_EQ(backdropScrollY, 299.0);
  EXPECT_EQ(Calls().front(), Blend(1, 228));
  EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(MenuDrawTest, SelectScreenByJoinAndStep) {
  credits = 0;
  playerActive[0] = 0;
  selectStep[0] = 0;
  playerActive[1] = 1;
  playerShip[1] = 1;
  optionMode[1] = 2;
  selectStep[1] = 2;
  DrawSelectScene();
  std::vector<std::string> calls = Calls();
  std::vector<std::string> want = {
      Part(140, 0, 0, 0, 360, 96, BG0_PIC),
      Part(140, 48, 456, 120, 180, 24, BG0_PIC),  // player index 0 not joined, no credit
      Part(320, 48, 456, 48, 180, 24, BG0_PIC),   Part(320, 48, 180, 48, 180, 480, BG0_PIC),
      Part(320, 72, 360, 24, 96, 24, BG0_PIC),    Part(320, 96, 456, 24, 120, 24, BG0_PIC),
      Part(320, 336, 456, 72, 180, 24, BG0_PIC),  Part(320, 360, 360, 336, 96, 96, BG0_PIC),
      Part(392, 360, 360, 48, 96, 24, BG0_PIC),   Part(392, 384, 360, 120, 96, 24, BG0_PIC),
      Part(320, 456, 456, 144, 180, 24, BG0_PIC),
  };
  // The size is asserted first, as begin() + 4 is only valid on a log of at least four calls.
  ASSERT_EQ(calls.size(), 4 + want.size());  // after the backdrop's blend, two parts and opaque
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 4, calls.end()), want);

  credits = 3;
  Clear();
  DrawSelectScene();
  EXPECT_EQ(Count(Part(140, 48, 456, 96, 180, 24, BG0_PIC)), 1);
}

TEST_F(MenuDrawTest, NameEntryRowBlinksNearTheEnd) {
  newHiscorePlace = 4;
  selectStep[0] = 0;
  // Row 4 lies at y 120 + 24 x 4 = 216 and shows place 5, source x 5 x 12 = 60.
  std::string plain = Part(164, 216, 60, 96, 12, 24);
  std::string lit = Part(164, 216, 60, 120, 12, 24);
  struct Case {
    int frame;
    int plain, lit;
  };
  // The lit row is drawn once in each case. From 3400 to 3600 the row is drawn a second time, lit
  // at 3400 and plain at 3404, which makes the blink; 3399 and 3601 lie just outside that span.
  const Case cases[] = {{3399, 0, 1}, {3400, 0, 2}, {3404, 1, 1}, {3600, 0, 2}, {3601, 0, 1}};
  for (const Case& c : cases) {
    Clear();
    sceneFrame = c.frame;
    DrawNameEntryScene();
    EXPECT_EQ(Count(plain), c.plain) << "frame " << c.frame;
    EXPECT_EQ(Count(lit), c.lit) << "frame " << c.frame;
    EXPECT_EQ(RankingRowsShown().size(), 10u);
  }
  // No place being named (a failed check) draws the ten plain rows.
  newHiscorePlace = 99;
  // Frame 3500 lies inside the blinking span, so this also shows that no second row is lit there
  // when no place is being named.
  sceneFrame = 3500;
  Clear();
  DrawNameEntryScene();
  EXPECT_EQ(RankingRowsShown().size(), 10u);
  EXPECT_EQ(Count(lit), 0);
}

}  // namespace
