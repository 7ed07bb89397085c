// Game over with the ranking check (gameScene 4) and name entry (gameScene 5),
// and the ranking itself: ten places per difficulty, kept in memory for the run
// of the program.
#pragma once

constexpr int HISCORE_PLACES = 10;
constexpr int HISCORE_ENTRIES = 100;  // [difficulty x 10 + place], difficulty 1..4
constexpr int HISCORE_SYMBOLS = 29;   // symbols an initial can be
constexpr int NO_HISCORE_PLACE = 99;

extern int hiscoreScore[HISCORE_ENTRIES];
extern int hiscoreShip[HISCORE_ENTRIES];
extern int hiscoreOption[HISCORE_ENTRIES];
extern int hiscoreInitial1[HISCORE_ENTRIES];
extern int hiscoreInitial2[HISCORE_ENTRIES];
extern int hiscoreInitial3[HISCORE_ENTRIES];
extern int newHiscorePlace;  // place 0..9 being named; NO_HISCORE_PLACE when none was won

constexpr int GAME_OVER_SETUP_FRAME = 3;
constexpr int GAME_OVER_RANKING_FRAME = 200;
constexpr int NAME_ENTRY_TIME_UP = 3600;  // editing ends here (or when all three are confirmed)
constexpr int NAME_ENTRY_TO_TITLE = 3900;

void UpdateGameOverScene();
void UpdateNameEntryScene();
