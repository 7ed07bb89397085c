/*
 * Writes small bitmap files, points the settings loader at them and checks the globals it fills.
 * The loader takes settings from the blue values of fixed pixels, and falls back to a full set of
 * defaults when the picture can't be used. The fixture starts the headless platform and fills the
 * settings with -7 before a test, so a value that was never written shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/pads.h"
#include "shell/settings.h"

namespace {

// A 24-bit picture of w x h, grey except the pixels given.
struct TestPicture {
  int w, h;
  std::vector<std::uint8_t> bgr;
  // The grey of 90 is no expected setting, so reading a wrong pixel is noticed.
  TestPicture(int width, int height) : w(width), h(height), bgr(static_cast<std::size_t>(width) * height * 3, 90) {}
  void Set(int x, int y, int r, int g, int b) {
    std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
    bgr[i] = static_cast<std::uint8_t>(b);
    bgr[i + 1] = static_cast<std::uint8_t>(g);
    bgr[i + 2] = static_cast<std::uint8_t>(r);
  }
  // keepBytes < 0 writes the whole file, else only its first keepBytes bytes.
  void Save(const std::string& path, long keepBytes = -1) const {
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    int stride = (w * 3 + 3) & ~3;
    std::vector<std::uint8_t> file(54 + static_cast<std::size_t>(stride) * h, 0);
    auto put32 = [&](int at, std::uint32_t v) {
      // Header numbers are stored low byte first, whatever the machine.
      for (int k = 0; k < 4; ++k) file[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    // The planes and the bits per pixel are 16-bit fields; their high bytes stay 0 from the fill.
    file[26] = 1;
    file[28] = 24;
    put32(34, static_cast<std::uint32_t>(stride * h));
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* src = &bgr[static_cast<std::size_t>(y) * w * 3];
      // A positive height means the bottom row comes first in the file, so row 0 is written last.
      // The padding stays 0.
      std::copy(src, src + w * 3, file.begin() + 54 + static_cast<std::ptrdiff_t>(h - 1 - y) * stride);
    }
    // The header still states the full size, as in a file whose writing was broken off.
    if (keepBytes >= 0) file.resize(static_cast<std::size_t>(keepBytes));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
};

class Settings : public ::testing::Test {
 protected:
  std::string path;

  void SetUp() override {
    // Tests may run side by side: one picture each.
    path = ::testing::TempDir() + "velmora_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(getpid()) + ".bmp";
    // Has to come before InitPlatform, so that the platform starts without a real display.
    PlatformSetHeadless(true);
    ASSERT_EQ(InitPlatform(), 0);
    // Stale values, so that a test sees which ones were written.
    windowed = wallpaperChoice = livesSetting = -7;
    for (auto& entry : buttonMap) entry[0] = entry[1] = -7;
  }
  void TearDown() override {
    settingsImagePath = SETTINGS_FILE;
    std::remove(path.c_str());
    EndPlatform();
  }

  void Load(const std::string& file) {
    settingsImagePath = file.c_str();
    LoadSettingsFromImage();
  }

  static void ExpectDefaults() {
    EXPECT_EQ(windowed, 1);
    EXPECT_EQ(wallpaperChoice, 0);
    EXPECT_EQ(livesSetting, 1);
    const int expected[MAP_ENTRIES] = {1, 2, 3, 0, 0, 0, 8, 0, 0};
    // Both pads get the same default buttons.
    for (int e = 0; e < MAP_ENTRIES; ++e) {
      EXPECT_EQ(buttonMap[e][0], expected[e]) << "entry " << e;
      EXPECT_EQ(buttonMap[e][1], expected[e]) << "entry " << e;
    }
  }
};

TEST_F(Settings, EachPixelsBlueValueGivesItsSetting) {
  struct Case {
    int x, y, blue;
    int* setting;
  };
  // Buttons lie 12 pixels apart, and the second pad starts 120 to the right of the first. The
  // order is not that of the map: the second pixel belongs to entry 2 and the third to entry 1.
  const Case cases[] = {
      {492, 276, 0, &windowed},           {504, 276, 3, &wallpaperChoice},  {564, 276, 200, &livesSetting},
      {36, 300, 1, &buttonMap[0][0]},     {48, 300, 3, &buttonMap[2][0]},   {60, 300, 2, &buttonMap[1][0]},
      {72, 300, 4, &buttonMap[3][0]},     {84, 300, 5, &buttonMap[4][0]},   {96, 300, 6, &buttonMap[5][0]},
      {108, 300, 8, &buttonMap[6][0]},    {120, 300, 9, &buttonMap[7][0]},  {132, 300, 10, &buttonMap[8][0]},
      {156, 300, 7, &buttonMap[0][1]},    {168, 300, 0, &buttonMap[2][1]},  {180, 300, 11, &buttonMap[1][1]},
      {192, 300, 255, &buttonMap[3][1]},  {204, 300, 12, &buttonMap[4][1]}, {216, 300, 13, &buttonMap[5][1]},
      {228, 300, 14, &buttonMap[6][1]},   {240, 300, 15, &buttonMap[7][1]}, {252, 300, 16, &buttonMap[8][1]},
  };
  TestPicture picture(640, 480);
  // Red and green differ from blue everywhere: only blue may count.
  for (const Case& c : cases) picture.Set(c.x, c.y, 255 - c.blue, 77, c.blue);
  picture.Save(path);
  Load(path);
  // Values arrive as they are, without a range check: 200 lives and button 255 are kept.
  for (const Case& c : cases) EXPECT_EQ(*c.setting, c.blue) << "pixel (" << c.x << ", " << c.y << ")";
}

TEST_F(Settings, MissingTruncatedOrSmallPicturesGiveTheDefaults) {
  struct Case {
    const char* what;
    int w, h;
    long keepBytes;
  };
  // The half file holds rows 479 up to 240, so both setting rows, 276 and 300, are in it; a cut
  // file is still refused as a whole. Width 564 ends at column 563 and height 300 at row 299, one
  // short of the pixel needed.
  const Case cases[] = {
      {"missing", 0, 0, 0},
      {"cut off after the header", 640, 480, 54},
      {"cut off half way", 640, 480, 54 + 640 * 3 * 240},
      {"too narrow for the lives pixel", 564, 480, -1},
      {"too short for the button row", 640, 300, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file of the previous case must not stand in for this one.
    std::remove(path.c_str());
    if (c.w > 0) {
      TestPicture picture(c.w, c.h);
      picture.Save(path, c.keepBytes);
    }
    // Without this the defaults loaded by the previous case would pass again.
    windowed = wallpaperChoice = livesSetting = -7;
    for (auto& entry : buttonMap) entry[0] = entry[1] = -7;
    Load(path);
    ExpectDefaults();
  }
  EXPECT_EQ(PlatformLiveHandleCount(), 0) << "the picture is released";
}

}  // namespace
