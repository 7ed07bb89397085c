/*
 * Paints sprites and textures from code onto Canvas pictures in which MAGENTA marks empty pixels.
 * Hash turns lattice coordinates and a seed into random bits, Rand, Noise and Fbm build texture on
 * it, and Rng gives a separate sequential stream for scattered details. Shapes are Poly outlines
 * that a Frame mirrors, scales, turns and moves onto the canvas, where Plate shades them. Turned,
 * Resized, Wrecked and Tinted return a new picture made from an existing one. The outline comes
 * last, in PutFinished, just before the art is copied into its Sheet cell.
 */
#include "stage_art.h"

#include <algorithm>
#include <cmath>

namespace stageart {

namespace {

constexpr double PI = 3.14159265358979323846;

// The second modulo brings negative remainders into range: Wrap(-1, 5) gives 4, so the row above
// row 0 is row 4. A period of 0 or less leaves v alone, which is how noise without a period works.
int Wrap(int v, int period) { return period > 0 ? ((v % period) + period) % period : v; }

double Smooth(double t) { return t * t * (3 - 2 * t); }

double Luma(Color c) { return 0.3 * ((c >> 16) & 255) + 0.59 * ((c >> 8) & 255) + 0.11 * (c & 255); }

}  // namespace

// Depends on its arguments alone, so pixels can be painted in any order. The casts to unsigned
// make negative coordinates and overflow wrap in a defined way.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u + 0x9E3779B9u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 15;
  return h;
}

double Rand(int x, int y, std::uint32_t seed) { return (Hash(x, y, seed) >> 8) / 16777216.0; }

double Noise(double x, double y, double cell, std::uint32_t seed, int periodY) {
  // floor, unlike a plain cast, keeps the fraction in [0, 1) for negative coordinates too. Only
  // the two lattice rows are wrapped, so the pattern repeats in y but not in x.
  double fx = x / cell, fy = y / cell;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
  int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
  double a = Rand(ix, y0, seed), b = Rand(ix + 1, y0, seed);
  double c = Rand(ix, y1, seed), d = Rand(ix + 1, y1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Halving the cell while doubling the period keeps their product fixed: 96 x 5, 48 x 10, 24 x 20
// and 12 x 40 all repeat after 480 px. Dividing by norm (0.9375) brings the sum back to [0, 1].
double Fbm(double x, double y, double cell, std::uint32_t seed, int periodY) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < 4; ++o) {
    sum += amp * Noise(x, y, cell, seed + 101u * o, periodY);
    norm += amp;
    amp *= 0.5;
    cell *= 0.5;
    periodY *= 2;
  }
  return sum / norm;
}

// Xorshift step: a state of 0 would stay 0, and a non-zero state never becomes 0.
std::uint32_t Rng::Next() {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

Frame::Frame(double x, double y, double gameDeg, double scale, bool mirrorX)
    : cx(x), cy(y), cs(std::cos(gameDeg * PI / 180)), sn(std::sin(gameDeg * PI / 180)), k(scale), mirror(mirrorX) {}

// Mirroring comes before the turn, so it flips the sprite's own left and right at any heading. At
// 90 degrees (0, 1) lands k pixels left of the centre.
Pt Frame::operator()(double x, double y) const {
  if (mirror) x = -x;
  x *= k;
  y *= k;
  return {cx + x * cs - y * sn, cy + x * sn + y * cs};
}

Poly Frame::operator()(const Poly& p) const {
  Poly out;
  out.reserve(p.size());
  for (const Pt& q : p) out.push_back((*this)(q.x, q.y));
  return out;
}

Poly Rect(double x, double y, double w, double h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

Poly Ellipse(double cx, double cy, double rx, double ry, int n) {
  Poly p;
  for (int i = 0; i < n; ++i) {
    double a = 2 * PI * i / n;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

// The right half is walked back upwards with x negated, so the outline closes without crossing
// itself. A point on x = 0 appears twice.
Poly Sym(const Poly& rightHalf) {
  Poly p = rightHalf;
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) p.push_back({-it->x, it->y});
  return p;
}

Poly Offset(const Poly& p, double dx, double dy) {
  Poly out = p;
  for (Pt& q : out) q = {q.x + dx, q.y + dy};
  return out;
}

Poly Scale(const Poly& p, double sx, double sy) {
  Poly out = p;
  for (Pt& q : out) q = {q.x * sx, q.y * sy};
  return out;
}

// Rasterises the outline into a small mask first, because the rims need to know which neighbours
// are inside. The rim tests run along canvas axes, so the light stays at the upper left however a
// Frame has turned the points.
void Plate(Canvas& c, const Poly& pts, Color base, int bevel, double grad) {
  if (pts.size() < 3) return;
  double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (const Pt& p : pts) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int ox = static_cast<int>(std::floor(minX)) - 1, oy = static_cast<int>(std::floor(minY)) - 1;
  int mw = static_cast<int>(std::ceil(maxX)) - ox + 2, mh = static_cast<int>(std::ceil(maxY)) - oy + 2;
  Canvas mask(mw, mh, MAGENTA);
  mask.FillPolygon(Offset(pts, -ox, -oy), 0);
  auto in = [&](int x, int y) { return mask.In(x, y) && mask.Get(x, y) == 0; };
  int top = mh, bottom = -1;
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x)
      if (in(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (bottom < 0) return;
  Color light = Mix(base, WHITE, 0.38), dark = Shade(base, 0.62);
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x) {
      if (!in(x, y)) continue;
      bool lit = false, shaded = false;
      // A pixel within bevel steps of an edge belongs to a rim. Where both rims meet, on corners
      // and thin parts, the light one wins.
      for (int d = 1; d <= bevel; ++d) {
        if (!in(x - d, y) || !in(x, y - d)) lit = true;
        if (!in(x + d, y) || !in(x, y + d)) shaded = true;
      }
      Color col;
      if (lit) col = light;
      else if (shaded) col = dark;
      else {
        // Brightness runs from 1 + grad / 2 on the top filled row to 1 - grad / 2 on the bottom
        // one, 1.075 to 0.925 for 0.15. A plate one row high would divide by zero, hence the test.
        double t = bottom > top ? static_cast<double>(y - top) / (bottom - top) : 0;
        col = Shade(base, 1 + grad * 0.5 - grad * t);
      }
      c.Set(ox + x, oy + y, col);
    }
}

void PlateRect(Canvas& c, double x, double y, double w, double h, Color base, int bevel, double grad) {
  Plate(c, Rect(x, y, w, h), base, bevel, grad);
}

void Dome(Canvas& c, double cx, double cy, double rx, double ry, Color base) {
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The pixel centre is scaled to a unit sphere, whose height nz completes the surface normal.
      // Skipping r2 > 1 also keeps the square root real; rx and ry must not be 0.
      double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      double r2 = nx * nx + ny * ny;
      if (r2 > 1) continue;
      double nz = std::sqrt(1 - r2);
      double d = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ln);
      double inten = 0.5 + 0.7 * d;
      // Snaps the light to the middle of a 0.12 step to get hard bands: d = 0.5 gives 0.85, which
      // becomes 7 x 0.12 + 0.06 = 0.90.
      inten = std::floor(inten / 0.12) * 0.12 + 0.06;
      Color col = Shade(base, inten);
      if (d > 0.95) col = Mix(col, WHITE, 0.65);
      c.Set(x, y, col);
    }
}

void Lamp(Canvas& c, double cx, double cy, double r, Color col) {
  c.FillCircle(cx, cy, r, Shade(col, 0.75));
  c.FillCircle(cx, cy, r * 0.68, col);
  c.FillCircle(cx, cy, std::max(0.6, r * 0.34), Mix(col, WHITE, 0.75));
}

void Flame(Canvas& c, const Frame& f, double x, double y, double wid, double len, int flicker) {
  // Flicker 0, 1, 2, 3 gives 0.82, 0.94, 1.06 and 1.18 times len, and then repeats.
  double l = len * (1.0 + 0.18 * ((flicker % 4) - 1.5) / 1.5);
  c.FillPolygon(f({{x - wid / 2, y}, {x + wid / 2, y}, {x + wid * 0.2, y + l * 0.8}, {x, y + l}, {x - wid * 0.2, y + l * 0.8}}),
                Rgb(255, 120, 40));
  c.FillPolygon(f({{x - wid * 0.32, y}, {x + wid * 0.32, y}, {x, y + l * 0.7}}), Rgb(255, 214, 90));
  c.FillPolygon(f({{x - wid * 0.14, y}, {x + wid * 0.14, y}, {x, y + l * 0.4}}), Rgb(255, 252, 220));
}

void Poly2(Canvas& c, const Frame& f, const Poly& p, Color base, int bevel, double grad) { Plate(c, f(p), base, bevel, grad); }

void Line2(Canvas& c, const Frame& f, double x0, double y0, double x1, double y1, double width, Color col) {
  Pt a = f(x0, y0), b = f(x1, y1);
  c.ThickLine(a.x, a.y, b.x, b.y, f.S(width), col);
}

void Barrel(Canvas& c, const Frame& f, double x, double y0, double y1, double width, Color col) {
  Poly2(c, f, Rect(x - width / 2, y0, width, y1 - y0), col, 1, 0.0);
  // The ring covers the last 3 units before y1 and sticks out 1 unit on each side, so y1 has to be
  // the muzzle end.
  Poly2(c, f, Rect(x - width / 2 - 1, y1 - 3, width + 2, 3), Shade(col, 0.8), 1, 0.0);
  Pt m = f(x, y1 - 1);
  c.Set(static_cast<int>(m.x), static_cast<int>(m.y), Rgb(30, 26, 34));
}

void Dot(Canvas& c, double x, double y, Color col) { c.Set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), col); }

// Works backwards from each output pixel to its source through the inverse of Frame's rotation, so
// the turned sprite gets no holes.
Canvas Turned(const Canvas& src, double gameDeg) {
  Canvas out(src.w, src.h);
  double cs = std::cos(gameDeg * PI / 180), sn = std::sin(gameDeg * PI / 180);
  double cx = src.w / 2.0, cy = src.h / 2.0;
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      double u = x + 0.5 - cx, v = y + 0.5 - cy;
      double sx = u * cs + v * sn + cx, sy = -u * sn + v * cs + cy;
      out.Set(x, y, src.Get(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))));
    }
  return out;
}

Canvas Resized(const Canvas& src, double k) {
  Canvas out(src.w, src.h);
  double cx = src.w / 2.0, cy = src.h / 2.0;
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      // Dividing by k is the inverse of scaling, so k must not be 0. Above 1 the sprite grows, and
      // whatever passes the border is cut off.
      double sx = (x + 0.5 - cx) / k + cx, sy = (y + 0.5 - cy) / k + cy;
      out.Set(x, y, src.Get(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))));
    }
  return out;
}

Canvas Wrecked(const Canvas& alive, std::uint32_t seed, double bite) {
  Canvas out = alive;
  int w = out.w, h = out.h;
  // Distance to the nearest transparent pixel (chamfer), for edge bites.
  std::vector<int> dist(static_cast<std::size_t>(w) * h, 0);
  auto at = [&](int x, int y) -> int& { return dist[static_cast<std::size_t>(y) * w + x]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (out.Get(x, y) == MAGENTA) {
        at(x, y) = 0;
        continue;
      }
      int d = 1000;
      if (x > 0) d = std::min(d, at(x - 1, y) + 1);
      if (y > 0) d = std::min(d, at(x, y - 1) + 1);
      // The picture border counts as transparent, so art touching it can be bitten there as well.
      if (x == 0 || y == 0) d = 1;
      at(x, y) = d;
    }
  // The first pass only knew edges to the left and above; this one runs backwards to add those to
  // the right and below.
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      if (at(x, y) == 0) continue;
      int d = at(x, y);
      if (x < w - 1) d = std::min(d, at(x + 1, y) + 1);
      if (y < h - 1) d = std::min(d, at(x, y + 1) + 1);
      if (x == w - 1 || y == h - 1) d = 1;
      at(x, y) = d;
    }
  double scale = std::max(6.0, std::min(w, h) / 6.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = out.Get(x, y);
      if (c == MAGENTA) continue;
      double n = Fbm(x, y, scale, seed);
      double edge = Noise(x, y, scale * 0.7, seed + 7u);
      // Bites need both a nearby edge and high noise. A 48 px sprite has scale 8, so with bite
      // 0.35 holes stay under 5.04 px from the edge and need noise above 0.65.
      if (at(x, y) < scale * 0.9 * bite * 2 && edge > 1.0 - bite) {
        out.Set(x, y, MAGENTA);
        continue;
      }
      double l = Luma(c);
      Color dull = Rgb(static_cast<int>(l * 0.62 + 18), static_cast<int>(l * 0.55 + 12), static_cast<int>(l * 0.5 + 10));
      Color col = Mix(c, dull, 0.7);
      if (n > 0.63) col = Rgb(46, 38, 36);
      else if (n > 0.56) col = Shade(col, 0.7);
      out.Set(x, y, col);
    }
  Rng r(seed);
  // This counts tries, not embers: a spot that is transparent or less than 3 px from the original
  // edge is dropped.
  int embers = std::max(3, w * h / 700);
  for (int i = 0; i < embers; ++i) {
    int x = r.Int(w), y = r.Int(h);
    if (out.Get(x, y) == MAGENTA || at(x, y) < 3) continue;
    double rad = r.Range(1.0, std::max(1.5, std::min(w, h) / 24.0));
    out.FillCircle(x + 0.5, y + 0.5, rad + 1, Rgb(200, 70, 30));
    out.FillCircle(x + 0.5, y + 0.5, rad, Rgb(255, 170, 60));
    if (rad > 1.8) out.FillCircle(x + 0.5, y + 0.5, rad * 0.45, Rgb(255, 240, 170));
  }
  return out;
}

Canvas Tinted(const Canvas& src, Color tint, double amount) {
  Canvas out = src;
  for (Color& c : out.px) {
    if (c == MAGENTA) continue;
    // A pixel of luma 160 takes the tint as it is, and one of luma 80 takes it at half brightness,
    // so the shading survives.
    double l = Luma(c) / 160.0;
    c = Mix(c, Shade(tint, l), amount);
    // A blend that happens to hit MAGENTA would turn into a hole, so it moves one step away.
    if (c == MAGENTA) c = Rgb(254, 0, 254);
  }
  return out;
}

Sheet::Sheet(int acrossCells, int downCells, int cellW, int cellH)
    : pic(acrossCells * cellW, downCells * cellH), across(acrossCells), down(downCells), cw(cellW), ch(cellH) {}

void Sheet::Put(int i, const Canvas& art) {
  int ox = cw * (i % across), oy = ch * (i / across);
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) pic.Set(ox + x, oy + y, art.Get(x, y));
}

Canvas Sheet::Cell(int i) const { return pic.Crop(cw * (i % across), ch * (i / across), cw, ch); }

// The art is taken by value, so the outline does not reach the caller's picture.
void PutFinished(Sheet& s, int i, Canvas art) {
  Finish(art);
  s.Put(i, art);
}

bool SaveSheet(const GenContext& ctx, const std::string& relative, const Sheet& s) {
  return SavePicture(ctx, relative, s.pic);
}

}  // namespace stageart
