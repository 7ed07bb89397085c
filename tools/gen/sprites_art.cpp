/*
 * Draws shaded shapes, text and transformed copies pixel by pixel on Canvas objects, then packs
 * finished cells into a sheet and saves it. A pixel equal to MAGENTA counts as empty, so the mask
 * tests, the recolouring and the sheet copy skip it. Light levels from 0 to 1 pass through
 * RampStep, which compares them with BayerAt, and Sphere gets its shading that way through
 * RampDither. The functions keep no state between calls apart from constant tables, so the result
 * depends on the arguments alone.
 */
#include "sprites_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "gen.h"

namespace sprites {

double BayerAt(int x, int y) {
  static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The mask repeats the table every 4 pixels, also for negative coordinates. The added half keeps
  // results between 0.03125 and 0.96875, so a level of 0 never passes the threshold and a level of
  // 1 does at every pixel.
  return (m[y & 3][x & 3] + 0.5) / 16.0;
}

int RampStep(double t, int x, int y) {
  t = std::clamp(t, 0.0, 1.0) * 4.0;
  int lo = static_cast<int>(std::floor(t));
  double frac = t - lo;
  // Only the middle of each band is dithered, so flat areas stay flat.
  double f = std::clamp((frac - 0.3) / 0.4, 0.0, 1.0);
  // With t 0.4 the scaled level is 1.6, so lo is 1, frac 0.6 and f 0.75: 12 of 16 pixels take step
  // 2 and the other 4 take step 1.
  return std::min(4, lo + (f > BayerAt(x, y) ? 1 : 0));
}

Color RampSmooth(const Ramp& r, double t) {
  t = std::clamp(t, 0.0, 1.0) * 4.0;
  // Stopping at 3 leaves a next step to mix with: t 1.0 gives lo 3 and weight 1, not an index past
  // the ramp.
  int lo = std::min(3, static_cast<int>(std::floor(t)));
  return Mix(r[lo], r[lo + 1], t - lo);
}

Color RampDither(const Ramp& r, double t, int x, int y) { return r[RampStep(t, x, y)]; }

Pt Heading(double gameDeg) {
  double a = gameDeg * PI / 180.0;
  // Screen y grows downward, so 0 gives (0, 1) and 90 gives (-1, 0).
  return {-std::sin(a), std::cos(a)};
}

void Sphere(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& r, double gain) {
  if (rx <= 0 || ry <= 0) return;
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d2 = dx * dx + dy * dy;
      if (d2 > 1.0) continue;
      // Treats the pixel as a point on a unit sphere, with dx, dy and nz as its surface normal.
      double nz = std::sqrt(1.0 - d2);
      double l = std::max(0.0, dx * lx + dy * ly + nz * lz);
      // The 0.12 keeps the unlit side from going fully dark. At the centre l is 0.70, so with gain
      // 1 t is 0.785, which lands in the flat part of step 3.
      double t = std::clamp((0.12 + 0.95 * l) * gain, 0.0, 1.0);
      c.Set(x, y, RampDither(r, t, x, y));
    }
}

void Rings(Canvas& c, double cx, double cy, const std::vector<double>& radii, const std::vector<Color>& cols) {
  // Each disc covers the middle of the one before, so the radii must shrink along the list.
  // Surplus entries in the longer list are ignored.
  for (std::size_t i = 0; i < radii.size() && i < cols.size(); ++i) c.FillCircle(cx, cy, radii[i], cols[i]);
}

void BevelPolygon(Canvas& c, const std::vector<Pt>& pts, Color base, Color hi, Color lo) {
  // The shape goes onto its own mask first, so that pixels already on c are not mistaken for its
  // neighbours.
  Canvas m(c.w, c.h);
  m.FillPolygon(pts, WHITE);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (m.Get(x, y) == MAGENTA) continue;
      bool up = m.Get(x, y - 1) == MAGENTA || m.Get(x - 1, y) == MAGENTA;
      bool down = m.Get(x, y + 1) == MAGENTA || m.Get(x + 1, y) == MAGENTA;
      // A pixel open on both sides, as in a one-pixel-wide part, takes hi.
      c.Set(x, y, up ? hi : (down ? lo : base));
    }
}

Canvas RotateFree(const Canvas& src, double degCw, int outW, int outH) {
  Canvas out(outW, outH);
  double a = degCw * PI / 180.0, ca = std::cos(a), sa = std::sin(a);
  double scx = src.w / 2.0, scy = src.h / 2.0, ocx = outW / 2.0, ocy = outH / 2.0;
  // Walks the output and looks back into the source, so the turn leaves no holes. At 90 degrees a
  // pixel 10 above the centre reads the source 10 to the left of it.
  for (int y = 0; y < outH; ++y)
    for (int x = 0; x < outW; ++x) {
      double dx = x + 0.5 - ocx, dy = y + 0.5 - ocy;
      // Inverse of a clockwise turn on a y-down screen.
      double sx = dx * ca + dy * sa + scx, sy = -dx * sa + dy * ca + scy;
      int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
      out.Set(x, y, src.Get(ix, iy));
    }
  return out;
}

Canvas Silhouette(const Canvas& src, Color c) {
  Canvas out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x)
      if (src.Get(x, y) != MAGENTA) out.Set(x, y, c);
  return out;
}

Canvas ScaleUp(const Canvas& src, int k) {
  Canvas out(src.w * k, src.h * k);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.Set(x, y, src.Get(x / k, y / k));
  return out;
}

void Tint(Canvas& src, Color c, double t) {
  for (Color& p : src.px)
    if (p != MAGENTA) p = Mix(p, c, t);
}

namespace {

// Rows of 5 bits, top to bottom, bit 4 the leftmost pixel.
const std::map<char, std::vector<int>>& Glyphs() {
  // Text reads seven rows without a bounds check, so a new glyph needs all seven.
  static const std::map<char, std::vector<int>> g = {
      {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},   {'2', {14, 17, 1, 2, 4, 8, 31}},
      {'3', {31, 2, 4, 2, 1, 17, 14}},     {'4', {2, 6, 10, 18, 31, 2, 2}},  {'5', {31, 16, 30, 1, 1, 17, 14}},
      {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},    {'8', {14, 17, 17, 14, 17, 17, 14}},
      {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
      {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
      {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
      {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},   {'K', {17, 18, 20, 24, 20, 18, 17}},
      {'L', {16, 16, 16, 16, 16, 16, 31}}, {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
      {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}},
      {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},  {'T', {31, 4, 4, 4, 4, 4, 4}},
      {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}}, {'W', {17, 17, 17, 21, 21, 21, 10}},
      {'X', {17, 17, 10, 4, 10, 17, 17}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},   {'Z', {31, 1, 2, 4, 8, 16, 31}},
      {'+', {0, 4, 4, 31, 4, 4, 0}},       {'-', {0, 0, 0, 31, 0, 0, 0}},    {'!', {4, 4, 4, 4, 4, 0, 4}},
      {'?', {14, 17, 1, 2, 4, 0, 4}},      {' ', {0, 0, 0, 0, 0, 0, 0}},
  };
  return g;
}

}  // namespace

int TextWidth(const std::string& s, int scale) {
  if (s.empty()) return 0;
  // Each character takes 5 columns plus a gap, less the last gap: 3 characters at scale 2 give 17
  // * 2 = 34.
  return (static_cast<int>(s.size()) * 6 - 1) * scale;
}

void Text(Canvas& c, int x, int y, const std::string& s, Color col, int scale) {
  const auto& g = Glyphs();
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto it = g.find(s[i]);
    // A character with no glyph, lower case included, still uses up its six columns, which matches
    // TextWidth.
    if (it == g.end()) continue;
    for (int row = 0; row < 7; ++row)
      for (int bit = 0; bit < 5; ++bit)
        if (it->second[row] & (16 >> bit))
          c.FillRect(x + (static_cast<int>(i) * 6 + bit) * scale, y + row * scale, scale, scale, col);
  }
}

void TextBadge(Canvas& c, double cx, double cy, const std::string& s, const Ramp& r, int scale) {
  int tw = TextWidth(s, scale), th = 7 * scale;
  // The extra pixel on each side leaves room for the outline.
  Canvas t(tw + 2, th + 2);
  Text(t, 1, 1, s, WHITE, scale);
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x)
      if (t.Get(x, y) != MAGENTA) {
        // Undoes the margin and the scale to get the glyph row: at scale 2, y 7 is row 3 and takes
        // r[3].
        int row = (y - 1) / scale;
        t.Set(x, y, row < 2 ? r[4] : (row < 4 ? r[3] : (row < 6 ? r[2] : r[1])));
      }
  // Comes after the recolouring, which would otherwise paint over the outline as well.
  t.Outline(INK);
  c.Blit(t, static_cast<int>(std::lround(cx - t.w / 2.0)), static_cast<int>(std::lround(cy - t.h / 2.0)));
}

Canvas Sheet(const std::vector<Canvas>& cells, int across, int down, int cw, int ch) {
  Canvas out(across * cw, down * ch);
  for (std::size_t i = 0; i < cells.size() && static_cast<int>(i) < across * down; ++i) {
    // With 5 across, cell 7 goes to column 2 of row 1. Cells beyond across * down are dropped.
    int ox = cw * (static_cast<int>(i) % across), oy = ch * (static_cast<int>(i) / across);
    const Canvas& cell = cells[i];
    for (int y = 0; y < std::min(ch, cell.h); ++y)
      for (int x = 0; x < std::min(cw, cell.w); ++x) {
        Color p = cell.Get(x, y);
        if (p != MAGENTA) out.Set(ox + x, oy + y, p);
      }
  }
  return out;
}

bool Save(const GenContext& ctx, const std::string& relative, const Canvas& c, int w, int h) {
  // A wrong size is reported and returns false before anything is written, so the caller can fail
  // its step.
  if (c.w != w || c.h != h) {
    std::fprintf(stderr, "velmora-gen: %s is %dx%d, wanted %dx%d\n", relative.c_str(), c.w, c.h, w, h);
    return false;
  }
  return SavePicture(ctx, relative, c);
}

}  // namespace sprites
