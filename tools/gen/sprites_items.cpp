// Items and score signs: the power capsule sheet (pow0), the "POWER UP"
// sign, the collectables (vemo), and the score figures (pts0, pts1).
// Items never animate in play, so each shown cell must read on its own; they
// are framed badges and faceted gems, never round glows, so that nobody
// mistakes a pick-up for a bullet.
#include <cmath>
#include <string>

#include "gen.h"
#include "sprites_art.h"

namespace {

using namespace sprites;

// Near-white letters for the capsules.
constexpr Ramp LETTER{{Rgb(120, 126, 140), Rgb(176, 184, 198), Rgb(220, 226, 236), WHITE, WHITE}};

// A rounded badge with a light frame, filled top-light to bottom-dark, with
// a highlight whose place moves with shine (0..3).
void Badge(Canvas& c, double cx, double cy, double hw, double hh, const Ramp& r, int shine) {
  double rad = 6;
  auto rounded = [&](double inset, Color col) {
    double x0 = cx - hw + inset, x1 = cx + hw - inset, y0 = cy - hh + inset, y1 = cy + hh - inset;
    double rr = std::max(1.0, rad - inset);
    c.FillRect(static_cast<int>(std::lround(x0 + rr)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1 - x0 - 2 * rr)),
               static_cast<int>(std::lround(y1 - y0)), col);
    c.FillRect(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0 + rr)), static_cast<int>(std::lround(x1 - x0)),
               static_cast<int>(std::lround(y1 - y0 - 2 * rr)), col);
    for (double qx : {x0 + rr, x1 - rr})
      for (double qy : {y0 + rr, y1 - rr}) c.FillCircle(qx, qy, rr, col);
  };
  rounded(0, METAL[4]);
  rounded(2, r[1]);
  // Fill bands, light at the top.
  Canvas inner(c.w, c.h);
  std::swap(inner, c);
  rounded(3, WHITE);
  std::swap(inner, c);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (inner.Get(x, y) == MAGENTA) continue;
      double t = 1.0 - (y + 0.5 - (cy - hh + 3)) / (2 * (hh - 3));
      c.Set(x, y, RampDither(r, 0.25 + 0.7 * t, x, y));
    }
  // The moving glint: a slanted light bar across the badge.
  double gx = cx - hw + 6 + shine * (2 * hw - 12) / 3.0;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (inner.Get(x, y) == MAGENTA) continue;
      double u = (x + 0.5) - gx + (y + 0.5 - cy) * 0.5;
      if (u > -1.5 && u < 1.5) c.Set(x, y, Mix(c.Get(x, y), WHITE, 0.6));
    }
}

void Star(Canvas& c, double cx, double cy, double R, double turn, Color col) {
  std::vector<Pt> p;
  for (int i = 0; i < 10; ++i) {
    double a = (turn + i * 36.0 - 90.0) * PI / 180.0, rad = i % 2 ? R * 0.45 : R;
    p.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
  }
  c.FillPolygon(p, col);
}

// Power-item sheet: row 0 the "P" capsule (cell 0 is the one shown), row 1
// the continue drop (a star medal, cell 4), row 2 a spare bomb capsule, row
// 3 the extra life "1UP" (cell 12).
Canvas PowerCell(int row, int shine) {
  Canvas c(48, 48);
  if (row == 0) {
    Badge(c, 24, 24, 15, 14, ORANGE, shine);
    TextBadge(c, 24.5, 24.5, "P", LETTER, 3);
  } else if (row == 1) {
    Badge(c, 24, 24, 15, 14, VIOLET, shine);
    Star(c, 24, 25, 10, 0, INK);
    Star(c, 24, 25, 8.5, 0, GOLD[3]);
    Star(c, 24, 25, 4.5, 0, WHITE);
  } else if (row == 2) {
    Badge(c, 24, 24, 15, 14, CYAN, shine);
    TextBadge(c, 24.5, 24.5, "B", LETTER, 3);
  } else {
    Badge(c, 24, 24, 21, 13, JADE, shine);
    TextBadge(c, 24.5, 24.5, "1UP", GOLD, 2);
  }
  Ink(c);
  return c;
}

// A faceted gem: a cut outline, a lit table on top and darker pavilion.
void Gem(Canvas& c, double cx, double cy, double w, double h, const Ramp& r) {
  double t = cy - h / 2, b = cy + h / 2, mid = cy - h * 0.12;
  c.FillPolygon({{cx - w * 0.3, t}, {cx + w * 0.3, t}, {cx + w / 2, mid}, {cx, b}, {cx - w / 2, mid}}, r[1]);
  c.FillPolygon({{cx - w * 0.3, t}, {cx + w * 0.3, t}, {cx + w / 2, mid}, {cx - w / 2, mid}}, r[3]);
  c.FillPolygon({{cx - w * 0.14, t + 1}, {cx + w * 0.14, t + 1}, {cx + w * 0.22, mid - 1}, {cx - w * 0.22, mid - 1}}, r[4]);
  c.FillPolygon({{cx - w / 2, mid}, {cx, mid}, {cx, b}}, r[2]);
  c.FillRect(static_cast<int>(cx - w * 0.2), static_cast<int>(t + 1), 2, 2, WHITE);
}

void Coin(Canvas& c, double cx, double cy, double r, const Ramp& ramp) {
  Rings(c, cx, cy, {r, r - 1.5}, {ramp[1], ramp[3]});
  c.FillEllipse(cx - 0.5, cy - 0.5, r - 3.5, r - 3.5, ramp[2]);
  c.FillRect(static_cast<int>(cx) - 1, static_cast<int>(cy - r + 4), 2, static_cast<int>(2 * r - 8), ramp[4]);
}

void Sparkle(Canvas& c, int x, int y, int len, Color col) {
  c.FillRect(x - len, y, 2 * len + 1, 1, col);
  c.FillRect(x, y - len, 1, 2 * len + 1, col);
}

// Collectables, 48 x 24: cell 10 the gauge chip dropped by most kills; cells
// 9 down to 0 the bonus items of kinds 1 to 10, richer as the kind rises.
Canvas ItemCell(int cell) {
  Canvas c(48, 24);
  const double cx = 24, cy = 12;
  switch (cell) {
    case 10:  // gauge chip: a small teal crystal
      c.FillPolygon({{cx, cy - 7}, {cx + 5, cy - 2}, {cx + 5, cy + 3}, {cx, cy + 7}, {cx - 5, cy + 3}, {cx - 5, cy - 2}}, JADE[1]);
      c.FillPolygon({{cx, cy - 5}, {cx + 3, cy - 2}, {cx, cy + 1}, {cx - 3, cy - 2}}, JADE[4]);
      c.FillPolygon({{cx - 3, cy}, {cx, cy + 2}, {cx, cy + 5}, {cx - 3, cy + 2}}, JADE[2]);
      c.FillPolygon({{cx + 3, cy}, {cx + 3, cy + 2}, {cx, cy + 5}, {cx, cy + 2}}, JADE[3]);
      break;
    case 9: Coin(c, cx, cy, 7.5, ORANGE); break;                 // kind 1: copper coin
    case 8: Coin(c, cx, cy, 8.0, METAL); break;                  // kind 2: silver coin
    case 7: Coin(c, cx, cy, 8.5, GOLD); break;                   // kind 3: gold coin
    case 6: Gem(c, cx, cy, 15, 14, LIME); break;                 // kind 4
    case 5: Gem(c, cx, cy, 16, 15, CYAN); break;                 // kind 5
    case 4: Gem(c, cx, cy, 17, 16, VIOLET); break;               // kind 6
    case 3: Gem(c, cx, cy, 18, 17, RED); break;                  // kind 7
    case 2: Gem(c, cx, cy, 20, 18, GOLD); Sparkle(c, 33, 6, 2, WHITE); break;  // kind 8
    case 1:                                                      // kind 9: a crown
      c.FillPolygon({{cx - 10, cy + 7}, {cx - 11, cy - 5}, {cx - 5, cy + 1}, {cx, cy - 8}, {cx + 5, cy + 1}, {cx + 11, cy - 5}, {cx + 10, cy + 7}}, GOLD[2]);
      c.FillRect(static_cast<int>(cx - 10), static_cast<int>(cy + 3), 20, 4, GOLD[3]);
      Rings(c, cx, cy + 5, {1.8}, {RED[2]});
      Rings(c, cx - 6, cy + 5, {1.5}, {CYAN[2]});
      Rings(c, cx + 6, cy + 5, {1.5}, {LIME[2]});
      break;
    default:  // kind 10: the great diamond
      Gem(c, cx, cy, 24, 20, CYAN);
      c.FillPolygon({{cx - 3, cy - 9}, {cx + 3, cy - 9}, {cx + 5, cy - 3}, {cx - 5, cy - 3}}, WHITE);
      Sparkle(c, 9, 6, 3, WHITE);
      Sparkle(c, 39, 16, 3, WHITE);
      Sparkle(c, 38, 4, 2, GOLD[4]);
      break;
  }
  Ink(c);
  return c;
}

// A score figure with tall digits (drawn twice as high as wide).
Canvas TallText(const std::string& s, const Ramp& r, int w, int h) {
  Canvas t(TextWidth(s) + 2, 16);
  Canvas one(TextWidth(s), 7);
  Text(one, 0, 0, s, WHITE);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < one.w; ++x)
      if (one.Get(x, y / 2) != MAGENTA) t.Set(x + 1, y + 1, y < 4 ? r[4] : (y < 8 ? r[3] : (y < 11 ? r[2] : r[1])));
  t.Outline(INK);
  Canvas c(w, h);
  c.Blit(t, (w - t.w) / 2, (h - t.h) / 2);
  return c;
}

bool GenItems(const GenContext& ctx) {
  bool ok = true;
  std::vector<Canvas> power;
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 4; ++k) power.push_back(PowerCell(row, k));
  ok &= Save(ctx, "dat/pow0.bmp", Sheet(power, 4, 4, 48, 48), 192, 192);

  std::vector<Canvas> signs;
  const Ramp* signRamps[4] = {&GOLD, &LIME, &CYAN, &ORANGE};
  for (int k = 0; k < 4; ++k) {
    Canvas c(48, 24);
    TextBadge(c, 24, 6.5, "POWER", *signRamps[k]);
    TextBadge(c, 24, 16.5, "UP", *signRamps[k]);
    signs.push_back(c);
  }
  ok &= Save(ctx, "dat/powup.bmp", Sheet(signs, 1, 4, 48, 24), 48, 96);

  std::vector<Canvas> items;
  for (int k = 0; k < 11; ++k) items.push_back(ItemCell(k));
  ok &= Save(ctx, "dat/vemo.bmp", Sheet(items, 1, 11, 48, 24), 48, 264);

  std::vector<Canvas> small;
  for (int k = 1; k <= 9; ++k) {
    Canvas c(48, 12);
    TextBadge(c, 24, 6, std::to_string(k * 1000), GOLD);
    small.push_back(c);
  }
  ok &= Save(ctx, "dat/pts0.bmp", Sheet(small, 1, 9, 48, 12), 48, 108);

  std::vector<Canvas> big = {TallText("10000", GOLD, 48, 24), TallText("20000", GOLD, 48, 24),
                             TallText("50000", LIME, 48, 24), TallText("100000", CYAN, 48, 24)};
  ok &= Save(ctx, "dat/pts1.bmp", Sheet(big, 1, 4, 48, 24), 48, 96);
  return ok;
}
GEN_STEP(GenItems);

}  // namespace
