// The handle tables themselves; the loaders that fill them are in assets.cpp.
#include "shell/assets.h"

#include "shell/registry.h"

// Zero means an empty entry, as does -1: the release routines act only on handles above 0, so the
// first load into an entry releases nothing.
int bgImage[2] = {};
int wallpaperImage[2] = {};
int titleImage = {};
int stageIconImage = {};
int frameImage = {};
// Three picture rows share this table: entry 0 is dat/warning0.bmp, 2-11 are the cells of
// dat/font4.bmp, 12-16 those of dat/maxmum.bmp.
int hudImages[17] = {};
int shipImages[3][30] = {};
int thrusterImages[2][4] = {};
int forceFieldImages[2] = {};
int optionImages[3][3][4] = {};
int shotImages[16][5] = {};
int specialShotImages[2][20] = {};
int powerShotImages[4][5] = {};
int bombImages[16] = {};
int effectImages[16] = {};
int explosionImages[3][8] = {};
int sceneryImages[4][2] = {};
int bulletImages[30][6] = {};
int kindImages[100][100] = {};
int stageMsgImages[2] = {};
int resultImages[6] = {};
int goImages[3] = {};
int messageFrameImage = {};
int messageImages[14] = {};
int soundHandle[50] = {};
int bgmHandle[3] = {};
// Runs parallel to soundHandle: ServeSoundRequests uses one index for both, so the two sizes must
// stay equal.
int soundRequest[50] = {};

// Each table defined above is registered once, in the same order.
REGISTER_GLOBAL(bgImage);
REGISTER_GLOBAL(wallpaperImage);
REGISTER_GLOBAL(titleImage);
REGISTER_GLOBAL(stageIconImage);
REGISTER_GLOBAL(frameImage);
REGISTER_GLOBAL(hudImages);
REGISTER_GLOBAL(shipImages);
REGISTER_GLOBAL(thrusterImages);
REGISTER_GLOBAL(forceFieldImages);
REGISTER_GLOBAL(optionImages);
REGISTER_GLOBAL(shotImages);
REGISTER_GLOBAL(specialShotImages);
REGISTER_GLOBAL(powerShotImages);
REGISTER_GLOBAL(bombImages);
REGISTER_GLOBAL(effectImages);
REGISTER_GLOBAL(explosionImages);
REGISTER_GLOBAL(sceneryImages);
REGISTER_GLOBAL(bulletImages);
REGISTER_GLOBAL(kindImages);
REGISTER_GLOBAL(stageMsgImages);
REGISTER_GLOBAL(resultImages);
REGISTER_GLOBAL(goImages);
REGISTER_GLOBAL(messageFrameImage);
REGISTER_GLOBAL(messageImages);
REGISTER_GLOBAL(soundHandle);
REGISTER_GLOBAL(bgmHandle);
REGISTER_GLOBAL(soundRequest);
