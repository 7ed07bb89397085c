// Drawing surface of the data generator: 24-bit pixels, magenta where nothing
// is drawn, hard edges only (no blending into magenta, so no pink fringes).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using Color = std::uint32_t;  // 0x00RRGGBB

constexpr Color MAGENTA = 0xFF00FF;

constexpr Color Rgb(int r, int g, int b) {
  return (static_cast<Color>(r & 255) << 16) | (static_cast<Color>(g & 255) << 8) | static_cast<Color>(b & 255);
}
// Scales a colour's channels by f (clamped); never yields magenta by accident
// for the palettes we use.
Color Shade(Color c, double f);
Color Mix(Color a, Color b, double t);  // t = 0 gives a, 1 gives b

struct Pt {
  double x, y;
};

struct Canvas {
  int w = 0, h = 0;
  std::vector<Color> px;

  Canvas() = default;
  Canvas(int width, int height, Color fill = MAGENTA);

  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  void Set(int x, int y, Color c) {
    if (In(x, y)) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  Color Get(int x, int y) const { return In(x, y) ? px[static_cast<std::size_t>(y) * w + x] : MAGENTA; }

  void FillRect(int x, int y, int rw, int rh, Color c);
  void FrameRect(int x, int y, int rw, int rh, Color c);  // 1-pixel border
  // Pixel-centre coverage: a pixel is filled when its centre lies inside.
  void FillCircle(double cx, double cy, double r, Color c);
  void FillEllipse(double cx, double cy, double rx, double ry, Color c);
  void Ring(double cx, double cy, double rOuter, double rInner, Color c);
  void FillPolygon(const std::vector<Pt>& pts, Color c);  // even-odd rule
  void Line(int x0, int y0, int x1, int y1, Color c);
  void ThickLine(double x0, double y0, double x1, double y1, double width, Color c);
  // Puts c on every magenta pixel that touches content (4-neighbours): a hard
  // dark outline that keeps sprites readable on any ground.
  void Outline(Color c);
  // Copies src's non-magenta pixels with its top-left at (dx, dy).
  void Blit(const Canvas& src, int dx, int dy);
  Canvas Crop(int x, int y, int cw, int ch) const;
  Canvas FlipX() const;
  // Turns the picture by a multiple of 90 degrees clockwise.
  Canvas Rotate90(int quarterTurns) const;

  bool SaveBmp(const std::string& path) const;  // 24-bit, bottom-up, BI_RGB
};

// Makes the parent folders of path.
void EnsureParentDir(const std::string& path);
