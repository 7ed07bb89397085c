// Stage 3: the space fortress's garrison. Pale silver-lavender hulls with
// violet panels, teal and amber lights; the ground machines ride the
// fortress's hull plating.
#include "stage_3.h"

#include <cmath>

using namespace stageart;

namespace stage3 {

// Paints the stage 3 enemies in code and saves them as sheets of equal cells. Each painter returns
// a fresh Canvas and keeps nothing between calls; its arguments alone choose the facing, frame or
// state. StageThreeSheets calls the painters, puts their pictures into cells by index and writes
// one file per sheet. Shapes are mostly given in Frame coordinates, with +y forward: angle 0
// points down the picture, 90 left, 180 up and 270 right. Later strokes cover earlier ones, so the
// drawing order inside a painter is part of the picture.
Canvas AimingGun(int k) {
  Canvas c(48, 48);
  Frame F(24, 24, 180 + 22.5 * k);
  Poly2(c, F, Rect(-3, 2, 6, 17), DARK, 1, 0);
  Poly2(c, F, Rect(-4, 15, 8, 4), Shade(DARK, 0.8), 1, 0);
  Dome(c, 24, 24, 8.5, 8.5, SILVER);
  c.Ring(24, 24, 8.5, 7, VIOLET);
  Pt l = F(0, 3);
  Lamp(c, l.x, l.y, 2, AMBER);
  return c;
}

// Only the emitter and the four small lamps go through the turned frame; the body keeps one
// attitude in all cells. Cell 0 faces up, cell 4 right, cell 8 down and cell 12 left.
Canvas TurningCore(int k) {
  Canvas c(96, 96);
  Frame F(48, 48, 180 + 22.5 * k);
  // the emitter reaches out along the facing
  Poly2(c, F, Sym({{9, 18}, {12, 36}, {7, 45}}), DARK, 1, 0.1);
  Poly2(c, F, Sym({{4, 30}, {5, 42}}), TEAL, 0, 0);
  Poly oct;
  // The 22.5 degree offset puts flat sides, not corners, toward the four main directions. The
  // sides lie 34 * cos(22.5), about 31.4, from the centre, so they hide the emitter's root, which
  // starts at 18.
  for (int i = 0; i < 8; ++i) oct.push_back({34 * std::cos((i * 45 + 22.5) * PI / 180), 34 * std::sin((i * 45 + 22.5) * PI / 180)});
  Poly2(c, Frame(48, 48), oct, VIOLET, 2, 0.2);
  Dome(c, 48, 48, 26, 26, SILVER);
  c.Ring(48, 48, 18, 15, Shade(VIOLET, 0.8));
  Dome(c, 48, 48, 10, 10, TEAL);
  for (int i = 0; i < 4; ++i) {
    // The lamps turn with the facing, but four of them 90 degrees apart look the same after a
    // quarter turn, so their pattern repeats every four cells. Radius 22 keeps them between the
    // ring at 18 and the dome's edge at 26.
    Pt p = F(22 * std::cos((i * 90 + 45) * PI / 180), 22 * std::sin((i * 90 + 45) * PI / 180));
    Lamp(c, p.x, p.y, 2.2, AMBER);
  }
  return c;
}

namespace {

// ---- kind 20: the chaser -------------------------------------------------------

Canvas Chaser(int f) {
  Canvas c(48, 48);
  Frame F(24, 24);
  // The 180 degree frame sends the flame up from the notch in the tail, since the hull's nose
  // points down. It is painted first so that the hull covers its root.
  Flame(c, Frame(24, 24, 180), 0, 16, 8, 6 + (f % 2) * 4, f);
  Poly2(c, F, {{0, 22}, {18, -8}, {14, -16}, {5, -10}, {0, -16}, {-5, -10}, {-14, -16}, {-18, -8}}, SILVER, 2, 0.2);
  Poly2(c, F, Sym({{4, -6}, {6, 4}, {0, 14}}), VIOLET, 1, 0);
  Dome(c, 24, 27, 3.5, 5, TEAL);
  // The two lamps swap colours on odd frames. Frames 0 and 2 therefore share lamps and flame size,
  // and differ only in the last argument given to Flame.
  Lamp(c, 24 - 15, 24 - 11, 1.5, f % 2 ? RED : AMBER);
  Lamp(c, 24 + 15, 24 - 11, 1.5, f % 2 ? AMBER : RED);
  return c;
}

// ---- kind 21 and kind 22: the gunners ------------------------------------------

Canvas TwinGunner() {
  Canvas c(96, 72);
  Frame F(48, 36);
  for (int s : {-1, 1}) {
    // The factor is written 10.0, not 10, because a braced point accepts no narrowing from a
    // run-time int to double. The same holds for the other s * n.0 corners below.
    Poly2(c, F, {{s * 10.0, -18}, {s * 42.0, -8}, {s * 42.0, 8}, {s * 10.0, 16}}, SILVER, 2, 0.15);
    Poly2(c, F, Rect(s * 41 - 6, -14, 12, 26), VIOLET, 1, 0.1);
    Barrel(c, F, s * 41, 6, 22, 3.5, DARK);
    Lamp(c, 48 + s * 41, 36 - 6, 2, TEAL);
    // Turning the frame by 180 degrees also flips x, so -s * 20 lands on side s of the picture,
    // the same side as this pass's wing.
    Flame(c, Frame(48, 36, 180), -s * 20.0, 22, 6, 5, 1);
  }
  // The body comes after both wings: it reaches x = 13 while the wings start at 10, so it covers
  // the joint.
  Poly2(c, F, Sym({{7, -32}, {13, -16}, {13, 14}, {6, 30}}), PALE, 2, 0.2);
  Dome(c, 48, 36 + 12, 5, 8, TEAL);
  Poly2(c, F, Rect(-5, -22, 10, 14), VIOLET, 1, 0);
  return c;
}

Canvas SwayGunner() {
  Canvas c(128, 128);
  Frame F(64, 64);
  for (int s : {-1, 1}) {
    // As in TwinGunner, the wings start inside the body, at 18 against its half width of 22, and
    // the body painted after the loop hides the seam.
    Poly2(c, F, {{s * 18.0, -40}, {s * 60.0, -14}, {s * 60.0, 16}, {s * 40.0, 30}, {s * 18.0, 30}}, SILVER, 2, 0.15);
    Poly2(c, F, {{s * 30.0, -24}, {s * 52.0, -10}, {s * 52.0, 10}, {s * 30.0, 14}}, VIOLET, 1, 0.1);
    Dome(c, 64 + s * 48, 64 + 4, 9, 9, PALE);
    // The two barrels straddle x = 48, the centre of the dome, at 45 and 51. They are painted
    // after the dome and so lie on top of it.
    Barrel(c, F, s * 48 - 3, 8, 30, 3.5, DARK);
    Barrel(c, F, s * 48 + 3, 8, 30, 3.5, DARK);
    Poly2(c, F, Rect(s * 30 - 7, -58, 14, 20), DARK, 1, 0.1);
    // The flame starts at the top of the engine block, 58 above the centre. That leaves 64 - 58 =
    // 6 px of cell above it.
    Flame(c, Frame(64, 64, 180), -s * 30.0, 58, 9, 5, 2);
  }
  Poly2(c, F, Sym({{12, -58}, {22, -34}, {22, 26}, {12, 50}, {5, 58}}), PALE, 2, 0.2);
  Poly2(c, F, Sym({{7, -44}, {14, -28}, {14, 20}, {6, 38}}), VIOLET, 1, 0.15);
  Dome(c, 64, 64 - 10, 11, 11, SILVER);
  Dome(c, 64, 64 + 34, 6, 9, TEAL);
  for (int i = 0; i < 3; ++i) Lamp(c, 64, 64 + 6 + i * 8.0, 1.8, AMBER);
  return c;
}

// ---- kind 50: the bouncer ----------------------------------------------------------

// Direction cells show the thrust that pushes the bouncer: the flame points
// away from its motion. dir -1 is standing still.
Canvas Bouncer(int dirDeg, int f) {
  Canvas c(48, 48);
  // The test must be >= 0, because 0 is a real direction, down, and only a negative value means
  // standing still. Moving up, 180, gives the flame a frame of 360, which points down.
  if (dirDeg >= 0) {
    Frame t(24, 24, dirDeg + 180.0);
    Flame(c, t, 0, 13, 9, 7 + f * 3, f + 1);
  }
  Poly hex;
  // These are picture coordinates with the centre already added, since Plate is given no frame.
  // The body therefore never turns; only the flame shows the direction.
  for (int i = 0; i < 6; ++i) hex.push_back({24 + 15 * std::cos((i * 60 + 30) * PI / 180), 24 + 15 * std::sin((i * 60 + 30) * PI / 180)});
  Plate(c, hex, SILVER, 2, 0.2);
  c.Ring(24, 24, 12, 10, VIOLET);
  for (int i = 0; i < 6; ++i) {
    double a = (i * 60) * PI / 180;
    // Standing still, every other lamp is lit and the two frames swap the sets. Moving, an
    // opposite pair is lit and steps round: lamps 0 and 3 in frame 0, then 1 and 4 in frame 1.
    bool on = dirDeg < 0 ? ((i + f) % 2 == 0) : (i % 3 == f % 3);
    // The lamps sit at multiples of 60 degrees, halfway between the corners, and 13 is the
    // distance to the middle of a side: 15 * cos(30) = 12.99. Changing the hexagon's radius means
    // changing this too.
    Lamp(c, 24 + 13 * std::cos(a), 24 + 13 * std::sin(a), 1.4, on ? TEAL : Shade(TEAL, 0.4));
  }
  return c;
}

// ---- kind 52 and kind 53: the carrier and its crash ------------------------------

Canvas CarrierHull(int f, bool coreBay) {
  Canvas c(120, 120);
  Frame F(60, 60);
  for (int s : {-1, 1}) {
    Poly2(c, F, Rect(s * 30 - 8, -58, 16, 18), DARK, 1, 0.1);
    // Only 2 px of cell remain above the engines at 58, hence the very small flame sizes, 1 and 3.
    Flame(c, Frame(60, 60, 180), -s * 30.0, 58, 9, 1 + f * 2, f);
    Poly2(c, F, {{s * 40.0, -40}, {s * 58.0, -20}, {s * 58.0, 30}, {s * 40.0, 48}, {s * 30.0, 30}, {s * 30.0, -24}}, VIOLET, 2, 0.15);
    Lamp(c, 60 + s * 50, 60 + 4, 2, f ? TEAL : AMBER);
    Lamp(c, 60 + s * 50, 60 - 12, 2, f ? AMBER : TEAL);
  }
  Poly hull = Sym({{24, -50}, {40, -40}, {44, 20}, {30, 46}, {12, 56}});
  Poly2(c, F, hull, SILVER, 2, 0.18);
  Poly2(c, F, Sym({{18, -44}, {34, -34}, {36, 16}, {24, 38}, {10, 46}}), PALE, 1, 0.1);
  // The bay is centred 12 px above the middle of the hull, and its radius of 36 leaves room for
  // TurningCore's octagon of 34. The crash sheet passes false and pastes a core at the same height
  // instead.
  if (coreBay) {
    c.FillCircle(60, 48, 36, Shade(DARK, 0.7));
    c.Ring(60, 48, 36, 33, VIOLET);
  }
  Poly2(c, F, Sym({{6, 38}, {12, 44}, {4, 54}}), TEAL, 1, 0);
  return c;
}

// ---- kind 55: the hunter, a side-firing sled ------------------------------------

Canvas Hunter(int cell) {
  Canvas c(48, 48);
  Frame F(24, 24);
  // Cells 0 and 1 slide, 2 and 3 show the centre lamp red and amber, 4 fires, and higher cells are
  // wrecks.
  bool wreck = cell >= 5;
  int f = cell % 2;
  if (cell <= 1) {  // sliding: downward thrust under the runners
    // The two flames take opposite sizes, 4 and 7, and trade them each frame, so the sled seems to
    // rock.
    Flame(c, Frame(24, 24, 180), -9, 12, 5, 4 + f * 3, f);
    Flame(c, Frame(24, 24, 180), 9, 12, 5, 4 + (1 - f) * 3, f + 1);
  }
  for (int s : {-1, 1}) {
    // Angle 90 is left and 270 is right, so each barrel points outward on its own side.
    Barrel(c, Frame(24, 24, s < 0 ? 90 : 270), 0, 8, 22, 4, DARK);
    if (cell == 4) Lamp(c, 24 + s * 21, 24, 3.5, Rgb(255, 236, 150));
  }
  Poly2(c, F, Sym({{8, -14}, {15, -6}, {15, 8}, {8, 14}}), SILVER, 2, 0.2);
  Poly2(c, F, Rect(-8, -4, 16, 8), VIOLET, 1, 0);
  // False for cell 3 alone. The firing cell ignores the value, because its own colour is chosen
  // first.
  bool lit = cell == 2 ? true : cell == 3 ? false : true;
  Lamp(c, 24, 24, 3, cell == 4 ? Rgb(255, 240, 160) : (lit ? RED : AMBER));
  // The comma keeps both actions under the one if. The flame is painted on the result of Wrecked,
  // so the damage does not touch it; it sits right of centre for cell 5 and left for cell 6.
  if (wreck) c = Wrecked(c, 355 + cell, 0.25), Lamp(c, 24 + (f ? 3 : -3), 22, 3 + f, Rgb(255, 150, 60));
  return c;
}

// ---- kind 56: the tank ------------------------------------------------------------

Canvas TankBody(double gameDeg, int tread, bool firing) {
  Canvas c(48, 48);
  Frame F(24, 24, gameDeg);
  for (int s : {-1, 1}) {
    // Rect takes its lower x corner, so the two sides need different starts: 8 to 15 on one and
    // -15 to -8 on the other.
    Poly2(c, F, Rect(s > 0 ? 8 : -15, -16, 7, 32), TRACK, 1, 0);
    for (int i = 0; i < 8; ++i) {
      // Links are 4 px apart on a 32 px track. A tread of 4 would wrap the last link, 28 + 4, back
      // to 0 and give the same picture as tread 0, so the values 0 to 3 make a seamless loop.
      double y = -15 + ((i * 4 + tread) % 32);
      Line2(c, F, s * 9.0, y, s * 14.0, y, 1.2, Shade(TRACK, 1.6));
    }
  }
  Poly2(c, F, Sym({{9, -15}, {9, 13}, {6, 16}}), SILVER, 2, 0.15);
  Poly2(c, F, Rect(-6, -12, 12, 8), VIOLET, 1, 0);
  Barrel(c, F, 0, 2, 21, 3.5, DARK);
  Pt t = F(0, 0);
  Dome(c, t.x, t.y, 6.5, 6.5, PALE);
  if (firing) {
    // The flash lies just past the muzzle, 22 against the barrel's 21, and goes through the frame
    // to follow the facing.
    Pt m = F(0, 22);
    Lamp(c, m.x, m.y, 3.5, Rgb(255, 236, 150));
  }
  return c;
}

// Takes steps 0 to 13. The hull is always painted facing down, so the wreck does not keep the
// heading the tank had.
Canvas TankWreck(int step) {
  Canvas base = TankBody(0, 0, false);
  Canvas c = Wrecked(base, 5600 + step, 0.15 + step * 0.02);
  // a blast at first, then fire that dies down into smoke
  if (step == 0) {
    c.FillCircle(24, 24, 12, Rgb(255, 170, 60));
    c.FillCircle(24, 24, 7, Rgb(255, 246, 200));
  } else if (step < 8) {
    // The fire swells and then shrinks: the radius is 5.6 at step 1, peaks at 10.4 at step 4 and
    // is back to 5.6 at step 7.
    double r = 4 + (step < 4 ? step * 1.6 : (8 - step) * 1.6);
    // Three discs share one centre and must go from largest to smallest, or the outer one would
    // hide the hot middle. The centre jumps 4 px from side to side with each step.
    c.FillCircle(24 + (step % 2 ? 2 : -2), 22, r + 1.5, Rgb(200, 70, 30));
    c.FillCircle(24 + (step % 2 ? 2 : -2), 22, r, Rgb(255, 166, 56));
    c.FillCircle(24 + (step % 2 ? 2 : -2), 22, r * 0.45, Rgb(255, 240, 170));
  } else {
    // The smoke thins from radius 6 at step 8 to 3 at step 13 while it climbs 2 px a step. Steps
    // well beyond 13 would drive the radius to zero and below.
    double r = 3 + (13 - step) * 0.6;
    c.FillCircle(22, 22 - (step - 8) * 2, r, Rgb(104, 100, 110));
    c.FillCircle(21, 21 - (step - 8) * 2, r * 0.6, Rgb(140, 136, 146));
  }
  return c;
}

// ---- kind 58: hangar gantries ------------------------------------------------------

// Variant 0: a girder band across the whole cell with a tower in the middle;
// the map sets them 72 px apart, so the girders join into one wall. The band's
// rivets repeat every 24 px from the centre so that neighbours agree.
Canvas Gantry(int f) {
  Canvas c(192, 144);
  for (int y = 58; y < 88; ++y)
    for (int x = 0; x < 192; ++x) {
      // The remainder of a negative number is negative in C++, so 24 is added and the remainder
      // taken again. At x = 90, -6 becomes 18. The 72 px spacing is three whole periods, so joined
      // bands stay in step.
      int gx = ((x - 96) % 24 + 24) % 24;
      Color col = Shade(DARK, 1.25);
      if (y == 58 || y == 59) col = Shade(DARK, 1.7);
      else if (y >= 85) col = Shade(DARK, 0.8);
      else if (gx == 0 || std::abs(gx - (y - 60)) < 1 || std::abs(gx - (84 - y)) < 1) col = Shade(DARK, 0.9);
      c.Set(x, y, col);
    }
  PlateRect(c, 64, 28, 64, 90, VIOLET, 2, 0.2);
  PlateRect(c, 74, 38, 44, 58, SILVER, 1, 0.15);
  c.FillRect(80, 100, 32, 14, Shade(DARK, 0.7));
  for (int i = 0; i < 4; ++i) Lamp(c, 80 + i * 10.0, 50, 2, (i + f) % 2 ? TEAL : Shade(TEAL, 0.4));
  Lamp(c, 96, 74, 4, f ? AMBER : Shade(AMBER, 0.5));
  return c;
}

// Variant 1: a hangar bay that stands at the right edge of the field, its door
// facing left into the field; the map mirrors it for the left edge.
Canvas EdgeHangar(int f) {
  Canvas c(192, 144);
  PlateRect(c, 40, 8, 150, 128, VIOLET, 2, 0.2);
  PlateRect(c, 56, 20, 130, 104, SILVER, 1, 0.12);
  for (int y = 30; y < 120; y += 18) c.FillRect(60, y, 124, 1, Shade(SILVER, 0.7));
  // the door on the left face, open a crack with light inside
  c.FillRect(40, 34, 22, 76, Shade(DARK, 0.6));
  c.FillRect(44, 38, 14, 68, f % 2 ? Rgb(255, 214, 120) : Rgb(220, 160, 80));
  for (int i = 0; i < 6; ++i) {
    // Two lamps three places apart are lit: 0 and 3 in frame 0, then 2 and 5 in frame 1, so the
    // light seems to climb along the door.
    bool on = (i + f) % 3 == 0;
    Lamp(c, 36, 30 + i * 17.0, 2.2, on ? AMBER : Shade(AMBER, 0.35));
  }
  Lamp(c, 120, 70, 6, f < 2 ? TEAL : Shade(TEAL, 0.6));
  return c;
}

// ---- kind 59: the gun boat --------------------------------------------------------

Canvas GunBoat(int f) {
  Canvas c(96, 144);
  Frame F(48, 72);
  Poly hull = Sym({{22, -66}, {30, -50}, {30, 40}, {20, 60}, {6, 70}});
  Poly2(c, F, hull, SILVER, 2, 0.18);
  Poly2(c, F, Sym({{14, -56}, {22, -44}, {22, 36}, {12, 52}}), VIOLET, 1, 0.1);
  for (int s : {-1, 1}) {
    Flame(c, Frame(48, 72, 180), -s * 14.0, 66, 8, 4 + f * 3, f);
    // Four dark wells of radius 9, one pixel wider than the dome of 8 that BoatGun paints, so a
    // gun centred on one leaves a thin dark rim.
    for (double y : {-24.0, 24.0}) c.FillCircle(48 + s * 16, 72 + y, 9, Shade(DARK, 0.8));
  }
  Poly2(c, F, Rect(-10, -8, 20, 16), PALE, 1, 0.1);
  Lamp(c, 48, 72, 3, f ? TEAL : AMBER);
  Lamp(c, 48, 72 + 52, 2, f ? AMBER : TEAL);
  return c;
}

// The front gun has twin thin barrels, a pale dome and a red lamp; the other has a single thick
// barrel. Both point down, as the frame has no turn.
Canvas BoatGun(bool front) {
  Canvas c(48, 48);
  Frame F(24, 24);
  if (front) {
    Barrel(c, F, -3, 2, 18, 3, DARK);
    Barrel(c, F, 3, 2, 18, 3, DARK);
  } else {
    Barrel(c, F, 0, 2, 16, 4.5, DARK);
  }
  Dome(c, 24, 24, 8, 8, front ? PALE : SILVER);
  c.Ring(24, 24, 8, 6.5, VIOLET);
  Lamp(c, 24, 23, 2, front ? RED : AMBER);
  return c;
}

// ---- kind 60: the escort ------------------------------------------------------------

Canvas Escort(bool up, int f) {
  Canvas c(48, 72);
  Frame F(24, 36, up ? 180 : 0);
  // The flame's frame is always half a turn from the hull's, so it stays at the tail whichever way
  // the escort flies.
  Flame(c, Frame(24, 36, up ? 0 : 180), 0, 22, 9, 6 + f * 4, f);
  Poly2(c, F, {{0, 28}, {10, 10}, {20, 2}, {20, -14}, {8, -22}, {-8, -22}, {-20, -14}, {-20, 2}, {-10, 10}}, SILVER, 2, 0.2);
  Poly2(c, F, Sym({{6, -16}, {10, 0}, {0, 14}}), VIOLET, 1, 0);
  Pt n = F(0, 20);
  Lamp(c, n.x, n.y, 2, TEAL);
  // Both points go through the frame, so the upward view is a half turn and not a mirror image:
  // the lamp at the left when flying down is at the right when flying up.
  Pt a = F(-16, -8), b = F(16, -8);
  Lamp(c, a.x, a.y, 1.6, f ? RED : AMBER);
  Lamp(c, b.x, b.y, 1.6, f ? AMBER : RED);
  return c;
}

// ---- kind 63-65: the item mount, its pod and ornaments ---------------------------

Canvas ItemMount(bool bare, int f) {
  Canvas c(168, 96);
  Frame F(84, 48);
  Poly deck = {{-80, 4}, {-64, -14}, {64, -14}, {80, 4}, {70, 40}, {-70, 40}};
  Poly2(c, F, deck, VIOLET, 2, 0.2);
  Poly2(c, F, {{-66, 2}, {-56, -8}, {56, -8}, {66, 2}, {58, 32}, {-58, 32}}, SILVER, 1, 0.12);
  for (int s : {-1, 1}) {
    Poly2(c, F, Rect(s * 62 - 7, 32, 14, 10), DARK, 1, 0);
    Lamp(c, 84 + s * 62, 48 + 37, 2.4, (f % 2) ? TEAL : AMBER);
  }
  // A bare mount shows a striped strip on its deck in place of the pedestal; the outline of the
  // deck stays the same.
  if (!bare) {
    Poly2(c, F, Rect(-30, -40, 60, 30), DARK, 1, 0.1);  // pedestal under the pod and ornaments
    Poly2(c, F, Rect(-14, -44, 28, 12), Shade(VIOLET, 0.9), 1, 0);
  } else {
    for (int i = 0; i < 5; ++i) c.FillRect(84 - 40 + i * 18, 48 + 12, 10, 4, i % 2 ? AMBER : DARK);
  }
  for (int i = 0; i < 6; ++i) Lamp(c, 84 - 50 + i * 20.0, 48 + 22, 1.6, (i + f) % 3 == 0 ? PALE : Shade(TEAL, 0.6));
  return c;
}

Canvas ItemPod(int cell) {
  Canvas c(48, 72);
  Frame F(24, 36);
  // Cells 0 and 1 are the open pod with a pulsing light, and 2 and 3 the closed one. Both pairs
  // use f as their frame.
  bool open = cell < 2;
  int f = cell % 2;
  if (open) {
    for (int s : {-1, 1}) Poly2(c, F, {{s * 6.0, -20}, {s * 20.0, -26}, {s * 22.0, 12}, {s * 8.0, 20}}, SILVER, 2, 0.15);
    Dome(c, 24, 34, 11 + f, 11 + f, AMBER);
    Lamp(c, 24, 33, 5 + f, Rgb(255, 250, 210));
  } else {
    Poly2(c, F, Sym({{10, -24}, {16, -12}, {16, 14}, {8, 24}}), SILVER, 2, 0.18);
    c.FillRect(23, 14, 2, 44, Shade(VIOLET, 0.7));
    // Two neighbouring lamps of the three are lit, 0 and 1 or 1 and 2, so the middle one never
    // goes dark.
    for (int i = 0; i < 3; ++i) Lamp(c, 24, 22 + i * 12.0, 1.8, (i == f || i == f + 1) ? TEAL : Shade(TEAL, 0.4));
  }
  return c;
}

Canvas Ornament(int cell) {
  Canvas c(48, 48);
  int f = cell % 2;
  if (cell < 2) {  // the left spire, slow blink
    PlateRect(c, 17, 30, 14, 14, VIOLET, 1, 0.15);
    c.FillPolygon({{21, 32}, {27, 32}, {25, 8}, {23, 8}}, SILVER);
    Lamp(c, 24, 8, 3, f ? TEAL : Shade(TEAL, 0.4));
  } else {  // the right beacon, quick spin
    PlateRect(c, 15, 28, 18, 16, VIOLET, 1, 0.15);
    Dome(c, 24, 22, 8, 8, PALE);
    // The bar looks the same after half a turn, so two poses 90 degrees apart are enough to
    // suggest spinning.
    Frame r(24, 22, f ? 45.0 : -45.0);
    Poly2(c, r, Rect(-10, -2, 20, 4), AMBER, 0, 0);
    Lamp(c, 24, 22, 2.5, RED);
  }
  return c;
}

// ---- spare rows (loaded, never spawned) ---------------------------------------------

Canvas Beacon(int w, int h, int f) {
  Canvas c(w, h);
  PlateRect(c, w / 2 - 8, h / 2 - 6, 16, 18, VIOLET, 1, 0.15);
  Lamp(c, w / 2.0, h / 2.0 - 6, 4, f % 2 ? TEAL : AMBER);
  return c;
}

}  // namespace

// Saves every sheet even after one fails, because &= does not short-circuit. The result is true
// only if all the saves succeeded.
bool StageThreeSheets(const GenContext& ctx) {
  bool ok = true;
  {
    Sheet s(4, 1, 48, 48);
    for (int f = 0; f < 4; ++f) PutFinished(s, f, Chaser(f));
    ok &= SaveSheet(ctx, "dat/zako320.bmp", s);
  }
  {
    Sheet a(2, 1, 96, 72), b(2, 1, 128, 128);
    Canvas tw = TwinGunner(), sw = SwayGunner();
    PutFinished(a, 0, tw);
    PutFinished(a, 1, Wrecked(tw, 321));
    PutFinished(b, 0, sw);
    PutFinished(b, 1, Wrecked(sw, 322));
    ok &= SaveSheet(ctx, "dat/zako321.bmp", a);
    ok &= SaveSheet(ctx, "dat/zako322.bmp", b);
  }
  {
    // cell 2 j: direction j (0 stop, then up, up-left, left, down-left, down,
    // down-right, right, up-right); the odd cells repeat them with the flame
    // flickered.
    const int dir[9] = {-1, 180, 135, 90, 45, 0, 315, 270, 225};
    Sheet s(2, 9, 48, 48);
    // The table's order fixes the cell numbers: j = 2, up-left, fills cells 4 and 5. Reordering it
    // would change which picture stands for which direction.
    for (int j = 0; j < 9; ++j) {
      PutFinished(s, 2 * j, Bouncer(dir[j], 0));
      PutFinished(s, 2 * j + 1, Bouncer(dir[j], 1));
    }
    ok &= SaveSheet(ctx, "dat/zako350.bmp", s);
  }
  {
    Sheet s(16, 1, 48, 48);
    for (int k = 0; k < 16; ++k) PutFinished(s, k, AimingGun(k));
    ok &= SaveSheet(ctx, "dat/zako351.bmp", s);
  }
  {
    Sheet s(2, 9, 120, 120);
    // All 18 cells are filled, though only two different pictures exist, one for even and one for
    // odd cells.
    for (int i = 0; i < 18; ++i) PutFinished(s, i, CarrierHull(i % 2, true));
    ok &= SaveSheet(ctx, "dat/zako352.bmp", s);
    Sheet l(8, 1, 120, 120);
    Canvas hulk = CarrierHull(0, false);
    Canvas core = TurningCore(8);
    // Core cell 8 faces down, 180 + 180 = 360. The -12 matches the height of the bay in
    // CarrierHull, whose centre is at 60 - 12 = 48.
    hulk.Blit(Resized(core, 0.8), 0, -12);
    for (int i = 0; i < 8; ++i) {
      // Each frame is made afresh from the same hulk, so the losses of turning and resizing do not
      // pile up. The last frame has 0.41 damage, a turn of 49 degrees and a scale of 0.755.
      Canvas fr = Resized(Turned(Wrecked(hulk, 353, 0.2 + i * 0.03), i * 7.0), 1.0 - i * 0.035);
      Rng r(3530 + i);
      // Up to five blasts in frames 0 to 4 and up to three afterwards. From frame 6 they turn from
      // fire to smaller grey smoke.
      for (int k = 0; k < 3 + (i < 5 ? 2 : 0); ++k) {
        double x = r.Range(30, 90), y = r.Range(30, 90);
        // Drops a blast whose centre misses the hull, so none floats beside it. It is not
        // replaced, so a frame may show fewer than the loop's count.
        if (fr.Get(static_cast<int>(x), static_cast<int>(y)) == MAGENTA) continue;
        double rad = i < 6 ? r.Range(4, 9) : r.Range(3, 6);
        Color outer = i < 6 ? Rgb(220, 90, 40) : Rgb(96, 92, 104), inner = i < 6 ? Rgb(255, 200, 90) : Rgb(136, 132, 144);
        fr.FillCircle(x, y, rad, outer);
        fr.FillCircle(x - 1, y - 1, rad * 0.55, inner);
      }
      PutFinished(l, i, fr);
    }
    ok &= SaveSheet(ctx, "dat/zako353.bmp", l);
  }
  {
    Sheet s(16, 1, 96, 96);
    for (int k = 0; k < 16; ++k) PutFinished(s, k, TurningCore(k));
    ok &= SaveSheet(ctx, "dat/zako354.bmp", s);
  }
  {
    Sheet s(8, 1, 48, 48);
    // Cell 7 repeats cell 2; passed as it is, 7 would come out as another wreck.
    for (int i = 0; i < 8; ++i) PutFinished(s, i, Hunter(i == 7 ? 2 : i));
    ok &= SaveSheet(ctx, "dat/zako355.bmp", s);
  }
  {
    Sheet s(6, 16, 48, 48);
    for (int k = 0; k < 16; ++k) {
      double deg = 180 + 22.5 * k;
      for (int t = 0; t < 4; ++t) PutFinished(s, 6 * k + t, TankBody(deg, t, false));
      PutFinished(s, 6 * k + 4, TankBody(deg, 0, true));
      // Column 5 does not follow the row's facing. Read downward it is the wreck's animation,
      // steps 0 to 13, and rows 14 and 15 hold the last step.
      PutFinished(s, 6 * k + 5, k < 14 ? TankWreck(k) : TankWreck(13));
    }
    ok &= SaveSheet(ctx, "dat/zako356.bmp", s);
  }
  {
    Sheet s(2, 1, 180, 180);
    for (int f = 0; f < 2; ++f) {
      Canvas pad(180, 180);
      Plate(pad, Ellipse(90, 90, 80, 80, 48), VIOLET, 2, 0.2);
      pad.Ring(90, 90, 60, 54, Shade(DARK, 1.2));
      Lamp(pad, 90, 90, 14, f ? TEAL : AMBER);
      PutFinished(s, f, pad);
    }
    ok &= SaveSheet(ctx, "dat/zako357.bmp", s);
  }
  {
    Sheet s(2, 2, 192, 144);
    PutFinished(s, 0, Gantry(0));
    PutFinished(s, 1, Gantry(1));
    PutFinished(s, 2, EdgeHangar(0));
    PutFinished(s, 3, EdgeHangar(1));
    ok &= SaveSheet(ctx, "dat/zako358.bmp", s);
  }
  {
    Sheet s(2, 1, 96, 144);
    for (int f = 0; f < 2; ++f) PutFinished(s, f, GunBoat(f));
    ok &= SaveSheet(ctx, "dat/zako359.bmp", s);
    Sheet r(2, 1, 48, 48), fr(5, 1, 48, 48);
    PutFinished(r, 0, BoatGun(false));
    PutFinished(r, 1, Wrecked(BoatGun(false), 381, 0.25));
    // Cell 3 is the wrecked gun; the other four are the same intact picture.
    for (int i = 0; i < 5; ++i) PutFinished(fr, i, i == 3 ? Wrecked(BoatGun(true), 382, 0.25) : BoatGun(true));
    ok &= SaveSheet(ctx, "dat/zako381.bmp", r);
    ok &= SaveSheet(ctx, "dat/zako382.bmp", fr);
  }
  {
    Sheet s(2, 2, 48, 72);
    PutFinished(s, 0, Escort(false, 0));
    PutFinished(s, 1, Escort(false, 1));
    PutFinished(s, 2, Escort(true, 0));
    PutFinished(s, 3, Escort(true, 1));
    ok &= SaveSheet(ctx, "dat/zako360.bmp", s);
  }
  {
    Sheet a(2, 1, 48, 48), b(5, 1, 48, 72);
    for (int i = 0; i < 2; ++i) PutFinished(a, i, Beacon(48, 48, i));
    for (int i = 0; i < 5; ++i) PutFinished(b, i, Beacon(48, 72, i));
    ok &= SaveSheet(ctx, "dat/zako361.bmp", a);
    ok &= SaveSheet(ctx, "dat/zako362.bmp", b);
  }
  {
    Sheet m(2, 2, 168, 96);
    PutFinished(m, 0, ItemMount(false, 0));
    PutFinished(m, 1, ItemMount(false, 1));
    PutFinished(m, 2, ItemMount(true, 0));
    PutFinished(m, 3, ItemMount(true, 1));
    ok &= SaveSheet(ctx, "dat/zako363.bmp", m);
    Sheet p(5, 1, 48, 72);
    // Cell 4 repeats the first closed frame. Passing 4 itself would also give a closed pod with f
    // = 0.
    for (int i = 0; i < 5; ++i) PutFinished(p, i, ItemPod(i == 4 ? 2 : i));
    ok &= SaveSheet(ctx, "dat/zako364.bmp", p);
    Sheet o(4, 1, 48, 48);
    for (int i = 0; i < 4; ++i) PutFinished(o, i, Ornament(i));
    ok &= SaveSheet(ctx, "dat/zako365.bmp", o);
  }
  return ok;
}
GEN_STEP(StageThreeSheets);

}  // namespace stage3
