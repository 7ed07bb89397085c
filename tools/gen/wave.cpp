/*
 * Turns a buffer of floating-point samples into a 16-bit WAVE file. SaveSound runs the whole path:
 * ToPcm16 scales the buffer to the wanted peak, then WriteWave builds header and data in one byte
 * vector and writes it in a single call. The Put helpers only append, low byte first, so the order
 * of their calls is the file layout.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 255u));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 255u));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const Buffer& samples, double peakDb) {
  std::vector<std::int16_t> pcm(samples.size(), 0);
  double peak = PeakOf(samples);
  if (peak <= 0.0) return pcm;
  // With peakDb -20 and a peak of 0.5 the scale is 0.1 * 32767 / 0.5 = 6553.4, so the loudest
  // sample becomes 3277.
  double scale = std::pow(10.0, peakDb / 20.0) * 32767.0 / peak;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    long v = std::lround(samples[i] * scale);
    pcm[i] = static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L));
  }
  return pcm;
}

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& pcm, int channels, int rate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, static_cast<std::uint16_t>(channels));
  PutU32(out, static_cast<std::uint32_t>(rate));
  PutU32(out, static_cast<std::uint32_t>(rate) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (std::int16_t s : pcm) PutU16(out, static_cast<std::uint16_t>(s));

  EnsureParentDir(path);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // The close comes first in the expression so that it happens even after a short write.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool SaveSound(const GenContext& ctx, const std::string& relative, const Buffer& samples, double peakDb) {
  if (!WriteWave(ctx.Path(relative), ToPcm16(samples, peakDb), 1, SAMPLE_RATE)) {
    std::fprintf(stderr, "velmora-gen: cannot write %s\n", ctx.Path(relative).c_str());
    return false;
  }
  return true;
}
