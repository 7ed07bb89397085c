// The menu pictures: the title t.bmp, the ship-select atlas psel.bmp and the
// scrolling menu backdrop pselbg.bmp.
#include <algorithm>
#include <cmath>
#include <string>

#include "font.h"
#include "gen.h"
#include "ui_art.h"

namespace {

// The ships' own trim colours, as on their flying sprites.
constexpr Color SWIFT_TRIM = Rgb(244, 216, 128);
constexpr Color WARDEN_TRIM = Rgb(220, 255, 240);

// ---------------------------------------------------------------------------
// Title. Mostly key colour: the backdrop scrolls behind it, the HUD sits on
// its top 48 rows and the ranking covers its middle for part of each cycle.

void DrawLogoWings(Canvas& c, int cx, int cy) {
  // Two swept wings behind the name, edged in the two players' colours.
  for (int side = -1; side <= 1; side += 2) {
    auto P = [&](double x, double y) { return Pt{cx + side * x, cy + y}; };
    Color edge = side < 0 ? pal::P1 : pal::P2;
    c.FillPolygon({P(8, -40), P(176, 6), P(178, 14), P(110, 12), P(40, 34), P(8, 30)}, edge);
    c.FillPolygon({P(10, -34), P(166, 4), P(108, 6), P(40, 28), P(10, 24)}, pal::STEEL_LO);
    c.FillPolygon({P(12, -28), P(140, 0), P(104, 1), P(40, 20), P(12, 16)}, pal::STEEL);
  }
  c.FillPolygon({{cx - 10.0, cy - 52.0}, {cx + 10.0, cy - 52.0}, {cx + 14.0, cy + 36.0}, {cx - 14.0, cy + 36.0}},
                pal::STEEL_HI);
}

Canvas MakeTitle() {
  Canvas c(360, 480);
  Canvas logo(360, 200);
  DrawLogoWings(logo, 180, 92);
  DrawShipArt(logo, 180, 38, 44, 0, pal::P1);
  logo.Outline(pal::INK);
  c.Blit(logo, 0, 80);
  TextStyle name = GradientStyle(46, pal::WHITE, Rgb(90, 170, 255));
  name.outlineWidth = 2;
  name.shadow = pal::INK;
  DrawText(c, 180, 156, "VELMORA", name);
  TextStyle tag = GradientStyle(9, pal::GOLD, pal::AMBER);
  DrawText(c, 180, 224, "DEFENDERS OF THE LAST SKY", tag);

  TextStyle start = GradientStyle(15, pal::WHITE, pal::GOLD);
  start.outlineWidth = 2;
  DrawText(c, 180, 398, "PRESS START", start);
  TextStyle help = GradientStyle(8, pal::PALE, pal::PALE);
  DrawText(c, 180, 428, "\u2191\u2193 DIFFICULTY      \u2190\u2192 STAGE", help);
  DrawText(c, 180, 446, "PAD 2 JOINS WITH TWO CREDITS", GradientStyle(7, pal::PALE, pal::PALE));
  return c;
}

// ---------------------------------------------------------------------------
// Ship select atlas.

struct ShipFacts {
  double speed, slow;
  const char* volley;
  const char* focused;
};
constexpr ShipFacts SHIP_FACTS[2] = {{6.0, 3.0, "NARROW FORWARD VOLLEY", "FOCUSED: LASER"},
                                     {4.5, 2.0, "WIDE FAN OF UP TO 7 SHOTS", "FOCUSED: PARALLEL SHOTS"}};

struct OptionFacts {
  const char* line1;
  const char* line2;
};
constexpr OptionFacts OPTION_FACTS[3] = {{"CIRCLES YOU", "STRAIGHT SHOTS"},
                                         {"FOLLOWS YOU", "HOMING NEEDLES"},
                                         {"STAYS CLOSE", "HUNTING ORBS"}};

// A row of twelve half-unit segments for a speed.
void DrawMeter(Canvas& c, int x, int y, const char* label, double value, Color lit) {
  TextStyle s = GradientStyle(6, pal::PALE, pal::PALE, Align::Left);
  s.outline = MAGENTA;
  DrawText(c, x, y + 1, label, s);
  int lit2 = static_cast<int>(std::lround(value * 2));
  for (int k = 0; k < 12; ++k) {
    int sx = x + 40 + k * 7;
    c.FillRect(sx, y, 6, 8, k < lit2 ? lit : pal::PLATE_LO);
    if (k < lit2) c.FillRect(sx, y, 6, 2, Mix(lit, pal::WHITE, 0.5));
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", value);
  DrawText(c, x + 40 + 12 * 7 + 2, y + 1, buf, s);
}

// The portrait of ship s: its column of the atlas from row 48 to row 528.
// Rows 48..120 and 336..528 stay clear for the labels and option pictures
// drawn over the portrait.
void DrawPortrait(Canvas& c, int s) {
  int x0 = 180 * s;
  DrawCutPanel(c, x0 + 6, 124, 168, 206, 10, pal::PLATE, pal::STEEL);
  c.FillRect(x0 + 12, 130, 156, 128, pal::NIGHT);
  // Speed lines behind the craft.
  Scatter rnd(17 + s);
  for (int k = 0; k < 14; ++k) {
    int lx = x0 + 16 + rnd.Below(148), ly = 134 + rnd.Below(100), len = 10 + rnd.Below(18);
    c.FillRect(lx, ly, 1, len, pal::PLATE_HI);
  }
  DrawShipArt(c, x0 + 90, 194, 112, s, s == 0 ? SWIFT_TRIM : WARDEN_TRIM);
  const ShipFacts& f = SHIP_FACTS[s];
  DrawMeter(c, x0 + 14, 266, "SPEED", f.speed, pal::GOLD);
  DrawMeter(c, x0 + 14, 278, "FOCUS", f.slow, pal::CYAN);
  TextStyle note = GradientStyle(7, pal::WHITE, pal::PALE);
  DrawTextInBox(c, x0 + 8, 292, 164, 16, f.volley, note);
  DrawTextInBox(c, x0 + 8, 308, 164, 16, f.focused, note);
}

void DrawOptionCard(Canvas& c, int x, int y, int o) {
  // Kept within x 12..84 of the cell: the other player's column starts 84 px
  // right of the first player's picture, and its option label sits over the
  // right-hand 24 px of the second player's picture.
  DrawCutPanel(c, x + 12, y + 4, 72, 88, 8, pal::PLATE, pal::STEEL);
  DrawOptionArt(c, x + 48, y + 34, 44, o);
  TextStyle s = GradientStyle(6, pal::WHITE, pal::PALE);
  s.outline = MAGENTA;
  DrawTextInBox(c, x + 14, y + 62, 68, 12, OPTION_FACTS[o].line1, s);
  DrawTextInBox(c, x + 14, y + 74, 68, 12, OPTION_FACTS[o].line2, s);
}

void DrawBanner(Canvas& c, int x, int y, const char* text, Color edge, Color top, Color bottom) {
  DrawCutPanel(c, x + 2, y + 1, 176, 22, 6, pal::PLATE, edge);
  DrawTextInBox(c, x + 8, y, 164, 24, text, GradientStyle(10, top, bottom));
}

Canvas MakeSelectAtlas() {
  Canvas c(640, 528);
  // Header: its lower half is also the top of both portraits, so it stays clear.
  DrawStrip(c, 0, 6, 360, 36, pal::PLATE, pal::GOLD);
  TextStyle head = GradientStyle(16, pal::WHITE, pal::GOLD);
  head.outlineWidth = 2;
  DrawTextInBox(c, 0, 6, 360, 36, "SELECT YOUR SHIP", head);
  for (int s = 0; s < 2; ++s) DrawPortrait(c, s);

  TextStyle p1 = GradientStyle(12, pal::P1_HI, pal::P1, Align::Left);
  TextStyle p2 = GradientStyle(12, pal::P2_HI, pal::P2, Align::Left);
  DrawTextInBox(c, 360, 0, 96, 24, "PLAYER 1", p1, 6);
  DrawTextInBox(c, 360, 24, 96, 24, "PLAYER 2", p2, 6);
  // The option label and name end at the right of their box, next to the
  // picture, and leave their left 24 px clear.
  TextStyle optLabel = GradientStyle(9, pal::PALE, pal::PALE, Align::Right);
  DrawTextInBox(c, 384, 48, 72, 24, "OPTION", optLabel, 4);
  TextStyle optName = GradientStyle(12, pal::WHITE, pal::GOLD, Align::Right);
  for (int o = 0; o < 3; ++o) {
    DrawTextInBox(c, 384, 72 + 24 * o, 72, 24, OPTION_NAMES[o], optName, 4);
    DrawOptionCard(c, 360, 144 + 96 * o, o);
  }
  TextStyle shipName = GradientStyle(14, pal::WHITE, pal::GOLD, Align::Left);
  shipName.outlineWidth = 2;
  for (int s = 0; s < 2; ++s) DrawTextInBox(c, 456, 24 * s, 120, 24, SHIP_NAMES[s], shipName, 8);

  DrawBanner(c, 456, 48, "SELECT SHIP", pal::CYAN, pal::WHITE, pal::CYAN);
  DrawBanner(c, 456, 72, "SELECT OPTION", pal::CYAN, pal::WHITE, pal::CYAN);
  DrawBanner(c, 456, 96, "PRESS START TO JOIN", pal::GOLD, pal::WHITE, pal::GOLD);
  DrawBanner(c, 456, 120, "INSERT COIN", pal::STEEL, pal::PALE, pal::STEEL);
  DrawBanner(c, 456, 144, "READY!", pal::GREEN, pal::WHITE, pal::GREEN);
  return c;
}

// ---------------------------------------------------------------------------
// Menu backdrop: a dim grid with stars, seamless every 360 px across (the
// last 140 columns repeat the first) and every 480 rows down. It is always
// shown half transparent, often twice over itself, so it stays low-contrast.

Canvas MakeBackdrop() {
  Canvas tile(360, 480, Rgb(10, 14, 36));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 360; ++x) {
      // A slow diagonal shimmer in the base.
      int band = ((x + y) / 30) % 4;
      if (band == 0) tile.Set(x, y, Rgb(12, 17, 42));
    }
  for (int gx = 0; gx < 360; gx += 40) tile.FillRect(gx, 0, 1, 480, Rgb(20, 30, 68));
  for (int gy = 0; gy < 480; gy += 40) tile.FillRect(0, gy, 360, 1, Rgb(20, 30, 68));
  for (int gy = 0; gy < 480; gy += 40)
    for (int gx = 0; gx < 360; gx += 40) {
      tile.FillRect(gx - 2, gy, 5, 1, Rgb(40, 56, 110));
      tile.FillRect(gx, gy - 2, 1, 5, Rgb(40, 56, 110));
    }
  // The crosses at x 0 and y 0 reach past the edges; draw their other halves.
  for (int gy = 0; gy < 480; gy += 40) tile.FillRect(358, gy, 2, 1, Rgb(40, 56, 110));
  for (int gx = 0; gx < 360; gx += 40) tile.FillRect(gx, 478, 1, 2, Rgb(40, 56, 110));
  Scatter rnd(5);
  for (int k = 0; k < 140; ++k) {
    int x = rnd.Below(360), y = rnd.Below(480), b = rnd.Below(3);
    Color col = b == 0 ? Rgb(70, 84, 140) : b == 1 ? Rgb(110, 124, 180) : Rgb(160, 170, 220);
    tile.Set(x, y, col);
    if (b == 2) {
      tile.Set((x + 1) % 360, y, Rgb(60, 70, 130));
      tile.Set((x + 359) % 360, y, Rgb(60, 70, 130));
      tile.Set(x, (y + 1) % 480, Rgb(60, 70, 130));
      tile.Set(x, (y + 479) % 480, Rgb(60, 70, 130));
    }
  }
  Canvas c(500, 480);
  c.Blit(tile, 0, 0);
  c.Blit(tile.Crop(0, 0, 140, 480), 360, 0);
  return c;
}

bool GenerateMenuPictures(const GenContext& ctx) {
  return SavePictures(ctx, {{"dat/t.bmp", MakeTitle},
                            {"dat/psel.bmp", MakeSelectAtlas},
                            {"dat/pselbg.bmp", MakeBackdrop}});
}

}  // namespace

GEN_STEP(GenerateMenuPictures);
