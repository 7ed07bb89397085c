// Set-up of the stage and common-enemy tests: the effects fixture, with every
// registered game global put back afterwards (the stage scripts write scroll,
// HUD, overlay, player and pool state all over), and a stand-in of the parts
// of the play frame that the stage scripts lean on.
#pragma once

#include <algorithm>
#include <array>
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

  // The boss-area script run once on `frame`, the bullet layers emptied and
  // the shot sound unrequested first, so that what it fires can be counted.
  static void RunBossAreaOnFrame(void (*bossArea)(), int frame) {
    for (int s = 1100; s <= 2999; ++s) ClearSlot(s);
    soundRequest[SE_ENEMY_SHOT] = 0;
    sceneFrame = frame;
    bossArea();
  }

 private:
  test_support::GlobalsSnapshot savedGlobals_;
};

// The script of stageArea, among a stage's four area scripts, as the play
// frame picks it.
inline void RunAreaScript(const std::array<void (*)(), 4>& areas) {
  if (stageArea >= 1 && stageArea <= 4) areas[stageArea - 1]();
}

// An enemy or ground object that a frame of a stage script put into the pool.
struct SeenSpawn {
  int tick;   // play frames since the stage start, counted across areas
  int area;
  int frame;  // sceneFrame of the frame that spawned it
  int slot, kind, variant;
  double x, y, angle, speed;
  int life;
  int timer = 0;  // objTimer as it came out of the spawn
};

// For the stage script tests: what the frames of a stage put into the pool.
class StageScriptTest : public StagesTest {
 protected:
  // Notes what `slot` holds, if anything, as spawned on this tick by the
  // script of (area, frame), and frees the slot, so that the ranges never fill.
  void NoteAndFree(int slot, int area, int frame) {
    if (objAge[slot] == 0) return;
    seen_.push_back({tick_, area, frame, slot, objKind[slot], objVariant[slot], objX[slot],
                     objY[slot], objAngle[slot], objSpeed[slot], objLife[slot], objTimer[slot]});
    ClearSlot(slot);
  }

  // The ground-enemy and air-enemy layers.
  static std::vector<int> EnemySlots() {
    std::vector<int> slots;
    for (int s = 100; s <= 299; ++s) slots.push_back(s);
    for (int s = 500; s <= 599; ++s) slots.push_back(s);
    return slots;
  }

  // A noted spawn against the one wanted: slot, kind, variant, position,
  // heading, speed and life (tick, area, frame and timer are not compared).
  static void ExpectSpawnAs(const SeenSpawn& got, const SeenSpawn& want,
                            double angleTolerance = 0.0) {
    EXPECT_EQ(got.slot, want.slot);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.variant, want.variant);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    if (angleTolerance > 0.0) {
      EXPECT_NEAR(got.angle, want.angle, angleTolerance);
    } else {
      EXPECT_EQ(got.angle, want.angle);
    }
    EXPECT_EQ(got.speed, want.speed);
    EXPECT_EQ(got.life, want.life);
  }

  std::vector<SeenSpawn> At(int area, int frame) const {
    std::vector<SeenSpawn> out;
    for (const SeenSpawn& s : seen_) {
      if (s.area == area && s.frame == frame) out.push_back(s);
    }
    return out;
  }

  int tick_ = 0;
  std::vector<SeenSpawn> seen_;
};
