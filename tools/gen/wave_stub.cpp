/*
 * Builds a mono 16-bit WAVE file at 22050 Hz in memory and writes it out in one call. The silence
 * comes from the zeroed vector, of which only the first 44 bytes are then filled in.
 */
#include "wave_stub.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "canvas.h"

bool WriteSilentWave(const std::string& path, double seconds) {
  EnsureParentDir(path);
  const std::uint32_t rate = 22050;
  // The fraction is dropped: 0.25 s gives 5512 samples and 11024 data bytes.
  std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
  std::uint32_t dataBytes = samples * 2;
  std::vector<std::uint8_t> b(44 + dataBytes, 0);
  auto put = [&](int at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = (v >> (8 * i)) & 255;
  };
  b[0] = 'R'; b[1] = 'I'; b[2] = 'F'; b[3] = 'F';
  put(4, 36 + dataBytes, 4);
  b[8] = 'W'; b[9] = 'A'; b[10] = 'V'; b[11] = 'E';
  b[12] = 'f'; b[13] = 'm'; b[14] = 't'; b[15] = ' ';
  put(16, 16, 4);
  put(20, 1, 2);         // PCM
  put(22, 1, 2);         // mono
  put(24, rate, 4);
  put(28, rate * 2, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  b[36] = 'd'; b[37] = 'a'; b[38] = 't'; b[39] = 'a';
  put(40, dataBytes, 4);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}
