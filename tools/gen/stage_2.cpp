// Stage 2: a navy over the sea. Pale steel-blue hulls, navy panels, orange
// markings and cyan glass; the decks and bridges that the map lays over the
// water are painted to tile where the rows place them.
#include <cmath>

#include "stage_art.h"

using namespace stageart;

namespace {

// Written out by hand because M_PI is not part of standard C++; std::cos and std::sin below take
// radians, so degree steps are multiplied by PI / 180.
constexpr double PI = 3.14159265358979323846;

// The whole stage shares this palette, so changing one entry recolours many cells at once; lighter
// and darker tones are derived from it with Shade.
constexpr Color HULL = Rgb(200, 210, 224);
constexpr Color PALE = Rgb(234, 238, 244);
constexpr Color NAVY = Rgb(78, 98, 150);
constexpr Color BLUE = Rgb(116, 154, 212);
constexpr Color ORANGE = Rgb(242, 148, 56);
constexpr Color CYAN = Rgb(124, 226, 242);
constexpr Color DECK = Rgb(150, 156, 168);
constexpr Color DARKSTEEL = Rgb(90, 96, 112);
constexpr Color RED = Rgb(232, 72, 60);
constexpr Color YELLOW = Rgb(246, 212, 82);
constexpr Color TYRE = Rgb(62, 62, 70);

// ---- kind 21: the gunship ----------------------------------------------------

Canvas Gunship() {
  // The canvas size is repeated as the cell size in StageTwoSheets, so change both together.
  Canvas c(144, 96);
  // Points given through F count from the centre of the cell, while Dome and Lamp take canvas
  // pixels, hence the explicit 72 + and 48 + in their calls.
  Frame F(72, 48);
  for (int s : {-1, 1}) {
    Poly2(c, F, {{s * 14.0, -30}, {s * 68.0, -12}, {s * 68.0, 6}, {s * 20.0, 22}}, HULL, 2, 0.15);
    Poly2(c, F, {{s * 52.0, -18}, {s * 68.0, -12}, {s * 68.0, 6}, {s * 56.0, 8}}, NAVY, 1, 0.1);
    // The engine block is centred on s * 34: for s = -1 it runs from x -40 to -28, and for s = 1
    // from 28 to 40.
    Poly2(c, F, Rect(s * 34 - 6, -44, 12, 18), DARKSTEEL, 1, 0.1);
    // The half turn negates both coordinates, so (-s * 34, 44) lands at (s * 34, -44), the top
    // edge of the engine block. That is why x carries the opposite sign here.
    Flame(c, Frame(72, 48, 180), -s * 34.0, 44, 7, 3, 1);
    // the wing guns sit 48 px out
    Dome(c, 72 + s * 48, 48 - 2, 8, 8, PALE);
    Barrel(c, F, s * 48 - 3, 2, 22, 3, DARKSTEEL);
    Barrel(c, F, s * 48 + 3, 2, 22, 3, DARKSTEEL);
    Lamp(c, 72 + s * 64, 48 - 2, 1.8, s < 0 ? RED : Rgb(80, 230, 110));
  }
  // Sym is given the points of one side only, from top to bottom, which keeps the hull symmetrical
  // when a point is moved.
  Poly body = Sym({{10, -46}, {18, -30}, {18, 20}, {12, 38}, {5, 46}});
  Poly2(c, F, body, PALE, 2, 0.2);
  Poly2(c, F, Sym({{6, -36}, {11, -24}, {11, 12}, {6, 24}}), BLUE, 1, 0.1);
  Dome(c, 72, 48 + 28, 7, 9, CYAN);
  Poly2(c, F, Rect(-18, -6, 36, 5), ORANGE, 1, 0);
  return c;
}

// ---- kind 22 and kind 23: the pod carrier and its gun pods ------------------

Canvas PodCarrier() {
  Canvas c(144, 96);
  Frame F(72, 48);
  for (int s : {-1, 1}) {
    // pylon wing to a nacelle at the tip; the pods hang at +-40, -12
    Poly2(c, F, {{s * 12.0, -26}, {s * 66.0, -20}, {s * 66.0, -4}, {s * 12.0, 4}}, HULL, 2, 0.1);
    Poly2(c, F, Rect(s * 64 - 6, -34, 12, 40), NAVY, 1, 0.15);
    Flame(c, Frame(72, 48, 180), -s * 64.0, 34, 7, 3, 2);
    Poly2(c, F, Rect(s * 40 - 8, -22, 16, 8), DARKSTEEL, 1, 0);
  }
  Poly body = Sym({{9, -46}, {16, -32}, {16, 26}, {10, 40}, {4, 46}});
  Poly2(c, F, body, PALE, 2, 0.2);
  Poly2(c, F, Rect(-8, -30, 16, 44), BLUE, 1, 0.1);
  // The four lamps sit 11 px apart at canvas y 24, 35, 46 and 57, and start with yellow.
  for (int i = 0; i < 4; ++i) Lamp(c, 72, 48 - 24 + i * 11.0, 1.8, i % 2 ? ORANGE : YELLOW);
  Dome(c, 72, 48 + 32, 6, 8, CYAN);
  return c;
}

// Paints the left pod, or the right one when the flag is set. Both come from the same coordinates,
// so an edit to one side carries over to the other.
Canvas GunPod(bool right) {
  Canvas c(72, 48);
  // The last argument mirrors x. The fin covers canvas x 10 to 32 on the left pod and 40 to 62 on
  // the right one. The dome and the lamp lie on the axis x = 36 and need no mirroring.
  Frame F(36, 24, 0, 1, right);
  Poly2(c, F, {{-4, -18}, {-26, -8}, {-26, 2}, {-4, 0}}, NAVY, 1, 0.1);  // fin outboard
  Poly2(c, F, Sym({{7, -20}, {12, -10}, {12, 12}, {7, 20}}), HULL, 2, 0.2);
  Barrel(c, F, -5, 10, 23, 3.5, DARKSTEEL);
  Barrel(c, F, 5, 10, 23, 3.5, DARKSTEEL);
  Barrel(c, F, 16, -2, 12, 3, DARKSTEEL);  // the side gun facing inward
  Dome(c, 36, 22, 6, 6, CYAN);
  Lamp(c, 36, 8, 2, ORANGE);
  return c;
}

// ---- ground vehicles ---------------------------------------------------------

// The crate rack climbs up the road: cab at the top, eight sockets on the bed.
Canvas CrateRack(int f) {
  Canvas c(72, 144);
  Frame F(36, 72);
  for (int s : {-1, 1})
    for (double y : {-52.0, -36.0, 30.0, 48.0}) {
      // The wheels go down first, so the cab and the bed painted later cover their inner edges.
      PlateRect(c, 36 + s * 27 - 4, 72 + y - 7, 8, 14, TYRE, 1, 0);
      // One light tread line moves 3 px between the two frames to make the wheel seem to roll. For
      // y = -52 it is at row 14 or 17, both inside the tyre, which starts at row 13.
      c.FillRect(36 + s * 27 - 3, static_cast<int>(72 + y - 6 + (f ? 3 : 0)), 6, 1, Shade(TYRE, 1.6));
    }
  Poly2(c, F, Rect(-24, -66, 48, 24), ORANGE, 2, 0.15);  // cab
  Poly2(c, F, Rect(-18, -64, 36, 9), CYAN, 1, 0.1);
  // The two cab lamps swap brightness with the frame, so exactly one is bright at a time.
  Lamp(c, 36 - 18, 72 - 66, 2, f ? YELLOW : Shade(YELLOW, 0.5));
  Lamp(c, 36 + 18, 72 - 66, 2, f ? Shade(YELLOW, 0.5) : YELLOW);
  Poly2(c, F, Rect(-26, -40, 52, 104), DECK, 2, 0.12);  // bed
  Poly2(c, F, Rect(-22, -34, 44, 72), DARKSTEEL, 1, 0);
  for (int row = 0; row < 4; ++row)
    for (int s : {-1, 1}) {
      // Socket centres fall at canvas x 22 and 50, and y 52, 68, 84 and 100. The 16 px row step
      // equals the height of the closed box in RackCrate, so a change to either needs a look at
      // the other.
      double x = s * 14, y = -20 + row * 16.0;
      Poly2(c, F, Rect(x - 10, y - 7, 20, 14), Shade(DECK, 0.85), 1, 0);
      c.FillRect(static_cast<int>(36 + x - 7), static_cast<int>(72 + y - 4), 14, 8, Shade(DARKSTEEL, 0.6));
    }
  // Four marks, 8 px wide and 12 px apart, start at x 14, 26, 38 and 50. Row 116 is below the dark
  // panel, which ends at row 110, so they lie on the bare bed.
  for (int i = 0; i < 4; ++i) c.FillRect(36 - 22 + i * 12, 72 + 44, 8, 3, i % 2 ? YELLOW : TYRE);
  return c;
}

// Works like CrateRack, with the same two-frame tread shift and swapped lamps, but the cab is at
// the bottom because the truck faces down the screen.
Canvas Truck(int f) {
  Canvas c(72, 144);
  Frame F(36, 72);
  for (int s : {-1, 1})
    for (double y : {-50.0, -30.0, 34.0, 52.0}) {
      PlateRect(c, 36 + s * 25 - 4, 72 + y - 7, 8, 14, TYRE, 1, 0);
      c.FillRect(36 + s * 25 - 3, static_cast<int>(72 + y - 6 + (f ? 3 : 0)), 6, 1, Shade(TYRE, 1.6));
    }
  Poly2(c, F, Rect(-24, -66, 48, 88), HULL, 2, 0.12);  // cargo box
  // Eight ribs from y -58 to 12, all within the box, which ends at 22. They must come before the
  // navy panel, which hides the ones crossing it.
  for (double y = -58; y < 18; y += 10) Line2(c, F, -20, y, 20, y, 1, Shade(HULL, 0.75));
  Poly2(c, F, Rect(-16, -40, 32, 26), NAVY, 1, 0);
  // Row -27 is the middle of the panel, which runs from -40 to -14.
  Lamp(c, 36, 72 - 27, 5, ORANGE);
  Poly2(c, F, Rect(-22, 26, 44, 38), BLUE, 2, 0.15);  // cab toward the front (down)
  Poly2(c, F, Rect(-17, 48, 34, 10), CYAN, 1, 0.1);
  Lamp(c, 36 - 17, 72 + 64, 2, f ? YELLOW : PALE);
  Lamp(c, 36 + 17, 72 + 64, 2, f ? PALE : YELLOW);
  return c;
}

// A tank crossing toward the left: drawn facing left.
Canvas CrossingTank(int f) {
  Canvas c(144, 96);
  Frame F(72, 48);
  for (int s : {-1, 1}) {
    Poly2(c, F, Rect(-58, s * 30 - 9, 116, 18), TYRE, 1, 0);
    // The track links are 8 px apart and the second frame moves them by 4, half a step, so the two
    // frames alternate evenly. Each frame has 14 links: -56 to 48, or -52 to 52.
    for (double x = -56 + (f ? 4 : 0); x < 56; x += 8) Line2(c, F, x, s * 30 - 8, x, s * 30 + 8, 1.5, Shade(TYRE, 1.5));
  }
  Poly2(c, F, {{-62, -20}, {54, -22}, {60, -14}, {60, 14}, {54, 22}, {-62, 20}, {-66, 0}}, HULL, 2, 0.15);
  Poly2(c, F, Rect(-40, -14, 80, 28), DECK, 1, 0.1);
  Dome(c, 72 + 6, 48, 17, 15, PALE);
  // A quarter turn sends local +y to the left, so the barrel from 14 to 70 covers canvas x 64 down
  // to 8. It starts inside the turret dome, whose radius is 17, and so leaves no gap.
  Barrel(c, Frame(72 + 6, 48, 90), 0, 14, 70, 6, DARKSTEEL);  // the barrel points left
  Poly2(c, F, Rect(30, -10, 14, 20), NAVY, 1, 0);
  Lamp(c, 72 + 6, 48, 3, f ? ORANGE : YELLOW);
  return c;
}

// The two frames differ only in the top lamp, bright red for f = 1 and dim otherwise, which makes
// it blink.
Canvas Buoy(int f) {
  Canvas c(48, 48);
  Dome(c, 24, 26, 14, 12, ORANGE);
  c.Ring(24, 26, 14, 12, Shade(ORANGE, 0.6));
  // The post comes after the dome and its ring, so it stands in front of them.
  PlateRect(c, 20, 10, 8, 16, PALE, 1, 0);
  Lamp(c, 24, 10, 3, f ? RED : Shade(RED, 0.45));
  return c;
}

// The rack's crates: a small box in each socket.
Canvas RackCrate(bool open) {
  Canvas c(48, 48);
  if (!open) {
    // The closed box covers x 13 to 34 and y 16 to 31, which centres it in the 48 px cell.
    PlateRect(c, 13, 16, 22, 16, Rgb(196, 150, 92), 1, 0.15);
    c.FillRect(13, 23, 22, 2, Rgb(130, 90, 52));
    c.FillRect(23, 16, 2, 16, Rgb(130, 90, 52));
    c.FillRect(22, 22, 4, 4, YELLOW);
  } else {
    PlateRect(c, 13, 18, 22, 14, Rgb(150, 112, 70), 1, 0.1);
    c.FillRect(15, 20, 18, 10, Rgb(60, 44, 32));
    // The two flaps of the lid lean outward above the box, which is shorter here and shows a dark
    // inside.
    c.FillPolygon({{12, 12}, {22, 16}, {20, 19}, {11, 15}}, Rgb(196, 150, 92));
    c.FillPolygon({{36, 13}, {27, 17}, {29, 19}, {37, 16}}, Rgb(196, 150, 92));
  }
  return c;
}

// ---- kind 55: the crossing battery ------------------------------------------

// Cell 0 has its lamps out so that it also serves as the dead hull.
Canvas Battery(bool lit) {
  Canvas c(72, 72);
  Frame F(36, 36);
  for (int i = 0; i < 4; ++i) {
    // The diagonal barrels point along 45, 135, 225 and 315 degrees. They come before the hull,
    // which hides their roots and leaves roughly the last 8 px showing.
    Frame r(36, 36, 45 + i * 90.0);
    Barrel(c, r, 0, 16, 33, 5, DARKSTEEL);
  }
  Poly oct;
  // Starting at 22.5 degrees puts the corners between the multiples of 45, so each diagonal barrel
  // leaves through the middle of a flat side and not through a corner.
  for (int i = 0; i < 8; ++i) oct.push_back({27 * std::cos((i * 45 + 22.5) * PI / 180), 27 * std::sin((i * 45 + 22.5) * PI / 180)});
  Poly2(c, F, oct, HULL, 2, 0.2);
  c.Ring(36, 36, 25, 23, NAVY);
  Dome(c, 36, 36, 14, 14, lit ? BLUE : Shade(BLUE, 0.7));
  // The fifth barrel points straight down and is painted over the dome. The lower orange lamp at
  // (36, 56) lies on it, so the lamps have to follow.
  Barrel(c, F, 0, 8, 30, 6, DARKSTEEL);
  for (int i = 0; i < 4; ++i) {
    double a = (i * 90) * PI / 180;
    Lamp(c, 36 + 20 * std::cos(a), 36 + 20 * std::sin(a), 2.2, lit ? ORANGE : Shade(ORANGE, 0.35));
  }
  Lamp(c, 36, 36, 3.5, lit ? YELLOW : Shade(YELLOW, 0.35));
  return c;
}

// ---- kind 57: deck and bridge strips ------------------------------------------

// Each strip paints only its lower 48 rows: the rows place strips 48 px apart,
// so the strips join into one deck; the top 24 rows stay clear. Turrets stand
// in the open bays of variant 3 (cell x 120 and 408), which sit exactly where
// the map puts them.
Canvas DeckStrip(int v) {
  // The width is 11 plates of 48 px, so the seam pattern fits a whole number of times.
  Canvas c(528, 72);
  const Color plate = v < 2 ? Rgb(128, 136, 148) : Rgb(138, 132, 122);
  for (int y = 24; y < 72; ++y)
    for (int x = 0; x < 528; ++x) {
      // Dividing x and y by 3 gives each 3 by 3 block one noise value, so the grain is coarse
      // enough to see. The variant is part of the seed, so the four strips are grained
      // differently.
      double n = Rand(x / 3, y / 3, 570 + v);
      Color col = Shade(plate, 0.94 + 0.1 * n);
      // Odd variants move the seams by half a plate: variant 0 has them at x 0, 48, 96 and variant
      // 1 at 24, 72, 120. The plates of neighbouring variants are then staggered.
      int gx = (x + (v % 2) * 24) % 48;
      if (gx == 0) col = Shade(plate, 0.7);
      if (gx == 1) col = Shade(plate, 1.15);
      // The later tests win, so the light upper edge and the dark lower edge run unbroken across
      // the seams.
      if (y == 24 || y == 25) col = Shade(plate, 1.2);
      if (y >= 68) col = Shade(plate, 0.55);
      c.Set(x, y, col);
    }
  // rivet lines along the seams
  for (int x = 6; x < 528; x += 12) {
    c.Set(x, 29, Shade(plate, 0.6));
    c.Set(x, 64, Shade(plate, 0.6));
  }
  // hazard ends at the field's edges
  for (int y = 24; y < 68; ++y)
    for (int x : {0, 500})
      for (int k = 0; k < 28; ++k) c.Set(x + k, y, ((x + k + y) / 6) % 2 ? YELLOW : Rgb(50, 50, 56));
  if (v == 0) {
    // Dashes and gaps are both 20 px. The last dash starts at 480 and ends at 499, right where the
    // hazard end begins.
    for (int x = 40; x < 500; x += 40) c.FillRect(x, 45, 20, 4, PALE);
  } else if (v == 1) {
    for (int x = 80; x < 460; x += 96) {
      // Four arrows at x 80, 176, 272 and 368 point up the screen, with the tip at row 32 and the
      // foot of the shaft at row 58.
      c.FillPolygon({{x - 12.0, 58}, {x + 12.0, 58}, {x + 12.0, 46}, {x + 18.0, 46}, {x + 0.0, 32}, {x - 18.0, 46}, {x - 12.0, 46}}, YELLOW);
    }
  } else if (v == 2) {
    for (int x = 24; x < 528; x += 96) PlateRect(c, x, 30, 48, 32, Shade(plate, 0.9), 1, 0.1);
    for (int x = 72; x < 528; x += 96) Lamp(c, x, 46, 2.5, ORANGE);
  } else {
    for (int bx : {120, 408}) {
      c.FillRect(bx - 26, 24, 52, 48, Rgb(60, 62, 70));
      c.FrameRect(bx - 26, 24, 52, 48, YELLOW);
      // MAGENTA marks open pixels. For bx = 120 the bay opens from x 97 to 142 and from row 24 to
      // 69. It has to come last, since anything painted after it would close the bay again.
      c.FillRect(bx - 23, 24, 46, 46, MAGENTA);
    }
    for (int x = 220; x < 320; x += 20) c.FillRect(x, 44, 10, 6, ORANGE);
  }
  return c;
}

// ---- kind 60 and 61: the ground turret and its wreck -------------------------

Canvas GroundTurret(int k) {
  Canvas c(48, 72);
  // Sixteen headings, 22.5 degrees apart, go clockwise from straight up: k = 0 is up, 4 is right,
  // 8 is down and 12 is left. At angle zero the barrels point down, hence the added 180.
  Frame F(24, 36, 180 + 22.5 * k);
  Poly base = {{-15, -15}, {15, -15}, {18, -8}, {18, 8}, {15, 15}, {-15, 15}, {-18, 8}, {-18, -8}};
  // The base is shifted into place with Offset and not turned through F, so it stays still while
  // the guns rotate.
  Plate(c, Offset(base, 24, 36), DECK, 2, 0.15);
  Barrel(c, F, -3, 4, 26, 3.5, DARKSTEEL);
  Barrel(c, F, 3, 4, 26, 3.5, DARKSTEEL);
  Dome(c, 24, 36, 10, 10, HULL);
  // Lamp needs canvas pixels, so the local point behind the guns is converted first. For k = 0 it
  // becomes (24, 40), below the centre while the barrels point up.
  Pt l = F(0, -4);
  Lamp(c, l.x, l.y, 2.2, ORANGE);
  return c;
}

// ---- kind 80 and its pieces: the stage-2 mid-boss ----------------------------

Canvas MidBossCore() {
  Canvas c(216, 216);
  Frame F(108, 108);
  // gun port sponsons at +-96 (and +-96, +24)
  for (int s : {-1, 1}) {
    // The sponsons start at 87 px from the centre and the hull disc reaches 90, so painting them
    // first lets the hull overlap them and closes the joint.
    Poly2(c, F, Rect(s * 96 - 9, -14, 18, 46), NAVY, 1, 0.1);
    Barrel(c, F, s * 96, 2, 14, 5, DARKSTEEL);
    Barrel(c, F, s * 96, 26, 36, 4, DARKSTEEL);
  }
  Poly2(c, F, Ellipse(0, 0, 90, 90, 64), HULL, 2, 0.2);
  Poly2(c, F, Ellipse(0, 0, 74, 74, 56), PALE, 1, 0.12);
  for (int i = 0; i < 16; ++i) {
    double a = i * 22.5 * PI / 180;
    // The 16 ribs run from radius 46 to 72, between the blue disc of radius 44 and the edge of the
    // pale plate at 74.
    Line2(c, F, 46 * std::cos(a), 46 * std::sin(a), 72 * std::cos(a), 72 * std::sin(a), 1.2, Shade(PALE, 0.75));
  }
  for (int i = 0; i < 12; ++i) {
    double a = (i * 30 + 15) * PI / 180;
    // Radius 82 is the middle of the rim between 74 and 90. The 15 degree offset keeps the lamps
    // off the horizontal and vertical axes.
    Lamp(c, 108 + 82 * std::cos(a), 108 + 82 * std::sin(a), 2.2, i % 2 ? ORANGE : CYAN);
  }
  Poly2(c, F, Ellipse(0, -6, 44, 44, 48), BLUE, 1, 0.2);
  Dome(c, 108, 102, 28, 28, NAVY);
  Dome(c, 108, 100, 14, 14, CYAN);
  // the bay under the centre where the wings and guns hang
  Poly2(c, F, {{-44, 26}, {44, 26}, {36, 62}, {-36, 62}}, DARKSTEEL, 1, 0);
  for (int i = 0; i < 5; ++i) Poly2(c, F, Rect(-30 + i * 13.0, 56, 8, 3), i % 2 ? YELLOW : Rgb(50, 50, 56), 0, 0);
  return c;
}

// A ring with four vanes, mostly open so the core shows through as it turns.
Canvas MidBossRotor() {
  Canvas c(216, 216);
  // The outer radius of 106 leaves 2 px to the cell border, so the ring is not cut off.
  c.Ring(108, 108, 106, 99, DECK);
  c.Ring(108, 108, 104, 101, Shade(DECK, 1.2));
  for (int i = 0; i < 4; ++i) {
    Frame r(108, 108, i * 90.0 + 20);
    // The vanes reach inward to about radius 76 and so pass over the rim of the core, whose hull
    // ends at 90.
    Poly2(c, r, {{-9, 76}, {9, 80}, {6, 102}, {-6, 102}}, HULL, 1, 0);
    Poly2(c, r, {{-4, 80}, {4, 82}, {3, 96}, {-3, 96}}, ORANGE, 0, 0);
  }
  return c;
}

// A narrow blade that tapers to a point at the bottom, where the orange tip shares the hull's last
// point (0, 22); move both together.
Canvas MidBossWing() {
  Canvas c(48, 48);
  Frame F(24, 24);
  Poly2(c, F, Sym({{4, -20}, {8, -6}, {7, 14}, {0, 22}}), HULL, 2, 0.2);
  Poly2(c, F, Sym({{2, 8}, {5, 12}, {0, 22}}), ORANGE, 0, 0);
  Lamp(c, 24, 16, 1.6, RED);
  return c;
}

// The dome is painted after the twin barrels to hide their roots, which start at row 24 under a
// dome reaching down to row 29.
Canvas MidBossGun() {
  Canvas c(48, 48);
  Frame F(24, 24);
  Poly2(c, F, Rect(-12, -14, 24, 18), NAVY, 1, 0.1);
  Barrel(c, F, -5, 0, 22, 4, DARKSTEEL);
  Barrel(c, F, 5, 0, 22, 4, DARKSTEEL);
  Dome(c, 24, 20, 9, 9, PALE);
  Lamp(c, 24, 20, 2.4, ORANGE);
  return c;
}

// ---- kinds 90-98: the stage-2 boss -------------------------------------------

// The centre part lies under everything: a long keel from the tail (top) to a
// nose below the core.
Canvas BossKeel() {
  Canvas c(96, 192);
  // The raised origin is what makes the long nose fit: its lowest point, 118, falls on row 190 of
  // 192, whereas from the cell centre it would fall on row 214.
  Frame F(48, 72);  // the core's centre sits 24 px above this cell's centre
  Poly keel = Sym({{20, -70}, {34, -52}, {44, -10}, {44, 30}, {32, 80}, {14, 112}, {6, 118}});
  Poly2(c, F, keel, HULL, 2, 0.18);
  Poly2(c, F, Sym({{12, -60}, {24, -44}, {30, 0}, {22, 70}, {8, 100}}), NAVY, 1, 0.15);
  for (double y = 50; y < 100; y += 12) Line2(c, F, -14, y, 14, y, 1.2, Shade(NAVY, 0.7));
  Dome(c, 48, 72 + 86, 8, 10, CYAN);
  for (int s : {-1, 1}) {
    Lamp(c, 48 + s * 36, 72 + 20, 2, ORANGE);
    Lamp(c, 48 + s * 22, 72 - 58, 2, RED);
    Poly2(c, F, Rect(s * 16 - 6, -74, 12, 10), DARKSTEEL, 1, 0);
  }
  return c;
}

// A launchable wing gun: a small drone with fins and a twin barrel.
Canvas BossWingGun(int f) {
  Canvas c(24, 48);
  Frame F(12, 24);
  Poly2(c, F, {{-11, -6}, {-4, -14}, {4, -14}, {11, -6}, {6, 2}, {-6, 2}}, NAVY, 1, 0.15);
  Barrel(c, F, -3, 4, 22, 2.5, DARKSTEEL);
  Barrel(c, F, 3, 4, 22, 2.5, DARKSTEEL);
  Poly2(c, F, Sym({{4, -18}, {6, -8}, {6, 8}, {3, 12}}), HULL, 1, 0.2);
  Pt eye = F(0, -2);
  // The eye changes with every frame and the side lamps after every second one, so the four frames
  // are all different: cyan-left, orange-left, cyan-right, orange-right.
  Lamp(c, eye.x, eye.y, 2.2, f % 2 ? ORANGE : CYAN);
  Lamp(c, 12 - 8, 24 - 8, 1.2, f < 2 ? RED : Shade(RED, 0.4));
  Lamp(c, 12 + 8, 24 - 8, 1.2, f < 2 ? Shade(RED, 0.4) : RED);
  return c;
}

// The left armour plate: a swept wing with three open bays where the lower
// row of wing guns rests (they are drawn before the plate); the upper row
// rides on top of it. The core lies toward +x.
Canvas ArmourPlateLeft() {
  Canvas c(96, 96);
  Frame F(48, 48);
  // The inner edge at x = 47 is canvas column 95, the last one, so the plate runs right up to the
  // side facing the core.
  Poly wing = {{47, -34}, {47, 46}, {22, 46}, {-30, 22}, {-46, 6}, {-46, -16}, {-30, -40}, {10, -44}};
  Poly2(c, F, wing, HULL, 2, 0.16);
  Poly2(c, F, {{40, -26}, {40, 38}, {24, 38}, {-26, 16}, {-38, 4}, {-38, -12}, {-24, -32}}, PALE, 1, 0.1);
  // Each rib slants 8 px outward, and the ribs get shorter toward the tip: the first runs from y
  // -34 to 40, the last from -28 to 10.
  for (int i = 0; i < 4; ++i) Line2(c, F, 44 - i * 20.0, -34 + i * 2.0, 44 - i * 20.0 - 8, 40 - i * 10.0, 1.2, Shade(PALE, 0.72));
  Poly2(c, F, {{-46, 6}, {-30, 22}, {-34, 24}, {-48, 12}}, ORANGE, 0, 0);
  // Each bay is 24 px further out and 12 px higher than the one before. The 24 px step equals the
  // cell width of BossWingGun.
  const double bay[3][2] = {{36, 24}, {12, 12}, {-12, 0}};
  for (const auto& b : bay) {
    Poly2(c, F, Rect(b[0] - 13, b[1] - 21, 26, 44), DARKSTEEL, 1, 0);
    // The opening is cut after the steel frame and the ribs, so nothing crosses it. The first bay
    // opens canvas x 74 to 93 and y 53 to 92, leaving a steel border around it.
    c.FillRect(static_cast<int>(48 + b[0] - 10), static_cast<int>(48 + b[1] - 19), 20, 40, MAGENTA);
  }
  Lamp(c, 48 - 36, 48 - 24, 2, RED);
  return c;
}

// Cell 0 is the bright state; any other value gives the same dimmer glass and a cyan centre.
Canvas BossCore(int cell) {
  Canvas c(48, 48);
  Dome(c, 24, 24, 21, 21, HULL);
  c.Ring(24, 24, 21, 18, NAVY);
  Dome(c, 24, 24, 14, 14, cell == 0 ? CYAN : Shade(CYAN, 0.8));
  Lamp(c, 24, 25, 6, cell == 0 ? PALE : CYAN);
  for (int i = 0; i < 6; ++i) {
    double a = (i * 60 + 30) * PI / 180;
    // Radius 19.5 is the middle of the navy ring, which runs from 18 to 21.
    Lamp(c, 24 + 19.5 * std::cos(a), 24 + 19.5 * std::sin(a), 1.5, ORANGE);
  }
  return c;
}

// The blades keep their place in every frame; only the lit lamp moves.
Canvas SpinnerBlades(int f) {
  Canvas c(72, 72);
  for (int i = 0; i < 3; ++i) {
    Frame r(36, 36, i * 120.0);
    Poly2(c, r, {{-7, 12}, {7, 12}, {16, 28}, {8, 35}, {-6, 35}, {-10, 26}}, HULL, 1, 0.15);
    Poly2(c, r, {{-3, 30}, {8, 30}, {5, 34}, {-3, 34}}, ORANGE, 0, 0);
    Pt p = r(1, 22);
    // The yellow lamp steps backward through the blades: blade 0 for f = 0, blade 2 for f = 1,
    // blade 1 for f = 2.
    Lamp(c, p.x, p.y, 2, (i + f) % 3 == 0 ? YELLOW : NAVY);
  }
  return c;
}

// Three of the six lamps are bright at a time: clamps 0, 2 and 4 on even frames, and 1, 3 and 5 on
// odd ones.
Canvas SpinnerRing(int f) {
  Canvas c(72, 72);
  c.Ring(36, 36, 30, 22, DECK);
  c.Ring(36, 36, 28, 24, Shade(DECK, 1.15));
  for (int i = 0; i < 6; ++i) {
    Frame r(36, 36, i * 60.0);
    Poly2(c, r, Rect(-4, 21, 8, 11), NAVY, 1, 0);
    Pt p = r(0, 26);
    Lamp(c, p.x, p.y, 1.6, (i % 2) == (f % 2) ? ORANGE : Shade(ORANGE, 0.4));
  }
  return c;
}

// The burning hulk: a broken keel section, on fire first, then smoking.
Canvas BossWreck(int cell) {
  Canvas base(72, 96);
  Frame F(36, 48);
  Poly2(base, F, Sym({{18, -40}, {28, -20}, {30, 14}, {20, 36}, {8, 44}}), HULL, 2, 0.2);
  Poly2(base, F, Sym({{10, -30}, {18, -16}, {18, 10}, {8, 28}}), NAVY, 1, 0.1);
  // The hull damage uses one fixed seed for all cells, so the hulk keeps its shape while the fire
  // and smoke change.
  Canvas c = Wrecked(base, 298, 0.45);
  // Seeding by cell gives each cell its own spots and still repeats them on every run. The order
  // of the draws below matters, since an added one shifts all later values.
  Rng r(2980 + cell);
  bool burning = cell < 4;
  for (int i = 0; i < (burning ? 6 : 3); ++i) {
    double x = r.Range(22, 50), y = r.Range(20, 76);
    // Spots that miss the hull are dropped, not drawn again, so a cell may show fewer than six
    // fires or three puffs.
    if (c.Get(static_cast<int>(x), static_cast<int>(y)) == MAGENTA) continue;
    if (burning) {
      // Odd cells get flames 1 px larger, which adds to the flicker.
      double rad = r.Range(3, 6) + (cell % 2);
      // Dark rim, orange body and pale heart go from large to small; in any other order the larger
      // circle would hide the smaller.
      c.FillCircle(x, y, rad + 1.5, Rgb(210, 80, 30));
      c.FillCircle(x, y, rad, Rgb(255, 170, 60));
      c.FillCircle(x, y, rad * 0.5, Rgb(255, 244, 180));
    } else {
      double rad = r.Range(4, 7);
      // Cells 4 to 7 lift their smoke by 0, 2, 4 and 6 px.
      c.FillCircle(x, y - (cell % 4) * 2, rad, Rgb(110, 110, 116));
      c.FillCircle(x - 1, y - 1 - (cell % 4) * 2, rad * 0.6, Rgb(150, 150, 156));
    }
  }
  return c;
}

// Paints and saves the sheets of the stage one after another. Failures are gathered in ok with &=,
// which does not short-circuit, so one failed save does not stop the others and the result is true
// only if all succeeded.
bool StageTwoSheets(const GenContext& ctx) {
  bool ok = true;
  // Builds a two-cell sheet with the intact picture in cell 0 and its wreck in cell 1. The width
  // and height passed in have to match the canvas.
  auto pair = [&](const char* name, int w, int h, const Canvas& alive, std::uint32_t seed) {
    Sheet s(2, 1, w, h);
    PutFinished(s, 0, alive);
    PutFinished(s, 1, Wrecked(alive, seed));
    ok &= SaveSheet(ctx, name, s);
  };
  pair("dat/zako221.bmp", 144, 96, Gunship(), 221);
  pair("dat/zako222.bmp", 144, 96, PodCarrier(), 222);
  {
    Sheet s(2, 1, 72, 48);
    PutFinished(s, 0, GunPod(false));
    PutFinished(s, 1, GunPod(true));
    ok &= SaveSheet(ctx, "dat/zako223.bmp", s);
  }
  {
    Sheet rack(2, 1, 72, 144), truck(2, 1, 72, 144), tank(2, 1, 144, 96), buoy(2, 1, 48, 48), bat(2, 1, 72, 72);
    for (int f = 0; f < 2; ++f) {
      PutFinished(rack, f, CrateRack(f));
      PutFinished(truck, f, Truck(f));
      PutFinished(tank, f, CrossingTank(f));
      PutFinished(buoy, f, Buoy(f));
      // Cell 0 is the unlit battery and cell 1 the lit one.
      PutFinished(bat, f, Battery(f == 1));
    }
    ok &= SaveSheet(ctx, "dat/zako250.bmp", rack);
    ok &= SaveSheet(ctx, "dat/zako251.bmp", truck);
    ok &= SaveSheet(ctx, "dat/zako252.bmp", tank);
    ok &= SaveSheet(ctx, "dat/zako253.bmp", buoy);
    ok &= SaveSheet(ctx, "dat/zako255.bmp", bat);
  }
  {
    Sheet s(2, 1, 48, 48);
    PutFinished(s, 0, RackCrate(false));
    PutFinished(s, 1, RackCrate(true));
    ok &= SaveSheet(ctx, "dat/zako254.bmp", s);
  }
  {
    // The strips are stacked in one column of four rows, unlike the other sheets, which lie in a
    // single row.
    Sheet s(1, 4, 528, 72);
    for (int v = 0; v < 4; ++v) PutFinished(s, v, DeckStrip(v));
    ok &= SaveSheet(ctx, "dat/zako257.bmp", s);
  }
  {
    Sheet s(1, 1, 48, 72);
    Canvas mast(48, 72);
    PlateRect(mast, 18, 30, 12, 30, DECK, 1, 0.1);
    // The foot plate starts at row 56 and the post ends at row 60, so the plate covers the end of
    // the post.
    PlateRect(mast, 10, 56, 28, 10, DARKSTEEL, 1, 0);
    Lamp(mast, 24, 26, 4, ORANGE);
    PutFinished(s, 0, mast);
    ok &= SaveSheet(ctx, "dat/zako259.bmp", s);
  }
  {
    Sheet s(16, 1, 48, 72);
    for (int k = 0; k < 16; ++k) PutFinished(s, k, GroundTurret(k));
    ok &= SaveSheet(ctx, "dat/zako260.bmp", s);
    Sheet w(1, 1, 48, 72);
    // Heading 8 points straight down, so the wreck keeps that pose whatever way the turret last
    // faced.
    PutFinished(w, 0, Wrecked(GroundTurret(8), 261, 0.3));
    ok &= SaveSheet(ctx, "dat/zako261.bmp", w);
  }
  {
    Sheet s(3, 1, 216, 216);
    Canvas core = MidBossCore();
    PutFinished(s, 0, core);
    PutFinished(s, 1, Wrecked(core, 280, 0.3));
    // The rotor shares the sheet with the core, so both must keep the 216 px cell.
    PutFinished(s, 2, MidBossRotor());
    ok &= SaveSheet(ctx, "dat/zako280.bmp", s);
    Sheet wing(2, 1, 48, 48);
    PutFinished(wing, 0, MidBossWing());
    PutFinished(wing, 1, MidBossWing());
    ok &= SaveSheet(ctx, "dat/zako281.bmp", wing);
    Sheet gun(5, 1, 48, 48);
    // Cells 0 to 3 hold the same picture, and the wreck goes in cell 4.
    for (int i = 0; i < 4; ++i) PutFinished(gun, i, MidBossGun());
    PutFinished(gun, 4, Wrecked(MidBossGun(), 282, 0.3));
    ok &= SaveSheet(ctx, "dat/zako282.bmp", gun);
  }
  {
    Sheet keel(2, 1, 96, 192);
    PutFinished(keel, 0, BossKeel());
    PutFinished(keel, 1, Wrecked(BossKeel(), 290));
    ok &= SaveSheet(ctx, "dat/zako290.bmp", keel);
    Sheet gun(4, 1, 24, 48);
    for (int f = 0; f < 4; ++f) PutFinished(gun, f, BossWingGun(f));
    ok &= SaveSheet(ctx, "dat/zako291.bmp", gun);
    Canvas left = ArmourPlateLeft();
    Sheet pl(2, 1, 96, 96), pr(2, 1, 96, 96);
    PutFinished(pl, 0, left);
    PutFinished(pl, 1, Wrecked(left, 292));
    PutFinished(pr, 0, left.FlipX());
    // The plate is mirrored first and then wrecked with its own seed, so the right wreck is not a
    // mirror image of the left one.
    PutFinished(pr, 1, Wrecked(left.FlipX(), 293));
    ok &= SaveSheet(ctx, "dat/zako292.bmp", pl);
    ok &= SaveSheet(ctx, "dat/zako293.bmp", pr);
    Sheet core(5, 1, 48, 48);
    Canvas alive = BossCore(0);
    Canvas dead = Wrecked(alive, 294, 0.2);
    Canvas half = dead;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        if (x > 22 + static_cast<int>(3 * std::sin(y * 0.7))) half.Set(x, y, MAGENTA);
    PutFinished(core, 0, alive);
    PutFinished(core, 1, dead);
    // Cells 2 and 3 both take the dim core.
    PutFinished(core, 2, BossCore(2));
    PutFinished(core, 3, BossCore(2));
    PutFinished(core, 4, half);
    ok &= SaveSheet(ctx, "dat/zako294.bmp", core);
    Sheet sa(4, 1, 72, 72), sb(4, 1, 72, 72);
    for (int f = 0; f < 4; ++f) {
      PutFinished(sa, f, SpinnerBlades(f));
      PutFinished(sb, f, SpinnerRing(f));
    }
    ok &= SaveSheet(ctx, "dat/zako295.bmp", sa);
    ok &= SaveSheet(ctx, "dat/zako296.bmp", sb);
    Sheet wr(8, 1, 72, 96);
    // Cells 0 to 3 burn and 4 to 7 smoke, a split made inside BossWreck, so a different cell count
    // needs a change there too.
    for (int i = 0; i < 8; ++i) PutFinished(wr, i, BossWreck(i));
    ok &= SaveSheet(ctx, "dat/zako298.bmp", wr);
  }
  return ok;
}
GEN_STEP(StageTwoSheets);

}  // namespace
