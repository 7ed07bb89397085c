// Drawing, checked by reading back the headless target.
#include <array>
#include <limits>
#include <numbers>

#include "platform_fixture.h"

namespace {

constexpr std::uint32_t MAGENTA = 0xFF00FF, WHITE = 0xFFFFFF, RED = 0xFF0000, BLUE = 0x0000FF;

class PlatformDraw : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    HeadlessSetRender(true);
    ClearDrawTarget(nullptr);
  }
  // A picture whose pixel (x, y) is (16x, 16y, 80): every source pixel tells
  // where it came from.
  int LoadCoordinatePicture(int w, int h) {
    WriteBmp(File("coords.bmp"), w, h, [](int x, int y) { return static_cast<std::uint32_t>(16 * x << 16 | 16 * y << 8 | 80); });
    return LoadGraphicFile(File("coords.bmp").c_str(), 0);
  }
  static std::uint32_t Source(int x, int y) { return static_cast<std::uint32_t>(16 * x << 16 | 16 * y << 8 | 80); }
  static void Backdrop(std::uint32_t colour) {
    SetBlendMode(0, 0);
    DrawRectangle(0, 0, 640, 480, static_cast<int>(colour), 1);
  }
};

// Magenta is keyed at load time: it stays see-through when drawn opaque, at
// any alpha and at any brightness, while brightness scales the rest.
TEST_F(PlatformDraw, ColourKeyHoldsUnderEveryBlendAndBrightness) {
  SetTransparentColor(255, 0, 255);
  WriteBmp(File("ring.bmp"), 4, 4, [](int x, int y) { return x == 0 || y == 0 ? MAGENTA : 0xC86432u; });
  int h = LoadGraphicFile(File("ring.bmp").c_str(), 0);
  struct Case {
    int mode, alpha, r, g, b;
    std::uint32_t inside;
  } cases[] = {
      {0, 0, 255, 255, 255, 0xC86432}, {1, 255, 255, 255, 255, 0xC86432}, {0, 0, 0, 0, 0, 0x000000},
      {0, 0, 128, 255, 0, 0x646400},   {1, 0, 255, 255, 255, WHITE},      {1, -40, 255, 255, 255, WHITE},
      {1, 300, 255, 255, 255, 0xC86432},
  };
  for (const Case& c : cases) {
    Backdrop(WHITE);
    SetBlendMode(c.mode, c.alpha);
    SetDrawBrightness(c.r, c.g, c.b);
    DrawGraphicAt(100, 100, h, 1);
    std::uint32_t inside = Pixel(102, 102);
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(static_cast<int>(inside >> shift & 0xFF), static_cast<int>(c.inside >> shift & 0xFF), 1)
          << c.mode << " " << c.alpha << " " << c.r;
    }
    EXPECT_EQ(Pixel(100, 102), WHITE);
    EXPECT_EQ(Pixel(102, 100), WHITE);
  }
  // Pictures loaded before the key was set keep their magenta.
  SetBlendMode(0, 0);
  SetDrawBrightness(255, 255, 255);
  Restart();
  HeadlessSetRender(true);
  int unkeyed = LoadGraphicFile(File("ring.bmp").c_str(), 0);
  DrawGraphicAt(100, 100, unkeyed, 1);
  EXPECT_EQ(Pixel(100, 100), MAGENTA);
}

TEST_F(PlatformDraw, ConstantAlphaBlendsPicturesAndBoxes) {
  WriteBmp(File("white.bmp"), 4, 4, [](int, int) { return WHITE; });
  int h = LoadGraphicFile(File("white.bmp").c_str(), 0);
  SetBlendMode(1, 128);
  DrawGraphicAt(10, 10, h, 1);
  DrawRectangle(20, 10, 24, 14, 0xFFFFFF, 1);
  SetBlendMode(0, 0);
  EXPECT_NEAR(static_cast<int>(Pixel(11, 11) & 0xFF), 128, 1);
  EXPECT_NEAR(static_cast<int>(Pixel(21, 11) & 0xFF), 128, 1);
  // Brightness tints pictures only.
  SetDrawBrightness(0, 0, 0);
  DrawRectangle(30, 10, 34, 14, 0x00FF00, 1);
  SetDrawBrightness(255, 255, 255);
  EXPECT_EQ(Pixel(31, 11), 0x00FF00u);
}

TEST_F(PlatformDraw, RectangleEndsAreExclusiveAndEmptyBoxesDrawNothing) {
  DrawRectangle(10, 10, 20, 15, 0x123456, 1);
  EXPECT_EQ(Pixel(10, 10), 0x123456u);
  EXPECT_EQ(Pixel(19, 14), 0x123456u);
  EXPECT_EQ(Pixel(20, 14), 0u);
  EXPECT_EQ(Pixel(19, 15), 0u);
  std::int64_t draws = HeadlessDrawCount();
  DrawRectangle(50, 50, 50, 60, 0xFFFFFF, 1);
  DrawRectangle(60, 50, 55, 60, 0xFFFFFF, 1);
  DrawRectangle(-2000000000, -2000000000, 2000000000, -10, 0xFFFFFF, 1);
  EXPECT_EQ(HeadlessDrawCount(), draws);
  DrawRectangle(-2000000000, -2000000000, 2000000000, 2000000000, 0x0000FF, 1);
  EXPECT_EQ(Pixel(0, 0), BLUE);
  EXPECT_EQ(Pixel(639, 479), BLUE);
}

// Source rectangles are clipped to the cell, and the destination moves by
// what was cut from the left or top.
TEST_F(PlatformDraw, PartDrawsClipToTheCellAndShiftTheDestination) {
  int h = LoadCoordinatePicture(8, 8);
  struct Case {
    int srcX, srcY, w, h, turn;
    int firstX, firstY;  // where the drawn pixels start, relative to (100, 100)
    int srcFirstX, srcFirstY;  // the source pixel drawn there (unturned)
    int drawnW, drawnH;
  } cases[] = {
      {2, 3, 4, 2, 0, 0, 0, 2, 3, 4, 2},    // inside
      {-2, 0, 4, 4, 0, 2, 0, 0, 0, 2, 4},   // left of the picture
      {0, -3, 3, 5, 0, 0, 3, 0, 0, 3, 2},   // above
      {6, 6, 10, 10, 0, 0, 0, 6, 6, 2, 2},  // past the right and bottom
      {-4, -4, 16, 16, 0, 4, 4, 0, 0, 8, 8},
      {-2, 0, 4, 4, 1, 0, 0, 0, 0, 2, 4},   // turned: the cut-off columns were on the right
      {6, 0, 4, 1, 1, 2, 0, 6, 0, 2, 1},
  };
  for (const Case& c : cases) {
    ClearDrawTarget(nullptr);
    DrawGraphicPart(100, 100, c.srcX, c.srcY, c.w, c.h, h, 1, c.turn);
    SCOPED_TRACE(testing::Message() << c.srcX << "," << c.srcY << " " << c.w << "x" << c.h << " turn " << c.turn);
    for (int y = -1; y <= c.drawnH; ++y) {
      for (int x = -1; x <= c.drawnW; ++x) {
        bool inside = x >= 0 && y >= 0 && x < c.drawnW && y < c.drawnH;
        int sx = c.turn ? c.srcFirstX + c.drawnW - 1 - x : c.srcFirstX + x;
        std::uint32_t want = inside ? Source(sx, c.srcFirstY + y) : 0;
        ASSERT_EQ(Pixel(100 + c.firstX + x, 100 + c.firstY + y), want) << x << "," << y;
      }
    }
  }
  std::int64_t draws = HeadlessDrawCount();
  constexpr std::array<std::array<int, 4>, 5> empty = {{{0, 0, 0, 4}, {0, 0, 4, 0}, {8, 0, 4, 4}, {0, -5, 4, 5}, {-9, 0, 9, 4}}};
  for (const auto& [sx, sy, w, hh] : empty) EXPECT_EQ(DrawGraphicPart(100, 100, sx, sy, w, hh, h, 1, 0), 0);
  EXPECT_EQ(HeadlessDrawCount(), draws);
}

// A part never reaches into the neighbouring cell of its sheet.
TEST_F(PlatformDraw, SheetCellsRunLeftToRightThenDownAndClipToThemselves) {
  WriteBmp(File("sheet.bmp"), 6, 4, [](int x, int y) { return static_cast<std::uint32_t>(0x100000 * (x / 2 + 3 * (y / 2) + 1)); });
  std::array<int, 9> cells;
  cells.fill(99);
  // 7 cells asked of a 3 x 2 grid, into a span of 8: the seventh has no place
  // in the grid, the ninth entry is never written.
  EXPECT_EQ(LoadDividedGraphicFile(File("sheet.bmp").c_str(), 7, 3, 2, 2, 2, std::span(cells).first(8), 0), 0);
  for (int i = 0; i < 6; ++i) {
    ASSERT_GT(cells[i], 0);
    DrawGraphicAt(10 * i, 0, cells[i], 1);
    EXPECT_EQ(Pixel(10 * i + 1, 1), 0x100000u * (i + 1)) << i;
  }
  EXPECT_EQ(cells[6], -1);
  EXPECT_EQ(cells[7], 99);
  EXPECT_EQ(cells[8], 99);
  DrawGraphicPart(100, 100, 0, 0, 6, 6, cells[0], 1, 0);
  EXPECT_EQ(Pixel(101, 101), 0x100000u);
  EXPECT_EQ(Pixel(102, 100), 0u);
  EXPECT_EQ(Pixel(100, 102), 0u);
  // A grid bigger than its picture gives -1 for the cells that do not fit.
  std::array<int, 4> big{};
  LoadDividedGraphicFile(File("sheet.bmp").c_str(), 4, 4, 1, 2, 2, big, 0);
  EXPECT_GT(big[2], 0);
  EXPECT_EQ(big[3], -1);
}

TEST_F(PlatformDraw, StretchedDrawFillsTheBox) {
  WriteBmp(File("quad.bmp"), 2, 2, [](int x, int y) { return std::array{RED, BLUE, WHITE, 0x00FF00u}[x + 2 * y]; });
  int h = LoadGraphicFile(File("quad.bmp").c_str(), 0);
  DrawGraphicStretched(100, 100, 140, 120, h, 1);
  EXPECT_EQ(Pixel(100, 100), RED);
  EXPECT_EQ(Pixel(119, 109), RED);
  EXPECT_EQ(Pixel(120, 100), BLUE);
  EXPECT_EQ(Pixel(139, 109), BLUE);
  EXPECT_EQ(Pixel(100, 110), WHITE);
  EXPECT_EQ(Pixel(139, 119), 0x00FF00u);
  EXPECT_EQ(Pixel(140, 119), 0u);
  EXPECT_EQ(Pixel(139, 120), 0u);
  std::int64_t draws = HeadlessDrawCount();
  DrawGraphicStretched(100, 100, 100, 120, h, 1);
  DrawGraphicStretched(100, 100, 140, 90, h, 1);
  EXPECT_EQ(HeadlessDrawCount(), draws);
}

// Centre at (x, y), positive angles clockwise on screen, the mirror applied
// before the turn.
TEST_F(PlatformDraw, RotatedDrawTurnsClockwiseAboutTheCentre) {
  WriteBmp(File("bar.bmp"), 8, 2, [](int x, int) { return x < 4 ? RED : BLUE; });
  int h = LoadGraphicFile(File("bar.bmp").c_str(), 0);
  const double quarter = std::numbers::pi / 2;
  struct Case {
    double angle;
    int mirror;
    int redX, redY, blueX, blueY;  // offsets from the centre
  } cases[] = {
      {0.0, 0, -5, 0, 5, 0},          {0.0, 1, 5, 0, -5, 0},          {quarter, 0, 0, -5, 0, 5},
      {quarter, 1, 0, 5, 0, -5},      {-quarter, 0, 0, 5, 0, -5},     {2 * quarter, 0, 5, 0, -5, 0},
      {5 * quarter, 0, 0, -5, 0, 5},  // whole turns make no difference
  };
  for (const Case& c : cases) {
    ClearDrawTarget(nullptr);
    DrawGraphicRotated(200, 200, 2.0, c.angle, h, 1, c.mirror);
    SCOPED_TRACE(testing::Message() << c.angle << " mirror " << c.mirror);
    EXPECT_EQ(Pixel(200 + c.redX, 200 + c.redY), RED);
    EXPECT_EQ(Pixel(200 + c.blueX, 200 + c.blueY), BLUE);
    EXPECT_EQ(Pixel(200 + 2 * c.redX, 200 + 2 * c.redY), 0u);
  }
  // Unscaled, the top-left lands at the centre less half the size.
  ClearDrawTarget(nullptr);
  DrawGraphicRotated(50, 50, 1.0, 0.0, h, 1, 0);
  EXPECT_EQ(Pixel(46, 49), RED);
  EXPECT_EQ(Pixel(53, 50), BLUE);
  EXPECT_EQ(Pixel(45, 49), 0u);
  EXPECT_EQ(Pixel(54, 50), 0u);
  EXPECT_EQ(Pixel(50, 48), 0u);
  std::int64_t draws = HeadlessDrawCount();
  for (double scale : {0.0, -1.0, 1e9}) DrawGraphicRotated(200, 200, scale, 0.0, h, 1, 0);
  DrawGraphicRotated(200, 200, 1.0, std::numeric_limits<double>::quiet_NaN(), h, 1, 0);
  EXPECT_EQ(HeadlessDrawCount(), draws);
}

// A picture taller than the largest texture is held in tiles; every kind of
// draw across the tiles gives the same picture as one texture would.
TEST_F(PlatformDraw, TiledPicturesDrawLikeWholeOnes) {
  auto drawAll = [this](std::vector<std::uint32_t>* out) {
    HeadlessSetRender(true);
    int h = LoadCoordinatePicture(12, 15);
    ClearDrawTarget(nullptr);
    DrawGraphicAt(10, 10, h, 1);
    DrawGraphicPart(40, 10, 2, 3, 9, 11, h, 1, 0);
    DrawGraphicPart(60, 10, -1, 2, 9, 20, h, 1, 1);
    DrawGraphicStretched(80, 10, 104, 55, h, 1);
    DrawGraphicRotated(150, 40, 2.0, std::numbers::pi / 2, h, 1, 1);
    DrawGraphicRotated(200, 40, 1.0, std::numbers::pi, h, 1, 0);
    out->clear();
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 240; ++x) out->push_back(Pixel(x, y));
    }
  };
  std::vector<std::uint32_t> whole, tiled;
  drawAll(&whole);
  HeadlessSetMaxTextureSize(4);
  Restart();
  drawAll(&tiled);
  EXPECT_TRUE(whole == tiled);
  EXPECT_EQ(whole[10 * 240 + 10], Source(0, 0));
}

TEST_F(PlatformDraw, WithoutRenderingDrawsAreCountedButNothingIsDrawn) {
  WriteBmp(File("white.bmp"), 4, 4, [](int, int) { return WHITE; });
  int h = LoadGraphicFile(File("white.bmp").c_str(), 0);
  HeadlessSetRender(false);
  std::int64_t draws = HeadlessDrawCount();
  DrawGraphicAt(10, 10, h, 1);
  DrawGraphicRotated(30, 30, 1.0, 0.3, h, 1, 0);
  DrawRectangle(0, 0, 5, 5, 0xFFFFFF, 1);
  DrawGraphicAt(700, 10, h, 1);  // off the target: not a draw
  EXPECT_EQ(HeadlessDrawCount(), draws + 3);
  EXPECT_EQ(Pixel(11, 11), 0u);
  EXPECT_EQ(Pixel(1, 1), 0u);
}

}  // namespace
