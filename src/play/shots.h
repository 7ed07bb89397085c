// Player shots live outside the object pool: per player 40 main shots from
// the ship and 80 option shots from the option. Their spawns, their per-frame
// update (movement, hit sparks, lasers that follow the ship, homing) and their
// hits on enemies.
#pragma once

constexpr int MAIN_SHOTS = 40;
constexpr int OPTION_SHOTS = 80;

constexpr int SHOT_KIND_SPARK = 20;   // what a shot becomes after a hit that left its target alive
constexpr int SHOT_KIND_LASER = 100;  // kinds from here on are laser segments of ship 0

// Main-shot table, [player][entry]. shotAlive is 0 for a free entry, else the
// entry's age in frames (1 at spawn).
extern int shotAlive[2][MAIN_SHOTS];
extern int shotKind[2][MAIN_SHOTS];
extern double shotX[2][MAIN_SHOTS];
extern double shotY[2][MAIN_SHOTS];
extern double shotAngle[2][MAIN_SHOTS];
extern double shotVx[2][MAIN_SHOTS];
extern double shotVy[2][MAIN_SHOTS];
extern int shotDamage[2][MAIN_SHOTS];
extern int shotImage[2][MAIN_SHOTS];
extern double shotRadius[2][MAIN_SHOTS];  // 0 takes the entry out of every collision

// Option-shot table, the same fields, plus the speed a homing shot keeps when
// it turns.
extern int optShotAlive[2][OPTION_SHOTS];
extern int optShotKind[2][OPTION_SHOTS];
extern double optShotX[2][OPTION_SHOTS];
extern double optShotY[2][OPTION_SHOTS];
extern double optShotAngle[2][OPTION_SHOTS];
extern double optShotVx[2][OPTION_SHOTS];
extern double optShotVy[2][OPTION_SHOTS];
extern int optShotDamage[2][OPTION_SHOTS];
extern int optShotImage[2][OPTION_SHOTS];
extern double optShotRadius[2][OPTION_SHOTS];
extern double optShotSpeed[2][OPTION_SHOTS];

struct ShotKindStats {
  int kind;
  double radius;
  int damage;
};

inline constexpr ShotKindStats MAIN_SHOT_KINDS[] = {
    {0, 12, 6},    {1, 12, 8},    {2, 12, 10},   {3, 12, 10},   {4, 12, 6},
    {101, 12, 6},  {102, 18, 7},  {103, 24, 8},  {104, 30, 10}, {105, 36, 14},
    {106, 42, 16}, {107, 48, 18},
};

inline constexpr ShotKindStats OPTION_SHOT_KINDS[] = {
    {0, 12, 6},  {1, 12, 10}, {2, 12, 12}, {3, 12, 15}, {4, 12, 3},  {5, 12, 4},
    {6, 12, 5},  {7, 12, 6},  {8, 12, 4},  {9, 12, 6},  {10, 12, 8}, {11, 12, 9},
};

// The caller picks the entry (the fire patterns take a free one); the spawn
// overwrites whatever the entry held. A kind missing from the kind table gets
// radius 12 and keeps the entry's old damage. Angles are game degrees, 180
// straight up; offsets are from the ship or from the option.
void SpawnPlayerShot(int p, int entry, int kind, double dx, double dy, double angle, double speed,
                     int image);
void SpawnOptionShot(int p, int entry, int kind, double dx, double dy, double angle, double speed,
                     int image);

// One frame of a live entry.
void UpdateMainShot(int entry, int p);
void UpdateOptionShot(int p, int entry);

void ClearMainShot(int p, int entry);

// The player's live shots against the enemy slots, 500-599 first, then
// 100-299; a shot hits at most one enemy per frame.
void CollidePlayerShots(int p);
void CollideOptionShots(int p);

// One hit on pool slot target: the damage, and a spark or, when the hit
// brings the target to 0 or below, the score and the killer.
void DamageByPlayerShot(int entry, int p, int target);
void DamageByOptionShot(int entry, int p, int target);
