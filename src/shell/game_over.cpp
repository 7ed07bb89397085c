#include "shell/game_over.h"

#include "enemies/boss_state.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/pads.h"
#include "shell/registry.h"
#include "shell/session.h"
#include "stages/scroll.h"

int hiscoreScore[HISCORE_ENTRIES] = {};
int hiscoreShip[HISCORE_ENTRIES] = {};
int hiscoreOption[HISCORE_ENTRIES] = {};
int hiscoreInitial1[HISCORE_ENTRIES] = {};
int hiscoreInitial2[HISCORE_ENTRIES] = {};
int hiscoreInitial3[HISCORE_ENTRIES] = {};
int newHiscorePlace = 0;

REGISTER_GLOBAL(hiscoreScore);
REGISTER_GLOBAL(hiscoreShip);
REGISTER_GLOBAL(hiscoreOption);
REGISTER_GLOBAL(hiscoreInitial1);
REGISTER_GLOBAL(hiscoreInitial2);
REGISTER_GLOBAL(hiscoreInitial3);
REGISTER_GLOBAL(newHiscorePlace);

namespace {

constexpr int NAME_DONE = 3;  // the cursor after the third initial is confirmed

bool Pressed(int row, int p) { return padHeld[row][p] == 1; }
bool ActionPressed(int action, int p) { return actionHeld[action][p] == 1; }

// The difficulties that have a ranking; any other value ranks nothing, so that
// no row outside the tables is read or written.
bool HasRanking(int d) { return d >= 1 && d <= 4; }

void StopAllMusic() {
  for (int handle : bgmHandle) StopSoundHandle(handle);
}

void ResetMenuBackdrop() {
  backdropScrollX = 0.0;
  backdropScrollXTotal = 0.0;
  backdropScrollYTotal = 0.0;
  backdropScrollY = 480.0;
  backdropTickX = 0;
  backdropTickY = 0;
}

void SetUpGameOver() {
  extraFrameDelay = 0;  // a game lost during a boss's slow motion ends it here
  ResetMenuBackdrop();
  credits = 9;
  showHiScore = 1;
  soundRequest[SE_GAME_OVER] = 1;
  bgLayerOn[1] = 1;
  ReloadGraphic(bgImage[1], "dat/pselbg.bmp");
  StopAllMusic();
}

void MoveEntryDown(int from, int to) {
  hiscoreScore[to] = hiscoreScore[from];
  hiscoreShip[to] = hiscoreShip[from];
  hiscoreOption[to] = hiscoreOption[from];
  hiscoreInitial1[to] = hiscoreInitial1[from];
  hiscoreInitial2[to] = hiscoreInitial2[from];
  hiscoreInitial3[to] = hiscoreInitial3[from];
}

// The ranked player is always player index 0, whoever was in play.
void CheckRanking() {
  int d = difficulty;
  int s = playerScore[0];
  newHiscorePlace = NO_HISCORE_PLACE;
  int place = -1;
  if (HasRanking(d)) {
    // An equal score ranks above the stored one, and an empty place holds 0.
    for (int i = 0; i < HISCORE_PLACES; ++i) {
      if (s >= hiscoreScore[d * HISCORE_PLACES + i]) {
        place = i;
        break;
      }
    }
  }
  if (place < 0) {
    gameScene = 1;
    sceneFrame = 1;
    return;
  }
  newHiscorePlace = place;
  int row = d * HISCORE_PLACES;
  for (int i = HISCORE_PLACES - 2; i >= place; --i) MoveEntryDown(row + i, row + i + 1);
  hiscoreScore[row + place] = s;
  hiscoreShip[row + place] = playerShip[0];
  hiscoreOption[row + place] = optionMode[0];
  gameScene = 5;
  sceneFrame = 1;
}

// The slot being named, or -1 when the scene was entered without a place won.
int NameSlot() {
  if (!HasRanking(difficulty) || newHiscorePlace < 0 || newHiscorePlace >= HISCORE_PLACES) return -1;
  return difficulty * HISCORE_PLACES + newHiscorePlace;
}

void SetUpNameEntry(int slot) {
  showDifficulty = 1;
  showPlayerLabel[0] = 1;
  selectStep[0] = 0;
  if (slot >= 0) {
    hiscoreInitial1[slot] = 1;
    hiscoreInitial2[slot] = 0;
    hiscoreInitial3[slot] = 0;
  }
  ReloadGraphic(bgImage[1], "dat/pselbg.bmp");
  StopAllMusic();
  ReloadMusic(bgmHandle[0], "dat/bgm01.wav", 500);
  SetSoundVolume(bgmVolume, bgmHandle[0]);
  StartSound(bgmHandle[0], 3, 1);
  ResetMenuBackdrop();
}

int WrapSymbol(int symbol) {
  if (symbol == -1) return HISCORE_SYMBOLS - 1;
  if (symbol == HISCORE_SYMBOLS) return 0;
  return symbol;
}

// Pad 1 names the entry: left and right change the initial under the cursor,
// shot confirms it (the next one starts at symbol 1), bomb steps back (the one
// left behind goes back to symbol 0).
void EditInitials(int slot) {
  int& cursor = selectStep[0];
  if (slot >= 0 && cursor >= 0 && cursor <= 2) {
    int* initial[3] = {&hiscoreInitial1[slot], &hiscoreInitial2[slot], &hiscoreInitial3[slot]};
    if (Pressed(PAD_LEFT, 0)) *initial[cursor] -= 1;
    if (Pressed(PAD_RIGHT, 0)) *initial[cursor] += 1;
    for (int* symbol : initial) *symbol = WrapSymbol(*symbol);
  }
  if (ActionPressed(ACTION_SHOT, 0)) {
    cursor += 1;
    if (slot >= 0 && cursor == 1) hiscoreInitial2[slot] = 1;
    if (slot >= 0 && cursor == 2) hiscoreInitial3[slot] = 1;
  }
  if (ActionPressed(ACTION_BOMB, 0)) {
    cursor -= 1;
    if (slot >= 0 && cursor == 0) hiscoreInitial2[slot] = 0;
    if (slot >= 0 && cursor == 1) hiscoreInitial3[slot] = 0;
    if (cursor == -1) cursor = 0;
  }
  if (cursor == NAME_DONE) sceneFrame = NAME_ENTRY_TIME_UP;
}

}  // namespace

void UpdateGameOverScene() {
  bossGauge = 0;
  showPowerGauge[0] = 0;
  showPowerGauge[1] = 0;
  if (sceneFrame == GAME_OVER_SETUP_FRAME) SetUpGameOver();
  if (sceneFrame == GAME_OVER_RANKING_FRAME) {
    CheckRanking();
    return;
  }
  sceneFrame += 1;
}

void UpdateNameEntryScene() {
  int slot = NameSlot();
  if (sceneFrame == 1) {
    SetUpNameEntry(slot);
    sceneFrame += 1;
    return;
  }
  if (sceneFrame >= 2 && sceneFrame < NAME_ENTRY_TIME_UP) EditInitials(slot);
  if (sceneFrame == 2) {
    credits = 9;
    showHiScore = 1;
    showPowerGauge[0] = 0;
    showPowerGauge[1] = 0;
    bossGauge = 0;
    // Started looped once more: the platform restarts a looping sound rather
    // than laying a second copy over it.
    StartSound(bgmHandle[0], 3, 1);
  }
  if (sceneFrame >= NAME_ENTRY_TIME_UP) StopSoundHandle(bgmHandle[0]);
  if (sceneFrame == NAME_ENTRY_TO_TITLE) {
    gameScene = 1;
    sceneFrame = 0;
    return;
  }
  sceneFrame += 1;
}
