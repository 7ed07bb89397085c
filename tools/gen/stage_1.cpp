// Stage 1: an army of the grasslands. Khaki and olive hulls with rust and teal
// accents, light enough for the hit flash to read, every sprite pointing down.
#include <cmath>

#include "stage_art.h"

using namespace stageart;

namespace {

constexpr Color KHAKI = Rgb(214, 202, 158);
constexpr Color SAND = Rgb(232, 220, 178);
constexpr Color OLIVE = Rgb(150, 166, 106);
constexpr Color MOSS = Rgb(118, 136, 84);
constexpr Color RUST = Rgb(208, 100, 58);
constexpr Color TEAL = Rgb(96, 206, 214);
constexpr Color STEEL = Rgb(178, 182, 192);
constexpr Color GUNMETAL = Rgb(104, 106, 118);
constexpr Color TRACK = Rgb(86, 82, 76);
constexpr Color RED = Rgb(238, 66, 50);
constexpr Color YELLOW = Rgb(250, 212, 84);
constexpr Color WOOD = Rgb(186, 138, 84);
constexpr Color STONE = Rgb(176, 170, 156);

// ---- kind 20: the wanderer, a rotor drone ----------------------------------

Canvas Wanderer(int f) {
  Canvas c(48, 48);
  for (int b = 0; b < 3; ++b) {
    Frame r(24, 24, f * 30.0 + b * 120.0);
    Poly2(c, r, {{-3, -4}, {3, -4}, {2.5, -21}, {-2.5, -21}}, STEEL, 1, 0);
    Poly2(c, r, {{-3, -17}, {3, -17}, {2.5, -21}, {-2.5, -21}}, RUST, 1, 0);
  }
  Dome(c, 24, 24, 13, 13, KHAKI);
  c.Ring(24, 24, 13, 11.5, OLIVE);
  Dome(c, 24, 27, 6.5, 6, TEAL);
  Lamp(c, 24, 35, 2.6, (f % 2) ? RED : YELLOW);
  Lamp(c, 15, 18, 1.6, (f % 2) ? YELLOW : RED);
  Lamp(c, 33, 18, 1.6, (f % 2) ? YELLOW : RED);
  return c;
}

// ---- kind 21: the flying fortress -------------------------------------------

Canvas FlyingFortress() {
  Canvas c(144, 144);
  Frame F(72, 72);
  // engines at the back (top), exhausts trailing upward
  for (int s : {-1, 1}) {
    Poly2(c, F, Rect(s * 30 - 9, -68, 18, 26), GUNMETAL, 1, 0.1);
    Flame(c, Frame(72, 72, 180), -s * 30.0, 68, 10, 6, 1);
  }
  Poly octo = {{-34, -60}, {34, -60}, {58, -36}, {58, 36}, {34, 62}, {-34, 62}, {-58, 36}, {-58, -36}};
  Poly2(c, F, octo, KHAKI, 2, 0.2);
  Poly2(c, F, Scale(octo, 0.78, 0.78), SAND, 1, 0.1);
  // armour seams and rivets
  for (double y : {-30.0, 0.0, 30.0}) Line2(c, F, -40, y, 40, y, 1, Shade(KHAKI, 0.7));
  for (double x = -36; x <= 36; x += 12)
    for (double y = -44; y <= 44; y += 22) {
      Pt p = F(x, y);
      Dot(c, p.x, p.y, Shade(KHAKI, 0.55));
    }
  // four gun mounts on the mid line: inner pair at +-48, outer pair at +-64
  for (int s : {-1, 1}) {
    Poly2(c, F, Rect(s * 48 - 9, -10, 18, 20), OLIVE, 1, 0.1);
    Dome(c, 72 + s * 48, 72, 7, 7, STEEL);
    Barrel(c, F, s * 48, 2, 18, 4, GUNMETAL);
    Poly2(c, F, {{s * 58.0, -20}, {s * 70.0, -14}, {s * 70.0, 18}, {s * 58.0, 24}}, MOSS, 1, 0.1);
    Barrel(c, F, s * 64, 10, 24, 4, GUNMETAL);
    Lamp(c, 72 + s * 64, 72 - 8, 2, RED);
  }
  // command deck
  Poly2(c, F, {{-22, -34}, {22, -34}, {28, -22}, {28, 22}, {-28, 22}, {-28, -22}}, OLIVE, 1, 0.2);
  Dome(c, 72, 72 - 6, 16, 16, STEEL);
  Dome(c, 72, 72 + 2, 8, 7, TEAL);
  // nose
  Poly2(c, F, {{-16, 46}, {16, 46}, {8, 62}, {-8, 62}}, RUST, 1, 0.1);
  for (double x : {-6.0, 0.0, 6.0}) Lamp(c, 72 + x, 72 + 54, 1.8, YELLOW);
  return c;
}

// ---- kind 51: the tracked carrier and its turrets ---------------------------

Canvas Carrier() {
  Canvas c(96, 144);
  Frame F(48, 72);
  // tracks
  for (int s : {-1, 1}) {
    Poly2(c, F, Rect(s > 0 ? 30 : -42, -68, 12, 136), TRACK, 1, 0);
    for (double y = -66; y < 66; y += 6) Line2(c, F, s * 31, y, s * 41, y, 1.4, Shade(TRACK, 0.7));
  }
  // sponsons for the turrets at y 48 and y -24
  for (int s : {-1, 1}) {
    Poly2(c, F, {{s * 26.0, 36}, {s * 47.0, 38}, {s * 47.0, 58}, {s * 26.0, 60}}, OLIVE, 1, 0.1);
    Poly2(c, F, {{s * 26.0, -36}, {s * 47.0, -34}, {s * 47.0, -14}, {s * 26.0, -12}}, OLIVE, 1, 0.1);
    c.FillCircle(48 + s * 44, 72 + 48, 7, Shade(GUNMETAL, 0.6));
    c.FillCircle(48 + s * 44, 72 - 24, 7, Shade(GUNMETAL, 0.6));
  }
  Poly hull = Sym({{18, -70}, {30, -60}, {30, 58}, {20, 70}});
  Poly2(c, F, hull, KHAKI, 2, 0.18);
  // deck plates
  Poly2(c, F, Rect(-20, -52, 40, 30), SAND, 1, 0.1);
  Poly2(c, F, Rect(-20, 6, 40, 34), SAND, 1, 0.1);
  for (double x : {-12.0, -4.0, 4.0, 12.0}) Line2(c, F, x, 10, x, 36, 1, Shade(SAND, 0.75));
  // hazard stripes at the front
  for (int i = 0; i < 6; ++i)
    Poly2(c, F, {{-22 + i * 8.0, 50}, {-18 + i * 8.0, 50}, {-22 + i * 8.0, 62}, {-26 + i * 8.0, 62}}, i % 2 ? YELLOW : TRACK, 0, 0);
  // command tower
  Poly2(c, F, Rect(-14, -18, 28, 22), OLIVE, 1, 0.15);
  Dome(c, 48, 72 - 7, 10, 9, STEEL);
  Dome(c, 48, 72 - 3, 5, 4, TEAL);
  Lamp(c, 48 - 16, 72 - 60, 2, RED);
  Lamp(c, 48 + 16, 72 - 60, 2, RED);
  return c;
}

// A turret of the carrier: a ring with a barrel pointing down. Phase is the
// loop step (recoil and muzzle glow); twin gives the rear pair two barrels.
Canvas CarrierTurret(int phase, bool twin, bool wreck) {
  Canvas c(24, 48);
  Frame F(12, 24);
  double recoil = (phase % 2) ? 3 : 0;
  if (twin) {
    Barrel(c, F, -4, -2, 20 - recoil, 3.5, GUNMETAL);
    Barrel(c, F, 4, -2, 20 - recoil, 3.5, GUNMETAL);
  } else {
    Barrel(c, F, 0, -2, 22 - recoil, 5, GUNMETAL);
  }
  Dome(c, 12, 22, 9.5, 9.5, twin ? OLIVE : KHAKI);
  Poly2(c, F, Rect(-5, -14, 10, 6), SAND, 1, 0);
  Lamp(c, 12, 20, 2.4, phase == 1 || phase == 2 ? RED : YELLOW);
  if (!twin && phase % 2) Lamp(c, 12, 24 + 22 - recoil, 2.2, YELLOW);
  if (wreck) c = Wrecked(c, 61u + phase * 13u + (twin ? 7u : 0u), 0.25);
  if (wreck) {
    // flickering fire on the wreck
    Lamp(c, 12 + (phase % 2 ? 2 : -2), 20 - phase, 2.5 + (phase % 3) * 0.6, Rgb(255, 140, 50));
  }
  return c;
}

// ---- kind 52: depot crates --------------------------------------------------

void Glint(Canvas& c, double x, double y, double r) {
  c.FillPolygon({{x - r, y}, {x, y - 1}, {x + r, y}, {x, y + 1}}, WHITE);
  c.FillPolygon({{x, y - r}, {x + 1, y}, {x, y + r}, {x - 1, y}}, WHITE);
}

Canvas OpenCrate(int f) {
  Canvas c(48, 48);
  PlateRect(c, 7, 9, 34, 32, WOOD, 2, 0.2);
  c.FillRect(11, 13, 26, 24, Rgb(70, 50, 36));
  // the goods glowing inside
  Dome(c, 20, 24, 6, 6, YELLOW);
  Dome(c, 29, 28, 5, 5, TEAL);
  Dome(c, 27, 19, 4, 4, RED);
  // the lid pushed aside
  Poly lid = {{28, 3}, {44, 9}, {40, 20}, {24, 14}};
  Plate(c, lid, Mix(WOOD, SAND, 0.3), 1, 0.1);
  const double gx[4] = {18, 31, 24, 16}, gy[4] = {21, 25, 31, 28};
  Glint(c, gx[f], gy[f], 4);
  return c;
}

Canvas Drums(int f) {
  Canvas c(48, 48);
  const double xs[3] = {16, 32, 24}, ys[3] = {17, 19, 32};
  for (int i = 0; i < 3; ++i) {
    Dome(c, xs[i], ys[i], 9, 9, i == 1 ? RUST : OLIVE);
    c.Ring(xs[i], ys[i], 5.5, 4.5, Shade(i == 1 ? RUST : OLIVE, 0.65));
    c.FillCircle(xs[i] - 2, ys[i] - 2, 1.5, Shade(STEEL, 0.8));
  }
  // a warning lamp on a post blinking and a glint on the lids
  Lamp(c, 38, 34, 3, (f % 2) ? YELLOW : Shade(YELLOW, 0.45));
  c.FillCircle(xs[f % 3] + 3, ys[f % 3] - 4, 1.5, WHITE);
  return c;
}

Canvas Pallet(int f) {
  Canvas c(48, 48);
  PlateRect(c, 6, 8, 36, 34, Shade(WOOD, 0.85), 1, 0.1);
  for (int i = 0; i < 4; ++i) Line2(c, Frame(), 6, 13 + i * 8.0, 42, 13 + i * 8.0, 1, Shade(WOOD, 0.6));
  PlateRect(c, 9, 10, 15, 14, KHAKI, 1, 0.15);
  PlateRect(c, 25, 11, 14, 13, SAND, 1, 0.15);
  PlateRect(c, 12, 25, 24, 14, MOSS, 1, 0.15);
  // a pennant on a pole, fluttering
  c.FillRect(38, 6, 2, 20, GUNMETAL);
  double wave[4] = {0, 2, 0, -2};
  c.FillPolygon({{40, 6}, {47, 8 + wave[f]}, {40, 13}}, RED);
  return c;
}

Canvas FuelTank(int f) {
  Canvas c(48, 48);
  PlateRect(c, 4, 14, 40, 22, STEEL, 1, 0.0);
  Dome(c, 24, 25, 20, 11, Mix(STEEL, TEAL, 0.25));
  for (double x : {12.0, 24.0, 36.0}) c.FillRect(static_cast<int>(x), 15, 1, 20, Shade(STEEL, 0.6));
  // a rotating beacon: the bright quarter turns round
  c.FillCircle(24, 10, 5, Shade(RED, 0.55));
  const double ang = f * 1.5707963;
  c.FillPolygon({{24, 10}, {24 + 5 * std::cos(ang), 10 + 5 * std::sin(ang)}, {24 + 5 * std::cos(ang + 1.2), 10 + 5 * std::sin(ang + 1.2)}},
                Mix(RED, WHITE, 0.5));
  c.FillCircle(24, 10, 1.5, WHITE);
  return c;
}

Canvas ItemCrate(int f) {
  Canvas c(48, 48);
  PlateRect(c, 5, 5, 38, 38, STEEL, 2, 0.2);
  // hazard border
  for (int i = 0; i < 9; ++i) {
    Color k = i % 2 ? YELLOW : TRACK;
    c.FillRect(8 + i * 4, 8, 4, 3, k);
    c.FillRect(8 + i * 4, 37, 4, 3, k);
    c.FillRect(8, 8 + i * 4, 3, 4, k);
    c.FillRect(37, 8 + i * 4, 3, 4, k);
  }
  // pulsing star emblem
  const double glow[4] = {0.75, 1.0, 1.15, 1.0};
  Poly star;
  for (int i = 0; i < 10; ++i) {
    double a = -1.5707963 + i * 3.14159265 / 5;
    double r = (i % 2) ? 5 : 11;
    star.push_back({24 + r * std::cos(a), 24 + r * std::sin(a)});
  }
  c.FillPolygon(star, Shade(Mix(RUST, YELLOW, 0.5), glow[f]));
  c.FillCircle(24, 24, 3, Mix(YELLOW, WHITE, 0.4 + 0.15 * f));
  return c;
}

// ---- kind 57 and kind 59: the burst mine and its pad ------------------------

Canvas BurstMine(int f) {
  Canvas c(48, 48);
  for (int i = 0; i < 8; ++i) {
    Frame r(24, 24, f * 11.25 + i * 45.0);
    Poly2(c, r, {{-3, -8}, {3, -8}, {0, -20}}, STEEL, 1, 0);
  }
  Dome(c, 24, 24, 12, 12, RUST);
  c.Ring(24, 24, 12, 10.5, Shade(RUST, 0.7));
  Lamp(c, 24, 24, 4.5, (f % 2) ? RED : YELLOW);
  return c;
}

Canvas MinePad(int f) {
  Canvas c(48, 48);
  // cradle rails up to where the mine rests, 24 px above the pad's centre
  for (int s : {-1, 1}) Plate(c, Rect(24 + s * 9 - 2, 2, 4, 30), GUNMETAL, 1, 0);
  PlateRect(c, 10, 24, 28, 20, KHAKI, 1, 0.2);
  c.Ring(24, 34, 8, 6, Shade(KHAKI, 0.6));
  for (int i = 0; i < 4; ++i) {
    const double lx[4] = {13, 35, 35, 13}, ly[4] = {27, 27, 41, 41};
    Lamp(c, lx[i], ly[i], 1.8, i == f ? YELLOW : Shade(RUST, 0.6));
  }
  return c;
}

// ---- kind 58: the breakable wall block --------------------------------------

Canvas Block(int stage) {
  Canvas c(48, 48);
  if (stage == 4) {  // rubble
    Rng r(580);
    for (int i = 0; i < 14; ++i) {
      double x = r.Range(8, 40), y = r.Range(14, 40), s = r.Range(3, 7);
      Plate(c, {{x - s, y}, {x, y - s * 0.8}, {x + s, y - s * 0.2}, {x + s * 0.6, y + s * 0.7}, {x - s * 0.5, y + s * 0.6}},
            Shade(STONE, r.Range(0.7, 1.0)), 1, 0);
    }
    return c;
  }
  PlateRect(c, 1, 1, 46, 46, STONE, 2, 0.18);
  // masonry courses
  for (int y : {16, 31}) c.FillRect(3, y, 42, 1, Shade(STONE, 0.7));
  c.FillRect(24, 3, 1, 13, Shade(STONE, 0.7));
  c.FillRect(14, 17, 1, 14, Shade(STONE, 0.7));
  c.FillRect(34, 17, 1, 14, Shade(STONE, 0.7));
  c.FillRect(24, 32, 1, 13, Shade(STONE, 0.7));
  for (int y = 3; y < 45; ++y)
    for (int x = 3; x < 45; ++x)
      if (Rand(x, y, 58) > 0.93) c.Set(x, y, Shade(STONE, 0.82));
  if (stage >= 1) {  // cracks spreading
    Rng r(58 + stage);
    for (int k = 0; k < stage * 2; ++k) {
      double x = 24, y = 24, a = r.Range(0, 6.283);
      for (int s = 0; s < 6 + stage * 2; ++s) {
        double nx = x + 3 * std::cos(a), ny = y + 3 * std::sin(a);
        c.ThickLine(x, y, nx, ny, 1.2, Rgb(60, 54, 50));
        x = nx;
        y = ny;
        a += r.Range(-0.7, 0.7);
      }
    }
  }
  if (stage >= 2) {  // chunks falling away
    Rng r(158 + stage);
    for (int k = 0; k < stage * 3; ++k) {
      double x = r.Range(2, 46), y = r.Range(2, 46);
      double rad = r.Range(3, 4 + stage * 1.5);
      if (x > 10 && x < 38 && y > 10 && y < 38) continue;
      c.FillCircle(x, y, rad, MAGENTA);
    }
  }
  if (stage == 3) {
    for (int y = 0; y < 48; ++y) c.Set(23, y, MAGENTA), c.Set(24, y, MAGENTA);
    for (int x = 0; x < 48; ++x) c.Set(x, 24, MAGENTA);
  }
  return c;
}

// ---- kind 60: a radar dish --------------------------------------------------

Canvas Radar(int f) {
  Canvas c(48, 48);
  PlateRect(c, 14, 30, 20, 12, GUNMETAL, 1, 0.1);
  c.FillRect(22, 20, 4, 12, STEEL);
  Frame r(24, 22, f ? 35.0 : -35.0);
  Poly2(c, r, Ellipse(0, 0, 15, 6, 24), SAND, 1, 0.2);
  Poly2(c, r, Ellipse(0, 1, 9, 3, 20), KHAKI, 1, 0);
  Line2(c, r, 0, 0, 0, 9, 1.5, GUNMETAL);
  Lamp(c, 24, 36, 1.8, f ? RED : YELLOW);
  return c;
}

// ---- kind 80: the stage-1 mid-boss, a wide bomber ---------------------------

Canvas MidBoss() {
  Canvas c(180, 120);
  Frame F(90, 60);
  for (int s : {-1, 1}) {
    // engines behind the wings, exhausts toward the top
    Poly2(c, F, Rect(s * 36 - 7, -58, 14, 24), GUNMETAL, 1, 0.1);
    Flame(c, Frame(90, 60, 180), -s * 36.0, 58, 8, 4, 2);
    // swept wing out to the wingtip pod
    Poly2(c, F, {{s * 18.0, -28}, {s * 80.0, -6}, {s * 80.0, 12}, {s * 18.0, 22}}, KHAKI, 2, 0.15);
    Poly2(c, F, {{s * 30.0, -16}, {s * 70.0, -2}, {s * 70.0, 6}, {s * 30.0, 8}}, SAND, 1, 0.05);
    for (double x = 36; x <= 64; x += 14) {
      Pt p = F(s * x, 0);
      Lamp(c, p.x, p.y, 1.6, RED);
    }
    // wingtip gun pods at the far ends
    Poly2(c, F, Rect(s * 83 - 6, -22, 12, 40), OLIVE, 1, 0.15);
    Barrel(c, F, s * 83, 14, 30, 4, GUNMETAL);
    Dome(c, 90 + s * 83, 60 - 12, 5, 5, STEEL);
  }
  Poly body = Sym({{10, -58}, {22, -40}, {26, 10}, {18, 44}, {8, 58}});
  Poly2(c, F, body, KHAKI, 2, 0.2);
  Poly2(c, F, Sym({{8, -44}, {16, -30}, {16, 8}, {10, 30}}), OLIVE, 1, 0.1);
  Dome(c, 90, 60 - 14, 12, 12, STEEL);
  Dome(c, 90, 60 + 34, 8, 10, TEAL);
  Poly2(c, F, Rect(-6, 12, 12, 10), RUST, 1, 0);
  Barrel(c, F, 0, 20, 36, 5, GUNMETAL);
  return c;
}

// ---- kind 90 and kinds 91-93: the stage-1 boss ------------------------------

// The core keeps its body inside radius 66 so that the six pods, drawn under
// it at fixed offsets, stay in view; short struts reach out to each pod.
Canvas BossCore() {
  Canvas c(192, 192);
  Frame F(96, 96);
  const double podAng[6] = {-45, 0, 45, 135, 180, 225};  // screen angles of the pods (from +x)
  for (double a : podAng) {
    double r = a * 3.14159265 / 180;
    Frame s(96 + 60 * std::cos(r), 96 + 60 * std::sin(r), 0);
    c.FillCircle(96 + 63 * std::cos(r), 96 + 63 * std::sin(r), 7, GUNMETAL);
    c.FillCircle(96 + 63 * std::cos(r), 96 + 63 * std::sin(r), 4, Shade(GUNMETAL, 0.6));
  }
  Poly hull;
  for (int i = 0; i < 12; ++i) {
    double a = (i * 30 + 15) * 3.14159265 / 180;
    double r = 61;
    hull.push_back({r * std::cos(a), r * std::sin(a)});
  }
  Poly2(c, F, hull, KHAKI, 2, 0.22);
  Poly2(c, F, Scale(hull, 0.8, 0.8), SAND, 1, 0.12);
  // radial armour seams
  for (int i = 0; i < 12; ++i) {
    double a = (i * 30) * 3.14159265 / 180;
    Line2(c, F, 30 * std::cos(a), 30 * std::sin(a), 48 * std::cos(a), 48 * std::sin(a), 1.2, Shade(SAND, 0.7));
  }
  Poly2(c, F, Ellipse(0, 0, 32, 32, 36), OLIVE, 1, 0.2);
  // the great eye
  Dome(c, 96, 94, 22, 22, RUST);
  c.Ring(96, 94, 22, 19, Shade(RUST, 0.6));
  Dome(c, 96, 96, 11, 11, RED);
  Lamp(c, 96, 97, 4, YELLOW);
  // mouth cannon toward the front
  Poly2(c, F, Rect(-10, 34, 20, 14), GUNMETAL, 1, 0.1);
  Barrel(c, F, -5, 40, 58, 4, Shade(GUNMETAL, 0.9));
  Barrel(c, F, 5, 40, 58, 4, Shade(GUNMETAL, 0.9));
  // lamps round the rim
  for (int i = 0; i < 8; ++i) {
    double a = (i * 45 + 22.5) * 3.14159265 / 180;
    Lamp(c, 96 + 40 * std::cos(a), 96 + 40 * std::sin(a), 2.2, i % 2 ? YELLOW : TEAL);
  }
  return c;
}

// Left-hand pods; the game mirrors them for the right side. The core lies
// toward +x (to the right of these cells).
Canvas BossPodUpper(int f) {
  Canvas c(48, 48);
  Frame F(24, 24);
  Poly2(c, F, {{4, 8}, {22, 18}, {16, 23}, {0, 14}}, GUNMETAL, 1, 0);  // strut toward the core
  Poly2(c, F, Sym({{8, -18}, {14, -6}, {14, 10}, {8, 18}}), OLIVE, 2, 0.2);
  Flame(c, Frame(24, 24, 180), 0, 18, 9, 4 + f % 2 * 2, f);
  Dome(c, 24, 24, 9, 9, KHAKI);
  Lamp(c, 24, 24, 3, f % 2 ? RED : YELLOW);
  Lamp(c, 12, 12 + f * 6, 1.5, TEAL);
  return c;
}

Canvas BossPodSide(int f) {
  Canvas c(48, 48);
  Frame F(24, 24);
  Poly2(c, F, Rect(8, -6, 15, 12), GUNMETAL, 1, 0);  // strut toward the core
  Barrel(c, F, -5, 4, 23, 4.5, GUNMETAL);
  Barrel(c, F, 5, 4, 23, 4.5, GUNMETAL);
  Poly2(c, F, Sym({{10, -18}, {16, -8}, {16, 10}, {10, 14}}), KHAKI, 2, 0.2);
  Dome(c, 24, 20, 8, 8, STEEL);
  // charge lights running round the muzzle ring
  for (int i = 0; i < 4; ++i) Lamp(c, 24 - 9 + i * 6, 36, 1.6, i == f ? YELLOW : Shade(RUST, 0.55));
  Lamp(c, 24, 20, 2.5 + (f % 2), RED);
  return c;
}

Canvas BossPodLower(int f) {
  Canvas c(48, 48);
  Frame F(24, 24);
  Poly2(c, F, {{4, -8}, {22, -18}, {16, -23}, {0, -14}}, GUNMETAL, 1, 0);  // strut toward the core
  Poly2(c, F, Sym({{6, -18}, {15, -10}, {15, 12}, {6, 20}}), OLIVE, 2, 0.2);
  // a missile rack: the lit tube walks round
  for (int i = 0; i < 4; ++i) {
    double x = (i % 2) ? 5 : -5, y = (i / 2) ? 8 : -2;
    Pt p = F(x, y);
    c.FillCircle(p.x, p.y, 4, Shade(GUNMETAL, 0.7));
    c.FillCircle(p.x, p.y, 2.5, i == f ? YELLOW : RUST);
  }
  Lamp(c, 24, 40, 2, f % 2 ? RED : TEAL);
  return c;
}

// ---- the sheets --------------------------------------------------------------

bool StageOneSheets(const GenContext& ctx) {
  bool ok = true;
  {
    Sheet s(5, 1, 48, 48);
    for (int i = 0; i < 5; ++i) PutFinished(s, i, Wanderer(i % 4));
    ok &= SaveSheet(ctx, "dat/zako120.bmp", s);
  }
  {
    Sheet s(2, 1, 144, 144);
    Canvas alive = FlyingFortress();
    PutFinished(s, 0, alive);
    PutFinished(s, 1, Wrecked(alive, 121));
    ok &= SaveSheet(ctx, "dat/zako121.bmp", s);
  }
  {
    Sheet s(2, 1, 96, 144);
    Canvas alive = Carrier();
    PutFinished(s, 0, alive);
    PutFinished(s, 1, Wrecked(alive, 151));
    ok &= SaveSheet(ctx, "dat/zako151.bmp", s);
  }
  {
    Sheet s(4, 5, 48, 48);
    for (int f = 0; f < 4; ++f) {
      PutFinished(s, f, OpenCrate(f));
      PutFinished(s, 4 + f, Drums(f));
      PutFinished(s, 8 + f, Pallet(f));
      PutFinished(s, 12 + f, FuelTank(f));
      PutFinished(s, 16 + f, ItemCrate(f));
    }
    ok &= SaveSheet(ctx, "dat/zako152.bmp", s);
  }
  {
    Sheet s(4, 1, 48, 48);
    for (int f = 0; f < 4; ++f) PutFinished(s, f, BurstMine(f));
    ok &= SaveSheet(ctx, "dat/zako157.bmp", s);
  }
  {
    Sheet s(5, 1, 48, 48);
    for (int i = 0; i < 5; ++i) PutFinished(s, i, Block(i));
    ok &= SaveSheet(ctx, "dat/zako158.bmp", s);
  }
  {
    Sheet s(4, 1, 48, 48);
    for (int f = 0; f < 4; ++f) PutFinished(s, f, MinePad(f));
    ok &= SaveSheet(ctx, "dat/zako159.bmp", s);
  }
  {
    Sheet s(4, 1, 48, 48);
    for (int f = 0; f < 4; ++f) PutFinished(s, f, Radar(f % 2));
    ok &= SaveSheet(ctx, "dat/zako160.bmp", s);
  }
  for (int row : {61, 62}) {
    Sheet s(4, 2, 24, 48);
    for (int f = 0; f < 4; ++f) {
      PutFinished(s, f, CarrierTurret(f, row == 62, false));
      PutFinished(s, 4 + f, CarrierTurret(f, row == 62, true));
    }
    ok &= SaveSheet(ctx, row == 61 ? "dat/zako161.bmp" : "dat/zako162.bmp", s);
  }
  {
    Sheet s(2, 1, 180, 120);
    Canvas alive = MidBoss();
    PutFinished(s, 0, alive);
    PutFinished(s, 1, Wrecked(alive, 180));
    ok &= SaveSheet(ctx, "dat/zako180.bmp", s);
  }
  {
    Sheet s(2, 1, 192, 192);
    Canvas alive = BossCore();
    PutFinished(s, 0, alive);
    PutFinished(s, 1, Wrecked(alive, 190, 0.3));
    ok &= SaveSheet(ctx, "dat/zako190.bmp", s);
  }
  {
    Sheet up(4, 1, 48, 48), side(4, 1, 48, 48), low(4, 1, 48, 48);
    for (int f = 0; f < 4; ++f) {
      PutFinished(up, f, BossPodUpper(f));
      PutFinished(side, f, BossPodSide(f));
      PutFinished(low, f, BossPodLower(f));
    }
    ok &= SaveSheet(ctx, "dat/zako191.bmp", up);
    ok &= SaveSheet(ctx, "dat/zako192.bmp", side);
    ok &= SaveSheet(ctx, "dat/zako193.bmp", low);
  }
  return ok;
}
GEN_STEP(StageOneSheets);

}  // namespace
