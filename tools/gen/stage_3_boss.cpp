// Stage 3: the fortresses of the last run and the last boss with its parts,
// armour tiles and wreck. The pieces the game pins on at fixed offsets are
// painted to meet their mounts.
#include <cmath>

#include "stage_3.h"

using namespace stageart;

namespace stage3 {
namespace {

// ---- kind 66: the fortresses ---------------------------------------------------

// A gun rail: the fortress's guns stand on these columns (the parts are pinned
// above the fortress, so the rails run up to the picture's top edge).
void GunRail(Canvas& c, const Frame& F, double x, double y0, double y1) {
  Poly2(c, F, Rect(x - 9, y0, 18, y1 - y0), DARK, 1, 0.05);
  for (double y = y0 + 12; y < y1 - 4; y += 24) {
    Pt p = F(x, y);
    c.FillCircle(p.x, p.y, 6, Shade(DARK, 0.7));
    c.Ring(p.x, p.y, 6, 5, VIOLET);
  }
}

Canvas Fortress(int v, int f) {
  Canvas c(168, 192);
  Frame F(84, 96);
  // main hull: a wedge pointing down the field
  Poly hull = Sym({{60, -95}, {82, -70}, {82, 40}, {64, 78}, {30, 95}});
  Poly2(c, F, hull, VIOLET, 3, 0.22);
  Poly2(c, F, Sym({{50, -88}, {72, -64}, {72, 34}, {56, 70}, {26, 86}}), SILVER, 2, 0.14);
  // prow lights chase along the front edge
  for (int i = 0; i < 6; ++i) {
    double x = -50 + i * 20.0;
    bool on = (i + f) % 2 == 0;
    Pt p = F(x, 76 - std::abs(x) * 0.3);
    Lamp(c, p.x, p.y, 2.3, on ? AMBER : Shade(AMBER, 0.35));
  }
  if (v == 0) {  // the plain bastion: its own fixed cannons and a great vent
    for (int s : {-1, 1}) {
      Poly2(c, F, Rect(s * 46 - 14, -40, 28, 40), DARK, 1, 0.1);
      Barrel(c, F, s * 46 - 5, -10, 22, 4, Shade(DARK, 0.8));
      Barrel(c, F, s * 46 + 5, -10, 22, 4, Shade(DARK, 0.8));
      Dome(c, 84 + s * 46, 96 - 24, 10, 10, PALE);
    }
    Poly2(c, F, Rect(-22, -80, 44, 50), DARK, 1, 0.1);
    for (int i = 0; i < 5; ++i) c.FillRect(84 - 18, 96 - 76 + i * 9, 36, 4, i % 2 ? Shade(DARK, 0.6) : (f ? TEAL : Shade(TEAL, 0.6)));
    Dome(c, 84, 96 + 30, 18, 18, SILVER);
    Lamp(c, 84, 96 + 30, 6, f ? RED : AMBER);
  } else if (v == 1) {  // guns at +-54 and +-72, a socket for the core and the hull spine
    for (int s : {-1, 1}) {
      GunRail(c, F, s * 54, -96, -12);
      GunRail(c, F, s * 72, -96, -24);
    }
    Poly2(c, F, Rect(-38, -96, 76, 140), Shade(DARK, 0.9), 2, 0.05);
    c.FillRect(84 - 30, 0, 60, 96 + 40, Shade(DARK, 0.55));
    for (int y = 4; y < 132; y += 8) c.FillRect(84 - 30, y, 60, 1, Shade(DARK, 0.8));
    for (int s : {-1, 1}) Lamp(c, 84 + s * 34, 96 + 30, 2.5, f ? TEAL : AMBER);
    Dome(c, 84, 96 + 62, 12, 10, SILVER);
  } else {  // twin gun rails up front and the core pylons running off the top
    for (int s : {-1, 1}) {
      GunRail(c, F, s * 54, -96, -12);
      Poly2(c, F, Rect(s * 48 - 8, -96, 16, 10), AMBER, 1, 0);
    }
    Poly2(c, F, Sym({{26, -90}, {34, -40}, {34, 30}, {18, 58}}), DARK, 2, 0.1);
    Dome(c, 84, 96 - 10, 24, 24, SILVER);
    Dome(c, 84, 96 - 10, 13, 13, f ? TEAL : Shade(TEAL, 0.75));
    Lamp(c, 84, 96 - 10, 5, PALE);
    for (int i = 0; i < 4; ++i) Lamp(c, 84, 96 + 24 + i * 9.0, 2, (i + f) % 2 ? AMBER : RED);
  }
  return c;
}

// ---- kind 67 and kind 68: the fortress core and hull -----------------------------

Canvas FortressCore() {
  Canvas c(72, 120);
  Frame F(36, 60);
  Poly2(c, F, Sym({{20, -58}, {32, -40}, {32, 40}, {20, 58}}), SILVER, 2, 0.18);
  Poly2(c, F, Sym({{14, -48}, {24, -34}, {24, 34}, {14, 48}}), VIOLET, 1, 0.1);
  Dome(c, 36, 60, 16, 36, TEAL);
  Dome(c, 36, 60, 8, 22, Mix(TEAL, PALE, 0.6));
  for (int i = 0; i < 5; ++i) {
    c.FillRect(36 - 22, 60 - 40 + i * 20, 6, 3, AMBER);
    c.FillRect(36 + 16, 60 - 40 + i * 20, 6, 3, AMBER);
  }
  return c;
}

Canvas FortressHull(int f) {
  Canvas c(48, 72);
  Frame F(24, 36);
  Poly2(c, F, Sym({{8, -34}, {14, -20}, {14, 24}, {10, 34}}), SILVER, 2, 0.18);
  c.FillRect(22, 6, 4, 60, Shade(VIOLET, 0.8));
  for (int i = 0; i < 4; ++i) Lamp(c, 24, 12 + i * 15.0, 2.4, i == f ? TEAL : Shade(TEAL, 0.35));
  Lamp(c, 24, 4, 2, f % 2 ? RED : AMBER);
  return c;
}

// ---- kind 90: the last boss ------------------------------------------------------

// lights: 0 dim (the entry flicker and the dying hulk), 1 and 2 the fight's
// pulse. The centre is plated like the armour tiles that lock onto it at the
// end of the entry, with hot seams that show where a tile is shot away.
Canvas LastBoss(int lights) {
  Canvas c(192, 336);
  Frame F(96, 168);
  bool on = lights > 0;
  Color eye = lights == 0 ? Shade(RED, 0.55) : lights == 1 ? RED : Mix(RED, AMBER, 0.5);
  Color glow = lights == 0 ? Shade(TEAL, 0.45) : lights == 1 ? TEAL : Mix(TEAL, PALE, 0.45);
  // engines at the tail
  for (double x : {-44.0, 0.0, 44.0}) {
    Poly2(c, F, Rect(x - 14, -166, 28, 34), DARK, 1, 0.1);
    c.FillRect(static_cast<int>(96 + x - 9), 2, 18, 6, on ? AMBER : Shade(AMBER, 0.4));
  }
  Poly body = Sym({{40, -150}, {70, -130}, {74, -62}, {62, -36}, {66, 36}, {60, 62}, {70, 108}, {40, 150}, {16, 166}});
  Poly2(c, F, body, VIOLET, 3, 0.2);
  Poly2(c, F, Sym({{34, -140}, {62, -122}, {66, -62}, {54, -36}, {58, 36}, {52, 62}, {62, 104}, {34, 140}, {12, 156}}), SILVER, 2, 0.12);
  // the exposed frame the armour tiles lock onto: ribs round a glowing spine
  Poly2(c, F, Sym({{28, -132}, {56, -116}, {58, -62}, {46, -36}, {50, 36}, {44, 62}, {52, 98}, {24, 112}}), Rgb(40, 36, 56), 1, 0);
  for (int i = 0; i < 10; ++i) {
    double y = -118 + i * 24;
    double half = 44 - std::abs(y + 10) * 0.08;
    Poly2(c, F, {{-half, y}, {half, y}, {half - 4, y + 7}, {-half + 4, y + 7}}, DARK, 1, 0.1);
    for (int s : {-1, 1}) {
      Pt p = F(s * (half - 12), y + 15);
      Lamp(c, p.x, p.y, 2, on ? (i % 2 ? RED : AMBER) : Shade(RED, 0.4));
    }
  }
  Poly2(c, F, Rect(-9, -136, 18, 244), Shade(DARK, 0.8), 1, 0);
  c.FillRect(96 - 5, 168 - 132, 10, 236, glow);
  c.FillRect(96 - 2, 168 - 132, 4, 236, Mix(glow, WHITE, 0.5));
  // shoulders and arms out to the parts at y -96, 0 and 96
  for (int s : {-1, 1}) {
    Poly2(c, F, {{s * 52.0, -124}, {s * 95.0, -116}, {s * 95.0, -74}, {s * 58.0, -66}}, VIOLET, 2, 0.18);
    Poly2(c, F, {{s * 50.0, -20}, {s * 95.0, -14}, {s * 95.0, 14}, {s * 50.0, 20}}, DARK, 2, 0.1);
    Poly2(c, F, {{s * 54.0, 80}, {s * 95.0, 84}, {s * 95.0, 110}, {s * 60.0, 116}}, VIOLET, 2, 0.18);
    for (double y : {-96.0, 0.0, 96.0}) {
      Poly2(c, F, {{s * 66.0, y - 4}, {s * 95.0, y - 3}, {s * 95.0, y + 3}, {s * 66.0, y + 4}}, glow, 0, 0);
      Pt j = F(s * 64, y);
      Dome(c, j.x, j.y, 7, 7, SILVER);
    }
  }
  // the prow with the great eye and its mandibles
  Poly2(c, F, Sym({{34, 106}, {48, 124}, {30, 156}, {10, 166}}), PALE, 2, 0.15);
  for (int s : {-1, 1}) {
    Poly2(c, F, {{s * 40.0, 112}, {s * 64.0, 120}, {s * 50.0, 150}, {s * 30.0, 166}, {s * 24.0, 158}}, VIOLET, 2, 0.12);
    Pt t = F(s * 44, 146);
    Lamp(c, t.x, t.y, 2, on ? AMBER : Shade(AMBER, 0.4));
  }
  Dome(c, 96, 168 + 132, 16, 16, DARK);
  Dome(c, 96, 168 + 132, 11, 11, eye);
  Lamp(c, 96, 168 + 133, 4, lights == 0 ? Shade(AMBER, 0.5) : PALE);
  // the crown above the tiles, with two antennae
  for (int s : {-1, 1}) Poly2(c, F, {{s * 16.0, -150}, {s * 24.0, -150}, {s * 30.0, -166}, {s * 26.0, -166}}, SILVER, 1, 0);
  Dome(c, 96, 168 - 146, 14, 10, SILVER);
  Lamp(c, 96, 168 - 146, 4, eye);
  for (int s : {-1, 1}) Lamp(c, 96 + s * 36, 168 - 136, 3, glow);
  return c;
}

// Left-hand parts; the game mirrors the right ones. The boss lies toward +x.
Canvas PartUpper(int f) {
  Canvas c(72, 72);
  Frame F(36, 36);
  Poly2(c, F, Rect(14, -10, 22, 20), DARK, 1, 0);  // the mount toward the boss's arm
  Poly2(c, F, Rect(-14, -34, 28, 16), DARK, 1, 0.1);
  Flame(c, Frame(36, 36, 180), 0, 34, 16, 4 + (f % 2) * 3, f);
  Poly2(c, F, Sym({{16, -22}, {24, -8}, {24, 14}, {12, 28}}), SILVER, 2, 0.18);
  Poly2(c, F, {{-24, -8}, {-34, 6}, {-30, 26}, {-20, 16}}, VIOLET, 1, 0.1);
  Dome(c, 36, 38, 10, 10, PALE);
  Lamp(c, 36, 38, 3.5, f % 2 ? TEAL : AMBER);
  return c;
}

Canvas PartMiddle(int f) {
  Canvas c(72, 72);
  Frame F(36, 36);
  Poly2(c, F, Rect(16, -12, 20, 24), DARK, 1, 0);
  Barrel(c, F, -6, 8, 34, 6, DARK);
  Barrel(c, F, 6, 8, 34, 6, DARK);
  Poly2(c, F, Sym({{18, -26}, {26, -10}, {26, 12}, {16, 20}}), VIOLET, 2, 0.18);
  Dome(c, 36, 30, 14, 14, SILVER);
  for (int i = 0; i < 4; ++i) Lamp(c, 36 - 12 + i * 8.0, 36 + 18, 2, i <= f ? AMBER : Shade(AMBER, 0.35));
  Lamp(c, 36, 30, 4, f == 3 ? PALE : RED);
  return c;
}

Canvas PartLower(int f) {
  Canvas c(72, 72);
  Frame F(36, 36);
  Poly2(c, F, Rect(14, -10, 22, 20), DARK, 1, 0);
  Poly2(c, F, Sym({{16, -24}, {24, -12}, {24, 18}, {14, 30}}), SILVER, 2, 0.18);
  for (int i = 0; i < 6; ++i) {
    double x = (i % 2) ? 8 : -8, y = -14 + (i / 2) * 13.0;
    Pt p = F(x, y);
    c.FillCircle(p.x, p.y, 5, Shade(DARK, 0.8));
    c.FillCircle(p.x, p.y, 3, i == f || i == f + 2 ? AMBER : Shade(RED, 0.6));
  }
  Poly2(c, F, {{-24, 14}, {-32, 24}, {-16, 32}}, VIOLET, 1, 0);
  return c;
}

Canvas HomingPod(int f) {
  Canvas c(72, 72);
  for (int i = 0; i < 4; ++i) {
    Frame r(36, 36, f * 22.5 + i * 90.0);
    Poly2(c, r, {{-5, 12}, {5, 12}, {2, 30}, {-2, 30}}, VIOLET, 1, 0);
  }
  Dome(c, 36, 36, 16, 16, SILVER);
  c.Ring(36, 36, 16, 14, DARK);
  Dome(c, 36, 38, 8, 8, RED);
  Lamp(c, 36, 38, 3, f % 2 ? PALE : AMBER);
  return c;
}

// ---- kind 96: armour tiles --------------------------------------------------------

// Tiles overlap the row below by 12 px, so each shows its top 36 rows; the eye
// sits in that part. opening 0 closed .. 3 wide open; pulse for the open loop.
Canvas Tile(int opening, int pulse, bool setB) {
  Canvas c(24, 48);
  Poly scale = {{1, 2}, {22, 2}, {22, 34}, {18, 43}, {12, 46}, {5, 43}, {1, 34}};
  Color plate = Mix(SILVER, VIOLET, 0.45);
  Plate(c, scale, plate, 1, 0.35);
  c.FillRect(11, 4, 2, 38, Mix(plate, WHITE, 0.35));
  c.FillRect(13, 4, 1, 38, Shade(plate, 0.75));
  Color hot = setB ? Mix(RED, AMBER, 0.35) : TEAL;
  double gap = opening * 3.5;
  if (opening == 0) {
    c.FillRect(5, 17, 14, 2, Shade(DARK, 0.8));
  } else {
    c.FillRect(4, static_cast<int>(18 - gap), 16, static_cast<int>(2 + gap * 2), Shade(DARK, 0.6));
    double r = 1.5 + opening * 1.6 + (pulse % 2) * 0.8;
    c.FillEllipse(12, 18, std::min(7.0, r + 1), std::min(gap + 1, r), hot);
    c.FillEllipse(12, 18, std::min(4.0, r * 0.5 + (pulse == 2 ? 1 : 0)), std::min(gap, r * 0.5), Mix(hot, WHITE, 0.6));
    if (opening == 3) {
      const double lx[4] = {4, 20, 20, 4};
      c.FillRect(static_cast<int>(lx[pulse % 4]) - 1, 30, 2, 2, hot);
    }
  }
  return c;
}

// ---- kind 98 and 99: the wreck and its burning pieces -----------------------------

Canvas BossWreck(int v) {
  Canvas base(96, 144);
  Frame F(48, 72);
  Poly2(base, F, Sym({{30, -70}, {44, -40}, {44, 40}, {26, 66}, {10, 72}}), VIOLET, 2, 0.2);
  Poly2(base, F, Sym({{20, -60}, {32, -36}, {32, 34}, {18, 56}}), DARK, 1, 0.1);
  Dome(base, 48, 72 + 40, 12, 12, Shade(RED, 0.5));
  return Wrecked(base, 398 + v, 0.4);
}

Canvas WreckPiece(int cell) {
  Canvas c(48, 48);
  Frame F(24, 24, cell == 4 ? 0 : 20.0 * cell);
  if (cell == 4) {  // the broken engine block at the top
    Poly2(c, F, Rect(-18, -12, 36, 22), DARK, 1, 0.1);
    for (double x : {-10.0, 0.0, 10.0}) Poly2(c, F, Rect(x - 3, -18, 6, 8), Shade(DARK, 0.7), 1, 0);
  } else {
    Poly2(c, F, {{-14, -8}, {4, -14}, {16, -2}, {10, 12}, {-8, 14}}, Mix(SILVER, VIOLET, 0.4), 1, 0.15);
  }
  Canvas w = Wrecked(c, 399 + cell, 0.15);
  int f = cell % 4;
  double fx = 22 + (f % 2 ? 3 : -2), fy = 22 - (f / 2);
  w.FillCircle(fx, fy, 5 + (f % 2), Rgb(220, 90, 40));
  w.FillCircle(fx, fy, 3 + (f % 2) * 0.5, Rgb(255, 196, 90));
  w.FillCircle(fx, fy, 1.4, Rgb(255, 246, 200));
  return w;
}

bool StageThreeBossSheets(const GenContext& ctx) {
  bool ok = true;
  {
    Sheet s(2, 3, 168, 192);
    for (int v = 0; v < 3; ++v)
      for (int f = 0; f < 2; ++f) PutFinished(s, v * 2 + f, Fortress(v, f));
    ok &= SaveSheet(ctx, "dat/zako366.bmp", s);
    Sheet core(2, 1, 72, 120);
    PutFinished(core, 0, FortressCore());
    PutFinished(core, 1, Wrecked(FortressCore(), 367, 0.3));
    ok &= SaveSheet(ctx, "dat/zako367.bmp", core);
    Sheet hull(4, 1, 48, 72);
    for (int f = 0; f < 4; ++f) PutFinished(hull, f, FortressHull(f));
    ok &= SaveSheet(ctx, "dat/zako368.bmp", hull);
  }
  {
    Sheet s(4, 1, 192, 336);
    PutFinished(s, 0, LastBoss(1));
    PutFinished(s, 1, LastBoss(0));
    PutFinished(s, 2, LastBoss(1));
    PutFinished(s, 3, LastBoss(2));
    ok &= SaveSheet(ctx, "dat/zako390.bmp", s);
  }
  {
    Sheet s(2, 1, 192, 72);  // kind 91 has a behaviour but nothing spawns it
    for (int f = 0; f < 2; ++f) {
      Canvas bar(192, 72);
      PlateRect(bar, 8, 20, 176, 32, VIOLET, 2, 0.2);
      for (int i = 0; i < 6; ++i) Lamp(bar, 24 + i * 29.0, 36, 3, (i + f) % 2 ? TEAL : AMBER);
      PutFinished(s, f, bar);
    }
    ok &= SaveSheet(ctx, "dat/zako391.bmp", s);
  }
  {
    Sheet lo(4, 1, 72, 72), mid(4, 1, 72, 72), up(4, 1, 72, 72), pod(4, 1, 72, 72);
    for (int f = 0; f < 4; ++f) {
      PutFinished(lo, f, PartLower(f));
      PutFinished(mid, f, PartMiddle(f));
      PutFinished(up, f, PartUpper(f));
      PutFinished(pod, f, HomingPod(f));
    }
    ok &= SaveSheet(ctx, "dat/zako392.bmp", lo);
    ok &= SaveSheet(ctx, "dat/zako393.bmp", pod);
    ok &= SaveSheet(ctx, "dat/zako394.bmp", mid);
    ok &= SaveSheet(ctx, "dat/zako395.bmp", up);
  }
  {
    Sheet s(10, 8, 24, 48);
    Canvas dormant = Tile(0, 0, false);
    for (int i = 0; i < 80; ++i) s.Put(i, [&] {
      Canvas t = dormant;
      Finish(t);
      return t;
    }());
    for (int k = 0; k < 3; ++k) {
      PutFinished(s, 11 + k, Tile(k + 1, 0, false));
      PutFinished(s, 21 + k, Tile(k + 1, 0, true));
    }
    for (int p = 0; p < 4; ++p) {
      PutFinished(s, 14 + p, Tile(3, p, false));
      PutFinished(s, 24 + p, Tile(3, p, true));
    }
    ok &= SaveSheet(ctx, "dat/zako396.bmp", s);
    Sheet spare(8, 8, 24, 48);
    for (int i = 0; i < 64; ++i) PutFinished(spare, i, Tile(i % 4, i % 4, (i / 4) % 2 == 1));
    ok &= SaveSheet(ctx, "dat/zako397.bmp", spare);
  }
  {
    Sheet w(2, 1, 96, 144);
    PutFinished(w, 0, BossWreck(0));
    PutFinished(w, 1, BossWreck(1));
    ok &= SaveSheet(ctx, "dat/zako398.bmp", w);
    Sheet p(4, 3, 48, 48);
    for (int i = 0; i < 12; ++i) PutFinished(p, i, WreckPiece(i < 5 ? i : i % 4));
    ok &= SaveSheet(ctx, "dat/zako399.bmp", p);
  }
  return ok;
}
GEN_STEP(StageThreeBossSheets);

}  // namespace
}  // namespace stage3
