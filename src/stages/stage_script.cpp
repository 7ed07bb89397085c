/*
 * Turns frame numbers into stage events. The routines keep no timers of their own but compare
 * sceneFrame, or the frame passed in, with fixed frames. Several cues test for equality, so a
 * script has to call them once per frame: a skipped frame loses the cue. HandOverToArea restarts
 * that clock for the next area.
 */
#include "stages/stage_script.h"

#include "objects/pool.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "stages/stage_start.h"

namespace {

constexpr int HUD_RESET_FRAME = 10;
constexpr int WARNING_FRAME = 50;
constexpr int BANNER_ENTRY = 5;
constexpr double BANNER_STEP = 12.0;
constexpr int BANNER_OPEN_FIRST = 50;
constexpr int BANNER_OPEN_LAST = 80;
constexpr int BANNER_CLOSE_FIRST = 350;
constexpr int BANNER_CLOSE_LAST = 380;
constexpr int BOSS_MUSIC_FRAME = 500;

}  // namespace

// With first 100, every 20 and count 3, frames 100, 120 and 140 give 0, 1 and 2, while 110 and 160
// give -1. The check for every <= 0 has to precede the remainder, which would otherwise divide by
// zero.
int WaveSpawnDue(int first, int every, int count, int maxSpawns, int frame) {
  int since = frame - first;
  if (since < 0) return -1;
  if (every <= 0) return since == 0 ? 0 : -1;
  if (since % every != 0) return -1;
  int spawn = since / every;
  return spawn < count && spawn < maxSpawns ? spawn : -1;
}

void HandOverToArea(int nextArea) {
  sceneFrame = 0;
  stageArea = nextArea;
}

bool IsForDifficulty(int first, int last) { return difficulty >= first && difficulty <= last; }

bool ResetHudAndTakeLateStart() {
  if (sceneFrame != HUD_RESET_FRAME) return false;
  ResetHudForStageStart();
  if (lateStart != 1) return false;
  lateStart = 2;
  return true;
}

void RunWarningBanner() {
  if (sceneFrame == WARNING_FRAME) {
    StopSoundHandle(bgmHandle[0]);
    StartSound(soundHandle[SE_WARNING], 1, 1);
    SetSoundVolume(bgmVolume, soundHandle[SE_WARNING]);
    SpawnOverlaySprite(BANNER_ENTRY, OVERLAY_BANNER, hudImages[0], 0.0, 240.0, 0.0, 0.0);
  }
  // Both ends count: 31 frames of 12 add 372 to the width, and the closing frames take the same
  // 372 off.
  if (sceneFrame >= BANNER_OPEN_FIRST && sceneFrame <= BANNER_OPEN_LAST) {
    overlayW[BANNER_ENTRY] += BANNER_STEP;
  }
  if (sceneFrame >= BANNER_CLOSE_FIRST && sceneFrame <= BANNER_CLOSE_LAST) {
    overlayW[BANNER_ENTRY] -= BANNER_STEP;
  }
}

void StartBossMusicOnCue() {
  if (sceneFrame == BOSS_MUSIC_FRAME) StartSound(bgmHandle[1], 3, 1);
}

void RunTimeOutBarrage(std::span<const BarrageVolley> volleys, int firstFrame) {
  if (sceneFrame < firstFrame || sceneFrame > BARRAGE_LAST_FRAME) return;
  for (const BarrageVolley& volley : volleys) {
    if (sceneFrame < volley.fromFrame) continue;
    // Keeps a modulus of 0 away from the remainder and sends it to the random draw instead.
    if (volley.modulus > 0) {
      if (sceneFrame % volley.modulus != volley.remainder) continue;
    } else if (NextRandom(volley.chance) != 0) {
      continue;
    }
    double x = 240 + NextRandom(120);
    FireFan(volley.bulletKind, volley.rows, 6, volley.code, 0, 0, 300, volley.rowSpeedStep, 0.0,
            128.0, x, -64.0, 0.0, volley.speed);
    soundRequest[SE_ENEMY_SHOT] = 1;
  }
}
