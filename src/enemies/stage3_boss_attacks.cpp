// The stage-3 boss's attacks: the tile schedule, homing pods and windowed fans
// of phase 1, the rings of phases 2 and 4, the closing curtains and aimed fans
// of phase 3, the escorts and aimed streams of phase 5, and the volleys of the
// open body tiles. Boss timelines key on the boss's objAge in the phase, tile
// volleys on the tile's own objAge; nothing is kept between frames.
#include <span>

#include "enemies/behaviour.h"
#include "enemies/stage3_boss.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int A = CAT_BULLET_A;
constexpr int B = CAT_BULLET_B;
constexpr int C = CAT_BULLET_C;

void RaiseShotSound() { soundRequest[SE_ENEMY_SHOT] = 1; }

// From the boss's centre toward the ship PickTargetPlayer chooses, anew on
// every call.
double AimFromBoss(int slot) { return AngleToPlayer(0, objX[slot], objY[slot]); }

// a <= age <= b and age % every == 0 (windows are inclusive at both ends).
bool InWindow(int age, int first, int last, int every) {
  return age >= first && age <= last && age % every == 0;
}

void MakeHittable(int slot) { objRadius[slot] = STAGE3_BOSS_RADIUS; }

// ---- Tile commands ---------------------------------------------------------------

// The commands reach every live slot of this range, tile or not.
constexpr int TILE_RANGE_FIRST = 230;
constexpr int TILE_RANGE_LAST = 289;
constexpr int TILE_CLOSING_AGE = 10000;

enum class TileOrder { OpenOdd, OpenEven, CloseAll };

struct TileCommand {
  int age;
  TileOrder order;
  int variant;  // of the tiles opened
};

void CommandTiles(int age, std::span<const TileCommand> commands) {
  for (const TileCommand& command : commands) {
    if (age != command.age) continue;
    for (int s = TILE_RANGE_FIRST; s <= TILE_RANGE_LAST; ++s) {
      if (objAge[s] < 1) continue;
      bool odd = s % 2 == 1;
      switch (command.order) {
        case TileOrder::OpenOdd:
        case TileOrder::OpenEven:
          if (odd != (command.order == TileOrder::OpenOdd)) break;
          objAge[s] = 1;
          objVariant[s] = command.variant;
          break;
        case TileOrder::CloseAll: objAge[s] = TILE_CLOSING_AGE; break;
      }
    }
  }
}

// ---- Phase 1 -----------------------------------------------------------------------

constexpr TileCommand PHASE1_TILES_1[] = {
    {10, TileOrder::OpenOdd, 1},
    {900, TileOrder::CloseAll, 0},
    {1010, TileOrder::OpenEven, 1},
    {1900, TileOrder::CloseAll, 0},
};

// The even tiles open once more on the harder difficulties.
constexpr TileCommand PHASE1_TILES_3[] = {
    {10, TileOrder::OpenOdd, 1},
    {900, TileOrder::CloseAll, 0},
    {1010, TileOrder::OpenEven, 1},
    {1900, TileOrder::CloseAll, 0},
    {2010, TileOrder::OpenEven, 1},
    {2900, TileOrder::CloseAll, 0},
};

// Homing pods leave from the boss's upper corners.
constexpr int POD_KIND = 93;
constexpr int POD_LIFE = 1000;
constexpr double POD_DX = 120.0;
constexpr double POD_DY = -96.0;

enum class Side { Left, Right };

struct PodLaunch {
  int age;
  Side side;
};

constexpr PodLaunch PHASE1_PODS_1[] = {
    {1000, Side::Left}, {1200, Side::Right}, {1400, Side::Left}, {1600, Side::Right},
    {2000, Side::Left}, {2200, Side::Right}, {2400, Side::Left},
};

constexpr PodLaunch PHASE1_PODS_3[] = {
    {1000, Side::Left},  {1200, Side::Right}, {1400, Side::Left},  {1600, Side::Right},
    {2000, Side::Left},  {2200, Side::Right}, {2300, Side::Left},  {2400, Side::Right},
    {2500, Side::Left},  {2600, Side::Right}, {2700, Side::Left},  {2800, Side::Right},
    {2900, Side::Left},  {3000, Side::Right},
};

// One window of the boss's fans: its ages, heading and angle step.
struct FanWindow {
  int first;
  int last;
  double heading;
  double angleStep;
};

constexpr FanWindow PHASE1_WINDOWS_1[] = {
    {1200, 1250, 60, 0},  {1250, 1300, -60, 0}, {1300, 1350, 40, 0},  {1350, 1400, -40, 0},
    {1400, 1450, 20, 0},  {1450, 1500, -20, 0}, {1500, 1550, 60, 1},  {1550, 1600, -60, 1},
    {1600, 1650, 40, 1},  {1650, 1700, -40, 1}, {1700, 1750, 20, 1},  {1750, 1800, -20, 1},
};

constexpr FanWindow PHASE1_WINDOWS_2[] = {
    {1200, 1300, 60, 0},  {1300, 1400, -60, 0}, {1400, 1500, 30, 0},
    {1500, 1600, -30, 0}, {1600, 1700, 0, 0},   {1700, 1800, 25, 0},
    {1800, 1900, -25, 0}, {1900, 2000, 55, 0},  {2000, 2100, -55, 0},
};

constexpr FanWindow PHASE1_WINDOWS_4[] = {
    {2000, 2050, 60, 2},  {2050, 2100, -60, 2}, {2100, 2150, 40, 2},  {2150, 2200, -40, 2},
    {2200, 2250, 20, 2},  {2250, 2300, -20, 2}, {2300, 2350, 60, 2},  {2350, 2400, -60, 2},
    {2400, 2450, 40, 2},  {2450, 2500, -40, 2}, {2500, 2550, 20, 2},  {2550, 2600, -20, 2},
};

// The boss's fans of phase 1: from its centre into CAT_BULLET_B, each row 1
// slower than the one before, the bullets 30 pixels apart.
constexpr double PHASE1_ROW_SPEED_STEP = 1.0;
constexpr double PHASE1_X_STEP = 30.0;

struct PhaseOneSet {
  int loopAge;  // the phase starts over here
  std::span<const TileCommand> tiles;
  std::span<const PodLaunch> pods;
  double podSpeed;
  std::span<const FanWindow> windows;
  int every;
  int bulletKind;
  int rows;
  int perRow;
  double speed;
  int life;
};

constexpr PhaseOneSet PHASE1_SETS[4] = {
    {2550, PHASE1_TILES_1, PHASE1_PODS_1, 5.0, PHASE1_WINDOWS_1, 4, 2, 1, 3, 3.5, 200},
    {2550, PHASE1_TILES_1, PHASE1_PODS_1, 5.0, PHASE1_WINDOWS_2, 2, 3, 1, 3, 6.0, 200},
    {3150, PHASE1_TILES_3, PHASE1_PODS_3, 3.0, PHASE1_WINDOWS_1, 4, 2, 1, 3, 3.5, 400},
    {3150, PHASE1_TILES_3, PHASE1_PODS_3, 3.0, PHASE1_WINDOWS_4, 4, 2, 2, 4, 3.5, 400},
};

void RunPhaseOne(int slot, const PhaseOneSet& set) {
  MakeHittable(slot);
  int age = objAge[slot];
  double x = objX[slot];
  double y = objY[slot];

  CommandTiles(age, set.tiles);

  for (const PodLaunch& pod : set.pods) {
    if (age != pod.age) continue;
    double dx = pod.side == Side::Left ? -POD_DX : POD_DX;
    SpawnObject(CAT_AIR_ENEMY, 0, -1, POD_LIFE, x + dx, y + POD_DY, 0.0, set.podSpeed, 0,
                POD_KIND);
  }

  for (const FanWindow& window : set.windows) {
    if (!InWindow(age, window.first, window.last, set.every)) continue;
    RaiseShotSound();
    FireFan(set.bulletKind, set.rows, set.perRow, B, 0, slot, set.life, PHASE1_ROW_SPEED_STEP,
            window.angleStep, PHASE1_X_STEP, x, y, window.heading, set.speed);
  }

  if (objAge[slot] == set.loopAge) objAge[slot] = 1;
}

// ---- Phase 2 -----------------------------------------------------------------------

constexpr TileCommand PHASE2_TILES[] = {
    {10, TileOrder::OpenOdd, 3},
    {300, TileOrder::CloseAll, 0},
};

// FireVolleysFromOwner: count volleys, count frames apart, from firstAge.
struct OwnerRings {
  int firstAge;
  int count;
  int rows;
  int life;
  int bulletKind;
  int perRow;
  double angleStep;
  double heading;
  double speed;
};

constexpr OwnerRings PHASE2_RINGS[] = {
    {50, 15, 3, 230, 6, 12, 20, 0, 2.5},
    {50, 15, 3, 230, 6, 12, 20, 0, 2.8},
};

void FireRings(int slot, std::span<const OwnerRings> rings) {
  for (const OwnerRings& r : rings) {
    FireVolleysFromOwner(r.firstAge, slot, r.rows, r.life, r.bulletKind, r.count, r.perRow,
                         r.angleStep, r.heading, r.speed);
  }
}

// ---- Phase 3 -----------------------------------------------------------------------

// The curtains fall from the top of the boss.
constexpr double CURTAIN_DY = -144.0;
constexpr double CURTAIN_SPEED = 5.0;
constexpr double CURTAIN_ROW_SPEED_STEP = 3.0;
constexpr int CURTAIN_KIND = 14;
constexpr double LONG_LIFE_HEADING = 220.0;

struct CurtainWindow {
  int first;
  int last;
  double heading;
};

constexpr CurtainWindow PHASE3_WINDOWS[] = {
    {120, 150, 180}, {130, 160, 140}, {140, 170, 160}, {150, 180, 220}, {160, 190, 200},
};

// The aimed fan from the boss's mouth.
constexpr double MOUTH_DY = -48.0;

struct AimedFan {
  int bulletKind;
  int perRow;
  double angleStep;
  double rowSpeedStep;
  double speed;
  int life;
};

constexpr AimedFan PHASE3_OWN_FAN = {12, 7, 12, 2, 3.2, 300};
constexpr AimedFan PHASE3_FAN_3 = {12, 7, 12, 2, 3.7, 200};
constexpr AimedFan PHASE3_FAN_4 = {12, 7, 12, 2, 3.2, 500};
constexpr int OWN_FAN_FIRST_AGE = 101;
constexpr int AIMED_FAN_EVERY = 10;
constexpr double LOW_SHIP_Y = 260.0;  // the boss answers a ship that comes down to it

// FireFanOnAges from an offset of the boss, heading 0, parent -1.
struct TimedStream {
  int firstAge;
  int lastAge;
  double dx;
  double dy;
  double speed;
};

struct TimedStreamSet {
  int bulletKind;
  int repeats;
  int interval;
  int perVolley;
  int code;
  int life;
  double angleStep;
  double extraStep;
};

constexpr TimedStreamSet PHASE3_STREAM_SET_4 = {11, 5, 5, 2, A, 300, 50, 6};
constexpr TimedStream PHASE3_STREAMS_4[] = {
    {260, 315, -48, -96, 3.43},
    {320, 340, 48, 96, 4.43},
    {360, 415, -96, 96, 3.5},
};

// A second curtain of slower bullets in the same windows.
struct SlowCurtain {
  int every;
  int bulletKind;
  int perRow;
  double angleStep;
  double speed;
  int life;
};

constexpr SlowCurtain PHASE3_SLOW_CURTAIN_2 = {8, 16, 3, 12, 2.0, 250};

struct PhaseThreeSet {
  int every;
  int perRow;
  double angleStep;
  int life;
  int longLife;  // in the heading-220 window
  const SlowCurtain* slowCurtain;
  const AimedFan* aimedFan;
  std::span<const TimedStream> streams;
  int slowMotionAge;  // 0: none
  int slowMotionEndAge;
};

constexpr int SLOW_MOTION_MS = 15;

constexpr PhaseThreeSet PHASE3_SETS[4] = {
    {4, 3, 12, 100, 100, nullptr, nullptr, {}, 0, 0},
    {4, 3, 12, 180, 180, &PHASE3_SLOW_CURTAIN_2, nullptr, {}, 0, 0},
    {4, 3, 12, 100, 100, nullptr, &PHASE3_FAN_3, {}, 128, 398},
    {4, 5, 11, 100, 200, nullptr, &PHASE3_FAN_4, PHASE3_STREAMS_4, 0, 0},
};

void FireAimedFan(int slot, const AimedFan& fan) {
  RaiseShotSound();
  FireFan(fan.bulletKind, 1, fan.perRow, C, 0, slot, fan.life, fan.rowSpeedStep, fan.angleStep,
          0.0, objX[slot], objY[slot] + MOUTH_DY, AimFromBoss(slot), fan.speed);
}

// ---- Phase 4 -----------------------------------------------------------------------

constexpr OwnerRings PHASE4_RINGS[] = {
    {50, 15, 5, 500, 7, 12, 20, 0, 2.8},
    {50, 15, 5, 500, 7, 12, 20, 0, 2.8},
};

// The hardest difficulty adds a fast 96-bullet burst before the two.
constexpr OwnerRings PHASE4_RINGS_4[] = {
    {50, 30, 3, 100, 6, 32, 10, 0, 6.5},
    {50, 15, 5, 500, 7, 12, 20, 0, 2.8},
    {50, 15, 5, 500, 7, 12, 20, 0, 2.8},
};

// ---- Phase 5 -----------------------------------------------------------------------

constexpr TileCommand PHASE5_TILES[] = {
    {10, TileOrder::OpenOdd, 2},
    {300, TileOrder::CloseAll, 0},
};

constexpr int ESCORT_KIND = 20;
constexpr int ESCORT_LIFE = 500;
constexpr double ESCORT_SPEED = 1.5;

struct EscortLaunch {
  int ages[3];
  double dx;
  double heading;
};

constexpr EscortLaunch PHASE5_ESCORTS[] = {
    {{110, 130, 150}, -96, 90},
    {{120, 140, 160}, 96, 270},
    {{210, 230, 250}, -96, 120},
    {{220, 240, 260}, 96, 240},
};

struct AimedVolley {
  int first;
  int last;
  double dx;
  double dy;
};

constexpr int PHASE5_FAN_EVERY = 24;
constexpr AimedFan PHASE5_FAN = {5, 3, 12, 3, 3.5, 400};
constexpr AimedVolley PHASE5_FANS[] = {
    {50, 200, -96, -96},
    {150, 300, 96, -96},
};

constexpr TimedStreamSet PHASE5_STREAM_SET = {15, 5, 4, 2, A, 400, 0, 8};
constexpr double PHASE5_STREAM_SPEED = 3.0;
constexpr TimedStream PHASE5_STREAMS[] = {
    {120, 140, -96, 0, PHASE5_STREAM_SPEED}, {160, 180, 96, 0, PHASE5_STREAM_SPEED},
    {220, 240, -96, 0, PHASE5_STREAM_SPEED}, {260, 280, 96, 0, PHASE5_STREAM_SPEED},
    {320, 340, -96, 0, PHASE5_STREAM_SPEED}, {360, 380, 96, 0, PHASE5_STREAM_SPEED},
};

void FireTimedStreams(int slot, const TimedStreamSet& set, std::span<const TimedStream> streams,
                      bool aimed) {
  for (const TimedStream& s : streams) {
    double heading = aimed ? AimFromBoss(slot) : 0.0;
    FireFanOnAges(set.bulletKind, set.repeats, slot, s.firstAge, s.lastAge, set.interval,
                  set.perVolley, set.code, -1, set.life, set.angleStep, set.extraStep,
                  objX[slot] + s.dx, objY[slot] + s.dy, heading, s.speed);
  }
}

// ---- Tile volleys -----------------------------------------------------------------

// A tile fires through three windows of its open life.
struct TileWindow {
  int first;
  int last;
};

constexpr TileWindow TILE_WINDOWS[3] = {{100, 500}, {500, 1000}, {1000, 1500}};
constexpr int TILE_JITTER = 5;  // NextRandom(5) added to the heading of each volley

// One stream over the three windows, one row per volley.
struct TileStream {
  int every;
  int bulletKind;
  int perRow[3];     // by window
  double heading[3];  // by window
  bool jittered;
  double angleStep;
  double rowSpeedStep;
  double speed;
  int life;
};

// Variant 1 sprays downward, turning from window to window; variant 3 fires
// straight up.
constexpr TileStream SPRAY_1 = {200, 6, {6, 6, 6}, {40, -5, -50}, true, 30, 0.1, 1.5, 400};
constexpr TileStream SPRAY_2 = {170, 6, {4, 4, 4}, {40, -5, -50}, true, 45, 0.9, 3.5, 300};
constexpr TileStream SPRAY_3 = {60, 6, {6, 7, 6}, {40, -5, -50}, true, 45, 0.9, 1.5, 400};
constexpr TileStream SPRAY_4[] = {
    {160, 6, {4, 4, 4}, {40, -5, -50}, true, 45, 0.9, 1.5, 350},
    {170, 16, {4, 4, 4}, {40, -5, -50}, true, 45, 0.9, 3.5, 200},
};
constexpr TileStream UPWARD_1 = {180, 4, {3, 3, 3}, {180, 180, 180}, false, 25, 0.9, 2.9, 300};
constexpr TileStream UPWARD_2 = {70, 4, {3, 3, 3}, {180, 180, 180}, false, 25, 0.9, 3.9, 160};
constexpr TileStream UPWARD_3 = {80, 4, {3, 3, 3}, {180, 180, 180}, false, 25, 0.9, 1.9, 300};
constexpr TileStream UPWARD_4 = {80, 4, {3, 3, 3}, {180, 180, 180}, false, 25, 0.9, 1.9, 350};

// Variant 2 below difficulty 4: two single drops straight down.
struct TileDrop {
  int age;
  int perRow;
  double angleStep;
  double xStep;
  double speed;
  int life;
};

constexpr int DROP_KIND = 14;
constexpr double DROP_ROW_SPEED_STEP = 0.6;

constexpr TileDrop DROPS_1[] = {{100, 1, 25, 0, 2.4, 400}, {200, 1, 25, 0, 2.3, 400}};
constexpr TileDrop DROPS_2[] = {{100, 2, 5, 12, 4.8, 200}, {200, 2, 5, 12, 4.6, 200}};
constexpr TileDrop DROPS_3[] = {{100, 2, 12, 8, 2.5, 300}, {200, 2, 12, 8, 2.4, 300}};

struct TileVolleys {
  std::span<const TileStream> variant1;
  std::span<const TileDrop> variant2Drops;
  std::span<const TileStream> variant2Streams;
  std::span<const TileStream> variant3;
};

constexpr TileVolleys TILE_VOLLEYS[4] = {
    {{&SPRAY_1, 1}, DROPS_1, {}, {&UPWARD_1, 1}},
    {{&SPRAY_2, 1}, DROPS_2, {}, {&UPWARD_2, 1}},
    {{&SPRAY_3, 1}, DROPS_3, {}, {&UPWARD_3, 1}},
    {SPRAY_4, {}, {SPRAY_4, 1}, {&UPWARD_4, 1}},
};

void FireTileStreams(int slot, std::span<const TileStream> streams) {
  int age = objAge[slot];
  for (const TileStream& s : streams) {
    for (int w = 0; w < 3; ++w) {
      if (!InWindow(age, TILE_WINDOWS[w].first, TILE_WINDOWS[w].last, s.every)) continue;
      double heading = s.heading[w];
      if (s.jittered) heading += NextRandom(TILE_JITTER);
      RaiseShotSound();
      FireFan(s.bulletKind, 1, s.perRow[w], C, 0, slot, s.life, s.rowSpeedStep, s.angleStep, 0.0,
              objX[slot], objY[slot], heading, s.speed);
    }
  }
}

void FireTileDrops(int slot, std::span<const TileDrop> drops) {
  for (const TileDrop& d : drops) {
    if (objAge[slot] != d.age) continue;
    RaiseShotSound();
    FireFan(DROP_KIND, 1, d.perRow, C, 0, slot, d.life, DROP_ROW_SPEED_STEP, d.angleStep, d.xStep,
            objX[slot], objY[slot], 0.0, d.speed);
  }
}

}  // namespace

void RunStage3BossPhase1Diff1(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhaseOne(slot, PHASE1_SETS[0]);
}

void RunStage3BossPhase1Diff2(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhaseOne(slot, PHASE1_SETS[1]);
}

void RunStage3BossPhase1Diff3(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhaseOne(slot, PHASE1_SETS[2]);
}

void RunStage3BossPhase1Diff4(int slot) {
  if (!IsPoolSlot(slot)) return;
  RunPhaseOne(slot, PHASE1_SETS[3]);
}

void RunStage3BossPhase2(int slot) {
  if (!IsPoolSlot(slot)) return;
  MakeHittable(slot);
  CommandTiles(objAge[slot], PHASE2_TILES);
  FireRings(slot, PHASE2_RINGS);
}

void FireStage3BossAimedFan(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (playMode != 1) return;
  int age = objAge[slot];
  if (age < OWN_FAN_FIRST_AGE || age % AIMED_FAN_EVERY != 0) return;
  bool shipLow = (playerActive[0] && playerY[0] > LOW_SHIP_Y) ||
                 (playerActive[1] && playerY[1] > LOW_SHIP_Y);
  if (shipLow) FireAimedFan(slot, PHASE3_OWN_FAN);
}

void RunStage3BossPhase3(int slot) {
  if (!IsPoolSlot(slot)) return;
  MakeHittable(slot);
  int age = objAge[slot];
  if (age == 80) {
    objVx[slot] = 0.0;
    objVy[slot] = 0.0;
    objSpin[slot] = 0.0;
  }
  if (age == 280) {
    objVx[slot] = 0.5;
    objVy[slot] = 0.0;
  }

  if (difficulty < 1 || difficulty > 4) return;
  const PhaseThreeSet& set = PHASE3_SETS[difficulty - 1];
  double x = objX[slot];
  double y = objY[slot] + CURTAIN_DY;

  for (const CurtainWindow& w : PHASE3_WINDOWS) {
    if (!InWindow(age, w.first, w.last, set.every)) continue;
    int life = w.heading == LONG_LIFE_HEADING ? set.longLife : set.life;
    RaiseShotSound();
    FireFan(CURTAIN_KIND, 1, set.perRow, C, 0, slot, life, CURTAIN_ROW_SPEED_STEP, set.angleStep,
            0.0, x, y, w.heading, CURTAIN_SPEED);
  }
  if (const SlowCurtain* slow = set.slowCurtain) {
    for (const CurtainWindow& w : PHASE3_WINDOWS) {
      if (!InWindow(age, w.first, w.last, slow->every)) continue;
      RaiseShotSound();
      FireFan(slow->bulletKind, 1, slow->perRow, C, 0, slot, slow->life, CURTAIN_ROW_SPEED_STEP,
              slow->angleStep, 0.0, x, y, w.heading, slow->speed);
    }
  }
  if (set.aimedFan && age % AIMED_FAN_EVERY == 0) FireAimedFan(slot, *set.aimedFan);
  FireTimedStreams(slot, PHASE3_STREAM_SET_4, set.streams, false);

  if (set.slowMotionAge != 0) {
    if (age == set.slowMotionAge) SetSlowMotion(SLOW_MOTION_MS);
    if (age == set.slowMotionEndAge) SetSlowMotion(0);
  }
}

void FireStage3BossPhase4(int slot) {
  if (!IsPoolSlot(slot)) return;
  if (difficulty == 4) {
    FireRings(slot, PHASE4_RINGS_4);
  } else if (difficulty >= 1 && difficulty <= 3) {
    FireRings(slot, PHASE4_RINGS);
  }
}

void RunStage3BossPhase5(int slot) {
  if (!IsPoolSlot(slot)) return;
  MakeHittable(slot);
  int age = objAge[slot];
  double x = objX[slot];
  double y = objY[slot];

  CommandTiles(age, PHASE5_TILES);

  for (const EscortLaunch& escort : PHASE5_ESCORTS) {
    for (int at : escort.ages) {
      if (age != at) continue;
      SpawnObject(CAT_AIR_ENEMY, 0, -1, ESCORT_LIFE, x + escort.dx, y, escort.heading,
                  ESCORT_SPEED, 0, ESCORT_KIND);
    }
  }

  for (const AimedVolley& v : PHASE5_FANS) {
    if (!InWindow(age, v.first, v.last, PHASE5_FAN_EVERY)) continue;
    RaiseShotSound();
    FireFan(PHASE5_FAN.bulletKind, 1, PHASE5_FAN.perRow, C, 0, slot, PHASE5_FAN.life,
            PHASE5_FAN.rowSpeedStep, PHASE5_FAN.angleStep, 0.0, x + v.dx, y + v.dy,
            AimFromBoss(slot), PHASE5_FAN.speed);
  }

  FireTimedStreams(slot, PHASE5_STREAM_SET, PHASE5_STREAMS, true);
}

void FireStage3TileVolleys(int slot, int difficultyLevel) {
  if (!IsPoolSlot(slot)) return;
  if (difficultyLevel < 1 || difficultyLevel > 4) return;
  const TileVolleys& volleys = TILE_VOLLEYS[difficultyLevel - 1];
  switch (objVariant[slot]) {
    case 1: FireTileStreams(slot, volleys.variant1); break;
    case 2:
      FireTileDrops(slot, volleys.variant2Drops);
      FireTileStreams(slot, volleys.variant2Streams);
      break;
    case 3: FireTileStreams(slot, volleys.variant3); break;
    default: break;
  }
}
