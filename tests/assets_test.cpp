#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "shell/asset_files.h"

namespace {

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::vector<unsigned char> ReadHead(const std::string& path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(n);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Empty when the file is a 24-bit uncompressed BMP of exactly w x h, else why not.
std::string CheckBmp(const std::string& path, int w, int h) {
  std::vector<unsigned char> b = ReadHead(path, 54);
  if (b.empty()) return "missing";
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return "not a BMP";
  int width = static_cast<std::int32_t>(Le32(&b[18]));
  int height = static_cast<std::int32_t>(Le32(&b[22]));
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
  std::vector<unsigned char> b = ReadHead(path, 4096);
  if (b.empty()) return "missing";
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return "not RIFF WAVE";
  }
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = Le32(&b[at + 4]);
    if (std::string(b.begin() + at, b.begin() + at + 4) == "fmt ") {
      if (at + 24 > b.size()) return "short fmt chunk";
      if (Le16(&b[at + 8]) != 1 || Le16(&b[at + 22]) != 16) return "not 16-bit PCM";
      return "";
    }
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
    EXPECT_TRUE(paths.insert(f.path).second) << f.path << " listed twice with different sizes";
    (f.kind == AssetFileKind::Picture ? pictures : sounds) += 1;
  }
  // 41 effects and 9 tunes; pictures: 82 start-up, 3 wallpapers, 4 menu, 3 icons,
  // 3 grounds, 5 overlays, 79 stage and ending rows, and the settings picture.
  EXPECT_EQ(sounds, 50);
  EXPECT_EQ(pictures, 180);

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
