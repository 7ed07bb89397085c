// Bomb pieces, explosions, the crater decal, hit sparks and the pod flash.
// There is no additive blending, so fire is opaque pixel art: each explosion
// is a cluster of shaded puffs that flare white, cool through yellow, orange
// and red to smoke, and finally break up in an ordered dither (hard-edged
// holes, never a soft edge into the transparent colour).
#include <algorithm>
#include <cmath>

#include "gen.h"
#include "sprites_art.h"

namespace {

using namespace sprites;

// Fire and smoke from cold to hot; explosions pick from this by heat.
const Color HEAT[8] = {SMOKE[1], SMOKE[2], SMOKE[3], FIRE[0], FIRE[1], FIRE[2], FIRE[3], FIRE[4]};

Color HeatColor(double heat, int x, int y) {
  double t = std::clamp(heat, 0.0, 1.0) * 7.0;
  int lo = static_cast<int>(std::floor(t));
  double frac = t - lo;
  int step = std::min(7, lo + (std::clamp((frac - 0.25) / 0.5, 0.0, 1.0) > BayerAt(x, y) ? 1 : 0));
  return HEAT[step];
}

struct Puff {
  double x, y;     // offset from the centre
  double r0, r1;   // radius at the first and the last frame
  double heat;     // heat at the first frame
  double delay;    // frames before it appears
};

struct Blast {
  std::vector<Puff> puffs;
  double cool;  // heat lost over the eight frames
  int sparks;   // flying debris sparks
  bool shockwave;
};

Blast MakeBlast(std::uint32_t seed, int puffs, double spread, double rMin, double rMax, int sparks, bool shock) {
  Rng rng(seed);
  Blast b{{}, 1.05, sparks, shock};
  for (int i = 0; i < puffs; ++i) {
    double a = rng.Range(0, 2 * PI), d = i == 0 ? 0 : spread * std::sqrt(rng.Unit());
    double r = rng.Range(rMin, rMax) * (i == 0 ? 1.3 : 1.0);
    b.puffs.push_back({d * std::cos(a), d * std::sin(a), r * 0.6, r, rng.Range(0.92, 1.04), i == 0 ? 0 : rng.Range(0, 1.2)});
  }
  // Centre the cluster on the cell, weighting each puff by its size.
  double sx = 0, sy = 0, sw = 0;
  for (const Puff& p : b.puffs) sx += p.x * p.r1, sy += p.y * p.r1, sw += p.r1;
  for (Puff& p : b.puffs) p.x -= sx / sw, p.y -= sy / sw - 1.5;
  // Largest first, so the smaller, brighter puffs sit on top.
  std::sort(b.puffs.begin(), b.puffs.end(), [](const Puff& l, const Puff& r) { return l.r1 > r.r1; });
  return b;
}

Canvas BlastFrame(const Blast& b, int frame, std::uint32_t seed) {
  Canvas c(64, 64);
  const double cx = 32, cy = 32;
  double t = frame / 7.0;
  if (frame == 0) {
    // The flash: a white core with short rays.
    for (int i = 0; i < 8; ++i) {
      double a = i * PI / 4 + 0.2, len = i % 2 ? 13 : 19;
      c.ThickLine(cx, cy, cx + len * std::cos(a), cy + len * std::sin(a), 3, FIRE[3]);
    }
    Rings(c, cx, cy, {12, 8.5}, {FIRE[3], FIRE[4]});
    if (b.shockwave) c.Ring(cx, cy, 19, 16.5, FIRE[4]);
    Ink(c, Rgb(70, 22, 10));
    return c;
  }
  if (b.shockwave && frame <= 4) {
    double r = 14 + frame * 3.6;
    c.Ring(cx, cy, r + 1.5, r - 1.5, frame < 3 ? FIRE[3] : FIRE[1]);
  }
  for (const Puff& p : b.puffs) {
    double age = frame - p.delay;
    if (age < 0) continue;
    double k = std::min(1.0, age / 2.0);
    double r = p.r0 + (p.r1 - p.r0) * std::sqrt(k);
    double heat = p.heat - b.cool * std::pow(t, 1.4) - 0.03 * age;
    // Puffs drift out and up a little as they cool.
    double px = cx + p.x * (1 + 0.25 * t), py = cy + p.y * (1 + 0.25 * t) - 3 * t;
    for (int y = static_cast<int>(py - r - 1); y <= static_cast<int>(py + r + 1); ++y)
      for (int x = static_cast<int>(px - r - 1); x <= static_cast<int>(px + r + 1); ++x) {
        double dx = (x + 0.5 - px) / r, dy = (y + 0.5 - py) / r, d2 = dx * dx + dy * dy;
        if (d2 > 1.0) continue;
        double light = -0.45 * dx - 0.55 * dy + 0.7 * std::sqrt(1 - d2);
        c.Set(x, y, HeatColor(heat + 0.22 * (light - 0.45) + 0.12 * (1 - d2), x, y));
      }
  }
  Rng rng(seed * 31u + static_cast<std::uint32_t>(frame));
  for (int i = 0; i < b.sparks && frame < 6; ++i) {
    double a = rng.Range(0, 2 * PI), d = 8 + frame * rng.Range(3.0, 4.2);
    int x = static_cast<int>(cx + d * std::cos(a)), y = static_cast<int>(cy + d * std::sin(a));
    if (d < 30) c.FillRect(x, y, 2, 2, frame < 3 ? FIRE[4] : FIRE[2]);
  }
  Ink(c, frame < 5 ? Rgb(70, 22, 10) : Rgb(26, 22, 26));
  if (frame >= 5) {
    // Break up: a growing share of pixels drops out in an ordered pattern.
    double gone = frame == 5 ? 0.2 : (frame == 6 ? 0.45 : 0.7);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (BayerAt(x + (x / 4), y) < gone) c.Set(x, y, MAGENTA);
  }
  return c;
}

Canvas ExplosionSheet(const Blast& b, std::uint32_t seed) {
  std::vector<Canvas> cells;
  for (int f = 0; f < 8; ++f) cells.push_back(BlastFrame(b, f, seed));
  return Sheet(cells, 8, 1, 64, 64);
}

bool GenExplosions(const GenContext& ctx) {
  // Small kills and turret wrecks; large-enemy chains; the boss blast, shown
  // three times larger, with a shock ring.
  Blast small = MakeBlast(0xB0A0u, 8, 10, 8, 13, 6, false);
  Blast large = MakeBlast(0xB1A1u, 13, 14, 8, 13, 12, false);
  Blast boss = MakeBlast(0xB2A2u, 16, 15, 7, 13, 16, true);
  small.cool = 1.0;
  large.cool = 1.05;
  boss.cool = 1.1;
  return Save(ctx, "dat/bak0.bmp", ExplosionSheet(small, 1), 512, 64) &&
         Save(ctx, "dat/bak1.bmp", ExplosionSheet(large, 2), 512, 64) &&
         Save(ctx, "dat/bak2.bmp", ExplosionSheet(boss, 3), 512, 64);
}
GEN_STEP(GenExplosions);

// Bomb piece: a plasma fireball flying down (its heading) with a flickering
// tail of flame streaming up behind it; the hit circle (radius 28) is the
// cell's middle.
Canvas BombPiece(int cell, const Ramp& body, const Ramp& tail, double scale) {
  Canvas c(64, 64);
  Rng rng(0xB0B0u + static_cast<std::uint32_t>(cell) * 7919u);
  const double hx = 32, hy = 36;
  for (int i = 0; i < 5; ++i) {
    double sway = rng.Range(-6, 6), len = rng.Range(26, 35) * scale, w = rng.Range(6, 10) * scale;
    double bx = hx + rng.Range(-4, 4) * scale;
    c.FillPolygon({{bx - w, hy - 4}, {bx + sway, hy - len}, {bx + w, hy - 4}}, i < 2 ? tail[1] : tail[2]);
  }
  c.FillPolygon({{hx - 8 * scale, hy - 3}, {hx + rng.Range(-2, 2), hy - 24 * scale}, {hx + 8 * scale, hy - 3}}, tail[3]);
  double r = 15 * scale;
  Rings(c, hx, hy, {r + 2, r, r * 0.72, r * 0.45}, {tail[2], body[2], body[3], WHITE});
  // Swirl marks turning round the head through the loop.
  for (int i = 0; i < 3; ++i) {
    double a = (cell * 45.0 + i * 120.0) * PI / 180.0;
    c.ThickLine(hx + r * 0.5 * std::cos(a), hy + r * 0.5 * std::sin(a), hx + r * 0.95 * std::cos(a + 0.6),
                hy + r * 0.95 * std::sin(a + 0.6), 2, body[4]);
  }
  Ink(c);
  return c;
}

bool GenBomb(const GenContext& ctx) {
  std::vector<Canvas> cells;
  for (int k = 0; k < 8; ++k) cells.push_back(BombPiece(k, GOLD, FIRE, 1.0));
  cells.push_back(BombPiece(0, CYAN, FIRE, 0.85));  // the second piece kind
  for (int k = 1; k < 8; ++k) cells.push_back(BombPiece(k, CYAN, FIRE, 0.85));
  return Save(ctx, "dat/bomb1.bmp", Sheet(cells, 8, 2, 64, 64), 512, 128);
}
GEN_STEP(GenBomb);

// The crater left on the ground: scorched, round (it is laid down turned a
// quarter), with embers that glow on one cell and dim on the other.
Canvas Crater(int cell) {
  Canvas c(64, 64);
  Rng rng(0xC4A7u);
  const double cx = 32, cy = 32;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double a = std::atan2(dy, dx), d = std::sqrt(dx * dx + dy * dy);
      double edge = 27 + 2.5 * std::sin(a * 5) + 1.5 * std::sin(a * 11 + 1.3);
      if (d > edge) continue;
      double t = d / edge;
      Color col;
      if (t > 0.8) col = std::sin(a * 9 + d * 0.3) > 0.2 ? Rgb(62, 50, 40) : Rgb(44, 36, 30);
      else if (t > 0.62) col = Rgb(34, 28, 26);
      else if (t > 0.3) col = BayerAt(x, y) < 0.25 ? Rgb(58, 50, 46) : Rgb(22, 18, 20);
      else col = Rgb(14, 12, 14);
      c.Set(x, y, col);
    }
  // A rim of thrown-up earth, lit from the upper left.
  c.Ring(cx, cy, 22, 19.5, Rgb(70, 58, 44));
  for (int i = 0; i < 40; ++i) {
    double a = i * 2 * PI / 40;
    if (std::cos(a) + std::sin(a) < -0.3) c.FillRect(static_cast<int>(cx + 20.5 * std::cos(a)), static_cast<int>(cy + 20.5 * std::sin(a)), 2, 1, Rgb(104, 88, 66));
  }
  for (int i = 0; i < 14; ++i) {
    double a = rng.Range(0, 2 * PI), d = rng.Range(2, 17);
    int x = static_cast<int>(cx + d * std::cos(a)), y = static_cast<int>(cy + d * std::sin(a));
    bool hot = (i + cell) % 2 == 0;
    c.FillRect(x, y, 2, 2, hot ? FIRE[2] : FIRE[0]);
    if (hot && i % 3 == 0) c.Set(x, y, FIRE[3]);
  }
  return c;
}

bool GenCrater(const GenContext& ctx) {
  return Save(ctx, "dat/zan1.bmp", Sheet({Crater(0), Crater(1)}, 2, 1, 64, 64), 128, 64);
}
GEN_STEP(GenCrater);

// Hit sparks (also the sparks of cancelled bullets, turned at the bullet's
// heading, hence round): a white burst thinning out over four cells.
Canvas Spark(int cell, const Ramp& r, double size) {
  Canvas c(24, 24);
  const double m = 12;
  if (cell == 0) {
    for (int i = 0; i < 8; ++i) {
      double a = i * PI / 4, len = (i % 2 ? 6.5 : 9.5) * size;
      c.ThickLine(m, m, m + len * std::cos(a), m + len * std::sin(a), 2.2, r[3]);
    }
    Rings(c, m, m, {5 * size, 3.2 * size}, {r[4], WHITE});
  } else if (cell == 1) {
    c.Ring(m, m, 8 * size, 5.8 * size, r[3]);
    c.Ring(m, m, 7.2 * size, 6.4 * size, WHITE);
    for (int i = 0; i < 4; ++i) {
      double a = i * PI / 2 + PI / 4;
      c.FillRect(static_cast<int>(m + 9.5 * size * std::cos(a) - 1), static_cast<int>(m + 9.5 * size * std::sin(a) - 1), 2, 2, r[4]);
    }
  } else if (cell == 2) {
    for (int i = 0; i < 8; ++i) {
      double a = i * PI / 4 + PI / 8;
      c.FillRect(static_cast<int>(m + 8.5 * size * std::cos(a) - 1), static_cast<int>(m + 8.5 * size * std::sin(a) - 1), 2, 2, i % 2 ? r[3] : r[4]);
    }
    c.Ring(m, m, 4, 2.6, r[2]);
  } else {
    for (int i = 0; i < 4; ++i) {
      double a = i * PI / 2;
      c.FillRect(static_cast<int>(std::lround(m + 10 * size * std::cos(a) - 0.5)), static_cast<int>(std::lround(m + 10 * size * std::sin(a) - 0.5)), 1, 1, r[3]);
    }
    c.FillRect(11, 11, 2, 2, r[2]);
  }
  Ink(c);
  return c;
}

bool GenSparks(const GenContext& ctx) {
  std::vector<Canvas> sparks, flash;
  for (int k = 0; k < 4; ++k) {
    sparks.push_back(Spark(k, GOLD, 1.0));
    flash.push_back(Spark(k, CYAN, 1.08));
  }
  // The pod flash opens with a full white disc.
  Rings(flash[0], 12, 12, {8.5, 7}, {CYAN[3], WHITE});
  flash[0].Outline(INK);
  return Save(ctx, "dat/efc1.bmp", Sheet(sparks, 4, 1, 24, 24), 96, 24) &&
         Save(ctx, "dat/zako019.bmp", Sheet(flash, 4, 1, 24, 24), 96, 24);
}
GEN_STEP(GenSparks);

}  // namespace
