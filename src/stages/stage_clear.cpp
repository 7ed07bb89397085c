#include "stages/stage_clear.h"

#include <cstdint>

#include "objects/pool.h"
#include "objects/spawn.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "stages/stage_start.h"
#include "shell/session.h"
#include "stages/scroll.h"

namespace {

constexpr int FROZEN = 10000;  // cool-downs that keep the ships still through the tally
constexpr double PARKED_X = 180.0;
constexpr int TALLY_TOP = 96;
constexpr int TALLY_ROW_HEIGHT = 24;
constexpr int TALLY_ICON_X = 228;
constexpr int BONUS_Y = 384;
constexpr int DIGIT_WIDTH = 12;
constexpr int COLUMN_RIGHT[2] = {168, 348};  // right edge of each player's numbers

void ClearPool() {
  for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
}

void FadeOutToWhite() {
  fadeTimer = 128;
  fadeAlpha = 0;
  fadeStep = 4;
  fadeColor = 1;
}

// The number right-aligned on rightX, one digit sprite each, units first; zero
// shows as a single 0. A negative number shows its digits without a sign.
void ShowNumber(int value, int rightX, int y) {
  std::uint32_t n = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  int x = rightX;
  do {
    int digit = static_cast<int>(n % 10u);
    SpawnObject(CAT_AIR_ENEMY, digit, -1, 1000, x, y, 0.0, 0.0, 0, DIGIT_KIND);
    x -= DIGIT_WIDTH;
    n /= 10u;
  } while (n > 0u);
}

int Wrap32(std::uint32_t v) { return static_cast<int>(v); }

}  // namespace

int StageBonusStep(int p) {
  std::uint32_t weighted = 0;
  for (int k = 1; k < TALLY_KINDS; ++k) weighted += static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(itemCount[p][k]);
  return Wrap32(static_cast<std::uint32_t>(itemCount[p][0]) + 10u * weighted);
}

void ShowTallyRow(int k) {
  if (k < 0 || k >= TALLY_KINDS) return;
  int y = TALLY_TOP + TALLY_ROW_HEIGHT * k;
  SpawnObject(CAT_ITEM, TALLY_ICON_VARIANT, -1, 1000, TALLY_ICON_X, y, 0.0, 0.0, 0, k);
  // Both columns, in play or not.
  for (int p = 0; p < 2; ++p) ShowNumber(itemCount[p][k], COLUMN_RIGHT[p], y);
}

void ShowStageBonus() {
  for (int p = 0; p < 2; ++p) {
    ShowNumber(Wrap32(100u * static_cast<std::uint32_t>(StageBonusStep(p))), COLUMN_RIGHT[p], BONUS_Y);
  }
}

void AddStageBonus() {
  for (int p = 0; p < 2; ++p) {
    playerScore[p] = Wrap32(static_cast<std::uint32_t>(playerScore[p]) + static_cast<std::uint32_t>(StageBonusStep(p)));
  }
  soundRequest[SE_SHOT_HIT] = 1;
}

void RunStageClear() {
  const int f = sceneFrame;
  if (f < STAGE_CLEAR_START) return;

  if (f == STAGE_CLEAR_START) {
    stageSequenceOn = 1;
    for (int p = 0; p < 2; ++p) {
      mainShotCooldown[p] = FROZEN;
      playerFreeze[p] = FROZEN;
      bombCooldown[p] = FROZEN;
      optionShotCooldown[p] = FROZEN;
    }
    StopSoundHandle(bgmHandle[1]);
    StartSound(bgmHandle[2], 1, 1);
    FadeOutToWhite();
    return;
  }

  if (f == STAGE_CLEAR_RESULT) {
    showStageIcon = 1;
    fadeTimer = 128;
    fadeAlpha = 256;
    fadeStep = -4;
    fadeColor = 1;
  }

  if (f >= STAGE_CLEAR_RESULT) {
    // Nothing of the result screen lives on from frame to frame: the pool is
    // emptied and the sprites below are spawned afresh.
    ClearPool();
    for (int p = 0; p < 2; ++p) {
      if (playerActive[p] != 1) continue;
      playerFreeze[p] = FROZEN;
      mainShotCooldown[p] = FROZEN;
      bombCooldown[p] = FROZEN;
    }
    for (int p = 0; p < 2; ++p) {
      thrusterOn[p] = 0;
      shipVisible[p] = 0;
      playerX[p] = PARKED_X;
    }
  }

  if (f >= STAGE_CLEAR_TOP_STRIP) showTopStrip = 1;

  for (int k = 0; k < TALLY_KINDS; ++k) {
    if (f >= STAGE_CLEAR_FIRST_ROW + STAGE_CLEAR_ROW_FRAMES * k) ShowTallyRow(k);
  }

  if (f >= STAGE_CLEAR_BONUS) {
    showBottomStrip = 1;
    ShowStageBonus();
    if (f < STAGE_CLEAR_BONUS_END) AddStageBonus();
  }

  if (f >= STAGE_CLEAR_VERSUS && playMode == 2) showVersusResult = 1;

  // A tick on each frame a row or the bonus first shows.
  if (f >= STAGE_CLEAR_FIRST_ROW && f <= STAGE_CLEAR_BONUS && (f - STAGE_CLEAR_FIRST_ROW) % STAGE_CLEAR_ROW_FRAMES == 0) {
    soundRequest[SE_SHOT_HIT] = 1;
    return;
  }

  if (f == STAGE_CLEAR_FADE_OUT) FadeOutToWhite();
  if (f == STAGE_CLEAR_JINGLE_OFF) StopSoundHandle(bgmHandle[2]);

  if (f == STAGE_CLEAR_NEXT_STAGE) {
    ClearPool();
    rowScrollLeft = 24.0;
    showTopStrip = 0;
    showBottomStrip = 0;
    showVersusResult = 0;
    showStageIcon = 0;
    mapRow = 0;
    sceneFrame = 0;
    stageNumber += 1;
    stageArea = 1;
    // Stage 3 is followed by the ending.
    if (stageNumber == 4) stageNumber = ENDING_STAGE;
  }
}
