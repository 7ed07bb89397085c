// The game starts from the generated data set and its first frames show a
// picture: a check that the loaders, the data and the drawing meet.
#include <gtest/gtest.h>

#include <set>

#include "menus_fixture.h"
#include "platform/headless.h"
#include "shell/pass_hook.h"
#include "shell/session.h"

namespace {

int passes = 0;
std::set<std::uint32_t> colours;

void WatchThirdPass(int point) {
  if (point == PASS_BEGIN) {
    passes += 1;
    HeadlessSetRender(passes == 3);
  }
  if (point == PASS_AFTER_DRAW && passes == 3) {
    for (int y = 0; y < 480; y += 4)
      for (int x = 0; x < 640; x += 4) {
        std::uint8_t r = 0, g = 0, b = 0;
        if (HeadlessReadPixel(x, y, &r, &g, &b)) colours.insert((r << 16) | (g << 8) | b);
      }
    HeadlessRequestQuit();
  }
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
  colours.clear();
  passHook = WatchThirdPass;
  RunGame();
  passHook = nullptr;
  EXPECT_EQ(passes, 3);
  // A blank or one-colour frame would mean nothing was loaded or drawn.
  EXPECT_GT(colours.size(), 16u);
}
