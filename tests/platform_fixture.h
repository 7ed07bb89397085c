// A headless platform in a scratch folder, with writers for the small BMP and
// WAV files the platform tests load.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

// Writes the lowest byte first, so 0x1234 in 2 bytes becomes 34 12. A negative int arrives as its
// two's complement pattern. Keep bytes at 4 or below, since shifting a 32-bit value by 32 or more
// is undefined.
inline void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Returns void because ASSERT needs it. A failed open ends this helper only, not the test that
// called it.
inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A 24-bit BMP; colour(x, y) gives 0xRRGGBB.
inline void WriteBmp(const std::string& path, int w, int h, const std::function<std::uint32_t(int, int)>& colour) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and takes 12.
  int stride = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> b = {'B', 'M'};
  // 54 is the 14-byte file header plus the 40-byte info header, and also the offset of the pixels
  // written below. A 3 by 2 picture makes 54 + 12 * 2 = 78 bytes.
  PutLe(b, 54 + stride * h, 4);
  PutLe(b, 0, 4);
  PutLe(b, 54, 4);
  PutLe(b, 40, 4);
  PutLe(b, w, 4);
  PutLe(b, h, 4);
  PutLe(b, 1, 2);
  PutLe(b, 24, 2);
  for (int i = 0; i < 6; ++i) PutLe(b, 0, 4);
  // A positive height means the rows are stored bottom up, so the last row goes out first.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t c = colour(x, y);
      // Pixels are stored blue, green, red, which is 0xRRGGBB from its low byte upwards.
      b.push_back(static_cast<std::uint8_t>(c));
      b.push_back(static_cast<std::uint8_t>(c >> 8));
      b.push_back(static_cast<std::uint8_t>(c >> 16));
    }
    for (int p = w * 3; p < stride; ++p) b.push_back(0);
  }
  WriteBytes(path, b);
}

// A 16-bit PCM WAV; samples interleaved by channel.
inline void WriteWav(const std::string& path, int rate, int channels, const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus 2 bytes
  // a sample.
  PutLe(b, 36 + static_cast<std::uint32_t>(samples.size()) * 2, 4);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
  PutLe(b, 16, 4);
  PutLe(b, 1, 2);
  PutLe(b, channels, 2);
  PutLe(b, rate, 4);
  PutLe(b, rate * channels * 2, 4);
  PutLe(b, channels * 2, 2);
  PutLe(b, 16, 2);
  for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
  PutLe(b, static_cast<std::uint32_t>(samples.size()) * 2, 4);
  for (std::int16_t s : samples) PutLe(b, static_cast<std::uint16_t>(s), 2);
  WriteBytes(path, b);
}

// Mono 44.1 kHz: ms milliseconds of one sample value.
inline std::vector<std::int16_t> Constant(int ms, std::int16_t value) {
  // Multiplying before dividing keeps the count whole for multiples of 10 ms: 50 ms gives 2205
  // samples. Other lengths round down, so 1 ms gives 44.
  return std::vector<std::int16_t>(static_cast<std::size_t>(ms) * 441 / 10, value);
}

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/velmora-platform-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    Start();
  }
  void TearDown() override {
    // The platform ends before its folder is removed, and the headless switches are set back so
    // that one test's choices do not carry into the next.
    EndPlatform();
    HeadlessSetMaxTextureSize(0);
    HeadlessSetAudioCapture(false);
    HeadlessSetRender(false);
    std::filesystem::remove_all(dir);
  }
  void Start() {
    PlatformSetHeadless(true);
    ASSERT_EQ(InitPlatform(), 0);
  }
  // The scratch folder stays, so files written before a restart can be loaded again after it.
  void Restart() {
    EndPlatform();
    Start();
  }
  std::string File(const std::string& name) const { return dir + "/" + name; }

  // The drawn pixel as 0xRRGGBB.
  static std::uint32_t Pixel(int x, int y) {
    std::uint8_t r = 0, g = 0, b = 0;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(HeadlessReadPixel(x, y, &r, &g, &b)) << x << "," << y;
    return static_cast<std::uint32_t>(r) << 16 | g << 8 | b;
  }

  std::string dir;
};
