// The title scene (gameScene 1): difficulty and start stage, credits, one or
// two players, and the attract cycle the title drawer shows.
#pragma once

// Attract cycle: sceneFrame runs 2..1200 and starts over; a difficulty change
// in its second half sends it back to TITLE_RANKING_FRAME.
constexpr int TITLE_CYCLE_FIRST = 2;
constexpr int TITLE_CYCLE_LAST = 1200;
constexpr int TITLE_RANKING_FRAME = 500;
constexpr int TITLE_START_FIRST = 10;      // starts are taken from this frame of the cycle...
constexpr int TITLE_START_LAST = 9999;     // ...up to this one
constexpr int TITLE_STARTED = 10001;       // a game was started: fade out
constexpr int TITLE_TO_SELECT = 10127;     // hand-over to the ship select

void UpdateTitleScene();
