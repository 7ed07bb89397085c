// What the stage-3 enemy files share: the 16-way heading sectors of the
// turning guns and turrets, and the tank's turret routine.
#pragma once

// The whole-degree game angle from (x, y) toward the ship that
// PickTargetPlayer chooses: truncated toward zero, plus 360 when negative, so
// 0 <= P < 360.
int WholeDegreesTowardPlayer(double x, double y);

// The 22.5-degree sector (0..15) of a whole-degree game angle P (0..359): 0
// points up (168 < P <= 191), 4 right, 8 down (348 < P or P <= 11), 12 left.
// Each sector excludes its lower bound and includes its upper one.
int HeadingSector(int wholeDegrees);

// The tank's turret: the turret cell of the sector toward the target player,
// and during its stops, while it is over the field, a volley on the beat of
// the difficulty. Called by the tank every frame of its stops.
void SetFrameTowardPlayer(int slot);
