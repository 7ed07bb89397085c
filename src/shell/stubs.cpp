// Routines still to be written; each moves to its own file when it is built.
#include "play/play_scene.h"
#include "shell/assets.h"
#include "shell/draw_frame.h"
#include "shell/game_over.h"
#include "shell/select.h"
#include "shell/title.h"

void UpdateTitleScene() {}
void UpdateSelectScene() {}
void UpdatePlayScene() {}
void UpdateGameOverScene() {}
void UpdateNameEntryScene() {}
void DrawFrame() {}

// Temporary: the loaders and the sound server are written on their own
// branch; these bodies go when it is merged.
void LoadCommonAssets() {}
void LoadSceneAssets(int) {}
void ServeSoundRequests() {}
