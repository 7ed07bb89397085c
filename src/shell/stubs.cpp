// Routines still to be written; each moves to its own file when it is built.
#include "play/play_scene.h"

void UpdatePlayScene() {}
