/*
 * Draws the ships, option icons, balls and glints into a caller's Canvas, keeping nothing between
 * calls. Each ship is built from unit outlines around the origin: WholeHull and LeftHalf mirror a
 * right half, and Place scales and shifts the points to pixels. Ships and options are painted back
 * to front on a small canvas of their own, outlined once, then blitted so that their centre lands
 * on the asked point. DrawBall and DrawGlint paint directly and leave any outline to the caller.
 */
#include "ui_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "font.h"

namespace {

// Right half of each hull, nose to tail, in units of the ship's length with
// the centre at the origin; mirrored to make the whole outline.
const std::vector<Pt> SWIFT_HALF = {
    {0.00, -0.50}, {0.05, -0.34}, {0.08, -0.14}, {0.10, 0.00}, {0.40, 0.24}, {0.43, 0.34},
    {0.13, 0.28},  {0.12, 0.36},  {0.19, 0.48},  {0.16, 0.50}, {0.05, 0.44}, {0.00, 0.44}};
// Right side only, like the stripe below; DrawShipArt places each a second time with mirror set
// for the left side.
const std::vector<Pt> SWIFT_CANARD = {{0.06, -0.24}, {0.17, -0.12}, {0.16, -0.08}, {0.07, -0.11}};
const std::vector<Pt> SWIFT_STRIPE = {{0.12, 0.03}, {0.38, 0.23}, {0.39, 0.27}, {0.12, 0.09}};

// In both hull halves the first and last points must have x 0: WholeHull does not mirror them, and
// LeftHalf needs them to close its shape along the centre line.
const std::vector<Pt> WARDEN_HALF = {
    {0.00, -0.50}, {0.07, -0.47}, {0.11, -0.30}, {0.13, -0.12}, {0.38, -0.02}, {0.40, -0.16},
    {0.45, -0.20}, {0.50, -0.16}, {0.50, 0.22},  {0.45, 0.30},  {0.22, 0.28},  {0.22, 0.46},
    {0.17, 0.50},  {0.08, 0.50},  {0.06, 0.40},  {0.00, 0.40}};
const std::vector<Pt> WARDEN_STRIPE = {{0.14, -0.06}, {0.38, 0.04}, {0.38, 0.10}, {0.14, 0.02}};
// Stays just inside the hull's outer edge at x 0.50, so a thin rim of hull colour can show around
// it.
const std::vector<Pt> WARDEN_POD = {{0.41, -0.14}, {0.45, -0.17}, {0.49, -0.14}, {0.49, 0.20}, {0.41, 0.20}};

// Flips x before the centre is added, so the mirror axis is the craft's own centre. With centre 25
// and size 40, x 0.45 lands at 43, or at 7 when mirrored.
std::vector<Pt> Place(const std::vector<Pt>& unit, double cx, double cy, double size, bool mirror) {
  std::vector<Pt> out;
  for (const Pt& p : unit) out.push_back({cx + (mirror ? -p.x : p.x) * size, cy + p.y * size});
  return out;
}

std::vector<Pt> WholeHull(const std::vector<Pt>& half) {
  std::vector<Pt> all = half;
  // Walks back from the last point but one to the second, so the two points on the axis are not
  // doubled: the 12 points of SWIFT_HALF give 12 + 10 = 22. Going backwards keeps the outline one
  // unbroken loop.
  for (int i = static_cast<int>(half.size()) - 2; i >= 1; --i) all.push_back({-half[i].x, half[i].y});
  return all;
}

std::vector<Pt> LeftHalf(const std::vector<Pt>& half) {
  std::vector<Pt> left;
  for (const Pt& p : half) left.push_back({-p.x, p.y});
  return left;
}

}  // namespace

void DrawBall(Canvas& c, double cx, double cy, double r, Color base) {
  c.FillCircle(cx, cy, r, Shade(base, 0.55));
  // Each smaller circle moves further to the upper left yet stays inside the one before. Here the
  // shift is 0.12 * 1.41 = 0.17 of r, and 0.17 + 0.82 is just under 1.
  c.FillCircle(cx - r * 0.12, cy - r * 0.12, r * 0.82, base);
  c.FillCircle(cx - r * 0.28, cy - r * 0.28, r * 0.48, Mix(base, pal::WHITE, 0.45));
  // The floor of 0.8 keeps a highlight on balls with a radius under about 4.4.
  c.FillCircle(cx - r * 0.38, cy - r * 0.38, std::max(0.8, r * 0.18), pal::WHITE);
}

void DrawGlint(Canvas& c, int cx, int cy, int arm, Color core, Color rays) {
  for (int k = 1; k <= arm; ++k) {
    // Integer halving: with arm 5, steps 1 and 2 take the core colour and steps 3 to 5 the ray
    // colour.
    Color col = k <= arm / 2 ? core : rays;
    c.Set(cx + k, cy, col);
    c.Set(cx - k, cy, col);
    c.Set(cx, cy + k, col);
    c.Set(cx, cy - k, col);
  }
  if (arm >= 4) {
    c.Set(cx + 1, cy + 1, rays);
    c.Set(cx - 1, cy - 1, rays);
    c.Set(cx + 1, cy - 1, rays);
    c.Set(cx - 1, cy + 1, rays);
  }
  // Set outside the loop, which starts at 1, so an arm of 0 still gives one pixel.
  c.Set(cx, cy, core);
}

void DrawShipArt(Canvas& c, double cx, double cy, double size, int shipType, Color accent, double tint) {
  // Drawn apart first, so the ring of dark pixels goes round the craft only.
  int box = static_cast<int>(std::ceil(size)) + 6;
  // The 6 extra pixels leave 3 on each side for the outline: at size 44 the box is 50 and the hull
  // runs from 3 to 47.
  Canvas art(box, box);
  double ox = box / 2.0, oy = box / 2.0;
  // SWIFT is silver, WARDEN mint green, as their flying sprites are.
  const bool mint = shipType == 1;
  const Color baseLit = mint ? Rgb(196, 246, 222) : Rgb(222, 228, 240);
  const Color baseHull = mint ? Rgb(104, 208, 166) : Rgb(160, 170, 192);
  const Color baseDark = mint ? Rgb(44, 124, 96) : Rgb(96, 104, 130);
  // The accent is lightened for the lit side and darkened for the dark parts, so a tinted hull
  // keeps its three shades apart.
  const Color hullLit = Mix(baseLit, Mix(accent, pal::WHITE, 0.5), tint);
  const Color hull = Mix(baseHull, accent, tint);
  const Color hullDark = Mix(baseDark, Shade(accent, 0.5), tint);
  const Color canopy = Rgb(90, 210, 255), canopyLit = Rgb(200, 244, 255);
  // Any type other than 1 is drawn as SWIFT, here and in the branch below.
  const std::vector<Pt>& half = shipType == 1 ? WARDEN_HALF : SWIFT_HALF;
  art.FillPolygon(Place(WholeHull(half), ox, oy, size, false), hull);
  // Painted over the full hull, so the right half keeps the middle tone and the light comes from
  // the left.
  art.FillPolygon(Place(LeftHalf(half), ox, oy, size, false), hullLit);
  if (shipType == 1) {
    for (bool m : {false, true}) {
      art.FillPolygon(Place(WARDEN_POD, ox, oy, size, m), hullDark);
      art.FillPolygon(Place(WARDEN_STRIPE, ox, oy, size, m), accent);
      // Gun muzzles at the front of each pod.
      double mx = ox + (m ? -0.45 : 0.45) * size;
      // Without the floor of 1 the muzzle would vanish below size 25, where 0.04 * size truncates
      // to 0.
      art.FillRect(static_cast<int>(mx - size * 0.02), static_cast<int>(oy - 0.26 * size),
                   std::max(1, static_cast<int>(size * 0.04)), std::max(1, static_cast<int>(size * 0.08)), hullDark);
    }
    art.FillEllipse(ox, oy - 0.22 * size, 0.05 * size, 0.11 * size, canopy);
    art.FillEllipse(ox - 0.015 * size, oy - 0.26 * size, 0.02 * size, 0.05 * size, canopyLit);
    // Spans -0.17 to -0.09 of the size; its twin below spans 0.09 to 0.17, so the pair is even
    // about the centre.
    art.FillRect(static_cast<int>(ox - 0.17 * size), static_cast<int>(oy + 0.46 * size),
                 std::max(2, static_cast<int>(0.08 * size)), std::max(1, static_cast<int>(0.04 * size)), pal::AMBER);
    art.FillRect(static_cast<int>(ox + 0.09 * size), static_cast<int>(oy + 0.46 * size),
                 std::max(2, static_cast<int>(0.08 * size)), std::max(1, static_cast<int>(0.04 * size)), pal::AMBER);
  } else {
    for (bool m : {false, true}) {
      art.FillPolygon(Place(SWIFT_CANARD, ox, oy, size, m), accent);
      art.FillPolygon(Place(SWIFT_STRIPE, ox, oy, size, m), accent);
    }
    art.FillEllipse(ox, oy - 0.20 * size, 0.035 * size, 0.10 * size, canopy);
    art.FillEllipse(ox - 0.01 * size, oy - 0.24 * size, 0.015 * size, 0.045 * size, canopyLit);
    art.FillRect(static_cast<int>(ox - 0.04 * size), static_cast<int>(oy + 0.43 * size),
                 std::max(2, static_cast<int>(0.08 * size)), std::max(1, static_cast<int>(0.04 * size)), pal::AMBER);
  }
  // A spine line down the centre gives the hull some depth.
  if (size >= 40) art.Line(static_cast<int>(ox), static_cast<int>(oy - 0.05 * size), static_cast<int>(ox),
                           static_cast<int>(oy + 0.38 * size), hullDark);
  // Must follow the last fill: a part added later would have no dark edge where it sticks out of
  // the hull.
  art.Outline(pal::INK);
  // An odd box puts ox on a half pixel; rounding once here moves the whole craft together, by at
  // most half a pixel.
  c.Blit(art, static_cast<int>(std::lround(cx - ox)), static_cast<int>(std::lround(cy - oy)));
}

void DrawOptionArt(Canvas& c, double cx, double cy, double size, int optionType) {
  int box = static_cast<int>(std::ceil(size)) + 6;
  Canvas art(box, box);
  double ox = box / 2.0, oy = box / 2.0, r = size / 2;
  if (optionType == 0) {
    // A gold orb inside a cyan ring; the ring passes behind it at the top.
    const Color ring = pal::CYAN;
    // Back half of the ring, the ball, then the front half over it.
    Canvas layered(box, box);
    Canvas ringOnly(box, box);
    ringOnly.FillEllipse(ox, oy, r * 0.98, r * 0.36, ring);
    // Key colour cuts the hole out of the ring, so the loops below can tell ring pixels by a plain
    // test against MAGENTA.
    ringOnly.FillEllipse(ox, oy, r * 0.78, r * 0.22, MAGENTA);
    for (int y = 0; y < box; ++y)
      for (int x = 0; x < box; ++x)
        if (y + 0.5 < oy && ringOnly.Get(x, y) != MAGENTA) layered.Set(x, y, Shade(ring, 0.65));
    // The ball is taller than the ring (0.52 against 0.36 of r), so it hides the middle of the
    // back half drawn just before.
    DrawBall(layered, ox, oy, r * 0.52, pal::GOLD);
    for (int y = 0; y < box; ++y)
      for (int x = 0; x < box; ++x)
        if (y + 0.5 >= oy && ringOnly.Get(x, y) != MAGENTA) layered.Set(x, y, ring);
    // The outline and blit at the end work on art, so the finished layers have to be handed over.
    art = layered;
  } else if (optionType == 1) {
    // A small silver dart with lime wings, with speed lines of the path it follows.
    const Color lime = Rgb(150, 226, 90);
    for (int k = 0; k < 3; ++k) {
      double lx = ox + (k - 1) * r * 0.34;
      // The comparison counts as 1 for the middle line only, making it shorter: with r 20 the
      // lengths are 7, 5 and 7.
      art.FillRect(static_cast<int>(lx), static_cast<int>(oy + r * 0.62), 1, static_cast<int>(r * (0.36 - 0.08 * (k == 1))),
                   Shade(lime, 0.8));
    }
    art.FillPolygon({{ox, oy - r}, {ox + r * 0.66, oy + r * 0.36}, {ox + r * 0.12, oy + r * 0.26}, {ox, oy + r * 0.5},
                     {ox - r * 0.12, oy + r * 0.26}, {ox - r * 0.66, oy + r * 0.36}},
                    lime);
    art.FillPolygon({{ox, oy - r}, {ox + r * 0.16, oy + r * 0.3}, {ox, oy + r * 0.5}, {ox - r * 0.16, oy + r * 0.3}},
                    Rgb(200, 212, 232));
    // Left half of the silver body again, as its lit side.
    art.FillPolygon({{ox, oy - r}, {ox, oy + r * 0.5}, {ox - r * 0.16, oy + r * 0.3}}, pal::WHITE);
    art.FillEllipse(ox, oy - r * 0.2, std::max(1.0, r * 0.07), r * 0.18, pal::CYAN);
  } else {
    // A lime orb with a bright band, inside a targeting ring.
    const Color lime = Rgb(120, 220, 80);
    art.Ring(ox, oy, r * 0.98, r * 0.86, pal::PALE);
    for (int k = 0; k < 4; ++k) {
      double a = k * 1.5707963267948966;
      // Runs from 0.72 to 1.0 of r, so each tick crosses the whole ring band, which lies between
      // 0.86 and 0.98.
      art.ThickLine(ox + std::cos(a) * r * 0.72, oy + std::sin(a) * r * 0.72, ox + std::cos(a) * r * 1.0,
                    oy + std::sin(a) * r * 1.0, std::max(1.5, r * 0.12), pal::WHITE);
    }
    DrawBall(art, ox, oy, r * 0.56, lime);
    // At its lowest, 0.20 of r under the centre, the ball still reaches 0.52 of r to each side, so
    // a band of 0.5 each way stays on it.
    art.FillRect(static_cast<int>(ox - r * 0.5), static_cast<int>(oy + r * 0.08), static_cast<int>(r * 1.0),
                 std::max(1, static_cast<int>(r * 0.12)), Rgb(220, 255, 190));
  }
  art.Outline(pal::INK);
  c.Blit(art, static_cast<int>(std::lround(cx - ox)), static_cast<int>(std::lround(cy - oy)));
}
