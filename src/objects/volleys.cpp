/*
 * Works out heading, speed and starting point for each bullet of a volley and spawns it; some
 * routines build on FireFan, the others call SpawnObject directly. The timed routines keep no
 * state between calls: they compare the owner's objAge with their firing ages, so a skipped age
 * loses its shot and a second call at the same age fires again. An owner outside the pool fires
 * nothing.
 */
#include "objects/volleys.h"

#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "shell/assets.h"

namespace {

// A flag, not a count: raising it for several bullets in a row leaves the same single request.
void RaiseShotSound() { soundRequest[SE_ENEMY_SHOT] = 1; }

// Bullets per row of the diamond's ten fans, slowest first.
constexpr int DIAMOND_ROW_COUNTS[10] = {1, 2, 3, 5, 5, 5, 5, 3, 2, 1};

struct SalvoShot {
  int ageOffset;  // after the start age
  double dx;      // muzzle, from the owner's position
  double dy;
  int bulletKind;
  bool sound;
};

// The opening shot is the big one and goes without a sound.
constexpr SalvoShot AIMED_SALVO[] = {
    {0, 24, 40, 3, false},
    {5, 0, 48, 5, true},   {10, 16, 48, 5, true}, {15, -24, 48, 5, true},
    {20, 12, 48, 5, true}, {25, -32, 48, 5, true},
    {70, 16, 24, 5, true}, {75, -12, 24, 5, true}, {80, -24, 24, 5, true},
    {85, 0, 24, 5, true},  {90, -24, 24, 5, true}, {95, 6, 24, 5, true},
};

constexpr int STAGGER_FIRST_AGE = 105;
constexpr int STAGGER_INTERVAL = 16;
constexpr int STAGGER_FIRINGS = 12;

}  // namespace

void FireFan(int bulletKind, int rows, int perRow, int code, int variant, int parent, int life,
             double rowSpeedStep, double angleStep, double xStep, double x, double y,
             double angle, double speed) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < perRow; ++j) {
      // The halving is in integers: 5 bullets give k = -2 to 2, while 4 give -2 to 1, which the
      // half step below centres to -1.5 to 1.5.
      double k = j - perRow / 2;
      if (perRow % 2 == 0) k += 0.5;
      SpawnObject(code, variant, parent, life, x + k * xStep, y, angle + k * angleStep,
                  speed - i * rowSpeedStep, 0, bulletKind);
    }
  }
}

void FireDiamondFormation(int life, double speedStep, double rowSpeedStep, double angleStep,
                          double xStep, double x, double y, double angle, double speed) {
  for (int n = 0; n < 10; ++n) {
    // One row per fan, so speed depends on n alone: from 2.0 in steps of 0.5, the last fan leaves
    // at 6.5.
    FireFan(4, 1, DIAMOND_ROW_COUNTS[n], CAT_BULLET_C, -1, -15, life, rowSpeedStep, angleStep,
            xStep, x, y, angle, speed + n * speedStep);
  }
}

void FireFanOnAges(int bulletKind, int repeats, int owner, int firstAge, int lastAge, int interval,
                   int perVolley, int code, int parent, int life, double angleStep,
                   double extraStep, double x, double y, double angle, double speed) {
  if (!IsPoolSlot(owner)) return;
  int age = objAge[owner];
  double start = angle - (perVolley / 2) * angleStep;
  for (int r = 0; r < repeats; ++r) {
    if (age >= firstAge && age <= lastAge && age == firstAge + r * interval) {
      for (int j = 0; j < perVolley; ++j) {
        RaiseShotSound();
        SpawnObject(code, 0, parent, life, x, y, start + j * angleStep + j * extraStep, speed, 0,
                    bulletKind);
      }
      start = start + (perVolley - 1) * angleStep;
    } else {
      // Repeats that don't match still turn the fan, so volley r starts r steps back without any
      // stored angle.
      start = start - angleStep;
    }
  }
}

void FireVolleysFromOwner(int firstAge, int owner, int rows, int life, int bulletKind, int count,
                          int perRow, double angleStep, double angle, double speed) {
  if (!IsPoolSlot(owner)) return;
  for (int n = 0; n < count; ++n) {
    // count is also the gap: firstAge 60 and count 5 fire at ages 60, 65, 70, 75 and 80.
    if (objAge[owner] != firstAge + n * count) continue;
    RaiseShotSound();
    FireFan(bulletKind, rows, perRow, CAT_BULLET_C, 0, owner, life, 0.9, angleStep, 0.0,
            objX[owner], objY[owner], angle, speed);
  }
}

void FireAimedSalvo(int owner, int startAge) {
  if (!IsPoolSlot(owner)) return;
  for (const SalvoShot& shot : AIMED_SALVO) {
    if (objAge[owner] != startAge + shot.ageOffset) continue;
    if (shot.sound) RaiseShotSound();
    double x = objX[owner];
    double y = objY[owner];
    // Aimed afresh for each shot, from the owner's position and not the muzzle, so the muzzle
    // offset doesn't alter the heading.
    double heading = AngleToPlayer(0, x, y);
    SpawnObject(CAT_BULLET_C, 0, owner, 500, x + shot.dx, y + shot.dy, heading, 2.0, 0,
                shot.bulletKind);
  }
}

void FireStaggeredVolley(int owner, int parent, double angleTurn, double rowSpeedStep,
                         double angleStep, double xStep, double yStep, double x, double y,
                         double angle, double speed) {
  if (!IsPoolSlot(owner)) return;
  int since = objAge[owner] - STAGGER_FIRST_AGE;
  // The sign test is needed because -16 % 16 is also 0 and would fire early.
  if (since < 0 || since % STAGGER_INTERVAL != 0) return;
  int n = since / STAGGER_INTERVAL;
  if (n >= STAGGER_FIRINGS) return;
  double base = angle - (n + 1) * angleTurn;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      SpawnObject(CAT_BULLET_B, -1, parent, 300, x + (j - 1.5) * xStep, y + (j - 1.5) * yStep,
                  base + (0.5 + 4.5 * i + j) * angleStep, speed - i * rowSpeedStep, 0, 12);
    }
  }
}
