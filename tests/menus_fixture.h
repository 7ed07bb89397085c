// Shared set-up of the menu and stage-clear tests: every registered game global
// is saved before a test and put back after it, the pads start released, and
// helpers press pad inputs for one frame the way the pad poll would count them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/pads.h"
#include "test_support.h"

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved.Save();
    ReleasePads();
  }

  void TearDown() override {
    if (platformUp) {
      EndPlatform();
      PlatformSetCallLog(false);
    }
    saved.Restore();
  }

  // The headless platform from the build folder, where the game's data lies.
  void StartPlatform() {
    PlatformSetHeadless(true);
    ASSERT_EQ(InitPlatform(), 0);
    platformUp = true;
  }

  static void ReleasePads() {
    std::memset(padHeld, 0, sizeof padHeld);
    std::memset(actionHeld, 0, sizeof actionHeld);
  }
  // A press in this frame (count 1) of a pad row or an action of player p.
  static void Press(int row, int p) { padHeld[row][p] = 1; }
  static void PressAction(int action, int p) { actionHeld[action][p] = 1; }
  static void HoldAction(int action, int p) { actionHeld[action][p] = 2; }

  // Runs `scene` once with nothing pressed afterwards.
  template <class Scene>
  static void Frame(Scene scene) {
    scene();
    ReleasePads();
  }

 private:
  test_support::GlobalsSnapshot saved;
  bool platformUp = false;
};
