// Shared set-up of the drawing tests: every game global saved and put back,
// recognisable picture handles in the tables the drawing reads, an empty pool,
// and the platform's call log on, so that a test checks what was asked of the
// platform (position, source rectangle, blend, brightness) rather than pixels.
// The platform is not started: every draw is logged whatever its handle.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "objects/pool.h"
#include "platform/headless.h"
#include "shell/assets.h"
#include "play/continue_prompt.h"
#include "play/shots.h"
#include "shell/overlay.h"
#include "shell/game_over.h"
#include "shell/registry.h"
#include "shell/session.h"
#include "test_support.h"

constexpr int FRAME_PIC = 7000;
constexpr int TITLE_PIC = 7001;
constexpr int BG0_PIC = 7002;
constexpr int BG1_PIC = 7003;
constexpr int STAGE_ICON_PIC = 7004;
constexpr int WALLPAPER_PIC = 7005;
inline int HudPic(int i) { return 7100 + i; }
inline int ResultPic(int i) { return 7200 + i; }
inline int ForceFieldPic(int ship) { return 7300 + ship; }
inline int ThrusterPic(int p, int cell) { return 7400 + 10 * p + cell; }

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_.Save();
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    frameImage = FRAME_PIC;
    titleImage = TITLE_PIC;
    bgImage[0] = BG0_PIC;
    bgImage[1] = BG1_PIC;
    stageIconImage = STAGE_ICON_PIC;
    wallpaperImage[0] = WALLPAPER_PIC;
    for (int i = 0; i < 17; ++i) hudImages[i] = HudPic(i);
    for (int i = 0; i < 6; ++i) resultImages[i] = ResultPic(i);
    for (int s = 0; s < 2; ++s) forceFieldImages[s] = ForceFieldPic(s);
    for (int p = 0; p < 2; ++p)
      for (int c = 0; c < 4; ++c) thrusterImages[p][c] = ThrusterPic(p, c);
    fieldLeft = 140;
    cameraX = 0.0;
    difficulty = 2;
    PlatformSetCallLog(true);
    PlatformClearCallLog();
  }

  void TearDown() override {
    PlatformSetCallLog(false);
    PlatformClearCallLog();
    saved_.Restore();
  }

  // The calls logged since the last Clear, without their results.
  static std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const std::string& line : PlatformCallLog()) {
      std::size_t arrow = line.rfind(" -> ");
      calls.push_back(arrow == std::string::npos ? line : line.substr(0, arrow));
    }
    return calls;
  }
  static void Clear() { PlatformClearCallLog(); }
  static int Count(const std::string& call) {
    std::vector<std::string> calls = Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // Index of the first logged call equal to `call`, or -1.
  static int IndexOf(const std::string& call, int from = 0) {
    std::vector<std::string> calls = Calls();
    for (int i = from; i < static_cast<int>(calls.size()); ++i)
      if (calls[i] == call) return i;
    return -1;
  }
  // Calls that name `handle` as their picture.
  static std::vector<std::string> CallsOf(int handle) {
    std::vector<std::string> out;
    std::string h = " ";
    h += std::to_string(handle);
    h += ' ';
    for (const std::string& c : Calls())
      if (c.find(h) != std::string::npos && c.rfind("Draw", 0) == 0) out.push_back(c);
    return out;
  }

  // Part (sx, sy) w x h of the HUD atlas at screen (x, y).
  static std::string Part(int x, int y, int sx, int sy, int w, int h, int pic = FRAME_PIC) {
    return "DrawGraphicPart " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(sx) + " " +
           std::to_string(sy) + " " + std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(pic) +
           " 1 0";
  }
  static std::string At(int x, int y, int pic) {
    return "DrawGraphicAt " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(pic) + " 1";
  }
  static std::string Stretched(int x1, int y1, int x2, int y2, int pic) {
    return "DrawGraphicStretched " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2) + " " + std::to_string(pic) + " 1";
  }
  static std::string Blend(int mode, int a) {
    return "SetBlendMode " + std::to_string(mode) + " " + std::to_string(a);
  }
  static std::string Bright(int r, int g, int b) {
    return "SetDrawBrightness " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
  }
  static std::size_t BytesOf(const GlobalInfo& g) { return test_support::GlobalBytes(g); }
  // Small digit d with its left at screen (x, y).
  static std::string Digit(int d, int x, int y, int row = 0) {
    return Part(x, y, 12 * d, row, 12, row == 0 ? 12 : 24);
  }

 private:
  test_support::GlobalsSnapshot saved_;
};
