// The common enemy rows 0-19 that are pictures of craft and ground pieces:
// the power carrier (zako000), the aimed-shot marker (uti), raider, sprayer,
// the spare small craft, swooper, burst mine, prop pad, turret base and gun,
// the hovering gunship and the spare heavy gunship.
//
// Enemy hulls are pale sand and steel so that the red or blue hit tint
// shows; their lights and glass are orange. Flying craft face down, toward
// the player, since they are drawn unturned.
#include <algorithm>
#include <cmath>

#include "gen.h"
#include "sprites_model.h"

namespace {

using namespace sprites;

constexpr Ramp HULL = SAND;

// A flame that rises from (cx, bottom): the exhaust of a craft flying down.
void FlameUp(Canvas& c, double cx, double bottom, double halfW, double len, int cell, const Ramp& r) {
  Canvas t(c.w, c.h);
  Flame(t, cx, c.h - bottom, halfW, len, cell, r);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      Color p = t.Get(x, c.h - 1 - y);
      if (p != MAGENTA) c.Set(x, y, p);
    }
}

// Models are written nose up, like the player ships, and turned nose down
// here (mirrored top to bottom, so the light still falls from the upper left).
Model NoseDown(Model m, double h) {
  for (Face& f : m.faces) {
    for (V3& p : f.pts) p.y = h - p.y;
    std::reverse(f.pts.begin(), f.pts.end());
  }
  return m;
}

void Blink(Canvas& c, double x, double y, bool on, const Ramp& r) {
  Rings(c, x, y, {1.6}, {on ? r[4] : r[1]});
  if (on) c.Set(static_cast<int>(x), static_cast<int>(y), WHITE);
}

// --- Raider (row 7): a small dart that swarms in columns. -----------------
Model RaiderModel() {
  Model m;
  m.Pair({{{0, 6, 4}, {-2.5, 11, 4}, {-3.5, 20, 4}, {-3.5, 32, 4}, {-2.5, 37, 3}, {0, 37, 5}, {0, 28, 7}, {0, 15, 6},
           {0, 9, 4.5}},
          &HULL, 0.0, 2});
  m.Pair({{{-3.5, 17, 2}, {-19, 28, 0}, {-20, 33, 0}, {-13, 32.5, 0.5}, {-3.5, 34, 2}}, &HULL, -0.1, 0});
  m.Pair({{{-12, 24.5, 0.6}, {-19, 28.5, 0.1}, {-19.5, 31, 0.1}, {-12, 27.5, 0.6}}, &ORANGE, 0.0, 1});
  m.Pair({{{-3, 29, 4}, {-6.5, 35, 8}, {-6.5, 38, 8}, {-3, 37, 4}}, &METAL, 0.0, 3});
  m.Add({{{0, 12, 7.2}, {-1.8, 15, 7}, {-1.8, 21, 7}, {0, 23, 7.2}, {1.8, 21, 7}, {1.8, 15, 7}}, &ORANGE, 0.1, 4});
  return NoseDown(m, 48);
}

Canvas RaiderCell(int cell) {
  Canvas c(48, 48);
  FlameUp(c, 24, 11.5, 2.4, 7, cell, FIRE);
  DrawModel(c, RaiderModel(), 24, 0);
  Blink(c, 5.5, 17, cell < 2, RED);
  Blink(c, 42.5, 17, cell >= 2, RED);
  Ink(c);
  return c;
}

// --- Spare small craft (row 9, never flown): a stubby interceptor. --------
Model InterceptorModel() {
  Model m;
  m.Pair({{{0, 7, 4}, {-4, 12, 4}, {-5, 24, 4}, {-4, 36, 3}, {0, 36, 6}, {0, 22, 8}, {0, 11, 5}}, &METAL, 0.05, 2});
  m.Pair({{{-4.5, 20, 2}, {-16, 16, 0}, {-18, 19, 0}, {-16, 32, 0}, {-4.5, 32, 2}}, &METAL, -0.05, 0});
  m.Pair({{{-16, 16.5, 0.1}, {-18, 19, 0.1}, {-17.5, 26, 0.1}, {-15.5, 26, 0.1}}, &ORANGE, 0.0, 1});
  m.Add({{{0, 13, 8.4}, {-2, 16, 8}, {0, 22, 8.4}, {2, 16, 8}}, &ORANGE, 0.1, 4});
  return NoseDown(m, 48);
}

Canvas InterceptorCell(int cell) {
  Canvas c(48, 48);
  FlameUp(c, 24, 12.5, 3, 7, cell, FIRE);
  DrawModel(c, InterceptorModel(), 24, 0);
  Ink(c);
  return c;
}

// --- Sprayer (row 8): a round gun saucer with a turning ring of lights. ---
Canvas SprayerCell(int cell) {
  Canvas c(48, 48);
  const double cx = 24, cy = 23;
  // Three spray nozzles toward the front (down).
  for (int i = -1; i <= 1; ++i) {
    double a = (i * 35.0) * PI / 180.0;
    c.ThickLine(cx, cy, cx + 19 * std::sin(a), cy + 19 * std::cos(a), 5, METAL[1]);
    c.ThickLine(cx, cy, cx + 18 * std::sin(a), cy + 18 * std::cos(a), 2.5, METAL[3]);
  }
  Sphere(c, cx, cy, 17, 15, HULL, 1.05);
  c.Ring(cx, cy, 12.5, 11, HULL[1]);
  for (int i = 0; i < 8; ++i) {
    double a = (i * 45.0 + cell * 11.25) * PI / 180.0;
    bool lit = (i + cell) % 4 == 0;
    Blink(c, cx + 14.5 * std::cos(a), cy + 12.5 * std::sin(a), lit, ORANGE);
  }
  Sphere(c, cx, cy - 1, 7, 6, ORANGE);
  Ink(c);
  return c;
}

// --- Swooper (row 10): a broad swept wing that dives and climbs away. -----
Model SwooperModel() {
  Model m;
  m.Pair({{{0, 5, 4}, {-3, 10, 4}, {-4.5, 20, 4}, {-4.5, 33, 4}, {-3, 39, 3}, {0, 39, 5}, {0, 30, 8}, {0, 14, 7},
           {0, 8, 5}},
          &METAL, 0.05, 2});
  m.Pair({{{-4.5, 13, 2.5}, {-22, 32, 0}, {-22, 38, 0}, {-16, 35, 0.5}, {-11, 39, 1}, {-4.5, 36, 2.5}}, &METAL, -0.05, 0});
  m.Pair({{{-5, 15, 2.6}, {-21.5, 32.5, 0.1}, {-21.5, 34.5, 0.1}, {-5, 18.5, 2.6}}, &VIOLET, 0.1, 1});
  m.Add({{{0, 9, 8.2}, {-2.2, 13, 7.8}, {-2.2, 19, 7.8}, {0, 22, 8.2}, {2.2, 19, 7.8}, {2.2, 13, 7.8}}, &ORANGE, 0.1, 4});
  return NoseDown(m, 48);
}

Canvas SwooperCell(int cell) {
  Canvas c(48, 48);
  FlameUp(c, 20, 9.5, 2, 7, cell, FIRE);
  FlameUp(c, 28, 9.5, 2, 7, (cell + 2) & 3, FIRE);
  DrawModel(c, SwooperModel(), 24, 0);
  Blink(c, 3, 12, cell % 2 == 0, ORANGE);
  Blink(c, 45, 12, cell % 2 == 0, ORANGE);
  Ink(c);
  return c;
}

// --- Burst mine (row 11): a spiked ball whose eye flashes faster... -------
Canvas MineCell(int cell) {
  Canvas c(48, 48);
  const double cx = 24, cy = 24;
  for (int i = 0; i < 8; ++i) {
    double a = (i * 45.0 + cell * 5.625) * PI / 180.0;
    double len = 20;
    c.FillPolygon({{cx + 10 * std::cos(a - 0.28), cy + 10 * std::sin(a - 0.28)}, {cx + len * std::cos(a), cy + len * std::sin(a)},
                   {cx + 10 * std::cos(a + 0.28), cy + 10 * std::sin(a + 0.28)}},
                  METAL[2]);
    c.FillCircle(cx + (len - 1) * std::cos(a), cy + (len - 1) * std::sin(a), 1.2, METAL[4]);
  }
  Sphere(c, cx, cy, 13, 13, METAL, 1.05);
  c.Ring(cx, cy, 13, 11.8, METAL[1]);
  bool lit = cell == 0 || cell == 2;
  Rings(c, cx, cy, {6, 4.5, 2.5}, {INK, lit ? RED[3] : RED[1], lit ? WHITE : RED[2]});
  Ink(c);
  return c;
}

// --- Prop pad (row 12): a hex pad with a spinning rotor; the same picture
// serves as a launch pad on the ground and as a drifting rotor drone. ------
Canvas PropCell(int cell) {
  Canvas c(48, 48);
  const double cx = 24, cy = 24;
  std::vector<Pt> hex, inner;
  for (int i = 0; i < 6; ++i) {
    double a = (30.0 + 60.0 * i) * PI / 180.0;
    hex.push_back({cx + 21 * std::cos(a), cy + 21 * std::sin(a)});
    inner.push_back({cx + 17 * std::cos(a), cy + 17 * std::sin(a)});
  }
  BevelPolygon(c, hex, HULL[2], HULL[4], HULL[1]);
  c.FillPolygon(inner, HULL[1]);
  // Warning stripes on alternate sides.
  for (int i = 0; i < 6; i += 2) {
    Pt a = hex[i], b = hex[(i + 1) % 6];
    c.ThickLine(a.x + (b.x - a.x) * 0.3, a.y + (b.y - a.y) * 0.3, a.x + (b.x - a.x) * 0.7, a.y + (b.y - a.y) * 0.7, 2.5, ORANGE[2]);
  }
  // Rotor: two blades, a quarter turn over the four cells.
  for (int b = 0; b < 2; ++b) {
    double a = (cell * 22.5 + b * 90.0) * PI / 180.0;
    c.ThickLine(cx - 16 * std::cos(a), cy - 16 * std::sin(a), cx + 16 * std::cos(a), cy + 16 * std::sin(a), 4, METAL[3]);
    c.ThickLine(cx - 16 * std::cos(a), cy - 16 * std::sin(a), cx + 16 * std::cos(a), cy + 16 * std::sin(a), 1.5, METAL[4]);
  }
  Sphere(c, cx, cy, 5, 5, ORANGE);
  Ink(c);
  return c;
}

// --- Power carrier (row 0): 32 x 64; a hover craft with its cargo capsule
// slung below; cells 4-7 the burning wreck, drawn drifting right. ----------
Canvas CarrierCell(int cell) {
  Canvas c(32, 64);
  const double cx = 16;
  FlameUp(c, 10, 8, 2, 6, cell, FIRE);
  FlameUp(c, 22, 8, 2, 6, (cell + 1) & 3, FIRE);
  // Hull with two engine pods.
  for (double s : {-1.0, 1.0}) Sphere(c, cx + s * 6, 16, 4.5, 9, METAL, 1.05);
  Sphere(c, cx, 20, 9, 12, HULL, 1.05);
  c.FillRect(static_cast<int>(cx) - 5, 30, 10, 3, METAL[1]);
  // The cargo: an orange capsule held by two clamps.
  c.FillRect(static_cast<int>(cx) - 7, 33, 2, 7, METAL[2]);
  c.FillRect(static_cast<int>(cx) + 5, 33, 2, 7, METAL[2]);
  Sphere(c, cx, 45, 9, 11, ORANGE, 1.05);
  c.FillRect(static_cast<int>(cx) - 9, 43, 18, 2, ORANGE[1]);
  TextBadge(c, cx + 0.5, 47.5, "P", GOLD);
  Blink(c, cx, 13, cell % 2 == 0, RED);
  Ink(c);
  return c;
}

Canvas CarrierWreckCell(int cell) {
  Canvas whole(32, 64);
  const double cx = 16;
  for (double s : {-1.0, 1.0}) Sphere(whole, cx + s * 6, 22, 4.5, 9, SMOKE, 1.0);
  Sphere(whole, cx, 26, 9, 12, HULL, 0.75);
  Tint(whole, Rgb(50, 40, 36), 0.45);
  Canvas c = RotateFree(whole, 20, 32, 64);  // tipped over to the right as it drifts
  Rng rng(0xCA77u + static_cast<std::uint32_t>(cell) * 131u);
  // Smoke trailing down-left, behind its rise to the upper right.
  for (int i = 0; i < 4; ++i) {
    double t = i / 3.0;
    Sphere(c, 12 - 4 * t + rng.Range(-1, 1), 38 + 16 * t, 5 - t * 1.5, 5 - t * 1.5, SMOKE, 0.9);
  }
  for (int i = 0; i < 5; ++i) {
    double x = rng.Range(10, 22), y = rng.Range(18, 34), r = rng.Range(2, 3.5);
    c.FillCircle(x, y, r, FIRE[(i + cell) % 2 ? 1 : 2]);
    c.FillCircle(x - 0.5, y - 0.5, r * 0.45, FIRE[4]);
  }
  Ink(c);
  return c;
}

// --- Aimed-shot marker (row 1): a small targeting sight that fires once. --
Canvas MarkerCell(int cell) {
  Canvas c(32, 32);
  const double m = 16;
  c.Ring(m, m, 10, 8, PINK[2]);
  for (int i = 0; i < 4; ++i) {
    double a = (i * 90.0 + cell * 22.5) * PI / 180.0;
    c.ThickLine(m + 8 * std::cos(a), m + 8 * std::sin(a), m + 14 * std::cos(a), m + 14 * std::sin(a), 3, PINK[3]);
  }
  static const double pulse[4] = {3.5, 4.5, 5.5, 4.5};
  Rings(c, m, m, {pulse[cell], pulse[cell] - 1.5}, {PINK[2], WHITE});
  Ink(c);
  return c;
}

// --- Turret base (row 15): a tracked hull; tracks run left and right. ----
// Sheet row v is variant v's loop; variants 4-7 drive left, 12-15 right,
// the others stand.
Canvas TankCell(int dir, int cell) {
  Canvas c(48, 48);
  const double cx = 24, cy = 24;
  // Tracks along the top and bottom edges.
  for (double ty : {6.0, 36.0}) {
    c.FillRect(5, static_cast<int>(ty), 38, 7, METAL[1]);
    for (int x = 5; x < 43; ++x) {
      int phase = dir == 0 ? 0 : (dir < 0 ? cell : -cell);
      if (((x - phase * 2) % 4 + 4) % 4 == 0) c.FillRect(x, static_cast<int>(ty), 1, 7, METAL[0]);
    }
    c.FillRect(5, static_cast<int>(ty), 38, 1, METAL[2]);
  }
  // Hull and turret ring.
  BevelPolygon(c, {{7, 12}, {41, 12}, {44, 18}, {44, 30}, {41, 36}, {7, 36}, {4, 30}, {4, 18}}, HULL[2], HULL[4], HULL[1]);
  c.FillRect(8, 15, 6, 2, HULL[1]);
  c.FillRect(34, 31, 6, 2, HULL[1]);
  Rings(c, cx, cy, {11.5, 10}, {HULL[0], METAL[1]});
  // Rear light: blinks while parked, steady while driving.
  bool lit = dir != 0 || cell < 2;
  Blink(c, dir > 0 ? 6.5 : 41.5, 24, lit, ORANGE);
  Ink(c);
  return c;
}

// --- Turret gun (row 16): cell k aims at game angle 180 + 22.5 k (0 up, 4
// right, 8 down, 12 left); it is drawn unturned, so each cell is drawn in its
// own direction with the light fixed at the upper left. -------------------
Canvas GunCell(int k) {
  Canvas c(48, 48);
  const double cx = 24, cy = 24;
  Pt d = Heading(180.0 + 22.5 * k);
  c.ThickLine(cx, cy, cx + 21 * d.x, cy + 21 * d.y, 7, METAL[1]);
  c.ThickLine(cx, cy, cx + 20 * d.x, cy + 20 * d.y, 3.5, METAL[3]);
  c.ThickLine(cx + 17 * d.x, cy + 17 * d.y, cx + 21 * d.x, cy + 21 * d.y, 8, METAL[2]);
  Sphere(c, cx, cy, 11.5, 11.5, HULL, 1.05);
  c.Ring(cx, cy, 11.5, 10.5, HULL[1]);
  // A hatch that faces the aim, so the direction also reads on the dome.
  Rings(c, cx + 5 * d.x, cy + 5 * d.y, {3, 1.6}, {HULL[1], ORANGE[3]});
  Ink(c);
  return c;
}

// --- Hovering gunship (row 17): wing guns at 24 px each side. ------------
Model GunshipModel() {
  Model m;
  m.Pair({{{0, 6, 5}, {-5, 9, 5}, {-7, 18, 5}, {-7, 32, 5}, {-5, 40, 4}, {0, 40, 7}, {0, 28, 10}, {0, 12, 8}}, &HULL, 0.05, 2});
  m.Pair({{{-6, 16, 3}, {-20, 18, 1}, {-21, 28, 1}, {-6, 34, 3}}, &HULL, -0.08, 0});
  m.Add({{{0, 10, 10.5}, {-3, 14, 10}, {-3, 22, 10}, {0, 25, 10.5}, {3, 22, 10}, {3, 14, 10}}, &ORANGE, 0.1, 4});
  return NoseDown(m, 48);
}

Canvas GunshipCell(int cell) {
  Canvas c(48, 48);
  FlameUp(c, 20, 9, 2.2, 6, cell * 2, FIRE);
  FlameUp(c, 28, 9, 2.2, 6, cell * 2 + 1, FIRE);
  DrawModel(c, GunshipModel(), 24, 0);
  // Gun pods at the wing tips, barrels forward (down).
  for (double x : {4.5, 43.5}) {
    c.FillRect(static_cast<int>(x) - 1, 36, 2, 9, METAL[1]);
    Sphere(c, x, 25, 3, 12, METAL, 1.05);
    Blink(c, x, 16, cell == 0, RED);
  }
  Ink(c);
  return c;
}

// --- Spare heavy gunship (row 18, never flown), 96 x 96. -----------------
Model HeavyModel() {
  Model m;
  m.Pair({{{0, 8, 8}, {-8, 14, 8}, {-12, 30, 8}, {-12, 66, 8}, {-8, 80, 6}, {0, 80, 12}, {0, 56, 18}, {0, 22, 14}},
          &HULL, 0.05, 2});
  m.Pair({{{-11, 30, 4}, {-44, 52, 0}, {-45, 64, 0}, {-30, 64, 1}, {-11, 70, 4}}, &HULL, -0.08, 0});
  m.Pair({{{-26, 40, 5}, {-30, 36, 6}, {-34, 40, 5}, {-34, 70, 5}, {-26, 70, 5}}, &METAL, 0.0, 1});
  m.Pair({{{-42, 52, 0.2}, {-45, 55, 0.2}, {-45, 62, 0.2}, {-42, 60, 0.2}}, &ORANGE, 0.0, 1});
  m.Add({{{0, 18, 18.5}, {-5, 26, 18}, {-5, 40, 18}, {0, 46, 18.5}, {5, 40, 18}, {5, 26, 18}}, &ORANGE, 0.1, 4});
  return NoseDown(m, 96);
}

Canvas HeavyCell(int cell) {
  Canvas c(96, 96);
  for (double x : {18.0, 78.0}) FlameUp(c, x, 26, 3, 12, cell * 2 + (x < 48 ? 0 : 1), FIRE);
  DrawModel(c, HeavyModel(), 48, 0);
  Blink(c, 4, 38, cell == 0, RED);
  Blink(c, 92, 38, cell == 0, RED);
  Ink(c);
  return c;
}

// Fills a sheet: the cells of the loop first, the spare cells repeating it.
std::vector<Canvas> Loop(int cells, int loop, Canvas (*draw)(int)) {
  std::vector<Canvas> v;
  for (int k = 0; k < cells; ++k) v.push_back(draw(k % loop));
  return v;
}

bool GenCommonEnemies(const GenContext& ctx) {
  bool ok = true;
  std::vector<Canvas> carrier;
  for (int k = 0; k < 4; ++k) carrier.push_back(CarrierCell(k));
  for (int k = 0; k < 4; ++k) carrier.push_back(CarrierWreckCell(k));
  ok &= Save(ctx, "dat/zako000.bmp", Sheet(carrier, 4, 2, 32, 64), 128, 128);
  ok &= Save(ctx, "dat/uti.bmp", Sheet(Loop(4, 4, MarkerCell), 4, 1, 32, 32), 128, 32);
  ok &= Save(ctx, "dat/zako007.bmp", Sheet(Loop(5, 4, RaiderCell), 5, 1, 48, 48), 240, 48);
  ok &= Save(ctx, "dat/zako008.bmp", Sheet(Loop(5, 4, SprayerCell), 5, 1, 48, 48), 240, 48);
  ok &= Save(ctx, "dat/zako009.bmp", Sheet(Loop(5, 4, InterceptorCell), 5, 1, 48, 48), 240, 48);
  ok &= Save(ctx, "dat/zako010.bmp", Sheet(Loop(16, 4, SwooperCell), 4, 4, 48, 48), 192, 192);
  ok &= Save(ctx, "dat/zako011.bmp", Sheet(Loop(25, 4, MineCell), 5, 5, 48, 48), 240, 240);
  ok &= Save(ctx, "dat/zako012.bmp", Sheet(Loop(25, 4, PropCell), 5, 5, 48, 48), 240, 240);
  std::vector<Canvas> tank;
  for (int v = 0; v < 16; ++v)
    for (int k = 0; k < 4; ++k) tank.push_back(TankCell(v >= 4 && v < 8 ? -1 : (v >= 12 ? 1 : 0), k));
  ok &= Save(ctx, "dat/zako015.bmp", Sheet(tank, 4, 16, 48, 48), 192, 768);
  ok &= Save(ctx, "dat/zako016.bmp", Sheet(Loop(16, 16, GunCell), 1, 16, 48, 48), 48, 768);
  ok &= Save(ctx, "dat/zako017.bmp", Sheet(Loop(5, 2, GunshipCell), 5, 1, 48, 48), 240, 48);
  ok &= Save(ctx, "dat/zako018.bmp", Sheet(Loop(5, 2, HeavyCell), 5, 1, 96, 96), 480, 96);
  return ok;
}
GEN_STEP(GenCommonEnemies);

}  // namespace
