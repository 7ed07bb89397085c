// Ground of stage 3, read from the bottom up: open space and the edge of the
// fortress, then its hull plating in 48-px panels, the raised hangar walls at
// the sides (map rows 99-163), the sunken run where the three fortresses
// travel (rows 100-142) and the plating of the boss fight. Every panel and
// every noise repeats every 3984 px (83 panels), so the boss loop from 960 to
// 4944 is exact; one-off features keep clear of both copies of the loop band.
#include <algorithm>
#include <cmath>
#include <vector>

#include "stage_ground.h"

using namespace stageart;
using namespace stageground;

namespace {

constexpr int H = 7200;
constexpr int PERIOD_PANELS = 83;  // 3984 / 48
constexpr int HULL_EDGE = 6880;    // below this line: open space
constexpr int RUN_TOP = 3560, RUN_BOTTOM = 4880;
constexpr int WALL_TOP = 3260, WALL_BOTTOM = 4880;

constexpr Color PLATE = Rgb(70, 66, 92);
constexpr Color LIGHT = Rgb(92, 220, 196);

int PanelY(int y) { return (y / 48) % PERIOD_PANELS; }

Color Space(int x, int y) {
  double n = Fbm(x, y, 96, 3100);
  Color c = Mix(Rgb(6, 6, 18), Rgb(26, 16, 44), Clamp01(n * 1.6 - 0.5));
  double r = Rand(x, y, 3101);
  if (r > 0.9975) c = Rgb(240, 240, 255);
  else if (r > 0.994) c = Rgb(150, 150, 190);
  return c;
}

Color Panel(int x, int y) {
  int tx = x / 48, ty = PanelY(y), lx = x % 48, ly = y % 48;
  double h = Rand(tx, ty, 3110);
  double n = Fbm(x, y, 48, 3111, PERIOD_PANELS);
  Color base = Shade(PLATE, 0.86 + 0.22 * Rand(tx, ty, 3112) + 0.08 * n);
  Color c = base;
  if (h < 0.45) {
    if (Rand(x / 2, y / 2 % (PERIOD_PANELS * 24), 3113) > 0.97) c = Shade(base, 0.9);
  } else if (h < 0.6) {  // vent grille
    if (lx >= 8 && lx < 40 && ly >= 12 && ly < 36) c = (ly % 4 < 2) ? Shade(base, 0.55) : Shade(base, 1.1);
  } else if (h < 0.7) {  // round hatch
    double dx = lx - 23.5, dy = ly - 23.5, d = std::sqrt(dx * dx + dy * dy);
    if (d < 15 && d > 12) c = Shade(base, 0.62);
    else if (d <= 12) c = Shade(base, 0.92);
    if (d < 3) c = Shade(base, 1.3);
  } else if (h < 0.78) {  // grate
    if (lx > 3 && lx < 44 && ly > 3 && ly < 44) c = ((lx + ly) % 6 < 2 || (lx - ly + 48) % 6 < 2) ? Shade(base, 0.9) : Rgb(24, 22, 34);
  } else if (h < 0.86) {  // indicator lights
    if (ly >= 20 && ly < 28 && lx >= 6 && lx < 42 && (lx % 9) < 4) c = ((tx + ty + lx / 9) % 3 == 0) ? LIGHT : Shade(LIGHT, 0.4);
  } else if (h < 0.93) {  // a conduit across the panel
    if (ly >= 18 && ly < 30) c = Mix(Rgb(110, 104, 130), Rgb(150, 144, 170), (30 - ly) / 12.0);
    if (ly == 18 || ly == 29) c = Rgb(40, 36, 54);
  } else {
    c = Shade(base, 1.15);
  }
  if (lx == 0 || ly == 0) c = Shade(c, 1.28);
  if (lx == 47 || ly == 47) c = Shade(c, 0.55);
  if ((lx == 4 || lx == 43) && (ly == 4 || ly == 43)) c = Shade(base, 0.6);
  return c;
}

// The raised side walls along the hangar field.
Color SideWall(int x, int y, Color under) {
  bool left = x < 44, right = x >= 436;
  if (y < WALL_TOP || y >= WALL_BOTTOM || (!left && !right)) return under;
  int edge = left ? 43 - x : x - 436;
  Color c = Shade(Rgb(96, 90, 122), 0.92 + 0.1 * Rand(x / 3, y / 3, 3120));
  if ((y % 96) < 3) c = Rgb(60, 56, 80);
  if (edge < 3) c = left ? Rgb(40, 36, 56) : Rgb(140, 134, 170);
  if (edge >= 10 && edge < 14 && (y % 24) < 12) c = Rgb(220, 170, 70);
  return c;
}

// The sunken run of the fortresses, with guide lights down its floor.
Color Run(int x, int y, Color under) {
  if (y < RUN_TOP || y >= RUN_BOTTOM || x < 100 || x >= 380) return under;
  int dx = std::min(x - 100, 379 - x);
  Color c = Shade(Rgb(44, 40, 62), 0.9 + 0.15 * Fbm(x, y, 24, 3130));
  if (dx < 8) c = ((x + y) / 6) % 2 ? Rgb(210, 170, 60) : Rgb(36, 32, 46);
  if (dx >= 8 && dx < 11) c = Rgb(20, 18, 30);
  if ((x == 180 || x == 300) && (y % 48) < 6) c = LIGHT;
  if (y - RUN_TOP < 6 || RUN_BOTTOM - y <= 6) c = Rgb(24, 20, 34);
  return c;
}

Color Base(int x, int y) {
  if (y >= HULL_EDGE + 12 + static_cast<int>(10 * std::sin(x / 37.0))) return Space(x, y);
  Color c = Panel(x, y);
  if (y >= HULL_EDGE + static_cast<int>(10 * std::sin(x / 37.0))) c = ((x / 8) % 2) ? Rgb(210, 170, 60) : Rgb(30, 26, 40);
  c = SideWall(x, y, c);
  c = Run(x, y, c);
  return c;
}

// An opening in the hull showing the stars through, with a rim.
void Window(Canvas& g, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      int d = std::min({x - x0, x0 + w - 1 - x, y - y0, y0 + h - 1 - y});
      if (d < 3) g.Set(x, y, d == 0 ? Rgb(30, 26, 40) : Rgb(120, 114, 150));
      else if (d < 5) g.Set(x, y, Rgb(20, 18, 30));
      else g.Set(x, y, Space(x, y));
    }
}

Canvas GroundThree() {
  Canvas g(480, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < 480; ++x) g.px[static_cast<std::size_t>(y) * 480 + x] = Base(x, y);
  // windows to space in the open stretches, clear of the loop band's two copies
  Rng r(3200);
  std::vector<std::pair<int, int>> ranges = {{1500, 3200}, {5480, 6800}};
  for (auto [y0, y1] : ranges)
    for (int i = 0; i < 7; ++i) {
      int w = 48 * (1 + r.Int(3)), h = 48 * (1 + r.Int(3));
      int x = 48 * r.Int((480 - w) / 48 + 1), y = y0 + 48 * r.Int((y1 - y0 - h) / 48);
      Window(g, x + 6, y + 6, w - 12, h - 12);
    }
  // lights along the hull's edge
  for (int x = 12; x < 480; x += 48) Lamp(g, x, HULL_EDGE - 10 + 10 * std::sin(x / 37.0), 3, Rgb(250, 90, 100));
  LoopBand(g, 960, 4944);
  return g;
}

bool StageThreeGround(const GenContext& ctx) { return SavePicture(ctx, "dat/9003.bmp", GroundThree()); }
GEN_STEP(StageThreeGround);

}  // namespace
