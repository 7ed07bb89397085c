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
