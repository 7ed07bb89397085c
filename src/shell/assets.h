// Picture and sound handle tables, the sound-effect numbers and the loaders.
#pragma once

extern int bgImage[2];
extern int wallpaperImage[2];
extern int titleImage;
extern int stageIconImage;
extern int frameImage;
extern int hudImages[17];
extern int shipImages[3][30];
extern int thrusterImages[2][4];
extern int forceFieldImages[2];
extern int optionImages[3][3][4];
extern int shotImages[16][5];
extern int specialShotImages[2][20];
extern int powerShotImages[4][5];
extern int bombImages[16];
extern int effectImages[16];
extern int explosionImages[3][8];
extern int sceneryImages[4][2];
extern int bulletImages[30][6];
extern int kindImages[100][100];
extern int stageMsgImages[2];
extern int resultImages[6];
extern int goImages[3];
extern int messageFrameImage;
extern int messageImages[14];
extern int soundHandle[50];
extern int bgmHandle[3];

// One entry per effect: 0 idle, 1 play at seVolume, above 1 play at that volume.
extern int soundRequest[50];

enum SoundEffect {
  SE_MAIN_SHOT = 0,
  SE_OPTION_SHOT = 1,
  SE_EXPLOSION = 2,
  SE_BIG_EXPLOSION = 4,
  SE_BOSS_EXPLOSION = 5,
  SE_ENDING = 6,
  SE_SHOT_HIT = 8,
  SE_DECIDE = 12,
  SE_ITEM = 16,
  SE_GAUGE_ITEM = 18,
  SE_POWER_UP = 20,
  SE_SHIP_DOWN = 23,
  SE_PAUSE = 24,
  SE_CURSOR = 27,
  SE_BOSS_SPIN = 29,
  SE_COUNT = 30,
  SE_EXTEND = 31,
  SE_ENEMY_SHOT = 33,
  SE_ARM_LAUNCH = 38,
  SE_GAME_OVER = 39,
  SE_WARNING = 40,  // started directly by the boss-area scripts
};

void LoadCommonAssets();
void LoadSceneAssets(int code);  // 0 menus, 1-3 stage, 8 ending
void ServeSoundRequests();
