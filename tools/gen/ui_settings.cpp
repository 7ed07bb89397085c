// The settings card t0.bmp. The game reads the blue value of a few fixed
// pixels; each of them is the centre of a 9 x 9 square of one colour, so that
// a player can repaint a whole square in any paint program without aiming at
// a single pixel. Everything else on the card only explains the squares.
#include <string>

#include "font.h"
#include "gen.h"

namespace {

// Blue values written into the squares: windowed, wallpaper 1, three lives,
// and the pad buttons (shot 1, slow 3, bomb 2, start 8; the rest unused).
constexpr int WINDOWED = 1;
constexpr int WALLPAPER = 1;
constexpr int LIVES = 1;
struct PadPixel {
  const char* label;
  int button;
};
constexpr PadPixel PAD_PIXELS[9] = {{"SHOT", 1}, {"SLOW", 3},  {"BOMB", 2}, {"-", 0}, {"-", 0},
                                    {"-", 0},    {"START", 8}, {"QUIT", 0}, {"-", 0}};
constexpr int PAD_ROW_Y = 300;
constexpr int PAD_X[2] = {36, 156};

void DrawSquare(Canvas& c, int cx, int cy, int blue) {
  c.FrameRect(cx - 5, cy - 5, 11, 11, pal::PALE);
  c.FillRect(cx - 4, cy - 4, 9, 9, Rgb(128, 128, blue));
}

// Text reading upwards, its baseline side on the right, ending at bottomY.
void DrawUpwardText(Canvas& c, int cx, int bottomY, const std::string& text, const TextStyle& s) {
  int w = TextWidth(text, s);
  Canvas line(w + 4, s.capHeight + 6);
  TextStyle l = s;
  l.align = Align::Left;
  DrawText(line, 2, 3, text, l);
  Canvas up = line.Rotate90(3);
  c.Blit(up, cx - up.w / 2, bottomY - up.h + 2);
}

TextStyle Body(Color col = pal::PALE, int cap = 8) {
  TextStyle s;
  s.capHeight = cap;
  s.top = s.bottom = col;
  s.outline = MAGENTA;
  return s;
}

// Lines of text; a line starting with ">" is indented under the one before.
void Lines(Canvas& c, int x, int y, std::initializer_list<const char*> lines, const TextStyle& s, int step = 13) {
  for (const char* line : lines) {
    if (line[0] == '>')
      DrawText(c, x + 12, y, line + 1, s);
    else
      DrawText(c, x, y, line, s);
    y += step;
  }
}

Canvas MakeSettingsCard() {
  Canvas c(640, 480, pal::NIGHT);
  DrawPanel(c, 0, 0, 640, 480, pal::NIGHT, pal::STEEL, pal::STEEL_LO);
  TextStyle title;
  title.capHeight = 18;
  title.top = pal::WHITE;
  title.bottom = pal::GOLD;
  title.align = Align::Center;
  DrawText(c, 320, 18, "VELMORA SETTINGS", title);
  TextStyle intro = Body(pal::PALE, 8);
  intro.align = Align::Center;
  DrawText(c, 320, 54, "EACH SETTING IS THE BLUE VALUE (0-255) OF THE CENTRE OF ITS SQUARE.", intro);
  DrawText(c, 320, 68, "REPAINT A WHOLE SQUARE TO CHANGE IT; RED AND GREEN ARE IGNORED.", intro);
  DrawText(c, 320, 82, "SAVE AS A 24-BIT BMP. THE CARD IS READ ONCE, WHEN THE GAME STARTS.", intro);

  TextStyle heading = Body(pal::GOLD, 10);
  TextStyle label = Body(pal::WHITE, 7);
  label.outline = pal::INK;

  // Controls: nine squares per pad along one row.
  DrawPanel(c, 16, 108, 300, 356, pal::PLATE, pal::PLATE_HI, pal::PLATE_LO);
  DrawText(c, 28, 118, "CONTROLS", heading);
  for (int p = 0; p < 2; ++p) {
    for (int j = 0; j < 9; ++j) {
      int x = PAD_X[p] + 12 * j;
      DrawSquare(c, x, PAD_ROW_Y, PAD_PIXELS[j].button);
      DrawUpwardText(c, x, PAD_ROW_Y - 8, PAD_PIXELS[j].label, label);
    }
    TextStyle pad = Body(p == 0 ? pal::P1 : pal::P2, 9);
    pad.align = Align::Center;
    DrawText(c, PAD_X[p] + 48, PAD_ROW_Y + 12, p == 0 ? "PAD 1" : "PAD 2", pad);
  }
  TextStyle body = Body(pal::PALE, 7);
  Lines(c, 28, 142,
        {"BLUE = BUTTON NUMBER 1-10, 0 = NO BUTTON.", "BUTTON NUMBERS OF A GAME PAD:", ">A 1   B 2   X 3   Y 4",
         ">LB 5   RB 6   BACK 7   START 8", ">LEFT STICK 9   RIGHT STICK 10"},
        body);
  Lines(c, 28, 346,
        {"KEYBOARD, ALWAYS ON PAD 1:", ">Z 1   X 2   LEFT SHIFT 3   ENTER 8", ">ARROW KEYS MOVE, ESCAPE QUITS.",
         "SLOW FOCUSES YOUR SHOTS AND SLOWS THE SHIP.", "A QUIT BUTTON ENDS THE PROGRAM AT ONCE."},
        body);

  // Game: window mode, side wallpaper and lives.
  DrawPanel(c, 332, 108, 292, 356, pal::PLATE, pal::PLATE_HI, pal::PLATE_LO);
  DrawText(c, 344, 118, "GAME", heading);
  DrawSquare(c, 492, 276, WINDOWED);
  DrawSquare(c, 504, 276, WALLPAPER);
  DrawSquare(c, 564, 276, LIVES);
  DrawUpwardText(c, 492, 268, "WINDOW", label);
  DrawUpwardText(c, 504, 268, "WALLPAPER", label);
  DrawUpwardText(c, 564, 268, "LIVES", label);
  Lines(c, 344, 300,
        {"WINDOW:", ">0 FULL SCREEN, ANY OTHER VALUE A WINDOW", "WALLPAPER:", ">1, 2 OR 3 A SIDE PICTURE, OTHERS NONE",
         "LIVES AT THE START:", ">0 GIVES 1,  1 GIVES 3,  2 GIVES 5,", ">3 OR MORE GIVES 99"},
        body);
  Lines(c, 344, 410, {"THE CARD AS MADE: A WINDOW, SIDE PICTURE 1", "AND 3 LIVES; SHOT 1, BOMB 2, SLOW 3, START 8."},
        body);
  return c;
}

bool GenerateSettingsCard(const GenContext& ctx) { return SavePicture(ctx, "t0.bmp", MakeSettingsCard()); }

}  // namespace

GEN_STEP(GenerateSettingsCard);
