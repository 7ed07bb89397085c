// Lettering for the generated pictures: every word and digit the game shows is
// drawn here into a Canvas, from the DejaVu faces rendered without smoothing
// (hard edges, so nothing blends into the magenta key colour), filled light
// with a dark ring around each glyph so that it reads over any ground.
//
// Also the small set of plates and panels that text sits on, and the shared
// colours of the menus and the HUD, so that every picture speaks one palette.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "canvas.h"

// ---------------------------------------------------------------------------
// Palette. Player index 0 is drawn in reds, index 1 in blues, everywhere.

namespace pal {
constexpr Color INK = Rgb(8, 8, 24);          // glyph outlines, deepest shadow
constexpr Color NIGHT = Rgb(16, 16, 40);      // plates behind digits and initials
constexpr Color PLATE = Rgb(22, 26, 58);      // panels and strips
constexpr Color PLATE_HI = Rgb(40, 48, 96);   // lit edge of a panel
constexpr Color PLATE_LO = Rgb(12, 12, 30);   // shaded edge of a panel
constexpr Color STEEL = Rgb(96, 116, 160);    // frames
constexpr Color STEEL_HI = Rgb(180, 198, 236);
constexpr Color STEEL_LO = Rgb(44, 52, 88);
constexpr Color WHITE = Rgb(244, 244, 255);
constexpr Color PALE = Rgb(190, 200, 232);
constexpr Color GOLD = Rgb(255, 216, 96);
constexpr Color AMBER = Rgb(255, 160, 40);
constexpr Color CYAN = Rgb(120, 226, 255);
constexpr Color GREEN = Rgb(120, 232, 120);
constexpr Color P1 = Rgb(255, 84, 72);        // player index 0
constexpr Color P1_HI = Rgb(255, 176, 164);
constexpr Color P1_LO = Rgb(150, 24, 30);
constexpr Color P2 = Rgb(80, 150, 255);       // player index 1
constexpr Color P2_HI = Rgb(176, 212, 255);
constexpr Color P2_LO = Rgb(24, 50, 160);
}  // namespace pal

// ---------------------------------------------------------------------------
// Text.

enum class Face { Sans, Mono };  // DejaVu Sans Bold; DejaVu Sans Mono Bold (one advance for all)
enum class Align { Left, Center, Right };

struct TextStyle {
  int capHeight = 9;              // pixel height of a capital letter
  Face face = Face::Sans;
  Color top = pal::WHITE;         // fill at the top of the capitals
  Color bottom = pal::WHITE;      // fill at the baseline (a vertical gradient)
  Color outline = pal::INK;       // ring round every glyph; MAGENTA leaves it out
  int outlineWidth = 1;           // 0, 1 or 2 pixels
  Align align = Align::Left;
  Color shadow = MAGENTA;         // when set, a copy one pixel down-right under the ring
};

// Capitals `capHeight` tall filled from `top` down to `bottom`, with the
// default ring: the style of most captions and labels.
inline TextStyle GradientStyle(int capHeight, Color top, Color bottom, Align align = Align::Center) {
  TextStyle s;
  s.capHeight = capHeight;
  s.top = top;
  s.bottom = bottom;
  s.align = align;
  return s;
}

// A rendered line: on[y * w + x] is 1 for glyph pixels. capTop is the row of the
// top of the capitals, baseline the row just below them; ink spans columns
// inkLeft..inkRight-1 (empty text gives inkLeft == inkRight).
struct TextMask {
  int w = 0, h = 0;
  int capTop = 0, baseline = 0;
  int inkLeft = 0, inkRight = 0;
  std::vector<std::uint8_t> on;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[static_cast<std::size_t>(y) * w + x]; }
};

// Upper-case UTF-8 text in the given face with capitals capHeight pixels tall.
TextMask RenderTextMask(std::string_view utf8, int capHeight, Face face);

// Width of the drawn text in pixels, outline included.
int TextWidth(std::string_view utf8, const TextStyle& s);

// Draws one line. x is the left edge, centre or right edge of the drawn text
// (outline included) by s.align; y is the top row of the capitals (the outline
// and any shadow reach above, below and beside). Returns the drawn width.
int DrawText(Canvas& c, int x, int y, std::string_view utf8, const TextStyle& s);

// Draws one line inside the box: capitals centred vertically, aligned
// horizontally by s.align (with `pad` pixels kept free at the aligned edge),
// and the capital height lowered step by step until the text fits the width.
void DrawTextInBox(Canvas& c, int x, int y, int w, int h, std::string_view utf8, TextStyle s, int pad = 0);

// One glyph centred in a cell (for sheets of digits and letters).
void DrawGlyphInCell(Canvas& c, int x, int y, int w, int h, std::string_view utf8, const TextStyle& s);

// ---------------------------------------------------------------------------
// Plates and panels behind text. All solid, hard-edged.

// A bevelled panel: lit top and left edge, shaded bottom and right, flat face.
void DrawPanel(Canvas& c, int x, int y, int w, int h, Color face, Color lit, Color shade);
// A panel with its corners cut by `cut` pixels (an octagon-ish plate).
void DrawCutPanel(Canvas& c, int x, int y, int w, int h, int cut, Color face, Color edge);
// Horizontal band used for the HUD strips: a face with a bright rule top and bottom.
void DrawStrip(Canvas& c, int x, int y, int w, int h, Color face, Color rule);
