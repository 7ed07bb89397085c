// DrawFrame of a crowded play frame in headless mode: every bullet slot live
// (1900), the ground, ground-enemy and flying-enemy layers full, both ships
// with their shots, and the whole HUD on.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_frame.h"
#include "play/shots.h"
#include "shell/overlay.h"
#include "shell/draw_state.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "stages/scroll.h"

namespace {

// Fills the slots first to last, both included. The factors scatter them over x 20 to 459 and y 10
// to 469: slot 100 lands at 20 + 3700 % 440 = 200 and 10 + 5300 % 460 = 250.
void Fill(int first, int last, int image, double spread) {
  for (int slot = first; slot <= last; ++slot) {
    // The slot is cleared before the fields are set, so that those not written here do not keep
    // values from an earlier run.
    ClearSlot(slot);
    objAge[slot] = 10;
    objX[slot] = 20.0 + (slot * 37) % 440;
    objY[slot] = 10.0 + (slot * 53) % 460;
    objAngle[slot] = (slot * 7) % 360;
    objSpin[slot] = objAngle[slot];
    objImage[slot] = image;
    objShadow[slot] = 1;
    // The different steps mix flashing, translucent and resized objects, so the frame does not
    // measure a single way of drawing.
    objHitFlash[slot] = slot % 5 == 0 ? 2 : 0;
    objAlpha[slot] = slot % 4 == 0 ? 160.0 : 255.0;
    if (slot % 9 == 0) {
      objDrawMode[slot] = 3;
      objDrawW[slot] = spread;
      objDrawH[slot] = spread;
    }
  }
}

void SetUpCrowdedPlayFrame() {
  // The benchmark library may call the function many times. The pictures are loaded once, while
  // the state below is written anew on each call.
  static bool started = false;
  if (!started) {
    PlatformSetHeadless(true);
    InitPlatform();
    SetTransparentColor(255, 0, 255);
    wallpaperChoice = 1;
    LoadCommonAssets();
    LoadSceneAssets(1);
    started = true;
  }
  gameScene = 3;
  playMode = 2;
  fieldLeft = 140;
  cameraX = 54.0;
  sceneFrame = 2000;
  bgLayerOn[0] = 1;
  bgAlpha[0] = 255.0;
  bgScrollY[0] = 6000.0;
  Fill(0, 99, kindImages[1][0], 32.0);
  Fill(100, 299, kindImages[52][0], 48.0);
  Fill(500, 599, kindImages[7][0], 48.0);
  Fill(600, 650, explosionImages[0][3], 64.0);
  Fill(700, 720, kindImages[2][0], 48.0);
  for (int slot = 1100; slot <= 2999; ++slot) {
    ClearSlot(slot);
    objAge[slot] = 10;
    objX[slot] = (slot * 13) % 480;
    objY[slot] = (slot * 29) % 480;
    objAngle[slot] = slot % 360;
    // 24 and 5 share no factor, so 120 slots in a row use each of the 120 pairs once; slot 1100
    // takes [20][0].
    objImage[slot] = bulletImages[slot % 24][slot % 5];
  }
  for (int p = 0; p < 2; ++p) {
    playerActive[p] = 1;
    shipVisible[p] = 1;
    thrusterOn[p] = 1;
    playerShip[p] = p;
    playerImage[p] = shipImages[p][0];
    optionImage[p] = optionImages[p][0][0];
    playerX[p] = 180.0 + 120 * p;
    playerY[p] = 400.0;
    optionX[p] = playerX[p] - 30;
    optionY[p] = 420.0;
    shipScale[p] = 1.0;
    playerLives[p] = 3;
    bombStock[p] = 2;
    itemGauge[p] = 20;
    for (int e = 0; e < 40; ++e) {
      shotAlive[p][e] = 1;
      shotKind[p][e] = e % 2;
      // Ship 0 takes its shots from entry 0 and its option shots from entry 1, ship 1 from 4 and
      // 5.
      shotImage[p][e] = shotImages[4 * p][0];
      shotX[p][e] = playerX[p] + (e % 5) * 8 - 16;
      // The 40 shots run from y 380 to -10; the 80 option shots below run from 400 to 5.
      shotY[p][e] = 380.0 - 10 * e;
    }
    for (int e = 0; e < 80; ++e) {
      optShotAlive[p][e] = 1;
      optShotImage[p][e] = shotImages[4 * p + 1][0];
      optShotX[p][e] = optionX[p];
      optShotY[p][e] = 400.0 - 5 * e;
    }
    showLives[p] = 1;
    showPowerGauge[p] = 1;
    showPlayerLabel[p] = 1;
  }
  showHiScore = 1;
  bossHpMax = 30000;
  bossHp = 20000;
  bossGauge = 200;
  fps = 60.0;
}

void RunDrawFrame(benchmark::State& state, bool render) {
  SetUpCrowdedPlayFrame();
  HeadlessSetRender(render);
  // Read after the setup and just before the timed loop, so the counter covers only the loop's own
  // draws.
  std::int64_t before = HeadlessDrawCount();
  for (auto _ : state) {
    // Only drawing is timed: no update runs, and no state is put back between iterations.
    DrawFrame();
    benchmark::ClobberMemory();
  }
  // Draws that reached the target, per frame: shows that the pictures loaded.
  state.counters["draws"] = benchmark::Counter(static_cast<double>(HeadlessDrawCount() - before),
                                               benchmark::Counter::kAvgIterations);
  // Rendering is switched off again so that the setting does not carry over to later work.
  HeadlessSetRender(false);
}

// The game's side and the platform's checks, without pixels.
void BM_DrawFrameCrowdedPlay(benchmark::State& state) { RunDrawFrame(state, false); }
// The same frame rasterised into the headless target.
void BM_DrawFrameCrowdedPlayRendered(benchmark::State& state) { RunDrawFrame(state, true); }

}  // namespace

// Five repetitions are run, and only their summary figures are printed.
BENCHMARK(BM_DrawFrameCrowdedPlay)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFrameCrowdedPlayRendered)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
