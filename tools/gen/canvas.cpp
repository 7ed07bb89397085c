/*
 * Rasterises hard-edged shapes into a pixel array, transforms whole canvases and writes them out
 * as BMP files. Shapes work out a bounding box or span, then write through Set, which drops
 * anything off the canvas; only FillRect clips for itself and writes px directly. Drawing calls
 * change px in place, so later ones cover earlier ones, while Crop, FlipX and Rotate90 return a
 * new canvas. Magenta means empty throughout: Get returns it outside the canvas, so reads past the
 * edge look like blank ground.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

Color Shade(Color c, double f) {
  // Clamp before Rgb, which keeps only the low 8 bits: 200 at f = 1.5 gives 300, stored as 255,
  // where the bare mask would wrap it to 44.
  auto ch = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return Rgb(ch((c >> 16) & 255), ch((c >> 8) & 255), ch(c & 255));
}

Color Mix(Color a, Color b, double t) {
  auto ch = [t](int x, int y) { return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255); };
  return Rgb(ch((a >> 16) & 255, (b >> 16) & 255), ch((a >> 8) & 255, (b >> 8) & 255), ch(a & 255, b & 255));
}

Canvas::Canvas(int width, int height, Color fill)
    : w(width), h(height), px(static_cast<std::size_t>(width) * height, fill) {}

void Canvas::FillRect(int x, int y, int rw, int rh, Color c) {
  // Clipping here keeps the unchecked px index in range. x = -2 with rw = 5 fills columns 0 to 2;
  // a zero or negative size leaves the loops empty.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(w, x + rw), y1 = std::min(h, y + rh);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) px[static_cast<std::size_t>(yy) * w + xx] = c;
}

void Canvas::FrameRect(int x, int y, int rw, int rh, Color c) {
  FillRect(x, y, rw, 1, c);
  FillRect(x, y + rh - 1, rw, 1, c);
  FillRect(x, y, 1, rh, c);
  FillRect(x + rw - 1, y, 1, rh, c);
}

void Canvas::FillCircle(double cx, double cy, double r, Color c) { FillEllipse(cx, cy, r, r, c); }

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Color c) {
  if (rx <= 0 || ry <= 0) return;
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The 0.5 moves to the pixel's centre. With cx = 2 and rx = 2, columns 0 to 3 lie within
      // 0.75 of the centre and column 4 falls out at 1.25, so the shape is 4 wide.
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
    }
}

void Canvas::Ring(double cx, double cy, double rOuter, double rInner, Color c) {
  int y0 = static_cast<int>(std::floor(cy - rOuter)), y1 = static_cast<int>(std::ceil(cy + rOuter));
  int x0 = static_cast<int>(std::floor(cx - rOuter)), x1 = static_cast<int>(std::ceil(cx + rOuter));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d2 = dx * dx + dy * dy;
      if (d2 <= rOuter * rOuter && d2 >= rInner * rInner) Set(x, y, c);
    }
}

void Canvas::FillPolygon(const std::vector<Pt>& pts, Color c) {
  if (pts.size() < 3) return;
  double minY = pts[0].y, maxY = pts[0].y;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  std::vector<double> xs;
  for (int y = std::max(0, static_cast<int>(std::floor(minY))); y <= std::min(h - 1, static_cast<int>(std::ceil(maxY))); ++y) {
    double sy = y + 0.5;
    xs.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Pt& a = pts[i];
      const Pt& b = pts[(i + 1) % pts.size()];
      // The half-open test counts a vertex lying on the scanline once where the outline passes
      // through it. Horizontal edges never match, so the division by b.y - a.y cannot be by zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Crossings at 2.0 and 5.0 give pixels 2 to 4, those whose centres lie between them.
      int xa = static_cast<int>(std::ceil(xs[i] - 0.5)), xb = static_cast<int>(std::floor(xs[i + 1] - 0.5));
      for (int x = xa; x <= xb; ++x) Set(x, y, c);
    }
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Color c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // Bresenham with dy held negative, both ends drawn. From (0,0) to (3,1), err starts at 2 and the
  // pixels are (0,0), (1,0), (2,1), (3,1).
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::ThickLine(double x0, double y0, double x1, double y1, double width, Color c) {
  double dx = x1 - x0, dy = y1 - y0;
  double len = std::sqrt(dx * dx + dy * dy);
  // A zero length has no direction to divide by, so it becomes a round dot.
  if (len <= 0) {
    FillCircle(x0, y0, width / 2, c);
    return;
  }
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  FillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

void Canvas::Outline(Color c) {
  std::vector<Color> out = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (Get(x, y) != MAGENTA) continue;
      // Pixels already coloured c are not content, so a second call with the same colour does not
      // thicken the ring.
      auto content = [&](int xx, int yy) { return In(xx, yy) && Get(xx, yy) != MAGENTA && Get(xx, yy) != c; };
      if (content(x - 1, y) || content(x + 1, y) || content(x, y - 1) || content(x, y + 1))
        out[static_cast<std::size_t>(y) * w + x] = c;
    }
  px = std::move(out);
}

void Canvas::Blit(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Color c = src.Get(x, y);
      if (c != MAGENTA) Set(dx + x, dy + y, c);
    }
}

Canvas Canvas::Crop(int x, int y, int cw, int ch) const {
  Canvas out(cw, ch);
  for (int yy = 0; yy < ch; ++yy)
    for (int xx = 0; xx < cw; ++xx) out.Set(xx, yy, Get(x + xx, y + yy));
  return out;
}

Canvas Canvas::FlipX() const {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.Set(w - 1 - x, y, Get(x, y));
  return out;
}

Canvas Canvas::Rotate90(int quarterTurns) const {
  // % keeps the sign in C++, so the added 4 turns -1 into 3.
  int q = ((quarterTurns % 4) + 4) % 4;
  if (q == 0) return *this;
  Canvas out = (q == 2) ? Canvas(w, h) : Canvas(h, w);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = Get(x, y);
      if (q == 1) out.Set(h - 1 - y, x, c);
      else if (q == 2) out.Set(w - 1 - x, h - 1 - y, c);
      else out.Set(y, w - 1 - x, c);
    }
  return out;
}

void EnsureParentDir(const std::string& path) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

bool Canvas::SaveBmp(const std::string& path) const {
  EnsureParentDir(path);
  // BMP rows are padded to multiples of 4 bytes: w = 5 needs 15 and takes 16.
  int rowBytes = (w * 3 + 3) & ~3;
  std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * h;
  // Zero fill also supplies the row padding and the header fields not set below.
  std::vector<std::uint8_t> b(54 + dataSize, 0);
  auto put16 = [&](int at, std::uint32_t v) { b[at] = v & 255; b[at + 1] = (v >> 8) & 255; };
  auto put32 = [&](int at, std::uint32_t v) { put16(at, v & 0xFFFF); put16(at + 2, v >> 16); };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = b.data() + 54 + static_cast<std::size_t>(h - 1 - y) * rowBytes;
    for (int x = 0; x < w; ++x) {
      Color c = Get(x, y);
      row[x * 3 + 0] = c & 255;
      row[x * 3 + 1] = (c >> 8) & 255;
      row[x * 3 + 2] = (c >> 16) & 255;
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // fclose comes first so that the file is closed even after a short write, and a failed final
  // flush counts.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}
