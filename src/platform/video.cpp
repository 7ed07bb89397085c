// The window and its 640x480 back buffer, or the in-memory target of headless
// mode; clearing, presenting and reading the picture back.
#include <algorithm>
#include <cstdio>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/png_write.h"

namespace plat {

namespace {

void TakeTextureLimits() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(state.renderer, &info) == 0) {
    state.maxTextureW = info.max_texture_width;
    state.maxTextureH = info.max_texture_height;
  }
  if (state.forcedMaxTexture > 0) {
    state.maxTextureW = state.maxTextureW > 0 ? std::min(state.maxTextureW, state.forcedMaxTexture) : state.forcedMaxTexture;
    state.maxTextureH = state.maxTextureH > 0 ? std::min(state.maxTextureH, state.forcedMaxTexture) : state.forcedMaxTexture;
  }
}

int HeadlessVideoInit() {
  state.surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!state.surface) return -1;
  SDL_FillRect(state.surface, nullptr, SDL_MapRGB(state.surface->format, 0, 0, 0));
  state.renderer = SDL_CreateSoftwareRenderer(state.surface);
  if (!state.renderer) return -1;
  TakeTextureLimits();
  return 0;
}

int WindowVideoInit() {
  Uint32 flags = SDL_WINDOW_RESIZABLE | (state.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  state.window = SDL_CreateWindow(state.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W,
                                  SCREEN_H, flags);
  if (!state.window) {
    std::fprintf(stderr, "velmora: cannot open a window: %s\n", SDL_GetError());
    return -1;
  }
  SDL_SetWindowMinimumSize(state.window, SCREEN_W / 2, SCREEN_H / 2);
  state.renderer = SDL_CreateRenderer(state.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!state.renderer) state.renderer = SDL_CreateRenderer(state.window, -1, SDL_RENDERER_SOFTWARE);
  if (!state.renderer) {
    std::fprintf(stderr, "velmora: cannot draw into the window: %s\n", SDL_GetError());
    return -1;
  }
  TakeTextureLimits();
  // The game draws into a 640x480 back buffer that is scaled onto the window
  // at present time; without render targets the renderer scales each draw.
  state.target = SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, SCREEN_W, SCREEN_H);
  if (state.target && SDL_SetRenderTarget(state.renderer, state.target) != 0) {
    SDL_DestroyTexture(state.target);
    state.target = nullptr;
  }
  if (!state.target) {
    SDL_RenderSetLogicalSize(state.renderer, SCREEN_W, SCREEN_H);
    SDL_RenderSetIntegerScale(state.renderer, SDL_TRUE);
  }
  SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
  SDL_RenderClear(state.renderer);
  // No text is typed into the game: keep input methods from taking keys.
  SDL_StopTextInput();
  ShowPointerForMode();
  return 0;
}

}  // namespace

// The mouse pointer has nothing to do over a full-screen game.
void ShowPointerForMode() {
  if (state.window) SDL_ShowCursor(state.windowed ? SDL_ENABLE : SDL_DISABLE);
}

int VideoInit() { return state.headless ? HeadlessVideoInit() : WindowVideoInit(); }

void VideoEnd() {
  if (state.target) SDL_DestroyTexture(state.target);
  if (state.renderer) SDL_DestroyRenderer(state.renderer);
  if (state.window) SDL_DestroyWindow(state.window);
  if (state.surface) SDL_FreeSurface(state.surface);
  state.target = nullptr;
  state.renderer = nullptr;
  state.window = nullptr;
  state.surface = nullptr;
}

// The back buffer at the largest whole multiple that fits the window, centred
// on black; a window smaller than 640x480 gets the largest fractional scale.
void PresentTarget() {
  if (!state.target) {
    SDL_RenderPresent(state.renderer);
    return;
  }
  SDL_SetRenderTarget(state.renderer, nullptr);
  SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
  SDL_RenderClear(state.renderer);
  int w = SCREEN_W, h = SCREEN_H;
  SDL_GetRendererOutputSize(state.renderer, &w, &h);
  double scale = std::min(static_cast<double>(w) / SCREEN_W, static_cast<double>(h) / SCREEN_H);
  if (scale >= 1.0) scale = static_cast<int>(scale);
  SDL_Rect dst;
  dst.w = std::max(1, static_cast<int>(SCREEN_W * scale));
  dst.h = std::max(1, static_cast<int>(SCREEN_H * scale));
  dst.x = (w - dst.w) / 2;
  dst.y = (h - dst.h) / 2;
  SDL_RenderCopy(state.renderer, state.target, nullptr, &dst);
  SDL_RenderPresent(state.renderer);
  SDL_SetRenderTarget(state.renderer, state.target);
}

namespace {

// The back buffer as RGB bytes, rows top to bottom.
bool ReadTargetRgb(std::vector<std::uint8_t>* rgb) {
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(SCREEN_W) * SCREEN_H);
  if (state.surface) {
    SDL_RenderFlush(state.renderer);
    SDL_LockSurface(state.surface);
    for (int y = 0; y < SCREEN_H; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(state.surface->pixels) +
                                                                static_cast<std::size_t>(y) * state.surface->pitch);
      std::copy(row, row + SCREEN_W, argb.begin() + static_cast<std::size_t>(y) * SCREEN_W);
    }
    SDL_UnlockSurface(state.surface);
  } else if (state.renderer && state.target) {
    if (SDL_RenderReadPixels(state.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), SCREEN_W * 4) != 0)
      return false;
  } else {
    return false;
  }
  rgb->resize(argb.size() * 3);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    (*rgb)[i * 3] = static_cast<std::uint8_t>(argb[i] >> 16);
    (*rgb)[i * 3 + 1] = static_cast<std::uint8_t>(argb[i] >> 8);
    (*rgb)[i * 3 + 2] = static_cast<std::uint8_t>(argb[i]);
  }
  return true;
}

int ClearWholeTarget() {
  if (Rasterising()) {
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
  }
  return 0;
}

}  // namespace

}  // namespace plat

using namespace plat;

// A rectangle argument would only narrow the clear; the game clears the whole
// target, which is what both clears do.
int ClearDrawTarget(const void* rect) {
  return Logged(ClearWholeTarget(), "ClearDrawTarget", rect ? "rect" : "null");
}

int ClearDrawTargetAll() { return Logged(ClearWholeTarget(), "ClearDrawTargetAll"); }

int PresentFrame() {
  if (state.initialised && !state.headless && state.renderer) PresentTarget();
  return Logged(0, "PresentFrame");
}

bool HeadlessSavePng(const std::string& path) {
  std::vector<std::uint8_t> rgb;
  return ReadTargetRgb(&rgb) && WritePngRgb(path, SCREEN_W, SCREEN_H, rgb);
}

bool HeadlessReadPixel(int x, int y, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) {
  if (!state.surface || x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return false;
  SDL_RenderFlush(state.renderer);  // queued draws reach the surface first
  SDL_LockSurface(state.surface);
  std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(state.surface->pixels) +
                                                            static_cast<std::size_t>(y) * state.surface->pitch + x * 4);
  SDL_UnlockSurface(state.surface);
  if (r) *r = static_cast<std::uint8_t>(p >> 16);
  if (g) *g = static_cast<std::uint8_t>(p >> 8);
  if (b) *b = static_cast<std::uint8_t>(p);
  return true;
}
