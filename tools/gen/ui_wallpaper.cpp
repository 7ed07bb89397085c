// The side wallpapers wp01..wp03: two opaque panels beside the field window
// (which stays key colour), drawn over everything else of a frame so that
// they also hide the ground and sprites that spill past the field's edges.
#include <string>

#include "font.h"
#include "gen.h"
#include "ui_art.h"

namespace {

struct WallTheme {
  Color base, plate, lit, shade, accent;
  int motif;  // 0 rivets and hazard bands, 1 portholes and waves, 2 stars and bolts
};

constexpr WallTheme THEMES[3] = {
    {Rgb(26, 32, 20), Rgb(46, 56, 36), Rgb(76, 90, 56), Rgb(16, 20, 12), Rgb(214, 176, 40), 0},
    {Rgb(12, 28, 42), Rgb(24, 50, 70), Rgb(52, 92, 122), Rgb(8, 18, 28), Rgb(80, 196, 226), 1},
    {Rgb(14, 10, 28), Rgb(30, 22, 52), Rgb(62, 50, 100), Rgb(8, 6, 16), Rgb(160, 120, 250), 2},
};

void DrawPlate(Canvas& c, int x, int y, int w, int h, const WallTheme& t, Scatter& rnd) {
  DrawPanel(c, x, y, w, h, t.plate, t.lit, t.shade);
  if (t.motif == 0) {
    for (int k = 0; k < 4; ++k) {
      int rx = x + (k & 1 ? w - 5 : 3), ry = y + (k & 2 ? h - 5 : 3);
      c.FillRect(rx, ry, 2, 2, t.lit);
      c.Set(rx + 1, ry + 1, t.shade);
    }
  } else if (t.motif == 1) {
    if (rnd.Below(3) == 0) {
      double cx = x + w / 2.0, cy = y + h / 2.0;
      c.FillCircle(cx, cy, 13, t.shade);
      c.FillCircle(cx, cy, 11, t.lit);
      c.FillCircle(cx, cy, 9, Rgb(10, 40, 56));
      c.FillCircle(cx - 3, cy - 3, 2.5, Rgb(90, 160, 190));
    } else {
      for (int k = 0; k < 3; ++k)
        for (int xx = 4; xx < w - 4; ++xx) {
          int yy = y + 14 + k * 14 + ((xx / 4) % 2);
          c.Set(x + xx, yy, t.shade);
        }
    }
  } else {
    for (int k = 0; k < 2; ++k) {
      int bx = x + (k ? w - 8 : 4), by = y + h / 2 - 2;
      c.FillRect(bx, by, 4, 4, t.shade);
      c.FillRect(bx + 1, by + 1, 2, 2, t.lit);
    }
  }
}

void DrawSidePanel(Canvas& c, int x0, const WallTheme& t, unsigned seed) {
  c.FillRect(x0, 0, 140, 480, t.base);
  Scatter rnd(seed);
  if (t.motif == 2)
    for (int k = 0; k < 60; ++k) c.Set(x0 + rnd.Below(140), rnd.Below(480), Rgb(120 + rnd.Below(100), 110, 170));
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 2; ++col) DrawPlate(c, x0 + 6 + col * 64, 4 + row * 60, 60, 56, t, rnd);
}

void DrawRail(Canvas& c, int x, const WallTheme& t, bool leftOfField) {
  // A bright rail along the field edge, lit on the field side.
  c.FillRect(x, 0, 6, 480, t.shade);
  c.FillRect(leftOfField ? x + 4 : x + 1, 0, 1, 480, t.accent);
  c.FillRect(leftOfField ? x + 2 : x + 3, 0, 1, 480, Shade(t.accent, 0.5));
  for (int y = 8; y < 480; y += 24) c.FillRect(x + 1, y, 4, 3, t.lit);
}

Canvas MakeWallpaper(int index) {
  const WallTheme& t = THEMES[index];
  Canvas c(640, 480);
  DrawSidePanel(c, 0, t, 11 + index);
  DrawSidePanel(c, 500, t, 29 + index);
  DrawRail(c, 134, t, true);
  DrawRail(c, 500, t, false);
  if (t.motif == 0)
    for (int side = 0; side < 2; ++side) {
      int x0 = side ? 506 : 0;
      for (int y = 420; y < 434; ++y)
        for (int x = 0; x < 134; ++x) c.Set(x0 + x, y, ((x + y) / 7) % 2 ? t.accent : t.shade);
    }

  // The name down the left panel, engraved into the plates.
  TextStyle engraved;
  engraved.capHeight = 40;
  engraved.top = Mix(t.lit, pal::WHITE, 0.25);
  engraved.bottom = t.lit;
  engraved.outline = t.shade;
  engraved.outlineWidth = 2;
  int w = TextWidth("VELMORA", engraved);
  Canvas line(w + 8, 56);
  DrawText(line, 4, 8, "VELMORA", engraved);
  Canvas up = line.Rotate90(3);
  c.Blit(up, 67 - up.w / 2, 240 - up.h / 2);

  // Emblem on the right panel: the two players' colours side by side.
  DrawCutPanel(c, 534, 40, 72, 72, 12, t.shade, t.accent);
  DrawShipArt(c, 552, 76, 28, 0, pal::P1);
  DrawShipArt(c, 588, 76, 28, 1, pal::P2);

  // A plain dark spot for the frame-rate figure, drawn at 596, 468 and leftward.
  c.FillRect(520, 462, 110, 18, pal::INK);
  c.FillRect(520, 462, 110, 1, t.lit);
  TextStyle fps;
  fps.capHeight = 6;
  fps.top = fps.bottom = t.lit;
  fps.outline = MAGENTA;
  DrawText(c, 526, 471, "FPS", fps);
  // The field window itself stays clear.
  c.FillRect(140, 0, 360, 480, MAGENTA);
  return c;
}

bool GenerateWallpapers(const GenContext& ctx) {
  bool ok = true;
  for (int i = 0; i < 3; ++i) ok = SavePicture(ctx, "dat/wp0" + std::to_string(i + 1) + ".bmp", MakeWallpaper(i)) && ok;
  return ok;
}

}  // namespace

GEN_STEP(GenerateWallpapers);
