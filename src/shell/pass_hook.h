// A hook for tools and tests (the replay tool): the main loop calls it at fixed
// points of every pass. The game never sets it; null in the program itself.
#pragma once

enum PassPoint {
  PASS_BEGIN,         // before the draw target is cleared (input for the pass is set here)
  PASS_BEFORE_SCENE,  // after the pads are polled, just before the scene update
  PASS_AFTER_SCENE,   // just after the scene update
  PASS_AFTER_DRAW,    // after DrawFrame, before the sound requests are served
  PASS_END,           // after the frame wait, before the closing message pump
};

extern void (*passHook)(int point);
