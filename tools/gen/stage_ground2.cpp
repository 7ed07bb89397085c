// Ground of stage 2, read from the bottom up: a harbour of long piers and a
// cross deck where the rail turrets run (map rows 43-98), a channel under a
// rail bridge (row 111), the naval island with its road, rails and crossing
// lanes (rows 162-192), the canal that the bridge decks span (rows 196-239),
// then open sea for the fast boss run; rows 0-1439 repeat every 960 px.
#include <cmath>
#include <tuple>
#include <vector>

#include "stage_ground.h"

using namespace stageart;
using namespace stageground;

namespace {

constexpr int H = 10080;
constexpr int CANAL_TOP = 4170;
constexpr int ISLAND_TOP = 5360;
constexpr int ISLAND_BOTTOM = 7420;
constexpr int CHANNEL_BOTTOM = 7640;
constexpr double TAU = 6.283185307179586;

// Open water, periodic down the picture with period 960.
Color Sea(int x, int y) {
  double n = Fbm(x, y, 96, 2101, 10);
  Color c = Mix(Rgb(26, 62, 112), Rgb(44, 92, 146), Clamp01(n * 1.5 - 0.25));
  double v = std::sin(TAU * y / 32.0 + x * (0.05 + 0.04 * n) + 9 * Fbm(x, y, 96, 2102, 10));
  double m = Noise(x, y, 20, 2103, 48) * 0.6 + Noise(x, y, 48, 2104, 20) * 0.4;
  if (v > 0.9 && m > 0.56) c = Mix(c, Rgb(156, 198, 230), 0.6);
  else if (v > 0.78 && m > 0.6) c = Mix(c, Rgb(110, 160, 206), 0.35);
  else if (v < -0.85 && m < 0.35) c = Shade(c, 0.88);
  return c;
}

Color CanalWater(int x, int y) {
  double n = Fbm(x, y, 48, 2110);
  Color c = Mix(Rgb(20, 50, 68), Rgb(32, 70, 88), n);
  if (std::sin(y * 0.45 + 5 * n) > 0.95) c = Rgb(60, 106, 120);
  return c;
}

Color Slab(int x, int y, std::uint32_t seed) {
  double n = Fbm(x, y, 48, seed);
  double t = Rand(x / 64, y / 64, seed + 1);
  Color c = Mix(Rgb(112, 118, 124), Rgb(136, 140, 144), Clamp01(t * 0.6 + n * 0.5));
  if (x % 64 == 0 || y % 64 == 0) c = Shade(c, 0.75);
  return c;
}

Color Deck(int x, int y, bool across) {
  int s = across ? y : x;
  Color c = Shade(Rgb(116, 120, 130), 0.92 + 0.1 * Rand(x / 3, y / 3, 2120));
  if (s % 12 == 0) c = Shade(c, 0.7);
  return c;
}

bool InPier(int x, int y) {
  if (y >= CHANNEL_BOTTOM && y < 8300 && x < 150) return true;    // the quay under rows 92-98
  if (y >= 8300 && x >= 48 && x < 144) return true;               // the long pier under rows 53-65
  if (y >= 8000 && y < 8990 && x >= 312 && x < 456) return true;  // the right pier under rows 75-82
  if (y >= 8990 && y < 9110) return true;                         // the cross deck under row 43
  return false;
}

Color Base(int x, int y) {
  if (y < CANAL_TOP) return Sea(x, y);
  if (y < ISLAND_TOP) {
    if (y < CANAL_TOP + 14 || y >= ISLAND_TOP - 14) return Shade(Rgb(120, 122, 126), 0.85 + 0.1 * Rand(x / 4, y / 4, 2130));
    return CanalWater(x, y);
  }
  if (y < ISLAND_BOTTOM) {
    // roads and rails of the island
    if (std::abs(x - 156) < 22) {
      Color c = Shade(Rgb(66, 68, 74), 0.92 + 0.1 * Rand(x / 2, y / 2, 2140));
      if (std::abs(x - 156) == 18) c = Rgb(200, 200, 190);
      if (x == 156 && (y % 40) < 20) c = Rgb(220, 200, 90);
      return c;
    }
    for (int ly : {5640, 5736}) {
      if (std::abs(y - ly) < 20) {
        Color c = Shade(Rgb(66, 68, 74), 0.92 + 0.1 * Rand(x / 2, y / 2, 2141));
        if (std::abs(y - ly) == 16) c = Rgb(200, 200, 190);
        return c;
      }
    }
    for (int ly : {5424, 5472}) {
      int d = std::abs(y - ly);
      if (d < 14) {
        Color c = Rgb(92, 84, 74);
        if ((x % 8) < 3) c = Rgb(110, 86, 60);
        if (d == 6 || d == 7) c = Rgb(170, 172, 178);
        return c;
      }
    }
    if (y < ISLAND_TOP + 12 || y >= ISLAND_BOTTOM - 12) return Shade(Rgb(100, 102, 108), 0.9 + 0.1 * Rand(x / 4, y / 4, 2142));
    return Slab(x, y, 2150);
  }
  if (y < CHANNEL_BOTTOM) {
    if (std::abs(y - 7512) < 44) {  // the rail bridge under row 111
      int d = std::abs(y - 7512);
      Color c = Deck(x, y, false);
      if (d > 40) c = Rgb(70, 72, 80);
      if (std::abs(d - 12) < 2) c = Rgb(176, 178, 186);
      if (d < 22 && (x % 10) < 3) c = Shade(c, 0.8);
      return c;
    }
    return Sea(x, y);
  }
  if (InPier(x, y)) {
    if (y >= 8990 && y < 9110) {  // rails for the turrets that run across (row 43)
      for (int ry : {9024, 9072}) {
        int d = std::abs(y - ry);
        if (d < 12) return (d == 7 || d == 8) ? Rgb(176, 178, 186) : ((x % 8) < 3 ? Rgb(96, 80, 64) : Rgb(84, 82, 86));
      }
      return Deck(x, y, true);
    }
    if (y >= 8300 && (x == 96 || x == 97) && (y % 24) < 14) return Rgb(200, 196, 150);  // centre line of the long pier
    return Deck(x, y, false);
  }
  return Sea(x, y);
}

void Warehouse(Canvas& g, int x, int y, int w, int h, Color roof) {
  DarkenRect(g, x + 6, y + 6, w, h, 0.58);
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      Color c = ((xx - x) % 8 < 4) ? roof : Shade(roof, 0.85);
      if (yy == y || xx == x) c = Mix(roof, WHITE, 0.3);
      if (yy == y + h - 1 || xx == x + w - 1) c = Shade(roof, 0.6);
      g.Set(xx, yy, c);
    }
}

void FuelTank(Canvas& g, double x, double y, double r) {
  DarkenCircle(g, x + 5, y + 5, r, 0.58);
  g.FillCircle(x, y, r, Rgb(170, 172, 176));
  g.FillCircle(x - r * 0.15, y - r * 0.15, r * 0.75, Rgb(190, 192, 196));
  g.Ring(x, y, r * 0.45, r * 0.4, Rgb(130, 132, 138));
}

// Edges of the piers: a dark lip and pilings' shadows on the water.
void PierEdges(Canvas& g) {
  for (int y = CHANNEL_BOTTOM; y < H; ++y)
    for (int x = 0; x < 480; ++x) {
      bool in = InPier(x, y);
      if (!in && (InPier(x - 4, y - 4) || InPier(x - 2, y - 2))) g.Set(x, y, Shade(g.Get(x, y), 0.62));
      if (in && (!InPier(x + 1, y) || !InPier(x, y + 1))) g.Set(x, y, Rgb(64, 66, 74));
      if (in && (!InPier(x - 1, y) || !InPier(x, y - 1))) g.Set(x, y, Rgb(160, 164, 172));
    }
  for (int y = 8320; y < H; y += 60)
    for (int x : {52, 139}) g.FillRect(x - 2, y, 5, 5, Rgb(200, 190, 80));  // bollards
}

Canvas GroundTwo() {
  Canvas g(480, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < 480; ++x) g.px[static_cast<std::size_t>(y) * 480 + x] = Base(x, y);
  PierEdges(g);
  // the island's buildings, clear of the road (x 134-178), lanes and rails
  Rng r(2200);
  struct Box {
    int x, y, w, h;
  };
  std::vector<Box> placed;
  auto clear = [&](int x, int y, int w, int h) {
    if (x < 4 || x + w > 476 || y < ISLAND_TOP + 20 || y + h > ISLAND_BOTTOM - 20) return false;
    if (x < 186 && x + w > 126) return false;
    for (int ly : {5640, 5736, 5424, 5472})
      if (y < ly + 30 && y + h > ly - 30) return false;
    for (const Box& b : placed)
      if (x < b.x + b.w + 12 && x + w + 12 > b.x && y < b.y + b.h + 12 && y + h + 12 > b.y) return false;
    return true;
  };
  for (int i = 0; i < 120; ++i) {
    int w = 40 + r.Int(90), h = 40 + r.Int(110);
    int x = r.Int(480 - w), y = ISLAND_TOP + r.Int(ISLAND_BOTTOM - ISLAND_TOP - h);
    if (!clear(x, y, w, h)) continue;
    placed.push_back({x, y, w, h});
    int kind = r.Int(4);
    if (kind == 0 && w > 60 && h > 60) {
      FuelTank(g, x + w / 2.0, y + h / 2.0, std::min(w, h) / 2.0 - 2);
    } else if (kind == 1) {
      Roof(g, x, y, w, h, Rgb(130, 134, 140));
      Lamp(g, x + 8, y + 8, 2, Rgb(240, 90, 70));
    } else {
      Warehouse(g, x, y, w, h, r.Int(2) ? Rgb(92, 118, 150) : Rgb(150, 110, 84));
    }
  }
  // containers and a crane on the quay, boats moored along the piers
  for (int i = 0; i < 6; ++i) {
    int x = 6 + (i % 2) * 36, y = 7660 + i * 40;
    Color col = i % 3 == 0 ? Rgb(170, 70, 56) : i % 3 == 1 ? Rgb(60, 110, 150) : Rgb(190, 150, 60);
    if (y > 7680 && y < 7880) continue;  // leave the turrets' lane clear
    Warehouse(g, x, y, 30, 18, col);
  }
  for (auto [x, y, a] : std::vector<std::tuple<int, int, double>>{{170, 8700, 0}, {176, 9500, 0}, {20, 9300, 0}, {290, 8300, 0}, {470, 8600, 0}}) {
    Frame f(x, y, a);
    DarkenCircle(g, x + 6, y + 6, 14, 0.7);
    Plate(g, f(Sym({{8, -26}, {10, -14}, {10, 16}, {4, 26}})), Rgb(190, 190, 186), 1, 0.15);
    Plate(g, f(Rect(-5, -10, 10, 12)), Rgb(120, 130, 150), 1, 0);
  }
  // buoys and a lighthouse by the harbour mouth
  for (auto [x, y] : std::vector<std::pair<int, int>>{{250, 9400}, {230, 9700}, {420, 9300}, {300, 2100}, {90, 3300}, {410, 3900}}) {
    g.FillCircle(x, y, 5, Rgb(230, 140, 50));
    g.FillCircle(x - 1, y - 1, 2, Rgb(255, 220, 160));
  }
  DarkenCircle(g, 400 + 8, 9800 + 8, 26, 0.6);
  g.FillCircle(400, 9800, 26, Rgb(200, 200, 196));
  g.Ring(400, 9800, 26, 22, Rgb(200, 70, 60));
  g.FillCircle(400, 9800, 10, Rgb(255, 236, 160));
  // rocks and a shipwreck out at sea (clear of the looping band)
  // Rocks in the first 960 rows stay inside [40, 440] or [520, 900]: the band
  // [0, 480) is copied onto [960, 1440), so nothing may straddle 480 or 960.
  Rng s(2210);
  for (int i = 0; i < 13; ++i) {
    double x = s.Range(30, 450);
    double y = i < 2 ? s.Range(80, 400) : i < 4 ? s.Range(560, 860) : s.Range(1560, 4100);
    for (int k = 0; k < 5; ++k) {
      double rx = x + s.Range(-16, 16), ry = y + s.Range(-12, 12), rr = s.Range(5, 12);
      g.FillCircle(rx, ry, rr + 3, Rgb(120, 160, 190));
      g.FillCircle(rx, ry, rr, Rgb(92, 88, 80));
      g.FillCircle(rx - rr * 0.3, ry - rr * 0.3, rr * 0.5, Rgb(124, 118, 106));
    }
  }
  {
    Frame f(330, 2900, 30);
    Plate(g, f(Sym({{14, -60}, {18, -30}, {18, 40}, {8, 64}})), Rgb(96, 80, 70), 2, 0.1);
    Plate(g, f(Rect(-8, -20, 16, 30)), Rgb(76, 64, 58), 1, 0);
  }
  LoopBand(g, 0, 960);
  return g;
}

bool StageTwoGround(const GenContext& ctx) { return SavePicture(ctx, "dat/9002.bmp", GroundTwo()); }
GEN_STEP(StageTwoGround);

}  // namespace
