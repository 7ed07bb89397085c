#include "stages/stage_start.h"

#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/registry.h"
#include "shell/session.h"
#include "stages/scroll.h"

int stageSequenceOn = 0;
REGISTER_GLOBAL(stageSequenceOn);

namespace {

// The row countdown tests for exactly 0.0, so every speed must divide a row
// into whole frames, and the start position must match the start row.
constexpr bool StartsAreConsistent() {
  for (const StageStart& s : STAGE_STARTS) {
    if (s.scrollY != s.groundHeight - MAP_ROW_HEIGHT * s.mapRow) return false;
    if (s.scrollSpeed * s.framesPerRow != MAP_ROW_HEIGHT) return false;
  }
  return true;
}
static_assert(StartsAreConsistent());

constexpr int ITEM_KINDS = 11;

}  // namespace

const StageStart* FindStageStart(int stage) {
  for (const StageStart& s : STAGE_STARTS) {
    if (s.stageNumber == stage) return &s;
  }
  return nullptr;
}

void StartArea() {
  cameraX = 50.0;
  LoadSceneAssets(stageNumber);

  bgAlpha[0] = 255.0;
  bgAlpha[1] = 255.0;
  bgLayerOn[0] = 1;
  bgLayerOn[1] = 0;

  if (playerActive[0] == 1) {
    shipVisible[0] = 1;
    thrusterOn[0] = 0;
    showPlayerLabel[0] = 1;
    showPowerGauge[0] = 0;
  }
  if (playerActive[1] == 1) {
    shipVisible[1] = 1;
    thrusterOn[1] = 0;
    showPlayerLabel[1] = 1;
    showLives[1] = 1;
    showPowerGauge[1] = 0;
  }

  for (int slot = 0; slot < POOL_SLOTS; ++slot) objScale[slot] = 1.0;
  rowScrollLeft = MAP_ROW_HEIGHT;
  showHiScore = 1;
  showLives[0] = 1;
  fadeColor = 1;

  // Only the age: the slots are free, and whatever else they hold stays until
  // a spawn writes over it.
  for (int slot = 0; slot < POOL_SLOTS; ++slot) objAge[slot] = 0;
  for (int p = 0; p < 2; ++p) {
    for (int k = 0; k < ITEM_KINDS; ++k) itemCount[p][k] = 0;
  }

  bossGauge = 0;
  showStageLabel = 0;
  showDifficulty = 0;
  showStageIcon = 0;
  showTopStrip = 0;
  showBottomStrip = 0;
  showVersusResult = 0;
  fadeTimer = 128;
  fadeAlpha = 256;
  fadeStep = -4;

  if (const StageStart* start = FindStageStart(stageNumber)) {
    bgScrollSpeed[0] = start->scrollSpeed;
    mapRow = start->mapRow;
    bgScrollY[0] = start->scrollY;
  }

  // A game that ended inside a boss's slow motion must not carry it into the
  // next stage or game.
  extraFrameDelay = 0;
}

int StepMapRow() {
  if (rowScrollLeft != 0.0) return 0;
  rowScrollLeft = MAP_ROW_HEIGHT;
  mapRow += 1;
  return 1;
}

namespace {

void HandBackControl(int p) {
  if (playerActive[p] != 1) return;
  bombCooldown[p] = 0;
  mainShotCooldown[p] = 0;
  playerFreeze[p] = 0;
  optionShotCooldown[p] = 0;
  thrusterOn[p] = 1;
  showLives[p] = 1;
  showPowerGauge[p] = 1;
}

}  // namespace

void ResetHudForStageStart() {
  HandBackControl(0);
  stageSequenceOn = 0;
  HandBackControl(1);
}
