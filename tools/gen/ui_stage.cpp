// Pictures of the stage opening and the stage clear: the launch briefing
// (ship and option cards, message window and its lines), the two-player
// result, the stage-clear screens and the digit and letter sprite sheets.
#include <algorithm>
#include <cmath>
#include <string>

#include "font.h"
#include "gen.h"
#include "ui_art.h"

namespace {

// ---------------------------------------------------------------------------
// Stage opening.

constexpr const char* SHIP_SUMMARY[2] = {"FAST FRAME - NARROW VOLLEY - LASER WHEN FOCUSED",
                                         "STEADY FRAME - WIDE FAN - PARALLEL WHEN FOCUSED"};
constexpr const char* SHIP_TIP[2] = {"HOLD SLOW TO FOCUS YOUR FIRE INTO A LASER.",
                                     "HOLD SLOW TO GATHER YOUR FAN INTO PARALLEL SHOTS."};
constexpr const char* OPTION_TIP[3] = {"ORBIT CIRCLES YOU AND SWINGS AWAY FROM YOUR MOVE.",
                                       "TRAIL FOLLOWS YOUR PATH; ITS NEEDLES HOME IN ONCE.",
                                       "SEEKER STAYS CLOSE; ITS ORBS KEEP HUNTING TARGETS."};
constexpr const char* SHIP_STATS[2][2] = {{"SPEED 6.0", "FOCUS 3.0"}, {"SPEED 4.5", "FOCUS 2.0"}};

// One card per ship type. Only the top 96 rows show: the option cards and
// the message window cover the rest.
Canvas MakeShipCards() {
  Canvas c(360, 192);
  for (int s = 0; s < 2; ++s) {
    int x = 180 * s;
    DrawCutPanel(c, x + 4, 6, 172, 86, 10, pal::PLATE, pal::STEEL);
    c.FillRect(x + 12, 12, 64, 74, pal::NIGHT);
    DrawShipArt(c, x + 44, 49, 60, s, s == 0 ? Rgb(244, 216, 128) : Rgb(220, 255, 240));
    TextStyle name = GradientStyle(15, pal::WHITE, pal::GOLD, Align::Left);
    name.outlineWidth = 2;
    DrawTextInBox(c, x + 82, 14, 92, 26, SHIP_NAMES[s], name, 2);
    TextStyle stat = GradientStyle(7, pal::PALE, pal::PALE, Align::Left);
    DrawTextInBox(c, x + 82, 44, 92, 14, SHIP_STATS[s][0], stat, 2);
    DrawTextInBox(c, x + 82, 58, 92, 14, SHIP_STATS[s][1], stat, 2);
    DrawTextInBox(c, x + 82, 72, 92, 14, s == 0 ? "LASER" : "7-WAY FAN",
                  GradientStyle(7, pal::CYAN, pal::CYAN, Align::Left), 2);
  }
  return c;
}

// One card per option type; only the top 72 rows show above the window.
Canvas MakeOptionCards() {
  Canvas c(216, 120);
  for (int o = 0; o < 3; ++o) {
    int x = 72 * o;
    DrawCutPanel(c, x + 2, 2, 68, 68, 8, pal::PLATE, pal::STEEL);
    DrawOptionArt(c, x + 36, 28, 38, o);
    DrawTextInBox(c, x + 4, 52, 64, 14, OPTION_NAMES[o], GradientStyle(8, pal::WHITE, pal::GOLD));
  }
  return c;
}

// The message window; its two text lines are drawn over it.
Canvas MakeMessageWindow() {
  Canvas c(360, 96);
  DrawCutPanel(c, 0, 0, 360, 96, 8, pal::STEEL_LO, pal::STEEL_HI);
  DrawCutPanel(c, 3, 3, 354, 90, 6, pal::PLATE, pal::STEEL);
  c.FillRect(12, 47, 336, 1, pal::PLATE_HI);
  return c;
}

// A message line: a heading with a line under it, or two plain lines.
void DrawMessage(Canvas& c, int y, const std::string& head, const std::string& body, bool heading) {
  if (heading) {
    TextStyle h = GradientStyle(12, pal::WHITE, pal::GOLD);
    DrawTextInBox(c, 10, y + 4, 340, 20, head, h);
    DrawTextInBox(c, 10, y + 26, 340, 16, body, GradientStyle(7, pal::PALE, pal::PALE));
  } else {
    DrawTextInBox(c, 10, y + 6, 340, 16, head, GradientStyle(8, pal::WHITE, pal::PALE));
    DrawTextInBox(c, 10, y + 26, 340, 16, body, GradientStyle(8, pal::CYAN, pal::CYAN));
  }
}

// Lines 0-5: ship 3 S + option O for one player; 6-11 the matching tips;
// 12 and 13 the two-player lines.
Canvas MakeMessageLines() {
  Canvas c(360, 672);
  for (int s = 0; s < 2; ++s)
    for (int o = 0; o < 3; ++o) {
      int i = 3 * s + o;
      DrawMessage(c, 48 * i, std::string(SHIP_NAMES[s]) + " + " + OPTION_NAMES[o], SHIP_SUMMARY[s], true);
      DrawMessage(c, 48 * (6 + i), OPTION_TIP[o], SHIP_TIP[s], false);
    }
  DrawMessage(c, 48 * 12, "TWO PILOTS LAUNCH!", "1P FLIES RED, 2P FLIES BLUE - GOOD LUCK!", true);
  DrawMessage(c, 48 * 13, "SHARE THE ITEMS - BOMBS CANCEL BULLETS.", "THE BIGGER STAGE BONUS WINS THE STAGE.", false);
  return c;
}

// ---------------------------------------------------------------------------
// Stage clear.

// Two-player result: cells 0/1 "1P WIN"/"1P LOSE" on the left half, 2/3 the
// same for 2P on the right half, 4/5 a draw. The top 8 rows stay clear for the
// bonus figures just above.
Canvas MakeResults() {
  Canvas c(360, 216);
  for (int cell = 0; cell < 6; ++cell) {
    int x = 180 * (cell % 2), y = 72 * (cell / 2);
    bool p2 = cell == 2 || cell == 3 || cell == 5;
    bool draw = cell >= 4;
    bool win = cell == 0 || cell == 2;
    Color edge = p2 ? pal::P2 : pal::P1;
    // Full width, so the two halves meet with no gap.
    DrawCutPanel(c, x, y + 10, 180, 60, 10, draw ? pal::PLATE : (p2 ? Shade(pal::P2_LO, 0.5) : Shade(pal::P1_LO, 0.5)),
                 draw ? pal::STEEL_HI : edge);
    if (draw) {
      TextStyle t = GradientStyle(20, pal::WHITE, pal::PALE);
      t.outlineWidth = 2;
      DrawTextInBox(c, x, y + 10, 180, 60, "DRAW", t);
      continue;
    }
    TextStyle who = GradientStyle(12, p2 ? pal::P2_HI : pal::P1_HI, edge, Align::Left);
    DrawTextInBox(c, x + 14, y + 14, 60, 18, p2 ? "2P" : "1P", who, 2);
    TextStyle big = win ? GradientStyle(22, pal::WHITE, pal::GOLD)
                        : GradientStyle(18, Rgb(170, 170, 190), Rgb(110, 110, 130));
    big.outlineWidth = 2;
    DrawTextInBox(c, x, y + 24, 180, 44, win ? "WIN!" : "LOSE", big);
  }
  return c;
}

struct ClearScene {
  Color skyTop, skyBottom, far, near, glow;
};
constexpr ClearScene CLEAR_SCENES[3] = {
    {Rgb(18, 24, 58), Rgb(150, 84, 56), Rgb(30, 52, 34), Rgb(18, 30, 20), Rgb(255, 190, 90)},
    {Rgb(8, 16, 36), Rgb(30, 56, 80), Rgb(14, 34, 56), Rgb(8, 22, 40), Rgb(200, 230, 255)},
    {Rgb(6, 4, 16), Rgb(20, 12, 40), Rgb(40, 30, 70), Rgb(24, 16, 44), Rgb(200, 160, 255)},
};

void DrawGradient(Canvas& c, int y0, int y1, Color top, Color bottom) {
  for (int y = y0; y < y1; ++y) c.FillRect(0, y, c.w, 1, Mix(top, bottom, (y - y0) / std::max(1.0, y1 - y0 - 1.0)));
}

// A dim picture of the stage just cleared, with a calm dark panel in the
// middle where the tally is drawn, and the clear message near the bottom.
Canvas MakeClearScreen(int stage) {
  const ClearScene& sc = CLEAR_SCENES[stage];
  Canvas c(360, 480);
  Scatter rnd(101 + stage);
  DrawGradient(c, 0, 200, sc.skyTop, sc.skyBottom);
  DrawGradient(c, 200, 480, sc.skyBottom, sc.skyBottom);
  if (stage == 0) {
    // Sunset over hills, a works on the skyline, and fields.
    c.FillCircle(40, 132, 30, Rgb(230, 140, 70));
    c.FillCircle(40, 132, 25, Rgb(250, 180, 90));
    for (int x = 0; x < 360; ++x) {
      int hill = 150 + static_cast<int>(18 * std::sin(x * 0.021) + 10 * std::sin(x * 0.057 + 1));
      c.FillRect(x, hill, 1, 480 - hill, sc.far);
    }
    for (int k = 0; k < 7; ++k) {
      int bx = 20 + k * 48 + rnd.Below(12), bw = 24 + rnd.Below(16), bh = 20 + rnd.Below(30);
      c.FillRect(bx, 190 - bh, bw, bh + 10, sc.near);
      if (k % 2 == 0) c.FillRect(bx + 4, 190 - bh - 24, 5, 24, sc.near);
      for (int w = 0; w < 3; ++w) c.FillRect(bx + 4 + w * 7, 196 - bh, 3, 2, Shade(sc.glow, 0.7));
    }
    c.FillRect(0, 200, 360, 280, sc.near);
    // Furrows running to the horizon.
    for (int k = -12; k <= 12; ++k)
      c.ThickLine(180 + k * 6, 200, 180 + k * 60, 480, 1.5, Rgb(30, 48, 30));
  } else if (stage == 1) {
    // The moon over a calm sea, a carrier on the horizon.
    for (int k = 0; k < 50; ++k) c.Set(rnd.Below(360), rnd.Below(150), Rgb(120, 130, 160));
    c.FillCircle(42, 112, 22, Shade(sc.glow, 0.7));
    c.FillCircle(50, 106, 20, Mix(sc.skyTop, sc.skyBottom, 0.5));
    c.FillRect(0, 170, 360, 310, sc.far);
    for (int y = 174; y < 480; y += 6 + (y - 170) / 30)
      for (int x = (y * 7) % 23; x < 360; x += 30 + (y % 5) * 4) c.FillRect(x, y, 10 + (y - 170) / 20, 1, Rgb(40, 70, 100));
    c.FillPolygon({{220, 168}, {330, 168}, {322, 176}, {228, 176}}, sc.near);
    c.FillRect(290, 156, 12, 12, sc.near);
    c.FillRect(295, 148, 3, 8, sc.near);
  } else {
    // A planet's edge, a broken fortress drifting away, stars.
    for (int k = 0; k < 120; ++k) {
      int b = 60 + rnd.Below(120);
      c.Set(rnd.Below(360), rnd.Below(480), Rgb(b, b, b + 30));
    }
    c.FillCircle(300, 560, 300, sc.far);
    c.FillCircle(300, 560, 296, Shade(sc.far, 0.8));
    c.Ring(300, 560, 300, 298, Shade(sc.glow, 0.6));
    for (int k = 0; k < 5; ++k) {
      double px = 60 + k * 24 + rnd.Below(10), py = 120 + k * 10 - rnd.Below(30);
      c.FillPolygon({{px, py}, {px + 18, py + 4}, {px + 14, py + 16}, {px - 2, py + 12}}, sc.near);
    }
  }
  // The tally panel behind the count columns and the item icons, wide enough
  // for seven-figure counts on the left and a margin past player 2's column
  // whichever way the camera rests. It is smoked glass: the scene shows
  // through, darkened. Faint rules part the counts from the icons.
  const int panelLeft = TALLY_P1_RIGHT - 94, panelRight = TALLY_P2_RIGHT + 14;
  Canvas shape(360, 480);
  DrawCutPanel(shape, panelLeft, 76, panelRight - panelLeft, 280, 12, pal::WHITE, pal::INK);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 360; ++x) {
      Color m = shape.Get(x, y);
      if (m == pal::WHITE) c.Set(x, y, Mix(Shade(c.Get(x, y), 0.5), pal::INK, 0.25));
      if (m == pal::INK) c.Set(x, y, Shade(sc.glow, 0.45));
    }
  c.FillRect(TALLY_P1_RIGHT + 15, 84, 1, 264, Shade(sc.glow, 0.25));
  c.FillRect(TALLY_ICON_CENTRE + 36, 84, 1, 264, Shade(sc.glow, 0.25));
  TextStyle clear = GradientStyle(20, pal::WHITE, Mix(sc.glow, pal::GOLD, 0.5));
  clear.outlineWidth = 2;
  DrawText(c, 180, 420, "STAGE " + std::to_string(stage + 1) + " CLEAR", clear);
  return c;
}

// ---------------------------------------------------------------------------
// Digit and letter sprites (12 x 12 cells): the tally counts use the first
// row of digits; the other rows are the same glyphs in other colours.

struct GlyphColour {
  Color top, bottom;
};
constexpr GlyphColour SPRITE_COLOURS[4] = {{pal::WHITE, Rgb(176, 200, 255)},
                                           {pal::P1_HI, pal::P1},
                                           {pal::P2_HI, pal::P2},
                                           {pal::WHITE, pal::GOLD}};

TextStyle SpriteStyle(int colour) {
  TextStyle s;
  s.face = Face::Mono;
  s.capHeight = 9;
  s.top = SPRITE_COLOURS[colour].top;
  s.bottom = SPRITE_COLOURS[colour].bottom;
  return s;
}

Canvas MakeDigitSprites() {
  Canvas c(120, 48);
  for (int row = 0; row < 4; ++row)
    for (int d = 0; d < 10; ++d) DrawGlyphInCell(c, 12 * d, 12 * row, 12, 12, std::to_string(d), SpriteStyle(row));
  return c;
}

// Letters in the name-entry order ("-", A..Z, ".", blank) and "!" last, in
// white, red and blue rows.
Canvas MakeLetterSprites() {
  Canvas c(360, 36);
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 30; ++i) {
      std::string g = i == 0 ? "-" : i <= 26 ? std::string(1, static_cast<char>('A' + i - 1)) : i == 27 ? "." : i == 29 ? "!" : "";
      if (!g.empty()) DrawGlyphInCell(c, 12 * i, 12 * row, 12, 12, g, SpriteStyle(row));
    }
  return c;
}

bool GenerateStagePictures(const GenContext& ctx) {
  bool ok = SavePictures(ctx, {{"dat/F_uri.bmp", MakeShipCards},
                               {"dat/F_go.bmp", MakeOptionCards},
                               {"dat/waku_m_01.bmp", MakeMessageWindow},
                               {"dat/mes_01.bmp", MakeMessageLines},
                               {"dat/F_res.bmp", MakeResults}});
  for (int s = 0; s < 3; ++s)
    ok = SavePicture(ctx, "dat/ic0" + std::to_string(s + 1) + ".bmp", MakeClearScreen(s)) && ok;
  ok = SavePictures(ctx, {{"dat/f123.bmp", MakeDigitSprites}, {"dat/fabc.bmp", MakeLetterSprites}}) && ok;
  return ok;
}

}  // namespace

GEN_STEP(GenerateStagePictures);
