// The enemy bullets of slots 1100-2999: the end of a bullet's life, its flight
// by variant, the falling bombs and their blasts, and its picture.
#include <cmath>

#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "objects/updaters.h"
#include "objects/volleys.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int SPARK_KIND = 100;
constexpr int SPARK_LIFE = 32;
constexpr int FALLING_BOMB_KIND = 20;
constexpr int BLAST_KIND = 21;

constexpr int OFF_FIELD_MIN_AGE = 500;
constexpr double FIELD_MIN = -40.0;
constexpr double FIELD_MAX = 520.0;
constexpr int OLD_AGE = 1000;

constexpr double ORBIT_RADIUS = 96.0;  // 24 x 4

// The sub-volleys of a variant-40 bullet, one row per difficulty: fired when
// firstAge <= age <= lastAge and age % every == 0.
struct SubVolley {
  int difficulty;
  int firstAge;
  int lastAge;
  int every;
  int rows;
  int perRow;
  int code;
  double rowSpeedStep;
  double xStep;
  double speed;
  int variant;
};

constexpr SubVolley SUB_VOLLEYS[] = {
    {1, 60, 135, 12, 3, 2, CAT_BULLET_B, 0.34, 170, 1.5, 0},
    {2, 60, 135, 22, 5, 2, CAT_BULLET_B, 0.34, 170, 3.5, 0},
    {3, 80, 160, 12, 6, 2, CAT_BULLET_C, 0.22, 160, 1.2, 0},
    {4, 60, 135, 12, 6, 3, CAT_BULLET_C, 0.14, 70, 1.5, 40},
};

constexpr int SUB_VOLLEY_BULLET_KIND = 14;
constexpr int SUB_VOLLEY_LIFE = 500;

struct VerticalPull {
  int variant;
  double dvy;  // added to objVy every frame
};

constexpr VerticalPull VERTICAL_PULLS[] = {
    {42, -0.05}, {43, -0.1}, {44, -0.3}, {45, -0.5},
    {46, 0.05},  {47, 0.1},  {48, 0.3},  {49, 0.5},
    {61, -0.1},  {62, -0.05}, {63, -0.1}, {64, -0.3}, {65, -0.5},
};

// How a falling bomb turns into a blast, and how long the blast lasts.
struct BombTiming {
  int difficulty;
  int blastAge;      // 0: by chance instead
  int blastEndAge;
};

constexpr BombTiming BOMB_TIMINGS[] = {
    {1, 100, 32},
    {2, 0, 120},
    {3, 90, 88},
    {4, 70, 48},
};

// Difficulty 2: from age 80, a 1-in-11 chance every 8th frame, and at 180 for sure.
constexpr int CHANCE_FIRST_AGE = 80;
constexpr int CHANCE_LAST_AGE = 180;

const BombTiming* FindBombTiming() {
  for (const BombTiming& timing : BOMB_TIMINGS) {
    if (timing.difficulty == difficulty) return &timing;
  }
  return nullptr;
}

bool HasParent(int slot) { return objParent[slot] != -1 && IsPoolSlot(objParent[slot]); }

void RestartAnimation(int slot) {
  objFirstFrame[slot] = 0;
  objFrameCount[slot] = 4;
  objFramePeriod[slot] = 2;
  objAnimTimer[slot] = 0;
  objFrame[slot] = 0;
}

void TurnIntoSpark(int slot) {
  objKind[slot] = SPARK_KIND;
  objAge[slot] = 2;
  objImage[slot] = effectImages[0];
}

// Spin a quarter-and-an-eighth turn and fall a little faster, every 8th frame.
void TumbleDown(int slot) {
  if (objAge[slot] % 8 != 0) return;
  objVy[slot] += 1.0;
  objSpin[slot] += 45.0;
  if (objSpin[slot] > 360.0) objSpin[slot] = 0.0;
}

void FireSubVolley(int slot) {
  for (const SubVolley& volley : SUB_VOLLEYS) {
    if (volley.difficulty != difficulty) continue;
    int age = objAge[slot];
    if (age < volley.firstAge || age > volley.lastAge || age % volley.every != 0) return;
    double heading = AngleToPlayer(0, objX[slot], objY[slot]);
    FireFan(SUB_VOLLEY_BULLET_KIND, volley.rows, volley.perRow, volley.code, volley.variant, slot,
            SUB_VOLLEY_LIFE, volley.rowSpeedStep, 1.0, volley.xStep, objX[slot], objY[slot],
            heading, volley.speed);
    return;
  }
}

void Fly(int slot) {
  int variant = objVariant[slot];
  for (const VerticalPull& pull : VERTICAL_PULLS) {
    if (pull.variant == variant) {
      objVy[slot] += pull.dvy;
      return;
    }
  }

  if (variant == 1) {
    if (objAge[slot] == 8) RestartAnimation(slot);
  } else if (variant == 40) {
    FireSubVolley(slot);
  } else if (variant == 60) {
    if (objAge[slot] == 100) {
      objVx[slot] = 0.0;
      objVy[slot] = 0.0;
      RestartAnimation(slot);
    }
  } else if (variant == 70) {
    objAngle[slot] += 2.5;
    SetVelocityFromAngle(slot);
    objY[slot] += 1.5;
  } else if (variant >= 100 && variant <= 199) {
    if (variant == 100) objAngle[slot] += 1.0;
    if (variant == 150) objAngle[slot] -= 1.0;
    SetVelocityFromAngle(slot);
    if (HasParent(slot)) {
      int parent = objParent[slot];
      objX[slot] = objX[parent] + objVx[slot];
      objY[slot] = objY[parent] + objVy[slot];
    }
  } else if (variant >= 200 && variant <= 250) {
    if (variant == 200) objAngle[slot] += 4.0;
    if (HasParent(slot)) {
      int parent = objParent[slot];
      double heading = (objAngle[slot] + 90.0) * DEG_TO_RAD;
      objX[slot] = objX[parent] + ORBIT_RADIUS * std::cos(heading);
      objY[slot] = objY[parent] + ORBIT_RADIUS * std::sin(heading);
    }
  } else if (variant == 300) {
    if (HasParent(slot)) {
      objSpin[slot] = objSpin[objParent[slot]];
      objAngle[slot] = objSpin[objParent[slot]];
    }
  } else if (variant >= 900 && variant <= 999) {
    TumbleDown(slot);
  }
}

void RunFallingBomb(int slot) {
  TumbleDown(slot);
  const BombTiming* timing = FindBombTiming();
  if (timing == nullptr) return;
  int age = objAge[slot];
  bool blast = false;
  if (timing->blastAge > 0) {
    blast = age == timing->blastAge;
  } else {
    if (age >= CHANCE_FIRST_AGE && age % 8 == 0 && NextRandom(10) == 0) blast = true;
    if (age >= CHANCE_LAST_AGE) blast = true;
  }
  if (blast) {
    objKind[slot] = BLAST_KIND;
    objAge[slot] = 1;
  }
}

// Returns false when the blast has ended and freed the slot.
bool RunBlast(int slot) {
  const BombTiming* timing = FindBombTiming();
  if (timing == nullptr) return true;
  if (objAge[slot] == 3) {
    objVx[slot] = 0.0;
    if (difficulty != 4) objVy[slot] = 0.0;  // the hardest blast keeps falling
    objImage[slot] = bulletImages[BLAST_KIND][0];
    RestartAnimation(slot);
    objRadius[slot] = 24.0;
  }
  if (objAge[slot] == timing->blastEndAge) {
    ClearSlot(slot);
    return false;
  }
  return true;
}

// The picture of the bullet's kind; kinds without a bullet row (a spark made
// this frame) keep what they show.
void ShowBulletCell(int slot) {
  ShowSheetCell(slot, bulletImages, BulletPictureRow(objKind[slot]), objFrame[slot]);
}

}  // namespace

void UpdateEnemyBullet(int slot) {
  if (!IsPoolSlot(slot)) return;

  // 1. A spark only plays out.
  if (objKind[slot] == SPARK_KIND) {
    PlaySpark(slot);
    return;
  }

  // 2. Far off the field, once it is old enough not to be on its way in.
  if (objAge[slot] >= OFF_FIELD_MIN_AGE &&
      (objX[slot] < FIELD_MIN || objX[slot] > FIELD_MAX || objY[slot] < FIELD_MIN ||
       objY[slot] > FIELD_MAX)) {
    ClearSlot(slot);
    return;
  }

  // 3-4. The end of its life or old age leaves a spark that keeps its radius
  // and its velocity: it still hurts while it drifts.
  if (objLife[slot] == 0) {
    objLife[slot] = SPARK_LIFE;
    TurnIntoSpark(slot);
  }
  if (objAge[slot] >= OLD_AGE) TurnIntoSpark(slot);

  // 5. Out of the spawn cell into the loop.
  if (objAge[slot] == 4) RestartAnimation(slot);

  // 6. The flight.
  Fly(slot);

  // 7-8. Falling bombs and their blasts.
  if (objKind[slot] == FALLING_BOMB_KIND) {
    RunFallingBomb(slot);
  } else if (objKind[slot] == BLAST_KIND) {
    if (!RunBlast(slot)) return;
  }

  // 9. The animation and the picture.
  AdvanceAnimationCell(slot);
  objAnimTimer[slot] += 1;
  ShowBulletCell(slot);
}
