// After every drawing step has run: each file the game's loaders name must be
// there at its exact size. A file no step has drawn yet gets a plain stand-in
// of the right size (with a warning), so that the game always loads a full
// set; a file of the wrong size fails the build.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "gen.h"
#include "shell/asset_files.h"
#include "wave_stub.h"

namespace {

bool ReadBmpSize(const std::string& path, int* w, int* h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[26] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (header[0] != 'B' || header[1] != 'M') return false;
  auto le32 = [&](int at) {
    return static_cast<int>(header[at] | (header[at + 1] << 8) | (header[at + 2] << 16) |
                            (static_cast<unsigned>(header[at + 3]) << 24));
  };
  *w = le32(18);
  *h = le32(22);
  if (*h < 0) *h = -*h;
  return true;
}

// A stand-in picture: a dim grey box in every cell, so a missing sprite shows
// as a box rather than nothing.
Canvas StandInPicture(const AssetFile& f) {
  Canvas c(f.width, f.height);
  c.FillRect(1, 1, f.width - 2, f.height - 2, Rgb(96, 96, 104));
  c.FrameRect(0, 0, f.width, f.height, Rgb(24, 24, 32));
  return c;
}

// The settings picture's stand-in carries the default settings, so that a
// build without the settings card still plays normally.
Canvas StandInSettings(const AssetFile& f) {
  Canvas c(f.width, f.height, Rgb(32, 32, 40));
  c.Set(492, 276, Rgb(128, 128, 1));  // windowed
  c.Set(504, 276, Rgb(128, 128, 1));  // wallpaper 1
  c.Set(564, 276, Rgb(128, 128, 1));  // 3 lives
  const int map[9] = {1, 3, 2, 0, 0, 0, 8, 0, 0};
  for (int pad = 0; pad < 2; ++pad)
    for (int j = 0; j < 9; ++j) c.Set(36 + 120 * pad + 12 * j, 300, Rgb(128, 128, map[j]));
  return c;
}

}  // namespace

bool CheckAndCompleteAssets(const GenContext& ctx) {
  bool ok = true;
  int standIns = 0;
  for (const AssetFile& f : ListAssetFiles()) {
    std::string path = ctx.Path(f.path);
    bool exists = std::filesystem::exists(path);
    if (f.kind == AssetFileKind::Sound) {
      if (!exists) {
        ++standIns;
        std::fprintf(stderr, "velmora-gen: warning: no sound drawn for %s, writing silence\n", f.path.c_str());
        ok = WriteSilentWave(path, 0.05) && ok;
      }
      continue;
    }
    if (!exists) {
      ++standIns;
      std::fprintf(stderr, "velmora-gen: warning: no picture drawn for %s, writing a stand-in\n", f.path.c_str());
      ok = SavePicture(ctx, f.path, f.path == "t0.bmp" ? StandInSettings(f) : StandInPicture(f)) && ok;
      continue;
    }
    int w = 0, h = 0;
    if (!ReadBmpSize(path, &w, &h) || w != f.width || h != f.height) {
      std::fprintf(stderr, "velmora-gen: %s is %dx%d, the game cuts it as %dx%d\n", f.path.c_str(), w, h, f.width,
                   f.height);
      ok = false;
    }
  }
  if (standIns > 0) std::fprintf(stderr, "velmora-gen: %d stand-in files\n", standIns);
  return ok;
}
