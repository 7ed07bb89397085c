// Picture and sound handle tables, the sound-effect numbers and the loaders.
#pragma once

#include <span>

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

// Loads into a table entry that may already hold a handle: the old picture or
// sound is released first (music stopped first), so that nothing stays loaded
// but what the tables hold. A released entry holds -1.
void ReloadGraphic(int& entry, const char* path);
void ReloadMusic(int& entry, const char* path, int loopPointMs);  // loopPointMs -1: not set
void ReleaseGraphicEntry(int& entry);
void ReleaseMusicEntry(int& entry);

// ---- The load tables, one row per file ----------------------------------
// Read by the loaders and by the file list (asset_files.h).

// A sheet of count cells, across x down, each w x h, cut left to right then top
// to bottom into the first count entries of cells. A row with count 0 is one
// whole picture, w x h, into cells[0].
struct PictureLoad {
  const char* path;
  int count, across, down, w, h;
  std::span<int> cells;
};

// A sound with three play buffers into *handle; loopPointMs -1 leaves the
// loop point alone.
struct SoundLoad {
  const char* path;
  int* handle;
  int loopPointMs;
};

// What LoadSceneAssets does for one scene code, in this order.
struct SceneSet {
  int code;
  std::span<const SoundLoad> musicFirst;
  std::span<int* const> releasedPictures;
  std::span<const PictureLoad> pictures;
  std::span<const PictureLoad> overlays;  // stage opening and result pictures
  std::span<const PictureLoad> kindRows;
  std::span<const SoundLoad> music;
  std::span<const PictureLoad> kindRowsLast;
};

struct AssetLoadTables {
  // LoadCommonAssets, in this order.
  std::span<const PictureLoad> commonPictures;  // sheets, HUD, frame, kind rows 0-19
  std::span<const PictureLoad> wallpapers;      // the one of wallpaperChoice 1..3
  std::span<const PictureLoad> menuPictures;    // title, font digits, menu backgrounds
  std::span<const SoundLoad> effects;           // soundHandle[0..40]
  std::span<const SoundLoad> commonMusic;
  // LoadSceneAssets.
  std::span<const SoundLoad> lateStartMusic;
  std::span<const SceneSet> scenes;
};

const AssetLoadTables& AssetLoads();
