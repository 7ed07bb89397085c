// The loaders: which file goes into which handle table, at start-up and per
// scene, and the once-per-pass serving of sound requests. Every load is a row
// of a table below; the routines only walk the tables.
#include <array>
#include <span>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace {

// Lets a lone handle stand in a row's cells field, which is a span. It keeps the address of the
// entry, not its value, so the row still reaches the live handle when it is loaded at run time.
// The entry must be a global for that address to be a compile-time constant.
constexpr std::span<int> One(int& entry) { return std::span<int>(&entry, 1); }

// ---- Start-up set ----------------------------------------------------------

constexpr PictureLoad COMMON_PICTURES[] = {
    // path                      count across down   w    h   cells
    {"dat/chr0.bmp",                30,  5,  6,  48,  72, shipImages[0]},
    {"dat/chr1.bmp",                30,  5,  6,  48,  72, shipImages[1]},
    {"dat/chr2.bmp",                30,  5,  6,  48,  72, shipImages[2]},
    {"dat/phontai0.bmp",             4,  4,  1,  12,  12, thrusterImages[0]},
    {"dat/phontai1.bmp",             4,  4,  1,  12,  12, thrusterImages[1]},
    {"dat/ff0.bmp",                  1,  1,  1, 144, 144, One(forceFieldImages[0])},
    {"dat/ff1.bmp",                  1,  1,  1, 144, 144, One(forceFieldImages[1])},
    {"dat/op.bmp",                  36, 12,  3,  24,  36, std::span<int>(&optionImages[0][0][0], 36)},
    {"dat/Ushot1.bmp",               4,  4,  1,  24,  24, shotImages[0]},
    {"dat/Ushot2.bmp",               4,  4,  1,  24,  24, shotImages[1]},
    {"dat/Ushot3.bmp",               4,  4,  1,  24,  24, shotImages[2]},
    {"dat/Ushot4.bmp",               4,  4,  1,  24,  36, shotImages[3]},
    {"dat/Ulz1.bmp",                 4,  1,  4,  96,  96, shotImages[8]},
    {"dat/Ulz2.bmp",                 4,  1,  4,  96,  48, shotImages[9]},
    {"dat/Ulz3.bmp",                 4,  1,  4,  96,  48, shotImages[10]},
    {"dat/Ulz4.bmp",                 4,  1,  4,  96,  48, shotImages[11]},
    {"dat/Yshot1.bmp",               4,  4,  1,  24,  24, shotImages[4]},
    {"dat/Yshot2.bmp",               4,  4,  1,  24,  24, shotImages[5]},
    {"dat/Yshot3.bmp",               4,  4,  1,  24,  24, shotImages[6]},
    {"dat/Yshot4.bmp",               4,  4,  1,  24,  36, shotImages[7]},
    {"dat/Ylz1.bmp",                 4,  1,  4,  96,  96, shotImages[12]},
    {"dat/Ylz2.bmp",                 4,  1,  4,  96,  48, shotImages[13]},
    {"dat/Ylz3.bmp",                 4,  1,  4,  96,  48, shotImages[14]},
    {"dat/Ylz4.bmp",                 4,  1,  4,  96,  48, shotImages[15]},
    {"dat/GOshot1.bmp",              4,  4,  1,  24,  48, specialShotImages[0]},
    {"dat/YAshot1.bmp",              4,  4,  1,  24,  48, specialShotImages[1]},
    {"dat/PUshot1.bmp",              4,  4,  1,  24,  24, powerShotImages[0]},
    {"dat/PUshot2.bmp",              4,  4,  1,  24,  24, powerShotImages[1]},
    {"dat/PUshot3.bmp",              4,  4,  1,  24,  24, powerShotImages[2]},
    {"dat/maxmum.bmp",               5,  1,  5, 180,  24, std::span<int>(hudImages + 12, 5)},
    {"dat/bomb1.bmp",               16,  8,  2,  64,  64, bombImages},
    {"dat/bak0.bmp",                 8,  8,  1,  64,  64, explosionImages[0]},
    {"dat/bak1.bmp",                 8,  8,  1,  64,  64, explosionImages[1]},
    {"dat/bak2.bmp",                 8,  8,  1,  64,  64, explosionImages[2]},
    {"dat/zan1.bmp",                 2,  2,  1,  64,  64, sceneryImages[1]},
    {"dat/EBL00.bmp",                5,  5,  1,  64,  64, bulletImages[0]},
    {"dat/EBL01.bmp",                5,  5,  1,  48,  48, bulletImages[1]},
    {"dat/EBL02.bmp",                5,  5,  1,  24,  24, bulletImages[2]},
    {"dat/EBL03.bmp",                5,  5,  1,  32,  32, bulletImages[3]},
    {"dat/EBL04.bmp",                5,  5,  1,  32,  32, bulletImages[4]},
    {"dat/EBL05.bmp",                5,  5,  1,  32,  32, bulletImages[5]},
    {"dat/EBL06.bmp",                5,  5,  1,  16,  16, bulletImages[6]},
    {"dat/EBL07.bmp",                5,  5,  1,  16,  16, bulletImages[7]},
    {"dat/EBL08.bmp",                5,  5,  1,  12,  12, bulletImages[8]},
    {"dat/EBL09.bmp",                5,  5,  1,   8,   8, bulletImages[9]},
    {"dat/EBL10.bmp",                5,  5,  1,  64,  64, bulletImages[10]},
    {"dat/EBL11.bmp",                5,  5,  1,  48,  48, bulletImages[11]},
    {"dat/EBL12.bmp",                5,  5,  1,  24,  24, bulletImages[12]},
    {"dat/EBL13.bmp",                5,  5,  1,  32,  32, bulletImages[13]},
    {"dat/EBL14.bmp",                5,  5,  1,  32,  32, bulletImages[14]},
    {"dat/EBL15.bmp",                5,  5,  1,  32,  32, bulletImages[15]},
    {"dat/EBL16.bmp",                5,  5,  1,  16,  16, bulletImages[16]},
    {"dat/EBL17.bmp",                5,  5,  1,  16,  16, bulletImages[17]},
    {"dat/EBL18.bmp",                5,  5,  1,  12,  12, bulletImages[18]},
    {"dat/EBL19.bmp",                5,  5,  1,   8,   8, bulletImages[19]},
    {"dat/EBL20.bmp",                5,  5,  1,  48,  48, bulletImages[20]},
    {"dat/EBL21.bmp",                5,  5,  1,  48,  48, bulletImages[21]},
    {"dat/EBL22.bmp",                5,  5,  1,  24,  24, bulletImages[22]},
    {"dat/EBL23.bmp",                5,  5,  1,  12,  12, bulletImages[23]},
    {"dat/efc1.bmp",                 4,  4,  1,  24,  24, effectImages},
    {"dat/warning0.bmp",             1,  1,  1, 360,  80, std::span<int>(hudImages, 1)},
    {"dat/f.bmp",                    0,  0,  0, 480, 480, One(frameImage)},
    // kindImages rows 0-19 serve the small kinds of every stage.
    {"dat/zako000.bmp",              8,  4,  2,  32,  64, kindImages[0]},
    {"dat/uti.bmp",                  4,  4,  1,  32,  32, kindImages[1]},
    {"dat/pow0.bmp",                16,  4,  4,  48,  48, kindImages[2]},
    {"dat/powup.bmp",                4,  1,  4,  48,  24, kindImages[3]},
    {"dat/vemo.bmp",                11,  1, 11,  48,  24, kindImages[4]},
    {"dat/pts0.bmp",                 9,  1,  9,  48,  12, kindImages[5]},
    {"dat/pts1.bmp",                 4,  1,  4,  48,  24, kindImages[6]},
    {"dat/zako007.bmp",              5,  5,  1,  48,  48, kindImages[7]},
    {"dat/zako008.bmp",              5,  5,  1,  48,  48, kindImages[8]},
    {"dat/zako009.bmp",              5,  5,  1,  48,  48, kindImages[9]},
    {"dat/zako010.bmp",             16,  4,  4,  48,  48, kindImages[10]},
    {"dat/zako011.bmp",             25,  5,  5,  48,  48, kindImages[11]},
    {"dat/zako012.bmp",             25,  5,  5,  48,  48, kindImages[12]},
    {"dat/f123.bmp",                40, 10,  4,  12,  12, kindImages[13]},
    {"dat/fabc.bmp",                90, 30,  3,  12,  12, kindImages[14]},
    {"dat/zako015.bmp",             64,  4, 16,  48,  48, kindImages[15]},
    {"dat/zako016.bmp",             16,  1, 16,  48,  48, kindImages[16]},
    {"dat/zako017.bmp",              5,  5,  1,  48,  48, kindImages[17]},
    {"dat/zako018.bmp",              5,  5,  1,  96,  96, kindImages[18]},
    {"dat/zako019.bmp",              4,  4,  1,  24,  24, kindImages[19]},
};

// Index wallpaperChoice - 1.
constexpr PictureLoad WALLPAPERS[] = {
    {"dat/wp01.bmp", 0, 0, 0, 640, 480, One(wallpaperImage[0])},
    {"dat/wp02.bmp", 0, 0, 0, 640, 480, One(wallpaperImage[0])},
    {"dat/wp03.bmp", 0, 0, 0, 640, 480, One(wallpaperImage[0])},
};

// dat/font4.bmp goes to hudImages 2-11, just below the five cells of dat/maxmum.bmp at 12-16, so
// neither row can grow without moving the other. The two bgImage entries are shared with the scene
// sets, which later replace or release what is loaded here.
constexpr PictureLoad MENU_PICTURES[] = {
    {"dat/t.bmp",      0,  0, 0, 360, 480, One(titleImage)},
    {"dat/font4.bmp", 10, 10, 1,  24,  24, std::span<int>(hudImages + 2, 10)},
    {"dat/psel.bmp",   0,  0, 0, 640, 528, One(bgImage[0])},
    {"dat/pselbg.bmp", 0,  0, 0, 500, 480, One(bgImage[1])},
};

// soundHandle[i] is "dat/seNN.wav" with NN = i, for i = 0..40.
constexpr int EFFECT_FILE_COUNT = 41;

// Each path takes 13 chars: the 12 of "dat/se00.wav" and the terminating zero. The struct is there
// because a function cannot return a bare array.
struct EffectPaths {
  char text[EFFECT_FILE_COUNT][13];
};

// Copies the stem with its terminator, then overwrites the two digits at positions 6 and 7. For i
// = 27 these become '2' and '7', giving "dat/se27.wav". Two digits are enough up to index 99.
constexpr EffectPaths MakeEffectPaths() {
  EffectPaths paths{};
  for (int i = 0; i < EFFECT_FILE_COUNT; ++i) {
    const char stem[] = "dat/se00.wav";
    for (int c = 0; c < 13; ++c) paths.text[i][c] = stem[c];
    paths.text[i][6] = static_cast<char>('0' + i / 10);
    paths.text[i][7] = static_cast<char>('0' + i % 10);
  }
  return paths;
}

// Must stay an object with static storage: the rows of EFFECT_LOADS hold pointers into this text,
// and a constant table cannot point at a temporary.
constexpr EffectPaths EFFECT_PATHS = MakeEffectPaths();

// Pairs path i with soundHandle[i], so a sound's number is its file number, its handle index and
// its request index at once. The loop point of -1 only fills the field, since ReloadEffect does
// not read it.
constexpr std::array<SoundLoad, EFFECT_FILE_COUNT> MakeEffectLoads() {
  std::array<SoundLoad, EFFECT_FILE_COUNT> rows{};
  for (int i = 0; i < EFFECT_FILE_COUNT; ++i) rows[i] = {EFFECT_PATHS.text[i], &soundHandle[i], -1};
  return rows;
}

constexpr std::array<SoundLoad, EFFECT_FILE_COUNT> EFFECT_LOADS = MakeEffectLoads();

// A loop point of 0 or more is passed to SetSoundLoopPoint, in milliseconds; -1 skips that call.
// The first row therefore loops back to 500 ms, while the other two keep whatever the load gave
// them.
constexpr SoundLoad COMMON_MUSIC[] = {
    {"dat/bgm15.wav", &bgmHandle[0], 500},  // the menu tune's first beat is an intro
    {"dat/bgm10.wav", &bgmHandle[1], -1},
    {"dat/bgm14.wav", &bgmHandle[2], -1},
};

// ---- Scene sets --------------------------------------------------------------

// A game started at stage 2 or 3 never passed the menus' load of these.
constexpr SoundLoad LATE_START_MUSIC[] = {
    {"dat/bgm10.wav", &bgmHandle[1], 0},
    {"dat/bgm14.wav", &bgmHandle[2], 0},
};

// Stages put their ground into bgImage[0] and their own icon into stageIconImage, and the ending
// releases all three handles. Coming back to the menus thus needs these loads again, although
// start-up has already read the first two files.
constexpr PictureLoad MENU_SCENE_PICTURES[] = {
    {"dat/psel.bmp",   0, 0, 0, 640, 528, One(bgImage[0])},
    {"dat/pselbg.bmp", 0, 0, 0, 500, 480, One(bgImage[1])},
    {"dat/ic01.bmp",   0, 0, 0, 360, 480, One(stageIconImage)},
};

// The same rows as COMMON_MUSIC, needed again because each stage replaces bgmHandle[0] and the
// ending replaces all three entries.
constexpr SoundLoad MENU_SCENE_MUSIC[] = {
    {"dat/bgm15.wav", &bgmHandle[0], 500},
    {"dat/bgm10.wav", &bgmHandle[1], -1},
    {"dat/bgm14.wav", &bgmHandle[2], -1},
};

// The stage opening and the two-player result. Every stage loads them, so that
// a game started at stage 2 or 3 has them for its stage-clear result.
constexpr PictureLoad STAGE_OVERLAYS[] = {
    {"dat/F_uri.bmp",      2, 2,  1, 180, 192, stageMsgImages},
    {"dat/F_res.bmp",      6, 2,  3, 180,  72, resultImages},
    {"dat/F_go.bmp",       3, 3,  1,  72, 120, goImages},
    {"dat/waku_m_01.bmp",  1, 1,  1, 360,  96, One(messageFrameImage)},
    {"dat/mes_01.bmp",    14, 1, 14, 360,  48, messageImages},
};

// The ground is one tall picture loaded whole, 480 x 7200 here and 480 x 10080 for stage 2. Only
// bgImage[0] is replaced; bgImage[1] keeps its menu picture through the stages.
constexpr PictureLoad STAGE1_PICTURES[] = {
    {"dat/9001.bmp", 0, 0, 0, 480, 7200, One(bgImage[0])},
    {"dat/ic01.bmp", 0, 0, 0, 360, 480, One(stageIconImage)},
};

// In the kind rows with numbered zako files, the last two digits of the file name are the
// kindImages row: zako152 fills row 52. A scene replaces only the rows it lists, so a row loaded
// by an earlier scene stays until another set loads the same one.
constexpr PictureLoad STAGE1_KIND_ROWS[] = {
    {"dat/zako120.bmp",  5, 5, 1,  48,  48, kindImages[20]},
    {"dat/zako121.bmp",  2, 2, 1, 144, 144, kindImages[21]},
    {"dat/zako151.bmp",  2, 2, 1,  96, 144, kindImages[51]},
    {"dat/zako152.bmp", 20, 4, 5,  48,  48, kindImages[52]},
    {"dat/zako157.bmp",  4, 4, 1,  48,  48, kindImages[57]},
    {"dat/zako158.bmp",  5, 5, 1,  48,  48, kindImages[58]},
    {"dat/zako159.bmp",  4, 4, 1,  48,  48, kindImages[59]},
    {"dat/zako160.bmp",  4, 4, 1,  48,  48, kindImages[60]},
    {"dat/zako161.bmp",  8, 4, 2,  24,  48, kindImages[61]},
    {"dat/zako162.bmp",  8, 4, 2,  24,  48, kindImages[62]},
    {"dat/zako180.bmp",  2, 2, 1, 180, 120, kindImages[80]},
    {"dat/zako190.bmp",  2, 2, 1, 192, 192, kindImages[90]},
    {"dat/zako191.bmp",  4, 4, 1,  48,  48, kindImages[91]},
    {"dat/zako192.bmp",  4, 4, 1,  48,  48, kindImages[92]},
    {"dat/zako193.bmp",  4, 4, 1,  48,  48, kindImages[93]},
};

// Loaded through the set's music field, after the pictures. Stages 2 and 3 use musicFirst instead,
// so their tune replaces bgmHandle[0] before any picture is loaded.
constexpr SoundLoad STAGE1_MUSIC[] = {{"dat/bgm01.wav", &bgmHandle[0], 0}};

constexpr SoundLoad STAGE2_MUSIC[] = {{"dat/bgm02.wav", &bgmHandle[0], 0}};

constexpr PictureLoad STAGE2_PICTURES[] = {
    {"dat/9002.bmp", 0, 0, 0, 480, 10080, One(bgImage[0])},
    {"dat/ic02.bmp", 0, 0, 0, 360, 480, One(stageIconImage)},
};

// Many of these rows reuse a stage 1 row with another cell count or size: row 52 had 20 cells of
// 48 x 48 and here gets 2 of 144 x 96. Only the entries below the new count are released and
// refilled, so drawing code must stay within the count of the current stage.
constexpr PictureLoad STAGE2_KIND_ROWS[] = {
    {"dat/zako221.bmp",  2,  2, 1, 144,  96, kindImages[21]},
    {"dat/zako222.bmp",  2,  2, 1, 144,  96, kindImages[22]},
    {"dat/zako223.bmp",  2,  2, 1,  72,  48, kindImages[23]},
    {"dat/zako250.bmp",  2,  2, 1,  72, 144, kindImages[50]},
    {"dat/zako251.bmp",  2,  2, 1,  72, 144, kindImages[51]},
    {"dat/zako252.bmp",  2,  2, 1, 144,  96, kindImages[52]},
    {"dat/zako253.bmp",  2,  2, 1,  48,  48, kindImages[53]},
    {"dat/zako254.bmp",  2,  2, 1,  48,  48, kindImages[54]},
    {"dat/zako255.bmp",  2,  2, 1,  72,  72, kindImages[55]},
    {"dat/zako257.bmp",  4,  1, 4, 528,  72, kindImages[57]},
    {"dat/zako259.bmp",  1,  1, 1,  48,  72, kindImages[59]},
    {"dat/zako260.bmp", 16, 16, 1,  48,  72, kindImages[60]},
    {"dat/zako261.bmp",  1,  1, 1,  48,  72, kindImages[61]},
    {"dat/zako280.bmp",  3,  3, 1, 216, 216, kindImages[80]},
    {"dat/zako281.bmp",  2,  2, 1,  48,  48, kindImages[81]},
    {"dat/zako282.bmp",  5,  5, 1,  48,  48, kindImages[82]},
    {"dat/zako290.bmp",  2,  2, 1,  96, 192, kindImages[90]},
    {"dat/zako291.bmp",  4,  4, 1,  24,  48, kindImages[91]},
    {"dat/zako292.bmp",  2,  2, 1,  96,  96, kindImages[92]},
    {"dat/zako293.bmp",  2,  2, 1,  96,  96, kindImages[93]},
    {"dat/zako294.bmp",  5,  5, 1,  48,  48, kindImages[94]},
    {"dat/zako295.bmp",  4,  4, 1,  72,  72, kindImages[95]},
    {"dat/zako296.bmp",  4,  4, 1,  72,  72, kindImages[96]},
    {"dat/zako298.bmp",  8,  8, 1,  72,  96, kindImages[98]},
};

constexpr SoundLoad STAGE3_MUSIC[] = {{"dat/bgm03.wav", &bgmHandle[0], 0}};

constexpr PictureLoad STAGE3_PICTURES[] = {
    {"dat/9003.bmp", 0, 0, 0, 480, 7200, One(bgImage[0])},
    {"dat/ic03.bmp", 0, 0, 0, 360, 480, One(stageIconImage)},
};

// Row 56 comes closest to the limit of 100 entries per kindImages row: zako356 is a 6 x 16 sheet
// with 96 cells. A sheet with more than 100 cells would be rejected by RowsFit when compiling.
constexpr PictureLoad STAGE3_KIND_ROWS[] = {
    {"dat/zako320.bmp",  4,  4,  1,  48,  48, kindImages[20]},
    {"dat/zako321.bmp",  2,  2,  1,  96,  72, kindImages[21]},
    {"dat/zako322.bmp",  2,  2,  1, 128, 128, kindImages[22]},
    {"dat/zako350.bmp", 18,  2,  9,  48,  48, kindImages[50]},
    {"dat/zako351.bmp", 16, 16,  1,  48,  48, kindImages[51]},
    {"dat/zako352.bmp", 18,  2,  9, 120, 120, kindImages[52]},
    {"dat/zako353.bmp",  8,  8,  1, 120, 120, kindImages[53]},
    {"dat/zako354.bmp", 16, 16,  1,  96,  96, kindImages[54]},
    {"dat/zako355.bmp",  8,  8,  1,  48,  48, kindImages[55]},
    {"dat/zako356.bmp", 96,  6, 16,  48,  48, kindImages[56]},
    {"dat/zako357.bmp",  2,  2,  1, 180, 180, kindImages[57]},
    {"dat/zako358.bmp",  4,  2,  2, 192, 144, kindImages[58]},
    {"dat/zako359.bmp",  2,  2,  1,  96, 144, kindImages[59]},
    {"dat/zako360.bmp",  4,  2,  2,  48,  72, kindImages[60]},
    {"dat/zako361.bmp",  2,  2,  1,  48,  48, kindImages[61]},
    {"dat/zako362.bmp",  5,  5,  1,  48,  72, kindImages[62]},
    {"dat/zako363.bmp",  4,  2,  2, 168,  96, kindImages[63]},
    {"dat/zako364.bmp",  5,  5,  1,  48,  72, kindImages[64]},
    {"dat/zako365.bmp",  4,  4,  1,  48,  48, kindImages[65]},
    {"dat/zako366.bmp",  6,  2,  3, 168, 192, kindImages[66]},
    {"dat/zako367.bmp",  2,  2,  1,  72, 120, kindImages[67]},
    {"dat/zako368.bmp",  4,  4,  1,  48,  72, kindImages[68]},
    {"dat/zako381.bmp",  2,  2,  1,  48,  48, kindImages[81]},
    {"dat/zako382.bmp",  5,  5,  1,  48,  48, kindImages[82]},
    {"dat/zako390.bmp",  4,  4,  1, 192, 336, kindImages[90]},
    {"dat/zako391.bmp",  2,  2,  1, 192,  72, kindImages[91]},
    {"dat/zako392.bmp",  4,  4,  1,  72,  72, kindImages[92]},
    {"dat/zako393.bmp",  4,  4,  1,  72,  72, kindImages[93]},
    {"dat/zako394.bmp",  4,  4,  1,  72,  72, kindImages[94]},
    {"dat/zako395.bmp",  4,  4,  1,  72,  72, kindImages[95]},
    {"dat/zako396.bmp", 80, 10,  8,  24,  48, kindImages[96]},
    {"dat/zako397.bmp", 64,  8,  8,  24,  48, kindImages[97]},
    {"dat/zako398.bmp",  2,  2,  1,  96, 144, kindImages[98]},
    {"dat/zako399.bmp", 12,  4,  3,  48,  48, kindImages[99]},
};

// These take the entries that hold bgm10 and bgm14 during the menus and stages. Those two tunes
// are gone after the ending until MENU_SCENE_MUSIC, or the late-start rows, load them again.
constexpr SoundLoad ENDING_MUSIC_FIRST[] = {
    {"dat/bgm32.wav", &bgmHandle[1], 0},
    {"dat/bgm33.wav", &bgmHandle[2], 0},
};

// The ending is drawn on black: no ground, no backdrop, no stage icon.
constexpr int* const ENDING_RELEASED_PICTURES[] = {&bgImage[0], &bgImage[1], &stageIconImage};

constexpr PictureLoad ENDING_KIND_ROWS[] = {
    {"dat/zako850.bmp", 1, 1, 1, 360, 480, kindImages[50]},
    {"dat/zako851.bmp", 5, 5, 1,  16,  24, kindImages[51]},
    {"dat/zako855.bmp", 2, 1, 2, 256, 192, kindImages[55]},
};

constexpr SoundLoad ENDING_MUSIC[] = {{"dat/bgm21.wav", &bgmHandle[0], 0}};

// Kept apart from ENDING_KIND_ROWS because LoadSceneAssets loads these after the music, as the
// last step of the set.
constexpr PictureLoad ENDING_KIND_ROWS_LAST[] = {
    {"dat/zako870.bmp",  5, 1,  5, 256, 384, kindImages[70]},
    {"dat/zako871.bmp", 10, 1, 10, 256, 192, kindImages[71]},
    {"dat/zako880.bmp", 10, 1, 10, 360, 144, kindImages[80]},
};

// Sets are found by their code, not by position: the ending has code 8 but index 4. An empty span
// makes its loading step do nothing, so a scene leaves out what it does not need.
constexpr SceneSet SCENE_SETS[] = {
    // code, music first, released pictures, pictures, overlays, kind rows, music, kind rows last
    {0, {}, {}, MENU_SCENE_PICTURES, {}, {}, MENU_SCENE_MUSIC, {}},
    {1, {}, {}, STAGE1_PICTURES, STAGE_OVERLAYS, STAGE1_KIND_ROWS, STAGE1_MUSIC, {}},
    {2, STAGE2_MUSIC, {}, STAGE2_PICTURES, STAGE_OVERLAYS, STAGE2_KIND_ROWS, {}, {}},
    {3, STAGE3_MUSIC, {}, STAGE3_PICTURES, STAGE_OVERLAYS, STAGE3_KIND_ROWS, {}, {}},
    {8, ENDING_MUSIC_FIRST, ENDING_RELEASED_PICTURES, {}, {}, ENDING_KIND_ROWS, ENDING_MUSIC,
     ENDING_KIND_ROWS_LAST},
};

// Plain aggregate initialization, so the order must follow the fields of AssetLoadTables; several
// neighbours have the same type and could be swapped without a compile error. The loaders and
// ListAssetFiles both read this one object, which keeps the file list in step with what is loaded.
constexpr AssetLoadTables ASSET_LOAD_TABLES = {
    COMMON_PICTURES, WALLPAPERS, MENU_PICTURES, EFFECT_LOADS, COMMON_MUSIC, LATE_START_MUSIC, SCENE_SETS,
};

// Every row fits its destination, so no load can write past a table.
constexpr bool RowsFit(std::span<const PictureLoad> rows) {
  // A count of 0 marks a whole picture, and LoadPictureRow still writes to cells[0], so the span
  // must not be empty even then.
  for (const PictureLoad& row : rows) {
    if (row.count < 0 || row.cells.empty()) return false;
    // A sheet must fit both ways: its count may exceed neither the destination nor the grid.
    // dat/zako396.bmp passes with 80 cells, from a 10 x 8 grid into a row of 100 entries.
    if (row.count > 0 &&
        (static_cast<std::size_t>(row.count) > row.cells.size() || row.count > row.across * row.down)) {
      return false;
    }
    // Whole pictures need a size too: their load ignores it, but ListAssetFiles reports it as the
    // size the file must have.
    if (row.w <= 0 || row.h <= 0) return false;
  }
  return true;
}

// Covers each picture span of the tables. Sound rows are left out because each fills exactly one
// handle through a pointer. A new picture span in SceneSet has to be added here by hand, as well
// as in LoadSceneAssets and ListAssetFiles.
constexpr bool TablesFit(const AssetLoadTables& t) {
  if (!RowsFit(t.commonPictures) || !RowsFit(t.wallpapers) || !RowsFit(t.menuPictures)) return false;
  for (const SceneSet& s : t.scenes) {
    if (!RowsFit(s.pictures) || !RowsFit(s.overlays) || !RowsFit(s.kindRows) || !RowsFit(s.kindRowsLast)) {
      return false;
    }
  }
  return true;
}

// Checked while compiling, so a row that does not fit stops the build instead of writing past a
// table at run time.
static_assert(TablesFit(ASSET_LOAD_TABLES));
// LoadCommonAssets accepts wallpaperChoice 1 to 3 as literal numbers, so a change in the number of
// rows must be matched there.
static_assert(std::size(WALLPAPERS) == 3);

// ---- Walking the tables ----------------------------------------------------

void LoadPictureRow(const PictureLoad& row) {
  // Whole pictures go through ReloadGraphic, which releases the old handle itself.
  if (row.count == 0) {
    ReloadGraphic(row.cells[0], row.path);
    return;
  }
  // The divided load writes new handles over the old ones, so these must be released first or they
  // could no longer be freed. Entries from count upward are not touched.
  for (int i = 0; i < row.count; ++i) ReleaseGraphicEntry(row.cells[i]);
  LoadDividedGraphicFile(row.path, row.count, row.across, row.down, row.w, row.h, row.cells, 0);
}

void LoadPictureRows(std::span<const PictureLoad> rows) {
  for (const PictureLoad& row : rows) LoadPictureRow(row);
}

void LoadMusicRows(std::span<const SoundLoad> rows) {
  for (const SoundLoad& row : rows) ReloadMusic(*row.handle, row.path, row.loopPointMs);
}

// The effect counterpart of ReloadMusic: it frees the old handle without stopping it first and
// sets no loop point. The entry needs no -1 in between, as the load result overwrites it at once.
void ReloadEffect(int& entry, const char* path) {
  if (entry > 0) ReleaseSound(entry, 0);
  entry = LoadSoundMemBase(path, 3, -1);
}

// Applies seVolume to the whole table, not only to the 41 entries with a row. It has to run after
// the effects are loaded, because the volume is set per handle and a reload brings new handles.
void SetEffectVolumes() {
  for (int handle : soundHandle) SetSoundVolume(seVolume, handle);
}

void SetMusicVolumes() {
  for (int handle : bgmHandle) SetSoundVolume(bgmVolume, handle);
}

}  // namespace

const AssetLoadTables& AssetLoads() { return ASSET_LOAD_TABLES; }

// Safe to repeat: the entry becomes -1, and only values above 0 are released, so the same handle
// is not freed twice. Both 0 from start-up and -1 count as empty.
void ReleaseGraphicEntry(int& entry) {
  if (entry > 0) ReleaseGraphic(entry, 0);
  entry = -1;
}

// The tune may still be playing when its entry is replaced, so it is stopped before its handle is
// released.
void ReleaseMusicEntry(int& entry) {
  if (entry > 0) {
    StopSoundHandle(entry);
    ReleaseSound(entry, 0);
  }
  entry = -1;
}

// The old picture must go first, since the assignment would overwrite its only handle in the
// table. The load result is stored unchecked; a value of 0 or below is treated as empty by the
// next release.
void ReloadGraphic(int& entry, const char* path) {
  ReleaseGraphicEntry(entry);
  entry = LoadGraphicFile(path, 0);
}

void ReloadMusic(int& entry, const char* path, int loopPointMs) {
  ReleaseMusicEntry(entry);
  entry = LoadSoundMemBase(path, 3, -1);
  // Comes after the load because the loop point belongs to the new handle. A value of 0 still
  // makes the call; only a negative one leaves it out.
  if (loopPointMs >= 0) SetSoundLoopPoint(loopPointMs, entry);
}

// Fills the tables once for all scenes; the scene sets later replace the shared entries. Each
// volume call follows the loads of its own group, since it must reach the new handles. Music is
// loaded last, after pictures and effects.
void LoadCommonAssets() {
  const AssetLoadTables& t = ASSET_LOAD_TABLES;
  LoadPictureRows(t.commonPictures);
  // The choice counts from 1, so 2 loads row 1, dat/wp02.bmp. Any other value loads no wallpaper
  // and leaves wallpaperImage[0] as it was.
  if (wallpaperChoice >= 1 && wallpaperChoice <= 3) LoadPictureRow(t.wallpapers[wallpaperChoice - 1]);
  LoadPictureRows(t.menuPictures);
  for (const SoundLoad& row : t.effects) ReloadEffect(*row.handle, row.path);
  SetEffectVolumes();
  LoadMusicRows(t.commonMusic);
  SetMusicVolumes();
}

// Replaces only what the matching set names; other entries keep their handles from start-up or an
// earlier scene. With a code that no set has, just the late-start music and the volumes are
// handled.
void LoadSceneAssets(int code) {
  const AssetLoadTables& t = ASSET_LOAD_TABLES;
  // Runs before the set, so a set that names the same entries wins: the ending would replace both
  // tunes again. The flag is not cleared here, so while it is 1 each call repeats this load.
  if (lateStart == 1) LoadMusicRows(t.lateStartMusic);
  for (const SceneSet& set : t.scenes) {
    if (set.code != code) continue;
    // The order of these steps is the order of the fields in SCENE_SETS, and ListAssetFiles
    // repeats it for its list. Change it in both places.
    LoadMusicRows(set.musicFirst);
    for (int* entry : set.releasedPictures) ReleaseGraphicEntry(*entry);
    LoadPictureRows(set.pictures);
    LoadPictureRows(set.overlays);
    LoadPictureRows(set.kindRows);
    LoadMusicRows(set.music);
    LoadPictureRows(set.kindRowsLast);
  }
  SetMusicVolumes();
  SetEffectVolumes();
}

// A request is a number per sound: 0 for none, 1 to play at seVolume, and above 1 to play at that
// number as the volume, so 120 plays at 120. With one number per sound, several requests in the
// same pass give a single start, and the last value written decides the volume.
void ServeSoundRequests() {
  for (int i = 0; i < static_cast<int>(std::size(soundRequest)); ++i) {
    int request = soundRequest[i];
    if (request == 1) {
      StartSound(soundHandle[i], 1, 1);
      SetSoundVolume(seVolume, soundHandle[i]);
    } else if (request > 1) {
      StartSound(soundHandle[i], 1, 1);
      SetSoundVolume(request, soundHandle[i]);
    }
    // Clearing the entry makes a request play once; without it the sound would start again on each
    // pass. Negative values are dropped here without a sound.
    soundRequest[i] = 0;
  }
}
