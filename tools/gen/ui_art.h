// Small illustrations shared by the menu, HUD and stage pictures: the two
// ship types and the three option types, drawn at any size from one outline
// each so that every screen shows the same craft.
#pragma once

#include "canvas.h"

// Ship types: 0 SWIFT (slim interceptor), 1 WARDEN (broad gunship).
// Drawn nose up, centred on (cx, cy), `size` pixels from nose to tail.
// `accent` colours the stripes and fins (a player colour or a neutral one);
// `tint` (0..1) draws the hull itself in that colour's family too.
void DrawShipArt(Canvas& c, double cx, double cy, double size, int shipType, Color accent, double tint = 0);

// Option types: 0 ORBIT, 1 TRAIL, 2 SEEKER; `size` is the overall diameter.
void DrawOptionArt(Canvas& c, double cx, double cy, double size, int optionType);

// A shaded ball in hard colour bands, lit from the upper left.
void DrawBall(Canvas& c, double cx, double cy, double r, Color base);

// A four-pointed glint of the given arm length.
void DrawGlint(Canvas& c, int cx, int cy, int arm, Color core, Color rays);

// A small deterministic generator for scattered details (stars, rivets).
struct Scatter {
  unsigned state;
  explicit Scatter(unsigned seed) : state(seed * 2654435761u + 12345u) {}
  unsigned Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<unsigned>(n)) : 0; }
};

constexpr const char* SHIP_NAMES[2] = {"SWIFT", "WARDEN"};
constexpr const char* OPTION_NAMES[3] = {"ORBIT", "TRAIL", "SEEKER"};

// The stage-clear tally, as it lands in the field window. Its icons and
// counts are sprites that follow the camera, which is parked near 50 during
// the clear (45 with one player, the ship resting at x 180; 54 with two),
// while the header strip and the panel behind it are fixed pictures. They are
// laid out for this camera so they sit over the columns either way.
constexpr int TALLY_CAMERA = 50;
constexpr int TALLY_P1_RIGHT = 174 - TALLY_CAMERA;     // right edge of player 1's units digit
constexpr int TALLY_ICON_CENTRE = 228 - TALLY_CAMERA;  // item icons, 48 wide
constexpr int TALLY_P2_RIGHT = 354 - TALLY_CAMERA;     // right edge of player 2's units digit
