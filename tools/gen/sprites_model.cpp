/*
 * Turns lists of flat faces into shaded polygons on a canvas. DrawModel rolls each face about the
 * y axis, sorts the results, shades each from its turned normal and fills it, so later faces cover
 * earlier ones. RollX applies the same rotation to one point, letting a caller root a Flame on a
 * banked model.
 */
#include "sprites_model.h"

#include <algorithm>
#include <cmath>

namespace sprites {

void Model::Pair(const Face& f) {
  faces.push_back(f);
  Face m = f;
  for (V3& p : m.pts) p.x = -p.x;
  // Negating x flips the winding; reversing the points restores it.
  std::reverse(m.pts.begin(), m.pts.end());
  faces.push_back(m);
}

namespace {

V3 Roll(const V3& p, double a) {
  double ca = std::cos(a), sa = std::sin(a);
  return {p.x * ca - p.z * sa, p.y, p.x * sa + p.z * ca};
}

}  // namespace

// With cx 24 and a 38 degree roll, points at x 13.5 and -13.5, z 3.6, land near 32.4 and 11.1.
double RollX(const V3& p, double cx, double rollDeg) { return cx + Roll(p, rollDeg * PI / 180.0).x; }

void DrawModel(Canvas& c, const Model& m, double cx, double rollDeg, double dy) {
  double a = rollDeg * PI / 180.0;
  struct Item {
    const Face* f;
    double depth;
    std::vector<V3> pts;
  };
  std::vector<Item> items;
  for (const Face& f : m.faces) {
    Item it{&f, 0.0, {}};
    for (const V3& p : f.pts) {
      it.pts.push_back(Roll(p, a));
      it.depth += it.pts.back().z;
    }
    // The max avoids dividing by zero for a face without points, which the normal length test then
    // skips.
    it.depth /= std::max<std::size_t>(1, f.pts.size());
    items.push_back(std::move(it));
  }
  // Stable, so faces equal in layer and depth keep their model order.
  std::stable_sort(items.begin(), items.end(), [](const Item& l, const Item& r) {
    if (l.f->layer != r.f->layer) return l.f->layer < r.f->layer;
    return l.depth < r.depth;
  });
  const double lx = -0.42, ly = -0.5, lz = 0.76;
  for (const Item& it : items) {
    // Newell's normal of the turned face, taken toward the viewer.
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < it.pts.size(); ++i) {
      const V3& p = it.pts[i];
      const V3& q = it.pts[(i + 1) % it.pts.size()];
      nx += (p.y - q.y) * (p.z + q.z);
      ny += (p.z - q.z) * (p.x + q.x);
      nz += (p.x - q.x) * (p.y + q.y);
    }
    double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len < 1e-9) continue;
    nx /= len, ny /= len, nz /= len;
    if (nz < 0) nx = -nx, ny = -ny, nz = -nz;
    double l = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // A face square to the viewer has l = 0.76, giving 0.758 before bias.
    double t = std::clamp(0.15 + 0.8 * l + it.f->bias, 0.0, 1.0);
    std::vector<Pt> poly;
    for (const V3& p : it.pts) poly.push_back({cx + p.x, p.y + dy});
    c.FillPolygon(poly, RampSmooth(*it.f->ramp, t));
  }
}

void Flame(Canvas& c, double cx, double top, double halfW, double len, int cell, const Ramp& r) {
  static const double stretch[4] = {1.0, 1.18, 0.88, 1.08};
  static const double sway[4] = {0.0, 0.6, -0.5, 0.3};
  double L = len * stretch[cell & 3];
  double s = sway[cell & 3];
  auto tongue = [&](double hw, double l, Color col) {
    c.FillPolygon({{cx - hw, top}, {cx + hw, top}, {cx + hw * 0.7 + s * 0.5, top + l * 0.45}, {cx + s, top + l},
                   {cx - hw * 0.7 + s * 0.5, top + l * 0.45}},
                  col);
  };
  // Widest first, so each narrower tongue leaves a rim of the last one showing.
  tongue(halfW, L, r[1]);
  tongue(halfW * 0.72, L * 0.72, r[2]);
  tongue(halfW * 0.5, L * 0.5, r[3]);
  tongue(halfW * 0.3, L * 0.28, r[4]);
  // A loose spark below the tip on two of the four cells.
  if ((cell & 1) && L > 8 && top + L + 3 < c.h) c.FillRect(static_cast<int>(std::lround(cx + s - 0.5)), static_cast<int>(top + L + 1.5), 1, 1, r[2]);
}

}  // namespace sprites
