// Drawing kit for the stage sheets and grounds: seeded noise, a local frame
// that turns sprite coordinates (x right, y toward the heading, which is down)
// into canvas pixels, bevelled plates, shaded domes, lamps, wreck damage and a
// sheet builder. Everything is hard-edged so sprites keep clean magenta around
// them, and everything is seeded so every build writes the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "gen.h"

namespace stageart {

constexpr Color INK = Rgb(22, 18, 30);  // the outline round every sprite
constexpr Color WHITE = Rgb(250, 250, 244);

// ---- noise -----------------------------------------------------------------

std::uint32_t Hash(int x, int y, std::uint32_t seed);
double Rand(int x, int y, std::uint32_t seed);  // [0, 1)
// Smooth value noise in [0, 1] on a lattice of `cell` pixels. A period (in
// lattice steps, 0 = none) makes it repeat exactly down the picture.
double Noise(double x, double y, double cell, std::uint32_t seed, int periodY = 0);
// Four octaves of Noise, halving the cell each time (periods double with it).
double Fbm(double x, double y, double cell, std::uint32_t seed, int periodY = 0);

struct Rng {
  std::uint32_t s;
  explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  std::uint32_t Next();
  double Uni() { return (Next() >> 8) / 16777216.0; }
  double Range(double a, double b) { return a + (b - a) * Uni(); }
  int Int(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

// ---- geometry --------------------------------------------------------------

using Poly = std::vector<Pt>;

// Sprite space: origin at (cx, cy), y toward the sprite's heading. gameDeg
// turns the sprite the way the game turns a heading (0 down, 90 left, 180 up,
// 270 right), which is clockwise on screen.
struct Frame {
  double cx = 0, cy = 0, cs = 1, sn = 0, k = 1;
  bool mirror = false;
  Frame() = default;
  Frame(double x, double y, double gameDeg = 0, double scale = 1, bool mirrorX = false);
  Pt operator()(double x, double y) const;
  Poly operator()(const Poly& p) const;
  double S(double v) const { return v * k; }
};

Poly Rect(double x, double y, double w, double h);
Poly Ellipse(double cx, double cy, double rx, double ry, int n = 40);
// A left-right symmetric outline from its right half, listed top to bottom
// (x >= 0); the mirrored points close it.
Poly Sym(const Poly& rightHalf);
Poly Offset(const Poly& p, double dx, double dy);
Poly Scale(const Poly& p, double sx, double sy);

// ---- painting --------------------------------------------------------------

// Flat fill with a light rim toward the upper left and a dark rim toward the
// lower right; grad darkens the fill from top to bottom (0 = flat).
void Plate(Canvas& c, const Poly& pts, Color base, int bevel = 1, double grad = 0.15);
void PlateRect(Canvas& c, double x, double y, double w, double h, Color base, int bevel = 1, double grad = 0.15);
// Lit from the upper left, in a few hard bands, with a small highlight.
void Dome(Canvas& c, double cx, double cy, double rx, double ry, Color base);
// A lamp or exhaust: hot core in nested hard discs.
void Lamp(Canvas& c, double cx, double cy, double r, Color col);
// Straight flame toward +y of the frame, length len, width wid.
void Flame(Canvas& c, const Frame& f, double x, double y, double wid, double len, int flicker);
void Poly2(Canvas& c, const Frame& f, const Poly& p, Color base, int bevel = 1, double grad = 0.15);
void Line2(Canvas& c, const Frame& f, double x0, double y0, double x1, double y1, double width, Color col);
// A barrel from (x, y0) to (x, y1) of the frame, with a muzzle ring.
void Barrel(Canvas& c, const Frame& f, double x, double y0, double y1, double width, Color col);
// Rivets or panel marks: small dark dots.
void Dot(Canvas& c, double x, double y, Color col);

// Turns a sprite by a game angle about its centre (nearest pixel, so edges stay
// hard); used for art too fiddly to redraw per direction.
Canvas Turned(const Canvas& src, double gameDeg);
// Scales a sprite about its centre into a picture of the same size (nearest).
Canvas Resized(const Canvas& src, double k);

// Wreck damage: dull and scorch the colours, bite holes along the edge, burn
// spots and a few embers. Call before the outline.
Canvas Wrecked(const Canvas& alive, std::uint32_t seed, double bite = 0.35);
// Replaces colours by a recoloured version (hue family swap for variants).
Canvas Tinted(const Canvas& src, Color tint, double amount);

inline void Finish(Canvas& c) { c.Outline(INK); }

// ---- sheets ----------------------------------------------------------------

struct Sheet {
  Canvas pic;
  int across, down, cw, ch;
  Sheet(int acrossCells, int downCells, int cellW, int cellH);
  // Copies a cw x ch picture into cell i (left to right, then top to bottom).
  void Put(int i, const Canvas& art);
  Canvas Cell(int i) const;
};

// Outlines a cell-sized picture and places it.
void PutFinished(Sheet& s, int i, Canvas art);
bool SaveSheet(const GenContext& ctx, const std::string& relative, const Sheet& s);

}  // namespace stageart
