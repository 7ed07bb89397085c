// What the stage scripts have in common: the spawns of a wave on its frames,
// the warning banner and boss music of the boss area, and the time-out
// barrage that rains down while a boss lives too long. Each stage keeps its
// own tables; these routines run them.
#pragma once

#include <array>
#include <span>

// A wave's column with one value per spawn (N at the most): the same value
// for every spawn...
template <int N>
constexpr std::array<double, N> SameForEverySpawn(double v) {
  std::array<double, N> c{};
  for (double& e : c) e = v;
  return c;
}

// ...or the values given, in spawn order.
template <int N, class... T>
constexpr std::array<double, N> OnePerSpawn(T... v) {
  static_assert(sizeof...(T) <= N);
  return {static_cast<double>(v)...};
}

// The spawn of a wave due on `frame`, or -1: `count` spawns (at most
// maxSpawns), `every` frames apart from frame `first`; every 0 gives a single
// spawn on `first`.
int WaveSpawnDue(int first, int every, int count, int maxSpawns, int frame);

// The script of `nextArea` takes over; it runs from frame 0, on this same
// frame when the change is made ahead of it.
void HandOverToArea(int nextArea);

// Whether a table row for difficulties first..last is for this game's.
bool IsForDifficulty(int first, int last);

// Frame 10 of a stage's first area: the HUD is set up as a stage start
// leaves it. True on that frame of a game started at this stage rather than
// at stage 1, once: the power it would have collected on the way is due.
bool ResetHudAndTakeLateStart();

// Boss area, from frame 50: the music stops, the warning sounds and the banner
// opens; it closes again over frames 350..380.
void RunWarningBanner();

// The boss music starts on frame 500 of the boss area.
void StartBossMusicOnCue();

// One volley of the time-out barrage: six bullets a row, 128 pixels apart
// around a random x, straight down. From `fromFrame` on it fires on the frames
// with sceneFrame % modulus == remainder, or, with modulus 0, on the frames
// where NextRandom(chance) gives 0.
struct BarrageVolley {
  int fromFrame;
  int modulus;
  int remainder;
  int chance;
  int bulletKind;
  int rows;
  int code;
  double speed;
  double rowSpeedStep;
};

// The frame after which the barrage stops, whatever the stage.
constexpr int BARRAGE_LAST_FRAME = 88999;

// Fires every volley due this frame, in table order, while sceneFrame lies in
// firstFrame..BARRAGE_LAST_FRAME.
void RunTimeOutBarrage(std::span<const BarrageVolley> volleys, int firstFrame);
