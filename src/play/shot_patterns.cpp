// The volleys of each ship and option by shot power level 1 to 7. Each shot of
// a volley takes the lowest free entry within the volley's search limit; a
// shot that finds none is simply not fired. The short limits of the low
// option levels cap how many option shots are in flight there.
#include "play/firing.h"
#include "play/player.h"
#include "play/shots.h"
#include "shell/assets.h"
#include "shell/pads.h"

namespace {

enum class Pictures { Shot, Special, Power };

struct PatternShot {
  double dx, dy, angle;
  int kind;
  int picRow, picCell;
};

struct PatternLevel {
  double speed;
  int searchLimit;  // entries searched, from entry 0
  int cooldown;
  int count;
  PatternShot shots[5];
};

constexpr int LEVELS = 7;

// Ship 0, normal; cool-down 5 at every level.
constexpr PatternLevel SHIP_A_SHOTS[LEVELS] = {
    {16, MAIN_SHOTS, 5, 1, {{0, 0, 180, 0, 0, 0}}},
    {16, MAIN_SHOTS, 5, 2, {{-8, 0, 180, 0, 0, 0}, {8, 0, 180, 0, 0, 0}}},
    {16, MAIN_SHOTS, 5, 3, {{-12, 0, 179, 0, 0, 0}, {0, 0, 180, 0, 0, 0}, {12, 0, 181, 0, 0, 0}}},
    {16, MAIN_SHOTS, 5, 4,
     {{-18, 4, 179, 0, 0, 0}, {-8, 0, 180, 0, 0, 0}, {8, 0, 180, 0, 0, 0}, {18, 4, 181, 0, 0, 0}}},
    {18, MAIN_SHOTS, 5, 4,
     {{-22, 8, 179, 0, 0, 0}, {-12, 0, 180, 1, 0, 1}, {12, 0, 180, 1, 0, 1}, {22, 8, 181, 0, 0, 0}}},
    {18, MAIN_SHOTS, 5, 4,
     {{-26, 12, 179, 1, 0, 1}, {-12, 0, 180, 1, 0, 1}, {12, 0, 180, 1, 0, 1}, {26, 12, 181, 1, 0, 1}}},
    {24, MAIN_SHOTS, 5, 4,
     {{-30, 12, 179, 2, 0, 2}, {-12, 0, 180, 2, 0, 2}, {12, 0, 180, 2, 0, 2}, {30, 12, 181, 2, 0, 2}}},
};

// Ship 0's laser: one segment of kind 100 + level, hanging from the ship.
constexpr double LASER_SPEED = 16;
constexpr int LASER_FIRST_FRAMES = 4;  // focus counts that restart the beam
constexpr int LASER_START_ROW = 9;     // shotImages row of the beam's start
constexpr int LASER_BODY_ROW = 10;

// Ship 1: level L fires L shots 8 pixels apart, centred on the ship; the
// spread leans each shot by as many degrees as its offset.
struct SpreadRow {
  int count;
  double dx[LEVELS];
};
constexpr SpreadRow SHIP_B_DX[LEVELS] = {
    {1, {0}},
    {2, {-4, 4}},
    {3, {-8, 0, 8}},
    {4, {-12, -4, 4, 12}},
    {5, {-16, -8, 0, 8, 16}},
    {6, {-20, -12, -4, 4, 12, 20}},
    {7, {-24, -16, -8, 0, 8, 16, 24}},
};
constexpr int SHIP_B_KIND = 4;
constexpr int SHIP_B_PIC_ROW = 4;
constexpr double SHIP_B_SPREAD_SPEED = 16;
constexpr double SHIP_B_FOCUSED_SPEED = 24;
constexpr int SHIP_B_SPREAD_COOLDOWN = 5;
constexpr int SHIP_B_FOCUSED_COOLDOWN = 4;

// Option type 0, pictures from specialShotImages. Levels 1 and 2 sound only
// when their shot finds an entry.
constexpr int OPTION_A_QUIET_LEVELS = 2;
constexpr PatternLevel OPTION_A_SHOTS[LEVELS] = {
    {10, 2, 8, 1, {{0, 0, 180, 0, 0, 0}}},
    {10, 6, 8, 1, {{0, 0, 180, 1, 0, 1}}},
    {10, OPTION_SHOTS, 8, 2, {{-5, 0, 180, 1, 0, 1}, {5, 0, 180, 1, 0, 1}}},
    {10, OPTION_SHOTS, 8, 3, {{-10, 12, 180, 1, 0, 1}, {0, 0, 180, 1, 0, 1}, {10, 12, 180, 1, 0, 1}}},
    {10, OPTION_SHOTS, 8, 4,
     {{-15, 12, 180, 1, 0, 1}, {-5, 0, 180, 1, 0, 1}, {5, 0, 180, 1, 0, 1}, {15, 12, 180, 1, 0, 1}}},
    {10, OPTION_SHOTS, 8, 4,
     {{-18, 12, 180, 2, 0, 2}, {-6, 0, 180, 2, 0, 2}, {6, 0, 180, 2, 0, 2}, {18, 12, 180, 2, 0, 2}}},
    {15, OPTION_SHOTS, 6, 4,
     {{-30, 0, 180, 3, 0, 3}, {-10, 0, 180, 3, 0, 3}, {10, 0, 180, 3, 0, 3}, {30, 0, 180, 3, 0, 3}}},
};

// Option type 1, pictures from specialShotImages row 1.
constexpr PatternLevel OPTION_B_SHOTS[LEVELS] = {
    {24, 4, 4, 1, {{0, 0, 180, 4, 1, 0}}},
    {24, OPTION_SHOTS, 4, 2, {{-8, 0, 176, 4, 1, 0}, {8, 0, 184, 4, 1, 0}}},
    {24, OPTION_SHOTS, 4, 3, {{-8, 0, 172, 4, 1, 0}, {0, 0, 180, 4, 1, 0}, {8, 0, 188, 4, 1, 0}}},
    {24, OPTION_SHOTS, 4, 3, {{-8, 0, 172, 5, 1, 1}, {0, 0, 180, 5, 1, 1}, {8, 0, 188, 5, 1, 1}}},
    {24, OPTION_SHOTS, 4, 4,
     {{-8, 0, 168, 5, 1, 1}, {-4, 0, 176, 5, 1, 1}, {4, 0, 184, 5, 1, 1}, {8, 0, 192, 5, 1, 1}}},
    {24, OPTION_SHOTS, 4, 5,
     {{-8, 0, 164, 5, 1, 1}, {-4, 0, 172, 5, 1, 1}, {0, 0, 180, 5, 1, 1}, {4, 0, 188, 5, 1, 1},
      {8, 0, 196, 5, 1, 1}}},
    {24, OPTION_SHOTS, 4, 5,
     {{-8, 0, 164, 6, 1, 2}, {-4, 0, 172, 6, 1, 2}, {0, 0, 180, 6, 1, 2}, {4, 0, 188, 6, 1, 2},
      {8, 0, 196, 6, 1, 2}}},
};

// Option type 2, pictures from powerShotImages; the shots home (see the shot
// update).
constexpr PatternLevel OPTION_C_SHOTS[LEVELS] = {
    {6, 4, 16, 1, {{0, 0, 180, 8, 0, 0}}},
    {6, OPTION_SHOTS, 16, 2, {{-8, 0, 170, 8, 0, 0}, {8, 0, 190, 8, 0, 0}}},
    {6, OPTION_SHOTS, 16, 3, {{-8, 0, 160, 8, 0, 0}, {0, 0, 180, 8, 0, 0}, {8, 0, 200, 8, 0, 0}}},
    {6, OPTION_SHOTS, 16, 4,
     {{-8, 0, 150, 8, 0, 0}, {-4, 0, 170, 8, 0, 0}, {4, 0, 190, 8, 0, 0}, {8, 0, 210, 8, 0, 0}}},
    {8, OPTION_SHOTS, 16, 5,
     {{-8, 0, 140, 8, 0, 0}, {-4, 0, 160, 8, 0, 0}, {0, 0, 180, 8, 0, 0}, {4, 0, 200, 8, 0, 0},
      {8, 0, 220, 8, 0, 0}}},
    {8, OPTION_SHOTS, 16, 5,
     {{-8, 0, 140, 9, 1, 0}, {-4, 0, 160, 9, 1, 0}, {0, 0, 180, 9, 1, 0}, {4, 0, 200, 9, 1, 0},
      {8, 0, 220, 9, 1, 0}}},
    {8, OPTION_SHOTS, 12, 5,
     {{-8, 0, 140, 10, 2, 0}, {-4, 0, 160, 10, 2, 0}, {0, 0, 180, 10, 2, 0}, {4, 0, 200, 10, 2, 0},
      {8, 0, 220, 10, 2, 0}}},
};

// The table row of the player's power level; a level outside 1..7 fires the
// nearest row.
int LevelRow(int p) {
  int level = shotPowerLevel[p];
  if (level < 1) level = 1;
  if (level > LEVELS) level = LEVELS;
  return level - 1;
}

int PictureOf(Pictures table, int row, int cell) {
  switch (table) {
    case Pictures::Shot: return shotImages[row][cell];
    case Pictures::Special: return specialShotImages[row][cell];
    case Pictures::Power: return powerShotImages[row][cell];
  }
  return 0;
}

int FirstFreeMainShot(int p, int limit) {
  for (int e = 0; e < limit && e < MAIN_SHOTS; ++e) {
    if (shotAlive[p][e] == 0) return e;
  }
  return -1;
}

int FirstFreeOptionShot(int p, int limit) {
  for (int e = 0; e < limit && e < OPTION_SHOTS; ++e) {
    if (optShotAlive[p][e] == 0) return e;
  }
  return -1;
}

// Places the volley; the number of shots that found an entry.
int FireMainVolley(int p, const PatternLevel& level, Pictures pictures) {
  int placed = 0;
  for (int i = 0; i < level.count; ++i) {
    const PatternShot& s = level.shots[i];
    int entry = FirstFreeMainShot(p, level.searchLimit);
    if (entry < 0) continue;
    SpawnPlayerShot(p, entry, s.kind, s.dx, s.dy, s.angle, level.speed,
                    PictureOf(pictures, s.picRow, s.picCell));
    ++placed;
  }
  return placed;
}

int FireOptionVolley(int p, const PatternLevel& level, Pictures pictures) {
  int placed = 0;
  for (int i = 0; i < level.count; ++i) {
    const PatternShot& s = level.shots[i];
    int entry = FirstFreeOptionShot(p, level.searchLimit);
    if (entry < 0) continue;
    SpawnOptionShot(p, entry, s.kind, s.dx, s.dy, s.angle, level.speed,
                    PictureOf(pictures, s.picRow, s.picCell));
    ++placed;
  }
  return placed;
}

void FireShipB(int p, bool focused) {
  const SpreadRow& row = SHIP_B_DX[LevelRow(p)];
  for (int k = 0; k < row.count; ++k) {
    int entry = FirstFreeMainShot(p, MAIN_SHOTS);
    if (entry < 0) continue;
    double dx = row.dx[k];
    double angle = focused ? 180.0 : 180.0 + dx;
    double speed = focused ? SHIP_B_FOCUSED_SPEED : SHIP_B_SPREAD_SPEED;
    SpawnPlayerShot(p, entry, SHIP_B_KIND, dx, 0.0, angle, speed, shotImages[SHIP_B_PIC_ROW][0]);
  }
}

bool ValidPlayer(int p) { return p == 0 || p == 1; }

}  // namespace

void FireShipAShots(int p) {
  if (!ValidPlayer(p)) return;
  const PatternLevel& level = SHIP_A_SHOTS[LevelRow(p)];
  soundRequest[SE_MAIN_SHOT] = 1;
  mainShotCooldown[p] = level.cooldown;
  FireMainVolley(p, level, Pictures::Shot);
}

void FireShipALaser(int p) {
  if (!ValidPlayer(p)) return;
  soundRequest[SE_MAIN_SHOT] = 1;
  int kind = SHOT_KIND_LASER + LevelRow(p) + 1;
  int focus = actionHeld[ACTION_SLOW][p];
  if (focus >= 1 && focus <= LASER_FIRST_FRAMES) {
    // A fresh beam: whatever the ship had in flight makes way for it.
    for (int e = 0; e < MAIN_SHOTS; ++e) ClearMainShot(p, e);
    SpawnPlayerShot(p, 0, kind, 0.0, 0.0, 180.0, LASER_SPEED, shotImages[LASER_START_ROW][0]);
    return;
  }
  int entry = FirstFreeMainShot(p, MAIN_SHOTS);
  if (entry < 0) return;
  SpawnPlayerShot(p, entry, kind, 0.0, 0.0, 180.0, LASER_SPEED, shotImages[LASER_BODY_ROW][0]);
}

void FireShipBSpread(int p) {
  if (!ValidPlayer(p)) return;
  soundRequest[SE_MAIN_SHOT] = 1;
  mainShotCooldown[p] = SHIP_B_SPREAD_COOLDOWN;
  FireShipB(p, false);
}

void FireShipBFocusedShots(int p) {
  if (!ValidPlayer(p)) return;
  soundRequest[SE_MAIN_SHOT] = 1;
  mainShotCooldown[p] = SHIP_B_FOCUSED_COOLDOWN;
  FireShipB(p, true);
}

void FireOptionShotsA(int p) {
  if (!ValidPlayer(p)) return;
  int row = LevelRow(p);
  const PatternLevel& level = OPTION_A_SHOTS[row];
  optionShotCooldown[p] = level.cooldown;
  if (row < OPTION_A_QUIET_LEVELS) {
    if (FireOptionVolley(p, level, Pictures::Special) > 0) soundRequest[SE_OPTION_SHOT] = 1;
  } else {
    soundRequest[SE_OPTION_SHOT] = 1;
    FireOptionVolley(p, level, Pictures::Special);
  }
}

void FireOptionShotsB(int p) {
  if (!ValidPlayer(p)) return;
  const PatternLevel& level = OPTION_B_SHOTS[LevelRow(p)];
  soundRequest[SE_OPTION_SHOT] = 1;
  optionShotCooldown[p] = level.cooldown;
  FireOptionVolley(p, level, Pictures::Special);
}

void FireOptionShotsC(int p) {
  if (!ValidPlayer(p)) return;
  const PatternLevel& level = OPTION_C_SHOTS[LevelRow(p)];
  optionShotCooldown[p] = level.cooldown;
  soundRequest[SE_OPTION_SHOT] = 1;
  FireOptionVolley(p, level, Pictures::Power);
}
