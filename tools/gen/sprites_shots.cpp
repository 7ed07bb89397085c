// Player shots: the main shots of both ships, the laser, and the shots of
// the three options. Player fire keeps to gold, lime and white, elongated and
// soft-cored, so it never reads as an enemy bullet (round, red or blue, with
// a white hot centre). Shots are drawn turned to their heading, which is
// about straight up, so they are authored pointing down; the laser is
// stretched, never turned, and is authored as it is seen: the beam's head at
// the top.
#include <cmath>

#include "gen.h"
#include "sprites_art.h"

namespace {

using namespace sprites;

// A teardrop bolt: round head at the bottom (its heading), tapering tail up.
void Bolt(Canvas& c, double cx, double tailY, double headY, double halfW, const Ramp& r) {
  auto drop = [&](double hw, double ty, Color col) {
    double hy = headY - hw;
    c.FillEllipse(cx, hy, hw, hw, col);
    c.FillPolygon({{cx - hw, hy}, {cx, ty}, {cx + hw, hy}}, col);
  };
  double len = headY - tailY;
  drop(halfW, tailY, r[1]);
  drop(halfW * 0.75, tailY + len * 0.18, r[2]);
  drop(halfW * 0.55, tailY + len * 0.35, r[3]);
  drop(halfW * 0.32, tailY + len * 0.55, WHITE);
}

// A slim diamond needle pointing down.
void Needle(Canvas& c, double cx, double top, double bottom, double halfW, const Ramp& r) {
  double mid = top + (bottom - top) * 0.62;
  auto dia = [&](double hw, double t, double b, Color col) {
    c.FillPolygon({{cx, t}, {cx + hw, mid}, {cx, b}, {cx - hw, mid}}, col);
  };
  dia(halfW, top, bottom, r[1]);
  dia(halfW * 0.65, top + 2, bottom - 1, r[3]);
  dia(halfW * 0.3, mid - (bottom - top) * 0.3, bottom - 2, WHITE);
}

Canvas Cell(int w, int h) { return Canvas(w, h); }

Canvas BoltCell(int w, int h, double halfW, double tail, double head, const Ramp& r, int twin) {
  Canvas c = Cell(w, h);
  if (twin) {
    Bolt(c, w / 2.0 - 7, tail + 6, head - 5, halfW * 0.5, r);
    Bolt(c, w / 2.0 + 7, tail + 6, head - 5, halfW * 0.5, r);
  }
  Bolt(c, w / 2.0, tail, head, halfW, r);
  Ink(c);
  return c;
}

Canvas NeedleCell(int w, int h, double halfW, double top, double bottom, const Ramp& r, int count) {
  Canvas c = Cell(w, h);
  if (count == 2) {
    Needle(c, w / 2.0 - 4, top + 4, bottom - 3, halfW * 0.8, r);
    Needle(c, w / 2.0 + 4, top + 4, bottom - 3, halfW * 0.8, r);
  } else {
    Needle(c, w / 2.0, top, bottom, halfW, r);
  }
  Ink(c);
  return c;
}

// Ship 0: gold bolts. Cell 0 the small shot, 1 the stronger, 2 the level-7
// shot with twin side bolts; the spare cell a mid size.
std::vector<Canvas> BoltRow(const Ramp& r, int h) {
  double e = h - 2.0;
  return {BoltCell(24, h, 3.2, 2, e - 1, r, 0), BoltCell(24, h, 4.2, 1, e, r, 0), BoltCell(24, h, 4.6, 1, e, r, 1),
          BoltCell(24, h, 3.8, 2, e, r, 0)};
}

// Ship 1: lime needles.
std::vector<Canvas> NeedleRow(const Ramp& r, int h) {
  double e = h - 2.0;
  return {NeedleCell(24, h, 3.2, 2, e, r, 1), NeedleCell(24, h, 4.0, 1, e, r, 1), NeedleCell(24, h, 4.0, 1, e, r, 2),
          NeedleCell(24, h, 3.6, 2, e, r, 1)};
}

// Laser: a vertical band across the whole cell width, so that it reads when
// stretched to anything from 24 to 96 pixels wide; bands are 4 pixels or more
// so that none disappears at a quarter of the width. cap: round head at top.
Canvas LaserCell(int w, int h, const Ramp& r, bool cap, int flicker) {
  Canvas c(w, h);
  const double capH = 24.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double d = std::fabs(x + 0.5 - w / 2.0) / (w / 2.0);
      double e = d;
      if (cap && y < capH) {
        double v = (capH - (y + 0.5)) / capH;
        e = std::sqrt(d * d + v * v);
      }
      if (e > 1.0) continue;
      double wobble = 0.03 * std::sin((y + flicker * 6) * PI / 8.0) * (flicker ? 1 : 0);
      e += wobble;
      Color col = e < 0.2 ? WHITE : e < 0.4 ? r[4] : e < 0.62 ? r[3] : e < 0.8 ? r[2] : e < 0.92 ? r[1] : r[0];
      c.Set(x, y, col);
    }
  return c;
}

std::vector<Canvas> LaserColumn(int h, const Ramp& r, bool cap) {
  std::vector<Canvas> v;
  for (int k = 0; k < 4; ++k) v.push_back(LaserCell(96, h, r, cap, k));
  return v;
}

// Option type 0: gold lances straight up, longer and wider with power.
Canvas LanceCell(int level) {
  Canvas c(24, 48);
  static const double hw[4] = {2.6, 3.4, 4.2, 5.2};
  static const double len[4] = {24, 30, 36, 44};
  double head = 45, tail = head - len[level];
  Bolt(c, 12, tail, head, hw[level], GOLD);
  if (level >= 2) {
    // Flame fins beside the head.
    for (int s = -1; s <= 1; s += 2)
      c.FillPolygon({{12 + s * hw[level] * 0.9, head - hw[level] * 2.5}, {12 + s * (hw[level] + 3), head - hw[level] * 4.5},
                     {12 + s * hw[level] * 0.6, head - hw[level] * 3.8}},
                    GOLD[2]);
  }
  Ink(c);
  return c;
}

// Option type 1: homing needles, white-lime.
Canvas HomingCell(int level) {
  Canvas c(24, 48);
  static const double hw[4] = {2.2, 2.8, 3.6, 3.0};
  static const double len[4] = {24, 30, 38, 30};
  Needle(c, 12, 46 - len[level], 46, hw[level], LIME);
  c.FillRect(11, static_cast<int>(46 - len[level]) - 4, 2, 3, LIME[3]);  // a trailing spark
  Ink(c);
  return c;
}

// Option type 2: pulsing orbs whose glints turn round through the 4 cells.
Canvas OrbCell(double radius, int cell) {
  Canvas c(24, 24);
  static const double pulse[4] = {0.0, 0.5, 1.0, 0.5};
  double r = radius + pulse[cell];
  Rings(c, 12, 12, {r, r - 1.2, r * 0.62, r * 0.35}, {LIME[1], LIME[2], LIME[3], WHITE});
  for (int i = 0; i < 4; ++i) {
    double a = (cell * 22.5 + i * 90.0) * PI / 180.0;
    double x = 12 + (r + 1.5) * std::cos(a), y = 12 + (r + 1.5) * std::sin(a);
    c.FillRect(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), 2, 2, LIME[4]);
  }
  Ink(c);
  return c;
}

bool GenPlayerShots(const GenContext& ctx) {
  bool ok = true;
  ok &= Save(ctx, "dat/Ushot1.bmp", Sheet(BoltRow(GOLD, 24), 4, 1, 24, 24), 96, 24);
  ok &= Save(ctx, "dat/Ushot2.bmp", Sheet(BoltRow(LIME, 24), 4, 1, 24, 24), 96, 24);
  ok &= Save(ctx, "dat/Ushot3.bmp", Sheet(BoltRow(JADE, 24), 4, 1, 24, 24), 96, 24);
  ok &= Save(ctx, "dat/Ushot4.bmp", Sheet(BoltRow(GOLD, 36), 4, 1, 24, 36), 96, 36);
  ok &= Save(ctx, "dat/Yshot1.bmp", Sheet(NeedleRow(LIME, 24), 4, 1, 24, 24), 96, 24);
  ok &= Save(ctx, "dat/Yshot2.bmp", Sheet(NeedleRow(GOLD, 24), 4, 1, 24, 24), 96, 24);
  ok &= Save(ctx, "dat/Yshot3.bmp", Sheet(NeedleRow(JADE, 24), 4, 1, 24, 24), 96, 24);
  ok &= Save(ctx, "dat/Yshot4.bmp", Sheet(NeedleRow(LIME, 36), 4, 1, 24, 36), 96, 36);
  // Lasers: the first sheet of each set has 96-pixel cells, the others 48.
  ok &= Save(ctx, "dat/Ulz1.bmp", Sheet(LaserColumn(96, GOLD, true), 1, 4, 96, 96), 96, 384);
  ok &= Save(ctx, "dat/Ulz2.bmp", Sheet(LaserColumn(48, GOLD, true), 1, 4, 96, 48), 96, 192);
  ok &= Save(ctx, "dat/Ulz3.bmp", Sheet(LaserColumn(48, GOLD, false), 1, 4, 96, 48), 96, 192);
  ok &= Save(ctx, "dat/Ulz4.bmp", Sheet(LaserColumn(48, ORANGE, false), 1, 4, 96, 48), 96, 192);
  ok &= Save(ctx, "dat/Ylz1.bmp", Sheet(LaserColumn(96, LIME, true), 1, 4, 96, 96), 96, 384);
  ok &= Save(ctx, "dat/Ylz2.bmp", Sheet(LaserColumn(48, LIME, true), 1, 4, 96, 48), 96, 192);
  ok &= Save(ctx, "dat/Ylz3.bmp", Sheet(LaserColumn(48, LIME, false), 1, 4, 96, 48), 96, 192);
  ok &= Save(ctx, "dat/Ylz4.bmp", Sheet(LaserColumn(48, JADE, false), 1, 4, 96, 48), 96, 192);
  std::vector<Canvas> lances, needles;
  for (int k = 0; k < 4; ++k) {
    lances.push_back(LanceCell(k));
    needles.push_back(HomingCell(k));
  }
  ok &= Save(ctx, "dat/GOshot1.bmp", Sheet(lances, 4, 1, 24, 48), 96, 48);
  ok &= Save(ctx, "dat/YAshot1.bmp", Sheet(needles, 4, 1, 24, 48), 96, 48);
  const double orbRadius[3] = {4.5, 6.0, 7.5};
  for (int row = 0; row < 3; ++row) {
    std::vector<Canvas> orbs;
    for (int k = 0; k < 4; ++k) orbs.push_back(OrbCell(orbRadius[row], k));
    ok &= Save(ctx, "dat/PUshot" + std::to_string(row + 1) + ".bmp", Sheet(orbs, 4, 1, 24, 24), 96, 24);
  }
  return ok;
}
GEN_STEP(GenPlayerShots);

}  // namespace
