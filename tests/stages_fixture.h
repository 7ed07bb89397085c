// Set-up of the stage and common-enemy tests: the effects fixture, with every
// registered game global put back afterwards (the stage scripts write scroll,
// HUD, overlay, player and pool state all over), and a stand-in of the parts
// of the play frame that the stage scripts lean on.
#pragma once

#include <cstring>
#include <vector>

#include "effects_fixture.h"
#include "shell/overlay.h"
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

 private:
  test_support::GlobalsSnapshot savedGlobals_;
};
