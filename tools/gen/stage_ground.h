// Shared brushes for the three stage grounds: opaque 480-wide maps that the
// game scrolls through from the bottom up. Each ground keeps a band that the
// boss fight loops over; LoopBand copies it so the loop is exact.
#pragma once

#include <cmath>
#include <string>

#include "stage_art.h"

namespace stageground {

inline double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Multiplies the pixels of a disc or box (shadows, stains).
inline void DarkenCircle(Canvas& g, double cx, double cy, double r, double f) {
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r) + 1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (g.In(x, y) && dx * dx + dy * dy <= r * r) g.Set(x, y, Shade(g.Get(x, y), f));
    }
}

inline void DarkenRect(Canvas& g, int x, int y, int w, int h, double f) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (g.In(xx, yy)) g.Set(xx, yy, Shade(g.Get(xx, yy), f));
}

// A tree seen from above: a soft shadow to the lower right and a canopy in
// three tones lit from the upper left.
inline void Tree(Canvas& g, double x, double y, double r, Color leaf) {
  DarkenCircle(g, x + r * 0.45, y + r * 0.45, r, 0.62);
  g.FillCircle(x, y, r, Shade(leaf, 0.72));
  g.FillCircle(x - r * 0.18, y - r * 0.18, r * 0.74, leaf);
  g.FillCircle(x - r * 0.36, y - r * 0.36, r * 0.34, Mix(leaf, Rgb(220, 240, 160), 0.28));
}

// A flat-roofed block with a parapet and a shadow to the lower right.
inline void Roof(Canvas& g, int x, int y, int w, int h, Color roof) {
  DarkenRect(g, x + 5, y + 5, w, h, 0.6);
  stageart::PlateRect(g, x, y, w, h, roof, 2, 0.12);
  g.FrameRect(x + 4, y + 4, w - 8, h - 8, Shade(roof, 0.82));
}

// Copies the rows [from, from + 480) onto [to, to + 480) of a ground.
inline void LoopBand(Canvas& g, int from, int to) {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < g.w; ++x) g.Set(x, to + y, g.Get(x, from + y));
}

}  // namespace stageground
