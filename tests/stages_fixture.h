// Set-up of the stage and common-enemy tests: the effects fixture, with every
// registered game global put back afterwards (the stage scripts write scroll,
// HUD, overlay, player and pool state all over), and a stand-in of the parts
// of the play frame that the stage scripts lean on.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "effects_fixture.h"
#include "objects/pool.h"
#include "platform/headless.h"
#include "shell/assets.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "test_support.h"

class StagesTest : public EffectsTest {
 protected:
  void SetUp() override {
    savedGlobals_.Save();
    EffectsTest::SetUp();
    difficulty = 2;
    sceneFrame = 0;
    stageArea = 1;
  }

  void TearDown() override {
    EffectsTest::TearDown();
    savedGlobals_.Restore();
  }

  // What a running play frame does around the stage script: the ground
  // scroll, the script, the overlays, the frame count and the row countdown.
  // The pool itself is not updated.
  void RunPlayFrame(void (*script)()) {
    for (int i = 0; i < 2; ++i) {
      if (bgLayerOn[i] == 1) bgScrollY[i] -= bgScrollSpeed[i];
    }
    script();
    for (int e = 0; e < OVERLAY_ENTRIES; ++e) UpdateOverlaySprite(e);
    sceneFrame += 1;
    if (rowScrollLeft > 0) rowScrollLeft -= bgScrollSpeed[0];
  }

  // Known handles for the boss area's sounds and banner picture, and the
  // platform call log started afresh, so that a test can look for the calls
  // by their numbers.
  static void LogBossAreaCalls() {
    bgmHandle[0] = 801;
    bgmHandle[1] = 802;
    soundHandle[SE_WARNING] = 840;
    hudImages[0] = 850;
    bgmVolume = 100;
    PlatformSetCallLog(true);
    PlatformClearCallLog();
  }

  // Whether a logged platform call starts with `line`.
  static bool Logged(const std::string& line) {
    const std::vector<std::string>& log = PlatformCallLog();
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.rfind(line, 0) == 0; });
  }

  // The live objects of the kind in slots first..last.
  static int CountLiveKind(int kind, int first, int last) {
    int n = 0;
    for (int s = first; s <= last; ++s) n += objAge[s] > 0 && objKind[s] == kind;
    return n;
  }

 private:
  test_support::GlobalsSnapshot savedGlobals_;
};
