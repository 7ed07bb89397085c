// Ground of stage 1, read from the bottom up: meadows and a river, the stone
// courtyard under the block wall (map rows 30-38), fields, the supply depot
// where the crates stand (rows 63-77), the airfield with the carrier pads and
// mine silos (rows 80-83), then the walled base of the boss fight, whose rows
// 960-1919 repeat every 480 px for the boss loop.
#include <cmath>
#include <vector>

#include "stage_ground.h"

using namespace stageart;
using namespace stageground;

namespace {

// Base tests these limits from top to bottom, so they must stay in rising order. Each one is the
// first row of the next band.
constexpr int H = 7200;
constexpr int BASE_END = 4900;    // the walled base above this line
constexpr int WALL_END = 4940;
constexpr int APRON_END = 5330;
constexpr int DEPOT_END = 5720;
constexpr int FARM_END = 6230;
constexpr int COURT_END = 6490;

constexpr Color GRASS_DARK = Rgb(66, 100, 52);
constexpr Color GRASS_LIGHT = Rgb(96, 134, 68);
constexpr Color LEAF = Rgb(58, 104, 50);

// The sine is 0 at DEPOT_END, so the road starts at x = 240, in line with the fence gate, and then
// swings between 176 and 304.
double RoadX(double y) { return 240 + 64 * std::sin((y - DEPOT_END) / 250.0); }
// The centre line stays within 74 px of 6905. Painting and tree placement both call this, so they
// agree on where the river is.
double RiverY(double x) { return 6905 + 58 * std::sin(x / 88.0) + 16 * std::sin(x / 29.0 + 1.3); }

Color Grass(int x, int y) {
  double n = Fbm(x, y, 96, 1101);
  // Stretches the middle of the noise range: n of about 0.14 or less is fully dark and 0.86 or
  // more fully light.
  Color c = Mix(GRASS_DARK, GRASS_LIGHT, Clamp01(n * 1.4 - 0.2));
  double r = Rand(x, y, 1102);
  if (r > 0.965) c = Shade(c, 1.18);
  else if (r < 0.03) c = Shade(c, 0.86);
  return c;
}

// Fields in rows of 96 px, cut at seeded places; hedges between them.
Color Field(int x, int y) {
  // Each pixel finds its field anew from seeded widths, so nothing is stored and all pixels of a
  // row of fields agree on the borders. With a start of -45 and a first width of 140, field 0 ends
  // at x = 95 and x = 100 falls in field 1. Widths of at least 100 make the search end.
  int row = y / 96;
  double b = -Rand(row, 0, 1110) * 90;
  int col = 0;
  double left = b;
  for (;;) {
    double w = 100 + Rand(row, col + 1, 1111) * 90;
    if (x < left + w) break;
    left += w;
    ++col;
  }
  // Gives kinds 0 to 4; 0 and 1 have no case of their own and become grass.
  int kind = static_cast<int>(Rand(row, col, 1112) * 5);
  bool hedge = (y % 96) < 3 || (x - left) < 3;
  Color c;
  switch (kind) {
    case 2: {  // crops in rows
      bool across = Rand(row, col, 1113) > 0.5;
      int s = across ? y : x;
      c = (s % 6) < 3 ? Rgb(136, 150, 70) : Rgb(116, 132, 62);
      break;
    }
    case 3: {  // ploughed earth
      int s = x + y / 2;
      c = (s % 5) < 2 ? Rgb(120, 92, 60) : Rgb(136, 106, 70);
      break;
    }
    case 4:
      c = Mix(Rgb(150, 150, 80), Rgb(170, 162, 90), Fbm(x, y, 24, 1114));  // hay
      break;
    default:
      c = Grass(x, y);
  }
  if (hedge) c = Shade(LEAF, 0.8 + 0.2 * Rand(x, y, 1115));
  return c;
}

Color Concrete(int x, int y) {
  // periodic in y with period 480 (lattice 96, 5 steps), so the boss band loops
  double n = Fbm(x, y, 96, 1120, 5);
  // The slab row wraps after 5 rows of 96 px, so slab tones repeat every 480 px like the noise.
  // The blotches below do the same with 20 steps of 24 px.
  int sx = x / 96, sy = (y / 96) % 5;
  double t = Rand(sx, sy, 1121);
  Color c = Mix(Rgb(104, 106, 100), Rgb(128, 128, 118), Clamp01(t * 0.6 + n * 0.5));
  if (x % 96 == 0 || y % 96 == 0) c = Shade(c, 0.72);
  if (x % 96 == 1 || y % 96 == 1) c = Shade(c, 1.1);
  if (Noise(x, y, 24, 1122, 20) > 0.74) c = Shade(c, 0.9);
  return c;
}

// Pixels off the carriageway come back as outside, which lets Base lay the road over another
// surface. The dashes repeat every 48 px and so fit the 480 px loop, but the grain does not
// repeat; LoopBand makes up for that.
Color Highway(int x, int y, Color outside) {
  if (x < 204 || x >= 276) return outside;
  Color c = Shade(Rgb(70, 72, 76), 0.92 + 0.12 * Rand(x / 2, y / 2, 1130));
  if (x == 207 || x == 208 || x == 271 || x == 272) c = Rgb(190, 190, 180);
  if ((x == 239 || x == 240) && (y % 48) < 24) c = Rgb(206, 184, 88);
  return c;
}

// The base's outer walls run down both sides; posts every 24 px.
Color SideWall(int x, int y, Color under) {
  // Distance from the nearer side of the picture, 0 at both x = 0 and x = 479, so one set of rules
  // draws both walls. Wall grain and posts also repeat every 480 px.
  int d = x < 240 ? x : 479 - x;
  if (d >= 14) return under;
  Color c = Shade(Rgb(150, 146, 132), 0.92 + 0.08 * Rand(x / 2, (y / 2) % 240, 1125));
  if (d >= 11) c = Rgb(70, 68, 62);
  if (d < 2) c = Rgb(96, 92, 84);
  if ((y % 24) < 4) c = Shade(c, 1.15);
  return c;
}

Color Base(int x, int y) {
  if (y < BASE_END) return SideWall(x, y, Highway(x, y, Concrete(x, y)));
  if (y < WALL_END) {
    // The same x range as in Highway, so the 0 passed as outside is never painted.
    if (x >= 204 && x < 276) return Highway(x, y, 0);
    int yy = y - BASE_END;
    Color c = Shade(Rgb(124, 114, 100), 0.9 + 0.15 * Rand(x / 4, yy / 4, 1140));
    if (yy < 3) c = Rgb(160, 150, 132);
    if (yy > 34) c = Rgb(70, 64, 58);
    if ((x % 40) < 4) c = Shade(c, 0.75);
    return c;
  }
  if (y < APRON_END) {
    Color c = Shade(Rgb(82, 84, 86), 0.92 + 0.1 * Fbm(x, y, 32, 1150));
    if (std::abs(x - 240) < 2 || std::abs(x - 18) < 2 || std::abs(x - 462) < 2) c = Rgb(196, 170, 70);
    return c;
  }
  double rx = RoadX(y);
  if (y < DEPOT_END) {
    Color c = Shade(Rgb(138, 136, 124), 0.9 + 0.12 * Fbm(x, y, 48, 1160));
    if (x % 60 == 0 || y % 60 == 0) c = Shade(c, 0.8);
    return c;
  }
  bool onRoad = std::abs(x - rx) < 14;
  if (y < FARM_END) {
    if (onRoad) {
      Color c = Shade(Rgb(150, 128, 92), 0.9 + 0.15 * Rand(x / 2, y / 2, 1170));
      // Two wheel ruts, 6 px either side of the road's centre line.
      if (std::abs(std::abs(x - rx) - 6) < 1.5) c = Shade(c, 0.8);
      return c;
    }
    return Field(x, y);
  }
  if (y < COURT_END) {
    int yy = y - FARM_END;
    Color c = Shade(Rgb(120, 112, 98), 0.88 + 0.16 * Rand(x / 24, yy / 24, 1180));
    if (x % 24 == 0 || yy % 24 == 0) c = Rgb(88, 82, 72);
    // Darkens the first 6 and last 5 rows of the court. The 254 relies on the court being 260 px
    // tall, so it must change along with FARM_END or COURT_END.
    if (yy < 6 || yy > 254) c = Rgb(84, 78, 70);
    return c;
  }
  double ry = RiverY(x);
  // Measured straight up and down, not across the current, so the river looks narrower where it
  // slopes.
  double d = std::abs(y - ry);
  if (d < 22) {
    // Tested before the bank so that the planks also cover its inner edge. The last 2 px at each
    // end stay bank.
    if (onRoad && d < 20) {  // the bridge
      Color c = ((y / 4) % 2) ? Rgb(142, 106, 70) : Rgb(128, 94, 62);
      if (std::abs(std::abs(x - rx) - 13) < 1.5) c = Rgb(90, 66, 44);
      return c;
    }
    if (d > 18) return Rgb(112, 96, 68);
    Color c = Mix(Rgb(46, 84, 126), Rgb(66, 110, 150), Fbm(x, y, 24, 1190));
    // Halving x and doubling y turns the 16 px cells into glints 32 px wide and 8 px tall.
    if (Noise(x * 0.5, y * 2.0, 16, 1191) > 0.78) c = Rgb(120, 160, 190);
    return c;
  }
  if (onRoad) {
    Color c = Shade(Rgb(150, 128, 92), 0.9 + 0.15 * Rand(x / 2, y / 2, 1170));
    if (std::abs(std::abs(x - rx) - 6) < 1.5) c = Shade(c, 0.8);
    return c;
  }
  return Grass(x, y);
}

void GunPit(Canvas& g, double x, double y) {
  g.FillCircle(x, y, 24, Rgb(138, 128, 100));
  // Sixteen bags at steps of 22.5 degrees; with radius 4 at distance 21 the pit reaches 25 px from
  // its centre.
  for (int i = 0; i < 16; ++i) {
    double a = i * 3.14159265 / 8;
    g.FillCircle(x + 21 * std::cos(a), y + 21 * std::sin(a), 4, Rgb(168, 154, 116));
  }
  g.FillCircle(x, y, 15, Rgb(62, 60, 56));
  g.FillCircle(x, y, 5, Rgb(90, 88, 80));
}

// Only the striped border is opaque. The inside darkens what is already there, so the apron must
// be painted first.
void Pad(Canvas& g, int cx, int cy) {
  int w = 110, h = 160, x0 = cx - w / 2, y0 = cy - h / 2;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      bool edge = x < x0 + 6 || x >= x0 + w - 6 || y < y0 + 6 || y >= y0 + h - 6;
      if (edge) g.Set(x, y, ((x + y) / 8) % 2 ? Rgb(210, 180, 70) : Rgb(50, 50, 54));
      else g.Set(x, y, Shade(g.Get(x, y), 0.86));
    }
  g.Ring(cx, cy, 30, 27, Rgb(200, 196, 180));
}

void Silo(Canvas& g, double x, double y) {
  g.FillCircle(x, y, 20, Rgb(60, 62, 64));
  g.Ring(x, y, 20, 17, Rgb(196, 170, 70));
  g.FillCircle(x, y, 12, Rgb(40, 42, 46));
  g.FillRect(static_cast<int>(x) - 1, static_cast<int>(y) - 12, 2, 24, Rgb(70, 72, 76));
}

void Fence(Canvas& g, int y) {
  for (int x = 0; x < 480; ++x) {
    if (x > 214 && x < 266) continue;  // the gate
    g.Set(x, y, Rgb(90, 90, 86));
    if (x % 12 == 0) g.FillRect(x - 1, y - 2, 3, 5, Rgb(70, 70, 66));
  }
}

// Paints in layers: the surface of every pixel first, then base features, one-off buildings,
// craters, airfield, depot and trees, each over the one before. The loop copy has to stay last.
Canvas GroundOne() {
  Canvas g(480, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < 480; ++x) g.px[static_cast<std::size_t>(y) * 480 + x] = Base(x, y);

  // the base: features repeat every 480 px from the top down to y 4800
  for (int k = -1; k < 10; ++k) {
    int o = k * 480;
    // Takes the rows a feature needs and allows it only if they start inside the picture and end
    // more than 8 px above the base's lower wall. All spans lie within 0 to 470 of their 480 px
    // tile, so no feature crosses a tile border.
    auto inside = [&](int y0, int y1) { return y0 >= 0 && y1 < BASE_END - 8; };
    if (inside(o + 70, o + 130)) GunPit(g, 96, o + 100);
    if (inside(o + 310, o + 370)) GunPit(g, 384, o + 340);
    if (inside(o + 180, o + 310)) Roof(g, 10, o + 180, 60, 120, Rgb(112, 120, 100));
    if (inside(o + 20, o + 160)) Roof(g, 408, o + 20, 62, 130, Rgb(120, 108, 96));
    if (inside(o + 360, o + 450)) {
      g.Ring(140, o + 410, 32, 28, Rgb(200, 196, 170));
      g.FillRect(124, o + 408, 32, 4, Rgb(200, 196, 170));
    }
    if (inside(o + 250, o + 300)) {
      for (int i = 0; i < 5; ++i) Roof(g, 300 + i * 18, o + 262, 12, 28, Rgb(110, 118, 92));  // parked trucks
    }
    if (inside(o + 440, o + 470)) {  // a row of tank traps
      for (int x = 300; x < 460; x += 22) {
        g.ThickLine(x - 5, o + 450, x + 5, o + 460, 2.5, Rgb(70, 66, 60));
        g.ThickLine(x + 5, o + 450, x - 5, o + 460, 2.5, Rgb(96, 92, 84));
      }
    }
    if (inside(o + 150, o + 180)) {  // a sandbag line by the road
      for (int x = 30; x < 190; x += 8) g.FillEllipse(x, o + 166, 5, 3.5, Rgb(160, 146, 108));
    }
    if (inside(o, o + 470)) {  // arrows painted on the highway
      int ay = o + 230;
      g.FillPolygon({{232, ay + 20.0}, {248, ay + 20.0}, {248, ay + 4.0}, {254, ay + 4.0}, {240, ay - 12.0}, {226, ay + 4.0}, {232, ay + 4.0}}, Rgb(196, 196, 186));
    }
  }
  // and some one-off buildings further down the base, clear of the loop band
  Rng r(1200);
  // Buildings and craters draw from one stream, so an added or removed draw moves everything
  // placed after it. The trees have their own generator and stay put.
  for (int i = 0; i < 14; ++i) {
    int w = 50 + r.Int(50), h = 50 + r.Int(70);
    // Right-hand buildings end by x = 475 and left-hand ones by 199, so even with the 5 px shadow
    // they keep off the highway at 204 to 275.
    int x = r.Int(2) ? 296 + r.Int(180 - w) : 4 + r.Int(196 - w);
    int y = 2000 + r.Int(2700);
    if (y + h > BASE_END - 16) continue;
    if (r.Int(3) == 0) {
      DarkenCircle(g, x + w / 2 + 5, y + w / 2 + 5, w / 2, 0.6);
      g.FillCircle(x + w / 2, y + w / 2, w / 2, Rgb(150, 150, 140));
      g.FillCircle(x + w / 2 - w / 8, y + w / 2 - w / 8, w / 3, Rgb(172, 172, 160));
      g.Ring(x + w / 2, y + w / 2, w / 2, w / 2 - 2, Rgb(110, 110, 100));
    } else {
      Roof(g, x, y, w, h, r.Int(2) ? Rgb(116, 112, 100) : Rgb(100, 112, 96));
    }
  }
  // shell craters from earlier fighting, in the one-off stretch
  for (int i = 0; i < 18; ++i) {
    // The widest ring is just over 25 px, so craters stay between about y 1975 and 4885, clear of
    // the loop band and the wall. The three discs multiply, leaving the centre at 0.85 x 0.7 x
    // 0.7, about 0.42.
    double x = r.Range(20, 460), y = r.Range(2000, 4860), rad = r.Range(8, 18);
    DarkenCircle(g, x, y, rad * 1.4, 0.85);
    DarkenCircle(g, x, y, rad, 0.7);
    DarkenCircle(g, x, y, rad * 0.5, 0.7);
  }
  // the airfield: carrier pads (map row 80) and mine silos (rows 81 and 83)
  for (int cx : {120, 240, 360}) Pad(g, cx, 5208);
  // Map rows are 24 px high and count from the bottom, so a row's top is 7200 - 24 x (row + 1):
  // row 81 gives 5232 and row 83 gives 5184. The depot list below follows the same rule.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{72, 5232}, {384, 5232}, {24, 5232}, {456, 5232},
                                                      {144, 5184}, {336, 5184}, {216, 5184}, {264, 5184}})
    Silo(g, x, y);
  // the depot: painted bays where the crates stand (rows 63-77)
  for (auto [x, y] : std::vector<std::pair<int, int>>{{168, 5664}, {24, 5616}, {168, 5616}, {96, 5592}, {336, 5592},
                                                      {144, 5544}, {336, 5544}, {312, 5496}, {168, 5472}, {240, 5472},
                                                      {48, 5448}, {24, 5424}, {432, 5424}, {216, 5424}, {72, 5376},
                                                      {336, 5376}, {384, 5328}})
    g.FrameRect(x - 27, y - 27, 54, 54, Rgb(200, 180, 80));
  // Drawn after the bays because the one at y = 5328 reaches down to 5354 and crosses this fence.
  Fence(g, APRON_END + 4);
  Fence(g, DEPOT_END - 4);
  // The gap in the spacing at x = 168 keeps the bay at (168, 5664) uncovered.
  for (int x : {8, 88, 248, 328, 408}) Roof(g, x, DEPOT_END - 48, 40, 30, Rgb(120, 100, 84));
  // trees in the countryside, off the road and the river
  Rng t(1210);
  for (int cl = 0; cl < 26; ++cl) {
    double cx = t.Range(0, 480), cy = t.Range(DEPOT_END + 20, H - 10);
    if (cy > FARM_END - 20 && cy < COURT_END + 20) continue;
    int n = 6 + t.Int(16);
    for (int i = 0; i < n; ++i) {
      double x = cx + t.Range(-60, 60), y = cy + t.Range(-50, 50);
      // Tested again for each tree, since one can land up to 50 px above or below its cluster's
      // centre and so leave the allowed band.
      if (y < DEPOT_END + 14 || (y > FARM_END - 14 && y < COURT_END + 14) || y > H - 4) continue;
      // 26 is half the road's width, 14, plus 12 for the canopy. The river test adds the same 12
      // to its half width of 22.
      if (std::abs(x - RoadX(y)) < 26) continue;
      if (y > COURT_END && std::abs(y - RiverY(x)) < 34) continue;
      Tree(g, x, y, t.Range(7, 13), Shade(LEAF, t.Range(0.85, 1.15)));
    }
  }
  // Makes rows 1440-1919 an exact copy of 960-1439, road grain included. Anything painted into the
  // band after this would break the match.
  LoopBand(g, 960, 1440);
  return g;
}

// All seeds are fixed in the code, so ctx plays no part in the picture itself. The result is that
// of the save.
bool StageOneGround(const GenContext& ctx) { return SavePicture(ctx, "dat/9001.bmp", GroundOne()); }
GEN_STEP(StageOneGround);

}  // namespace
