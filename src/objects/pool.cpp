/*
 * Holds the storage of the object pool and the two operations on a slot's lifetime, taking and
 * freeing. Both hinge on objAge: FindFreeSlot treats age 0 as free, and ClearSlot sets it back to
 * 0 along with the other fields. Finding a slot does not reserve it, so a spawner has to give it a
 * nonzero age before the next search, or the same slot comes back.
 */
#include "objects/pool.h"

#include "shell/registry.h"

// Start-up leaves every field 0, including objScale and objAlpha; the 1.0 and 255.0 defaults
// appear only once ClearSlot has run on a slot.
int objAge[POOL_SLOTS] = {};
int objTimer[POOL_SLOTS] = {};
int objLife[POOL_SLOTS] = {};
int objKind[POOL_SLOTS] = {};
int objVariant[POOL_SLOTS] = {};
int objHp[POOL_SLOTS] = {};
int objHitFlash[POOL_SLOTS] = {};
int objScore[POOL_SLOTS] = {};
int objImage[POOL_SLOTS] = {};
int objAnimTimer[POOL_SLOTS] = {};
int objFirstFrame[POOL_SLOTS] = {};
int objFrame[POOL_SLOTS] = {};
int objFrameCount[POOL_SLOTS] = {};
int objFramePeriod[POOL_SLOTS] = {};
int objParent[POOL_SLOTS] = {};
int objKiller[POOL_SLOTS] = {};
int objScrolls[POOL_SLOTS] = {};
double objSpare0[POOL_SLOTS] = {};
double objSpare1[POOL_SLOTS] = {};
double objOffsetX[POOL_SLOTS] = {};
double objOffsetY[POOL_SLOTS] = {};
double objX[POOL_SLOTS] = {};
double objY[POOL_SLOTS] = {};
double objAngle[POOL_SLOTS] = {};
double objSpare7[POOL_SLOTS] = {};
double objSpeed[POOL_SLOTS] = {};
double objVx[POOL_SLOTS] = {};
double objVy[POOL_SLOTS] = {};
double objRadius[POOL_SLOTS] = {};
double objSize2[POOL_SLOTS] = {};
double objSpin[POOL_SLOTS] = {};
double objSpare14[POOL_SLOTS] = {};
double objScale[POOL_SLOTS] = {};
int objMirror[POOL_SLOTS] = {};
double objAlpha[POOL_SLOTS] = {};
int objShadow[POOL_SLOTS] = {};
int objDrawMode[POOL_SLOTS] = {};
double objDrawW[POOL_SLOTS] = {};
double objDrawH[POOL_SLOTS] = {};

// Each array above has one line here. A new field needs its line, and a reset in ClearSlot too.
REGISTER_GLOBAL(objAge);
REGISTER_GLOBAL(objTimer);
REGISTER_GLOBAL(objLife);
REGISTER_GLOBAL(objKind);
REGISTER_GLOBAL(objVariant);
REGISTER_GLOBAL(objHp);
REGISTER_GLOBAL(objHitFlash);
REGISTER_GLOBAL(objScore);
REGISTER_GLOBAL(objImage);
REGISTER_GLOBAL(objAnimTimer);
REGISTER_GLOBAL(objFirstFrame);
REGISTER_GLOBAL(objFrame);
REGISTER_GLOBAL(objFrameCount);
REGISTER_GLOBAL(objFramePeriod);
REGISTER_GLOBAL(objParent);
REGISTER_GLOBAL(objKiller);
REGISTER_GLOBAL(objScrolls);
REGISTER_GLOBAL(objSpare0);
REGISTER_GLOBAL(objSpare1);
REGISTER_GLOBAL(objOffsetX);
REGISTER_GLOBAL(objOffsetY);
REGISTER_GLOBAL(objX);
REGISTER_GLOBAL(objY);
REGISTER_GLOBAL(objAngle);
REGISTER_GLOBAL(objSpare7);
REGISTER_GLOBAL(objSpeed);
REGISTER_GLOBAL(objVx);
REGISTER_GLOBAL(objVy);
REGISTER_GLOBAL(objRadius);
REGISTER_GLOBAL(objSize2);
REGISTER_GLOBAL(objSpin);
REGISTER_GLOBAL(objSpare14);
REGISTER_GLOBAL(objScale);
REGISTER_GLOBAL(objMirror);
REGISTER_GLOBAL(objAlpha);
REGISTER_GLOBAL(objShadow);
REGISTER_GLOBAL(objDrawMode);
REGISTER_GLOBAL(objDrawW);
REGISTER_GLOBAL(objDrawH);

int FindFreeSlot(int code) {
  // Neither the upper bound nor occupancy is checked, so an explicit slot may be in use or past
  // the pool.
  if (code >= 0) return code;
  // These bounds stay in force for a negative code that is not in the table.
  int first = 0;
  int last = POOL_SLOTS - 1;
  for (const SlotCategory& category : SLOT_CATEGORIES) {
    if (category.code == code) {
      first = category.first;
      last = category.last;
      break;
    }
  }
  // No rotation and no cache: the lowest free slot is always taken first.
  for (int slot = first; slot <= last; ++slot) {
    if (objAge[slot] == 0) return slot;
  }
  // Also reached for codes with an empty range: -9 has first 0 and last -1, so the loop never runs
  // and -9 comes back.
  return code;
}

// The full reset matters because later writers, such as kind rows with KEEP, leave fields
// untouched and would otherwise inherit the last object's values.
void ClearSlot(int slot) {
  if (!IsPoolSlot(slot)) return;
  objAge[slot] = 0;
  objTimer[slot] = 0;
  objLife[slot] = 0;
  objKind[slot] = 0;
  objVariant[slot] = 0;
  objHp[slot] = 0;
  objHitFlash[slot] = 0;
  objScore[slot] = 0;
  objImage[slot] = 0;
  objAnimTimer[slot] = 0;
  objFirstFrame[slot] = 0;
  objFrame[slot] = 0;
  objFrameCount[slot] = 0;
  objFramePeriod[slot] = 0;
  objParent[slot] = 0;  // 0, not -1: a cleared slot names slot 0 as its parent
  objKiller[slot] = 0;
  objScrolls[slot] = 0;
  objSpare0[slot] = 0.0;
  objSpare1[slot] = 0.0;
  objOffsetX[slot] = 0.0;
  objOffsetY[slot] = 0.0;
  objX[slot] = 0.0;
  objY[slot] = 0.0;
  objAngle[slot] = 0.0;
  objSpare7[slot] = 0.0;
  objSpeed[slot] = 0.0;
  objVx[slot] = 0.0;
  objVy[slot] = 0.0;
  objRadius[slot] = 0.0;
  objSize2[slot] = 0.0;
  objSpin[slot] = 0.0;
  objSpare14[slot] = 0.0;
  // Not 0, because UpdateScenery frees a fading object once its scale is 0 or less.
  objScale[slot] = 1.0;
  objMirror[slot] = 0;
  objAlpha[slot] = 255.0;
  objShadow[slot] = 0;
  objDrawMode[slot] = 0;
  objDrawW[slot] = 0.0;
  objDrawH[slot] = 0.0;
}
