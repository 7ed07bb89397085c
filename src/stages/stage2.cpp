#include "stages/stage2.h"

#include <array>

#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/stage_clear.h"
#include "stages/stage_script.h"
#include "stages/stage_start.h"

namespace {

// ---- Waves -----------------------------------------------------------------

constexpr int MAX_WAVE_SPAWNS = 13;
using WaveX = std::array<double, MAX_WAVE_SPAWNS>;  // one x per spawn

constexpr WaveX All(double v) { return SameForEverySpawn<MAX_WAVE_SPAWNS>(v); }

template <class... T>
constexpr WaveX Each(T... v) {
  return OnePerSpawn<MAX_WAVE_SPAWNS>(v...);
}

constexpr int AIR = CAT_AIR_ENEMY;

// `count` spawns, `every` frames apart from frame `first` (every 0: a single
// spawn). Spawn i goes into the first free slot of `code`'s range, or into the
// slot `code` itself, at (x[i], y) with parent -1, leaving on the heading
// (game degrees, 0 down, -45 down and to the right) at the speed given.
struct Wave {
  int first;
  int every;
  int count;
  int kind;
  int variant;
  WaveX x;
  double y;
  double heading;
  double speed;
  int life;
  int code;
};

// A game started here gets the power it would have collected in stage 1.
constexpr Wave LATE_START_CARRIERS[] = {
    {10, 0, 1, 0, 1, All(216), -96, 0, 1.5, 1000, AIR},
    {10, 0, 1, 0, 1, All(264), -96, 0, 1.5, 1000, AIR},
};

// The pod carriers with explicit slots hang their pods in the two slots after.
constexpr Wave AREA1_WAVES[] = {
    {150, 0, 1, 10, 0, All(48), -96, 0, 2, 1000, AIR},
    {250, 0, 1, 10, 0, All(288), -96, 0, 2, 1000, AIR},
    {300, 0, 1, 10, 0, All(144), -96, 0, 2, 1000, AIR},
    {400, 15, 8, 10, 0, Each(48, 96, 144, 192, 240, 288, 336, 384), -96, 0, 2, 1000, AIR},
    {520, 15, 3, 10, 0, Each(48, 288, 144), -96, 0, 2, 1000, AIR},
    {550, 0, 1, 10, 0, All(432), -96, 0, 2, 1000, AIR},
    {560, 10, 10, 10, 0, Each(384, 336, 288, 240, 192, 144, 96, 48, 96, 144), -96, 0, 2, 1000, AIR},
    {700, 15, 11, 10, 0, Each(48, 336, 144, 432, 24, 48, 336, 144, 48, 288, 144), -96, 0, 2, 1000,
     AIR},
    {1800, 0, 1, 10, 0, All(48), -96, 0, 2, 1000, AIR},
    {1900, 0, 1, 10, 0, All(288), -96, 0, 2, 1000, AIR},
    {1950, 0, 1, 10, 0, All(144), -96, 0, 2, 1000, AIR},
    {2000, 12, 8, 10, 0, Each(288, 336, 384, 432, 384, 336, 288, 240), -96, 0, 2, 1000, AIR},
    {2600, 15, 8, 10, 0, Each(48, 96, 144, 192, 240, 192, 144, 96), -96, 0, 2, 1000, AIR},
    {3000, 15, 11, 10, 0, Each(48, 96, 144, 192, 240, 288, 336, 384, 432, 384, 336), -96, 0, 2,
     1000, AIR},
    {3300, 0, 1, 10, 0, All(48), -96, 0, 2, 1000, AIR},
    {3400, 0, 1, 10, 0, All(288), -96, 0, 2, 1000, AIR},
    {3450, 0, 1, 10, 0, All(144), -96, 0, 2, 1000, AIR},
    {3700, 25, 4, 10, 0, Each(288, 336, 384, 432), -96, 0, 2, 1000, AIR},
    {900, 160, 6, 21, 0, Each(48, 288, 96, 192, 384, 288), -192, 0, 1, 10000, AIR},
    {2100, 0, 1, 22, 0, All(288), -96, 0, 0.7, 2000, 590},
    {2400, 0, 1, 22, 0, All(144), -96, 0, 0.7, 2000, 593},
    {3400, 0, 1, 0, 1, All(260), -96, 0, 1, 10000, AIR},
    {3600, 12, 10, 7, 0, Each(140, 240, 340, 440, 40, 140, 240, 340, 440, 40), -96, 0, 4, 1000, AIR},
    {3680, 12, 10, 7, 0, Each(440, 340, 240, 140, 40, 440, 340, 240, 140, 40), -96, 0, 4, 1000, AIR},
    {3760, 12, 4, 7, 0, Each(320, 420, 20, 120), -96, 0, 4, 1000, AIR},
};

constexpr Wave AREA2_MIDBOSS[] = {
    {10, 0, 1, 80, 0, All(240), -192, 0, 1, 10000, STAGE2_MIDBOSS_SLOT},
};

constexpr WaveX RAIDER_LINE = Each(320, 420, 20, 120, 220, 320, 420, 20, 120, 120);

// The raiders come whether or not the mid-boss lives.
constexpr Wave AREA2_RAIDERS[] = {
    {1160, 12, 10, 7, 0, RAIDER_LINE, -96, 0, 4, 1000, AIR},
    {1360, 12, 10, 7, 0, RAIDER_LINE, -96, 0, 4, 1000, AIR},
};

// Held back while the mid-boss lives: a frame skipped then is not made up.
constexpr Wave AREA2_WAVES[] = {
    {1200, 100, 8, 21, 0, Each(48, 148, 348, 232, 62, 262, 362, 162), -144, 0, 1, 10000, AIR},
    {1560, 12, 10, 8, 0, RAIDER_LINE, -96, 0, 3, 1000, AIR},
    {1760, 12, 10, 8, 0, RAIDER_LINE, -96, 0, 3, 1000, AIR},
};

constexpr WaveX SPRAYER_LINE = Each(140, 240, 340, 440, 40, 140, 240, 340, 440, 40);

constexpr Wave AREA3_WAVES[] = {
    {10, 20, 13, 10, 1, Each(48, 96, 144, 192, 240, 288, 336, 384, 432, 48, 96, 144, 192), -192,
     45, 2, 1000, AIR},
    {10, 40, 11, 10, 1, All(-216), -144, -45, 2.5, 1000, AIR},
    {300, 180, 4, 21, 1, Each(264, 192, 408, 240), -96, 0, 1, 10000, AIR},
    {600, 40, 10, 12, 1, All(48), -192, 45, 2.5, 1000, AIR},
    {700, 12, 10, 7, 0, All(360), -96, 0, 5, 1000, AIR},
    {800, 12, 10, 7, 0, All(408), -96, 0, 5, 1000, AIR},
    // Two streams overlapping on 1100-1450.
    {900, 50, 12, 10, 11, All(-216), -120, -45, 2.5, 1000, AIR},
    {1100, 50, 12, 10, 11, All(-216), -120, -45, 2.5, 1000, AIR},
    {1000, 0, 1, 22, 1, All(528), -96, 60, 5.5, 2000, AIR},
    // Two at each frame: the left one first.
    {1600, 12, 10, 7, 0, All(216), -96, 0, 5, 1000, AIR},
    {1600, 12, 10, 7, 0, All(360), -96, 0, 5, 1000, AIR},
    {1800, 12, 10, 8, 1, SPRAYER_LINE, -96, 0, 3, 1000, AIR},
    {2300, 12, 10, 8, 1, SPRAYER_LINE, -96, 0, 3, 1000, AIR},
    {3600, 12, 10, 8, 1, SPRAYER_LINE, -96, 0, 3, 1000, AIR},
    {2700, 0, 1, 0, 1, All(260), -96, 0, 1, 10000, AIR},
    {2800, 150, 4, 10, 0, Each(216, 336, 216, 264), -144, -45, 2.5, 1000, AIR},
    {2850, 150, 3, 10, 1, Each(24, 48, 120), -144, -45, 2.5, 1000, AIR},
    {2900, 150, 2, 10, 2, Each(456, 360), -144, -45, 2.5, 1000, AIR},
    {3120, 0, 1, 10, 2, All(408), -144, -45, 2.5, 1000, AIR},
    {3000, 0, 1, 22, 1, All(528), -96, 60, 5.5, 2000, 596},
    {3000, 0, 1, 22, 1, All(-96), -96, 300, 5.5, 2000, 590},
    {3550, 12, 10, 7, 0, All(88), -96, 0, 4, 5000, AIR},
    {3600, 0, 1, 22, 1, All(528), -96, 60, 5.5, 2000, 586},
    {3600, 0, 1, 22, 2, All(-96), 48, 280, 5, 2000, 580},
    {3800, 12, 10, 8, 1, Each(80, 40, 80, 40, 80, 40, 80, 40, 80, 40), -96, 0, 4, 5000, AIR},
    {4050, 12, 10, 7, 0, All(288), -96, 0, 4, 5000, AIR},
    {4200, 0, 1, 22, 2, All(-96), 48, 280, 5, 2000, 570},
    {4400, 0, 1, 22, 2, All(528), 48, 80, 5, 2000, 576},
};

constexpr Wave AREA4_BOSS[] = {
    {400, 0, 1, 94, 0, All(240), -192, 0, 1, 10000, STAGE2_BOSS_SLOT},
};

// The spawn of the wave due on this frame, or -1.
int WaveSpawnDue(const Wave& wave, int frame) {
  return ::WaveSpawnDue(wave.first, wave.every, wave.count, MAX_WAVE_SPAWNS, frame);
}

template <int N>
void RunWaves(const Wave (&waves)[N]) {
  for (const Wave& wave : waves) {
    int i = WaveSpawnDue(wave, sceneFrame);
    if (i < 0) continue;
    SpawnObject(wave.code, wave.variant, -1, wave.life, wave.x[i], wave.y, wave.heading,
                wave.speed, 0, wave.kind);
  }
}

// Areas end on one exact frame.
void EndAreaAt(int lastFrame, int nextArea) {
  if (sceneFrame == lastFrame) HandOverToArea(nextArea);
}

// ---- The boss area -------------------------------------------------------------

constexpr double GROUND_LOOP_AT = 0.0;
constexpr double GROUND_LOOP_TO = 960.0;

constexpr int FIELD_CLEAR_FRAME = 390;

constexpr int BARRAGE_FIRST_FRAME = 12001;

constexpr BarrageVolley BARRAGE[] = {
    {12001, 20, 0, 0, 1, 1, CAT_BULLET_B, 4, 2},
    {12500, 20, 10, 0, 10, 2, CAT_BULLET_A, 10, 5},
    {13000, 0, 0, 40, 11, 3, CAT_BULLET_C, 10, 3},
};

// ---- Map rows -------------------------------------------------------------------

// `count` objects into the slots from `slot` up, `xStep` apart from (x, y),
// parent -1; a slot is taken whatever it holds.
struct MapRowEntry {
  int row;
  int slot;
  int kind;
  int variant;
  double x;
  double y;
  double heading;
  double speed;
  int life;
  int count = 1;
  double xStep = 0.0;
};

// Turret bases marching in from both sides and in pairs down the edges, the
// ground craft and the crate rack, the crossing batteries, then the fields of
// ground targets before the ground starts to race. Rows reuse slots that
// earlier rows filled.
constexpr MapRowEntry MAP_ROWS[] = {
    {43, 100, 15, 12, -48, 24, -90, 0.7, 10000, 5, -48},
    {43, 105, 15, 4, 528, -24, 90, 0.7, 10000, 5, 48},
    {53, 110, 15, 0, 72, -24, 0, 0.8, 5000, 2, 48},
    {55, 112, 15, 0, 72, -24, 0, 0.8, 5000, 2, 48},
    {59, 114, 15, 0, 72, -24, 0, 0.8, 5000, 2, 48},
    {61, 116, 15, 0, 72, -24, 0, 0.8, 5000, 2, 48},
    {63, 118, 15, 0, 72, -24, 0, 0.8, 5000, 2, 48},
    {65, 120, 15, 0, 72, -24, 0, 0.8, 5000, 2, 48},
    {75, 110, 15, 0, 336, -24, 0, 0.8, 5000, 2, 48},
    {77, 112, 15, 0, 336, -24, 0, 0.8, 5000, 2, 48},
    {78, 114, 15, 0, 336, -24, 0, 0.8, 5000, 2, 48},
    {79, 116, 15, 0, 336, -24, 0, 0.8, 5000, 2, 48},
    {80, 118, 15, 0, 384, -24, 0, 0.8, 5000, 2, 48},
    {81, 120, 15, 0, 384, -24, 0, 0.8, 5000, 2, 48},
    {82, 122, 15, 0, 384, -24, 0, 0.8, 5000, 2, 48},
    {92, 100, 15, 0, 24, -24, 0, 0.8, 5000, 2, 48},
    {93, 102, 15, 0, 24, -24, 0, 0.8, 5000, 2, 48},
    {94, 104, 15, 0, 24, -24, 0, 0.8, 5000, 2, 48},
    {95, 106, 15, 0, 24, -24, 0, 0.8, 5000, 2, 48},
    {96, 108, 15, 0, 24, -24, 0, 0.8, 5000, 2, 48},
    {97, 110, 15, 0, 24, -24, 0, 0.8, 5000, 2, 48},
    {98, 112, 15, 0, 24, -24, 0, 0.8, 5000, 2, 48},
    {111, 150, 52, 0, 520, 96, 90, 2, 1000},
    {162, 150, 51, 0, 156, -72, 0, 2.3, 1000},
    {169, 160, 50, 0, 156, 520, 180, 1.6, 1000},
    {183, 139, 55, 0, -40, 48, -90, 0.5, 1000},
    {187, 140, 55, 0, 520, 48, 90, 0.5, 1000},
    {190, 110, 15, 4, 264, -48, 90, 0.5, 5000, 8, 48},
    {192, 120, 15, 4, -96, -48, -90, 0.5, 5000, 8, 48},
    {196, 199, 57, 2, 240, -72, 0, 0, 5000},
    {198, 198, 57, 3, 216, -72, 0, 0, 5000},
    {198, 197, 60, 0, 72, -72, 0, 0, 5000},
    {200, 196, 57, 3, 240, -72, 0, 0, 5000},
    {202, 195, 57, 2, 216, -72, 0, 0, 5000},
    {204, 194, 57, 2, 240, -72, 0, 0, 5000},
    {206, 193, 57, 3, 216, -72, 0, 0, 5000},
    {206, 192, 60, 0, 72, -72, 0, 0, 5000},
    {208, 190, 57, 2, 240, -72, 0, 0, 5000},
    {210, 189, 57, 2, 216, -72, 0, 0, 5000},
    {212, 187, 57, 3, 240, -72, 0, 0, 5000},
    {212, 186, 60, 0, 96, -72, 0, 0, 5000},
    {212, 185, 60, 0, 384, -72, 0, 0, 5000},
    {214, 184, 57, 2, 216, -72, 0, 0, 5000},
    {216, 183, 57, 3, 216, -72, 0, 0, 5000},
    {216, 182, 60, 0, 72, -72, 0, 0, 5000},
    {218, 181, 57, 2, 216, -72, 0, 0, 5000},
    {220, 180, 57, 2, 240, -72, 0, 0, 5000},
    {222, 178, 57, 3, 216, -72, 0, 0, 5000},
    {222, 176, 60, 0, 72, -72, 0, 0, 5000},
    {222, 177, 60, 0, 360, -72, 0, 0, 5000},
    // These strips lie on the ground layer itself.
    {224, 89, 57, 0, 240, -36, 0, 0, 10000},
    {226, 88, 57, 0, 264, -36, 0, 0, 10000},
    {228, 87, 57, 0, 240, -36, 0, 0, 10000},
    {230, 86, 57, 0, 264, -36, 0, 0, 10000},
    {232, 85, 57, 0, 240, -36, 0, 0, 10000},
    {234, 0, 57, 1, 264, -36, 0, 0, 10000},
    {234, 199, 55, 0, 520, -36, 90, 0.5, 1000},
    {234, 198, 55, 0, -40, -36, -90, 0.5, 1000},
    {237, 84, 57, 0, 240, -36, 0, 0, 10000},
    {239, 83, 57, 0, 264, -36, 0, 0, 10000},
    {239, 82, 57, 0, 240, -84, 0, 0, 10000},
    {239, 81, 57, 0, 264, -132, 0, 0, 10000},
};

constexpr double RACE_SCROLL_SPEED = 4.0;
constexpr double RACE_FALL_SPEED = 2.0;
constexpr int RACE_FALL_LAST_SLOT = 399;  // the ground layers and both ground-enemy layers

}  // namespace

void RunStage2Area1() {
  if (ResetHudAndTakeLateStart()) RunWaves(LATE_START_CARRIERS);
  RunWaves(AREA1_WAVES);
  EndAreaAt(STAGE2_AREA1_END, stageArea + 1);
}

void RunStage2Area2() {
  RunWaves(AREA2_MIDBOSS);
  RunWaves(AREA2_RAIDERS);
  if (bossHp == 0) RunWaves(AREA2_WAVES);
  // Whatever the mid-boss's state: it fights on into area 3.
  EndAreaAt(STAGE2_AREA2_END, 3);
}

void RunStage2Area3() {
  RunWaves(AREA3_WAVES);
  EndAreaAt(STAGE2_AREA3_END, stageArea + 1);
}

void RunStage2Area4() {
  // The boss fight scrolls over the same ground again and again.
  if (bgScrollY[0] <= GROUND_LOOP_AT) bgScrollY[0] = GROUND_LOOP_TO;

  RunWarningBanner();

  // Ten frames before the boss comes in the field is swept clean: every
  // enemy, bullet, item and ground object left over vanishes.
  if (sceneFrame == FIELD_CLEAR_FRAME) {
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    RunStageClear();
    return;
  }

  RunWaves(AREA4_BOSS);
  StartBossMusicOnCue();

  // Reached only when the boss still lives: its wreck moves sceneFrame on to
  // the stage clear.
  RunTimeOutBarrage(BARRAGE, BARRAGE_FIRST_FRAME);

  RunStageClear();
}

void RunStage2MapRows() {
  if (StepMapRow() == 0) return;
  for (const MapRowEntry& entry : MAP_ROWS) {
    if (entry.row != mapRow) continue;
    for (int i = 0; i < entry.count; ++i) {
      SpawnObject(entry.slot + i, entry.variant, -1, entry.life, entry.x + i * entry.xStep, entry.y,
                  entry.heading, entry.speed, 0, entry.kind);
    }
  }
  if (mapRow == STAGE2_RACE_ROW) {
    bgScrollSpeed[0] = RACE_SCROLL_SPEED;
    // Live or free: whatever stands on the ground from now on falls faster too.
    for (int slot = 0; slot <= RACE_FALL_LAST_SLOT; ++slot) objVy[slot] = RACE_FALL_SPEED;
  }
}
