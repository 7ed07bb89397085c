#include "stages/stage1.h"

#include <array>

#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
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

constexpr int AIR = CAT_AIR_ENEMY;
constexpr int GROUND = CAT_GROUND_ENEMY;

// `count` spawns, `every` frames apart from frame `first` (every 0: a single
// spawn). Spawn i goes into the first free slot of `code`'s range, or into the
// slot `code` itself, at (x[i], y[i]) with parent -1, leaving on the heading
// (game degrees, 0 down) at the speed given.
struct Wave {
  int first;
  int every;
  int count;
  int kind;
  int variant;
  WaveCoords x;
  WaveCoords y;
  double heading;
  double speed;
  int life;
  int code;
};

constexpr Wave AREA1_WAVES[] = {
    {300, 24, 6, 20, 0, All(96), All(-96), 0, 6, 1000, AIR},
    {500, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
    {700, 24, 6, 20, 0, All(96), All(-96), 0, 6, 1000, AIR},
    {900, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
    {1200, 24, 3, 20, 1, All(0), Each(64, 164, 264), 270, 3, 1000, AIR},
    {1270, 24, 3, 20, 1, All(480), Each(32, 132, 232), 90, 3, 1000, AIR},
    {1400, 12, 6, 20, 1, All(0), Each(132, 232, 332, 132, 232, 332), 270, 3, 1000, AIR},
    {1470, 12, 6, 20, 1, All(480), Each(164, 264, 364, 164, 264, 364), 90, 3, 1000, AIR},
    {1600, 12, 10, 7, 0, All(120), All(-96), 0, 4, 1000, AIR},
    {1800, 12, 10, 7, 0, All(312), All(-96), 0, 4, 1000, AIR},
    {2000, 12, 10, 7, 0, Each(140, 240, 340, 440, 40, 140, 240, 340, 440, 40), All(-96), 0, 4, 5000, AIR},
    {2100, 12, 10, 7, 0, Each(440, 340, 240, 140, 40, 440, 340, 240, 140, 40), All(-96), 0, 4, 5000, AIR},
    {2150, 0, 1, 0, 1, All(260), All(-96), 0, 1, 10000, AIR},
    {2300, 150, 5, 21, 0, Each(40, 282, 342, 40, 262), All(-144), 0, 1, 10000, AIR},
    {2500, 12, 10, 7, 0, All(348), All(-96), 0, 4, 5000, AIR},
    {2650, 12, 10, 7, 0, All(188), All(-96), 0, 4, 5000, AIR},
    {2800, 12, 10, 7, 0, All(144), All(-96), 0, 4, 5000, AIR},
    {2950, 12, 10, 7, 0, All(388), All(-96), 0, 4, 5000, AIR},
};

constexpr Wave AREA2_MIDBOSS[] = {
    {100, 0, 1, 80, 0, All(240), All(-192), 0, 3, 3000, STAGE1_MIDBOSS_SLOT},
};

// Held back while the mid-boss lives: a frame skipped then is not made up.
constexpr Wave AREA2_WAVES[] = {
    {1000, 100, 7, 21, 0, Each(48, 148, 348, 232, 62, 322, 362), All(-144), 0, 1, 1000, AIR},
    {1300, 12, 10, 7, 0, All(148), All(-96), 0, 4, 5000, AIR},
    {1400, 12, 10, 7, 0, All(148), All(-96), 0, 4, 5000, AIR},
    {1500, 12, 10, 7, 0, All(148), All(-96), 0, 4, 5000, AIR},
    {1600, 12, 10, 7, 0, All(68), All(-96), 0, 4, 5000, AIR},
};

constexpr Wave AREA3_WAVES[] = {
    {150, 12, 10, 7, 0, All(148), All(-96), 0, 4, 5000, AIR},
    {200, 0, 1, 21, 0, All(40), All(-144), 0, 1, 1000, AIR},
    {350, 12, 10, 7, 0, All(348), All(-96), 0, 4, 5000, AIR},
    {400, 0, 1, 21, 0, All(302), All(-144), 0, 1, 1000, AIR},
    {500, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
    {550, 12, 10, 7, 0, All(188), All(-96), 0, 4, 5000, AIR},
    {600, 24, 6, 20, 0, All(96), All(-96), 0, 6, 200, AIR},
    {700, 0, 1, 21, 0, All(40), All(-336), 0, 1, 10000, AIR},
    {700, 12, 10, 7, 0, All(288), All(-96), 0, 4, 5000, AIR},
    {800, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
    {900, 12, 10, 7, 0, All(128), All(-96), 0, 4, 5000, AIR},
    {950, 0, 1, 0, 1, All(260), All(-96), 0, 1, 10000, AIR},
    {1200, 24, 6, 20, 0, All(96), All(-96), 0, 6, 1000, AIR},
    {1300, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
    {1400, 24, 6, 20, 0, All(96), All(-96), 0, 6, 1000, AIR},
    {1500, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
    {1700, 24, 3, 20, 1, All(0), Each(64, 164, 264), 270, 3, 1000, AIR},
    {1900, 24, 3, 20, 1, All(480), Each(32, 132, 232), 90, 3, 1000, AIR},
    {2000, 24, 6, 20, 0, All(96), All(-96), 0, 6, 1000, AIR},
    {2100, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
    // Two at each frame: the left one first.
    {2150, 24, 6, 20, 0, All(96), All(-96), 0, 6, 1000, AIR},
    {2150, 24, 6, 20, 0, All(336), All(-96), 0, 6, 1000, AIR},
};

constexpr Wave AREA4_BOSS[] = {
    {400, 0, 1, 90, 0, All(240), All(-192), 0, 1, 90000, STAGE1_BOSS_SLOT},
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
    SpawnObject(wave.code, wave.variant, -1, wave.life, wave.x[i], wave.y[i], wave.heading,
                wave.speed, 0, wave.kind);
  }
}

// Areas end on their last frame or any frame after it.
void EndAreaAt(int lastFrame, int nextArea) {
  if (sceneFrame >= lastFrame) HandOverToArea(nextArea);
}

// ---- The opening -------------------------------------------------------------

enum class PictureTable { MessageFrame, StageMessage, MessageLine, Go };

// The picture of an opening entry: entry base + perShip * S + perOption * O of
// its table, S and O being the ship type and option type of `player` (-1: the
// one player in play).
struct OpeningPicture {
  PictureTable table;
  int base;
  int perShip;
  int perOption;
  int player;
};

constexpr int PLAYER_IN_PLAY = -1;

// Placed in overlay mode 1 with their top-left corner at (x, y), plus the
// one player's half of the field when atPlayerHalf is set.
struct OpeningStep {
  int frame;
  int entry;
  OpeningPicture picture;
  double x;
  double y;
  bool atPlayerHalf;
  double angle;
  double speed;
};

constexpr OpeningPicture FRAME_PICTURE = {PictureTable::MessageFrame, 0, 0, 0, PLAYER_IN_PLAY};

constexpr OpeningStep ONE_PLAYER_OPENING[] = {
    {36, 5, FRAME_PICTURE, 0, 480, false, 180, 5.2},  // rises from the bottom edge
    {50, 5, FRAME_PICTURE, 0, 384, false, 0, 0},      // and stops
    {50, 0, {PictureTable::StageMessage, 0, 1, 0, PLAYER_IN_PLAY}, 0, 216, true, 0, 0},
    {60, 6, {PictureTable::MessageLine, 0, 3, 1, PLAYER_IN_PLAY}, 0, 384, false, 0, 0},
    {80, 2, {PictureTable::Go, 0, 0, 1, PLAYER_IN_PLAY}, 0, 312, true, 0, 0},
    {90, 7, {PictureTable::MessageLine, 6, 3, 1, PLAYER_IN_PLAY}, 0, 432, false, 0, 0},
};

constexpr OpeningStep TWO_PLAYER_OPENING[] = {
    {50, 5, FRAME_PICTURE, 0, 384, false, 0, 0},
    {50, 0, {PictureTable::StageMessage, 0, 1, 0, 0}, 0, 216, false, 0, 0},
    {50, 1, {PictureTable::StageMessage, 0, 1, 0, 1}, 180, 216, false, 0, 0},
    {60, 6, {PictureTable::MessageLine, 12, 0, 0, 0}, 0, 384, false, 0, 0},
    {80, 2, {PictureTable::Go, 0, 0, 0, 0}, 0, 312, false, 0, 0},
    {80, 3, {PictureTable::Go, 1, 0, 0, 0}, 144, 312, false, 0, 0},
    {80, 4, {PictureTable::Go, 2, 0, 0, 0}, 288, 312, false, 0, 0},
    {90, 7, {PictureTable::MessageLine, 13, 0, 0, 0}, 0, 432, false, 0, 0},
};

// Everything slides down out of the field.
struct OpeningSlide {
  int frame;
  int entry;
  double vy;
};

constexpr OpeningSlide ONE_PLAYER_SLIDE[] = {
    {230, 0, 3.8}, {230, 2, 4.2}, {230, 5, 5.2}, {230, 6, 5.2}, {230, 7, 5.2},
};

constexpr OpeningSlide TWO_PLAYER_SLIDE[] = {
    {250, 0, 3.8}, {250, 1, 3.8}, {250, 2, 4.2}, {250, 3, 4.2},
    {250, 4, 4.2}, {250, 5, 5.2}, {250, 6, 5.2}, {250, 7, 5.2},
};

constexpr int OVERLAY_PLAIN = 1;
constexpr int CONTROL_FRAME = 350;
constexpr double RIGHT_HALF_X = 180.0;

// The player of the one-player opening.
int PlayerInPlay() { return playerActive[0] == 1 ? 0 : 1; }

// A picture number outside its table gives no picture rather than a stray read.
int PictureAt(const int* table, int size, int index) {
  return index >= 0 && index < size ? table[index] : -1;
}

int OpeningImage(const OpeningPicture& picture) {
  int p = picture.player == PLAYER_IN_PLAY ? PlayerInPlay() : picture.player;
  int index = picture.base + picture.perShip * playerShip[p] + picture.perOption * optionMode[p];
  switch (picture.table) {
    case PictureTable::MessageFrame: return messageFrameImage;
    case PictureTable::StageMessage:
      return PictureAt(stageMsgImages, static_cast<int>(std::size(stageMsgImages)), index);
    case PictureTable::MessageLine:
      return PictureAt(messageImages, static_cast<int>(std::size(messageImages)), index);
    case PictureTable::Go: return PictureAt(goImages, static_cast<int>(std::size(goImages)), index);
  }
  return -1;
}

template <int N, int M>
void RunOpening(const OpeningStep (&steps)[N], const OpeningSlide (&slides)[M]) {
  for (const OpeningStep& step : steps) {
    if (step.frame != sceneFrame) continue;
    double x = step.x;
    if (step.atPlayerHalf && PlayerInPlay() == 1) x += RIGHT_HALF_X;
    SpawnOverlaySprite(step.entry, OVERLAY_PLAIN, OpeningImage(step.picture), x, step.y, step.angle,
                       step.speed);
  }
  for (const OpeningSlide& slide : slides) {
    if (slide.frame == sceneFrame) overlayVy[slide.entry] = slide.vy;
  }
}

// ---- The boss area -------------------------------------------------------------

constexpr double GROUND_LOOP_BELOW = 960.0;
constexpr double GROUND_LOOP_TO = 1440.0;

constexpr int BARRAGE_FIRST_FRAME = 10001;

constexpr BarrageVolley BARRAGE[] = {
    {10500, 20, 0, 0, 1, 1, CAT_BULLET_B, 4, 2},
    {11000, 20, 10, 0, 11, 1, CAT_BULLET_B, 6, 3},
    {11500, 0, 0, 40, 0, 3, CAT_BULLET_C, 10, 2},
    {12000, 0, 0, 40, 10, 3, CAT_BULLET_C, 10, 2},
};

// ---- Map rows -------------------------------------------------------------------

// `count` objects, `xStep` apart from (x, y), standing on the ground: heading
// and speed 0 (the ground scroll carries them), parent -1, life 5000.
struct MapRowEntry {
  int row;
  int firstDifficulty;
  int lastDifficulty;
  int code;
  int kind;
  int variant;
  double x;
  double y;
  int count = 1;
  double xStep = 0.0;
};

constexpr int CARRIER_SLOT_A = 150;  // the carriers' turrets take the four slots after theirs
constexpr int CARRIER_SLOT_B = 160;

constexpr MapRowEntry MAP_ROWS[] = {
    {30, 1, 4, GROUND, 58, 0, 24, -24, 10, 48},
    {32, 1, 4, GROUND, 58, 0, 24, -24, 10, 48},
    {34, 1, 4, GROUND, 58, 0, 24, -24, 10, 48},
    {36, 1, 4, GROUND, 58, 0, 24, -24, 10, 48},
    {38, 1, 4, GROUND, 58, 0, 24, -24, 10, 48},
    {58, 3, 4, GROUND, 59, 0, 72, -24, 2, 0},
    {58, 3, 4, AIR, 57, 0, 72, -48, 2, 0},
    {63, 3, 4, GROUND, 52, 4, 168, -24},
    {65, 1, 4, GROUND, 52, 0, 24, -24},
    {65, 1, 4, GROUND, 52, 2, 168, -24},
    {66, 1, 4, GROUND, 52, 3, 96, -24},
    {66, 1, 4, GROUND, 52, 2, 336, -24},
    {68, 1, 4, GROUND, 52, 1, 144, -24},
    {68, 1, 4, GROUND, 52, 3, 336, -24},
    {70, 1, 4, GROUND, 52, 2, 312, -24},
    {71, 1, 4, GROUND, 60, 0, 168, -24},
    {71, 1, 4, GROUND, 52, 3, 240, -24},
    {72, 1, 4, GROUND, 52, 3, 48, -24},
    {73, 1, 4, GROUND, 52, 3, 24, -24},
    {73, 1, 4, GROUND, 52, 3, 432, -24},
    {73, 1, 4, GROUND, 52, 2, 216, -24},
    {75, 1, 4, GROUND, 52, 2, 72, -24},
    {75, 1, 4, GROUND, 52, 1, 336, -24},
    {77, 1, 4, GROUND, 52, 4, 384, -24},
    {80, 1, 2, CARRIER_SLOT_A, 51, 0, 240, -72},
    {80, 3, 4, CARRIER_SLOT_A, 51, 0, 120, -72},
    {80, 3, 4, CARRIER_SLOT_B, 51, 0, 360, -72},
    {81, 1, 2, GROUND, 12, 0, 72, -24},
    {81, 1, 2, GROUND, 12, 0, 384, -24},
    {81, 1, 2, AIR, 11, 0, 72, -48},
    {81, 1, 2, AIR, 11, 0, 384, -48},
    {81, 3, 4, GROUND, 12, 0, 24, -24},
    {81, 3, 4, GROUND, 12, 0, 456, -24},
    {81, 3, 4, AIR, 11, 0, 24, -48},
    {81, 3, 4, AIR, 11, 0, 456, -48},
    {83, 1, 2, GROUND, 12, 0, 144, -24},
    {83, 1, 2, GROUND, 12, 0, 336, -24},
    {83, 1, 2, AIR, 11, 0, 144, -48},
    {83, 1, 2, AIR, 11, 0, 336, -48},
    {83, 3, 4, GROUND, 12, 0, 216, -24},
    {83, 3, 4, GROUND, 12, 0, 264, -24},
    {83, 3, 4, AIR, 11, 0, 216, -48},
    {83, 3, 4, AIR, 11, 0, 264, -48},
};

constexpr int MAP_ROW_LIFE = 5000;

// ---- Player switches -------------------------------------------------------------

void ShowShipsForOpening() {
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] != 1) continue;
    shipVisible[p] = 1;
    thrusterOn[p] = 0;
    showPlayerLabel[p] = 1;
    showLives[p] = 1;
    showPowerGauge[p] = 0;
  }
}

void GivePlayersControl() {
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] != 1) continue;
    thrusterOn[p] = 1;
    showLives[p] = 1;
    showPowerGauge[p] = 1;
  }
  stageSequenceOn = 0;
}

}  // namespace

void RunStage1() {
  if (stageArea == 1 && sceneFrame == 1) {
    StartArea();
    SetSoundVolume(bgmVolume, bgmHandle[0]);
    StartSound(bgmHandle[0], 3, 1);
    stageSequenceOn = 1;
    ShowShipsForOpening();
  }

  RunStage1MapRows();

  switch (stageArea) {
    case 1: RunStage1Area1(); break;
    case 2: RunStage1Area2(); break;
    case 3: RunStage1Area3(); break;
    case 4: RunStage1Area4(); break;
    default: break;
  }
}

void RunStage1Area1() {
  if (playMode == 1) RunOpening(ONE_PLAYER_OPENING, ONE_PLAYER_SLIDE);
  if (playMode == 2) RunOpening(TWO_PLAYER_OPENING, TWO_PLAYER_SLIDE);
  if (sceneFrame == CONTROL_FRAME) GivePlayersControl();
  RunWaves(AREA1_WAVES);
  EndAreaAt(STAGE1_AREA1_END, 2);
}

void RunStage1Area2() {
  RunWaves(AREA2_MIDBOSS);
  if (bossHp == 0) RunWaves(AREA2_WAVES);
  // Whether or not the mid-boss is beaten: it fights on into area 3.
  EndAreaAt(STAGE1_AREA2_END, 3);
}

void RunStage1Area3() {
  RunWaves(AREA3_WAVES);
  EndAreaAt(STAGE1_AREA3_END, 4);
}

void RunStage1Area4() {
  // The boss fight scrolls over the same 480 pixels of ground again and again.
  if (bgScrollY[0] < GROUND_LOOP_BELOW) bgScrollY[0] = GROUND_LOOP_TO;

  RunWarningBanner();

  RunWaves(AREA4_BOSS);
  StartBossMusicOnCue();

  // Reached only when the boss still lives: its death moves sceneFrame on to
  // the stage clear.
  RunTimeOutBarrage(BARRAGE, BARRAGE_FIRST_FRAME);

  RunStageClear();
}

void RunStage1MapRows() {
  if (StepMapRow() == 0) return;
  for (const MapRowEntry& entry : MAP_ROWS) {
    if (entry.row != mapRow) continue;
    if (!IsForDifficulty(entry.firstDifficulty, entry.lastDifficulty)) continue;
    for (int i = 0; i < entry.count; ++i) {
      SpawnObject(entry.code, entry.variant, -1, MAP_ROW_LIFE, entry.x + i * entry.xStep, entry.y,
                  0.0, 0.0, 0, entry.kind);
    }
  }
}
