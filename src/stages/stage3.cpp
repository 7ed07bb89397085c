#include "stages/stage3.h"

#include <array>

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

constexpr int MAX_WAVE_SPAWNS = 10;
using WaveCoords = std::array<double, MAX_WAVE_SPAWNS>;  // one value per spawn

constexpr WaveCoords All(double v) { return SameForEverySpawn<MAX_WAVE_SPAWNS>(v); }

template <class... T>
constexpr WaveCoords Each(T... v) {
  return OnePerSpawn<MAX_WAVE_SPAWNS>(v...);
}

// first, first + step, first + 2 step, ...
constexpr WaveCoords Stepped(double first, double step) {
  WaveCoords c{};
  for (int i = 0; i < MAX_WAVE_SPAWNS; ++i) c[i] = first + step * i;
  return c;
}

// The three x cycles that the raider and sprayer streams sweep across.
constexpr WaveCoords CYCLE_A = Each(140, 240, 340, 440, 40, 140, 240, 340, 440, 40);
constexpr WaveCoords CYCLE_B = Each(440, 340, 240, 140, 40, 440, 340, 240, 140, 40);
constexpr WaveCoords CYCLE_C = Each(140, 270, 370, 170, 70, 140, 270, 370, 170, 40);

constexpr int AIR = CAT_AIR_ENEMY;
constexpr int GROUND = CAT_GROUND_ENEMY;

// `count` spawns, `every` frames apart from frame `first` (every 0: a single
// spawn). Spawn i goes into the first free slot of `code`'s range, or into the
// slot code + i * slotStep, at (x[i], y) with parent -1, leaving on the
// heading (game degrees, 0 down) at the speed given. Two spawns on each frame
// of a series are two rows, the first spawned first.
struct Wave {
  int first;
  int every;
  int count;
  int kind;
  int variant;
  WaveCoords x;
  double y;
  double heading;
  double speed;
  int life;
  int code = AIR;
  int slotStep = 0;
};

constexpr Wave AREA1_WAVES[] = {
    {1000, 12, 10, 7, 0, All(264), -96, 0, 3, 5000},
    {1000, 12, 10, 7, 0, All(72), -96, 0, 3, 5000},
    {1050, 12, 10, 7, 0, All(24), -96, 0, 3, 1000},
    {1050, 12, 10, 7, 0, All(312), -96, 0, 2, 5000},
    {1150, 12, 10, 7, 0, All(144), -96, 0, 3, 5000},
    {1150, 12, 10, 7, 0, All(384), -96, 0, 3, 5000},
    {1250, 12, 10, 7, 0, All(130), -96, 0, 3, 1000},
    {1250, 12, 10, 7, 0, All(370), -96, 0, 2, 5000},
    {1350, 12, 10, 7, 0, All(70), -96, 0, 3, 5000},
    {1350, 12, 10, 7, 0, All(240), -96, 0, 3, 5000},
    {1400, 12, 10, 7, 0, All(72), -96, 0, 3, 5000},
    {1400, 12, 10, 7, 0, All(432), -96, 0, 4, 5000},
    {1400, 12, 10, 7, 2, All(72), -96, 0, 3, 1000},
    {1400, 12, 10, 7, 2, All(120), -96, 0, 3, 1000},
    {1450, 12, 10, 7, 0, All(24), -96, 0, 3, 1000},
    {1450, 12, 10, 7, 0, All(336), -96, 0, 3, 5000},
    {1450, 12, 10, 7, 0, All(192), -96, 0, 3, 5000},
    {1450, 12, 10, 7, 0, All(480), -96, 0, 4, 5000},
    {1500, 12, 10, 7, 0, All(192), -96, 0, 3, 5000},
    {1500, 12, 10, 7, 0, All(144), -96, 0, 4, 5000},
    {1500, 12, 10, 7, 2, All(360), -96, 0, 3, 1000},
    {1500, 12, 10, 7, 2, All(408), -96, 0, 3, 1000},
    {1550, 12, 10, 7, 0, All(72), -96, 0, 3, 1000},
    {1550, 12, 10, 7, 0, All(360), -96, 0, 4, 5000},
    {1550, 12, 10, 7, 0, All(384), -96, 0, 4, 5000},
    {1550, 12, 10, 7, 0, All(216), -96, 0, 2, 5000},
    {1600, 12, 10, 7, 0, All(336), -96, 0, 4, 5000},
    {1600, 12, 10, 7, 0, All(120), -96, 0, 2, 5000},
    {1600, 12, 10, 7, 2, All(240), -96, 0, 3, 1000},
    {1600, 12, 10, 7, 2, All(288), -96, 0, 3, 1000},
    {1650, 12, 10, 7, 0, All(96), -96, 0, 2, 1000},
    {1650, 12, 10, 7, 0, All(168), -96, 0, 3, 5000},
    {1650, 12, 10, 7, 0, All(432), -96, 0, 3, 5000},
    {1650, 12, 10, 7, 0, All(264), -96, 0, 4, 5000},
    {1600, 200, 5, 22, 0, Each(48, 288, 96, 192, 288), -144, 0, 1, 10000},
    {2100, 0, 1, 0, 1, All(260), -96, 0, 1, 10000},
    {2600, 12, 10, 7, 0, CYCLE_A, -96, 0, 4, 5000},
    {2700, 0, 1, 21, 0, All(96), -144, 0, 1, 10000},
    {2700, 0, 1, 21, 0, All(384), -144, 0, 1, 10000},
    {2700, 12, 10, 7, 0, CYCLE_B, -96, 0, 4, 5000},
};

// A game started at this stage gets four power carriers as it begins.
constexpr Wave LATE_START_CARRIERS[] = {
    {10, 0, 1, 0, 1, All(144), -96, 0, 1.5, 1000},
    {10, 0, 1, 0, 1, All(192), -96, 0, 1.5, 1000},
    {10, 0, 1, 0, 1, All(240), -96, 0, 1.5, 1000},
    {10, 0, 1, 0, 1, All(288), -96, 0, 1.5, 1000},
};

constexpr Wave AREA2_CARRIERS[] = {
    {100, 0, 1, 52, 0, All(120), -192, 0, 3, 3000, STAGE3_CARRIER_SLOT},
    {100, 0, 1, 52, 10, All(360), -192, 0, 3, 3000, GROUND},
};

constexpr Wave AREA2_WAVES[] = {
    {1200, 0, 1, 21, 0, All(100), -144, 0, 1.5, 10000},
    {1200, 0, 1, 21, 0, All(380), -144, 0, 1.5, 10000},
    {1250, 0, 1, 21, 0, All(200), -144, 0, 1.5, 10000},
    {1250, 0, 1, 21, 0, All(280), -144, 0, 1.5, 10000},
    {1300, 0, 1, 21, 0, All(360), -144, 0, 1.5, 10000},
};

// Only on frames when the carrier of slot 100 is gone: a frame skipped while
// it lives is not made up.
constexpr Wave AREA2_HELD_WAVES[] = {
    {1400, 100, 6, 21, 0, Each(348, 232, 62, 262, 362, 162), -144, 0, 1, 10000},
};

constexpr Wave AREA3_WAVES[] = {
    {10, 12, 10, 7, 1, All(130), -96, 0, 4, 5000},
    {10, 12, 10, 7, 1, All(370), -96, 0, 4, 5000},
    {110, 12, 10, 7, 1, All(170), -96, 0, 4, 5000},
    {110, 12, 10, 7, 1, All(310), -96, 0, 4, 5000},
    {200, 12, 10, 8, 1, CYCLE_A, -96, 0, 3, 1000},
    {210, 12, 10, 7, 1, All(230), -96, 0, 4, 5000},
    {210, 12, 10, 7, 1, All(290), -96, 0, 4, 5000},
    {310, 12, 10, 7, 1, All(130), -96, 0, 4, 5000},
    {310, 12, 10, 7, 1, All(270), -96, 0, 4, 5000},
    {410, 12, 10, 7, 1, All(70), -96, 0, 4, 5000},
    {410, 12, 10, 7, 1, All(380), -96, 0, 4, 5000},
    {420, 12, 10, 8, 1, CYCLE_C, -96, 0, 3, 1000},
    {500, 12, 10, 8, 1, CYCLE_A, -96, 0, 3, 1000},
    {510, 12, 10, 7, 1, All(210), -96, 0, 4, 5000},
    {510, 12, 10, 7, 1, All(400), -96, 0, 4, 5000},
    {520, 12, 10, 8, 1, CYCLE_C, -96, 0, 3, 1000},
    {610, 12, 10, 7, 1, All(130), -96, 0, 4, 5000},
    {610, 12, 10, 7, 1, All(370), -96, 0, 4, 5000},
    {700, 12, 10, 8, 1, CYCLE_A, -96, 0, 3, 1000},
    {710, 12, 10, 7, 1, All(170), -96, 0, 4, 5000},
    {710, 12, 10, 7, 1, All(310), -96, 0, 4, 5000},
    {720, 12, 10, 8, 1, CYCLE_C, -96, 0, 3, 1000},
    {800, 12, 10, 7, 2, All(72), -96, 0, 3, 1000},
    {810, 12, 10, 7, 1, All(230), -96, 0, 4, 5000},
    {810, 12, 10, 7, 1, All(270), -96, 0, 4, 5000},
    {900, 12, 10, 7, 2, All(120), -96, 0, 3, 1000},
    {910, 12, 10, 7, 1, All(130), -96, 0, 4, 5000},
    {910, 12, 10, 7, 1, All(410), -96, 0, 4, 5000},
    {920, 12, 10, 8, 1, CYCLE_C, -96, 0, 3, 1000},
    {1000, 12, 10, 7, 2, All(168), -96, 0, 3, 1000},
    {1010, 12, 10, 7, 1, All(70), -96, 0, 4, 5000},
    {1010, 12, 10, 7, 1, All(380), -96, 0, 4, 5000},
    {1100, 12, 10, 7, 2, All(312), -96, 0, 3, 1000},
    {1110, 12, 10, 7, 1, All(210), -96, 0, 4, 5000},
    {1110, 12, 10, 7, 1, All(150), -96, 0, 4, 5000},
    {1200, 12, 10, 7, 2, All(360), -96, 0, 3, 1000},
    {1210, 12, 10, 7, 1, All(130), -96, 0, 4, 5000},
    {1210, 12, 10, 7, 1, All(410), -96, 0, 4, 5000},
    {1300, 12, 10, 7, 2, All(408), -96, 0, 3, 1000},
    {1310, 12, 10, 7, 1, All(70), -96, 0, 4, 5000},
    {1310, 12, 10, 7, 1, All(380), -96, 0, 4, 5000},
    {1410, 12, 10, 7, 1, All(210), -96, 0, 4, 5000},
    {1410, 12, 10, 7, 1, All(150), -96, 0, 4, 5000},
    {1200, 100, 8, 21, 0, Each(348, 148, 348, 232, 402, 282, 382, 162), -144, 0, 1, 10000, 591, 1},
    {2500, 12, 10, 8, 1, CYCLE_A, -96, 0, 3, 1000},
    {2600, 24, 10, 17, 20, Stepped(120, 24), -96, 0, 0, 5000},
    {2610, 24, 10, 17, 20, Stepped(168, 24), -96, 0, 0, 5000},
    {2620, 24, 10, 17, 20, Stepped(120, 24), -96, 0, 0, 5000},
    {2630, 24, 10, 17, 20, Stepped(168, 24), -96, 0, 0, 5000},
    {2800, 0, 1, 21, 0, All(100), -144, 0, 1.5, 10000},
    {2800, 0, 1, 21, 0, All(380), -144, 0, 1.5, 10000},
    {2900, 0, 1, 21, 0, All(280), -144, 0, 1.5, 10000},
    {2900, 0, 1, 21, 0, All(200), -144, 0, 1.5, 10000},
    {2950, 0, 1, 21, 0, All(360), -144, 0, 1.5, 10000},
    // The fifth gunship of this line comes in at the left edge.
    {3000, 24, 10, 17, 20, Each(336, 312, 288, 264, 0, 216, 192, 168, 144, 120), -96, 0, 0, 5000},
    {3010, 24, 10, 17, 20, Stepped(384, -24), -96, 0, 0, 5000},
    {3100, 12, 10, 8, 1, Each(140, 240, 340, 140, 240, 340, 140, 240, 340, 140), -96, 0, 3, 1000},
    {3500, 0, 1, 22, 0, All(144), -144, 0, 1, 10000, 583},
    {4600, 50, 4, 21, 0, Each(148, 248, 448, 348), -144, 0, 1, 10000, 579, 1},
    {5600, 0, 1, 21, 0, All(48), -144, 0, 0.7, 10000, 590},
    {5700, 0, 1, 21, 0, All(432), -144, 0, 1.5, 10000, 591},
    {5800, 0, 1, 21, 0, All(148), -144, 0, 0.7, 10000, 592},
    {5900, 0, 1, 22, 0, All(168), -144, 0, 1, 10000, 581},
    {5900, 0, 1, 21, 0, All(332), -144, 0, 1.5, 10000, 593},
    {6700, 12, 10, 7, 2, All(72), -96, 0, 3, 1000},
    {6800, 12, 10, 7, 2, All(120), -96, 0, 3, 1000},
    {6900, 12, 10, 7, 2, All(168), -96, 0, 3, 1000},
    {6900, 12, 10, 7, 2, All(408), -96, 0, 3, 1000},
    {7000, 12, 10, 7, 2, All(360), -96, 0, 3, 1000},
    {7100, 12, 10, 7, 2, All(24), -96, 0, 3, 1000},
    {7100, 12, 10, 7, 2, All(312), -96, 0, 3, 1000},
    {7200, 12, 10, 7, 2, All(72), -96, 0, 3, 1000},
    {7300, 12, 10, 7, 2, All(120), -96, 0, 3, 1000},
    {7300, 12, 10, 7, 2, All(456), -96, 0, 3, 1000},
    {7400, 12, 10, 7, 2, All(72), -96, 0, 3, 1000},
    {7400, 12, 10, 7, 2, All(408), -96, 0, 3, 1000},
    {7500, 12, 10, 7, 2, All(120), -96, 0, 3, 1000},
    {7500, 12, 10, 7, 2, All(360), -96, 0, 3, 1000},
    {7600, 0, 1, 22, 0, All(80), -144, 0, 1, 10000, 594},
    {7600, 0, 1, 22, 0, All(400), -144, 0, 1, 10000, 595},
    {7600, 12, 10, 7, 2, All(168), -96, 0, 3, 1000},
    {7600, 12, 10, 7, 2, All(408), -96, 0, 3, 1000},
    {7700, 0, 1, 21, 0, All(120), -144, 0, 1, 10000, 596},
    {7700, 0, 1, 21, 0, All(360), -144, 0, 1, 10000, 597},
    {7700, 12, 10, 7, 2, All(360), -96, 0, 3, 1000},
    {7800, 12, 10, 7, 2, All(312), -96, 0, 3, 1000},
    {8400, 0, 1, 22, 0, All(60), -144, 0, 0.8, 10000, 574},
    {8400, 0, 1, 22, 0, All(420), -144, 0, 0.8, 10000, 575},
    // The second pair takes the slots of the first again, whatever still lives there.
    {8700, 100, 2, 21, 0, All(180), -144, 10, 1, 10000, 576},
    {8700, 100, 2, 21, 0, All(300), -144, -10, 1, 10000, 577},
    {9000, 0, 1, 21, 0, All(180), -144, 10, 1, 10000, 578},
    {9000, 0, 1, 21, 0, All(300), -144, -10, 1, 10000, 579},
    {9200, 0, 1, 21, 0, All(110), -144, 10, 1, 10000, 580},
    {9200, 0, 1, 21, 0, All(50), -144, 10, 1, 10000, 582},
    {9200, 0, 1, 21, 0, All(370), -144, -10, 1, 10000, 581},
    {9200, 0, 1, 21, 0, All(430), -144, -10, 1, 10000, 583},
    {9200, 12, 10, 7, 0, CYCLE_A, -96, 0, 4, 5000},
    {9300, 12, 10, 7, 0, CYCLE_B, -96, 0, 4, 5000},
    {9500, 0, 1, 21, 0, All(150), -144, 10, 1, 10000, 584},
    {9500, 0, 1, 21, 0, All(330), -144, -10, 1, 10000, 585},
    {9600, 0, 1, 21, 0, All(50), -144, 10, 1, 10000, 586},
    {9600, 0, 1, 21, 0, All(430), -144, -10, 1, 10000, 587},
    {9600, 0, 1, 22, 0, All(180), -144, 10, 1, 10000, 588},
    {9600, 0, 1, 22, 0, All(300), -144, -10, 1, 10000, 589},
};

// The boss rises into the field from its bottom edge.
constexpr Wave AREA4_BOSS[] = {
    {200, 0, 1, 90, 0, All(240), 480, 180, 0.5, 30000, STAGE3_BOSS_SLOT},
};

// The spawn of the wave due on this frame, or -1.
int WaveSpawnDue(const Wave& wave, int frame) {
  return ::WaveSpawnDue(wave.first, wave.every, wave.count, MAX_WAVE_SPAWNS, frame);
}

// Several stage-3 enemies time themselves on objTimer, which a spawn leaves as
// the slot held it: a slot freed by its age alone (every slot at a stage
// start) or taken while still in use would carry the last occupant's count.
// Every enemy this stage places starts counting from 0.
void SpawnWithFreshTimer(int code, int variant, int life, double x, double y, double heading,
                         double speed, int kind) {
  int slot = code > 0 ? code : FindFreeSlot(code);
  if (!IsPoolSlot(slot)) return;
  SpawnObject(code, variant, -1, life, x, y, heading, speed, 0, kind);
  objTimer[slot] = 0;
}

template <int N>
void RunWaves(const Wave (&waves)[N]) {
  for (const Wave& wave : waves) {
    int i = WaveSpawnDue(wave, sceneFrame);
    if (i < 0) continue;
    int code = wave.code > 0 ? wave.code + i * wave.slotStep : wave.code;
    SpawnWithFreshTimer(code, wave.variant, wave.life, wave.x[i], wave.y, wave.heading, wave.speed,
                        wave.kind);
  }
}

// ---- The boss area -------------------------------------------------------------

constexpr double GROUND_LOOP_BELOW = 960.0;
constexpr double GROUND_LOOP_TO = 4944.0;

constexpr int BOSS_FRAME = 200;

constexpr int BARRAGE_FIRST_FRAME = 12001;

constexpr BarrageVolley BARRAGE[] = {
    {12001, 20, 0, 0, 1, 1, CAT_BULLET_B, 4, 2},
    {12500, 20, 10, 0, 10, 2, CAT_BULLET_A, 10, 5},
    {13000, 0, 0, 40, 11, 3, CAT_BULLET_C, 10, 3},
};


}  // namespace

void RunStage3Area1() {
  if (ResetHudAndTakeLateStart()) RunWaves(LATE_START_CARRIERS);
  // No end of its own: the map rows move the stage on to area 2.
  RunWaves(AREA1_WAVES);
}

void RunStage3Area2() {
  RunWaves(AREA2_CARRIERS);
  RunWaves(AREA2_WAVES);
  if (objAge[STAGE3_CARRIER_SLOT] <= 0) RunWaves(AREA2_HELD_WAVES);
  // Whatever slot 100 holds by then.
  if (sceneFrame == STAGE3_AREA2_END) HandOverToArea(3);
}

void RunStage3Area3() {
  // No end of its own: the map rows move the stage on to the boss area.
  RunWaves(AREA3_WAVES);
}

void RunStage3Area4() {
  // The boss fight scrolls over the same stretch of ground again and again.
  if (bgScrollY[0] < GROUND_LOOP_BELOW) bgScrollY[0] = GROUND_LOOP_TO;

  RunWarningBanner();

  if (sceneFrame == BOSS_FRAME) {
    RunWaves(AREA4_BOSS);
    RunStageClear();
    return;
  }
  StartBossMusicOnCue();

  // Reached only while the boss lives: its death moves sceneFrame on to the
  // stage clear.
  RunTimeOutBarrage(BARRAGE, BARRAGE_FIRST_FRAME);

  RunStageClear();
}
