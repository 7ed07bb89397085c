// The two shot tables of each player, their spawns and their per-frame update.
#include "play/shots.h"

#include <cmath>

#include "enemies/boss_state.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/pads.h"
#include "shell/registry.h"
#include "shell/session.h"

// An entry's alive value is both its in-use flag and its age: 0 is free, a spawn sets 1, and the
// update adds 1 each time it runs. The volleys take the lowest entry holding 0, and the spark,
// homing and picture steps are keyed to exact ages, so a change in how the age advances shifts all
// of them.
int shotAlive[2][MAIN_SHOTS] = {};
int shotKind[2][MAIN_SHOTS] = {};
double shotX[2][MAIN_SHOTS] = {};
double shotY[2][MAIN_SHOTS] = {};
double shotAngle[2][MAIN_SHOTS] = {};
double shotVx[2][MAIN_SHOTS] = {};
double shotVy[2][MAIN_SHOTS] = {};
int shotDamage[2][MAIN_SHOTS] = {};
int shotImage[2][MAIN_SHOTS] = {};
// A radius of 0 takes an entry out of the hit test. A landed hit that becomes a spark sets it to
// 0, so a spawn has to write it again when the entry is reused.
double shotRadius[2][MAIN_SHOTS] = {};

int optShotAlive[2][OPTION_SHOTS] = {};
int optShotKind[2][OPTION_SHOTS] = {};
double optShotX[2][OPTION_SHOTS] = {};
double optShotY[2][OPTION_SHOTS] = {};
double optShotAngle[2][OPTION_SHOTS] = {};
double optShotVx[2][OPTION_SHOTS] = {};
double optShotVy[2][OPTION_SHOTS] = {};
int optShotDamage[2][OPTION_SHOTS] = {};
int optShotImage[2][OPTION_SHOTS] = {};
double optShotRadius[2][OPTION_SHOTS] = {};
// Kept apart from the velocity because homing gives a shot a new direction and rebuilds both
// components from this value.
double optShotSpeed[2][OPTION_SHOTS] = {};

REGISTER_GLOBAL(shotAlive);
REGISTER_GLOBAL(shotKind);
REGISTER_GLOBAL(shotX);
REGISTER_GLOBAL(shotY);
REGISTER_GLOBAL(shotAngle);
REGISTER_GLOBAL(shotVx);
REGISTER_GLOBAL(shotVy);
REGISTER_GLOBAL(shotDamage);
REGISTER_GLOBAL(shotImage);
REGISTER_GLOBAL(shotRadius);
REGISTER_GLOBAL(optShotAlive);
REGISTER_GLOBAL(optShotKind);
REGISTER_GLOBAL(optShotX);
REGISTER_GLOBAL(optShotY);
REGISTER_GLOBAL(optShotAngle);
REGISTER_GLOBAL(optShotVx);
REGISTER_GLOBAL(optShotVy);
REGISTER_GLOBAL(optShotDamage);
REGISTER_GLOBAL(optShotImage);
REGISTER_GLOBAL(optShotRadius);
REGISTER_GLOBAL(optShotSpeed);

namespace {

constexpr double DEFAULT_SHOT_RADIUS = 12.0;
constexpr double NEAR_TARGET_DISTANCE2 = 2000.0;
constexpr int MAIN_SHOT_LIFE = 100;
constexpr int OPTION_SHOT_LIFE = 200;

// The table length is a template parameter, so tables of different sizes can share the search. A
// kind without a row gives nullptr, which both spawns test for.
template <int N>
const ShotKindStats* FindKind(const ShotKindStats (&table)[N], int kind) {
  for (const ShotKindStats& row : table) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

bool ValidMain(int p, int entry) { return p >= 0 && p < 2 && entry >= 0 && entry < MAIN_SHOTS; }
bool ValidOption(int p, int entry) {
  return p >= 0 && p < 2 && entry >= 0 && entry < OPTION_SHOTS;
}

// A spark's pictures by its age; at 8 it is gone.
void StepSpark(int* alive, int* image) {
  // A hit sets the age to 1 and the update steps the spark before adding to the age. The second
  // update therefore sees 2 and changes the picture, and the eighth sees 8 and frees the entry.
  switch (*alive) {
    case 2: *image = effectImages[1]; break;
    case 4: *image = effectImages[2]; break;
    case 6: *image = effectImages[3]; break;
    case 8: *alive = 0; break;
    default: break;
  }
}

// A live flying enemy, inside the field (with a margin above and to the left),
// that can be hit.
bool IsHomingTarget(int slot) {
  return objAge[slot] != 0 && objRadius[slot] != 0.0 && objX[slot] >= -24.0 &&
         objX[slot] <= 480.0 && objY[slot] >= -24.0 && objY[slot] <= 480.0;
}

bool BossCounts() {
  // The slot is checked here, before it is used as an index into the object tables below.
  if (bossGauge == 0 || !IsPoolSlot(currentBossSlot)) return false;
  if (!(objRadius[currentBossSlot] > 0.0)) return false;
  // The stage-3 boss is shielded in these two forms.
  int variant = objVariant[currentBossSlot];
  if (stageNumber == 3 && (variant == 1 || variant == 5)) return false;
  return true;
}

void TurnOptionShotToward(int p, int entry, double x, double y) {
  double a = AngleBetween(optShotX[p][entry], optShotY[p][entry], x, y);
  double s = optShotSpeed[p][entry];
  optShotAngle[p][entry] = a;
  // Uses the same angle convention as the spawns, and leaves the position alone, so repeated calls
  // within one search all aim from the same point.
  optShotVx[p][entry] = s * std::cos((a + 90.0) * DEG_TO_RAD);
  optShotVy[p][entry] = s * std::sin((a + 90.0) * DEG_TO_RAD);
}

// Type 1: the near targets first (the last one found wins); with none near,
// every target (the highest slot wins) and then the boss.
void HomeOnce(int p, int entry) {
  // Each turn overwrites the one before, which is why the last match wins. With no target at all
  // the shot keeps the direction it was fired in.
  bool anyNear = false;
  for (int slot = 500; slot <= 599; ++slot) {
    if (!IsHomingTarget(slot)) continue;
    double dx = objX[slot] - optShotX[p][entry];
    double dy = objY[slot] - optShotY[p][entry];
    if (dx * dx + dy * dy <= NEAR_TARGET_DISTANCE2) {
      TurnOptionShotToward(p, entry, objX[slot], objY[slot]);
      anyNear = true;
    }
  }
  if (anyNear) return;
  for (int slot = 500; slot <= 599; ++slot) {
    if (IsHomingTarget(slot)) TurnOptionShotToward(p, entry, objX[slot], objY[slot]);
  }
  if (BossCounts()) TurnOptionShotToward(p, entry, objX[currentBossSlot], objY[currentBossSlot]);
}

// Type 2: the boss, else the target in the highest slot, else straight on.
void HomeRepeatedly(int p, int entry) {
  if (BossCounts()) {
    TurnOptionShotToward(p, entry, objX[currentBossSlot], objY[currentBossSlot]);
    return;
  }
  for (int slot = 599; slot >= 500; --slot) {
    if (IsHomingTarget(slot)) {
      TurnOptionShotToward(p, entry, objX[slot], objY[slot]);
      return;
    }
  }
}

}  // namespace

void SpawnPlayerShot(int p, int entry, int kind, double dx, double dy, double angle, double speed,
                     int image) {
  if (!ValidMain(p, entry)) return;
  shotAlive[p][entry] = 1;
  shotKind[p][entry] = kind;
  shotX[p][entry] = playerX[p] + dx;
  shotY[p][entry] = playerY[p] + dy;
  shotAngle[p][entry] = angle;
  // Angle 0 points down the screen and 180 points up, since y grows downward. For 180 the sum is
  // 270 degrees: cosine 0, sine -1, so a speed of 16 gives vy = -16. An angle of 181 leans
  // slightly to the right.
  shotVx[p][entry] = speed * std::cos((angle + 90.0) * DEG_TO_RAD);
  shotVy[p][entry] = speed * std::sin((angle + 90.0) * DEG_TO_RAD);
  shotImage[p][entry] = image;
  if (const ShotKindStats* stats = FindKind(MAIN_SHOT_KINDS, kind)) {
    shotRadius[p][entry] = stats->radius;
    shotDamage[p][entry] = stats->damage;
  } else {
    shotRadius[p][entry] = DEFAULT_SHOT_RADIUS;
  }
}

// Starts from the option's position, not the ship's. The radius is the default for each kind; the
// kind table supplies only the damage.
void SpawnOptionShot(int p, int entry, int kind, double dx, double dy, double angle, double speed,
                     int image) {
  if (!ValidOption(p, entry)) return;
  optShotAlive[p][entry] = 1;
  optShotKind[p][entry] = kind;
  optShotX[p][entry] = optionX[p] + dx;
  optShotY[p][entry] = optionY[p] + dy;
  optShotAngle[p][entry] = angle;
  optShotVx[p][entry] = speed * std::cos((angle + 90.0) * DEG_TO_RAD);
  optShotVy[p][entry] = speed * std::sin((angle + 90.0) * DEG_TO_RAD);
  optShotSpeed[p][entry] = speed;
  optShotImage[p][entry] = image;
  optShotRadius[p][entry] = DEFAULT_SHOT_RADIUS;
  if (const ShotKindStats* stats = FindKind(OPTION_SHOT_KINDS, kind)) {
    optShotDamage[p][entry] = stats->damage;
  }
}

// The arguments are entry then player, the reverse of UpdateOptionShot; both are ints, so a
// swapped call still compiles. A free entry passed in stays free, because the age is only advanced
// when above 0.
void UpdateMainShot(int entry, int p) {
  if (!ValidMain(p, entry)) return;
  shotX[p][entry] += shotVx[p][entry];
  shotY[p][entry] += shotVy[p][entry];

  if (shotKind[p][entry] == SHOT_KIND_SPARK) {
    StepSpark(&shotAlive[p][entry], &shotImage[p][entry]);
  }

  if (playerShip[p] == 0) {
    // The laser hangs from the ship and goes the moment focus is let go.
    if (shotKind[p][entry] >= SHOT_KIND_LASER) {
      // Only x is tied to the ship; y keeps moving by the velocity, so the segments travel up the
      // screen while following the ship sideways.
      shotX[p][entry] = playerX[p];
      if (actionHeld[ACTION_SLOW][p] == 0) ClearMainShot(p, entry);
    }
  } else if (playerShip[p] == 1) {
    // Tests for exactly 1, not for any held value, so the shots in flight are cleared at that
    // count and those fired at later counts survive.
    if (actionHeld[ACTION_SLOW][p] == 1) {
      for (int e = 0; e < MAIN_SHOTS; ++e) ClearMainShot(p, e);
    }
  }

  double x = shotX[p][entry];
  double y = shotY[p][entry];
  if (x < -20.0 || y < -20.0 || x > 500.0 || y > 500.0) ClearMainShot(p, entry);

  if (shotAlive[p][entry] > 0) {
    shotAlive[p][entry] += 1;
    // Starting from age 1, a shot lasts at most 99 updates.
    if (shotAlive[p][entry] >= MAIN_SHOT_LIFE) shotAlive[p][entry] = 0;
  }
}

void UpdateOptionShot(int p, int entry) {
  if (!ValidOption(p, entry)) return;
  optShotX[p][entry] += optShotVx[p][entry];
  optShotY[p][entry] += optShotVy[p][entry];

  bool spark = optShotKind[p][entry] == SHOT_KIND_SPARK;
  if (spark) StepSpark(&optShotAlive[p][entry], &optShotImage[p][entry]);

  int alive = optShotAlive[p][entry];
  int mode = optionMode[p];
  if (!spark) {
    // Type 1 turns a single time, on the shot's second update. Type 2 turns at ages 2 and 10; as
    // its age wraps after 16, the turns come alternately 8 and 7 updates apart.
    if (mode == 1 && alive == 2) HomeOnce(p, entry);
    else if (mode == 2 && alive % 8 == 2) HomeRepeatedly(p, entry);
  }

  if (mode == 2) {
    int level = shotPowerLevel[p];
    // These rows match the ones the type 2 volleys are fired with at levels 6 and 7. The level is
    // read now, not at firing, so shots already in flight change picture when it changes.
    int row = level == 7 ? 2 : level == 6 ? 1 : 0;
    // The picture cycles with the age, and the age with it, so these shots
    // never run out of time.
    switch (optShotAlive[p][entry]) {
      case 4: optShotImage[p][entry] = powerShotImages[row][1]; break;
      case 8: optShotImage[p][entry] = powerShotImages[row][2]; break;
      case 12: optShotImage[p][entry] = powerShotImages[row][3]; break;
      case 16:
        optShotImage[p][entry] = powerShotImages[row][0];
        // The increment at the end of this same update makes it 2, so the next update homes again.
        optShotAlive[p][entry] = 1;
        break;
      default: break;
    }
  }

  double x = optShotX[p][entry];
  double y = optShotY[p][entry];
  // The right, top and bottom edges free a shot at once, while the left one does so only when the
  // age is above 50. The bottom limit lies lower than the main shots' 500.
  if (x > 500.0 || y < -20.0 || y > 560.0 || (optShotAlive[p][entry] > 50 && x < -20.0)) {
    optShotAlive[p][entry] = 0;
  }

  if (optShotAlive[p][entry] > 0) {
    optShotAlive[p][entry] += 1;
    if (optShotAlive[p][entry] >= OPTION_SHOT_LIFE) optShotAlive[p][entry] = 0;
  }
}

// Frees the entry and zeroes its position and angle. Kind, velocity, radius and image keep their
// old values until the next spawn overwrites them. The zeroed position is inside the field limits,
// so an update that clears its own entry passes the later edge test.
void ClearMainShot(int p, int entry) {
  if (!ValidMain(p, entry)) return;
  shotAlive[p][entry] = 0;
  shotX[p][entry] = 0.0;
  shotY[p][entry] = 0.0;
  shotAngle[p][entry] = 0.0;
}
