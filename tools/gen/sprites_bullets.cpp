// Enemy bullets EBL00..EBL23: five square cells each, cells 0-3 the flight
// loop (two frames a cell) and cell 4 the muzzle flash of the first frames.
// Kinds 0-9 are warm (red, orange, pink), kinds 10-19 the same shapes cool
// (blue, cyan, violet), so k and k + 10 read as a pair. Every bullet has a
// dark rim, a saturated body and a white centre where its hit circle is; the
// shaped ones are turned to their heading and so point down.
#include <cmath>
#include <cstdio>

#include "gen.h"
#include "sprites_art.h"

namespace {

using namespace sprites;

enum class Shape { Orb, Arrow, Needle, Rice, Star, Mine, Blast };

struct BulletRow {
  int size;
  Shape shape;
  const Ramp* ramp;
  double body;  // visible radius
  double core;  // white centre
  bool flares;  // glow tongues around the big orbs
};

// One row per bullet kind, in kind order.
const BulletRow BULLET_ROWS[24] = {
    {64, Shape::Orb, &RED, 21, 9, true},       // 00 huge orb
    {48, Shape::Orb, &ORANGE, 15, 6.5, true},  // 01 large orb
    {24, Shape::Orb, &PINK, 8, 3.2, false},    // 02 medium orb
    {32, Shape::Arrow, &ORANGE, 0, 2.5, false},
    {32, Shape::Needle, &RED, 0, 2.0, false},
    {32, Shape::Rice, &PINK, 0, 2.2, false},
    {16, Shape::Orb, &RED, 5.5, 2.2, false},  // 06 small orb
    {16, Shape::Star, &ORANGE, 6.5, 2.0, false},
    {12, Shape::Orb, &PINK, 4.2, 1.6, false},  // 08 pellet
    {8, Shape::Orb, &RED, 3.0, 1.0, false},    // 09 tiny pellet
    {64, Shape::Orb, &BLUE, 21, 9, true},
    {48, Shape::Orb, &CYAN, 15, 6.5, true},
    {24, Shape::Orb, &VIOLET, 8, 3.2, false},
    {32, Shape::Arrow, &CYAN, 0, 2.5, false},
    {32, Shape::Needle, &BLUE, 0, 2.0, false},
    {32, Shape::Rice, &VIOLET, 0, 2.2, false},
    {16, Shape::Orb, &BLUE, 5.5, 2.2, false},
    {16, Shape::Star, &CYAN, 6.5, 2.0, false},
    {12, Shape::Orb, &VIOLET, 4.2, 1.6, false},
    {8, Shape::Orb, &BLUE, 3.0, 1.0, false},
    {48, Shape::Mine, &RED, 11, 2.5, false},    // 20 falling bomb
    {48, Shape::Blast, &ORANGE, 20, 0, false},  // 21 its blast
    {24, Shape::Orb, &GOLD, 8, 3.2, false},
    {12, Shape::Orb, &LIME, 4.2, 1.6, false},
};

void DrawOrb(Canvas& c, const BulletRow& b, int cell) {
  double m = b.size / 2.0;
  const Ramp& r = *b.ramp;
  static const double pulse[4] = {0.0, 0.6, 1.0, 0.6};
  double body = b.body + (b.size >= 24 ? pulse[cell] : pulse[cell] * 0.4);
  if (b.flares) {
    // Eight tongues that turn a little each cell.
    for (int i = 0; i < 8; ++i) {
      double a = (i * 45.0 + cell * 11.25) * PI / 180.0;
      double out = body + b.size * 0.11 + (i % 2 ? 0 : 2);
      double w = 0.26;
      c.FillPolygon({{m + body * 0.8 * std::cos(a - w), m + body * 0.8 * std::sin(a - w)},
                     {m + out * std::cos(a), m + out * std::sin(a)},
                     {m + body * 0.8 * std::cos(a + w), m + body * 0.8 * std::sin(a + w)}},
                    r[2]);
    }
  }
  Color rim = cell % 2 ? r[1] : r[2];
  Rings(c, m, m, {body, body - (b.size >= 24 ? 2.0 : 1.0), body * 0.72, b.core + (body - b.core) * 0.3, b.core},
        {r[1], rim, r[3], r[4], WHITE});
  // A glint that keeps the orb looking round as it turns.
  if (b.size >= 24) c.FillCircle(m - body * 0.38, m - body * 0.38, std::max(1.0, body * 0.13), WHITE);
}

void DrawArrow(Canvas& c, const BulletRow& b, int cell) {
  const Ramp& r = *b.ramp;
  double m = b.size / 2.0;
  // A short exhaust glow behind (above) the head, flickering with the cells.
  static const double tail[4] = {0, 1, 2, 1};
  c.FillEllipse(m, m - 7 - tail[cell] * 0.5, 2.5, 3 + tail[cell] * 0.5, r[1]);
  c.FillEllipse(m, m - 6.5, 1.3, 2, r[3]);
  c.FillPolygon({{m, m + 13}, {m + 8, m - 5}, {m, m - 1}, {m - 8, m - 5}}, r[1]);
  c.FillPolygon({{m, m + 9.5}, {m + 5, m - 2.5}, {m, m + 1}, {m - 5, m - 2.5}}, cell % 2 ? r[3] : r[2]);
  Rings(c, m, m + 1, {b.core + 1.2, b.core}, {r[4], WHITE});
}

void DrawNeedle(Canvas& c, const BulletRow& b, int cell) {
  const Ramp& r = *b.ramp;
  double m = b.size / 2.0;
  static const double len[4] = {0, 1, 2, 1};
  double top = 2 - len[cell] * 0.5 + 1, bot = b.size - 3;
  c.FillPolygon({{m, top}, {m + 3.6, m + 3}, {m, bot}, {m - 3.6, m + 3}}, r[1]);
  c.FillPolygon({{m, top + 4}, {m + 2.0, m + 3}, {m, bot - 2}, {m - 2.0, m + 3}}, cell % 2 ? r[3] : r[2]);
  c.FillRect(static_cast<int>(m) - 1, static_cast<int>(m) - 3, 2, 9, r[4]);
  Rings(c, m, m, {b.core}, {WHITE});
}

void DrawRice(Canvas& c, const BulletRow& b, int cell) {
  const Ramp& r = *b.ramp;
  double m = b.size / 2.0;
  static const double grow[4] = {0, 0.4, 0.8, 0.4};
  c.FillEllipse(m, m, 4.4 + grow[cell] * 0.5, 9.5 + grow[cell], r[1]);
  c.FillEllipse(m, m, 3.2, 8, cell % 2 ? r[2] : r[3]);
  c.FillEllipse(m, m + 0.5, 2.2, 5.5, r[4]);
  c.FillEllipse(m, m, b.core * 0.8, b.core * 1.5, WHITE);
}

void DrawStar(Canvas& c, const BulletRow& b, int cell) {
  const Ramp& r = *b.ramp;
  double m = b.size / 2.0;
  std::vector<Pt> star, inner;
  double turn = cell * 18.0;  // a five-point star turns a fifth of a point a cell
  for (int i = 0; i < 10; ++i) {
    double a = (turn + i * 36.0 - 90.0) * PI / 180.0;
    double rad = i % 2 ? b.body * 0.45 : b.body;
    star.push_back({m + rad * std::cos(a), m + rad * std::sin(a)});
    inner.push_back({m + rad * 0.6 * std::cos(a), m + rad * 0.6 * std::sin(a)});
  }
  c.FillPolygon(star, r[2]);
  c.FillPolygon(inner, r[4]);
  c.FillCircle(m, m, b.core, WHITE);
}

void DrawMine(Canvas& c, const BulletRow& b, int cell) {
  double m = b.size / 2.0;
  // Spikes (it spins in 45-degree steps, so it may be lopsided).
  for (int i = 0; i < 8; ++i) {
    double a = (i * 45.0 + 22.5) * PI / 180.0, len = i % 2 ? b.body + 6 : b.body + 9;
    double w = 0.22;
    c.FillPolygon({{m + b.body * 0.7 * std::cos(a - w), m + b.body * 0.7 * std::sin(a - w)},
                   {m + len * std::cos(a), m + len * std::sin(a)},
                   {m + b.body * 0.7 * std::cos(a + w), m + b.body * 0.7 * std::sin(a + w)}},
                  METAL[2]);
  }
  Sphere(c, m, m, b.body, b.body, METAL);
  // Fins at the tail, so the fall reads as a dropped bomb.
  c.FillRect(static_cast<int>(m) - 2, static_cast<int>(m - b.body) - 4, 4, 5, METAL[1]);
  bool lit = cell == 0 || cell == 2;
  Rings(c, m, m + 2, {4.5, 3.2, 1.6}, {INK, lit ? RED[2] : RED[0], lit ? WHITE : RED[1]});
  if (cell == 1) c.FillRect(static_cast<int>(m + 4), static_cast<int>(m - 6), 2, 2, WHITE);
}

void DrawBlast(Canvas& c, const BulletRow& b, int cell) {
  const Ramp& r = *b.ramp;
  double m = b.size / 2.0;
  Rng rng(0xB1A57u + static_cast<std::uint32_t>(cell) * 977u);
  for (int i = 0; i < 12; ++i) {
    double a = (i * 30.0 + cell * 9.0) * PI / 180.0, out = b.body + 1.5 + rng.Range(0, 1.5);
    c.FillPolygon({{m + (b.body - 4) * std::cos(a - 0.2), m + (b.body - 4) * std::sin(a - 0.2)},
                   {m + out * std::cos(a), m + out * std::sin(a)},
                   {m + (b.body - 4) * std::cos(a + 0.2), m + (b.body - 4) * std::sin(a + 0.2)}},
                  r[2]);
  }
  static const double ring[4] = {13.5, 15.5, 17.5, 15.5};
  Rings(c, m, m, {b.body, b.body - 2}, {r[1], r[2]});
  c.Ring(m, m, ring[cell] + 2.5, ring[cell] - 1.5, r[4]);
  c.Ring(m, m, ring[cell] + 1, ring[cell], WHITE);
  Rings(c, m, m, {ring[cell] - 4, ring[cell] - 8}, {r[3], r[2]});
  Rings(c, m, m, {5.0 + (cell % 2)}, {r[4]});
}

// The muzzle flash: a white star burst tinted by the bullet's colour.
void DrawFlash(Canvas& c, const BulletRow& b) {
  const Ramp& r = *b.ramp;
  double m = b.size / 2.0;
  double R = std::min(m - 1.5, std::max(b.body, b.size * 0.3) + 1.0);
  for (int i = 0; i < 8; ++i) {
    double a = i * 45.0 * PI / 180.0, len = i % 2 ? R * 0.72 : R;
    c.ThickLine(m, m, m + len * std::cos(a), m + len * std::sin(a), std::max(1.2, R * 0.18), i % 2 ? r[2] : r[3]);
  }
  Rings(c, m, m, {R * 0.62, R * 0.45}, {r[3], WHITE});
}

Canvas BulletCell(const BulletRow& b, int cell) {
  Canvas c(b.size, b.size);
  if (cell == 4 && b.shape != Shape::Mine && b.shape != Shape::Blast) {
    DrawFlash(c, b);
  } else {
    int k = cell & 3;
    switch (b.shape) {
      case Shape::Orb: DrawOrb(c, b, k); break;
      case Shape::Arrow: DrawArrow(c, b, k); break;
      case Shape::Needle: DrawNeedle(c, b, k); break;
      case Shape::Rice: DrawRice(c, b, k); break;
      case Shape::Star: DrawStar(c, b, k); break;
      case Shape::Mine: DrawMine(c, b, k); break;
      case Shape::Blast: DrawBlast(c, b, k); break;
    }
  }
  Ink(c);
  return c;
}

bool GenEnemyBullets(const GenContext& ctx) {
  bool ok = true;
  for (int row = 0; row < 24; ++row) {
    const BulletRow& b = BULLET_ROWS[row];
    std::vector<Canvas> cells;
    for (int k = 0; k < 5; ++k) cells.push_back(BulletCell(b, k));
    char name[32];
    std::snprintf(name, sizeof name, "dat/EBL%02d.bmp", row);
    ok &= Save(ctx, name, Sheet(cells, 5, 1, b.size, b.size), 5 * b.size, b.size);
  }
  return ok;
}
GEN_STEP(GenEnemyBullets);

}  // namespace
