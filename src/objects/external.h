// Globals that the pool update reads but that belong to other parts of the
// game. They are defined by their owners; until the ground scroll lands, a
// stand-in in updaters_pending.cpp keeps every program linking.
#pragma once

// Ground scroll speed of the two background layers in pixels per frame; objects
// flagged objScrolls sink at bgScrollSpeed[0]. Owned by the stage start.
extern double bgScrollSpeed[2];
