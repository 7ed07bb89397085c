/*
 * Helpers that enemy routines call to change the pool arrays, the shared boss variables, sound
 * requests and the frame delay. Functions that take a slot return before touching these if it lies
 * outside the pool. RunBossGauge sets up the hit points at age 2 alone, so a boss core has to call
 * it on that frame of its entry phase.
 */
#include "enemies/behaviour.h"

#include <algorithm>

#include "enemies/boss_state.h"
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

constexpr int GAUGE_FILL_STEP = 6;
constexpr int GAUGE_FILL_LAST_AGE = 61;
constexpr int FIRST_BULLET_SLOT = 1100;
constexpr int LAST_BULLET_SLOT = 2999;

}  // namespace

void EnterDyingPhase(int slot, int firstFrame, int frameCount, int framePeriod, int frame) {
  if (!IsPoolSlot(slot)) return;
  objVariant[slot] = DYING_VARIANT;
  objAge[slot] = 1;
  objHp[slot] = 1;
  objRadius[slot] = 0.0;
  objFirstFrame[slot] = firstFrame;
  objFrameCount[slot] = frameCount;
  objFramePeriod[slot] = framePeriod;
  objFrame[slot] = frame;
  objAnimTimer[slot] = 0;
  SetKindPicture(slot, objKind[slot], frame);
}

void ShowCells(int slot, int firstFrame, int frameCount, int framePeriod) {
  if (!IsPoolSlot(slot)) return;
  objFirstFrame[slot] = firstFrame;
  objFrame[slot] = firstFrame;
  objFrameCount[slot] = frameCount;
  objFramePeriod[slot] = framePeriod;
  objAnimTimer[slot] = 0;
}

void RunDeathBlasts(std::span<const DeathBlast> blasts, int age, double x, double y) {
  for (const DeathBlast& blast : blasts) {
    // The exact match sets a blast off once as the age rises; entries that share an age go off
    // together.
    if (age != blast.age) continue;
    soundRequest[SE_EXPLOSION] = 1;
    SpawnObject(CAT_EXPLOSION, 1, 0, 50, x + blast.dx, y + blast.dy, 0.0, 0.0, 0, 1);
  }
}

void RunBossGauge(int slot, int hitPoints, bool entryPhase, bool followsHp) {
  if (!IsPoolSlot(slot)) return;
  currentBossSlot = slot;
  int age = objAge[slot];

  // This reset has to precede the fill below, so the gauge already stands at 6 after this call.
  if (entryPhase && age == 2) {
    objHp[slot] = hitPoints;
    bossHp = hitPoints;
    bossHpMax = hitPoints;
    bossGauge = 0;
  }
  // With a call every frame from age 2, the 59th step at age 60 would give 354 and is cut to 352.
  if (entryPhase && age >= 1 && age <= GAUGE_FILL_LAST_AGE) {
    bossGauge = std::min(bossGauge + GAUGE_FILL_STEP, BOSS_GAUGE_WIDTH);
  }
  // Near death the gauge holds still, so the bar never empties before the
  // boss actually goes.
  if ((!entryPhase || age >= GAUGE_FILL_LAST_AGE) && bossHpMax > 0 && objHp[slot] > 2) {
    // Widened before multiplying, since an int product would overflow above about 6.1 million hit
    // points. With 250 of 1000 left, the gauge is 250 * 352 / 1000 = 88.
    bossGauge = static_cast<int>(static_cast<long long>(objHp[slot]) * BOSS_GAUGE_WIDTH / bossHpMax);
    if (followsHp) bossHp = objHp[slot];
  }
}

void ClearBossGauge() {
  bossGauge = 0;
  bossHp = 0;
  bossHpMax = 0;
}

void CancelAllEnemyBullets() {
  for (int slot = FIRST_BULLET_SLOT; slot <= LAST_BULLET_SLOT; ++slot) CancelBullet(slot);
}

int DifficultyTableIndex() {
  if (difficulty <= 1) return 0;
  if (difficulty >= 4) return 3;
  return difficulty - 1;
}

void SetSlowMotion(int milliseconds) { extraFrameDelay = milliseconds; }
