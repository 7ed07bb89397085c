// Pictures: loading (with the colour key, sheets of cells and a cache shared
// by every handle of the same file) and the draws with their blend state.
//
// A picture taller or wider than the renderer's largest texture (the stage
// grounds are 480 x 10080) is held as several tiles; every draw cuts its source
// rectangle along the tiles, so the split never shows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <unordered_map>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

struct Tile {
  SDL_Texture* texture;
  SDL_Rect area;  // where the tile lies in the picture
};

struct Texture {
  std::string key;
  int w = 0, h = 0;
  std::vector<Tile> tiles;
  int refs = 0;
};

// What a handle names: a cell (or the whole) of a cached texture.
struct Picture {
  int handle;
  int texture;
  SDL_Rect cell;
};

std::vector<Texture> textures;
std::vector<int> freeTextures;
std::unordered_map<std::string, int> textureByKey;
std::vector<Picture> pictures;

bool keyOn = false;
std::uint32_t keyRgb = 0;

// Blend state, global until changed.
int drawAlpha = 255;
bool alphaBlend = false;
int brightR = 255, brightG = 255, brightB = 255;

// The largest scaled picture drawn; nothing in the game comes near it, and a
// runaway scale must not make the renderer allocate without bound.
constexpr double MAX_DRAWN_SIZE = 4096.0;
constexpr std::int64_t FAR_AWAY = 1 << 24;

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void DestroyTexture(Texture& t) {
  for (Tile& tile : t.tiles) SDL_DestroyTexture(tile.texture);
  t.tiles.clear();
  t.refs = 0;
}

void DropTextureRef(int index) {
  Texture& t = textures[index];
  if (--t.refs > 0) return;
  textureByKey.erase(t.key);
  DestroyTexture(t);
  freeTextures.push_back(index);
}

bool MakeTiles(SDL_Surface* s, Texture* t) {
  int tileW = state.maxTextureW > 0 ? state.maxTextureW : s->w;
  int tileH = state.maxTextureH > 0 ? state.maxTextureH : s->h;
  for (int ty = 0; ty < s->h; ty += tileH) {
    for (int tx = 0; tx < s->w; tx += tileW) {
      SDL_Rect area{tx, ty, std::min(tileW, s->w - tx), std::min(tileH, s->h - ty)};
      SDL_Texture* tex =
          SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
      if (!tex) return false;
      t->tiles.push_back({tex, area});
      const auto* pixels = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(ty) * s->pitch + tx * 4;
      if (SDL_UpdateTexture(tex, nullptr, pixels, s->pitch) != 0) return false;
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
  }
  return true;
}

// A texture of the file with one more reference, or -1.
int AcquireTexture(const char* path) {
  if (!state.initialised || !state.renderer) return -1;
  std::string file = ResolveDataPath(path);
  if (file.empty()) {
    ReportUnloadable(path, MissingFileReason(path));
    return -1;
  }
  char keyText[16];
  std::snprintf(keyText, sizeof keyText, keyOn ? "|%06X" : "|none", keyRgb);
  std::string key = file + keyText;
  auto hit = textureByKey.find(key);
  if (hit != textureByKey.end()) {
    ++textures[hit->second].refs;
    return hit->second;
  }
  std::string why;
  SDL_Surface* s = LoadBmpArgb(file.c_str(), &why);
  if (!s) {
    ReportUnloadable(path, why);
    return -1;
  }
  // The pictures carry no alpha of their own: every pixel is opaque but those
  // of the transparent colour, keyed here once so that neither brightness nor
  // opaque drawing can bring them back.
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t rgb = row[x] & 0xFFFFFF;
      row[x] = keyOn && rgb == keyRgb ? rgb : (rgb | 0xFF000000u);
    }
  }
  SDL_UnlockSurface(s);
  Texture t;
  t.key = key;
  t.w = s->w;
  t.h = s->h;
  bool ok = MakeTiles(s, &t);
  SDL_FreeSurface(s);
  if (!ok) {
    ReportUnloadable(path, std::string("no texture: ") + SDL_GetError());
    DestroyTexture(t);
    return -1;
  }
  t.refs = 1;
  int index;
  if (!freeTextures.empty()) {
    index = freeTextures.back();
    freeTextures.pop_back();
    textures[index] = std::move(t);
  } else {
    index = static_cast<int>(textures.size());
    textures.push_back(std::move(t));
  }
  textureByKey[key] = index;
  return index;
}

int NewPicture(int texture, SDL_Rect cell) {
  int handle = NewHandle(KIND_PICTURE, static_cast<int>(pictures.size()));
  if (handle < 0) {
    DropTextureRef(texture);
    return -1;
  }
  pictures.push_back({handle, texture, cell});
  return handle;
}

const Picture* FindPicture(int handle) {
  int slot = HandleSlot(handle, KIND_PICTURE);
  return slot < 0 ? nullptr : &pictures[slot];
}

bool OffScreen(double x, double y, double w, double h) {
  return x >= SCREEN_W || y >= SCREEN_H || x + w <= 0 || y + h <= 0;
}

// Draws src (in picture coordinates) into dst. Rotation (clockwise degrees) is
// about the centre of dst; flip mirrors left-right inside dst before turning.
void Blit(const Texture& t, SDL_Rect src, SDL_FRect dst, double degrees, bool flip) {
  ++state.drawCount;
  if (!Rasterising()) return;
  bool turned = flip || degrees != 0.0;
  double scaleX = static_cast<double>(dst.w) / src.w;
  double scaleY = static_cast<double>(dst.h) / src.h;
  for (const Tile& tile : t.tiles) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&src, &tile.area, &part)) continue;
    double offX = flip ? (src.x + src.w) - (part.x + part.w) : part.x - src.x;
    double offY = part.y - src.y;
    SDL_FRect to{static_cast<float>(dst.x + offX * scaleX), static_cast<float>(dst.y + offY * scaleY),
                 static_cast<float>(part.w * scaleX), static_cast<float>(part.h * scaleY)};
    SDL_Rect from{part.x - tile.area.x, part.y - tile.area.y, part.w, part.h};
    SDL_SetTextureColorMod(tile.texture, static_cast<Uint8>(brightR), static_cast<Uint8>(brightG),
                           static_cast<Uint8>(brightB));
    SDL_SetTextureAlphaMod(tile.texture, static_cast<Uint8>(alphaBlend ? drawAlpha : 255));
    if (turned) {
      SDL_FPoint centre{dst.x + dst.w / 2 - to.x, dst.y + dst.h / 2 - to.y};
      SDL_RenderCopyExF(state.renderer, tile.texture, &from, &to, degrees, &centre,
                        flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    } else {
      // Whole pixels, edges rounded, so that neighbouring tiles meet exactly.
      int x0 = static_cast<int>(std::floor(to.x + 0.5)), y0 = static_cast<int>(std::floor(to.y + 0.5));
      int x1 = static_cast<int>(std::floor(to.x + to.w + 0.5)), y1 = static_cast<int>(std::floor(to.y + to.h + 0.5));
      if (x1 <= x0 || y1 <= y0) continue;
      SDL_Rect at{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderCopy(state.renderer, tile.texture, &from, &at);
    }
  }
}

// The cell's (srcX, srcY, w, h) clipped to the cell, drawn unscaled with its
// top-left at (x, y): whatever the clip cuts off moves the destination along.
int DrawPart(int x, int y, std::int64_t srcX, std::int64_t srcY, std::int64_t w, std::int64_t h, int handle, bool flip) {
  const Picture* p = FindPicture(handle);
  if (!p || w <= 0 || h <= 0) return -1;
  std::int64_t x0 = std::max<std::int64_t>(srcX, 0), y0 = std::max<std::int64_t>(srcY, 0);
  std::int64_t x1 = std::min<std::int64_t>(srcX + w, p->cell.w), y1 = std::min<std::int64_t>(srcY + h, p->cell.h);
  if (x1 <= x0 || y1 <= y0) return 0;
  std::int64_t dx = x + (flip ? srcX + w - x1 : x0 - srcX);
  std::int64_t dy = y + (y0 - srcY);
  if (OffScreen(static_cast<double>(dx), static_cast<double>(dy), static_cast<double>(x1 - x0),
                static_cast<double>(y1 - y0))) {
    return 0;
  }
  SDL_Rect src{p->cell.x + static_cast<int>(x0), p->cell.y + static_cast<int>(y0), static_cast<int>(x1 - x0),
               static_cast<int>(y1 - y0)};
  SDL_FRect dst{static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(src.w), static_cast<float>(src.h)};
  Blit(textures[p->texture], src, dst, 0.0, flip);
  return 0;
}

}  // namespace

void ReleasePictures() {
  for (const Picture& p : pictures) {
    if (HandleSlot(p.handle, KIND_PICTURE) >= 0) KillHandle(p.handle);
  }
  for (Texture& t : textures) DestroyTexture(t);
  textures.clear();
  freeTextures.clear();
  textureByKey.clear();
  pictures.clear();
}

void PicturesEnd() {
  ReleasePictures();
  keyOn = false;
  drawAlpha = 255;
  alphaBlend = false;
  brightR = brightG = brightB = 255;
}

}  // namespace plat

using namespace plat;

int SetTransparentColor(int r, int g, int b) {
  keyOn = true;
  keyRgb = static_cast<std::uint32_t>(Clamp255(r) << 16 | Clamp255(g) << 8 | Clamp255(b));
  return Logged(0, "SetTransparentColor", r, g, b);
}

int LoadGraphicFile(const char* path, int flag) {
  int texture = AcquireTexture(path);
  int handle = texture < 0 ? -1 : NewPicture(texture, SDL_Rect{0, 0, textures[texture].w, textures[texture].h});
  return Logged(handle, "LoadGraphicFile", path, flag);
}

// Cells that do not lie wholly inside the picture (a sheet smaller than its
// grid, or a count beyond the grid) get -1; the others are cut as usual.
int LoadDividedGraphicFile(const char* path, int count, int across, int down, int w, int h, std::span<int> handles,
                           int flag) {
  std::size_t n = count > 0 ? std::min(static_cast<std::size_t>(count), handles.size()) : 0;
  int texture = -1;
  if (n > 0 && across > 0 && down > 0 && w > 0 && h > 0) texture = AcquireTexture(path);
  int made = 0;
  if (texture >= 0) {
    const Texture& t = textures[texture];
    for (std::size_t i = 0; i < n; ++i) {
      std::int64_t col = static_cast<std::int64_t>(i) % across, row = static_cast<std::int64_t>(i) / across;
      std::int64_t cx = col * w, cy = row * h;
      bool fits = row < down && cx + w <= t.w && cy + h <= t.h;
      if (!fits) {
        handles[i] = -1;
        continue;
      }
      ++textures[texture].refs;
      handles[i] = NewPicture(texture, SDL_Rect{static_cast<int>(cx), static_cast<int>(cy), w, h});
      if (handles[i] > 0) ++made;
    }
    DropTextureRef(texture);  // the cells hold their own references
  } else {
    for (std::size_t i = 0; i < n; ++i) handles[i] = -1;
  }
  if (callLogOn) {
    std::string cells;
    for (std::size_t i = 0; i < n; ++i) {
      if (i) cells += ',';
      cells += std::to_string(handles[i]);
    }
    LogCall("LoadDividedGraphicFile", path, count, across, down, w, h, flag, "->", cells.empty() ? "-" : cells);
  }
  return made > 0 ? 0 : -1;
}

int ReleaseGraphic(int handle, int flag) {
  int slot = HandleSlot(handle, KIND_PICTURE);
  if (slot >= 0) {
    KillHandle(handle);
    DropTextureRef(pictures[slot].texture);
  }
  return Logged(slot >= 0 ? 0 : -1, "ReleaseGraphic", handle, flag);
}

int ReleaseAllGraphics(int flag) {
  ReleasePictures();
  return Logged(0, "ReleaseAllGraphics", flag);
}

int DrawGraphicAt(int x, int y, int handle, int transparent) {
  int result = -1;
  if (const Picture* p = FindPicture(handle)) {
    result = 0;
    if (!OffScreen(x, y, p->cell.w, p->cell.h)) {
      SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(p->cell.w),
                    static_cast<float>(p->cell.h)};
      Blit(textures[p->texture], p->cell, dst, 0.0, false);
    }
  }
  return Logged(result, "DrawGraphicAt", x, y, handle, transparent);
}

int DrawGraphicStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
  int result = -1;
  if (const Picture* p = FindPicture(handle)) {
    result = 0;
    std::int64_t w = static_cast<std::int64_t>(x2) - x1, h = static_cast<std::int64_t>(y2) - y1;
    if (w > 0 && h > 0 && w < FAR_AWAY && h < FAR_AWAY && !OffScreen(x1, y1, static_cast<double>(w), static_cast<double>(h))) {
      SDL_FRect dst{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(w), static_cast<float>(h)};
      Blit(textures[p->texture], p->cell, dst, 0.0, false);
    }
  }
  return Logged(result, "DrawGraphicStretched", x1, y1, x2, y2, handle, transparent);
}

int DrawGraphicPart(int x, int y, int srcX, int srcY, int w, int h, int handle, int transparent, int turn) {
  int result = FindPicture(handle) ? 0 : -1;
  if (result == 0) DrawPart(x, y, srcX, srcY, w, h, handle, turn != 0);
  return Logged(result, "DrawGraphicPart", x, y, srcX, srcY, w, h, handle, transparent, turn);
}

int DrawGraphicRotated(int x, int y, double scale, double angle, int handle, int transparent, int mirror) {
  int result = -1;
  if (const Picture* p = FindPicture(handle)) {
    result = 0;
    double w = p->cell.w * scale, h = p->cell.h * scale;
    bool drawable = std::isfinite(angle) && scale > 0.0 && w <= MAX_DRAWN_SIZE && h <= MAX_DRAWN_SIZE;
    double reach = 0.5 * std::sqrt(w * w + h * h);  // the turned picture stays within this of its centre
    if (drawable && !OffScreen(x - reach, y - reach, 2 * reach, 2 * reach)) {
      SDL_FRect dst{static_cast<float>(x - w / 2), static_cast<float>(y - h / 2), static_cast<float>(w),
                    static_cast<float>(h)};
      // Whole turns drop away so that the renderer sees a small angle.
      double degrees = std::fmod(angle * (180.0 / std::numbers::pi), 360.0);
      Blit(textures[p->texture], p->cell, dst, degrees, mirror != 0);
    }
  }
  return Logged(result, "DrawGraphicRotated", x, y, scale, angle, handle, transparent, mirror);
}

int DrawRectangle(int x1, int y1, int x2, int y2, int color, int fill) {
  if (x2 > x1 && y2 > y1 && !OffScreen(x1, y1, static_cast<double>(x2) - x1, static_cast<double>(y2) - y1)) {
    ++state.drawCount;
    if (Rasterising()) {
      // Clipped here so that the size always fits an int.
      int cx1 = std::max(x1, -1), cy1 = std::max(y1, -1), cx2 = std::min(x2, SCREEN_W + 1), cy2 = std::min(y2, SCREEN_H + 1);
      SDL_Rect box{cx1, cy1, cx2 - cx1, cy2 - cy1};
      SDL_SetRenderDrawBlendMode(state.renderer, alphaBlend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(state.renderer, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                             static_cast<Uint8>(color), static_cast<Uint8>(alphaBlend ? drawAlpha : 255));
      if (fill) {
        SDL_RenderFillRect(state.renderer, &box);
      } else {
        SDL_RenderDrawRect(state.renderer, &box);
      }
    }
  }
  return Logged(0, "DrawRectangle", x1, y1, x2, y2, color, fill);
}

int EncodeScreenColor(int r, int g, int b) {
  return Logged(Clamp255(r) << 16 | Clamp255(g) << 8 | Clamp255(b), "EncodeScreenColor", r, g, b);
}

// (0, any) draws opaque; (1, a) blends at constant alpha a, clamped to 0..255.
// The game uses no other mode.
int SetBlendMode(int mode, int param) {
  int result = 0;
  if (mode == 0) {
    alphaBlend = false;
    drawAlpha = 255;
  } else if (mode == 1) {
    alphaBlend = true;
    drawAlpha = Clamp255(param);
  } else {
    result = -1;
  }
  return Logged(result, "SetBlendMode", mode, param);
}

int SetDrawBrightness(int r, int g, int b) {
  brightR = Clamp255(r);
  brightG = Clamp255(g);
  brightB = Clamp255(b);
  return Logged(0, "SetDrawBrightness", r, g, b);
}
