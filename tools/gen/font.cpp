#include "font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace {

const char* FacePath(Face face) {
  return face == Face::Mono ? "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
                            : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// A font at one point size, with where its capitals sit in a rendered line.
struct LoadedFont {
  TTF_Font* font = nullptr;
  int capTop = 0;    // row of the top of "H"
  int baseline = 0;  // row below the bottom of "H"
};

// Every glyph pixel of a solid (unsmoothed) rendering: index 0 is the key.
std::vector<std::uint8_t> SurfaceMask(SDL_Surface* s) {
  std::vector<std::uint8_t> on(static_cast<std::size_t>(s->w) * s->h, 0);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const auto* base = static_cast<const std::uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) on[static_cast<std::size_t>(y) * s->w + x] = base[y * s->pitch + x] != 0;
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return on;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "velmora-gen: %s: %s\n", what.c_str(), TTF_GetError());
  std::exit(1);
}

SDL_Surface* RenderSolid(TTF_Font* font, const char* text) {
  SDL_Surface* s = TTF_RenderUTF8_Solid(font, text, SDL_Color{255, 255, 255, 255});
  if (!s || s->format->BytesPerPixel != 1) Fail(std::string("cannot render \"") + text + "\"");
  return s;
}

// Every font opened so far, by face and point size. They stay open for the
// whole run and are closed, with SDL_ttf itself, when the generator exits.
struct FontCache {
  std::map<std::pair<int, int>, LoadedFont> fonts;
  ~FontCache() {
    for (auto& [key, lf] : fonts) TTF_CloseFont(lf.font);
    fonts.clear();
    if (TTF_WasInit()) TTF_Quit();
  }
};

LoadedFont& FontAt(Face face, int pt) {
  static FontCache cache;
  auto& fonts = cache.fonts;
  auto key = std::make_pair(static_cast<int>(face), pt);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) Fail("cannot start SDL_ttf");
  // Into the cache at once, so that it is closed even when measuring it fails.
  LoadedFont& lf = fonts[key];
  lf.font = TTF_OpenFont(FacePath(face), pt);
  if (!lf.font) Fail(std::string("cannot open ") + FacePath(face));
  // Hinting made for one-bit output keeps stems whole and evenly spaced.
  TTF_SetFontHinting(lf.font, TTF_HINTING_MONO);
  SDL_Surface* s = RenderSolid(lf.font, "H");
  std::vector<std::uint8_t> on = SurfaceMask(s);
  int top = s->h, bottom = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (on[static_cast<std::size_t>(y) * s->w + x]) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  SDL_FreeSurface(s);
  lf.capTop = top;
  lf.baseline = bottom + 1;
  return lf;
}

// The point size whose capitals are capHeight tall (or the tallest below it).
LoadedFont& FontForCap(Face face, int capHeight) {
  static std::map<std::pair<int, int>, int> sizes;
  auto key = std::make_pair(static_cast<int>(face), capHeight);
  auto it = sizes.find(key);
  if (it == sizes.end()) {
    int best = 4;
    for (int pt = 4; pt <= capHeight * 2 + 8; ++pt) {
      LoadedFont& lf = FontAt(face, pt);
      if (lf.baseline - lf.capTop <= capHeight) best = pt;
    }
    it = sizes.emplace(key, best).first;
  }
  return FontAt(face, it->second);
}

}  // namespace

TextMask RenderTextMask(std::string_view utf8, int capHeight, Face face) {
  TextMask m;
  LoadedFont& lf = FontForCap(face, std::max(3, capHeight));
  m.capTop = lf.capTop;
  m.baseline = lf.baseline;
  std::string text(utf8);
  if (text.empty()) {
    m.h = lf.baseline;
    return m;
  }
  SDL_Surface* s = RenderSolid(lf.font, text.c_str());
  m.w = s->w;
  m.h = s->h;
  m.on = SurfaceMask(s);
  SDL_FreeSurface(s);
  m.inkLeft = m.w;
  m.inkRight = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.At(x, y)) {
        m.inkLeft = std::min(m.inkLeft, x);
        m.inkRight = std::max(m.inkRight, x + 1);
      }
  if (m.inkLeft > m.inkRight) m.inkLeft = m.inkRight = 0;
  return m;
}

namespace {

int RingWidth(const TextStyle& s) { return s.outline == MAGENTA ? 0 : std::clamp(s.outlineWidth, 0, 2); }

}  // namespace

int TextWidth(std::string_view utf8, const TextStyle& s) {
  TextMask m = RenderTextMask(utf8, s.capHeight, s.face);
  if (m.inkRight <= m.inkLeft) return 0;
  return m.inkRight - m.inkLeft + 2 * RingWidth(s) + (s.shadow != MAGENTA ? 1 : 0);
}

int DrawText(Canvas& c, int x, int y, std::string_view utf8, const TextStyle& s) {
  TextMask m = RenderTextMask(utf8, s.capHeight, s.face);
  if (m.inkRight <= m.inkLeft) return 0;
  int ow = RingWidth(s);
  int width = m.inkRight - m.inkLeft + 2 * ow + (s.shadow != MAGENTA ? 1 : 0);
  int left = s.align == Align::Left ? x : s.align == Align::Center ? x - width / 2 : x - width;
  // Mask column inkLeft lands on canvas column ox + inkLeft; row capTop on y.
  int ox = left + ow - m.inkLeft;
  int oy = y - m.capTop;
  auto near = [&](int mx, int my, int r) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (m.At(mx + dx, my + dy)) return true;
    return false;
  };
  // Shadow first, then the ring, then the fill, each over the last.
  if (s.shadow != MAGENTA)
    for (int my = -ow; my < m.h + ow; ++my)
      for (int mx = -ow; mx < m.w + ow; ++mx)
        if (near(mx - 1, my - 1, ow)) c.Set(ox + mx, oy + my, s.shadow);
  if (ow > 0)
    for (int my = -ow; my < m.h + ow; ++my)
      for (int mx = -ow; mx < m.w + ow; ++mx)
        if (!m.At(mx, my) && near(mx, my, ow)) c.Set(ox + mx, oy + my, s.outline);
  int span = std::max(1, m.baseline - 1 - m.capTop);
  for (int my = 0; my < m.h; ++my) {
    double t = std::clamp(static_cast<double>(my - m.capTop) / span, 0.0, 1.0);
    Color fill = s.top == s.bottom ? s.top : Mix(s.top, s.bottom, t);
    for (int mx = 0; mx < m.w; ++mx)
      if (m.At(mx, my)) c.Set(ox + mx, oy + my, fill);
  }
  return width;
}

void DrawTextInBox(Canvas& c, int x, int y, int w, int h, std::string_view utf8, TextStyle s, int pad) {
  s.capHeight = std::min(s.capHeight, h - 2 * RingWidth(s));
  while (s.capHeight > 5 && TextWidth(utf8, s) > w - pad) --s.capHeight;
  int ty = y + (h - s.capHeight) / 2;
  int tx = s.align == Align::Left ? x + pad : s.align == Align::Center ? x + w / 2 : x + w - pad;
  DrawText(c, tx, ty, utf8, s);
}

void DrawGlyphInCell(Canvas& c, int x, int y, int w, int h, std::string_view utf8, const TextStyle& s) {
  TextStyle left = s;
  left.align = Align::Left;
  int width = TextWidth(utf8, left);
  if (width == 0) return;
  // Odd leftovers go to the right, so that a row of digits lines up.
  DrawText(c, x + (w - width) / 2, y + (h - left.capHeight) / 2, utf8, left);
}

void DrawPanel(Canvas& c, int x, int y, int w, int h, Color face, Color lit, Color shade) {
  c.FillRect(x, y, w, h, face);
  c.FillRect(x, y, w, 1, lit);
  c.FillRect(x, y, 1, h, lit);
  c.FillRect(x, y + h - 1, w, 1, shade);
  c.FillRect(x + w - 1, y, 1, h, shade);
}

void DrawCutPanel(Canvas& c, int x, int y, int w, int h, int cut, Color face, Color edge) {
  for (int yy = 0; yy < h; ++yy) {
    int inset = std::max({0, cut - yy, cut - (h - 1 - yy)});
    for (int xx = inset; xx < w - inset; ++xx) {
      bool border = yy == 0 || yy == h - 1 || xx == inset || xx == w - 1 - inset;
      c.Set(x + xx, y + yy, border ? edge : face);
    }
  }
}

void DrawStrip(Canvas& c, int x, int y, int w, int h, Color face, Color rule) {
  c.FillRect(x, y, w, h, face);
  c.FillRect(x, y, w, 1, rule);
  c.FillRect(x, y + h - 1, w, 1, rule);
}
