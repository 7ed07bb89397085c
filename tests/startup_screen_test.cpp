// The game starts from the generated data set and its first frames show a
// picture: a check that the loaders, the data and the drawing meet.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "menus_fixture.h"
#include "platform/headless.h"
#include "shell/pass_hook.h"
#include "shell/session.h"

namespace {

// The title picture fills the field from (140, 0); the HUD lines cover its top
// 48 rows. Only the first pass shows it plain: from the second on the title
// fades in from white over it.
constexpr int TITLE_X = 140;
constexpr int BELOW_HUD = 48;
constexpr int TITLE_W = 360;
constexpr int TITLE_H = 480;

int passes = 0;
std::vector<std::uint8_t> firstFrame;  // rgb of the title's place below the HUD

void WatchFirstPasses(int point) {
  if (point == PASS_BEGIN) {
    passes += 1;
    HeadlessSetRender(passes == 1);
  }
  if (point == PASS_AFTER_DRAW && passes == 1) {
    for (int y = BELOW_HUD; y < TITLE_H; ++y)
      for (int x = TITLE_X; x < TITLE_X + TITLE_W; ++x) {
        std::uint8_t rgb[3] = {};
        HeadlessReadPixel(x, y, &rgb[0], &rgb[1], &rgb[2]);
        firstFrame.insert(firstFrame.end(), rgb, rgb + 3);
      }
  }
  if (point == PASS_AFTER_DRAW && passes == 3) HeadlessRequestQuit();
}

}  // namespace

using StartupScreen = MenusTest;

TEST_F(StartupScreen, FirstFramesOfTheTitleAreDrawn) {
  // Start from a platform that is down, with nothing held: an earlier test in
  // the same process may have left it up, closed or with Escape held.
  EndPlatform();
  HeadlessSetKey(1, false);
  HeadlessSetPad(1, 0);
  HeadlessSetPad(2, 0);
  PlatformSetHeadless(true);
  passes = 0;
  firstFrame.clear();
  passHook = WatchFirstPasses;
  RunGame();
  passHook = nullptr;
  EXPECT_EQ(passes, 3);
  ASSERT_EQ(firstFrame.size(), std::size_t{3} * TITLE_W * (TITLE_H - BELOW_HUD));

  // Where the title picture is not keyed out (magenta), the frame shows it.
  int picture = LoadSoftImage("dat/t.bmp");
  ASSERT_GT(picture, 0);
  int compared = 0, wrong = 0;
  for (int y = BELOW_HUD; y < TITLE_H; ++y)
    for (int x = 0; x < TITLE_W; ++x) {
      int r = 0, g = 0, b = 0;
      ASSERT_EQ(ReadSoftImagePixel(picture, x, y, &r, &g, &b, nullptr), 0);
      if (r == 255 && g == 0 && b == 255) continue;
      const std::uint8_t* got = &firstFrame[(static_cast<std::size_t>(y - BELOW_HUD) * TITLE_W + x) * 3];
      ++compared;
      if (got[0] != r || got[1] != g || got[2] != b) ++wrong;
    }
  ReleaseSoftImage(picture);
  EXPECT_GE(compared, TITLE_W * (TITLE_H - BELOW_HUD) / 10);
  EXPECT_EQ(wrong, 0) << "of " << compared << " pixels of the title picture";
}
