// The two player ships (chr0, chr1 and the spare chr2), the hit-point
// thrusters, the force fields and the options.
//
// A ship cell is 48 x 72 and is drawn centred 12 pixels below the ship's
// position, so the hit point sits at cell pixel (24, 24): 24 pixels of nose
// above it, body and exhaust below. Ship 0 is a slim silver dart with gold
// trim and one engine; ship 1 a broad jade twin-boom craft with two engines.
#include <cmath>

#include "gen.h"
#include "sprites_model.h"

namespace {

using namespace sprites;

constexpr int SHIP_W = 48, SHIP_H = 72;
constexpr double SHIP_CX = 24.0;
constexpr double LEAN = 18.0, BANK = 38.0;  // roll of the lean and full-bank cells

Model ShipDartModel() {
  Model m;
  // Fuselage halves meet at a raised spine, so a roll shades them apart.
  m.Pair({{{0, 2, 4}, {-2, 7, 4}, {-3.5, 14, 4}, {-4.5, 24, 4.5}, {-5, 34, 4}, {-4.5, 44, 3.5}, {-3, 48, 3},
           {0, 48, 5}, {0, 34, 8}, {0, 24, 8}, {0, 12, 6}, {0, 4, 4.5}},
          &METAL, -0.08, 2});
  // Swept wings with a gold leading edge.
  m.Pair({{{-4.5, 21, 2}, {-21, 36, 0}, {-22.5, 38, 0}, {-22.5, 42.5, 0}, {-17, 42.5, 0}, {-12, 39.5, 0.5}, {-4.5, 42, 2}},
          &METAL, -0.05, 0});
  m.Pair({{{-4.6, 22.5, 2.05}, {-20.5, 36.5, 0.05}, {-22, 38.5, 0.05}, {-21, 39.5, 0.05}, {-4.6, 26, 2.05}}, &GOLD, 0.1, 1});
  // Canards.
  m.Pair({{{-3.6, 11, 3}, {-9, 16, 2.5}, {-9.5, 18.5, 2.5}, {-4, 17.5, 3}}, &METAL, 0.0, 0});
  // Tail fins, canted outward.
  m.Pair({{{-3.5, 35, 5}, {-7, 43, 11}, {-7, 47.5, 11}, {-4, 47, 5}}, &METAL, -0.1, 3});
  // Canopy.
  m.Add({{{0, 9, 8.6}, {-2.3, 12, 8.2}, {-2.7, 18, 8.2}, {-2, 23, 8.2}, {0, 25.5, 8.6}, {2, 23, 8.2}, {2.7, 18, 8.2},
          {2.3, 12, 8.2}},
         &GLASS, 0.05, 4});
  // Nozzle.
  m.Add({{{-3, 46.5, 3.2}, {3, 46.5, 3.2}, {3.4, 50.5, 3.2}, {-3.4, 50.5, 3.2}}, &SMOKE, 0.0, 4});
  return m;
}

Model ShipTwinModel() {
  Model m;
  m.Pair({{{0, 5, 4}, {-4, 8, 4}, {-6, 15, 4}, {-6, 30, 4}, {-5, 40, 4}, {-3, 44, 3}, {0, 44, 6}, {0, 30, 8.5},
           {0, 15, 7.5}, {0, 7, 5}},
          &JADE, 0.05, 2});
  // Engine booms, each a rounded pair of halves.
  for (double side : {-1.0, 1.0}) {
    double cx = 13.5 * side;
    auto half = [&](double s) {
      Face f{{{cx, 13, 6.5}, {cx + 3 * s, 17, 4.5}, {cx + 4.2 * s, 24, 3.5}, {cx + 4.2 * s, 44, 3.5}, {cx + 3 * s, 48.5, 3.5},
              {cx, 48.5, 6.5}},
             &JADE, -0.05, 2};
      m.Add(f);
    };
    half(-1.0);
    half(1.0);
  }
  // Inner wing between the fuselage and the booms, outer wings swept forward.
  m.Pair({{{-5, 21, 2.5}, {-10, 20, 2.5}, {-10, 37, 2.5}, {-5, 39, 2.5}}, &JADE, -0.25, 0});
  m.Pair({{{-5.1, 27, 2.55}, {-9.9, 27, 2.55}, {-9.9, 29, 2.55}, {-5.1, 29, 2.55}}, &SAND, 0.0, 1});
  m.Pair({{{-17, 25, 1.5}, {-21, 16, 0}, {-22.5, 17, 0}, {-22.5, 28, 0}, {-17, 38, 1.5}}, &JADE, -0.15, 0});
  m.Pair({{{-17.2, 25, 1.55}, {-21, 16.5, 0.05}, {-22.3, 17.5, 0.05}, {-17.2, 28.5, 1.55}}, &SAND, 0.05, 1});
  // Canopy and the intakes and nozzles of the booms.
  m.Add({{{0, 10, 8.8}, {-2.6, 13, 8.4}, {-3.1, 19, 8.4}, {0, 23, 8.8}, {3.1, 19, 8.4}, {2.6, 13, 8.4}}, &GLASS, 0.05, 4});
  m.Pair({{{-15, 15.5, 5.6}, {-12, 15.5, 5.6}, {-12, 18, 5.6}, {-15, 18, 5.6}}, &SMOKE, -0.1, 4});
  m.Pair({{{-16.4, 47.5, 3.6}, {-10.6, 47.5, 3.6}, {-10.9, 51, 3.6}, {-16.1, 51, 3.6}}, &SMOKE, 0.0, 4});
  return m;
}

struct ShipType {
  Model model;
  std::vector<V3> nozzles;  // flame roots (x, y, z)
  double flameHalfW;
};

ShipType MakeShipType(int ship) {
  if (ship == 0) return {ShipDartModel(), {{0, 50.5, 3.2}}, 3.4};
  return {ShipTwinModel(), {{-13.5, 51, 3.6}, {13.5, 51, 3.6}}, 2.8};
}

// One ship cell: roll, flame length and flicker cell.
Canvas ShipCell(const ShipType& t, double roll, double flameLen, int cell) {
  Canvas c(SHIP_W, SHIP_H);
  for (const V3& n : t.nozzles) Flame(c, RollX(n, SHIP_CX, roll), n.y - 0.5, t.flameHalfW, flameLen, cell, FIRE);
  DrawModel(c, t.model, SHIP_CX, roll);
  return c;
}

// The wreck: charred, one wing torn, burning.
Canvas WreckCell(const ShipType& t) {
  Canvas c = ShipCell(t, 24.0, 0.0, 0);
  Rng rng(0x5EC7);
  for (Color& p : c.px)
    if (p != MAGENTA) p = Mix(p, Rgb(40, 30, 30), 0.55);
  // Torn right wing: bite out a jagged notch.
  for (int y = 30; y < 46; ++y)
    for (int x = 33 + (y % 3); x < 48; ++x) c.Set(x, y, MAGENTA);
  Sphere(c, 18, 30, 6, 5, SMOKE);
  Sphere(c, 29, 18, 4.5, 4, SMOKE);
  for (int i = 0; i < 7; ++i) {
    double x = rng.Range(15, 33), y = rng.Range(18, 42), r = rng.Range(1.5, 3.2);
    c.FillCircle(x, y, r, FIRE[2]);
    c.FillCircle(x - 0.4, y - 0.4, r * 0.5, FIRE[4]);
  }
  return c;
}

Canvas BlinkCell(const Canvas& base, double white) {
  Canvas c = base;
  if (white >= 1.0) {
    c = Silhouette(base, Rgb(250, 252, 255));
    // Keep a hint of the shape inside the white.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (base.Get(x, y) != MAGENTA && base.Get(x, y + 1) == MAGENTA) c.Set(x, y, Rgb(170, 210, 255));
  } else {
    Tint(c, Rgb(255, 255, 255), white);
  }
  return c;
}

Canvas ShipSheet(int ship) {
  ShipType t = MakeShipType(ship);
  std::vector<Canvas> cells(30);
  const double level = 12, up = 17.5, upLean = 15, down = 5, downLean = 8;
  for (int k = 0; k < 4; ++k) {
    cells[k] = ShipCell(t, 0, level, k);
    cells[5 + k] = ShipCell(t, BANK, level, k);
    cells[10 + k] = ShipCell(t, -BANK, level, k);
    cells[15 + k] = ShipCell(t, 0, up, k);
    cells[20 + k] = ShipCell(t, 0, down, k);
  }
  cells[4] = ShipCell(t, 0, level, 1);
  cells[9] = ShipCell(t, LEAN, level, 0);
  cells[14] = ShipCell(t, -LEAN, level, 0);
  cells[19] = ShipCell(t, 0, upLean, 0);
  cells[24] = ShipCell(t, 0, downLean, 0);
  cells[25] = WreckCell(t);
  cells[26] = BlinkCell(ShipCell(t, 0, level, 0), 1.0);
  cells[27] = BlinkCell(ShipCell(t, 0, level, 1), 0.6);
  cells[28] = BlinkCell(ShipCell(t, 0, level, 2), 0.3);
  cells[29] = ShipCell(t, 0, level, 3);
  for (Canvas& c : cells) Ink(c);
  return Sheet(cells, 5, 6, SHIP_W, SHIP_H);
}

bool GenShips(const GenContext& ctx) {
  Canvas s0 = ShipSheet(0), s1 = ShipSheet(1);
  return Save(ctx, "dat/chr0.bmp", s0, 240, 432) && Save(ctx, "dat/chr1.bmp", s1, 240, 432) &&
         Save(ctx, "dat/chr2.bmp", s0, 240, 432);
}
GEN_STEP(GenShips);

// The thruster is drawn on the hit point over everything else, so it is the
// player's marker: a pulsing core in the player's colour with a white heart.
Canvas ThrusterSheet(const Ramp& r) {
  std::vector<Canvas> cells;
  const double outer[4] = {3.6, 4.3, 5.0, 4.3};
  for (int k = 0; k < 4; ++k) {
    Canvas c(12, 12);
    double o = outer[k];
    Rings(c, 6, 6, {o, o - 1.0, o - 2.0, o - 2.9}, {r[1], r[2], r[3], WHITE});
    if (k == 2) {
      for (int d = -1; d <= 1; d += 2) {
        c.Set(6 + d * 5 - (d < 0 ? 0 : 1), 5, r[3]);
        c.Set(6 + d * 5 - (d < 0 ? 0 : 1), 6, r[3]);
      }
    }
    Ink(c);
    cells.push_back(c);
  }
  return Sheet(cells, 4, 1, 12, 12);
}

bool GenThrusters(const GenContext& ctx) {
  return Save(ctx, "dat/phontai0.bmp", ThrusterSheet(RED), 48, 12) &&
         Save(ctx, "dat/phontai1.bmp", ThrusterSheet(BLUE), 48, 12);
}
GEN_STEP(GenThrusters);

std::vector<Pt> Hexagon(double cx, double cy, double r, double turnDeg) {
  std::vector<Pt> p;
  for (int i = 0; i < 6; ++i) {
    double a = (turnDeg + 60.0 * i) * PI / 180.0;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

// A honeycomb band shown at half alpha: bright rims, a lattice between them,
// the middle left open so the ship stays visible.
Canvas ForceField(const Ramp& r) {
  Canvas c(144, 144);
  const double cx = 72, cy = 72;
  c.FillPolygon(Hexagon(cx, cy, 70, 30), r[1]);
  c.FillPolygon(Hexagon(cx, cy, 67, 30), r[3]);
  c.FillPolygon(Hexagon(cx, cy, 64, 30), r[2]);
  // Lattice: small hexagonal cells along the band.
  for (int ring = 0; ring < 2; ++ring) {
    double rr = ring == 0 ? 58.5 : 50.5;
    int n = ring == 0 ? 24 : 20;
    for (int i = 0; i < n; ++i) {
      double a = (360.0 * i / n + ring * 7.5) * PI / 180.0;
      double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
      c.FillPolygon(Hexagon(x, y, 4.6, 0), r[1]);
      c.FillPolygon(Hexagon(x, y, 3.2, 0), ring == 0 ? r[3] : r[2]);
    }
  }
  // Open middle.
  Canvas hole(144, 144);
  hole.FillPolygon(Hexagon(cx, cy, 44, 30), WHITE);
  for (int y = 0; y < 144; ++y)
    for (int x = 0; x < 144; ++x)
      if (hole.Get(x, y) != MAGENTA) c.Set(x, y, MAGENTA);
  c.FillPolygon(Hexagon(cx, cy, 46, 30), r[4]);
  for (int y = 0; y < 144; ++y)
    for (int x = 0; x < 144; ++x)
      if (hole.Get(x, y) != MAGENTA) c.Set(x, y, MAGENTA);
  // Bright nodes on the outer corners.
  for (const Pt& p : Hexagon(cx, cy, 67, 30)) Rings(c, p.x, p.y, {3.5, 2.2}, {r[3], WHITE});
  Ink(c);
  return c;
}

bool GenForceFields(const GenContext& ctx) {
  return Save(ctx, "dat/ff0.bmp", ForceField(GOLD), 144, 144) && Save(ctx, "dat/ff1.bmp", ForceField(JADE), 144, 144);
}
GEN_STEP(GenForceFields);

// Options: 24 x 36 cells, centre (and shot origin) at (12, 12), exhaust below.
// Row = option type; columns: 4 neutral, 4 leaning left, 4 leaning right;
// within a pose the exhaust flickers with the ship's thruster cell.
Model OptionDartModel() {
  Model m;
  m.Pair({{{0, 3, 3}, {-3, 10, 3}, {-3.5, 17, 3}, {0, 17, 5.5}, {0, 8, 5}}, &METAL, 0.05, 1});
  m.Pair({{{-3, 10, 1}, {-9, 17, 0}, {-9, 19, 0}, {-3, 17.5, 1}}, &LIME, 0.0, 0});
  m.Add({{{0, 7, 5.8}, {-1.5, 10, 5.6}, {0, 14, 5.8}, {1.5, 10, 5.6}}, &GLASS, 0.1, 2});
  return m;
}

Canvas OptionCell(int type, int pose, int cell) {
  Canvas c(24, 36);
  double lean = pose == 1 ? 1.0 : (pose == 2 ? -1.0 : 0.0);  // +1 leans left
  if (type == 0) {
    // A gold gyro pod: a ball inside a ring seen almost edge-on, flame below.
    Flame(c, 12, 19, 2.2, 8, cell, FIRE);
    double tilt = lean * 0.28;  // ring slope
    auto ring = [&](bool front) {
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
          double dx = x + 0.5 - 12, dy = y + 0.5 - 12 - dx * tilt;
          double d = (dx / 10.5) * (dx / 10.5) + (dy / 3.6) * (dy / 3.6);
          double e = (dx / 8.0) * (dx / 8.0) + (dy / 2.0) * (dy / 2.0);
          if (d <= 1.0 && e > 1.0 && (dy > 0) == front) c.Set(x, y, front ? GOLD[3] : GOLD[1]);
        }
    };
    ring(false);
    Sphere(c, 12 - lean * 0.6, 12, 6.2, 6.2, GOLD);
    ring(true);
    static const int spin[4] = {-6, -2, 2, 6};
    int sx = 12 + spin[cell];
    c.FillRect(sx, static_cast<int>(std::lround(12.5 + (sx - 12) * tilt)), 2, 1, WHITE);
  } else if (type == 1) {
    Flame(c, 12, 18, 2.0, 9, cell, FIRE);
    DrawModel(c, OptionDartModel(), 12, lean * 30.0);
  } else {
    // A lime orb with a turning band.
    Flame(c, 12, 19, 1.8, 6, cell, FIRE);
    Sphere(c, 12 - lean * 0.7, 12, 7.5 - std::fabs(lean) * 0.5, 7.5, LIME);
    double ox = 12 - lean * 0.7;
    for (int x = 0; x < 24; ++x)
      for (int y = 12; y <= 13; ++y)
        if (c.Get(x, y) != MAGENTA && std::fabs(x + 0.5 - ox) < 7.2) c.Set(x, y, LIME[1]);
    for (int i = 0; i < 2; ++i) {
      double a = (cell * 22.5 + i * 180.0) * PI / 180.0;
      if (std::cos(a) > 0) c.FillRect(static_cast<int>(std::lround(ox + 5.8 * std::sin(a) - 0.5)), 12, 2, 2, LIME[4]);
    }
    c.FillCircle(9.5 - lean, 9, 1.6, WHITE);
  }
  Ink(c);
  return c;
}

bool GenOptions(const GenContext& ctx) {
  std::vector<Canvas> cells;
  for (int type = 0; type < 3; ++type)
    for (int pose = 0; pose < 3; ++pose)
      for (int cell = 0; cell < 4; ++cell) cells.push_back(OptionCell(type, pose, cell));
  return Save(ctx, "dat/op.bmp", Sheet(cells, 12, 3, 24, 36), 288, 108);
}
GEN_STEP(GenOptions);

}  // namespace
