// One frame of play. The order is fixed and everything else relies on it:
// firing before movement, the stage script before the pool update, the pool
// update before every collision, and the shots' damage after the enemies'
// behaviours, so that a behaviour sees a fatal hit on its next call.
#include "play/play_scene.h"

#include <cstdint>

#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "platform/platform.h"
#include "play/continue_prompt.h"
#include "play/firing.h"
#include "stages/stage2.h"
#include "play/player.h"
#include "play/shots.h"
#include "shell/assets.h"
#include "shell/overlay.h"
#include "shell/pads.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/ending.h"
#include "stages/stage1.h"
#include "stages/stage3.h"
#include "stages/stage_start.h"

namespace {

constexpr int OVERLAY_SPRITES = 10;
constexpr int BOMB_SLOTS_PER_PLAYER = 50;
constexpr int BOMB_PIECES_TESTED = 36;
constexpr int BARRIER_BONUS_THRESHOLD = 100;  // cancels a barrier must beat to pay
constexpr double ITEM_FLOOR_Y = 490.0;        // items below this have left the field

// Pool update order by slot range. Slots 400-499, 900-1099, 3000-3999 and
// 4020-4095 are never updated.
struct SlotRange {
  int first, last;
};
constexpr SlotRange UPDATE_ORDER[] = {
    {0, 99},    {300, 399},   {600, 699}, {700, 799}, {100, 199},   {200, 299},
    {500, 599}, {1100, 2999}, {800, 849}, {850, 899}, {4000, 4019},
};
constexpr int ITEM_FIRST = 700;
constexpr int ITEM_LAST = 799;
constexpr int FLYING_FIRST = 500;
constexpr int FLYING_LAST = 599;
constexpr int BULLET_FIRST = 1100;
constexpr int BULLET_LAST = 2999;

// Which side of the field a player's signs drift to: player index 0 left,
// index 1 right.
double SideSign(int p) { return p == 0 ? -1.0 : 1.0; }

bool Pressed(int action, int p) { return actionHeld[action][p] == 1; }

int ShipPicture(int p, int cell) {
  int ship = playerShip[p];
  if (ship < 0 || ship >= 3) return playerImage[p];
  return shipImages[ship][cell];
}

void AwardExtraLives() {
  for (int p = 0; p < 2; ++p) {
    std::int64_t next = (static_cast<std::int64_t>(playerExtends[p]) + 1) * EXTEND_SCORE_STEP;
    if (playerScore[p] >= next) {
      playerExtends[p] += 1;
      playerLives[p] += 1;
      soundRequest[SE_EXTEND] = 1;
    }
  }
}

// The music drops to a tenth while paused.
void TogglePause(int p) {
  if (playerPaused[p] == 0) {
    playerPaused[p] = 1;
    for (int handle : bgmHandle) SetSoundVolume(bgmVolume / 10, handle);
  } else if (playerPaused[p] == 1) {
    playerPaused[p] = 0;
    for (int handle : bgmHandle) SetSoundVolume(bgmVolume, handle);
  }
}

// Served even while paused, so that the same player can resume and a falling
// ship can still be hurried.
void ServePresses(int p) {
  if (Pressed(ACTION_START, p)) {
    if (playMode == 1 && playerActive[p] == 1 && gameOverTimer[p] == 0) {
      StartSound(soundHandle[SE_PAUSE], 1, 1);
      SetSoundVolume(255, soundHandle[SE_PAUSE]);
      TogglePause(p);
    } else if (playMode == 2 && gameOverTimer[p] == 0) {
      StartSound(soundHandle[SE_PAUSE], 1, 1);
      TogglePause(p);
    }
  }
  if (gameOverTimer[p] > 0 &&
      (Pressed(ACTION_SHOT, p) || Pressed(ACTION_BOMB, p) || Pressed(ACTION_SLOW, p))) {
    gameOverTimer[p] -= 60;
    soundRequest[SE_COUNT] = 1;
    if (gameOverTimer[p] < 0) gameOverTimer[p] = 1200;
  }
}

void ScrollGround() {
  for (int i = 0; i < 2; ++i) {
    if (bgLayerOn[i] == 1) bgScrollY[i] -= bgScrollSpeed[i];
  }
}

// One step of a looping animation: a new cell every `period` frames.
void StepAnimation(int* tick, int* cell, int period, int cells) {
  if (*tick == period) {
    *cell += 1;
    *tick = 0;
    if (*cell >= cells) *cell = 0;
  }
  *tick += 1;
}

void UpdatePlayer(int p) {
  TickPlayerTimers(p);
  MovePlayer(p);
  UpdatePlayerOptions(p);
  StepAnimation(&shipAnimTick[p], &shipAnimCell[p], shipAnimPeriod[p], shipAnimCells[p]);
  StepAnimation(&thrusterTick[p], &thrusterCell[p], 4, 4);
  SelectPlayerPicture(p);
  SelectOptionPicture(p);
  for (int j = 0; j < MAIN_SHOTS; ++j) {
    if (shotAlive[p][j] > 0) UpdateMainShot(j, p);
  }
  for (int j = 0; j < OPTION_SHOTS; ++j) {
    if (optShotAlive[p][j] > 0) UpdateOptionShot(p, j);
  }
}

// Stages 2, 3 and the ending start themselves on their first frame; stage 1's
// script does so on its own.
bool StageFirstFrame() { return stageArea == 1 && sceneFrame == 1; }

void StartStageHere() {
  StartArea();
  StartSound(bgmHandle[0], 3, 1);
}

void RunStageScript() {
  switch (stageNumber) {
    case 1:
      RunStage1();
      break;
    case 2:
      if (StageFirstFrame()) StartStageHere();
      RunStage2MapRows();
      switch (stageArea) {
        case 1: RunStage2Area1(); break;
        case 2: RunStage2Area2(); break;
        case 3: RunStage2Area3(); break;
        case 4: RunStage2Area4(); break;
        default: break;
      }
      break;
    case 3:
      if (StageFirstFrame()) StartStageHere();
      // The map rows can move the stage on to another area.
      RunStage3MapRows();
      switch (stageArea) {
        case 1: RunStage3Area1(); break;
        case 2: RunStage3Area2(); break;
        case 3: RunStage3Area3(); break;
        case 4: RunStage3Area4(); break;
        default: break;
      }
      break;
    case 8:
      if (StageFirstFrame()) StartStageHere();
      if (stageArea == 1) RunEnding();
      break;
    default:
      break;
  }
}

void UpdatePool() {
  for (const SlotRange& range : UPDATE_ORDER) {
    for (int slot = range.first; slot <= range.last; ++slot) {
      if (objAge[slot] <= 0) continue;
      // Freed by its age alone: the slot keeps its other fields until reused.
      if (range.first == ITEM_FIRST && objY[slot] > ITEM_FLOOR_Y) {
        objAge[slot] = 0;
        continue;
      }
      UpdateSlot(slot);
    }
  }
}

bool Touches(double x1, double y1, double r1, double x2, double y2, double r2) {
  if (r1 == 0.0 || r2 == 0.0) return false;
  double dx = x1 - x2;
  double dy = y1 - y2;
  double reach = r1 + r2;
  return dx * dx + dy * dy < reach * reach;
}

void CancelBulletsByBomb(int p) {
  if (barrierTimer[p] <= 0) return;
  for (int k = 0; k < BOMB_PIECES_TESTED; ++k) {
    int b = 800 + BOMB_SLOTS_PER_PLAYER * p + k;
    for (int u = BULLET_FIRST; u <= BULLET_LAST; ++u) {
      if (objAge[u] == 0) continue;
      if (!Touches(objX[b], objY[b], objRadius[b], objX[u], objY[u], objRadius[u])) continue;
      cancelCount[p] += 1;
      playerScore[p] += 10;
      soundRequest[SE_OPTION_SHOT] = 1;
      CancelBullet(u);
    }
  }
  // A barrier pays only above 100 cancels; a smaller count carries over into
  // the next barrier.
  if (barrierTimer[p] == 1 && cancelCount[p] > BARRIER_BONUS_THRESHOLD) {
    playerScore[p] += 100 * cancelCount[p];
    cancelCount[p] = 0;
    soundRequest[SE_COUNT] = 1;
    SpawnObject(CAT_ITEM, 0, 0, 1000, 240.0 * p, 72.0, 0.0, 0.0, 1, 0);
  }
}

void SpawnSign(int p, int m, int kind) {
  SpawnObject(CAT_ITEM, 0, 0, 500, objX[m] + 24.0 * SideSign(p), objY[m], SideSign(p), 2.0, 1, kind);
}

// The gauge: the 36th item turns into a bomb.
void FillGauge(int p) {
  itemGauge[p] += 1;
  if (itemGauge[p] >= 36) {
    bombStock[p] += 1;
    itemGauge[p] = 0;
  }
}

// The effect of one item taken; false when the item cannot be taken now,
// which ends the player's item pass for this frame.
bool TakeItem(int p, int m) {
  int kind = objKind[m];
  int variant = objVariant[m];
  if (kind == 0) {
    playerScore[p] += 10;
    FillGauge(p);
    itemCount[p][0] += 1;
    soundRequest[SE_GAUGE_ITEM] = 1;
  } else if (kind >= 1 && kind <= 10) {
    playerScore[p] += 10;
    FillGauge(p);
    itemCount[p][kind] += 1;
    soundRequest[SE_ITEM] = 1;
    SpawnSign(p, m, kind == 10 ? 30 : 20 + kind);
  } else if (kind == 11) {
    // A frozen ship cannot take a power item.
    if (playerFreeze[p] > 0) return false;
    if (variant == 1) {
      soundRequest[SE_POWER_UP] = 1;
      if (shotPowerLevel[p] < 7) {
        shotPowerLevel[p] += 1;
        SpawnSign(p, m, 32);
      } else {
        playerScore[p] += 10000;
        SpawnSign(p, m, 30);
      }
    } else if (variant == 3) {
      playerLives[p] += 1;
      soundRequest[SE_EXTEND] = 1;
    }
  }
  ClearSlot(m);
  return true;
}

void CollectItems(int p) {
  for (int m = ITEM_FIRST; m <= ITEM_LAST; ++m) {
    if (objAge[m] == 0) continue;
    if (!Touches(objX[m], objY[m], objRadius[m], playerX[p], playerY[p], playerRadius[p])) continue;
    if (!TakeItem(p, m)) return;
  }
}

int FirstSlotTouchingShip(int p, int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    if (objAge[slot] == 0) continue;
    if (CirclesOverlap(objX[slot], objY[slot], objRadius[slot], playerX[p], playerY[p],
                       playerRadius[p]) == 1) {
      return slot;
    }
  }
  return -1;
}

// Invincibility is looked at once, so an enemy and a bullet met in the same
// frame cost two lives. A ship with no lives left is still hit and goes below
// 0 without coming back.
void HitShip(int p) {
  if (playerInvincible[p] != 0) return;
  if (FirstSlotTouchingShip(p, FLYING_FIRST, FLYING_LAST) >= 0) {
    playerLives[p] -= 1;
    if (playerLives[p] > 0) RespawnPlayer(p);
  }
  if (FirstSlotTouchingShip(p, BULLET_FIRST, BULLET_LAST) >= 0) {
    playerLives[p] -= 1;
    soundRequest[SE_OPTION_SHOT] = 1;
    if (playerLives[p] > 0) RespawnPlayer(p);
  }
}

void HoldShip(int p, int frames) {
  mainShotCooldown[p] = frames;
  bombCooldown[p] = frames;
  playerFreeze[p] = frames;
  optionShotCooldown[p] = frames;
}

// Two players go down together: the first to lose the last life grounds both
// ships, and the game ends when the first timer comes to 1. One player falls
// from 1200 and the game ends at exactly 1001; a hurry that jumps past 1001
// runs on to 1 and starts the fall over.
void ApplyGameOverRules(int p) {
  if (playerLives[p] > 0) return;
  int t = gameOverTimer[p];
  if (playMode == 2) {
    if (t == 0) {
      gameOverTimer[p] = 600;
      for (int q = 0; q < 2; ++q) {
        HoldShip(q, 600);
        playerLives[q] = 0;
        playerImage[q] = ShipPicture(q, SHIP_WRECK_CELL);
      }
      soundRequest[SE_SHIP_DOWN] = 1;
    } else if (t == 1) {
      gameOverTimer[p] = 0;
      playerActive[p] = 0;
      playMode = 0;
    }
  } else if (playMode == 1) {
    if (t == 0) {
      playerImage[p] = ShipPicture(p, SHIP_WRECK_CELL);
      soundRequest[SE_SHIP_DOWN] = 1;
      HoldShip(p, 600);
      gameOverTimer[p] = 1200;
    } else if (t == 1) {
      gameOverTimer[p] = 1200;
    }
    if (gameOverTimer[p] == 1001) {
      playerActive[0] = 0;
      playerActive[1] = 0;
      playMode = 0;
    }
  }
}

void CollidePlayer(int p) {
  CollidePlayerShots(p);
  CollideOptionShots(p);
  CollectItems(p);
  HitShip(p);
  if (gameOverTimer[p] > 0) {
    playerY[p] += 4.0;
    shipSpin[p] += 8.0;
  }
  ApplyGameOverRules(p);
}

}  // namespace

void UpdatePlayScene() {
  // Firing turn, taken before anything else changes sceneFrame: player index
  // 1 on odd frames, index 0 on even ones.
  int f = ((sceneFrame % 4) + 4) % 4;
  int firing = (f == 1 || f == 3) ? 1 : 0;

  AwardExtraLives();
  for (int p = 0; p < 2; ++p) ServePresses(p);
  if (playMode == 0) UpdateContinuePrompt();

  // Paused, or nobody in play: nothing moves and no timer counts.
  if (playerPaused[0] != 0 || playerPaused[1] != 0 || playMode == 0) return;

  ScrollGround();
  if (playerActive[firing] == 1) RunPlayerFiring(firing);
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] == 1) UpdatePlayer(p);
  }
  RunStageScript();
  UpdatePool();
  for (int p = 0; p < 2; ++p) CancelBulletsByBomb(p);
  for (int p = 0; p < 2; ++p) {
    if (playerActive[p] == 1) CollidePlayer(p);
  }
  for (int e = 0; e < OVERLAY_SPRITES; ++e) UpdateOverlaySprite(e);

  for (int p = 0; p < 2; ++p) {
    if (gameOverTimer[p] > 0) gameOverTimer[p] -= 1;
  }
  sceneFrame += 1;
  if (rowScrollLeft > 0.0) rowScrollLeft -= bgScrollSpeed[0];
}
