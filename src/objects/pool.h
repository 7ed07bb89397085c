// The object pool: every enemy, part, bullet, item, bomb piece, explosion and
// ground decal lives in one of POOL_SLOTS slots, stored one array per field and
// indexed by the slot number. The slot number is the object's identity and its
// range decides how it is updated, drawn and collided.
#pragma once

constexpr int POOL_SLOTS = 4096;

// objectPool, field by field.
extern int objAge[POOL_SLOTS];          // 0 = free; 1 at spawn, +1 per update
extern int objTimer[POOL_SLOTS];        // like objAge but never restarted by a phase change
extern int objLife[POOL_SLOTS];         // frames left; the update frees the slot when it hits 0
extern int objKind[POOL_SLOTS];
extern int objVariant[POOL_SLOTS];
extern int objHp[POOL_SLOTS];           // 99999 = cannot be destroyed
extern int objHitFlash[POOL_SLOTS];     // +2 / -2 after a hit by player index 0 / 1
extern int objScore[POOL_SLOTS];
extern int objImage[POOL_SLOTS];        // picture handle drawn this frame
extern int objAnimTimer[POOL_SLOTS];
extern int objFirstFrame[POOL_SLOTS];
extern int objFrame[POOL_SLOTS];
extern int objFrameCount[POOL_SLOTS];
extern int objFramePeriod[POOL_SLOTS];
extern int objParent[POOL_SLOTS];       // -1 = none
extern int objKiller[POOL_SLOTS];       // player index of the fatal shot
extern int objScrolls[POOL_SLOTS];      // 1 = carried down by the ground scroll
extern double objSpare0[POOL_SLOTS];
extern double objSpare1[POOL_SLOTS];
extern double objOffsetX[POOL_SLOTS];   // offset from the parent
extern double objOffsetY[POOL_SLOTS];
extern double objX[POOL_SLOTS];
extern double objY[POOL_SLOTS];
extern double objAngle[POOL_SLOTS];     // game degrees: 0 down, 90 left, 180 up, 270 right
extern double objSpare7[POOL_SLOTS];
extern double objSpeed[POOL_SLOTS];
extern double objVx[POOL_SLOTS];
extern double objVy[POOL_SLOTS];
extern double objRadius[POOL_SLOTS];    // 0 = takes part in no collision
extern double objSize2[POOL_SLOTS];
extern double objSpin[POOL_SLOTS];      // sprite angle in degrees
extern double objSpare14[POOL_SLOTS];
extern double objScale[POOL_SLOTS];
extern int objMirror[POOL_SLOTS];
extern double objAlpha[POOL_SLOTS];     // 0..255
extern int objShadow[POOL_SLOTS];       // shadow alpha of the flying layer; -1 = no shadow
extern int objDrawMode[POOL_SLOTS];     // 0 rotated sprite, 3 stretched to objDrawW x objDrawH
extern double objDrawW[POOL_SLOTS];
extern double objDrawH[POOL_SLOTS];

// Slot categories: the request codes that spawners pass instead of a slot.
constexpr int CAT_GROUND = -1;             // 0-99
constexpr int CAT_GROUND_ENEMY = -2;       // 110-199
constexpr int CAT_GROUND_ENEMY_HIGH = -3;  // 210-299
constexpr int CAT_GROUND_EXPLOSION = -4;   // 300-399
constexpr int CAT_SPARE = -5;              // 400-499
constexpr int CAT_AIR_ENEMY = -6;          // 510-599
constexpr int CAT_EXPLOSION = -7;          // 600-699
constexpr int CAT_ITEM = -8;               // 700-799
constexpr int CAT_BOMB_P1 = -11;           // 800-849
constexpr int CAT_BOMB_P2 = -12;           // 850-899
constexpr int CAT_BULLET_A = -13;          // 1100-1199
constexpr int CAT_BULLET_B = -14;          // 1200-1999
constexpr int CAT_BULLET_C = -15;          // 2000-2999
constexpr int CAT_EXTRA = -16;             // 3000-3019
constexpr int CAT_RAW = -30;               // 0-4095, no defaults

struct SlotCategory {
  int code;
  int first;  // first > last: the code has no slots at all
  int last;
};

// Any negative code not listed searches the whole pool.
inline constexpr SlotCategory SLOT_CATEGORIES[] = {
    {CAT_GROUND, 0, 99},
    {CAT_GROUND_ENEMY, 110, 199},
    {CAT_GROUND_ENEMY_HIGH, 210, 299},
    {CAT_GROUND_EXPLOSION, 300, 399},
    {CAT_SPARE, 400, 499},
    {CAT_AIR_ENEMY, 510, 599},
    {CAT_EXPLOSION, 600, 699},
    {CAT_ITEM, 700, 799},
    {-9, 0, -1},
    {-10, 0, -1},
    {CAT_BOMB_P1, 800, 849},
    {CAT_BOMB_P2, 850, 899},
    {CAT_BULLET_A, 1100, 1199},
    {CAT_BULLET_B, 1200, 1999},
    {CAT_BULLET_C, 2000, 2999},
    {CAT_EXTRA, 3000, 3019},
    {CAT_RAW, 0, POOL_SLOTS - 1},
};

inline bool IsPoolSlot(int slot) { return slot >= 0 && slot < POOL_SLOTS; }

// A code of 0 or above is an explicit slot and comes back unchanged. A negative
// code gives the lowest free slot of its range, or the code itself (still
// negative) when the range is full: callers spawn nothing on a negative result.
int FindFreeSlot(int code);

// Every field 0 except objScale 1.0 and objAlpha 255.0. A slot outside the pool
// is left alone.
void ClearSlot(int slot);
