// The stage clear: after the boss dies, the jingle, the tally of the items each
// player picked up, the stage bonus, and the hand-over to the next stage (the
// ending after stage 3). Run at the end of every boss-area frame; it acts from
// sceneFrame STAGE_CLEAR_START on.
#pragma once

constexpr int STAGE_CLEAR_START = 90000;
constexpr int STAGE_CLEAR_RESULT = 90128;      // fade in on the result screen
constexpr int STAGE_CLEAR_TOP_STRIP = 90380;
constexpr int STAGE_CLEAR_FIRST_ROW = 90400;   // row k comes 10 k frames later
constexpr int STAGE_CLEAR_ROW_FRAMES = 10;
constexpr int STAGE_CLEAR_BONUS = 90510;
constexpr int STAGE_CLEAR_VERSUS = 90520;
constexpr int STAGE_CLEAR_BONUS_END = 90610;   // the bonus is paid over 90510..90609
constexpr int STAGE_CLEAR_FADE_OUT = 90600;
constexpr int STAGE_CLEAR_JINGLE_OFF = 90650;
constexpr int STAGE_CLEAR_NEXT_STAGE = 90720;

constexpr int TALLY_KINDS = 11;  // item kinds 0..10
constexpr int TALLY_ICON_VARIANT = 100;  // the item update's standing tally icon
constexpr int DIGIT_KIND = 13;           // its variant is the digit shown
constexpr int ENDING_STAGE = 8;

void RunStageClear();
void ShowTallyRow(int k);
void ShowStageBonus();
void AddStageBonus();

// 100 of these make the bonus shown for player p: its item count of kind 0
// plus 10 x k per item of kind k (1..10), in 32-bit arithmetic.
int StageBonusStep(int p);
