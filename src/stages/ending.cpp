#include "stages/ending.h"

#include "objects/pool.h"
#include "objects/spawn.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/session.h"
#include "stages/stage_start.h"

namespace {

constexpr int FROZEN = 10000;  // cool-downs that outlast the ending
constexpr int PICTURE_LIFE = 100000;

enum class EndingAction {
  Show,         // a picture of `kind` / `variant` into `slot` at (x, y)
  ShowInPlace,  // the same, at the position the slot's picture has reached
  Clear,        // the slot's picture goes
  EndMusic,     // the ending music stops and the closing sound plays
  GameOver,     // the game-over scene takes over
};

// One step of the picture timeline. Every picture leaves heading down at the
// speed given; most stand still.
struct EndingStep {
  int frame;
  EndingAction action;
  int slot = 0;
  int kind = 0;
  int variant = 0;
  double x = 0.0;
  double y = 0.0;
  double speed = 0.0;
};

using enum EndingAction;

constexpr EndingStep ENDING_TIMELINE[] = {
    {2, Show, ENDING_BACKDROP_SLOT, 50, 0, 240, 240},
    {2, Show, ENDING_PICTURE_SLOT, 70, 0, 240, 96, 2.5},  // slides down into view
    {2, Show, ENDING_CAPTION_SLOT, 80, 0, 240, 360},
    {62, ShowInPlace, ENDING_PICTURE_SLOT, 70, 0},        // stops where it is
    {302, Show, ENDING_PICTURE_SLOT, 71, 0, 240, 168},
    {302, Show, ENDING_CAPTION_SLOT, 80, 1, 240, 360},
    {502, Show, ENDING_PICTURE_SLOT, 71, 1, 240, 168},
    {502, Show, ENDING_CAPTION_SLOT, 80, 2, 240, 360},
    {702, Show, ENDING_CAPTION_SLOT, 80, 3, 240, 360},
    {902, Show, ENDING_PICTURE_SLOT, 71, 2, 240, 168},
    {902, Show, ENDING_CAPTION_SLOT, 80, 4, 240, 360},
    {1102, Show, ENDING_PICTURE_SLOT, 71, 3, 240, 168},
    {1102, Show, ENDING_CAPTION_SLOT, 80, 5, 240, 360},
    {1302, Show, ENDING_PICTURE_SLOT, 71, 4, 240, 168},
    {1302, Show, ENDING_OVERLAY_SLOT, 55, 0, 240, 168},
    {1302, Clear, ENDING_CAPTION_SLOT},
    {1352, Show, ENDING_PICTURE_SLOT, 71, 5, 240, 168},
    {1352, Show, ENDING_OVERLAY_SLOT, 55, 0, 240, 168},   // spawned anew: its animation restarts
    {1352, Clear, ENDING_CAPTION_SLOT},
    {1502, Show, ENDING_PICTURE_SLOT, 71, 6, 240, 168},
    {1502, Show, ENDING_OVERLAY_SLOT, 55, 0, 240, 168},
    {1502, Show, ENDING_CAPTION_SLOT, 80, 6, 240, 360},
    {1702, EndMusic},
    {1702, Clear, ENDING_OVERLAY_SLOT},
    {1702, Show, ENDING_PICTURE_SLOT, 71, 7, 240, 168},
    {1702, Show, ENDING_CAPTION_SLOT, 80, 7, 240, 360},
    {ENDING_OVER_FRAME, GameOver},
};

void ShowPicture(int slot, int kind, int variant, double x, double y, double speed) {
  // Spawning into an occupied slot replaces the picture there.
  SpawnObject(slot, variant, -1, PICTURE_LIFE, x, y, 0.0, speed, 0, kind);
}

void RunEndingStep(const EndingStep& step) {
  switch (step.action) {
    case Show:
      ShowPicture(step.slot, step.kind, step.variant, step.x, step.y, step.speed);
      break;
    case ShowInPlace:
      ShowPicture(step.slot, step.kind, step.variant, objX[step.slot], objY[step.slot], step.speed);
      break;
    case Clear:
      ClearSlot(step.slot);
      break;
    case EndMusic:
      StopSoundHandle(bgmHandle[0]);
      ReleaseSound(bgmHandle[0], 0);
      soundRequest[SE_ENDING] = 1;
      break;
    case GameOver:
      sceneFrame = 1;
      gameScene = 4;
      break;
  }
}

}  // namespace

void RunEnding() {
  for (int p = 0; p < 2; ++p) {
    playerX[p] = ENDING_PARKED_X;
    optionX[p] = ENDING_PARKED_X;
    playerY[p] = ENDING_PARKED_Y;
    optionY[p] = ENDING_PARKED_Y;
  }

  if (sceneFrame == ENDING_FREEZE_FRAME) {
    for (int p = 0; p < 2; ++p) {
      if (playerActive[p] != 1) continue;
      bombCooldown[p] = FROZEN;
      mainShotCooldown[p] = FROZEN;
      playerFreeze[p] = FROZEN;
      optionShotCooldown[p] = FROZEN;
      thrusterOn[p] = 0;
      showLives[p] = 0;
      showPowerGauge[p] = 0;
    }
    stageSequenceOn = 0;
  }

  // Read once: the last step moves sceneFrame on.
  const int frame = sceneFrame;
  for (const EndingStep& step : ENDING_TIMELINE) {
    if (step.frame == frame) RunEndingStep(step);
  }
}
