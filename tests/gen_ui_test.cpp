// Checks on the generated menu, HUD, stage and ending pictures: the places
// the game cuts must hold their text, the places other pictures show through
// must stay key colour, and the settings card must hold the default settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t KEY = 0xFF00FF;

struct Bmp {
  int w = 0, h = 0, bitsPerPixel = 0;
  std::vector<std::uint32_t> px;  // 0xRRGGBB, rows top to bottom
  std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// Reads one of the generated pictures (24-bit, bottom-up) from the build folder.
const Bmp& Picture(const std::string& relative) {
  static std::vector<std::pair<std::string, Bmp>> loaded;
  for (const auto& [name, bmp] : loaded)
    if (name == relative) return bmp;
  Bmp bmp;
  std::string path = std::string(VELMORA_BUILD_DIR) + "/" + relative;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::vector<std::uint8_t> b;
    int ch;
    while ((ch = std::fgetc(f)) != EOF) b.push_back(static_cast<std::uint8_t>(ch));
    std::fclose(f);
    auto u16 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    if (b.size() >= 54 && b[0] == 'B' && b[1] == 'M') {
      bmp.w = static_cast<int>(u32(18));
      bmp.h = static_cast<int>(u32(22));
      bmp.bitsPerPixel = u16(28);
      std::size_t off = u32(10), row = (static_cast<std::size_t>(bmp.w) * 3 + 3) & ~std::size_t{3};
      if (bmp.bitsPerPixel == 24 && b.size() >= off + row * bmp.h) {
        bmp.px.resize(static_cast<std::size_t>(bmp.w) * bmp.h);
        for (int y = 0; y < bmp.h; ++y)
          for (int x = 0; x < bmp.w; ++x) {
            const std::uint8_t* p = &b[off + (bmp.h - 1 - y) * row + x * 3];
            bmp.px[static_cast<std::size_t>(y) * bmp.w + x] = (p[2] << 16) | (p[1] << 8) | p[0];
          }
      }
    }
  }
  loaded.emplace_back(relative, std::move(bmp));
  return loaded.back().second;
}

struct Rect {
  const char* file;
  int x, y, w, h;
};

// Pixels of a rectangle that are light enough to be lettering or art, not plate.
int LightPixels(const Rect& r) {
  const Bmp& b = Picture(r.file);
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      std::uint32_t c = b.At(x, y);
      int sum = ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255);
      if (c != KEY && sum >= 450) ++n;
    }
  return n;
}

int KeyPixels(const Rect& r) {
  const Bmp& b = Picture(r.file);
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += b.At(x, y) == KEY;
  return n;
}

const struct {
  const char* file;
  int w, h;
} SIZES[] = {
    {"t0.bmp", 640, 480},           {"dat/f.bmp", 480, 480},         {"dat/t.bmp", 360, 480},
    {"dat/psel.bmp", 640, 528},     {"dat/pselbg.bmp", 500, 480},    {"dat/wp01.bmp", 640, 480},
    {"dat/wp02.bmp", 640, 480},     {"dat/wp03.bmp", 640, 480},      {"dat/ic01.bmp", 360, 480},
    {"dat/ic02.bmp", 360, 480},     {"dat/ic03.bmp", 360, 480},      {"dat/warning0.bmp", 360, 80},
    {"dat/font4.bmp", 240, 24},     {"dat/maxmum.bmp", 180, 120},    {"dat/F_uri.bmp", 360, 192},
    {"dat/F_res.bmp", 360, 216},    {"dat/F_go.bmp", 216, 120},      {"dat/waku_m_01.bmp", 360, 96},
    {"dat/mes_01.bmp", 360, 672},   {"dat/f123.bmp", 120, 48},       {"dat/fabc.bmp", 360, 36},
    {"dat/zako850.bmp", 360, 480},  {"dat/zako851.bmp", 80, 24},     {"dat/zako855.bmp", 256, 384},
    {"dat/zako870.bmp", 256, 1920}, {"dat/zako871.bmp", 256, 1920},  {"dat/zako880.bmp", 360, 1440},
};

TEST(GeneratedPictures, HaveTheirSizesInTwentyFourBits) {
  for (const auto& s : SIZES) {
    const Bmp& b = Picture(s.file);
    EXPECT_EQ(b.bitsPerPixel, 24) << s.file;
    EXPECT_EQ(b.w, s.w) << s.file;
    EXPECT_EQ(b.h, s.h) << s.file;
  }
}

TEST(GeneratedPictures, NoPinkFringeAroundTheKeyColour) {
  for (const auto& s : SIZES) {
    const Bmp& b = Picture(s.file);
    int pinkish = 0;
    for (std::uint32_t c : b.px) {
      int r = (c >> 16) & 255, g = (c >> 8) & 255, bl = c & 255;
      if (c != KEY && r >= 192 && bl >= 192 && g <= 96) ++pinkish;
    }
    EXPECT_EQ(pinkish, 0) << s.file;
  }
}

TEST(SettingsCard, HoldsTheDefaultSettingsInWholeSquares) {
  struct Setting {
    int x, y, blue;
  };
  std::vector<Setting> settings = {{492, 276, 1}, {504, 276, 1}, {564, 276, 1}};
  const int buttons[9] = {1, 3, 2, 0, 0, 0, 8, 0, 0};
  for (int pad = 0; pad < 2; ++pad)
    for (int j = 0; j < 9; ++j) settings.push_back({36 + 120 * pad + 12 * j, 300, buttons[j]});
  const Bmp& card = Picture("t0.bmp");
  ASSERT_EQ(card.w, 640);
  for (const Setting& s : settings) {
    EXPECT_EQ(card.At(s.x, s.y) & 255, static_cast<std::uint32_t>(s.blue)) << s.x << "," << s.y;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) EXPECT_EQ(card.At(s.x + dx, s.y + dy), card.At(s.x, s.y)) << s.x << "," << s.y;
  }
}

// Where a picture is drawn under or beside others, these parts must let
// what lies below show through.
TEST(GeneratedPictures, StayClearWhereOtherPicturesShowThrough) {
  const Rect clear[] = {
      {"dat/wp01.bmp", 140, 0, 360, 480},  {"dat/wp02.bmp", 140, 0, 360, 480},  {"dat/wp03.bmp", 140, 0, 360, 480},
      {"dat/f.bmp", 6, 220, 352, 12},      // boss bar, filled under the frame
      {"dat/f.bmp", 444, 216, 12, 24},     // last 12 px of "DIFFICULTY", under the difficulty name
      {"dat/f.bmp", 96, 402, 78, 6},       // under the stage bonus figures
      {"dat/f.bmp", 276, 402, 78, 6},
      {"dat/psel.bmp", 0, 48, 360, 72},    // banner and labels over the portraits' tops
      {"dat/psel.bmp", 0, 336, 360, 192},  // option texts, pictures and "READY!" over their bottoms
      {"dat/psel.bmp", 360, 48, 24, 96},   // the second player's option label overlaps its picture
      {"dat/zako850.bmp", 52, 0, 256, 440},
      {"dat/F_res.bmp", 0, 0, 360, 8},     {"dat/F_res.bmp", 0, 72, 360, 8},    {"dat/F_res.bmp", 0, 144, 360, 8},
  };
  for (const Rect& r : clear) EXPECT_EQ(KeyPixels(r), r.w * r.h) << r.file << " at " << r.x << "," << r.y;
}

TEST(GeneratedPictures, StayOpaqueWhereNothingMayShowThrough) {
  const Rect opaque[] = {
      {"dat/wp01.bmp", 0, 0, 140, 480},   {"dat/wp01.bmp", 500, 0, 140, 480}, {"dat/wp02.bmp", 0, 0, 140, 480},
      {"dat/wp02.bmp", 500, 0, 140, 480}, {"dat/wp03.bmp", 0, 0, 140, 480},   {"dat/wp03.bmp", 500, 0, 140, 480},
      {"dat/pselbg.bmp", 0, 0, 500, 480}, {"dat/warning0.bmp", 0, 0, 360, 80}, {"dat/zako871.bmp", 0, 0, 256, 1536},
      {"dat/zako850.bmp", 0, 0, 52, 480}, {"dat/zako850.bmp", 308, 0, 52, 480}, {"dat/zako850.bmp", 0, 440, 360, 40},
  };
  for (const Rect& r : opaque) EXPECT_EQ(KeyPixels(r), 0) << r.file << " at " << r.x << "," << r.y;
  // The backdrop is cut 500 wide from a 360 period: its last 140 columns repeat its first.
  const Bmp& bg = Picture("dat/pselbg.bmp");
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 140; ++x) ASSERT_EQ(bg.At(x, y), bg.At(x + 360, y)) << x << "," << y;
}

// Every rectangle the drawing code cuts for a label, digit, symbol or line
// holds lettering (and the blank name symbol holds none).
TEST(GeneratedPictures, CarryTheirTextWhereTheGameCutsIt) {
  std::vector<Rect> cut = {
      {"dat/f.bmp", 360, 0, 96, 12},    {"dat/f.bmp", 360, 24, 108, 12},  {"dat/f.bmp", 360, 48, 108, 12},
      {"dat/f.bmp", 360, 60, 108, 12},  {"dat/f.bmp", 360, 72, 48, 12},   {"dat/f.bmp", 360, 168, 96, 12},
      {"dat/f.bmp", 360, 180, 96, 12},  {"dat/f.bmp", 360, 216, 96, 24},  {"dat/f.bmp", 0, 240, 360, 24},
      {"dat/f.bmp", 0, 288, 360, 24},   {"dat/f.bmp", 0, 312, 360, 24},   {"dat/f.bmp", 0, 360, 360, 24},
      {"dat/f.bmp", 0, 384, 360, 24},   {"dat/f.bmp", 0, 408, 360, 24},   {"dat/f.bmp", 0, 432, 24, 24},
      {"dat/f.bmp", 0, 468, 6, 12},     {"dat/psel.bmp", 0, 0, 360, 48},  {"dat/psel.bmp", 360, 0, 96, 24},
      {"dat/psel.bmp", 360, 24, 96, 24}, {"dat/psel.bmp", 360, 48, 96, 24},
  };
  for (int d = 0; d < 10; ++d) {
    cut.push_back({"dat/f.bmp", 12 * d, 0, 12, 12});
    cut.push_back({"dat/f.bmp", 12 * d, 96, 12, 24});
    cut.push_back({"dat/f.bmp", 12 * d, 120, 12, 24});
    cut.push_back({"dat/font4.bmp", 24 * d, 0, 24, 24});
  }
  for (int i = 0; i < 28; ++i) {
    cut.push_back({"dat/f.bmp", 12 * i, 48, 12, 24});
    cut.push_back({"dat/f.bmp", 12 * i, 72, 12, 24});
  }
  for (int c = 0; c < 9; ++c) cut.push_back({"dat/f.bmp", 24 * c, 192, 24, 24});
  for (int k = 1; k <= 2; ++k) cut.push_back({"dat/f.bmp", 24 * k, 432, 24, 24});
  for (int k = 1; k <= 3; ++k) cut.push_back({"dat/f.bmp", 24 * k, 456, 24, 24});
  for (int d = 1; d <= 4; ++d) cut.push_back({"dat/f.bmp", 360, 240 + 24 * d, 96, 24});
  for (int o = 0; o < 3; ++o) {
    cut.push_back({"dat/psel.bmp", 360, 72 + 24 * o, 96, 24});
    cut.push_back({"dat/psel.bmp", 360, 144 + 96 * o, 96, 96});
    cut.push_back({"dat/F_go.bmp", 72 * o, 0, 72, 72});
  }
  for (int s = 0; s < 2; ++s) {
    cut.push_back({"dat/psel.bmp", 456, 24 * s, 120, 24});
    cut.push_back({"dat/psel.bmp", 180 * s, 120, 180, 216});
    cut.push_back({"dat/F_uri.bmp", 180 * s, 0, 180, 96});
  }
  for (int k = 0; k < 5; ++k) {
    cut.push_back({"dat/psel.bmp", 456, 48 + 24 * k, 180, 24});
    cut.push_back({"dat/maxmum.bmp", 0, 24 * k, 180, 24});
  }
  for (int i = 0; i < 14; ++i) cut.push_back({"dat/mes_01.bmp", 0, 48 * i, 360, 48});
  for (int i = 0; i < 6; ++i) cut.push_back({"dat/F_res.bmp", 180 * (i % 2), 72 * (i / 2), 180, 72});
  for (int i = 0; i < 40; ++i) cut.push_back({"dat/f123.bmp", 12 * (i % 10), 12 * (i / 10), 12, 12});
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 30; ++i)
      if (i != 27 && i != 28) cut.push_back({"dat/fabc.bmp", 12 * i, 12 * row, 12, 12});  // "." is too small to count
  for (int i = 0; i < 8; ++i) cut.push_back({"dat/zako880.bmp", 0, 144 * i, 360, 144});
  for (const Rect& r : cut) EXPECT_GE(LightPixels(r), 6) << r.file << " at " << r.x << "," << r.y;
  EXPECT_EQ(LightPixels({"dat/f.bmp", 12 * 28, 48, 12, 24}), 0) << "the blank name symbol";
  EXPECT_EQ(LightPixels({"dat/fabc.bmp", 12 * 28, 0, 12, 36}), 0) << "the blank letter sprite";
}

// The tally header is a fixed picture, but the counts and icons under it are
// sprites that follow the camera, parked at 45 (one player) to 54 (two) while
// the stage clear runs: "1P", "ITEMS" and "2P" must sit over their columns
// for either camera.
TEST(GeneratedPictures, TallyHeaderSitsOverItsColumnsForTheParkedCamera) {
  const Bmp& f = Picture("dat/f.bmp");
  ASSERT_EQ(f.w, 480);
  std::vector<std::pair<int, int>> labels;  // runs of lettered columns, small gaps joined
  for (int x = 0; x < 360; ++x) {
    bool lettered = false;
    for (int y = 363; y < 381; ++y) {  // inside the rules along the edges
      std::uint32_t c = f.At(x, y);
      int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
      if (c != KEY && (r + g + b >= 450 || std::max({r, g, b}) - std::min({r, g, b}) > 120)) lettered = true;
    }
    if (!lettered) continue;
    if (!labels.empty() && x <= labels.back().second + 8) {
      labels.back().second = x;
    } else {
      labels.push_back({x, x});
    }
  }
  ASSERT_EQ(labels.size(), 3u);
  for (int camera : {45, 54}) {
    // Right edges of the units digits (12 wide, centred on 168 and 348) and
    // the centre of the item icons, in the field window.
    int p1Right = 174 - camera, iconCentre = 228 - camera, p2Right = 354 - camera;
    EXPECT_NEAR(labels[0].second, p1Right, 10) << "1P, camera " << camera;
    EXPECT_NEAR((labels[1].first + labels[1].second) / 2, iconCentre, 10) << "ITEMS, camera " << camera;
    EXPECT_NEAR(labels[2].second, p2Right, 10) << "2P, camera " << camera;
  }
}

}  // namespace
