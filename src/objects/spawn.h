// SpawnObject, the one way an object enters the pool, and the defaults of the
// categories that are not enemies: ground decals, explosions, items, bomb
// pieces and enemy bullets.
#pragma once

// code: above 0 that slot; 0 or below a request code (0 itself is slot 0).
// mode 0: p1 is the heading in game degrees and p2 the speed; mode 1: p1 and
// p2 are objVx and objVy. The position is absolute, also for attached parts.
void SpawnObject(int code, int variant, int parent, int life, double x, double y, double p1,
                 double p2, int mode, int kind);

// Each reads the variant from objVariant and ends with objAnimTimer 0 and
// objFrame = objFirstFrame.
void ApplySmallObjectDefaults(int slot, int kind);
void ApplyEffectDefaults(int slot, int kind);
void ApplyItemDefaults(int slot, int itemKind);
void ApplyBombDefaults(int slot, int kind);
void ApplyBulletDefaults(int slot, int bulletKind);

// The bullet sheets hold rows 0-23 only; kinds 24-30 borrow the plain small
// bullet of row 2 (the same size as their radius-2 relatives).
constexpr int BULLET_STAND_IN_ROW = 2;

// The bulletImages row a bullet kind shows: its own row for 0-23, the stand-in
// row for 24-30, row 0 for the large-bullet kinds 70-77, -1 for any other kind
// (no picture of the bullet sheets).
int BulletPictureRow(int bulletKind);
