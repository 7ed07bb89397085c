// PENDING: weak stand-ins for the routines of stages_pending.h. A real
// definition anywhere in the game takes the place of its stand-in at link
// time; delete the stand-in then.
#include "stages/stages_pending.h"

[[gnu::weak]] void RunStageClear() {}  // PENDING: the stage clear
