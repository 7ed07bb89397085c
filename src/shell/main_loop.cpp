// Program entry: start-up, the fixed-step main loop and shut-down, with the
// session reset, the soft reset, the frame pacer and the fps meter.
#include <algorithm>
#include <cstdint>

#include "enemies/boss_state.h"
#include "platform/platform.h"
#include "play/play_scene.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_frame.h"
#include "shell/draw_state.h"
#include "shell/game_over.h"
#include "shell/pads.h"
#include "shell/pass_hook.h"
#include "shell/select.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/title.h"
#include "stages/scroll.h"

namespace {

constexpr const char* WINDOW_CAPTION = "Velmora\u3000体験版";
constexpr const char* ARCHIVE_KEY = "vlmr2k0t";
constexpr int FRAME_MS = 16;
constexpr int FPS_RING = 60;
constexpr int KEY_ESCAPE = 1;
constexpr int SOFT_RESET_EFFECTS = 40;  // effects 0..39 are stopped by a soft reset
constexpr double TWO_PLAYER_CAMERA_X = 54.0;
constexpr double CAMERA_STEP = 2.0;

void CallPassHook(int point) {
  if (passHook) passHook(point);
}

// Raw buttons, not actions, so that no map can take the reset away.
bool HoldsButtons(int p, int first, int last) {
  for (int b = first; b <= last; ++b) {
    if (padHeld[PAD_BUTTON_FIRST + b - 1][p] <= 0) return false;
  }
  return true;
}

bool HoldsSoftResetChord(int p) { return HoldsButtons(p, 5, 8) || HoldsButtons(p, 7, 10); }

void RunScene() {
  switch (gameScene) {
    case 1: UpdateTitleScene(); break;
    case 2: UpdateSelectScene(); break;
    case 3: UpdatePlayScene(); break;
    case 4: UpdateGameOverScene(); break;
    case 5: UpdateNameEntryScene(); break;
    default: break;
  }
}

// The clock is a 32-bit reading; differences are taken in 64 bits so that a
// wrapped or stepped clock gives a large or negative difference, never an
// overflow.
std::int64_t MsSince(int then) {
  return static_cast<std::int64_t>(GetMillisecondTime(0)) - static_cast<std::int64_t>(then);
}

}  // namespace

void ResetSessionState() {
  playMode = 0;
  credits = 0;
  sceneFrame = 0;
  fadeTimer = 0;
  fadeColor = 0;
  fadeAlpha = 0;
  bossGauge = 0;
  wallpaperChoice = 0;
  backdropTickX = 0;
  backdropTickY = 0;
  backdropScrollX = 0.0;
  backdropScrollXTotal = 0.0;
  backdropScrollYTotal = 0.0;
  for (int p = 0; p < 2; ++p) {
    playerActive[p] = 0;
    selectStep[p] = 0;
    thrusterOn[p] = 0;
    shipVisible[p] = 0;
    showLives[p] = 0;
    showPowerGauge[p] = 0;
  }

  bgScrollY[0] = 9120.0;
  bgScrollY[1] = 9120.0;
  backdropScrollY = 480.0;
  fadeStep = 2;

  showHiScore = 1;
  showPlayerLabel[0] = 1;
  showPlayerLabel[1] = 1;
  showStageLabel = 1;
  showDifficulty = 1;
}

void SoftReset() {
  for (int i = 0; i < SOFT_RESET_EFFECTS; ++i) StopSoundHandle(soundHandle[i]);
  for (int handle : bgmHandle) StopSoundHandle(handle);
  Sleep(1000);
  sceneFrame = 0;
  gameScene = 1;
  // A reset inside a boss's slow-motion window must not leave every later
  // frame slowed down.
  extraFrameDelay = 0;
}

void WaitFrame() {
  std::int64_t d = FRAME_MS - MsSince(frameStartMs);
  // A clock that jumped back would ask for a long sleep: never more than a frame.
  d = std::clamp<std::int64_t>(d, 0, FRAME_MS);
  if (d > 0) Sleep(static_cast<int>(d));
  frameStartMs = GetMillisecondTime(0);
}

void MeasureFps() {
  int slot = frameCount % FPS_RING;
  if (slot < 0) slot += FPS_RING;
  std::int64_t length = std::clamp<std::int64_t>(MsSince(frameTickPrev), 0, INT32_MAX);
  frameMsHistory[slot] = static_cast<int>(length);
  frameTickPrev = GetMillisecondTime(0);
  if (slot == FPS_RING - 1) {
    std::int64_t sum = 0;
    for (int ms : frameMsHistory) sum += ms;
    frameMsAverage = static_cast<int>(sum / FPS_RING);
  }
  if (frameMsAverage > 0) fps = 1000.0 / frameMsAverage;
}

void MoveCamera() {
  fieldLeft = 140;
  int followed = -1;
  if (playMode == 1 && playerActive[0] == 1) {
    followed = 0;
  } else if (playMode == 1 && playerActive[1] == 1) {
    followed = 1;
  }
  if (followed >= 0) {
    double target = playerX[followed] * 0.25;
    cameraX = std::clamp(target, cameraX - CAMERA_STEP, cameraX + CAMERA_STEP);
  } else if (playMode == 2) {
    if (cameraX > TWO_PLAYER_CAMERA_X) {
      cameraX -= 1.0;
    } else if (cameraX < TWO_PLAYER_CAMERA_X) {
      cameraX += 1.0;
    }
  }
}

int RunGame() {
  SetLogFileOutput(0);
  ResetSessionState();
  SetWindowCaption(WINDOW_CAPTION);
  ChangeWindowMode(1);
  SetRunWhileInactive(1);
  if (InitPlatform() == -1) return -1;
  SetArchiveKey(ARCHIVE_KEY);
  LoadSettingsFromImage();
  bgmVolume = 100;
  seVolume = 2;
  if (windowed == 0) ChangeWindowMode(0);
  SetTransparentColor(255, 0, 255);
  LoadCommonAssets();
  WaitMilliseconds(120);
  SetDrawTarget(-2);
  SeedRandom(0);
  GetJoypadCount();
  gameScene = 1;
  credits = 9;
  difficulty = 2;

  if (ProcessWindowMessages() == 0) {
    for (;;) {
      CallPassHook(PASS_BEGIN);
      if (ClearDrawTarget(nullptr) != 0) break;
      if (GetKeyboardSnapshot(keyState) != 0) break;
      if (keyState[KEY_ESCAPE] != 0) break;
      ProcessWindowMessages();
      PollPad1();
      PollPad2();
      for (int p = 0; p < 2; ++p) {
        if (actionHeld[ACTION_QUIT][p] > 0) gameScene = 0;
        if (HoldsSoftResetChord(p)) SoftReset();
      }
      CallPassHook(PASS_BEFORE_SCENE);
      RunScene();
      CallPassHook(PASS_AFTER_SCENE);
      MoveCamera();
      DrawFrame();
      CallPassHook(PASS_AFTER_DRAW);
      ServeSoundRequests();
      // The pass that ends the program is drawn but never shown.
      if (gameScene == 0) break;
      MeasureFps();
      // Wraps rather than overflows after a year of passes.
      frameCount = static_cast<int>(static_cast<unsigned>(frameCount) + 1u);
      PresentFrame();
      WaitFrame();
      if (extraFrameDelay > 0) WaitMilliseconds(extraFrameDelay);
      CallPassHook(PASS_END);
      if (ProcessWindowMessages() != 0) break;
    }
  }

  ReleaseAllGraphics(0);
  ReleaseAllSounds(0);
  return EndPlatform();
}
