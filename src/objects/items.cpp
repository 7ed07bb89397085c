// Items and score figures (slots 700-799). Items never animate: they keep the
// picture their defaults gave them.
#include "objects/pool.h"
#include "objects/updaters.h"
#include "shell/session.h"

namespace {

constexpr int STILL_VARIANT = 100;
constexpr int POWER_ITEM_KIND = 11;
constexpr int BOUNCE_END_AGE = 1700;
constexpr int BOUNCER_END_AGE = 2000;
constexpr int FIGURE_END_AGE = 48;

// Keeps the bouncing power item inside the visible part of the field.
void Bounce(int slot) {
  if (objX[slot] < cameraX + 12.0) {
    objVx[slot] = 1.0;
  } else if (objX[slot] > cameraX + 348.0) {
    objVx[slot] = -1.0;
  }
  if (objY[slot] < 24.0) {
    objVy[slot] = 1.0;
  } else if (objY[slot] > 456.0) {
    objVy[slot] = -1.0;
  }
}

}  // namespace

void UpdateItem(int slot) {
  if (!IsPoolSlot(slot)) return;
  int kind = objKind[slot];

  if (objVariant[slot] == STILL_VARIANT) {
    objVx[slot] = 0.0;
    objVy[slot] = 0.0;
    return;
  }

  if (kind <= 10) {
    // Spawned rising at 2 pixels a frame: they stop after 40 frames and fall.
    objVy[slot] += 0.05;
  } else if (kind == POWER_ITEM_KIND && objVariant[slot] == 0) {
    objVy[slot] = 2.0;
  } else if (kind == POWER_ITEM_KIND && objVariant[slot] == 1) {
    if (objAge[slot] < BOUNCE_END_AGE) Bounce(slot);
    if (objAge[slot] >= BOUNCER_END_AGE) ClearSlot(slot);
  } else if (kind >= 21 && kind <= 32) {
    if (objAge[slot] < FIGURE_END_AGE) objScale[slot] += 0.02;
    if (objAge[slot] >= FIGURE_END_AGE) ClearSlot(slot);
  }
}
