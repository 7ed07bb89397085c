/*
 * Checks the order and arguments of the drawing calls that DrawPlayScene issues for a frame of
 * play. A case writes the game's global state directly, draws the scene, and compares the logged
 * calls as text through helpers such as IndexOf, Count and CallsOf. Pool objects get the picture
 * 8000 + slot, so a logged call can be traced back to its slot. Cases that draw repeatedly call
 * Clear first, so that the log holds one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_fixture.h"
#include "play/player.h"
#include "shell/draw_frame.h"
#include "shell/draw_state.h"
#include "stages/scroll.h"

namespace {

class PlayDrawTest : public DrawTest {
 protected:
  // The base set-up runs first so that these assignments have the last word. They switch off
  // ships, shields, ground layers and the stage icon, and a case enables what it looks at. The
  // prompt case sets playMode to 0 to get the continue prompt.
  void SetUp() override {
    DrawTest::SetUp();
    for (int p = 0; p < 2; ++p) {
      playerActive[p] = 0;
      shipVisible[p] = 0;
      thrusterOn[p] = 0;
      playerPaused[p] = 0;
      gameOverTimer[p] = 0;
      playerShieldTimer[p] = 0;
    }
    bgLayerOn[0] = bgLayerOn[1] = 0;
    showStageIcon = 0;
    playMode = 1;
  }

  // A live object of the slot, drawn as a plain sprite with picture 8000 + slot.
  static void Place(int slot, double x, double y) {
    objAge[slot] = 5;
    objX[slot] = x;
    objY[slot] = y;
    objImage[slot] = 8000 + slot;
  }
  static std::string Rotated(int x, int y, const char* scale, const char* angle, int pic, int mirror = 0) {
    return "DrawGraphicRotated " + std::to_string(x) + " " + std::to_string(y) + " " + scale + " " + angle + " " +
           std::to_string(pic) + " 1 " + std::to_string(mirror);
  }
};

TEST_F(PlayDrawTest, ScreenMappingFollowsTheCameraAndTruncatesTowardZero) {
  cameraX = 54.0;
  // With the camera at 54 a field x moves by 140 - 54 = 86, so 240 becomes 326; y gets no shift.
  EXPECT_EQ(FieldToScreenX(240.0), 326);
  EXPECT_EQ(FieldToScreenY(100.0), 100);
  EXPECT_EQ(FieldToScreenX(-89.7), -3);  // -3.7 on the screen
  EXPECT_EQ(FieldToScreenY(-0.9), 0);
  EXPECT_EQ(FieldToScreenY(479.99), 479);

  Place(150, 240.0, 100.0);
  objSpin[150] = 90.0;
  DrawPlayScene();
  EXPECT_EQ(CallsOf(8150), std::vector<std::string>{Rotated(326, 100, "1", "1.5708", 8150)});
}

// The sign of objHitFlash picks the colour, red for positive and blue for negative. Slot 150 needs
// a magnitude of 2 before it is tinted, while slots 250 and 550 are tinted at 1 already.
TEST_F(PlayDrawTest, HitTintBySignAndTheGroundEnemiesFullValue) {
  struct Case {
    int slot, flash;
    int r, g, b;  // 255s: no tint
  };
  const Case cases[] = {
      {150, 2, 255, 55, 55},  {150, 1, 255, 255, 255}, {150, -2, 55, 55, 255}, {150, -1, 255, 255, 255},
      {250, 1, 255, 55, 55},  {350, 2, 255, 55, 55},   {550, 1, 255, 55, 55},  {550, -1, 55, 55, 255},
      {550, 0, 255, 255, 255},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < POOL_SLOTS; ++s) ClearSlot(s);
    Place(c.slot, 100.0, 100.0);
    objHitFlash[c.slot] = c.flash;
    Clear();
    DrawPlayScene();
    std::vector<std::string> calls = Calls();
    int drawn = IndexOf(Rotated(240, 100, "1", "0", 8000 + c.slot));
    ASSERT_GE(drawn, 2) << "slot " << c.slot;
    bool tinted = c.r != 255 || c.b != 255;
    // Opaque object: blend and full brightness first, then the tint if any.
    EXPECT_EQ(calls[drawn - 1], tinted ? Bright(c.r, c.g, c.b) : Bright(255, 255, 255))
        << "slot " << c.slot << " flash " << c.flash;
    if (tinted) {
      // The tint must be undone right after the sprite, since brightness is drawing state that
      // would colour whatever is drawn next.
      EXPECT_EQ(calls[drawn + 1], Bright(255, 255, 255));
    }
  }
}

TEST_F(PlayDrawTest, OpacityAndDrawModes) {
  // Translucent: alpha by the truncated value, the brightness left alone.
  Place(560, 200.0, 100.0);
  objAlpha[560] = 128.9;
  objMirror[560] = 1;
  objScale[560] = 2.0;
  objSpin[560] = 180.0;
  // Mode 3: a stage-2 part of 72 x 128 around (200, 100).
  Place(230, 200.0, 100.0);
  objDrawMode[230] = 3;
  objDrawW[230] = 72.0;
  objDrawH[230] = 128.0;
  // Any other mode draws nothing.
  Place(231, 200.0, 100.0);
  objDrawMode[231] = 2;
  cameraX = 54.0;
  DrawPlayScene();
  std::vector<std::string> calls = Calls();
  // The centre is at x 200 + 140 - 54 = 286; half of 72 and of 128 on either side gives 250 to 322
  // and 36 to 164.
  int box = IndexOf(Stretched(250, 36, 322, 164, 8230));
  ASSERT_GE(box, 0);
  EXPECT_EQ(calls[box - 1], Bright(255, 255, 255));
  EXPECT_TRUE(CallsOf(8231).empty());
  int sprite = IndexOf(Rotated(286, 100, "2", "3.14159", 8560, 1));
  ASSERT_GE(sprite, 1);
  EXPECT_EQ(calls[sprite - 1], Blend(1, 128));
}

// objShadow is both switch and fade counter: a positive value is raised by one per drawn frame
// before use and stops at 64, while -1 gives no shadow. The shadow is black, half size, and lies a
// third of the way from the object to the field point (228, 320).
TEST_F(PlayDrawTest, FlyingShadowsFadeInAndStandTowardTheLowPoint) {
  Place(510, 120.0, 80.0);
  objShadow[510] = 1;
  Place(511, 120.0, 80.0);
  objShadow[511] = -1;
  Place(512, 300.0, 200.0);
  objShadow[512] = 64;
  objDrawMode[512] = 3;
  objDrawW[512] = 60.0;
  objDrawH[512] = 40.0;
  std::vector<int> alphas;
  for (int frame = 1; frame <= 64; ++frame) {
    Clear();
    DrawPlayScene();
    std::vector<std::string> calls = Calls();
    int shadow = IndexOf(Rotated(296, 160, "0.5", "0", 8510));  // (2 x + 228) / 3, (2 y + 320) / 3
    ASSERT_GE(shadow, 2);
    EXPECT_EQ(calls[shadow - 1], Bright(0, 0, 0));
    alphas.push_back(std::stoi(calls[shadow - 2].substr(std::string("SetBlendMode 1 ").size())));
    EXPECT_EQ(calls[shadow + 1], Blend(1, 255));
    EXPECT_EQ(calls[shadow + 2], Bright(255, 255, 255));
  }
  // The counter starts at 1, so frame 1 uses 2, frame 62 uses 63, and frame 63 reaches the limit
  // of 64 that frame 64 keeps.
  EXPECT_EQ(alphas[0], 2);
  EXPECT_EQ(alphas[61], 63);
  EXPECT_EQ(alphas[62], 64);
  EXPECT_EQ(alphas[63], 64);
  EXPECT_EQ(CallsOf(8511).size(), 1u);  // the object alone
  // Half the box, around (276, 240).
  EXPECT_EQ(Count(Stretched(401, 230, 431, 250, 8512)), 1);
  EXPECT_EQ(objShadow[512], 64);
}

TEST_F(PlayDrawTest, AFreeSlotIsNeverDrawn) {
  const int slots[] = {5, 150, 250, 350, 550, 650, 720, 820, 870, 1150, 1500, 2500};
  for (int slot : slots) {
    Place(slot, 100.0, 100.0);
    objShadow[slot] = 10;
    objHitFlash[slot] = 2;
    objAge[slot] = 0;
  }
  DrawPlayScene();
  for (int slot : slots) EXPECT_TRUE(CallsOf(8000 + slot).empty()) << "slot " << slot;
  // The fade counter must stand still too: raising it belongs to live objects.
  EXPECT_EQ(objShadow[550], 10);
}

// Slot order is not draw order: slot 750 comes after 820 and 870, and after the players' shots.
TEST_F(PlayDrawTest, LayerOrder) {
  playerActive[0] = 1;
  shipVisible[0] = 1;
  thrusterOn[0] = 1;
  thrusterCell[0] = 2;
  playerShieldTimer[0] = 5;
  playerShip[0] = 1;
  playerImage[0] = 9100;
  optionImage[0] = 9101;
  playerX[0] = 200.0;
  playerY[0] = 300.0;
  optionX[0] = 150.0;
  optionY[0] = 320.0;
  shieldScale[0] = 2.0;
  bgLayerOn[0] = bgLayerOn[1] = 1;
  bgAlpha[0] = 255.0;
  bgAlpha[1] = 100.0;
  bgScrollY[0] = 6720.5;
  bgScrollY[1] = 12.0;
  cameraX = 30.0;
  showStageIcon = 1;
  sceneFrame = 0;
  playerInvincible[0] = 0;
  const int slots[] = {50, 150, 250, 350, 550, 650, 820, 870, 750, 1150, 1250, 2500};
  for (int slot : slots) Place(slot, 100.0, 100.0);
  objShadow[550] = -1;
  shotAlive[0][3] = 1;
  shotKind[0][3] = 104;
  shotImage[0][3] = 9200;
  shotX[0][3] = 200.0;
  shotY[0][3] = 100.0;
  optShotAlive[0][70] = 4;
  optShotImage[0][70] = 9201;
  overlayAge[9] = 1;
  overlayMode[9] = 100;
  overlayX[9] = 180.0;
  overlayY[9] = 240.0;
  overlayW[9] = 100.0;
  overlayH[9] = 80.0;
  overlayImage[9] = 9300;
  playerPaused[1] = 1;
  DrawPlayScene();
  // The camera at 30 makes the x shift 110, so objects at 100 appear at 210. The first ground
  // layer's source row is truncated from 6720.5 to 6720, and the second layer is preceded by its
  // own blend of 100.
  const std::vector<std::string> order = {
      Part(140, 0, 30, 6720, 480, 480, BG0_PIC),
      Blend(1, 100),
      Part(140, 0, 30, 12, 480, 480, BG1_PIC),
      Rotated(210, 100, "1", "0", 8050),
      Rotated(210, 100, "1", "0", 8150),
      Rotated(210, 100, "1", "0", 8250),
      Rotated(210, 100, "1", "0", 8350),
      Stretched(315, 304, 339, 340, 9100),  // ship shadow from ((4 x + 228) / 5, (4 y + 320) / 5)
      Stretched(275, 328, 287, 344, 9101),
      Part(140, 0, 0, 0, 360, 480, STAGE_ICON_PIC),
      Rotated(210, 100, "1", "0", 8550),
      Rotated(210, 100, "1", "0", 8650),
      Rotated(210, 100, "1", "0", 8820),
      Rotated(210, 100, "1", "0", 8870),
      Stretched(280, 76, 340, 124, 9200),  // laser level 4: 30 each side
      Rotated(110, 0, "1", "0", 9201),
      Rotated(210, 100, "1", "0", 8750),
      Blend(1, 128),
      Rotated(310, 294, "2", "0", ForceFieldPic(1)),
      Blend(0, 0),
      At(248, 308, 9101),
      Rotated(310, 312, "0", "0", 9100),
      Blend(0, 0),
      Rotated(210, 100, "1", "0", 8150 + 1000),
      Rotated(210, 100, "1", "0", 9250),
      Rotated(210, 100, "1", "0", 10500),
      Rotated(310, 300, "0", "0", ThrusterPic(0, 2)),
      Stretched(270, 200, 370, 280, 9300),  // the banner ignores the camera
      Part(272, 240, 360, 60, 108, 12),
      Part(152, 0, 360, 168, 96, 12),
  };
  // The steps must appear in this order, but other calls may lie between them. The search resumes
  // one past the last match, so the repeated Blend(0, 0) has to be found twice. A missing step
  // leaves the position alone, and the later ones are still checked.
  int at = 0;
  for (const std::string& step : order) {
    int found = IndexOf(step, at);
    EXPECT_GE(found, at) << step << " missing or out of order";
    if (found >= 0) at = found + 1;
  }
  EXPECT_EQ(Count(Part(272, 228, 360, 48, 108, 12)), 0);  // player index 0 is not paused
  EXPECT_EQ(Count(Part(140, 120, 0, 288, 360, 24)), 0);  // someone is in play
}

// Kinds 100 and 108 lie just outside the laser range and must draw nothing. From 101 to 107 the
// half width grows by 6 per kind, from 12 to 48, while the height stays 48.
TEST_F(PlayDrawTest, LasersBySizeAndShotsOfAbsentPlayers) {
  playerActive[1] = 1;
  for (int kind = 100; kind <= 108; ++kind) {
    int e = kind - 100;
    shotAlive[1][e] = 1;
    shotKind[1][e] = kind;
    shotImage[1][e] = 9000 + kind;
    shotX[1][e] = 100.0;
    shotY[1][e] = 200.0;
  }
  shotAlive[0][0] = 1;  // player index 0 is not in play
  shotImage[0][0] = 9999;
  DrawPlayScene();
  EXPECT_TRUE(CallsOf(9100).empty());
  EXPECT_TRUE(CallsOf(9108).empty());
  EXPECT_TRUE(CallsOf(9999).empty());
  for (int kind = 101; kind <= 107; ++kind) {
    int half = 12 + 6 * (kind - 101);
    EXPECT_EQ(Count(Stretched(240 - half, 176, 240 + half, 224, 9000 + kind)), 1) << "kind " << kind;
  }
}

TEST_F(PlayDrawTest, PauseLabelsContinuePromptAndGameOverLabels) {
  playerPaused[1] = 1;
  DrawPlayScene();
  EXPECT_EQ(Count(Part(272, 240, 360, 60, 108, 12)), 1);
  EXPECT_EQ(Count(Part(272, 228, 360, 48, 108, 12)), 0);

  // Nobody in play: the prompt with its countdown digit; both game-over labels.
  playMode = 0;
  // 539 / 60 is 8 in whole numbers, so the digit is 8 and its picture HudPic(2 + 8); 600 gives 10,
  // which has no digit.
  continueTimer = 539;
  gameOverTimer[0] = 1;
  gameOverTimer[1] = 30;
  playerActive[1] = 1;
  Clear();
  DrawPlayScene();
  std::vector<std::string> calls = Calls();
  // These overlays come last in the frame, so just the final five calls are compared. The pause
  // label is among them because playerPaused[1] is still set.
  std::vector<std::string> tail(calls.end() - 5, calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{Part(272, 240, 360, 60, 108, 12), Part(140, 120, 0, 288, 360, 24),
                                            Rotated(332, 240, "4", "0", HudPic(2 + 8)),
                                            Part(140, 0, 360, 24, 108, 12), Part(392, 0, 360, 24, 108, 12)}));

  // A countdown past the ten digits shows the strip alone.
  continueTimer = 600;
  Clear();
  DrawPlayScene();
  for (int i = 0; i < 17; ++i) EXPECT_TRUE(CallsOf(HudPic(i)).empty());
}

}  // namespace
