// Routines still to be written; each moves to its own file when it is built.
#include "play/play_scene.h"
#include "shell/game_over.h"
#include "shell/select.h"
#include "shell/title.h"

void UpdateTitleScene() {}
void UpdateSelectScene() {}
void UpdatePlayScene() {}
void UpdateGameOverScene() {}
void UpdateNameEntryScene() {}
