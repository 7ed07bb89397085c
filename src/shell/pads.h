// Pads and the action map: once per pass every pad input becomes a hold count
// (1 = pressed in this pass, above 0 = held, 0 = released), and each player's
// actions take the count of the button the settings picture assigned them.
#pragma once

// Rows of padHeld.
enum PadRow {
  PAD_UP = 0,
  PAD_DOWN = 1,
  PAD_LEFT = 2,
  PAD_RIGHT = 3,
  PAD_BUTTON_FIRST = 4,  // button b (1..10) is row PAD_BUTTON_FIRST + b - 1
};
constexpr int PAD_ROWS = 14;
constexpr int PAD_BUTTONS = 10;

// Rows of actionHeld.
enum Action {
  ACTION_SHOT = 0,
  ACTION_BOMB = 1,
  ACTION_SLOW = 2,
  ACTION_SPARE3 = 3,
  ACTION_START = 4,
  ACTION_QUIT = 5,  // any count ends the program
  ACTION_SPARE6 = 6,
  ACTION_SPARE7 = 7,
  ACTION_SPARE8 = 8,
};
constexpr int ACTION_COUNT = 9;
constexpr int MAP_ENTRIES = 9;

extern int padHeld[PAD_ROWS][2];          // [row][player]
extern int buttonMap[MAP_ENTRIES][2];     // [entry][player]: button 1..10, 0 none
extern int actionHeld[ACTION_COUNT][2];   // [action][player]

void PollPad1();
void PollPad2();
