// Contact sheet: every generated picture on a few big PNGs, to look at the
// whole set in one glance.
#include <algorithm>
#include <cstdio>
#include <map>

#include "gen.h"
#include "platform/png_write.h"

bool WriteContactSheet(const std::string& path, const std::map<std::string, Canvas>& pictures) {
  const int sheetW = 2048;
  int x = 0, y = 0, rowH = 0;
  std::vector<std::pair<const Canvas*, std::pair<int, int>>> placed;
  for (const auto& [name, c] : pictures) {
    int cw = std::min(c.w, sheetW), ch = std::min(c.h, 2048);
    if (x + cw + 8 > sheetW) {
      x = 0;
      y += rowH + 8;
      rowH = 0;
    }
    placed.push_back({&c, {x, y}});
    x += cw + 8;
    rowH = std::max(rowH, ch);
  }
  int sheetH = y + rowH;
  if (sheetH <= 0) return true;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sheetW) * sheetH * 3, 40);
  for (const auto& [c, at] : placed) {
    for (int yy = 0; yy < std::min(c->h, 2048); ++yy)
      for (int xx = 0; xx < std::min(c->w, sheetW); ++xx) {
        int sx = at.first + xx, sy = at.second + yy;
        if (sx >= sheetW || sy >= sheetH) continue;
        Color col = c->Get(xx, yy);
        std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(sy) * sheetW + sx) * 3;
        p[0] = (col >> 16) & 255;
        p[1] = (col >> 8) & 255;
        p[2] = col & 255;
      }
  }
  return WritePngRgb(path, sheetW, sheetH, rgb);
}
