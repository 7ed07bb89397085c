// Stage 3: the waves of its four areas on their frames, and the ground
// enemies, tanks, fortresses and their escorts on their map rows. The map rows
// also move the stage from area 1 to 2 and from area 3 to the boss area; only
// area 2 ends by its own clock.
#pragma once

// Called by the play frame once per running frame of stage 3, the map rows
// first: an area change made there runs the new area's script on that frame.
void RunStage3MapRows();
void RunStage3Area1();  // raiders and gunners until map row 53
void RunStage3Area2();  // the two carriers, and the gunners held back while one lives
void RunStage3Area3();  // the long area until map row 178
void RunStage3Area4();  // the boss area, ending in the stage clear

// The carrier of area 2, the three fortresses of area 3 and the boss all take
// this slot in turn.
constexpr int STAGE3_CARRIER_SLOT = 100;
constexpr int STAGE3_BOSS_SLOT = 100;

// Area 2 hands over to area 3 on this frame.
constexpr int STAGE3_AREA2_END = 2000;

// The map rows on which the map-row script changes the area.
constexpr int STAGE3_AREA2_ROW = 53;
constexpr int STAGE3_AREA4_ROW = 178;
