// Slow motion set by a boss never outlives its game: every way out of play
// clears it.
#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "shell/game_over.h"
#include "shell/session.h"
#include "shell/title.h"
#include "stages/stage_start.h"

namespace {

struct SlowMotionCase {
  const char* name;
  void (*leave)();
};

void BySoftReset() { SoftReset(); }
void ByTitleSetUp() {
  gameScene = 1;
  sceneFrame = 1;  // the set-up frame
  UpdateTitleScene();
}
void ByGameOverSetUp() {
  gameScene = 4;
  sceneFrame = GAME_OVER_SETUP_FRAME;
  UpdateGameOverScene();
}
void ByStageStart() {
  stageNumber = 1;
  StartArea();
}

}  // namespace

using SlowMotion = MenusTest;

TEST_F(SlowMotion, EveryWayOutOfAFightClearsIt) {
  StartPlatform();  // the soft reset's one-second pause runs on the virtual clock
  const SlowMotionCase cases[] = {{"soft reset", BySoftReset},
                                  {"title set-up", ByTitleSetUp},
                                  {"game-over set-up", ByGameOverSetUp},
                                  {"stage start", ByStageStart}};
  for (const SlowMotionCase& c : cases) {
    extraFrameDelay = 5;
    c.leave();
    EXPECT_EQ(extraFrameDelay, 0) << c.name;
  }
}
