// Set-up of the stage and common-enemy tests: the effects fixture, with every
// registered game global put back afterwards (the stage scripts write scroll,
// HUD, overlay, player and pool state all over), and a stand-in of the parts
// of the play frame that the stage scripts lean on.
#pragma once

#include <cstring>
#include <vector>

#include "effects_fixture.h"
#include "shell/overlay.h"
#include "shell/registry.h"
#include "stages/scroll.h"

class StagesTest : public EffectsTest {
 protected:
  void SetUp() override {
    for (const GlobalInfo& info : Globals()) {
      const auto* bytes = static_cast<const unsigned char*>(info.data);
      savedGlobals_.emplace_back(bytes, bytes + ByteSize(info));
    }
    EffectsTest::SetUp();
    difficulty = 2;
    sceneFrame = 0;
    stageArea = 1;
  }

  void TearDown() override {
    EffectsTest::TearDown();
    size_t i = 0;
    for (const GlobalInfo& info : Globals()) {
      std::memcpy(info.data, savedGlobals_[i].data(), savedGlobals_[i].size());
      ++i;
    }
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
  static size_t ByteSize(const GlobalInfo& info) {
    size_t element = info.type == GlobalType::Double ? sizeof(double)
                     : info.type == GlobalType::Int  ? sizeof(int)
                                                     : 1;
    return element * static_cast<size_t>(info.count);
  }
  std::vector<std::vector<unsigned char>> savedGlobals_;
};
