#include "objects/spawn.h"

#include <cmath>

#include "objects/angles.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "shell/assets.h"

namespace {

// Which defaults a spawn applies, chosen by the request code (not by the slot).
enum class SpawnDefaults { Kind, SmallObject, Effect, Item, Bomb, Bullet, None };

struct CodeDefaults {
  int code;
  SpawnDefaults defaults;
};

// Every code not listed here (enemy categories, spare ranges, other negative
// codes, 0 and every explicit slot) takes the kind defaults.
constexpr CodeDefaults CODE_DEFAULTS[] = {
    {CAT_GROUND, SpawnDefaults::SmallObject},
    {CAT_GROUND_EXPLOSION, SpawnDefaults::Effect},
    {CAT_EXPLOSION, SpawnDefaults::Effect},
    {CAT_ITEM, SpawnDefaults::Item},
    {CAT_BOMB_P1, SpawnDefaults::Bomb},
    {CAT_BOMB_P2, SpawnDefaults::Bomb},
    {CAT_BULLET_A, SpawnDefaults::Bullet},
    {CAT_BULLET_B, SpawnDefaults::Bullet},
    {CAT_BULLET_C, SpawnDefaults::Bullet},
    {CAT_RAW, SpawnDefaults::None},
};

SpawnDefaults DefaultsForCode(int code) {
  for (const CodeDefaults& entry : CODE_DEFAULTS) {
    if (entry.code == code) return entry.defaults;
  }
  return SpawnDefaults::Kind;
}

void FinishDefaults(int slot) {
  objAnimTimer[slot] = 0;
  objFrame[slot] = objFirstFrame[slot];
}

// ---- Ground decals and explosions --------------------------------------------

struct ScaleStep {
  int variant;
  double scale;
};

// Variants 10-14 are the fading decals, at the same sizes as 0-4.
constexpr ScaleStep SMALL_OBJECT_SCALES[] = {
    {0, 0.75}, {1, 1.0}, {2, 2.0}, {3, 3.0}, {4, 4.0},
    {10, 0.75}, {11, 1.0}, {12, 2.0}, {13, 3.0}, {14, 4.0},
};

constexpr ScaleStep EFFECT_SCALES[] = {
    {0, 0.5}, {1, 1.0}, {2, 2.0}, {3, 3.0}, {4, 4.0},
};

template <int N>
void ApplyScaleStep(int slot, const ScaleStep (&steps)[N]) {
  for (const ScaleStep& step : steps) {
    if (step.variant == objVariant[slot]) {
      objScale[slot] = step.scale;
      return;
    }
  }
}

// ---- Items ---------------------------------------------------------------------

constexpr int ANY_VARIANT = -1000000;
constexpr int HELD = -1000000;  // objFirstFrame keeps what the slot held

struct ItemDefaults {
  int firstKind;
  int lastKind;
  int variant;   // ANY_VARIANT or the one variant the row is for
  int row;       // kindImages row
  int cellBase;  // picture cell = cellBase + cellPerKind * kind
  int cellPerKind;
  bool setsVy;   // false: objVy stays as spawned
  double vy;
  int radius;
  int hp;
  int score;
  int frameCount;
  int framePeriod;
  int firstFrame;  // HELD or a cell
  bool zeroesSpin;
};

constexpr ItemDefaults ITEM_DEFAULTS[] = {
    // kinds, variant, row, cell base and step, sets vy, vy, radius, hp, score, cells, period,
    // first cell, zeroes spin
    {0, 0, ANY_VARIANT, 4, 10, 0, true, -2.0, 34, 1, 100, 1, 999, HELD, false},  // gauge item
    {1, 10, ANY_VARIANT, 4, 10, -1, true, -2.0, 34, 1, 0, 1, 8, HELD, false},    // 1 -> cell 9 ... 10 -> cell 0
    {11, 11, 3, 2, 12, 0, false, 0.0, 24, 1, 0, 4, 8, 12, true},                 // power item
    {11, 11, 11, 2, 4, 0, false, 0.0, 24, 1, 0, 4, 8, 4, true},
    {11, 11, ANY_VARIANT, 2, 0, 0, false, 0.0, 24, 1, 0, 4, 8, 0, true},
    {21, 29, ANY_VARIANT, 5, -21, 1, true, 3.0, 0, 1, 0, 1, 8, HELD, false},     // score sprites
    {30, 30, ANY_VARIANT, 6, 0, 0, true, 3.0, 0, 1, 0, 1, 8, HELD, false},
    {31, 31, ANY_VARIANT, 6, 0, 0, true, -3.0, 0, 1, 0, 4, 8, HELD, false},
    {32, 32, ANY_VARIANT, 3, 0, 0, true, -3.0, 0, 1, 0, 4, 8, HELD, false},       // power-up banner
};

// ---- Bomb pieces ---------------------------------------------------------------

struct BombDefaults {
  int kind;
  int cell;  // bombImages cell
  int radius;
  int firstFrame;
  int frameCount;
  int framePeriod;
  int hp;
  int score;
};

constexpr BombDefaults BOMB_DEFAULTS[] = {
    {0, 0, 28, 0, 8, 2, 1, 0},
    {1, 8, 24, 8, 1, 2, 1, 0},
};

// ---- Enemy bullets -------------------------------------------------------------

enum class BulletPicture {
  OwnRowCell4,   // bulletImages[row of the kind][4]
  Row20Cell0,    // bulletImages[20][0]
  NoneOfItsOwn,  // the stand-in row, cell 4
  Row0Cell4,     // bulletImages[0][4]
  EffectCell0,   // effectImages[0], the cancel spark
};

struct KindSpan {
  int first;
  int last;  // first > last: unused span
};

struct BulletDefaults {
  KindSpan kinds[3];
  int radius;
  BulletPicture picture;
  int hp;
};

constexpr KindSpan NO_SPAN = {0, -1};

constexpr BulletDefaults BULLET_DEFAULTS[] = {
    {{{0, 0}, {10, 10}, NO_SPAN}, 16, BulletPicture::OwnRowCell4, 15},
    {{{1, 1}, {11, 11}, NO_SPAN}, 12, BulletPicture::OwnRowCell4, 15},
    {{{2, 7}, {12, 17}, {21, 29}}, 2, BulletPicture::OwnRowCell4, 15},
    {{{8, 9}, {18, 19}, NO_SPAN}, 1, BulletPicture::OwnRowCell4, 15},
    {{{20, 20}, NO_SPAN, NO_SPAN}, 2, BulletPicture::Row20Cell0, 15},
    {{{30, 30}, NO_SPAN, NO_SPAN}, 2, BulletPicture::NoneOfItsOwn, 15},
    {{{70, 70}, NO_SPAN, NO_SPAN}, 24, BulletPicture::Row0Cell4, 15},
    {{{71, 72}, {75, 77}, NO_SPAN}, 2, BulletPicture::Row0Cell4, 15},
    {{{100, 100}, NO_SPAN, NO_SPAN}, 0, BulletPicture::EffectCell0, 0},  // cancel spark
};

const BulletDefaults* FindBulletDefaults(int kind) {
  for (const BulletDefaults& row : BULLET_DEFAULTS) {
    for (const KindSpan& span : row.kinds) {
      if (kind >= span.first && kind <= span.last) return &row;
    }
  }
  return nullptr;
}

}  // namespace

int BulletPictureRow(int bulletKind) {
  if (bulletKind >= 0 && bulletKind <= 23) return bulletKind;
  if (bulletKind >= 24 && bulletKind <= 30) return BULLET_STAND_IN_ROW;
  if (bulletKind >= 70 && bulletKind <= 77) return 0;
  return -1;
}

void ApplySmallObjectDefaults(int slot, int kind) {
  if (!IsPoolSlot(slot)) return;
  if (kind >= 0 && kind <= 2) {
    // Only row 1, the wreck decal, holds a picture.
    objImage[slot] = sceneryImages[kind][0];
    objRadius[slot] = 0.0;
    objFirstFrame[slot] = 0;
    objFrameCount[slot] = 2;
    objFramePeriod[slot] = 4;
  }
  ApplyScaleStep(slot, SMALL_OBJECT_SCALES);
  FinishDefaults(slot);
}

void ApplyEffectDefaults(int slot, int kind) {
  if (!IsPoolSlot(slot)) return;
  if (kind >= 0 && kind <= 2) {
    objImage[slot] = explosionImages[kind][0];
    objRadius[slot] = 0.0;
    objFirstFrame[slot] = 0;
    objFrameCount[slot] = 8;
    objFramePeriod[slot] = 4;
  }
  ApplyScaleStep(slot, EFFECT_SCALES);
  FinishDefaults(slot);
}

void ApplyItemDefaults(int slot, int itemKind) {
  if (!IsPoolSlot(slot)) return;
  for (const ItemDefaults& row : ITEM_DEFAULTS) {
    if (itemKind < row.firstKind || itemKind > row.lastKind) continue;
    if (row.variant != ANY_VARIANT && row.variant != objVariant[slot]) continue;
    objImage[slot] = kindImages[row.row][row.cellBase + row.cellPerKind * itemKind];
    if (row.setsVy) objVy[slot] = row.vy;
    objRadius[slot] = row.radius;
    objHp[slot] = row.hp;
    objScore[slot] = row.score;
    objFrameCount[slot] = row.frameCount;
    objFramePeriod[slot] = row.framePeriod;
    if (row.firstFrame != HELD) objFirstFrame[slot] = row.firstFrame;
    if (row.zeroesSpin) objSpin[slot] = 0.0;
    break;
  }
  FinishDefaults(slot);
}

void ApplyBombDefaults(int slot, int kind) {
  if (!IsPoolSlot(slot)) return;
  for (const BombDefaults& row : BOMB_DEFAULTS) {
    if (row.kind != kind) continue;
    objImage[slot] = bombImages[row.cell];
    objRadius[slot] = row.radius;
    objFirstFrame[slot] = row.firstFrame;
    objFrameCount[slot] = row.frameCount;
    objFramePeriod[slot] = row.framePeriod;
    objHp[slot] = row.hp;
    objScore[slot] = row.score;
    break;
  }
  FinishDefaults(slot);
}

void ApplyBulletDefaults(int slot, int bulletKind) {
  if (!IsPoolSlot(slot)) return;
  if (const BulletDefaults* row = FindBulletDefaults(bulletKind)) {
    objHp[slot] = row->hp;
    objRadius[slot] = row->radius;
    switch (row->picture) {
      case BulletPicture::OwnRowCell4:
        objImage[slot] = bulletImages[BulletPictureRow(bulletKind)][4];
        break;
      case BulletPicture::Row20Cell0:
        objImage[slot] = bulletImages[20][0];
        break;
      case BulletPicture::NoneOfItsOwn:
        objImage[slot] = bulletImages[BULLET_STAND_IN_ROW][4];
        break;
      case BulletPicture::Row0Cell4:
        objImage[slot] = bulletImages[0][4];
        break;
      case BulletPicture::EffectCell0:
        objImage[slot] = effectImages[0];
        break;
    }
  }
  objFrameCount[slot] = 1;
  objFramePeriod[slot] = 8;
  objFirstFrame[slot] = 4;
  FinishDefaults(slot);
}

void SpawnObject(int code, int variant, int parent, int life, double x, double y, double p1,
                 double p2, int mode, int kind) {
  // 1. The slot; a full category (or a slot outside the pool) spawns nothing.
  int slot = code > 0 ? code : FindFreeSlot(code);
  if (!IsPoolSlot(slot)) return;

  // 2. The spawn fields.
  objAge[slot] = 1;
  objLife[slot] = life;
  objKind[slot] = kind;
  objVariant[slot] = variant;
  objParent[slot] = parent;

  // 3. Velocity, from a heading and speed or as given.
  if (mode == 1) {
    objVx[slot] = p1;
    objVy[slot] = p2;
    objAngle[slot] = ToGameAngle(p1, p2);
    objSpeed[slot] = std::sqrt(p1 * p1 + p2 * p2);
  } else {
    objAngle[slot] = p1;
    objSpeed[slot] = p2;
    objVx[slot] = p2 * std::cos((p1 + 90.0) * DEG_TO_RAD);
    objVy[slot] = p2 * std::sin((p1 + 90.0) * DEG_TO_RAD);
  }

  // 4. Drawing state. A slot whose last occupant had no shadow gives none to
  // the next one either.
  objAlpha[slot] = 255.0;
  objMirror[slot] = 0;
  objScale[slot] = 1.0;
  objAnimTimer[slot] = 0;
  objFrame[slot] = 0;
  if (objShadow[slot] >= 0) objShadow[slot] = 1;

  // 5. The defaults of the code's category, or of the kind.
  switch (DefaultsForCode(code)) {
    case SpawnDefaults::Kind: ApplyKindDefaults(slot, kind, variant); break;
    case SpawnDefaults::SmallObject: ApplySmallObjectDefaults(slot, kind); break;
    case SpawnDefaults::Effect: ApplyEffectDefaults(slot, kind); break;
    case SpawnDefaults::Item: ApplyItemDefaults(slot, kind); break;
    case SpawnDefaults::Bomb: ApplyBombDefaults(slot, kind); break;
    case SpawnDefaults::Bullet: ApplyBulletDefaults(slot, kind); break;
    case SpawnDefaults::None: break;
  }

  // 6. The position, absolute even for a part: UpdateEnemy pins it to its
  // parent in its first update.
  objX[slot] = x;
  objY[slot] = y;

  // 7. An explicit ground-layer slot takes the ground defaults as well.
  if (code >= 0 && code <= 99) ApplySmallObjectDefaults(slot, kind);
}
