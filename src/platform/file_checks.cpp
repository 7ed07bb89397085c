// Header checks for the data files, made before anything is allocated from
// them. A picture or a sound is only data beside the program: a damaged one
// must not make SDL allocate gigabytes on a size its header merely claims,
// so a header outside what any of our files could need is refused like a
// missing file, and the game runs on without it.
//
// Each refusal is told once on stderr, naming the file and the reason.
#include <strings.h>
#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/internal.h"

namespace plat {

namespace {

// The ground maps are the largest pictures (480 x 10080); these leave room.
constexpr std::int64_t MAX_PICTURE_SIDE = 16384;
constexpr std::int64_t MAX_PICTURE_PIXELS = 4096 * 4096;

// SDL's resampler is meant for rates in this range.
constexpr std::int64_t MIN_SOUND_RATE = 4000;
constexpr std::int64_t MAX_SOUND_RATE = 192000;

struct OpenFile {
  std::FILE* f = nullptr;
  std::int64_t size = 0;
  explicit OpenFile(const std::string& path) {
    f = std::fopen(path.c_str(), "rb");
    struct stat st;
    if (f && ::fstat(::fileno(f), &st) == 0) size = st.st_size;
  }
  ~OpenFile() {
    if (f) std::fclose(f);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // n bytes at offset into out; false when the file ends first.
  bool Read(std::int64_t offset, std::uint8_t* out, std::size_t n) const {
    if (!f || offset < 0 || offset + static_cast<std::int64_t>(n) > size) return false;
    if (::fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, n, f) == n;
  }
};

std::uint32_t U16(const std::uint8_t* p) { return p[0] | static_cast<std::uint32_t>(p[1]) << 8; }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | U16(p + 2) << 16; }
bool IsTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

std::string Format(const char* format, auto... args) {
  char text[200];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

}  // namespace

std::string CheckBmpHeader(const std::string& file, int* bitsPerPixel) {
  OpenFile in(file);
  if (!in.f) return "cannot be opened";
  std::uint8_t h[30];
  if (!in.Read(0, h, 18)) return "too short for a BMP header";
  if (h[0] != 'B' || h[1] != 'M') return "not a BMP picture";
  std::uint32_t infoSize = U32(h + 14);
  std::int64_t w = 0, height = 0;
  std::uint32_t bits = 0;
  if (infoSize == 12) {
    if (!in.Read(0, h, 26)) return "too short for a BMP header";
    w = U16(h + 18);
    height = U16(h + 20);
    bits = U16(h + 24);
  } else if (infoSize >= 40) {
    if (!in.Read(0, h, 30)) return "too short for a BMP header";
    w = static_cast<std::int32_t>(U32(h + 18));
    height = static_cast<std::int32_t>(U32(h + 22));
    bits = U16(h + 28);
  } else {
    return Format("unknown BMP header of %u bytes", infoSize);
  }
  std::int64_t rows = height < 0 ? -height : height;  // negative: stored top down
  if (w <= 0 || rows == 0 || w > MAX_PICTURE_SIDE || rows > MAX_PICTURE_SIDE || w * rows > MAX_PICTURE_PIXELS) {
    return Format("header claims %" PRId64 " x %" PRId64 " pixels (at most %" PRId64 " a side, %" PRId64
                  " pixels in all)",
                  w, height, MAX_PICTURE_SIDE, MAX_PICTURE_PIXELS);
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return Format("%u bits a pixel is not a BMP depth", bits);
  }
  if (bitsPerPixel) *bitsPerPixel = static_cast<int>(bits);
  return {};
}

std::string CheckWavHeader(const std::string& file, std::int64_t maxConvertedBytes) {
  OpenFile in(file);
  if (!in.f) return "cannot be opened";
  std::uint8_t h[16];
  if (!in.Read(0, h, 12)) return "too short for a WAVE header";
  if (!IsTag(h, "RIFF") || !IsTag(h + 8, "WAVE")) return "not a WAVE sound";
  bool haveFormat = false;
  std::uint32_t tag = 0, channels = 0, rate = 0, bits = 0;
  for (std::int64_t at = 12;;) {
    if (!in.Read(at, h, 8)) return haveFormat ? "no sound data" : "no format chunk";
    bool isFormat = IsTag(h, "fmt "), isData = IsTag(h, "data");
    std::int64_t size = U32(h + 4);
    std::int64_t body = at + 8;
    if (isFormat) {
      if (size < 16 || !in.Read(body, h, 16)) return "format chunk cut short";
      tag = U16(h);
      channels = U16(h + 2);
      rate = U32(h + 4);
      bits = U16(h + 14);
      haveFormat = true;
    } else if (isData) {
      if (!haveFormat) return "sound data before its format";
      if (tag != 1) return Format("format %u is not plain PCM", tag);
      if (channels < 1 || channels > 2) return Format("%u channels (one or two)", channels);
      if (bits != 8 && bits != 16) return Format("%u bits a sample (8 or 16)", bits);
      if (rate < MIN_SOUND_RATE || rate > MAX_SOUND_RATE) {
        return Format("sample rate %u Hz (%" PRId64 " to %" PRId64 ")", rate, MIN_SOUND_RATE, MAX_SOUND_RATE);
      }
      if (size > in.size - body) {
        return Format("header claims %" PRId64 " bytes of data, the file holds %" PRId64, size, in.size - body);
      }
      std::int64_t frames = size / (channels * bits / 8);
      std::int64_t converted = (frames * MIX_RATE + rate - 1) / rate * 4;
      if (converted > maxConvertedBytes) {
        return Format("%" PRId64 " bytes once converted (at most %" PRId64 ")", converted, maxConvertedBytes);
      }
      return {};
    }
    at = body + size + (size & 1);
  }
}

// Why a data file could not be found: the game's files live in a dat/ folder
// in the working directory or beside the program.
std::string MissingFileReason(const char* path) {
  std::string rel = path ? path : "";
  struct stat st;
  if (!rel.empty() && ::stat(rel.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "not a regular file";
  std::string here = CurrentDirectory();
  std::string exeDir = ExecutableDirectory();
  bool inDat = rel.size() > 4 && ::strncasecmp(rel.c_str(), "dat", 3) == 0 && (rel[3] == '/' || rel[3] == '\\');
  std::string where = exeDir.empty() || exeDir == here ? here : here + " or in " + exeDir;
  if (inDat && !HasDataFolder(here) && !HasDataFolder(exeDir)) return "no dat/ folder in " + where;
  if (!rel.empty() && rel[0] == '/') return "not found";
  return "not found in " + where;
}

void ReportUnloadable(const char* path, const std::string& reason) {
  static std::set<std::string> told;
  static bool toldNoFolder = false;
  if (!path || !*path) return;
  std::string name = path;
  if (!told.insert(name).second) return;
  // Without any dat/ folder every file is missing for the same reason: where
  // it was looked for is said once, the files after it only by name.
  bool noFolder = reason.rfind("no dat/ folder", 0) == 0;
  if (noFolder && toldNoFolder) {
    std::fprintf(stderr, "velmora: %s: no dat/ folder\n", name.c_str());
    return;
  }
  toldNoFolder = toldNoFolder || noFolder;
  std::fprintf(stderr, "velmora: %s: %s\n", name.c_str(), reason.c_str());
}

}  // namespace plat
