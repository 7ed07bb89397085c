// The ship select scene (gameScene 2): each player in play chooses a ship and
// an option type, the other player may still join, then a countdown hands over
// to play.
#pragma once

// selectStep values.
constexpr int SELECT_SHIP = 0;
constexpr int SELECT_OPTION = 1;
constexpr int SELECT_DONE = 2;
constexpr int SELECT_BOTH_DONE = 3;  // a finished two-player selection

constexpr int SELECT_ONE_DONE_FRAME = 9950;  // one player confirmed (the frame's count makes it 9951)
constexpr int SELECT_TWO_DONE_FRAME = 9951;
constexpr int SELECT_FADE_FRAME = 10001;
constexpr int SELECT_TO_PLAY_FRAME = 10128;

void UpdateSelectScene();
