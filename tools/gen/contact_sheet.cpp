// Contact sheet: every generated picture on a few big PNGs, each labelled with
// its file name and size, to look at the whole set in one glance. The key
// colour is shown as a dark checkerboard, so that content edges and any stray
// near-magenta pixel stand out.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "font.h"
#include "gen.h"
#include "platform/png_write.h"

namespace {

constexpr int SHEET_W = 2048;
constexpr int SHEET_MAX_H = 2048;
constexpr int GAP = 10;
constexpr int LABEL_H = 16;
constexpr int MAX_PICTURE_H = SHEET_MAX_H - LABEL_H - 2 * GAP;

struct Placed {
  const std::string* name;
  const Canvas* picture;
  int scale;  // shown at 1/scale
  int x, y;   // top-left of the label
};

std::string PagePath(const std::string& path, int page) {
  if (page == 0) return path;
  std::string suffix = "-";
  suffix += std::to_string(page + 1);
  std::size_t dot = path.rfind('.');
  std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

TextStyle LabelStyle() {
  TextStyle label;
  label.capHeight = 9;
  label.outline = MAGENTA;
  return label;
}

std::string LabelText(const std::string& name, const Canvas& c, int scale) {
  std::string text = name + "  " + std::to_string(c.w) + "X" + std::to_string(c.h);
  if (scale > 1) text += "  (1/" + std::to_string(scale) + ")";
  return text;
}

int LabelWidth(const std::string& name, const Canvas& c, int scale) {
  return TextWidth(LabelText(name, c, scale), LabelStyle());
}

bool WritePage(const std::string& path, const std::vector<Placed>& items, int height) {
  Canvas sheet(SHEET_W, height, Rgb(40, 40, 44));
  for (const Placed& p : items) {
    DrawText(sheet, p.x, p.y + 3, LabelText(*p.name, *p.picture, p.scale), LabelStyle());
    int w = p.picture->w / p.scale, h = p.picture->h / p.scale;
    int top = p.y + LABEL_H;
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx) {
        Color c = p.picture->Get(xx * p.scale, yy * p.scale);
        if (c == MAGENTA) c = ((xx >> 3) + (yy >> 3)) & 1 ? Rgb(58, 58, 64) : Rgb(70, 70, 78);
        sheet.Set(p.x + xx, top + yy, c);
      }
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sheet.w) * sheet.h * 3);
  for (std::size_t i = 0; i < sheet.px.size(); ++i) {
    rgb[i * 3 + 0] = (sheet.px[i] >> 16) & 255;
    rgb[i * 3 + 1] = (sheet.px[i] >> 8) & 255;
    rgb[i * 3 + 2] = sheet.px[i] & 255;
  }
  return WritePngRgb(path, sheet.w, sheet.h, rgb);
}

}  // namespace

bool WriteContactSheet(const std::string& path, const std::map<std::string, Canvas>& pictures) {
  // Skyline packing in name order: each picture goes where the columns it
  // needs are lowest (leftmost on ties), so tall ground maps do not leave
  // whole rows empty beside them. A picture that does not fit starts a page.
  std::vector<std::vector<Placed>> pages(1);
  std::vector<int> pageHeights(1, 0);
  std::vector<int> skyline(SHEET_W, GAP);
  constexpr int STEP = 8;
  for (const auto& [name, c] : pictures) {
    int scale = 1;
    while (c.h / scale > MAX_PICTURE_H || c.w / scale > SHEET_W - 2 * GAP) ++scale;
    int w = std::max(c.w / scale, LabelWidth(name, c, scale)) + GAP, h = c.h / scale + LABEL_H + GAP;
    int bestX = -1, bestY = 0;
    for (int x = GAP; x + w <= SHEET_W; x += STEP) {
      int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + w);
      if (bestX < 0 || y < bestY) {
        bestX = x;
        bestY = y;
      }
    }
    if (bestY + h > SHEET_MAX_H) {
      pages.emplace_back();
      pageHeights.push_back(0);
      std::fill(skyline.begin(), skyline.end(), GAP);
      bestX = GAP;
      bestY = GAP;
    }
    pages.back().push_back({&name, &c, scale, bestX, bestY});
    std::fill(skyline.begin() + bestX, skyline.begin() + bestX + w, bestY + h);
    pageHeights.back() = std::max(pageHeights.back(), bestY + h);
  }
  bool ok = true;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (!pages[i].empty()) ok = WritePage(PagePath(path, static_cast<int>(i)), pages[i], pageHeights[i]) && ok;
  return ok;
}
