/*
 * Checks how a ship is set up, moved, drawn, timed and brought back after a loss. InitPlayer gives
 * the starting values, MovePlayer turns held pad counts into position, direction and bank timer,
 * and SelectPlayerPicture reads those results, so the picture tests call it after the move.
 * TickPlayerTimers and RespawnPlayer are called directly, without a whole scene frame. Tables of
 * cases reuse one player slot, with Join or direct assignments resetting what the next row depends
 * on.
 */
#include <cmath>

#include "play_fixture.h"
#include "shell/draw_state.h"
#include "shell/settings.h"

namespace {

using PlayerShip = PlayTest;

// Settings 0 to 2 give 1, 3 and 5 lives. The other values tried, the negative one included, give
// 99.
TEST_F(PlayerShip, StartingLivesFollowTheSetting) {
  struct Case {
    int setting, lives;
  } cases[] = {{0, 1}, {1, 3}, {2, 5}, {3, 99}, {7, 99}, {-1, 99}};
  for (const Case& c : cases) {
    livesSetting = c.setting;
    InitPlayer(1, 0);
    EXPECT_EQ(playerLives[1], c.lives) << "setting " << c.setting;
  }
}

// Values are made dirty first, so a field that InitPlayer forgot would keep its old content and
// fail. The second call shows what depends on the player index, the start at 320, and on the ship,
// the speeds.
TEST_F(PlayerShip, GameStartSetsEveryShipValue) {
  playerScore[0] = 5000;
  itemCount[0][4] = 3;
  actionHeld[ACTION_SHOT][0] = 9;
  actionHeld[ACTION_SPARE7][0] = 9;
  backdropScrollY = 12.0;
  InitPlayer(0, 1);
  EXPECT_EQ(playerX[0], 160.0);
  EXPECT_EQ(playerY[0], 360.0);
  EXPECT_EQ(playerSpeed[0], 4.5);
  EXPECT_EQ(playerSlowSpeed[0], 2.0);
  EXPECT_EQ(optionTurnSpeed[0], 4.0);
  EXPECT_EQ(optionRadius[0], 96.0);
  EXPECT_EQ(playerScore[0], 0);
  EXPECT_EQ(shotPowerLevel[0], 1);
  EXPECT_EQ(bombStock[0], 1);
  EXPECT_EQ(itemGauge[0], 18);
  EXPECT_EQ(itemCount[0][4], 0);
  EXPECT_EQ(actionHeld[ACTION_SHOT][0], 0);
  EXPECT_EQ(actionHeld[ACTION_SPARE7][0], 9);  // only actions 0 to 6 are reset
  EXPECT_EQ(playerShieldTimer[0], 200);
  EXPECT_EQ(playerRadius[0], 1.0);
  EXPECT_EQ(backdropScrollY, 480.0);

  InitPlayer(1, 0);
  EXPECT_EQ(playerX[1], 320.0);
  EXPECT_EQ(playerSpeed[1], 6.0);
  EXPECT_EQ(playerSlowSpeed[1], 3.0);
  EXPECT_EQ(optionTurnSpeed[1], 6.0);
}

// A following option starts at its resting point behind the ship, not from
// what an earlier game left in the trail.
TEST_F(PlayerShip, GameStartLaysTheTrailUnderTheShip) {
  for (int mode : {1, 2}) {
    // -777 marks a stale trail. The option type is set before InitPlayer, as in Join, because the
    // trail's offset behind the ship depends on it: 12 for type 1 and 24 for type 2.
    for (int k = 0; k < 60; ++k) shipTrailX[0][k] = shipTrailY[0][k] = -777.0;
    optionMode[0] = mode;
    InitPlayer(0, 0);
    playerActive[0] = 1;
    UpdatePlayerOptions(0);
    EXPECT_EQ(optionX[0], 160.0) << "mode " << mode;
    EXPECT_EQ(optionY[0], 360.0 + (mode == 1 ? 12.0 : 24.0)) << "mode " << mode;
    // Entry 59 is the far end of the trail, so this shows the stale values are gone from there
    // too.
    EXPECT_EQ(shipTrailY[0][59], optionY[0]);
  }
}

TEST_F(PlayerShip, MovesBySpeedDirectionAndFreeze) {
  struct Case {
    const char* name;
    int ship;
    bool up, down, left, right, slow;
    int freeze;
    double dx, dy, dir;
    int bank;
  } cases[] = {
      {"right", 0, false, false, false, true, false, 0, 6.0, 0.0, 90, 12},
      {"slow up, ship 1", 1, true, false, false, false, true, 0, 0.0, -2.0, 0, 12},
      {"diagonal 5/7", 0, false, true, true, false, false, 0, -30.0 / 7, 30.0 / 7, 225, 12},
      {"left and right: left wins", 0, false, false, true, true, false, 0, 0.0, 0.0, 270, 12},
      {"frozen still turns", 0, true, false, false, true, false, 3, 0.0, 0.0, 45, 12},
      {"nothing held", 0, false, false, false, false, false, 0, 0.0, 0.0, 135, 4},
  };
  for (const Case& c : cases) {
    Join(0, c.ship, 0, 240.0, 240.0);
    // 135 and 5 are leftovers no held row should keep. With nothing held the direction stays 135
    // and the bank timer drops to 4, while a held direction sets the timer to 12.
    playerMoveDir[0] = 135;
    playerBankTimer[0] = 5;
    playerFreeze[0] = c.freeze;
    Hold(PAD_UP, 0, c.up);
    Hold(PAD_DOWN, 0, c.down);
    Hold(PAD_LEFT, 0, c.left);
    Hold(PAD_RIGHT, 0, c.right);
    Act(ACTION_SLOW, 0, c.slow ? 7 : 0);
    MovePlayer(0);
    // A diagonal moves 5/7 of the speed on each axis, 6 * 5 / 7 = 30/7. Left and right together
    // cancel the movement, yet the direction still becomes 270.
    EXPECT_NEAR(playerX[0] - 240.0, c.dx, 1e-9) << c.name;
    EXPECT_NEAR(playerY[0] - 240.0, c.dy, 1e-9) << c.name;
    EXPECT_EQ(playerMoveDir[0], c.dir) << c.name;
    EXPECT_EQ(playerBankTimer[0], c.bank) << c.name;
    EXPECT_EQ(playerFreeze[0], c.freeze > 0 ? c.freeze - 1 : 0) << c.name;
  }
}

// The field runs from 4 to 476 across for one player, 64 to 416 for two, and 48 to 452 down.
// Clamping stops after scene frame 90000, during a fall and when playMode is 0, so the ship may
// then leave the field.
TEST_F(PlayerShip, ClampsOnlyWhilePlaying) {
  struct Case {
    const char* name;
    int mode, frame, gameOver;
    double x, y, wantX, wantY;
  } cases[] = {
      {"one player, left", 1, 100, 0, -50.0, 10.0, 4.0, 48.0},
      {"one player, right", 1, 100, 0, 500.0, 470.0, 476.0, 452.0},
      {"two players, left", 2, 100, 0, 20.0, 200.0, 64.0, 200.0},
      {"two players, right", 2, 100, 0, 450.0, 200.0, 416.0, 200.0},
      {"stage clear", 1, 90001, 0, -50.0, 600.0, -50.0, 600.0},
      {"last clamped frame", 1, 90000, 0, -50.0, 600.0, 4.0, 452.0},
      {"going down", 1, 100, 5, -50.0, 600.0, -50.0, 600.0},
      {"nobody in play", 0, 100, 0, -50.0, 600.0, -50.0, 600.0},
  };
  for (const Case& c : cases) {
    Join(0, 0, 0, c.x, c.y);
    playMode = c.mode;
    sceneFrame = c.frame;
    gameOverTimer[0] = c.gameOver;
    MovePlayer(0);
    EXPECT_EQ(playerX[0], c.wantX) << c.name;
    EXPECT_EQ(playerY[0], c.wantY) << c.name;
  }
}

TEST_F(PlayerShip, PictureBanksLeansAndBlinks) {
  Join(0, 1, 0, 240.0, 240.0);
  shipAnimCell[0] = 2;
  // Subtracting the first handle of ship 1's row leaves the plain cell number.
  auto cell = [] { return playerImage[0] - ShipPic(1, 0); };

  // Holding left: the lean for 12 frames, then the left animation.
  for (int held = 1; held <= 14; ++held) {
    Hold(PAD_LEFT, 0, held);
    MovePlayer(0);
    SelectPlayerPicture(0);
    EXPECT_EQ(cell(), held <= 12 ? 9 : 5 + 2) << "held " << held;
  }
  // Released: the lean shows 11 more frames, then level flight.
  Hold(PAD_LEFT, 0, 0);
  // The last held move left the bank timer at 12. It is 11 after the first released frame and 1
  // after the eleventh, so the lean ends on the twelfth, when it reaches 0.
  for (int frame = 1; frame <= 12; ++frame) {
    MovePlayer(0);
    SelectPlayerPicture(0);
    EXPECT_EQ(cell(), frame <= 11 ? 9 : 2) << "frame " << frame;
  }
  // A diagonal never leans once released.
  Hold(PAD_UP, 0, 20);
  Hold(PAD_RIGHT, 0, 20);
  // This move stores a diagonal direction, which keeps the level picture although the bank timer
  // is still running.
  MovePlayer(0);
  Hold(PAD_UP, 0, 0);
  Hold(PAD_RIGHT, 0, 0);
  MovePlayer(0);
  SelectPlayerPicture(0);
  EXPECT_EQ(cell(), 2);

  struct Blink {
    int timer, cell;
  } blinks[] = {{41, 25}, {40, 26}, {31, 26}, {30, 27}, {21, 27}, {20, 28}, {11, 28}, {10, 2}};
  // The respawn timer picks the cell in steps of ten: 40 to 31 shows 26, 30 to 21 shows 27, 20 to
  // 11 shows 28. At 10 the normal animation returns.
  for (const Blink& b : blinks) {
    playerRespawnTimer[0] = b.timer;
    SelectPlayerPicture(0);
    EXPECT_EQ(cell(), b.cell) << "blink " << b.timer;
  }
  // A running game-over timer takes precedence: 35 alone would show cell 26.
  gameOverTimer[0] = 3;
  playerRespawnTimer[0] = 35;
  SelectPlayerPicture(0);
  EXPECT_EQ(cell(), 25);
}

TEST_F(PlayerShip, TimersCountDownToZero) {
  mainShotCooldown[0] = 2;
  barrierTimer[0] = 1;
  playerInvincible[0] = 0;
  playerShieldTimer[0] = 1;
  shieldScale[0] = 2.0;
  playerFreeze[0] = 5;
  // Two ticks take timers of 1 past their end, which shows that they stop at 0 and do not go
  // negative.
  TickPlayerTimers(0);
  TickPlayerTimers(0);
  EXPECT_EQ(mainShotCooldown[0], 0);
  EXPECT_EQ(barrierTimer[0], 0);
  EXPECT_EQ(playerInvincible[0], 0);
  EXPECT_EQ(playerShieldTimer[0], 0);
  EXPECT_DOUBLE_EQ(shieldScale[0], 1.99);
  EXPECT_EQ(shieldAngle[0], 20.0);
  EXPECT_EQ(playerFreeze[0], 5);  // MovePlayer's to count
}

TEST_F(PlayerShip, RespawnTopsUpTheBombs) {
  struct Case {
    int stock, gauge, wantStock, wantGauge;
  } cases[] = {{0, 3, 1, 18}, {0, 30, 1, 18}, {1, 10, 1, 18}, {1, 25, 1, 25}, {2, 4, 2, 4}};
  // With no bomb the stock becomes 1 and the gauge exactly 18, even down from 30. With one bomb
  // the gauge is only raised to 18, and with two nothing changes.
  for (const Case& c : cases) {
    bombStock[0] = c.stock;
    itemGauge[0] = c.gauge;
    RespawnPlayer(0);
    EXPECT_EQ(bombStock[0], c.wantStock) << c.stock << "/" << c.gauge;
    EXPECT_EQ(itemGauge[0], c.wantGauge) << c.stock << "/" << c.gauge;
  }
  EXPECT_EQ(playerInvincible[0], 180);
  EXPECT_EQ(playerFreeze[0], 40);
  EXPECT_EQ(playerRespawnTimer[0], 40);
  // Five respawns still leave the request at 1, so it is a flag and not a count.
  EXPECT_EQ(soundRequest[SE_SHIP_DOWN], 1);
}

}  // namespace
