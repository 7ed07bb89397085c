// Routines still to be written; each moves to its own file when it is built.
#include "play/play_scene.h"
#include "shell/draw_frame.h"

void DrawFrame() {}
