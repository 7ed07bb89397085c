// Damaged data files: a picture, sound or settings picture whose header lies
// is refused like a missing file before anything is allocated from it, the
// game runs on without it, and the one line telling of it is printed once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform_fixture.h"
#include "shell/pads.h"
#include "shell/settings.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A normal title run peaks near 80 MB; any file taken on its header's word
// (1.2 GB for a 20000 x 20000 picture, far more for a 1 Hz sound) goes past
// this. The sanitizers' shadow memory and quarantine need more room.
#if defined(__SANITIZE_ADDRESS__)
constexpr long PEAK_MEMORY_BOUND_KB = 1024 * 1024;
#else
constexpr long PEAK_MEMORY_BOUND_KB = 256 * 1024;
#endif

void PutText(Bytes& b, const char* text) {
  for (const char* c = text; *c; ++c) b.push_back(static_cast<std::uint8_t>(*c));
}

// A BMP of any size and depth as its header claims it, with `body` bytes of
// pixel data (the palette, when given, first).
Bytes BmpHeader(std::int32_t w, std::int32_t h, int bits, const std::vector<std::uint32_t>& palette, std::size_t body) {
  Bytes b;
  PutText(b, "BM");
  std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
  PutLe(b, offset + static_cast<std::uint32_t>(body), 4);
  PutLe(b, 0, 4);
  PutLe(b, offset, 4);
  PutLe(b, 40, 4);
  PutLe(b, static_cast<std::uint32_t>(w), 4);
  PutLe(b, static_cast<std::uint32_t>(h), 4);
  PutLe(b, 1, 2);
  PutLe(b, bits, 2);
  PutLe(b, 0, 4);  // no compression
  PutLe(b, static_cast<std::uint32_t>(body), 4);
  PutLe(b, 2835, 4);
  PutLe(b, 2835, 4);
  PutLe(b, static_cast<std::uint32_t>(palette.size()), 4);
  PutLe(b, 0, 4);
  for (std::uint32_t rgb : palette) PutLe(b, rgb, 4);  // B, G, R, 0 in the file
  return b;
}

// A whole w x h picture at `bits` a pixel; value(x, y) is the palette index
// for 1 to 8 bits, else 0xRRGGBB (16 bits keeps the top five of each).
Bytes Bmp(int w, int h, int bits, const std::vector<std::uint32_t>& palette,
          const std::function<std::uint32_t(int, int)>& value) {
  std::size_t stride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
  Bytes b = BmpHeader(w, h, bits, palette, stride * h);
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < w; ++x) {
      std::uint32_t v = value(x, y);
      if (bits < 8) {
        int at = x * bits;
        row[at / 8] |= static_cast<std::uint8_t>(v << (8 - bits - at % 8));
      } else if (bits == 8) {
        row[x] = static_cast<std::uint8_t>(v);
      } else if (bits == 16) {
        std::uint32_t p = (v >> 19 & 31) << 10 | (v >> 11 & 31) << 5 | (v >> 3 & 31);
        row[2 * x] = static_cast<std::uint8_t>(p);
        row[2 * x + 1] = static_cast<std::uint8_t>(p >> 8);
      } else {
        for (int k = 0; k < bits / 8; ++k) row[bits / 8 * x + k] = static_cast<std::uint8_t>(k < 3 ? v >> (8 * k) : 255);
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

// A PCM WAV as its header claims it, with `body` bytes of silence after it.
Bytes WavHeader(std::uint32_t rate, int channels, int bits, std::uint32_t dataBytes, std::size_t body) {
  Bytes b;
  PutText(b, "RIFF");
  PutLe(b, 36 + dataBytes, 4);
  PutText(b, "WAVEfmt ");
  PutLe(b, 16, 4);
  PutLe(b, 1, 2);
  PutLe(b, channels, 2);
  PutLe(b, rate, 4);
  PutLe(b, rate * channels * bits / 8, 4);
  PutLe(b, channels * bits / 8, 2);
  PutLe(b, bits, 2);
  PutText(b, "data");
  PutLe(b, dataBytes, 4);
  b.resize(b.size() + body, 0);
  return b;
}

Bytes Cut(Bytes b, std::size_t keep) {
  b.resize(keep);
  return b;
}

// The magic, then noise: the header's every field is nonsense.
Bytes Garbage(const char* magic) {
  Bytes b;
  PutText(b, magic);
  std::uint32_t x = 12345;
  for (int i = 0; i < 4096; ++i) {
    x = x * 1103515245u + 12345u;
    b.push_back(static_cast<std::uint8_t>(x >> 23));
  }
  return b;
}

const Bytes GOOD_WAV = WavHeader(22050, 1, 16, 100000, 100000);

struct Damage {
  const char* what;
  Bytes bytes;
  bool directory = false;  // a folder where the file should be
};

std::vector<Damage> DamagedSounds() {
  return {
      {"zero bytes", {}},
      {"header cut short", Cut(GOOD_WAV, 30)},
      {"data cut short", Cut(GOOD_WAV, 50000)},
      {"garbage", Garbage("RIFFxxxxWAVE")},
      {"a folder", {}, true},
      {"1 Hz", WavHeader(1, 1, 16, 100000, 100000)},
      {"100 Hz", WavHeader(100, 1, 16, 100000, 100000)},
      {"data length far past the file", WavHeader(22050, 2, 16, 0x7FFFFFF0u, 1000)},
      {"24 bits a sample", WavHeader(22050, 1, 24, 3000, 3000)},
      {"six channels", WavHeader(22050, 6, 16, 12000, 12000)},
  };
}

std::vector<Damage> DamagedPictures() {
  Bytes good = Bmp(64, 64, 24, {}, [](int, int) { return 0x336699u; });
  return {
      {"zero bytes", {}},
      {"header cut short", Cut(good, 30)},
      {"data cut short", Cut(good, 54 + 64 * 3 * 20)},
      {"garbage", Garbage("BM")},
      {"a folder", {}, true},
      {"20000 x 20000", BmpHeader(20000, 20000, 24, {}, 1000)},
      {"46341 x 46341 at 32 bits", BmpHeader(46341, 46341, 32, {}, 1000)},
      {"65535 x 65535", BmpHeader(65535, 65535, 24, {}, 1000)},
      {"-2147483648 rows", BmpHeader(16, INT32_MIN, 24, {}, 1000)},
  };
}

void WriteDamage(const std::string& path, const Damage& d) {
  std::filesystem::remove_all(path);
  if (d.directory) {
    std::filesystem::create_directories(path);
  } else {
    WriteBytes(path, d.bytes);
  }
}

struct ChildRun {
  int status = -1;  // exit code, -1 when it did not exit
  long peakKb = 0;
  std::string out;
};

// The replay tool in its own process, started in `dir` so that a file there
// stands in for the game's own (the rest come from beside the tool).
ChildRun RunReplayIn(const std::string& dir, const std::vector<std::string>& args) {
  ChildRun run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    ::close(fds[1]);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv;
    std::string exe = VELMORA_REPLAY_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int raw = 0;
  rusage usage{};
  if (pid > 0 && ::wait4(pid, &raw, 0, &usage) == pid) {
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.peakKb = usage.ru_maxrss;
  }
  return run;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class DamagedFiles : public PlatformTest {
 protected:
  // The first frames of the title with `file` (a game path) damaged: the
  // game runs them, says once what it refused, and stays within its memory.
  void ExpectGameRunsWith(const std::string& file, const Damage& d) {
    WriteDamage(File(file), d);
    ChildRun run = RunReplayIn(dir, {"--frames", "120", "--dump", "120:gameScene"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("120 gameScene=1"), std::string::npos) << run.out;
    EXPECT_LT(run.peakKb, PEAK_MEMORY_BOUND_KB);
    if (!d.directory) {
      EXPECT_EQ(Count(run.out, "velmora: " + file + ":"), 1) << run.out;
    }
  }
  // `loads` (which load the file more than once) names the file on stderr once.
  static void ExpectToldOnce(const std::string& path, const std::function<void()>& loads) {
    ::testing::internal::CaptureStderr();
    loads();
    std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(told, path), 1) << told;
  }
};

TEST_F(DamagedFiles, SoundsAreRefusedAndTheGameRunsOn) {
  int n = 0;
  for (const Damage& d : DamagedSounds()) {
    SCOPED_TRACE(d.what);
    std::string path = File("bad" + std::to_string(++n) + ".wav");
    WriteDamage(path, d);
    ExpectToldOnce(path, [&] {
      EXPECT_EQ(LoadSoundMemBase(path.c_str(), 3, -1), -1);
      EXPECT_EQ(LoadSoundMemBase(path.c_str(), 3, -1), -1);
    });
    ExpectGameRunsWith("dat/se00.wav", d);
  }
  EXPECT_EQ(PlatformLiveHandleCount(), 0);
  // The same header with a rate and length of an ordinary sound loads.
  WriteBytes(File("good.wav"), GOOD_WAV);
  EXPECT_GT(LoadSoundMemBase(File("good.wav").c_str(), 3, -1), 0);
}

TEST_F(DamagedFiles, PicturesAreRefusedAndTheGameRunsOn) {
  int n = 0;
  for (const Damage& d : DamagedPictures()) {
    SCOPED_TRACE(d.what);
    std::string path = File("bad" + std::to_string(++n) + ".bmp");
    WriteDamage(path, d);
    ExpectToldOnce(path, [&] {
      EXPECT_EQ(LoadGraphicFile(path.c_str(), 0), -1);
      std::array<int, 2> cells = {5, 5};
      EXPECT_EQ(LoadDividedGraphicFile(path.c_str(), 2, 2, 1, 16, 16, cells, 0), -1);
      EXPECT_EQ(cells, (std::array<int, 2>{-1, -1}));
      EXPECT_EQ(LoadSoftImage(path.c_str()), -1);
    });
    // The title picture and a sheet of cells.
    ExpectGameRunsWith("dat/t.bmp", d);
    ExpectGameRunsWith("dat/bomb1.bmp", d);
  }
  EXPECT_EQ(PlatformLiveHandleCount(), 0);
}

// The settings picture at every depth: palette and 32-bit pictures give their
// real blue values; a 16-bit one cannot hold them and gives the defaults, as
// does any refused picture.
TEST_F(DamagedFiles, SettingsPicturesOfEveryDepth) {
  using Blue = std::function<std::uint32_t(int, int)>;
  // Windowed 1, wallpaper 2, lives 2, pad 1's buttons 1 to 9 and pad 2's 10,
  // then none; 77 everywhere else.
  Blue settings = [](int x, int y) -> std::uint32_t {
    if (y == 276 && x == 492) return 1;
    if (y == 276 && (x == 504 || x == 564)) return 2;
    if (y == 300 && x >= 36 && x <= 132 && (x - 36) % 12 == 0) return 1 + (x - 36) / 12;
    if (y == 300 && x == 156) return 10;
    if (y == 300 && x > 156 && x <= 252 && (x - 156) % 12 == 0) return 0;
    return 77;
  };
  // Two colours only: every setting 3 but the first pixel of each pad's row.
  Blue twoColours = [](int x, int y) -> std::uint32_t { return y == 300 && (x == 36 || x == 156) ? 5 : 3; };
  // Palette index i has blue i (8 bits); blue b has index b + 1 and 77 index 0 (4 bits).
  std::vector<std::uint32_t> palette8(256), palette4(16, 0x000000);
  for (std::uint32_t i = 0; i < 256; ++i) palette8[i] = 0x402000u | i;
  palette4[0] = 0x40204D;
  for (std::uint32_t b = 0; b <= 10; ++b) palette4[b + 1] = 0x402000u | b;
  struct Case {
    const char* what;
    Bytes bytes;
    Blue blue;  // the values it holds; none: the defaults
  };
  auto rgb = [](const Blue& blue) { return [blue](int x, int y) { return 0x112200u | blue(x, y); }; };
  const Case cases[] = {
      {"8-bit palette", Bmp(640, 480, 8, palette8, settings), settings},
      {"4-bit palette", Bmp(640, 480, 4, palette4, [&](int x, int y) -> std::uint32_t {
         std::uint32_t b = settings(x, y);
         return b == 77 ? 0 : b + 1;
       }), settings},
      {"1-bit palette", Bmp(640, 480, 1, {0x400003, 0x400005}, [&](int x, int y) -> std::uint32_t {
         return twoColours(x, y) == 5 ? 1 : 0;
       }), twoColours},
      {"24-bit", Bmp(640, 480, 24, {}, rgb(settings)), settings},
      {"32-bit", Bmp(640, 480, 32, {}, rgb(settings)), settings},
      {"16-bit", Bmp(640, 480, 16, {}, [&](int x, int y) { return 0x112200u | settings(x, y) << 3; }), nullptr},
      {"20000 x 20000", BmpHeader(20000, 20000, 24, {}, 1000), nullptr},
      {"46341 x 46341 at 32 bits", BmpHeader(46341, 46341, 32, {}, 1000), nullptr},
  };
  const int PIXEL_MAP_ENTRY[MAP_ENTRIES] = {0, 2, 1, 3, 4, 5, 6, 7, 8};
  const int DEFAULT_BUTTONS[MAP_ENTRIES] = {1, 2, 3, 0, 0, 0, 8, 0, 0};
  std::string path = File("t0.bmp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.bytes);
    windowed = wallpaperChoice = livesSetting = -7;
    settingsImagePath = path.c_str();
    LoadSettingsFromImage();
    settingsImagePath = SETTINGS_FILE;
    int lives = c.blue ? static_cast<int>(c.blue(564, 276)) : 1;
    EXPECT_EQ(windowed, c.blue ? static_cast<int>(c.blue(492, 276)) : 1);
    EXPECT_EQ(wallpaperChoice, c.blue ? static_cast<int>(c.blue(504, 276)) : 0);
    EXPECT_EQ(livesSetting, lives);
    for (int p = 0; p < 2; ++p) {
      for (int j = 0; j < MAP_ENTRIES; ++j) {
        int e = PIXEL_MAP_ENTRY[j];
        int want = c.blue ? static_cast<int>(c.blue(36 + 120 * p + 12 * j, 300)) : DEFAULT_BUTTONS[e];
        EXPECT_EQ(buttonMap[e][p], want) << "pad " << p + 1 << ", entry " << e;
      }
    }
    // And the game starts on it.
    ChildRun run = RunReplayIn(dir, {"--settings", path, "--frames", "120", "--dump", "120:gameScene,livesSetting"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("120 gameScene=1 livesSetting=" + std::to_string(lives)), std::string::npos) << run.out;
    EXPECT_LT(run.peakKb, PEAK_MEMORY_BOUND_KB);
  }
  EXPECT_EQ(PlatformLiveHandleCount(), 0);
}

}  // namespace
