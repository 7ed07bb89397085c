// The generated sounds as the game will load them: well-formed 16-bit PCM
// files, effects as short as their events need, music loops that join their
// loop points without a click, and the same bytes on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Wave {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<std::int16_t> samples;
  double Seconds() const { return rate ? static_cast<double>(samples.size()) / channels / rate : 0.0; }
  double PeakDb() const {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak ? 20.0 * std::log10(peak / 32768.0) : -200.0;
  }
};

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Reads a WAVE file chunk by chunk, as a loader would, and checks that the
// sizes in its headers agree with the file.
::testing::AssertionResult ReadWave(const std::string& path, Wave* w) {
  std::vector<std::uint8_t> b = ReadBytes(path);
  if (b.size() < 12) return ::testing::AssertionFailure() << path << ": missing or too short";
  if (std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    return ::testing::AssertionFailure() << path << ": not RIFF WAVE";
  if (U32(b, 4) != b.size() - 8) return ::testing::AssertionFailure() << path << ": RIFF size disagrees with file";
  bool haveFmt = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = U32(b, at + 4);
    if (at + 8 + size > b.size()) return ::testing::AssertionFailure() << path << ": chunk runs past the end";
    if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
      w->format = U16(b, at + 8);
      w->channels = U16(b, at + 10);
      w->rate = static_cast<int>(U32(b, at + 12));
      w->bits = U16(b, at + 22);
      if (U32(b, at + 16) != static_cast<std::uint32_t>(w->rate * w->channels * 2) || U16(b, at + 20) != w->channels * 2)
        return ::testing::AssertionFailure() << path << ": byte rate or block align wrong";
      haveFmt = true;
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      w->samples.resize(size / 2);
      for (std::size_t i = 0; i < w->samples.size(); ++i)
        w->samples[i] = static_cast<std::int16_t>(U16(b, at + 8 + 2 * i));
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveFmt || !haveData) return ::testing::AssertionFailure() << path << ": no fmt or data chunk";
  return ::testing::AssertionSuccess();
}

std::string DatPath(const std::string& name) { return std::string(VELMORA_BUILD_DIR) + "/dat/" + name; }

// How far a sample strays from the straight line through the two before it:
// small where the wave flows on, large at a click.
int Kink(const std::vector<std::int16_t>& s, std::size_t a, std::size_t b, std::size_t next) {
  return std::abs(s[next] - (2 * s[b] - s[a]));
}

TEST(GeneratedSound, EffectsAreShortMonoFilesAtTheirLevel) {
  struct Expect {
    int index;
    double minSeconds, maxSeconds, peakDb;
  };
  // The effects that play every few frames stay short; the rare ones may ring.
  const Expect played[] = {
      {0, 0.02, 0.06, -1},  {1, 0.02, 0.06, -1},  {2, 0.25, 0.45, -1}, {4, 0.7, 1.3, -1},
      {5, 2.0, 3.0, -1},    {6, 3.0, 4.0, -1},    {8, 0.01, 0.04, -1}, {12, 0.2, 0.4, -1},
      {16, 0.1, 0.3, -1},   {18, 0.02, 0.08, -1}, {20, 0.3, 0.7, -1},  {23, 0.5, 1.0, -1},
      {24, 0.1, 0.3, -9},   {27, 0.02, 0.08, -1}, {29, 0.05, 0.128, -1}, {30, 0.05, 0.15, -1},
      {31, 0.7, 1.3, -1},   {33, 0.02, 0.08, -1}, {38, 0.2, 0.4, -1},  {39, 2.5, 3.2, -1},
      {40, 4.0, 6.0, -1},
  };
  for (int i = 0; i <= 40; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "se%02d.wav", i);
    Wave w;
    ASSERT_TRUE(ReadWave(DatPath(name), &w));
    EXPECT_EQ(w.format, 1) << name;
    EXPECT_EQ(w.bits, 16) << name;
    EXPECT_EQ(w.channels, 1) << name;
    EXPECT_EQ(w.rate, 22050) << name;
    ASSERT_GT(w.samples.size(), 2u) << name;
    // Starts and stops on silence: no click when a copy starts or ends.
    EXPECT_LT(std::abs(w.samples.front()), 100) << name;
    EXPECT_LT(std::abs(w.samples.back()), 100) << name;
    const Expect* e = nullptr;
    for (const Expect& p : played)
      if (p.index == i) e = &p;
    if (e) {
      EXPECT_GE(w.Seconds(), e->minSeconds) << name;
      EXPECT_LE(w.Seconds(), e->maxSeconds) << name;
      EXPECT_NEAR(w.PeakDb(), e->peakDb, 0.3) << name;
    } else {
      EXPECT_LE(w.Seconds(), 0.1) << name << " is never played, so a short blip";
      EXPECT_LT(w.PeakDb(), -12.0) << name << " is never played, so quiet";
    }
  }
}

TEST(GeneratedSound, MusicHasItsLengthAndJoinsItsLoopPoints) {
  struct Expect {
    const char* name;
    double minSeconds, maxSeconds;
    std::vector<int> loopMs;  // every loop point the game sets for this file
  };
  const Expect music[] = {
      {"bgm15.wav", 30, 45, {500}},
      {"bgm01.wav", 60, 90, {0, 500}},  // stage 1 loops from the start, name entry from 500 ms
      {"bgm02.wav", 60, 90, {0}},
      {"bgm03.wav", 60, 90, {0}},
      {"bgm10.wav", 45, 75, {0}},
      {"bgm14.wav", 6, 9, {}},          // played once, stopped at 10.4 s
      {"bgm21.wav", 27.2, 28.5, {0}},   // stopped at 27.2 s, so it must not restart before
      {"bgm32.wav", 1, 3, {}},
      {"bgm33.wav", 1, 3, {}},
  };
  for (const Expect& m : music) {
    Wave w;
    ASSERT_TRUE(ReadWave(DatPath(m.name), &w));
    EXPECT_EQ(w.format, 1) << m.name;
    EXPECT_EQ(w.bits, 16) << m.name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << m.name;
    ASSERT_EQ(w.channels, 1) << m.name;
    EXPECT_GE(w.Seconds(), m.minSeconds) << m.name;
    EXPECT_LE(w.Seconds(), m.maxSeconds) << m.name;
    if (std::strcmp(m.name, "bgm32.wav") && std::strcmp(m.name, "bgm33.wav")) {
      EXPECT_NEAR(w.PeakDb(), -1.0, 0.3) << m.name;
    }
    const std::vector<std::int16_t>& s = w.samples;
    const std::size_t n = s.size();
    // The first play starts from silence.
    EXPECT_LT(std::abs(s[0]), 400) << m.name;
    for (int ms : m.loopMs) {
      std::size_t loop = static_cast<std::size_t>(ms) * static_cast<std::size_t>(w.rate) / 1000;
      ASSERT_LT(loop + 2, n) << m.name;
      // The sample played after the last one must carry on the wave: no step
      // and no sudden bend (what follows it is the new bar's own onset).
      EXPECT_LT(std::abs(s[loop] - s[n - 1]), 400) << m.name << " at loop point " << ms << " ms";
      EXPECT_LT(Kink(s, n - 2, n - 1, loop), 400) << m.name << " at loop point " << ms << " ms";
    }
  }
}

TEST(GeneratedSound, EveryRunWritesTheSameBytes) {
  namespace fs = std::filesystem;
  const fs::path out = fs::temp_directory_path() / ("velmora-gen-sound-" + std::to_string(::getpid()));
  const std::string cmd = std::string("\"") + VELMORA_BUILD_DIR + "/velmora-gen\" --out \"" + out.string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(out / "dat")) {
    if (entry.path().extension() != ".wav") continue;
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(ReadBytes(entry.path().string()) == ReadBytes(DatPath(name))) << name << " differs between runs";
    ++compared;
  }
  EXPECT_EQ(compared, 41 + 9);
  fs::remove_all(out);
}

}  // namespace
