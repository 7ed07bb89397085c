/*
 * Checks the asset list, the generated data files and the loaders that fill the handle tables. The
 * list is tested by itself for duplicates, totals and sheet sizes, then against the headers of the
 * files in the build folder. The loader tests run headless in a temporary folder filled once from
 * that same list with blank pictures and silent sounds. Each of them starts the platform anew with
 * zeroed tables, and what a loader did is judged from the platform's call log and by comparing the
 * handles in the tables with the platform's live count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/asset_files.h"
#include "shell/assets.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace {

// Low byte first, from four readable bytes. The top byte is made unsigned before the shift, since
// a value of 128 or more moved up 24 bits does not fit an int.
std::uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Returns at most n bytes: a shorter file gives what it has, and one that cannot be opened gives
// none. The checkers below therefore call an empty file missing too.
std::vector<unsigned char> ReadHead(const std::string& path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(n);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Empty when the file is a 24-bit uncompressed BMP of exactly w x h, else why not.
std::string CheckBmp(const std::string& path, int w, int h) {
  // The 14-byte file header and the 40-byte info header together make 54 bytes, and each field
  // read below lies within them.
  std::vector<unsigned char> b = ReadHead(path, 54);
  if (b.empty()) return "missing";
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return "not a BMP";
  int width = static_cast<std::int32_t>(Le32(&b[18]));
  int height = static_cast<std::int32_t>(Le32(&b[22]));
  // A negative height marks rows stored top down; the picture is still that many rows high.
  if (height < 0) height = -height;
  if (Le16(&b[28]) != 24 || Le32(&b[30]) != 0) return "not 24-bit uncompressed";
  if (width != w || height != h) {
    return std::to_string(width) + "x" + std::to_string(height) + ", wanted " + std::to_string(w) + "x" +
           std::to_string(h);
  }
  return "";
}

// Empty when the file is a RIFF WAVE of 16-bit PCM, else why not.
std::string CheckWav(const std::string& path) {
  // Only the head is searched, so a fmt chunk that starts beyond these 4096 bytes counts as
  // absent.
  std::vector<unsigned char> b = ReadHead(path, 4096);
  if (b.empty()) return "missing";
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return "not RIFF WAVE";
  }
  // Chunks follow the 12 bytes of RIFF, size and WAVE. Each has a four-byte name and a four-byte
  // length before its body, so at least 8 bytes must remain to read one.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = Le32(&b[at + 4]);
    if (std::string(b.begin() + at, b.begin() + at + 4) == "fmt ") {
      // The 8-byte chunk header and 16 bytes of format fields are needed; the bits per sample are
      // the last two of them, at offset 22.
      if (at + 24 > b.size()) return "short fmt chunk";
      if (Le16(&b[at + 8]) != 1 || Le16(&b[at + 22]) != 16) return "not 16-bit PCM";
      return "";
    }
    // A body of odd length is followed by one padding byte: a 5-byte chunk moves the position by 8
    // + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return "no fmt chunk";
}

}  // namespace

TEST(AssetFiles, ListNamesEachFileOnceWithTheSheetSizes) {
  std::vector<AssetFile> files = ListAssetFiles();
  std::set<std::string> paths;
  int pictures = 0, sounds = 0;
  for (const AssetFile& f : files) {
    // insert reports false for a path already in the set, so a second entry for a file fails
    // whatever sizes it gives.
    EXPECT_TRUE(paths.insert(f.path).second) << f.path << " listed twice with different sizes";
    (f.kind == AssetFileKind::Picture ? pictures : sounds) += 1;
  }
  // 41 effects and 9 tunes; pictures: 82 start-up, 3 wallpapers, 4 menu, 3 icons,
  // 3 grounds, 5 overlays, 79 stage and ending rows, and the settings picture.
  EXPECT_EQ(sounds, 50);
  EXPECT_EQ(pictures, 180);

  // The size is that of the whole picture file, as CheckBmp compares it, not of one cell.
  struct Case {
    const char* path;
    int w, h;
  };
  const Case cases[] = {
      {"dat/chr2.bmp", 240, 432},    {"dat/op.bmp", 288, 108},      {"dat/Ulz1.bmp", 96, 384},
      {"dat/Ushot4.bmp", 96, 36},    {"dat/maxmum.bmp", 180, 120},  {"dat/EBL09.bmp", 40, 8},
      {"dat/EBL21.bmp", 240, 48},    {"dat/vemo.bmp", 48, 264},     {"dat/fabc.bmp", 360, 36},
      {"dat/zako015.bmp", 192, 768}, {"dat/f.bmp", 480, 480},       {"dat/psel.bmp", 640, 528},
      {"dat/9002.bmp", 480, 10080},  {"dat/mes_01.bmp", 360, 672},  {"dat/F_res.bmp", 360, 216},
      {"dat/zako257.bmp", 528, 288}, {"dat/zako356.bmp", 288, 768}, {"dat/zako396.bmp", 240, 384},
      {"dat/zako880.bmp", 360, 1440}, {"dat/wp03.bmp", 640, 480},   {"t0.bmp", 640, 480},
  };
  for (const Case& c : cases) {
    // Without this flag a path absent from the list would match nothing in the inner loop and the
    // case would pass unchecked.
    bool found = false;
    for (const AssetFile& f : files) {
      if (f.path != c.path) continue;
      found = true;
      EXPECT_EQ(f.kind, AssetFileKind::Picture) << c.path;
      EXPECT_EQ(f.width, c.w) << c.path;
      EXPECT_EQ(f.height, c.h) << c.path;
    }
    EXPECT_TRUE(found) << c.path;
  }
  for (const char* tune : {"dat/bgm01.wav", "dat/bgm02.wav", "dat/bgm03.wav", "dat/bgm10.wav", "dat/bgm14.wav",
                           "dat/bgm15.wav", "dat/bgm21.wav", "dat/bgm32.wav", "dat/bgm33.wav", "dat/se00.wav",
                           "dat/se40.wav"}) {
    EXPECT_TRUE(paths.count(tune)) << tune;
  }
}

// NEEDS THE COMPLETE GENERATED DATA SET: this fails, naming each missing or
// wrongly sized file, until the generator writes every file the game loads.
TEST(GeneratedData, EveryListedFileExistsWithItsExactSize) {
  const std::string root = VELMORA_BUILD_DIR;
  // Faults are gathered rather than asserted one by one, so that a single failure message names
  // every file.
  std::vector<std::string> faults;
  for (const AssetFile& f : ListAssetFiles()) {
    std::string path = root + "/" + f.path;
    std::string why = f.kind == AssetFileKind::Picture ? CheckBmp(path, f.width, f.height) : CheckWav(path);
    if (!why.empty()) faults.push_back(f.path + ": " + why);
  }
  std::string report;
  for (const std::string& line : faults) report += "\n  " + line;
  EXPECT_TRUE(faults.empty()) << faults.size() << " files not as the game loads them:" << report;
}

// ---- The loaders, headless, over a data folder of blank files ---------------

namespace {

void Put16(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

// A magenta 24-bit BMP of w x h.
void WriteBmp(const std::filesystem::path& path, int w, int h) {
  // BMP rows are padded to a multiple of four bytes: a width of 10 needs 30 bytes and gets 32.
  int pitch = (w * 3 + 3) / 4 * 4;
  std::string out = "BM";
  // The file size is the 54 header bytes plus the padded rows; an 8 x 8 picture comes to 54 + 24 *
  // 8 = 246.
  Put32(out, 54 + static_cast<std::uint32_t>(pitch) * h);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(h));
  Put16(out, 1);
  Put16(out, 24);
  // These 24 bytes complete the 40-byte info header. The first four are the compression field,
  // where zero means uncompressed.
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  std::string row(static_cast<std::size_t>(pitch), '\0');
  for (int x = 0; x < w; ++x) {
    // Pixels are stored blue, green, red, so setting bytes 0 and 2 gives magenta, the colour SetUp
    // makes transparent.
    row[3 * x] = static_cast<char>(255);
    row[3 * x + 2] = static_cast<char>(255);
  }
  for (int y = 0; y < h; ++y) out += row;
  std::ofstream(path, std::ios::binary) << out;
}

// A few frames of silence, 16-bit mono PCM.
void WriteWav(const std::filesystem::path& path) {
  std::string out = "RIFF";
  // The RIFF length counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
  // header make 36, then 32 bytes of samples.
  Put32(out, 36 + 32);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, 22050);
  // Bytes per second: 22050 frames of one 2-byte sample. The 32 data bytes below are thus 16
  // frames.
  Put32(out, 44100);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, 32);
  out += std::string(32, '\0');
  std::ofstream(path, std::ios::binary) << out;
}

// Every handle table, flat, so that a test can clear and survey them all.
std::vector<std::span<int>> HandleTables() {
  // The table is taken by reference so that sizeof covers the whole array, whatever its
  // dimensions; a single int becomes a span of one. A table missing from the list below would
  // escape the clearing, and its handles would make the live count exceed the held count.
  auto flat = [](auto& table) { return std::span<int>(reinterpret_cast<int*>(&table), sizeof table / sizeof(int)); };
  return {flat(bgImage),          flat(wallpaperImage),   flat(titleImage),      flat(stageIconImage),
          flat(frameImage),       flat(hudImages),        flat(shipImages),      flat(thrusterImages),
          flat(forceFieldImages), flat(optionImages),     flat(shotImages),      flat(specialShotImages),
          flat(powerShotImages),  flat(bombImages),       flat(effectImages),    flat(explosionImages),
          flat(sceneryImages),    flat(bulletImages),     flat(kindImages),      flat(stageMsgImages),
          flat(resultImages),     flat(goImages),         flat(messageFrameImage), flat(messageImages),
          flat(soundHandle),      flat(bgmHandle)};
}

std::vector<int> TableHandles() {
  std::vector<int> handles;
  for (std::span<int> t : HandleTables()) {
    for (int h : t) {
      // Zero is a cleared entry and -1 one that was released or failed to load; neither is a
      // handle.
      if (h > 0) handles.push_back(h);
    }
  }
  return handles;
}

// One line of the platform's call log, without its result.
struct Call {
  std::string name;
  std::vector<std::string> args;
};

std::vector<Call> Calls() {
  std::vector<Call> calls;
  for (const std::string& line : PlatformCallLog()) {
    std::istringstream in(line);
    Call c;
    in >> c.name;
    // The words up to the arrow are the arguments: "StartSound 1002 1 1 -> -1" gives the name
    // StartSound and the arguments 1002, 1 and 1. Splitting at blanks relies on paths that hold
    // none.
    for (std::string word; in >> word && word != "->";) c.args.push_back(word);
    calls.push_back(c);
  }
  return calls;
}

bool IsLoad(const Call& c) {
  return c.name == "LoadGraphicFile" || c.name == "LoadDividedGraphicFile" || c.name == "LoadSoundMemBase";
}

// Paths keep the order of the calls, and refused loads are included because the result is not
// looked at.
std::vector<std::string> LoadedPaths(const std::vector<Call>& calls) {
  std::vector<std::string> paths;
  for (const Call& c : calls) {
    if (IsLoad(c)) paths.push_back(c.args.at(0));
  }
  return paths;
}

// The data folder is shared by the suite, while the platform, the settings and the tables start
// afresh for each test.
class Loaders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/velmora-assets-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern must be a writable array and
    // names the folder afterwards.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dataRoot = pattern;
    std::filesystem::create_directories(dataRoot / "dat");
    for (const AssetFile& f : ListAssetFiles()) {
      if (f.kind == AssetFileKind::Sound) {
        WriteWav(dataRoot / f.path);
      } else if (f.cells > 0) {
        // A sheet needs its listed size, because its cells are cut from it.
        WriteBmp(dataRoot / f.path, f.width, f.height);
      } else {
        WriteBmp(dataRoot / f.path, 8, 8);  // whole pictures load at any size
      }
    }
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dataRoot); }

  void SetUp() override {
    savedDir = std::filesystem::current_path();
    // Asset paths such as dat/t.bmp are relative, so the loaders find the blank files only from
    // inside this folder.
    std::filesystem::current_path(dataRoot);
    // Handles restart with every platform start, so stale table entries must go.
    for (std::span<int> t : HandleTables()) std::fill(t.begin(), t.end(), 0);
    std::fill(std::begin(soundRequest), std::end(soundRequest), 0);
    lateStart = 0;
    wallpaperChoice = 1;
    // The two volumes differ so that the tests can tell music from effects by the number in a
    // SetSoundVolume call.
    bgmVolume = 100;
    seVolume = 2;
    PlatformSetHeadless(true);
    ASSERT_EQ(InitPlatform(), 0);
    SetTransparentColor(255, 0, 255);
    // Logging begins after the platform's start and from an empty log, so that a test sees just
    // the calls it causes.
    PlatformSetCallLog(true);
    PlatformClearCallLog();
  }

  // The old directory is restored at the end of each test, so the process is no longer inside the
  // folder when TearDownTestSuite deletes it.
  void TearDown() override {
    PlatformSetCallLog(false);
    PlatformClearCallLog();
    EndPlatform();
    std::filesystem::current_path(savedDir);
  }

  // Every loaded picture and sound is held by exactly one table entry.
  static void ExpectTablesHoldEveryLiveHandle(const char* when) {
    std::vector<int> held = TableHandles();
    // The set drops repeats, so a smaller size means a shared handle. With that ruled out, a live
    // count above the held count means a handle was lost, and one below it a table entry that
    // points at something already released.
    std::set<int> distinct(held.begin(), held.end());
    EXPECT_EQ(distinct.size(), held.size()) << when << ": two entries share a handle";
    EXPECT_EQ(PlatformLiveHandleCount(), static_cast<int>(held.size())) << when;
  }

  static std::filesystem::path dataRoot;
  std::filesystem::path savedDir;
};

std::filesystem::path Loaders::dataRoot;

}  // namespace

TEST_F(Loaders, ServeSoundRequestsPlaysEachRequestOnceAndClearsAll) {
  struct Case {
    std::vector<int> raised;  // the values written to the entry during one frame
    int volume;               // 0: silent
  };
  // A request of 1 plays at seVolume, which is 2 here; a larger one is itself the volume, even
  // 300. Zero and negative values are silent. When two values are raised in one frame the last
  // stays, so 1 then 200 plays once at 200.
  const Case cases[] = {{{1}, 2}, {{200}, 200}, {{1, 200}, 200}, {{255}, 255}, {{300}, 300}, {{0}, 0}, {{-1}, 0}, {{-300}, 0}};
  // The platform never issued these handles, which is why the expected results are all -1. They
  // also show the entry served: 1002 is index 2.
  for (int i = 0; i < 50; ++i) soundHandle[i] = 1000 + i;  // only the calls matter here
  for (const Case& c : cases) {
    PlatformClearCallLog();
    for (int v : c.raised) soundRequest[SE_EXPLOSION] = v;
    // Raised in each case, this shows that a silent entry does not stop the ones after it.
    soundRequest[SE_ITEM] = 1;
    ServeSoundRequests();
    std::vector<std::string> lines(PlatformCallLog().begin(), PlatformCallLog().end());
    std::vector<std::string> expected;
    if (c.volume) {
      expected.push_back("StartSound 1002 1 1 -> -1");
      expected.push_back("SetSoundVolume " + std::to_string(c.volume) + " 1002 -> -1");
    }
    expected.push_back("StartSound 1016 1 1 -> -1");
    expected.push_back("SetSoundVolume 2 1016 -> -1");
    EXPECT_EQ(lines, expected) << "raised " << c.raised.back();
    // Entries that played nothing, such as -300, must be cleared as well.
    for (int r : soundRequest) EXPECT_EQ(r, 0);
  }
}

TEST_F(Loaders, CommonSetLoadsInOrderWithTheChosenWallpaper) {
  struct Case {
    int choice;
    const char* wallpaper;  // nullptr: none
  };
  const Case cases[] = {{1, "dat/wp01.bmp"}, {3, "dat/wp03.bmp"}, {0, nullptr}, {4, nullptr}, {-1, nullptr}};
  for (const Case& c : cases) {
    // Each case needs a fresh start: handles of the case before would still count as live, and old
    // table entries would look loaded.
    EndPlatform();
    for (std::span<int> t : HandleTables()) std::fill(t.begin(), t.end(), 0);
    ASSERT_EQ(InitPlatform(), 0);
    SetTransparentColor(255, 0, 255);
    PlatformClearCallLog();
    wallpaperChoice = c.choice;
    LoadCommonAssets();
    std::vector<Call> calls = Calls();
    std::vector<std::string> paths = LoadedPaths(calls);
    // Gives the position of a path's first load, or the number of loads when it is absent.
    auto at = [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
    // 86 pictures, 41 effects and 3 tunes make 130 loads, or 131 with a wallpaper. A choice
    // outside 1 to 3 loads none and is no error.
    ASSERT_EQ(paths.size(), 82u + 4u + 41u + 3u + (c.wallpaper ? 1u : 0u)) << c.choice;
    EXPECT_EQ(paths.front(), "dat/chr0.bmp");
    EXPECT_EQ(at("dat/f.bmp") + 1, at("dat/zako000.bmp"));
    // The wallpaper, when there is one, is loaded between these two pictures.
    EXPECT_EQ(at("dat/zako019.bmp") + (c.wallpaper ? 2 : 1), at("dat/t.bmp"));
    if (c.wallpaper) {
      EXPECT_EQ(at(c.wallpaper), at("dat/t.bmp") - 1);
    }
    EXPECT_EQ(at("dat/pselbg.bmp") + 1, at("dat/se00.wav"));
    EXPECT_EQ(at("dat/se40.wav") + 1, at("dat/bgm15.wav"));
    EXPECT_EQ(paths.back(), "dat/bgm14.wav");
    EXPECT_EQ(wallpaperImage[0] > 0, c.wallpaper != nullptr) << c.choice;

    int effectVolumes = 0, musicVolumes = 0, loopPoints = 0;
    for (const Call& call : calls) {
      // SetUp's seVolume of 2 marks the effects. They get 50 volume calls although just 41 effect
      // files are loaded.
      if (call.name == "SetSoundVolume") (call.args[0] == "2" ? effectVolumes : musicVolumes) += 1;
      if (call.name == "SetSoundLoopPoint") {
        ++loopPoints;
        EXPECT_EQ(call.args, (std::vector<std::string>{"500", std::to_string(bgmHandle[0])}));
      }
    }
    EXPECT_EQ(effectVolumes, 50);
    EXPECT_EQ(musicVolumes, 3);
    EXPECT_EQ(loopPoints, 1);
    for (int h : bgmHandle) EXPECT_GT(h, 0);
    ExpectTablesHoldEveryLiveHandle("start-up");
  }
}

// A whole game's worth of scene loads in order, checking each one's loads and
// what it released, and that no handle outlives its table entry.
TEST_F(Loaders, SceneSetsLoadReleaseAndReloadWhatEachSceneNeeds) {
  const std::vector<std::string> overlays = {"dat/F_uri.bmp", "dat/F_res.bmp", "dat/F_go.bmp", "dat/waku_m_01.bmp",
                                             "dat/mes_01.bmp"};
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    int code;
    int lateStart;
    std::vector<std::string> loads;  // in order, leaving out the kind rows
    const char* rowPrefix;           // kind rows: "dat/zakoS"
    int rows;
    std::vector<int*> released;      // entries that end at -1
  };
  // The rows run in this order on the same tables, so each load starts from what the one before
  // left behind. The last row repeats code 3 with lateStart set, which puts bgm10 and bgm14 in
  // front of the usual loads.
  const Case cases[] = {
      {0, 0, {"dat/psel.bmp", "dat/pselbg.bmp", "dat/ic01.bmp", "dat/bgm15.wav", "dat/bgm10.wav", "dat/bgm14.wav"},
       "", 0, {}},
      {1, 0, join(join({"dat/9001.bmp", "dat/ic01.bmp"}, overlays), {"dat/bgm01.wav"}), "dat/zako1", 15, {}},
      {2, 0, join({"dat/bgm02.wav", "dat/9002.bmp", "dat/ic02.bmp"}, overlays), "dat/zako2", 24, {}},
      {3, 0, join({"dat/bgm03.wav", "dat/9003.bmp", "dat/ic03.bmp"}, overlays), "dat/zako3", 34, {}},
      {8, 0, {"dat/bgm32.wav", "dat/bgm33.wav", "dat/bgm21.wav"}, "dat/zako8", 6,
       {&bgImage[0], &bgImage[1], &stageIconImage}},
      {5, 0, {}, "", 0, {}},
      {0, 0, {"dat/psel.bmp", "dat/pselbg.bmp", "dat/ic01.bmp", "dat/bgm15.wav", "dat/bgm10.wav", "dat/bgm14.wav"},
       "", 0, {}},
      {3, 1, join({"dat/bgm10.wav", "dat/bgm14.wav", "dat/bgm03.wav", "dat/9003.bmp", "dat/ic03.bmp"}, overlays),
       "dat/zako3", 34, {}},
  };
  LoadCommonAssets();
  for (const Case& c : cases) {
    std::string label = "code " + std::to_string(c.code) + (c.lateStart ? " late start" : "");
    // The handles are noted before the load overwrites them, so that the releases in the log can
    // be matched with their old owners.
    std::vector<int> before = TableHandles();
    std::set<int> music(std::begin(bgmHandle), std::end(bgmHandle));
    int ending56 = kindImages[56][0];
    lateStart = c.lateStart;
    PlatformClearCallLog();
    LoadSceneAssets(c.code);
    std::vector<Call> calls = Calls();

    std::vector<std::string> loads;
    int rows = 0;
    for (const std::string& p : LoadedPaths(calls)) {
      // A kind row has three digits, as in dat/zako100.bmp, which makes 15 characters. The test
      // for an empty prefix comes first because an empty one would match each path of that length.
      if (*c.rowPrefix && p.rfind(c.rowPrefix, 0) == 0 && p.size() == 15) {
        ++rows;
      } else {
        loads.push_back(p);
      }
    }
    EXPECT_EQ(loads, c.loads) << label;
    EXPECT_EQ(rows, c.rows) << label;
    for (const std::string& line : PlatformCallLog()) {
      if (line.rfind("Load", 0) == 0) {
        // The search starts at the arrow, since a -1 among the arguments is no failure.
        EXPECT_EQ(line.substr(line.find("->")).find("-1"), std::string::npos) << label << ": " << line;
      }
    }

    // Releases: only of handles the tables held, music always stopped first.
    std::set<int> held(before.begin(), before.end()), stopped;
    // The calls are read in logged order, so a stop counts only when it came before the release.
    for (const Call& call : calls) {
      if (call.name == "StopSoundHandle") stopped.insert(std::stoi(call.args[0]));
      if (call.name == "ReleaseGraphic" || call.name == "ReleaseSound") {
        int h = std::stoi(call.args[0]);
        EXPECT_TRUE(held.count(h)) << label << ": released " << h;
        if (music.count(h)) {
          EXPECT_TRUE(stopped.count(h)) << label << ": music " << h << " released playing";
        }
      }
    }
    // The pointers are read after the load; -1 means the entry was released and not filled again.
    for (int* entry : c.released) EXPECT_EQ(*entry, -1) << label;
    if (c.code == 8) {
      EXPECT_EQ(kindImages[56][0], ending56) << "stage-3 rows the ending does not load stay";
    }
    if (c.code >= 1 && c.code <= 3) {
      for (int h : resultImages) EXPECT_GT(h, 0) << label;
      EXPECT_GT(messageFrameImage, 0) << label;
    }
    int loops = 0;
    for (const Call& call : calls) loops += call.name == "SetSoundLoopPoint";
    int musicLoads = 0;
    for (const std::string& p : loads) musicLoads += p.ends_with(".wav");
    // Code 0 loads three tunes and sets one loop point. The late start of code 3 also loads three
    // but sets three, as bgm10 and bgm14 get theirs there.
    EXPECT_EQ(loops, musicLoads - (c.code == 0 ? 2 : 0)) << label;  // bgm10 and bgm14 keep their start
    int volumes = 0;
    for (const Call& call : calls) volumes += call.name == "SetSoundVolume";
    // The same 50 effect and 3 music volumes as at start-up are set for each code, even for 5,
    // which loads nothing.
    EXPECT_EQ(volumes, 53) << label;
    ExpectTablesHoldEveryLiveHandle(label.c_str());
  }
}

TEST_F(Loaders, LoadingASceneAgainAndAgainHoldsNoMoreHandles) {
  LoadCommonAssets();
  for (int code : {0, 1, 2, 3, 8}) {
    LoadSceneAssets(code);
    // The first load may change the count, as it replaces another scene's set; the hundred repeats
    // after it may not.
    int live = PlatformLiveHandleCount();
    // Logging is off so that the repeats do not pile up lines; only handle counts are checked from
    // here on.
    PlatformSetCallLog(false);
    for (int i = 0; i < 100; ++i) LoadSceneAssets(code);
    EXPECT_EQ(PlatformLiveHandleCount(), live) << "code " << code;
    ExpectTablesHoldEveryLiveHandle("after a hundred loads");
  }
}
