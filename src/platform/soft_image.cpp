// Soft images: pictures kept in memory only, read pixel by pixel with their
// raw colours (the settings picture). No colour key applies to them.
#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {
struct SoftImage {
  int handle;
  int w, h;
  std::vector<std::uint32_t> argb;
};
std::vector<SoftImage> softImages;
}  // namespace

void SoftImagesEnd() {
  for (const SoftImage& s : softImages) KillHandle(s.handle);
  softImages.clear();
}

}  // namespace plat

using namespace plat;

// Read through 24-bit RGB, so that palette and 32-bit pictures give their true
// colours. A 16-bit picture has lost the low bits of every colour, which a
// soft image is read for, so it is refused.
int LoadSoftImage(const char* path) {
  int handle = -1;
  std::string why;
  int bits = 0;
  SDL_Surface* raw = LoadBmpChecked(path, &why, &bits);
  if (raw && bits == 16) {
    SDL_FreeSurface(raw);
    raw = nullptr;
    why = "a 16-bit picture cannot hold exact colours";
  }
  if (SDL_Surface* s = ConvertLoaded(raw, SDL_PIXELFORMAT_RGB24, &why)) {
    SoftImage image{-1, s->w, s->h, std::vector<std::uint32_t>(static_cast<std::size_t>(s->w) * s->h)};
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      const std::uint8_t* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        const std::uint8_t* p = row + 3 * x;  // R, G, B in memory order
        image.argb[static_cast<std::size_t>(y) * s->w + x] =
            0xFF000000u | static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    handle = NewHandle(KIND_SOFT_IMAGE, static_cast<int>(softImages.size()));
    if (handle > 0) {
      image.handle = handle;
      softImages.push_back(std::move(image));
    }
  } else {
    ReportUnloadable(path, why);
  }
  return Logged(handle, "LoadSoftImage", path);
}

int ReadSoftImagePixel(int handle, int x, int y, int* r, int* g, int* b, int* a) {
  int slot = HandleSlot(handle, KIND_SOFT_IMAGE);
  int result = -1;
  if (slot >= 0) {
    const SoftImage& s = softImages[slot];
    if (x >= 0 && y >= 0 && x < s.w && y < s.h) {
      std::uint32_t p = s.argb[static_cast<std::size_t>(y) * s.w + x];
      if (r) *r = static_cast<int>(p >> 16 & 0xFF);
      if (g) *g = static_cast<int>(p >> 8 & 0xFF);
      if (b) *b = static_cast<int>(p & 0xFF);
      if (a) *a = static_cast<int>(p >> 24);
      result = 0;
    }
  }
  return Logged(result, "ReadSoftImagePixel", handle, x, y);
}

int ReleaseSoftImage(int handle) {
  int slot = HandleSlot(handle, KIND_SOFT_IMAGE);
  if (slot >= 0) {
    KillHandle(handle);
    softImages[slot].argb.clear();
    softImages[slot].argb.shrink_to_fit();
  }
  return Logged(slot >= 0 ? 0 : -1, "ReleaseSoftImage", handle);
}
