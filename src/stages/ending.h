// The ending: after stage 3 the game plays a short sequence of still pictures
// as stage 8, with the ships parked out of sight, and then hands over to the
// game-over scene.
#pragma once

// Called by the play frame once per running frame of the ending.
void RunEnding();

// Where the ships and their options wait through the ending: far below the
// field, so that they are never seen and never meet anything.
constexpr double ENDING_PARKED_X = 240.0;
constexpr double ENDING_PARKED_Y = 1840.0;

constexpr int ENDING_FREEZE_FRAME = 10;  // the ships lose control and their HUD pieces
constexpr int ENDING_OVER_FRAME = 2000;  // the game-over scene begins

// The slots the pictures live in: one picture at a time in each.
constexpr int ENDING_PICTURE_SLOT = 100;  // the scenes and the big headlines
constexpr int ENDING_OVERLAY_SLOT = 110;  // the sparkle laid over the last scenes
constexpr int ENDING_BACKDROP_SLOT = 200;
constexpr int ENDING_CAPTION_SLOT = 500;  // the text under each scene
