// Shared drawing kit of the sprite steps: one palette, a fixed-seed random
// source, posterised shading with ordered dithering (never a soft edge into
// the transparent colour), free rotation by nearest pixel, a small bitmap
// font and the sheet assembly that keeps every cell inside its own box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "gen.h"

namespace sprites {

// Five steps from darkest to lightest.
struct Ramp {
  Color c[5];
  Color operator[](int i) const { return c[i < 0 ? 0 : (i > 4 ? 4 : i)]; }
};

// The palette every sprite is drawn from.
constexpr Color INK = Rgb(18, 14, 26);  // the dark outline around sprites
constexpr Color WHITE = Rgb(255, 255, 255);
constexpr Ramp METAL{{Rgb(52, 56, 70), Rgb(96, 104, 122), Rgb(150, 160, 178), Rgb(202, 210, 222), Rgb(242, 246, 250)}};
constexpr Ramp SAND{{Rgb(92, 82, 66), Rgb(150, 138, 112), Rgb(198, 188, 160), Rgb(228, 222, 200), Rgb(250, 248, 238)}};
constexpr Ramp GOLD{{Rgb(102, 62, 12), Rgb(176, 118, 22), Rgb(236, 178, 40), Rgb(255, 222, 110), Rgb(255, 248, 214)}};
constexpr Ramp JADE{{Rgb(16, 66, 58), Rgb(30, 118, 96), Rgb(58, 170, 130), Rgb(132, 222, 176), Rgb(222, 252, 234)}};
constexpr Ramp LIME{{Rgb(40, 84, 14), Rgb(78, 148, 20), Rgb(132, 210, 40), Rgb(200, 248, 110), Rgb(244, 255, 220)}};
constexpr Ramp RED{{Rgb(92, 10, 22), Rgb(168, 20, 36), Rgb(232, 50, 48), Rgb(255, 130, 104), Rgb(255, 228, 214)}};
constexpr Ramp BLUE{{Rgb(12, 22, 96), Rgb(26, 66, 186), Rgb(50, 124, 246), Rgb(124, 190, 255), Rgb(222, 240, 255)}};
constexpr Ramp ORANGE{{Rgb(110, 34, 8), Rgb(206, 74, 10), Rgb(255, 140, 28), Rgb(255, 206, 90), Rgb(255, 248, 220)}};
constexpr Ramp PINK{{Rgb(100, 10, 60), Rgb(190, 24, 100), Rgb(250, 70, 140), Rgb(255, 150, 196), Rgb(255, 232, 244)}};
constexpr Ramp VIOLET{{Rgb(52, 20, 100), Rgb(104, 50, 182), Rgb(160, 100, 246), Rgb(210, 172, 255), Rgb(246, 236, 255)}};
constexpr Ramp CYAN{{Rgb(8, 62, 86), Rgb(16, 128, 172), Rgb(54, 198, 232), Rgb(156, 238, 255), Rgb(234, 255, 255)}};
constexpr Ramp SMOKE{{Rgb(34, 30, 34), Rgb(64, 58, 60), Rgb(98, 90, 90), Rgb(136, 128, 124), Rgb(178, 170, 164)}};
constexpr Ramp GLASS{{Rgb(10, 30, 48), Rgb(20, 64, 92), Rgb(40, 120, 150), Rgb(110, 200, 220), Rgb(230, 252, 255)}};
// Fire from cool to hot: dark red, red, orange, yellow, white.
constexpr Ramp FIRE{{Rgb(120, 20, 14), Rgb(214, 58, 16), Rgb(255, 142, 24), Rgb(255, 220, 80), Rgb(255, 252, 226)}};

// Small deterministic generator (xorshift32) so every build draws the same.
struct Rng {
  std::uint32_t s;
  explicit Rng(std::uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double Range(double a, double b) { return a + (b - a) * Unit(); }
  int Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

constexpr double PI = 3.14159265358979323846;

// 4x4 ordered-dither threshold in (0, 1).
double BayerAt(int x, int y);
// Picks a ramp step for a light level 0..1, dithering between neighbouring
// steps at pixel (x, y) so that gradients stay hard-edged.
Color RampDither(const Ramp& r, double t, int x, int y);
int RampStep(double t, int x, int y);
// The colour between the ramp's steps for a light level 0..1 (flat faces).
Color RampSmooth(const Ramp& r, double t);

// Screen direction of a heading in game degrees (0 down, 90 left, 180 up,
// 270 right).
Pt Heading(double gameDeg);

// Shaded ellipse lit from the upper left (a ball or a dome).
void Sphere(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& r, double gain = 1.0);
// Concentric hard rings, outermost first: radii and colours from the outside in.
void Rings(Canvas& c, double cx, double cy, const std::vector<double>& radii, const std::vector<Color>& cols);
// A polygon filled with base and a one-pixel bevel: hi on edges facing up or
// left, lo on edges facing down or right.
void BevelPolygon(Canvas& c, const std::vector<Pt>& pts, Color base, Color hi, Color lo);
// Turns a copy of src by deg clockwise on screen about its centre, nearest
// pixel, into an outW x outH canvas centred the same way.
Canvas RotateFree(const Canvas& src, double degCw, int outW, int outH);
// Every content pixel of src coloured c (a silhouette).
Canvas Silhouette(const Canvas& src, Color c);
// Scales src by an integer factor.
Canvas ScaleUp(const Canvas& src, int k);
// Replaces each content pixel by Mix(pixel, c, t).
void Tint(Canvas& src, Color c, double t);
// Dark outline, coloured ink, around content.
inline void Ink(Canvas& c, Color ink = INK) { c.Outline(ink); }

// Bitmap font: 5 x 7 glyphs, 1 pixel apart; digits, A-Z and a few signs.
int TextWidth(const std::string& s, int scale = 1);
void Text(Canvas& c, int x, int y, const std::string& s, Color col, int scale = 1);
// Text with a top-to-bottom colour ramp (steps 4..1) and a dark outline of
// its own, centred on (cx, cy).
void TextBadge(Canvas& c, double cx, double cy, const std::string& s, const Ramp& r, int scale = 1);

// Builds a sheet of across x down cells of cw x ch; cells are copied in
// reading order and clipped to their own box.
Canvas Sheet(const std::vector<Canvas>& cells, int across, int down, int cw, int ch);

// Saves, after checking the picture has the size the game cuts it at.
bool Save(const GenContext& ctx, const std::string& relative, const Canvas& c, int w, int h);

}  // namespace sprites
