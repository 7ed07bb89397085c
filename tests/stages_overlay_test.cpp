/*
 * Steps overlay sprites by hand and reads back their position, size, age, image and mode. The last
 * test runs the whole play scene instead, to see on which frames it moves them at all. The fixture
 * restores the globals, so a test may overwrite any entry.
 */
#include "play/play_scene.h"
#include "play/player.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "stages_fixture.h"

namespace {

using StagesOverlayTest = StagesTest;

TEST_F(StagesOverlayTest, DirectionZeroIsDownAndNinetyIsRight) {
  struct Case {
    double angle, speed;
    double dx, dy;  // after one frame
  };
  const Case cases[] = {
      {90, 2, 2.0, 0.0},
      {0, 3, 0.0, 3.0},
      {180, 5.2, 0.0, -5.2},  // the message window rising from the bottom edge
      {270, 1, -1.0, 0.0},
  };
  // The angle is split into sine for x and cosine for y: 90 at speed 2 takes x from 10 to 14 in
  // two updates and leaves y at 20.
  for (const Case& c : cases) {
    SpawnOverlaySprite(3, 1, 77, 10.0, 20.0, c.angle, c.speed);
    EXPECT_EQ(overlayAge[3], 1);
    UpdateOverlaySprite(3);
    UpdateOverlaySprite(3);
    EXPECT_NEAR(overlayX[3], 10.0 + 2 * c.dx, 1e-6) << c.angle;
    EXPECT_NEAR(overlayY[3], 20.0 + 2 * c.dy, 1e-6) << c.angle;
    EXPECT_EQ(overlayAge[3], 3);
    EXPECT_EQ(overlayImage[3], 77);
    EXPECT_EQ(overlayMode[3], 1);
  }
}

TEST_F(StagesOverlayTest, BannerStartsInTheMiddleWithNoWidth) {
  // A stale width, so that the zero below has to come from the spawn.
  overlayW[5] = 99.0;
  SpawnOverlaySprite(5, OVERLAY_BANNER, 12, 0.0, 400.0, 0.0, 0.0);
  EXPECT_EQ(overlayX[5], 180.0);
  EXPECT_EQ(overlayY[5], 240.0);
  EXPECT_EQ(overlayW[5], 0.0);
  EXPECT_EQ(overlayH[5], 80.0);
  EXPECT_EQ(overlayMode[5], OVERLAY_BANNER);
}

TEST_F(StagesOverlayTest, EntriesOutsideTheTableAreIgnored) {
  // Entry 9 is the last one, so 10 and -1 are the nearest indices outside.
  double before = overlayX[9];
  SpawnOverlaySprite(10, 1, 1, 5.0, 5.0, 0.0, 1.0);
  SpawnOverlaySprite(-1, 1, 1, 5.0, 5.0, 0.0, 1.0);
  UpdateOverlaySprite(10);
  UpdateOverlaySprite(-1);
  EXPECT_EQ(overlayX[9], before);
}

TEST_F(StagesOverlayTest, OverlaysStandStillWhilePaused) {
  stageNumber = 0;  // no stage script
  playMode = 1;
  playerActive[0] = 1;
  playerActive[1] = 0;
  gameOverTimer[0] = 0;
  playerPaused[0] = 1;
  SpawnOverlaySprite(2, 1, 5, 100.0, 100.0, 90.0, 2.0);
  UpdatePlayScene();
  EXPECT_EQ(overlayX[2], 100.0);
  EXPECT_EQ(overlayAge[2], 1);
  // One step of 2 follows; the paused frame is not made up for.
  playerPaused[0] = 0;
  UpdatePlayScene();
  EXPECT_NEAR(overlayX[2], 102.0, 1e-6);
  EXPECT_EQ(overlayAge[2], 2);
}

}  // namespace
