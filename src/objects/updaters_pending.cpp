// Stand-ins for routines and globals that are still to be written. Each goes
// away when its real definition lands.
#include "objects/external.h"

// Weak, so that the ground scroll's own definition takes its place without a
// clash; remove it then.
[[gnu::weak]] double bgScrollSpeed[2] = {};
