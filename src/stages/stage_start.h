// The start of every stage (1, 2, 3 and the ending): its pictures, an empty
// pool, the HUD and fade reset and the ground at its start position; the
// map-row step that the map-row scripts share; and the hand-back of control
// to the players at the start of stages 2 and 3.
#pragma once

extern int stageSequenceOn;  // 1 while a scripted opening or the stage clear runs

// Where a stage's ground starts and how fast it scrolls. Every stage starts
// with the bottom 20 rows of its ground picture in the field.
struct StageStart {
  int stageNumber;
  double scrollSpeed;  // bgScrollSpeed[0], pixels per frame
  int groundHeight;    // height of the stage's ground picture
  int mapRow;
  double scrollY;      // bgScrollY[0] = groundHeight - MAP_ROW_HEIGHT * mapRow
  int framesPerRow;    // MAP_ROW_HEIGHT / scrollSpeed
};

inline constexpr StageStart STAGE_STARTS[] = {
    {1, 0.25, 7200, 20, 6720.0, 96},
    {2, 0.5, 10080, 20, 9600.0, 48},
    {3, 0.25, 7200, 20, 6720.0, 96},
    {8, 0.5, 10080, 20, 9600.0, 48},  // the ending
};

// The row of the stage, or nullptr for a stage number without one.
const StageStart* FindStageStart(int stage);

void StartArea();

// The first thing every map-row script does each frame: when the ground has
// scrolled a whole row since the last one, the next row is reached (mapRow
// goes up by one) and 1 comes back, so that the script places that row's
// objects; otherwise 0.
int StepMapRow();

void ResetHudForStageStart();
