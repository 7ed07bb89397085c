/*
 * Plays the stage-clear sequence by handing RunStageClear its frame numbers, and reads the result
 * from object slots, flags and scores. RunFrames writes sceneFrame before each call, so a test can
 * run a stretch, look at the screen objects and go on from the next frame. Item counts become a
 * bonus step, which is paid on a hundred frames in a row. The last frame empties the pool and sets
 * up the next stage.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "menus_fixture.h"
#include "objects/pool.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "stages/stage_start.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/stage_clear.h"

namespace {

class StageClearTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    gameScene = 3;
    stageNumber = 1;
    stageArea = 4;
    playMode = 1;
    // Row and scroll start away from 0 and 24, the values the hand-over must leave behind.
    mapRow = 187;
    rowScrollLeft = 3.0;
    for (int p = 0; p < 2; ++p) {
      playerActive[p] = p == 0 ? 1 : 0;
      playerScore[p] = 1000;
      playerX[p] = 40.0;
      shipVisible[p] = 1;
      for (int k = 0; k < TALLY_KINDS; ++k) itemCount[p][k] = 0;
    }
    for (int& request : soundRequest) request = 0;
    stageSequenceOn = 0;
    fadeTimer = 0;
  }
  void TearDown() override {
    for (int slot = 0; slot < POOL_SLOTS; ++slot) ClearSlot(slot);
    stageSequenceOn = 0;
    MenusTest::TearDown();
  }

  // One call per frame, as the boss area makes it, from `from` until the
  // frame `to` has run or the next stage was handed over.
  void RunFrames(int from, int to) {
    for (int f = from; f <= to; ++f) {
      sceneFrame = f;
      RunStageClear();
      // Frame 0 means that the next stage has been set up. Going on would overwrite that 0 and run
      // the sequence again.
      if (sceneFrame == 0) return;
    }
  }

  // Digit sprites on row y: right edge x -> digit.
  static std::map<int, int> DigitsAt(int y) {
    std::map<int, int> digits;
    for (int slot = 510; slot <= 599; ++slot) {
      // Only slots with an age above 0 count as live; a cleared slot may not add a digit.
      if (objAge[slot] > 0 && objKind[slot] == DIGIT_KIND && objY[slot] == y) {
        digits[static_cast<int>(objX[slot])] = objVariant[slot];
      }
    }
    return digits;
  }
  static int LiveSlots() {
    int live = 0;
    for (int slot = 0; slot < POOL_SLOTS; ++slot) live += objAge[slot] > 0;
    return live;
  }
};

TEST_F(StageClearTest, TallyAndBonusOfOnePlayer) {
  itemCount[0][0] = 3;
  itemCount[0][10] = 2;
  itemCount[0][4] = 12;
  // Kind 0 pays 1 per item and the other kinds 10 times their number: 3 + 10 * (48 + 20) = 683.
  // Without the twelve of kind 4 it is 3 + 200 = 203.
  EXPECT_EQ(StageBonusStep(0), 3 + 10 * (4 * 12 + 10 * 2));
  itemCount[0][4] = 0;
  ASSERT_EQ(StageBonusStep(0), 203);

  RunFrames(STAGE_CLEAR_START, 90515);
  // Eleven icons, one per item kind, in the item range.
  std::set<int> icons;
  for (int slot = 700; slot <= 799; ++slot) {
    if (objAge[slot] > 0 && objVariant[slot] == TALLY_ICON_VARIANT && objX[slot] == 228.0) {
      // Rows are 24 apart, so kind 10 stands at 96 + 240 = 336.
      EXPECT_EQ(objY[slot], 96 + 24 * objKind[slot]);
      icons.insert(objKind[slot]);
    }
  }
  EXPECT_EQ(icons.size(), 11u);
  // Player 1's numbers end at x 168 and player 2's at 348.
  const std::map<int, int> three = {{168, 3}, {348, 0}};
  const std::map<int, int> two = {{168, 2}, {348, 0}};
  const std::map<int, int> zero = {{168, 0}, {348, 0}};
  EXPECT_EQ(DigitsAt(96), three);
  EXPECT_EQ(DigitsAt(96 + 24 * 10), two);
  EXPECT_EQ(DigitsAt(96 + 24 * 5), zero);
  // 20300 right-aligned on 168; player 2 shows its single 0 though not in play.
  const std::map<int, int> bonus = {{168, 0}, {156, 0}, {144, 3}, {132, 0}, {120, 2}, {348, 0}};
  // At frame 90515 only part of the bonus has been paid, but the row already shows the whole 203 *
  // 100.
  EXPECT_EQ(DigitsAt(384), bonus);
  EXPECT_EQ(showVersusResult, 0);

  // Goes on with the very next frame; running 90515 twice would pay one step too many.
  RunFrames(90516, STAGE_CLEAR_NEXT_STAGE);
  EXPECT_EQ(playerScore[0], 1000 + 20300);
  EXPECT_EQ(playerScore[1], 1000);
  EXPECT_EQ(stageNumber, 2);
  EXPECT_EQ(stageArea, 1);
  EXPECT_EQ(sceneFrame, 0);
  EXPECT_EQ(mapRow, 0);
  EXPECT_EQ(rowScrollLeft, 24.0);
  EXPECT_EQ(LiveSlots(), 0);
  EXPECT_EQ(showTopStrip + showBottomStrip + showVersusResult + showStageIcon, 0);
}

TEST_F(StageClearTest, NothingPickedUpPaysNothing) {
  RunFrames(STAGE_CLEAR_START, 90600);
  const std::map<int, int> zero = {{168, 0}, {348, 0}};
  for (int k = 0; k < TALLY_KINDS; ++k) EXPECT_EQ(DigitsAt(96 + 24 * k), zero) << k;
  EXPECT_EQ(DigitsAt(384), zero);
  EXPECT_EQ(playerScore[0], 1000);
  EXPECT_EQ(playerScore[1], 1000);
}

TEST_F(StageClearTest, TimelineOfTheSequence) {
  StartPlatform();
  ReloadMusic(bgmHandle[2], "dat/bgm14.wav", -1);
  playMode = 2;
  playerActive[1] = 1;
  // One item of kind 1 makes a step of 10, so a hundred paying frames bring player 2 the 1000
  // checked at the end.
  itemCount[1][1] = 1;
  objAge[520] = 5;  // an enemy left over from the fight

  RunFrames(STAGE_CLEAR_START, STAGE_CLEAR_START);
  EXPECT_EQ(stageSequenceOn, 1);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(playerFreeze[p], 10000);
    EXPECT_EQ(optionShotCooldown[p], 10000);
  }
  EXPECT_EQ(fadeStep, 4);
  EXPECT_EQ(HeadlessVoiceCount(bgmHandle[2]), 1);
  // The leftover enemy outlives the first frame and is gone by the time the result appears.
  EXPECT_EQ(objAge[520], 5);

  RunFrames(90001, STAGE_CLEAR_RESULT);
  EXPECT_EQ(objAge[520], 0);
  EXPECT_EQ(showStageIcon, 1);
  EXPECT_EQ(fadeStep, -4);
  EXPECT_EQ(shipVisible[0], 0);
  EXPECT_EQ(playerX[1], 180.0);

  // A tick as each row and the bonus first show, then on every bonus frame.
  for (int f = 90129; f <= 90650; ++f) {
    // Cleared before each frame, so that the request seen below was made by this frame.
    soundRequest[SE_SHOT_HIT] = 0;
    RunFrames(f, f);
    // Twelve ticks, one every ten frames: eleven item rows from 90400 to 90500 and the bonus row
    // at 90510.
    bool rowStart = f >= 90400 && f <= 90510 && f % 10 == 0;
    // Frames 90510 to 90609, a hundred in all. Frame 90510 also starts a row and still asks for
    // the sound just once.
    bool paying = f >= 90510 && f < 90610;
    EXPECT_EQ(soundRequest[SE_SHOT_HIT], rowStart || paying ? 1 : 0) << f;
    EXPECT_EQ(showTopStrip, f >= 90380 ? 1 : 0) << f;
    EXPECT_EQ(showVersusResult, f >= 90520 ? 1 : 0) << f;
  }
  EXPECT_EQ(playerScore[1], 1000 + 1000);
  EXPECT_EQ(fadeStep, 4);  // faded out again at 90600
  EXPECT_EQ(HeadlessVoiceCount(bgmHandle[2]), 0);
}

TEST_F(StageClearTest, StageThreeLeadsToTheEnding) {
  stageNumber = 3;
  // The hand-over does not depend on the frames before it, so this one frame is enough.
  RunFrames(STAGE_CLEAR_NEXT_STAGE, STAGE_CLEAR_NEXT_STAGE);
  EXPECT_EQ(stageNumber, ENDING_STAGE);
  EXPECT_EQ(stageArea, 1);
}

TEST_F(StageClearTest, BeforeTheSequenceNothingHappens) {
  objAge[520] = 5;
  RunFrames(89800, 89999);
  EXPECT_EQ(objAge[520], 5);
  EXPECT_EQ(stageSequenceOn, 0);
  EXPECT_EQ(fadeTimer, 0);
}

}  // namespace
