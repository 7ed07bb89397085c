// PENDING: routines the stage scripts call that are written elsewhere. Each
// has a weak do-nothing stand-in in stages_pending.cpp until its own file
// lands; then the declaration moves to that file's header.
#pragma once

// The stage clear of the boss areas: does nothing before sceneFrame 90000.
void RunStageClear();
