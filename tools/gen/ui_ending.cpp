// The ending: the frame around the pictures, the opening card, the story
// pictures with their sparkle overlay, and the captions (the story, then the
// credits, ending with "THANK YOU FOR PLAYING"). Everything is shown on black.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "font.h"
#include "gen.h"
#include "ui_art.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Note the argument order: w is a width but y1 is an end row, itself not painted. Dividing by one
// less than the row count gives the last row exactly the bottom colour: for 440 to 480 the divisor
// is 39 and row 479 gets 39 / 39. The floor of 1 avoids a division by zero when there is a single
// row.
void DrawGradient(Canvas& c, int x, int y0, int w, int y1, Color top, Color bottom) {
  for (int y = y0; y < y1; ++y) c.FillRect(x, y, w, 1, Mix(top, bottom, (y - y0) / std::max(1.0, y1 - y0 - 1.0)));
}

void DrawStars(Canvas& c, int x, int y, int w, int h, int count, unsigned seed) {
  Scatter rnd(seed);
  for (int k = 0; k < count; ++k) {
    // Brightness runs from 70 to 219 with blue 30 higher, so the faintest star still shows on a
    // dark sky and all lean slightly blue.
    int b = 70 + rnd.Below(150);
    c.Set(x + rnd.Below(w), y + rnd.Below(h), Rgb(b, b, std::min(255, b + 30)));
  }
}

// ---------------------------------------------------------------------------
// The frame: pillars left and right and a band along the bottom, over the
// pictures; the window between them (x 52..307, y 0..439) stays key colour.

Canvas MakeEndingFrame() {
  Canvas c(360, 480);
  const Color stone = Rgb(44, 40, 62), stoneLit = Rgb(84, 78, 112), stoneDark = Rgb(22, 20, 34);
  for (int side = 0; side < 2; ++side) {
    int x0 = side ? 308 : 0;
    c.FillRect(x0, 0, 52, 480, stone);
    // Fluting down the pillar.
    for (int k = 0; k < 4; ++k) {
      // Grooves start 10, 20, 30 and 40 pixels into the pillar and are 4 wide with their lit edge,
      // so the last ends at 43 and clears the trim on the window side.
      int fx = x0 + 10 + k * 10;
      c.FillRect(fx, 20, 3, 410, stoneDark);
      c.FillRect(fx + 3, 20, 1, 410, stoneLit);
    }
    c.FillRect(x0, 0, 52, 14, stoneLit);
    c.FillRect(x0, 14, 52, 3, pal::GOLD);
    c.FillRect(x0, 17, 52, 2, stoneDark);
    // The trim sits on the side facing the window: columns 48 to 51 on the left pillar and 308 to
    // 311 on the right. It follows the top mouldings so that it runs unbroken over them.
    c.FillRect(x0 + (side ? 0 : 48), 0, 4, 480, stoneDark);
    c.FillRect(x0 + (side ? 4 : 47), 0, 1, 480, pal::AMBER);
  }
  // Comes after the pillars, which run the full height, so the band covers their feet.
  DrawGradient(c, 0, 440, 360, 480, stoneLit, stone);
  c.FillRect(0, 440, 360, 2, pal::GOLD);
  c.FillRect(0, 442, 360, 1, stoneDark);
  TextStyle name = GradientStyle(16, Rgb(255, 236, 170), pal::AMBER);
  name.outlineWidth = 1;
  DrawText(c, 180, 452, "VELMORA", name);
  for (int side = -1; side <= 1; side += 2)
    for (int k = 0; k < 4; ++k) c.FillRect(180 + side * (76 + k * 12) - 3, 459, 6, 2, pal::GOLD);
  // Fits exactly between the parts: 52 + 256 = 308, where the right pillar begins, and 440 is the
  // first row of the band.
  c.FillRect(52, 0, 256, 440, MAGENTA);
  return c;
}

// Five small glints, never shown; kept so the sheet loads.
Canvas MakeSmallGlints() {
  Canvas c(80, 24);
  // Arms grow from 2 to 6; even the largest is 13 pixels across and fits its 16-pixel cell.
  for (int k = 0; k < 5; ++k) DrawGlint(c, 16 * k + 8, 12, 2 + k, pal::WHITE, pal::GOLD);
  return c;
}

// Sparkles over the last pictures: two cells whose glints alternate.
Canvas MakeSparkles() {
  Canvas c(256, 384);
  Scatter rnd(77);
  for (int k = 0; k < 28; ++k) {
    // Centres lie in x 8 to 247 and y 8 to 183 with arms of at most 5, so a glint ends at row 188
    // or above and cannot cross into the other 192-row cell.
    int x = 8 + rnd.Below(240), y = 8 + rnd.Below(176), arm = 2 + rnd.Below(4);
    int cell = k % 2;
    DrawGlint(c, x, y + 192 * cell, arm, pal::WHITE, k % 3 == 0 ? pal::GOLD : pal::CYAN);
    // A faint echo in the other cell, so the sky twinkles rather than blinks.
    c.Set(x, y + 192 * (1 - cell), pal::PALE);
  }
  return c;
}

// ---------------------------------------------------------------------------
// The opening card (cell 0; the other cells are never shown). Its lower part
// stays plain: the first caption is drawn over it.

void DrawCardFrame(Canvas& c, int y) {
  DrawCutPanel(c, 0, y, 256, 384, 14, pal::PLATE, pal::GOLD);
  // Inset 4 pixels on every side (248 = 256 - 8, 376 = 384 - 8), which leaves the outer panel
  // showing as a rim.
  DrawCutPanel(c, 4, y + 4, 248, 376, 11, pal::NIGHT, pal::STEEL_LO);
}

Canvas MakeOpeningCards() {
  Canvas c(256, 1920);
  for (int cell = 0; cell < 5; ++cell) DrawCardFrame(c, 384 * cell);
  // Built apart so that the outline follows the emblem's silhouette and not the stars or the card.
  Canvas emblem(256, 120);
  for (int side = -1; side <= 1; side += 2) {
    // Takes offsets from the emblem's centre and flips x by side, so one list of points serves
    // both wings: x 120 becomes 248 on the right and 8 on the left.
    auto P = [&](double x, double y) { return Pt{128 + side * x, 60 + y}; };
    emblem.FillPolygon({P(6, -30), P(120, 4), P(120, 10), P(30, 26), P(6, 22)}, side < 0 ? pal::P1 : pal::P2);
    emblem.FillPolygon({P(8, -24), P(104, 3), P(30, 18), P(8, 14)}, pal::STEEL);
  }
  // Drawn after both wings, so the craft covers their inner ends.
  DrawShipArt(emblem, 128, 50, 56, 0, pal::AMBER);
  emblem.Outline(pal::INK);
  // Stars go down before the emblem, which then covers those behind it. They end at row 211, above
  // the rule at 216, so the caption area stays empty.
  DrawStars(c, 12, 12, 232, 200, 50, 3);
  c.Blit(emblem, 0, 24);
  TextStyle title = GradientStyle(30, pal::WHITE, Rgb(90, 170, 255));
  title.outlineWidth = 2;
  title.shadow = pal::INK;
  DrawText(c, 128, 150, "VELMORA", title);
  DrawText(c, 128, 194, "AFTER THE LAST BATTLE", GradientStyle(9, pal::GOLD, pal::AMBER));
  c.FillRect(40, 216, 176, 1, pal::STEEL);
  return c;
}

// ---------------------------------------------------------------------------
// Story pictures, 256 x 192 each, filling the frame's window exactly.

void StillExplosion(Canvas& c, int y0) {
  DrawGradient(c, 0, y0, 256, y0 + 192, Rgb(4, 4, 14), Rgb(16, 8, 30));
  DrawStars(c, 0, y0, 256, 192, 90, 11);
  double cx = 150, cy = y0 + 88;
  const Color rings[5] = {Rgb(120, 30, 20), Rgb(220, 80, 30), Rgb(255, 160, 50), Rgb(255, 230, 140), pal::WHITE};
  const double radii[5] = {70, 56, 42, 28, 14};
  Scatter rnd(5);
  for (int k = 0; k < 5; ++k) {
    // Ragged rings: each band's edge wobbles.
    std::vector<Pt> pts;
    for (int a = 0; a < 36; ++a) {
      // Scales the radius by 0.85 to 1.14. The bands are filled from the largest to the smallest,
      // since each later one paints over the middle of the one before.
      double r = radii[k] * (0.85 + rnd.Below(30) / 100.0);
      pts.push_back({cx + std::cos(a * PI / 18) * r, cy + std::sin(a * PI / 18) * r});
    }
    c.FillPolygon(pts, rings[k]);
  }
  for (int k = 0; k < 12; ++k) {
    // The outermost ring reaches at most 70 * 1.14 = 79.8, so debris placed 80 to 119 from the
    // centre starts clear of the fire.
    double a = k * PI / 6 + 0.2, d = 80 + rnd.Below(40);
    double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
    c.FillPolygon({{px, py}, {px + 8, py + 2}, {px + 5, py + 8}, {px - 2, py + 5}}, Rgb(90, 84, 110));
  }
}

void StillFlightHome(Canvas& c, int y0) {
  DrawGradient(c, 0, y0, 256, y0 + 192, Rgb(6, 8, 24), Rgb(14, 24, 52));
  DrawStars(c, 0, y0, 256, 192, 70, 21);
  // The centre lies below the 192-row picture, so only the top of the planet shows, from row 100
  // down. The second circle tops out at row 110 and leaves a blue band along the horizon.
  c.FillCircle(220, y0 + 250, 150, Rgb(30, 70, 120));
  c.FillCircle(212, y0 + 256, 146, Rgb(40, 110, 90));
  c.Ring(220, y0 + 250, 150, 147, Rgb(140, 200, 255));
  // Drawn before the ships, so the streaks pass behind them.
  for (int k = 0; k < 6; ++k) c.FillRect(60 + k * 14, y0 + 120 + k * 9, 18, 1, Rgb(60, 80, 130));
  DrawShipArt(c, 104, y0 + 82, 44, 0, pal::P1);
  DrawShipArt(c, 148, y0 + 104, 44, 1, pal::P2);
}

void StillSunrise(Canvas& c, int y0) {
  DrawGradient(c, 0, y0, 256, y0 + 110, Rgb(40, 50, 110), Rgb(250, 170, 100));
  c.FillCircle(128, y0 + 112, 34, Rgb(255, 220, 140));
  c.FillCircle(128, y0 + 112, 26, Rgb(255, 246, 210));
  // Has to follow the sun: the sea starts at row 110 and hides the lower half of a disc centred on
  // row 112.
  DrawGradient(c, 0, y0 + 110, 256, y0 + 192, Rgb(40, 70, 120), Rgb(16, 30, 60));
  // Each row of waves starts at its own offset, 3 for row 114 and 0 for row 119, so the dashes do
  // not line up in columns. Their length grows from 8 at the horizon to 17 at row 189, which
  // brings the water nearer.
  for (int y = y0 + 114; y < y0 + 192; y += 5)
    for (int x = (y * 13) % 17; x < 256; x += 26) c.FillRect(x, y, 8 + (y - y0 - 110) / 8, 1, Rgb(90, 120, 170));
  // The three reflections narrow from 36 to 24 to 12 pixels, each centred on the sun's x of 128.
  c.FillRect(110, y0 + 114, 36, 2, Rgb(255, 220, 140));
  c.FillRect(116, y0 + 120, 24, 2, Rgb(255, 200, 120));
  c.FillRect(122, y0 + 127, 12, 1, Rgb(240, 180, 110));
  // Green fields on the headland at the left.
  c.FillPolygon({{0, y0 + 100.0}, {60, y0 + 104.0}, {96, y0 + 112.0}, {0, y0 + 126.0}}, Rgb(40, 90, 50));
  c.FillPolygon({{0, y0 + 108.0}, {70, y0 + 110.0}, {0, y0 + 118.0}}, Rgb(70, 130, 60));
}

void StillCity(Canvas& c, int y0) {
  DrawGradient(c, 0, y0, 256, y0 + 192, Rgb(12, 10, 40), Rgb(70, 40, 80));
  DrawStars(c, 0, y0, 256, 100, 40, 31);
  Scatter rnd(9);
  const Color bursts[3] = {pal::GOLD, pal::P1_HI, pal::P2_HI};
  for (int k = 0; k < 3; ++k) {
    // Centres fall at (50, 40), (128, 60) and (206, 40). Rays reach 20 pixels, so the lowest ends
    // at row 80, above the tallest roof at row 93.
    double bx = 50 + k * 78, by = y0 + 40 + (k % 2) * 20;
    for (int a = 0; a < 16; ++a) {
      double ang = a * PI / 8;
      c.ThickLine(bx + std::cos(ang) * 5, by + std::sin(ang) * 5, bx + std::cos(ang) * 20, by + std::sin(ang) * 20, 1.5,
                  bursts[k]);
    }
    c.FillCircle(bx, by, 2.5, pal::WHITE);
  }
  for (int x = 0; x < 256;) {
    // Sizes and lit windows draw on the same generator, so changing the window grid also changes
    // every building after the first.
    int w = 14 + rnd.Below(18), h = 40 + rnd.Below(60);
    // Painting w - 2 columns while x moves on by w leaves a 2-pixel strip of sky between
    // neighbours.
    c.FillRect(x, y0 + 192 - h, w - 2, h, Rgb(20, 18, 36));
    // Windows start 4 rows under the roof and about two in three are lit. The column limit keeps
    // them off the right wall: a building 14 wide gets columns at x + 3 and x + 8 only.
    for (int wy = y0 + 196 - h; wy < y0 + 186; wy += 7)
      for (int wx = x + 3; wx < x + w - 5; wx += 5)
        if (rnd.Below(3) != 0) c.FillRect(wx, wy, 2, 3, Rgb(255, 210, 120));
    x += w;
  }
}

void StillSunsetShips(Canvas& c, int y0, bool close) {
  DrawGradient(c, 0, y0, 256, y0 + 150, Rgb(60, 40, 110), Rgb(255, 150, 90));
  // Centred on the line where the sky ends, so the ground painted next leaves only the upper half.
  c.FillCircle(128, y0 + 150, close ? 70 : 50, Rgb(255, 200, 120));
  c.FillCircle(128, y0 + 150, close ? 58 : 40, Rgb(255, 236, 190));
  DrawGradient(c, 0, y0 + 150, 256, y0 + 192, Rgb(40, 30, 60), Rgb(20, 16, 34));
  for (int x = 0; x < 256; ++x) {
    // The ridge swings up to 6 pixels about row 150; where it dips, the ground gradient shows
    // above it.
    int hill = y0 + 150 + static_cast<int>(6 * std::sin(x * 0.05));
    c.FillRect(x, hill, 1, y0 + 192 - hill, Rgb(24, 18, 40));
  }
  if (close) {
    // At size 86 the left craft reaches 0.43 * 86 = 37 pixels to x 121 and the right one starts at
    // 176 - 43 = 133, so the wings do not touch.
    DrawShipArt(c, 84, y0 + 96, 86, 0, pal::P1);
    DrawShipArt(c, 176, y0 + 96, 86, 1, pal::P2);
  } else {
    DrawShipArt(c, 104, y0 + 70, 40, 0, pal::P1);
    DrawShipArt(c, 152, y0 + 70, 40, 1, pal::P2);
  }
}

void StillPlanet(Canvas& c, int y0) {
  c.FillRect(0, y0, 256, 192, Rgb(4, 6, 16));
  DrawStars(c, 0, y0, 256, 192, 110, 41);
  double cx = 128, cy = y0 + 100;
  c.FillCircle(cx, cy, 72, Rgb(30, 80, 150));
  c.FillCircle(cx - 6, cy - 6, 64, Rgb(40, 110, 180));
  // Continents and cloud bands.
  c.FillEllipse(cx - 24, cy - 16, 22, 14, Rgb(60, 140, 80));
  c.FillEllipse(cx + 22, cy + 18, 26, 12, Rgb(70, 150, 80));
  c.FillEllipse(cx - 10, cy + 34, 14, 6, Rgb(60, 130, 70));
  for (int k = 0; k < 4; ++k) c.FillEllipse(cx - 30 + k * 22, cy - 40 + k * 22, 24, 3, Rgb(220, 230, 245));
  // Night side.
  for (int y = static_cast<int>(cy) - 73; y <= cy + 73; ++y)
    for (int x = static_cast<int>(cx); x <= cx + 73; ++x) {
      // Tests pixel centres. The edge of the night leans: it lies 54 right of the centre at dy
      // -60, 36 at dy 0 and 18 at dy 60. It never gets below 14, so scanning from cx rightwards
      // misses nothing.
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Darkens what is already there, so land and clouds stay visible at night; this must
      // therefore come after them and before the bright ring.
      if (dx * dx + dy * dy <= 72 * 72 && dx > 36 - dy * 0.3) c.Set(x, y, Shade(c.Get(x, y), 0.45));
    }
  c.Ring(cx, cy, 75, 72, Rgb(120, 190, 255));
  c.FillCircle(40, y0 + 40, 10, Rgb(180, 180, 190));
  c.FillCircle(43, y0 + 37, 8, Rgb(210, 210, 220));
}

void StillEnd(Canvas& c, int y0) {
  DrawGradient(c, 0, y0, 256, y0 + 192, Rgb(10, 12, 34), Rgb(30, 20, 60));
  DrawStars(c, 0, y0, 256, 192, 80, 51);
  Canvas emblem(256, 192);
  for (int side = -1; side <= 1; side += 2) {
    auto P = [&](double x, double y) { return Pt{128 + side * x, 80 + y}; };
    emblem.FillPolygon({P(6, -36), P(120, 8), P(118, 14), P(30, 30), P(6, 26)}, side < 0 ? pal::P1 : pal::P2);
    emblem.FillPolygon({P(8, -30), P(104, 6), P(30, 22), P(8, 18)}, pal::STEEL);
  }
  DrawShipArt(emblem, 128, 70, 60, 0, pal::AMBER);
  emblem.Outline(pal::INK);
  // The emblem was composed on a full-size canvas of 256 x 192, so no offset is needed apart from
  // the picture's own row.
  c.Blit(emblem, 0, y0);
  TextStyle end = GradientStyle(22, pal::WHITE, pal::GOLD);
  end.outlineWidth = 2;
  DrawText(c, 128, y0 + 140, "THE END", end);
}

Canvas MakeStoryPictures() {
  Canvas c(256, 1920);
  // Each picture is drawn apart so that nothing spills into its neighbours.
  auto place = [&c](int cell, auto draw) {
    // The fill gives a night colour to any pixel a drawing leaves untouched.
    Canvas one(256, 192, Rgb(6, 8, 20));
    draw(one);
    c.Blit(one, 0, 192 * cell);
  };
  // Every drawing gets y0 0 because it paints on its own canvas; place alone decides the row in
  // the sheet.
  place(0, [](Canvas& one) { StillExplosion(one, 0); });
  place(1, [](Canvas& one) { StillFlightHome(one, 0); });
  place(2, [](Canvas& one) { StillSunrise(one, 0); });
  place(3, [](Canvas& one) { StillCity(one, 0); });
  place(4, [](Canvas& one) { StillSunsetShips(one, 0, false); });
  place(5, [](Canvas& one) { StillSunsetShips(one, 0, true); });
  place(6, [](Canvas& one) { StillPlanet(one, 0); });
  place(7, [](Canvas& one) { StillEnd(one, 0); });
  // Cells 8 and 9 are never shown: plain night sky.
  for (int cell = 8; cell < 10; ++cell) {
    c.FillRect(0, 192 * cell, 256, 192, Rgb(6, 8, 20));
    // The cell number goes into the seed, so the two skies differ.
    DrawStars(c, 0, 192 * cell, 256, 192, 60, 60 + cell);
  }
  // Comes last so that the border lies over the finished pictures, the spare cells included.
  for (int cell = 0; cell < 10; ++cell) c.FrameRect(0, 192 * cell, 256, 192, pal::INK);
  return c;
}

// ---------------------------------------------------------------------------
// Captions, 360 x 144, drawn centred under the pictures. The text keeps to
// the window between the pillars; "#" marks a heading line.

struct Caption {
  // Holds bare pointers, so the text must outlive the caption; the string literals below do.
  std::vector<const char*> lines;
};

// The count of 8 is repeated in MakeCaptions, so a new caption needs both changed.
const Caption CAPTIONS[8] = {
    {{"#THE SIEGE OF VELMORA", "FOR A HUNDRED DAYS THE IRON", "FLEET HELD OUR SKIES. TWO", "PILOTS FLEW OUT TO BREAK IT."}},
    {{"AT THE EDGE OF THE SKY THE", "FORTRESS BURNED. ITS CORE", "FELL SILENT, AND THE IRON", "FLEET DIED WITH IT."}},
    {{"TWO SMALL SHIPS TURNED", "FOR HOME, THROUGH SKIES", "THAT WERE OURS AGAIN."}},
    {{"BEHIND THEM THE LAST WRECKS", "DRIFTED AWAY INTO THE DARK.", "AHEAD, VELMORA WAS WAITING."}},
    {{"THE SUN ROSE OVER CALM SEAS", "AND QUIET FIELDS. FOR THE", "FIRST TIME IN A HUNDRED DAYS,", "NO SIREN SOUNDED."}},
    {{"THE CITIES LIT EVERY LAMP", "THEY HAD. EVERYONE CAME", "OUT TO SEE THE PILOTS", "COME HOME."}},
    {{"#CREDITS", "GAME, PICTURES AND SOUND", "BY THE VELMORA TEAM", "LETTERING IN DEJAVU SANS", "BUILT ON SDL2"}},
    {{"YOU SAVED VELMORA.", "#THANK YOU FOR PLAYING"}},
};

void DrawCaption(Canvas& c, int y0, const Caption& cap) {
  int n = static_cast<int>(cap.lines.size());
  int total = 0;
  // These line heights must match the ones used for drawing below, or the block is no longer
  // centred. The credits are the tallest: 24 + 4 * 18 = 96 of the 144 rows.
  for (const char* line : cap.lines) total += line[0] == '#' ? 24 : 18;
  // For the first caption the total is 24 + 3 * 18 = 78, so its text starts 33 rows down.
  int y = y0 + (144 - total) / 2;
  for (int i = 0; i < n; ++i) {
    const char* line = cap.lines[i];
    bool heading = line[0] == '#';
    TextStyle s = heading ? GradientStyle(13, pal::WHITE, pal::GOLD) : GradientStyle(9, pal::WHITE, pal::PALE);
    if (heading) s.outlineWidth = 2;
    int h = heading ? 24 : 18;
    // The box covers x 56 to 303, 4 pixels inside the window on both sides. Adding 1 to the
    // pointer skips the "#", which is a mark and not text.
    DrawTextInBox(c, 56, y, 248, h, heading ? line + 1 : line, s);
    y += h;
  }
}

Canvas MakeCaptions() {
  // Room for ten cells of 144 rows; the last two get no caption.
  Canvas c(360, 1440);
  for (int i = 0; i < 8; ++i) DrawCaption(c, 144 * i, CAPTIONS[i]);
  return c;
}

// Passes the maker functions themselves, not finished canvases. They share no changing state, so
// their order here does not affect the pictures. The result of SavePictures is handed on
// unchanged.
bool GenerateEndingPictures(const GenContext& ctx) {
  return SavePictures(ctx, {{"dat/zako850.bmp", MakeEndingFrame},
                            {"dat/zako851.bmp", MakeSmallGlints},
                            {"dat/zako855.bmp", MakeSparkles},
                            {"dat/zako870.bmp", MakeOpeningCards},
                            {"dat/zako871.bmp", MakeStoryPictures},
                            {"dat/zako880.bmp", MakeCaptions}});
}

}  // namespace

// The function sits in the unnamed namespace and other source files cannot name it, so this line
// has to stay in the same file.
GEN_STEP(GenerateEndingPictures);
