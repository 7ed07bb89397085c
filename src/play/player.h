// Per-player tables (index 0 is pad 1, index 1 is pad 2), the ship types and
// the ship's own per-frame routines.
#pragma once

extern int playerActive[2];
extern int playerShip[2];
extern int playerPaused[2];
extern int playerExtends[2];
extern int gameOverTimer[2];
extern int playerBankTimer[2];
extern int playerRespawnTimer[2];
extern int playerInvincible[2];
extern int mainShotCooldown[2];
extern int bombCooldown[2];
extern int optionShotCooldown[2];
extern int playerFreeze[2];
extern int shotPowerLevel[2];
extern int bombStock[2];
extern int itemGauge[2];
extern int barrierTimer[2];
extern int itemCount[2][11];
extern int playerShieldTimer[2];
extern int playerImage[2];
extern int playerLives[2];
extern int playerScore[2];
extern int cancelCount[2];
extern double playerX[2];
extern double playerY[2];
extern double playerRadius[2];
extern double shipScale[2];
extern double shipSpin[2];
extern double playerMoveDir[2];
extern double playerSpeed[2];
extern double playerSlowSpeed[2];
extern double playerCurSpeed[2];
extern double shieldScale[2];
extern double shieldAngle[2];
extern int thrusterTick[2];
extern int thrusterCell[2];
extern int shipAnimTick[2];
extern int shipAnimCell[2];
extern int shipAnimCells[2];
extern int shipAnimPeriod[2];
extern int selectStep[2];
extern int lifeIconTick[2];
extern int lifeIconCell[2];

// The option each ship carries.
extern int optionMode[2];
extern int optionImage[2];
extern double optionX[2];
extern double optionY[2];
extern double optionRadius[2];
extern double optionAngle[2];
extern double optionTurnSpeed[2];
extern double shipTrailX[2][60];
extern double shipTrailY[2][60];

// Hit radius of a ship, and the step that a ship and its shots take toward
// the next extra life.
constexpr double PLAYER_HIT_RADIUS = 1.0;
constexpr int EXTEND_SCORE_STEP = 1000000;

// The cell of a ship row of shipImages shown while going down (also the life
// icon).
constexpr int SHIP_WRECK_CELL = 25;

// Full set-up of player p at a game start; the select scene calls it for both
// indices, joined or not, after it has chosen playerShip and optionMode.
void InitPlayer(int p, int ship);
// Position, ship-type values, timers and draw values.
void InitPlayerShip(int p, int ship);
// Speed, freeze, movement, direction and bank, clamps.
void MovePlayer(int p);
// playerImage from the bank, the held direction, the animation and the blink.
void SelectPlayerPicture(int p);
// The per-frame count-downs (playerFreeze is counted by MovePlayer).
void TickPlayerTimers(int p);
// After a lost life with lives left: the ship stays where it was hit.
void RespawnPlayer(int p);

// The option: type 0 circles the ship, types 1 and 2 follow its trail.
void UpdatePlayerOptions(int p);
void SelectOptionPicture(int p);
