/*
 * Turns each pad's bit mask into hold counts, then copies the counts of the mapped buttons to the
 * player's actions. Both pads share one routine; pad 1 fills column 0 and pad 2 column 1.
 */
#include "shell/pads.h"

#include "platform/platform.h"
#include "shell/registry.h"

int padHeld[PAD_ROWS][2] = {};
int buttonMap[MAP_ENTRIES][2] = {};
int actionHeld[ACTION_COUNT][2] = {};

REGISTER_GLOBAL(padHeld);
REGISTER_GLOBAL(buttonMap);
REGISTER_GLOBAL(actionHeld);

namespace {

struct PadRowBit {
  int row;
  int bit;
};

constexpr PadRowBit PAD_ROW_BITS[PAD_ROWS] = {
    {PAD_UP, 0x8},
    {PAD_DOWN, 0x1},
    {PAD_LEFT, 0x2},
    {PAD_RIGHT, 0x4},
    {PAD_BUTTON_FIRST + 0, 0x10},
    {PAD_BUTTON_FIRST + 1, 0x20},
    {PAD_BUTTON_FIRST + 2, 0x40},
    {PAD_BUTTON_FIRST + 3, 0x80},
    {PAD_BUTTON_FIRST + 4, 0x100},
    {PAD_BUTTON_FIRST + 5, 0x200},
    {PAD_BUTTON_FIRST + 6, 0x400},
    {PAD_BUTTON_FIRST + 7, 0x800},
    {PAD_BUTTON_FIRST + 8, 0x1000},
    {PAD_BUTTON_FIRST + 9, 0x2000},
};

struct ActionEntry {
  int action;
  int mapEntry;
};

// Map entries do not follow the action numbers: ACTION_START is action 4 but reads map entry 6.
constexpr ActionEntry ACTION_MAP_ENTRIES[ACTION_COUNT] = {
    {ACTION_SHOT, 0},
    {ACTION_BOMB, 1},
    {ACTION_SLOW, 2},
    {ACTION_SPARE3, 3},
    {ACTION_START, 6},
    {ACTION_QUIT, 7},
    {ACTION_SPARE6, 8},
    {ACTION_SPARE7, 4},
    {ACTION_SPARE8, 5},
};

void PollPad(int pad, int p) {
  for (const PadRowBit& r : PAD_ROW_BITS) {
    // Each poll adds one, so a second poll in the same pass would carry a new press past 1, the
    // count the menus test for.
    if (ReadJoypad(pad) & r.bit) {
      padHeld[r.row][p] += 1;
    } else {
      padHeld[r.row][p] = 0;
    }
  }
  // Indexed by button number; slot 0 stays zero, so an unassigned action reads as released.
  int v[PAD_BUTTONS + 1];
  v[0] = 0;
  for (int b = 1; b <= PAD_BUTTONS; ++b) v[b] = padHeld[PAD_BUTTON_FIRST + b - 1][p];
  for (const ActionEntry& a : ACTION_MAP_ENTRIES) {
    int button = buttonMap[a.mapEntry][p];
    // The map comes from a picture anyone can paint: a number that names no
    // button leaves the action unassigned.
    if (button < 0 || button > PAD_BUTTONS) button = 0;
    actionHeld[a.action][p] = v[button];
  }
}

}  // namespace

void PollPad1() { PollPad(1, 0); }

void PollPad2() { PollPad(2, 1); }
