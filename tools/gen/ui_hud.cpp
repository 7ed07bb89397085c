// The HUD pictures: the text atlas f.bmp that every label, strip and digit of
// the HUD is cut from, the big continue digits, the bomb-maximum banner and
// the boss warning banner.
#include <algorithm>
#include <string>

#include "font.h"
#include "gen.h"
#include "ui_art.h"

namespace {

// Name-entry symbols in atlas order: "-" (the empty initial), A..Z, ".", blank.
std::string NameSymbol(int i) {
  if (i == 0) return "-";
  if (i >= 1 && i <= 26) return std::string(1, static_cast<char>('A' + i - 1));
  if (i == 27) return ".";
  return "";
}

TextStyle SmallDigitStyle() {
  TextStyle s;
  s.face = Face::Mono;
  s.capHeight = 9;
  s.top = pal::WHITE;
  s.bottom = Rgb(176, 200, 255);
  return s;
}

TextStyle LabelStyle(Color top, Color bottom) { return GradientStyle(8, top, bottom); }

TextStyle StripStyle(Color top, Color bottom, int cap = 11) { return GradientStyle(cap, top, bottom); }

// A 12 x 24 cell on a plate: plain (dark) or highlighted (red, the colour of
// player index 0, who is always the one naming the entry).
void DrawPlateCell(Canvas& c, int x, int y, const std::string& glyph, bool highlighted) {
  Color face = highlighted ? pal::P1_LO : pal::NIGHT;
  Color rule = highlighted ? pal::P1 : pal::PLATE_HI;
  c.FillRect(x, y, 12, 24, face);
  c.FillRect(x, y, 12, 1, rule);
  c.FillRect(x, y + 23, 12, 1, highlighted ? Shade(pal::P1_LO, 0.6) : pal::PLATE_LO);
  if (glyph.empty()) return;
  TextStyle s;
  s.face = Face::Mono;
  s.capHeight = 13;
  s.outline = MAGENTA;
  s.top = pal::WHITE;
  s.bottom = highlighted ? pal::GOLD : Rgb(160, 190, 255);
  DrawGlyphInCell(c, x, y + 1, 12, 22, glyph, s);
}

void DrawLifeIcon(Canvas& c, int x, int y, int cell, Color accent) {
  Canvas icon(24, 24);
  DrawShipArt(icon, 12, 12.5, 20, 0, accent, 0.45);
  // The glint sweeps across the hull on cells 1 to 3.
  if (cell >= 1 && cell <= 3) {
    double g = 4 + (cell - 1) * 7.0;
    for (int yy = 0; yy < 24; ++yy)
      for (int xx = 0; xx < 24; ++xx) {
        Color col = icon.Get(xx, yy);
        if (col == MAGENTA || col == pal::INK) continue;
        double d = xx + yy * 0.5 - 6 - g;
        if (d > -1.5 && d < 1.5) icon.Set(xx, yy, Mix(col, pal::WHITE, 0.75));
      }
  }
  c.Blit(icon, x, y);
}

void DrawBombPip(Canvas& c, int x, int y) {
  // The pips stand 12 px apart in 24 px cells, so the bomb keeps to the left
  // 12 columns and never covers its neighbour or the item gauge.
  Canvas pip(24, 24);
  pip.FillPolygon({{2.5, 18}, {10.5, 18}, {11.5, 22}, {1.5, 22}}, Rgb(150, 60, 30));
  pip.FillEllipse(6.5, 11, 4.5, 8, Rgb(210, 80, 40));
  pip.FillEllipse(5.5, 9.5, 2.8, 6, Rgb(255, 150, 70));
  pip.FillEllipse(4.8, 7, 1.2, 2.5, Rgb(255, 236, 200));
  pip.FillRect(3, 13, 7, 2, pal::GOLD);
  pip.Outline(pal::INK);
  c.Blit(pip, x, y);
}

void DrawGaugeCell(Canvas& c, int x, int y) {
  for (int yy = 1; yy <= 10; ++yy) {
    Color col = Mix(Rgb(190, 255, 220), Rgb(30, 170, 120), (yy - 1) / 9.0);
    c.FillRect(x, y + yy, 5, 1, col);
  }
  c.FillRect(x, y + 1, 1, 10, Rgb(220, 255, 236));
}

void DrawBottomBar(Canvas& c, int x, int y) {
  c.FillRect(x, y, 360, 24, pal::PLATE);
  c.FillRect(x, y, 360, 1, pal::STEEL);
  // Each player's half: a tray for the bomb pips and a recessed gauge slot of
  // two rows of eighteen cells.
  for (int half = 0; half < 2; ++half) {
    int pip0 = half == 0 ? 0 : 190, gauge0 = half == 0 ? 60 : 250;
    c.FillRect(x + pip0, y + 2, 60, 21, pal::PLATE_LO);
    c.FillRect(x + gauge0 - 1, y + 1, 110, 23, pal::INK);
    c.FillRect(x + gauge0, y + 11, 108, 2, pal::PLATE_LO);
    c.FillRect(x + gauge0 - 1, y + 1, 110, 1, pal::STEEL_LO);
    // Dim marks where the eighteen cells of each row will light up.
    for (int i = 0; i < 18; ++i) {
      c.FillRect(x + gauge0 + 6 * i, y + 1, 5, 10, Rgb(28, 34, 70));
      c.FillRect(x + gauge0 + 6 * i, y + 13, 5, 10, Rgb(28, 34, 70));
    }
  }
  // A divider between the halves, in both players' colours.
  c.FillRect(x + 176, y + 3, 3, 18, pal::P1_LO);
  c.FillRect(x + 181, y + 3, 3, 18, pal::P2_LO);
}

void DrawBossGaugeFrame(Canvas& c, int x, int y) {
  // The bar is filled under this frame across x 6..357, rows 4..15, so the
  // inside stays key-coloured.
  c.FillRect(x + 3, y + 1, 357, 3, pal::INK);
  c.FillRect(x + 3, y + 16, 357, 3, pal::INK);
  c.FillRect(x + 3, y + 1, 3, 18, pal::INK);
  c.FillRect(x + 358, y + 1, 2, 18, pal::INK);
  c.FillRect(x + 4, y + 2, 355, 1, pal::STEEL_HI);
  c.FillRect(x + 4, y + 3, 356, 1, pal::STEEL);
  c.FillRect(x + 4, y + 16, 356, 1, pal::STEEL);
  c.FillRect(x + 4, y + 17, 356, 1, pal::STEEL_LO);
  c.FillRect(x + 4, y + 2, 1, 16, pal::STEEL_HI);
  c.FillRect(x + 5, y + 3, 1, 14, pal::STEEL);
  c.FillRect(x + 358, y + 3, 1, 14, pal::STEEL);
  c.FillRect(x + 359, y + 2, 1, 16, pal::STEEL_LO);
  // Ticks under the bar every eighth of its length.
  for (int k = 0; k <= 8; ++k) {
    int tx = x + 6 + k * 44 - (k == 8 ? 1 : 0);
    c.FillRect(tx - 1, y + 19, 3, k % 2 == 0 ? 4 : 3, pal::INK);
    c.FillRect(tx, y + 19, 1, k % 2 == 0 ? 3 : 2, pal::STEEL_HI);
  }
}

Canvas MakeFrameAtlas() {
  Canvas f(480, 480);
  // Small digits, 12 x 12 at (12 d, 0).
  for (int d = 0; d < 10; ++d) DrawGlyphInCell(f, 12 * d, 0, 12, 12, std::to_string(d), SmallDigitStyle());
  // Name-entry symbols, plain at y 48 and highlighted at y 72.
  for (int i = 0; i < 29; ++i) {
    DrawPlateCell(f, 12 * i, 48, NameSymbol(i), false);
    DrawPlateCell(f, 12 * i, 72, NameSymbol(i), true);
  }
  // Tall digits, plain at y 96 and highlighted at y 120.
  for (int d = 0; d < 10; ++d) {
    DrawPlateCell(f, 12 * d, 96, std::to_string(d), false);
    DrawPlateCell(f, 12 * d, 120, std::to_string(d), true);
  }
  // Life icons: cells 0-3 player index 0, cell 4 spare, cells 5-8 index 1.
  for (int cell = 0; cell < 4; ++cell) {
    DrawLifeIcon(f, 24 * cell, 192, cell, pal::P1);
    DrawLifeIcon(f, 120 + 24 * cell, 192, cell, pal::P2);
  }
  DrawLifeIcon(f, 96, 192, 0, pal::P1);
  DrawBossGaugeFrame(f, 0, 216);

  DrawStrip(f, 0, 240, 360, 24, pal::PLATE, pal::GOLD);
  DrawTextInBox(f, 0, 240, 360, 24, "HIGH SCORE RANKING", StripStyle(pal::WHITE, pal::GOLD));

  DrawBottomBar(f, 0, 264);

  DrawStrip(f, 0, 288, 360, 24, pal::PLATE, pal::CYAN);
  DrawTextInBox(f, 0, 288, 360, 24, "CONTINUE?   PRESS START", StripStyle(pal::WHITE, pal::CYAN));

  DrawStrip(f, 0, 312, 360, 24, Rgb(48, 14, 22), pal::P1);
  DrawTextInBox(f, 0, 312, 360, 24, "GAME OVER", StripStyle(pal::WHITE, pal::P1_HI, 13));

  // Stage-clear tally header, over the count columns and the item icons.
  DrawStrip(f, 0, 360, 360, 24, pal::PLATE, pal::STEEL_HI);
  DrawText(f, TALLY_P1_RIGHT, 366, "1P", [] {
    TextStyle s = StripStyle(pal::P1_HI, pal::P1);
    s.align = Align::Right;
    return s;
  }());
  DrawText(f, TALLY_ICON_CENTRE, 366, "ITEMS", [] {
    TextStyle s = StripStyle(pal::WHITE, pal::GOLD);
    s.align = Align::Center;
    return s;
  }());
  DrawText(f, TALLY_P2_RIGHT, 366, "2P", [] {
    TextStyle s = StripStyle(pal::P2_HI, pal::P2);
    s.align = Align::Right;
    return s;
  }());

  // Stage bonus: a band over the top 18 rows only; the bonus figures are
  // centred on the strip's bottom edge and must show through below it.
  DrawStrip(f, 0, 384, 360, 18, pal::PLATE, pal::STEEL_HI);
  DrawTextInBox(f, 0, 384, 360, 18, "STAGE BONUS", StripStyle(pal::WHITE, pal::GOLD, 10));

  // Ranking header over the columns of the ranking rows.
  DrawStrip(f, 0, 408, 360, 24, pal::PLATE, pal::GOLD);
  {
    TextStyle s = StripStyle(pal::WHITE, pal::PALE, 8);
    s.align = Align::Center;
    DrawText(f, 24, 416, "NO.", s);
    DrawText(f, 78, 416, "NAME", s);
    TextStyle small = s;
    small.capHeight = 7;
    DrawText(f, 155, 417, "SHIP", small);
    DrawText(f, 181, 417, "OPT", small);
    s.align = Align::Right;
    DrawText(f, 349, 416, "SCORE", s);
  }

  DrawBombPip(f, 0, 432);
  // Ranking icons on dark plates: ships at (24 (ship + 1), 432), options at
  // (24 (option + 1), 456).
  for (int ship = 0; ship < 2; ++ship) {
    int x = 24 * (ship + 1);
    DrawPanel(f, x, 432, 24, 24, pal::NIGHT, pal::PLATE_HI, pal::PLATE_LO);
    DrawShipArt(f, x + 12, 444, 20, ship, pal::P1);
  }
  for (int opt = 0; opt < 3; ++opt) {
    int x = 24 * (opt + 1);
    DrawPanel(f, x, 456, 24, 24, pal::NIGHT, pal::PLATE_HI, pal::PLATE_LO);
    DrawOptionArt(f, x + 12, 468, 17, opt);
  }
  DrawGaugeCell(f, 0, 468);

  // Right column: labels.
  DrawTextInBox(f, 360, 0, 96, 12, "HI-SCORE", LabelStyle(pal::WHITE, pal::GOLD));
  DrawTextInBox(f, 360, 24, 108, 12, "GAME OVER", LabelStyle(pal::WHITE, pal::AMBER));
  DrawTextInBox(f, 360, 48, 108, 12, "1P PAUSE", LabelStyle(pal::P1_HI, pal::P1));
  DrawTextInBox(f, 360, 60, 108, 12, "2P PAUSE", LabelStyle(pal::P2_HI, pal::P2));
  {
    TextStyle s = LabelStyle(pal::WHITE, pal::PALE);
    s.align = Align::Left;
    DrawTextInBox(f, 360, 72, 48, 12, "STAGE", s, 1);
    TextStyle p1 = LabelStyle(pal::P1_HI, pal::P1);
    p1.align = Align::Left;
    DrawTextInBox(f, 360, 168, 96, 12, "PLAYER 1", p1, 1);
    TextStyle p2 = LabelStyle(pal::P2_HI, pal::P2);
    p2.align = Align::Left;
    DrawTextInBox(f, 360, 180, 96, 12, "PLAYER 2", p2, 1);
  }
  // "DIFFICULTY" ends short of its last 12 columns, which the name overlaps.
  {
    TextStyle s = StripStyle(pal::WHITE, pal::PALE, 9);
    s.align = Align::Right;
    DrawTextInBox(f, 360, 216, 84, 24, "DIFFICULTY", s, 2);
  }
  const char* names[4] = {"EASY", "NORMAL", "HARD", "MANIAC"};
  const Color tops[4] = {Rgb(200, 255, 200), Rgb(200, 240, 255), Rgb(255, 230, 170), Rgb(255, 190, 180)};
  const Color bottoms[4] = {pal::GREEN, pal::CYAN, pal::AMBER, pal::P1};
  for (int d = 0; d < 4; ++d) {
    TextStyle s = StripStyle(tops[d], bottoms[d], 11);
    s.align = Align::Left;
    DrawTextInBox(f, 360, 264 + 24 * d, 96, 24, names[d], s, 3);
  }
  return f;
}

// The continue countdown digits, shown four times enlarged.
Canvas MakeBigDigits() {
  Canvas c(240, 24);
  TextStyle s;
  s.face = Face::Mono;
  s.capHeight = 19;
  s.top = pal::WHITE;
  s.bottom = pal::AMBER;
  for (int d = 0; d < 10; ++d) DrawGlyphInCell(c, 24 * d, 0, 24, 24, std::to_string(d), s);
  return c;
}

// "BOMB MAX": four blink frames and the steady picture past the maximum.
Canvas MakeBombMax() {
  Canvas c(180, 120);
  const Color blink[4] = {pal::WHITE, pal::GOLD, pal::AMBER, pal::GOLD};
  for (int cell = 0; cell < 5; ++cell) {
    int y = 24 * cell;
    DrawPanel(c, 0, y, 180, 24, pal::PLATE, cell < 4 ? blink[cell] : pal::STEEL_HI, pal::PLATE_LO);
    c.FillRect(1, y + 1, 178, 1, pal::PLATE_HI);
    for (int i = 0; i < 3; ++i) DrawBombPip(c, 2 + 11 * i, y);
    TextStyle s;
    s.capHeight = 12;
    s.top = cell < 4 ? blink[cell] : pal::WHITE;
    s.bottom = cell < 4 ? Shade(blink[cell], 0.8) : pal::GOLD;
    s.align = Align::Center;
    DrawTextInBox(c, 34, y, 146, 24, cell < 4 ? "BOMB MAX" : "BOMB MAX+", s);
  }
  return c;
}

// The boss warning: stretched from nothing to full width, so it is all content.
Canvas MakeWarningBanner() {
  Canvas c(360, 80);
  c.FillRect(0, 0, 360, 80, Rgb(70, 8, 12));
  for (int y = 0; y < 80; ++y) {
    if (y >= 12 && y < 68) continue;
    for (int x = 0; x < 360; ++x) {
      int band = ((x + (y < 40 ? y : 80 - y)) / 10) & 1;
      c.Set(x, y, band ? Rgb(255, 208, 40) : Rgb(20, 16, 20));
    }
  }
  c.FillRect(0, 12, 360, 2, pal::INK);
  c.FillRect(0, 66, 360, 2, pal::INK);
  c.FillRect(0, 14, 360, 1, Rgb(200, 40, 40));
  c.FillRect(0, 65, 360, 1, Rgb(200, 40, 40));
  TextStyle big;
  big.capHeight = 30;
  big.top = pal::WHITE;
  big.bottom = Rgb(255, 120, 90);
  big.outlineWidth = 2;
  big.align = Align::Center;
  DrawText(c, 180, 19, "WARNING", big);
  TextStyle small;
  small.capHeight = 8;
  small.top = small.bottom = Rgb(255, 210, 170);
  small.align = Align::Center;
  DrawText(c, 180, 54, "A HUGE ENEMY IS APPROACHING", small);
  return c;
}

bool GenerateHudPictures(const GenContext& ctx) {
  return SavePictures(ctx, {{"dat/f.bmp", MakeFrameAtlas},
                            {"dat/font4.bmp", MakeBigDigits},
                            {"dat/maxmum.bmp", MakeBombMax},
                            {"dat/warning0.bmp", MakeWarningBanner}});
}

}  // namespace

GEN_STEP(GenerateHudPictures);
