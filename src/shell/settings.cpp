#include "shell/settings.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/pads.h"
#include "shell/registry.h"

int windowed = 0;
int wallpaperChoice = 0;
int livesSetting = 0;
const char* settingsImagePath = SETTINGS_FILE;

REGISTER_GLOBAL(windowed);
REGISTER_GLOBAL(wallpaperChoice);
REGISTER_GLOBAL(livesSetting);

namespace {

struct SettingPixel {
  int* setting;
  int x;
  int y;
};

const SettingPixel SETTING_PIXELS[3] = {
    {&windowed, 492, 276},
    {&wallpaperChoice, 504, 276},
    {&livesSetting, 564, 276},
};

constexpr int BUTTON_ROW_Y = 300;
constexpr int BUTTON_ROW_X = 36;     // first pixel of pad 1
constexpr int BUTTON_PAD_STEP = 120; // pad 2 starts 120 pixels further right
constexpr int BUTTON_STEP = 12;

// Map entry of each of a pad's nine pixels, left to right: shot, slow, bomb,
// a spare, two spares, start, quit, a spare.
constexpr int PIXEL_MAP_ENTRY[MAP_ENTRIES] = {0, 2, 1, 3, 4, 5, 6, 7, 8};

// Map entry -> button when there is no usable picture.
constexpr int DEFAULT_BUTTON_MAP[MAP_ENTRIES] = {1, 2, 3, 0, 0, 0, 8, 0, 0};

void ApplyDefaultSettings() {
  windowed = 1;
  wallpaperChoice = 0;
  livesSetting = 1;
  for (int e = 0; e < MAP_ENTRIES; ++e) {
    buttonMap[e][0] = DEFAULT_BUTTON_MAP[e];
    buttonMap[e][1] = DEFAULT_BUTTON_MAP[e];
  }
}

}  // namespace

void LoadSettingsFromImage() {
  int handle = LoadSoftImage(settingsImagePath);
  // Every value is read before any is kept, so that a picture that fails half
  // way gives the defaults rather than a mix.
  int values[3 + 2 * MAP_ENTRIES];
  bool ok = handle > 0;
  int n = 0;
  auto read = [&](int x, int y) {
    int r = 0, g = 0, b = 0, a = 0;
    if (ok && ReadSoftImagePixel(handle, x, y, &r, &g, &b, &a) != 0) ok = false;
    values[n++] = b;
  };
  for (const SettingPixel& s : SETTING_PIXELS) read(s.x, s.y);
  for (int p = 0; p < 2; ++p) {
    for (int j = 0; j < MAP_ENTRIES; ++j) read(BUTTON_ROW_X + BUTTON_PAD_STEP * p + BUTTON_STEP * j, BUTTON_ROW_Y);
  }
  if (handle > 0) ReleaseSoftImage(handle);
  if (!ok) {
    // A picture that could not be loaded at all has been named by the loader.
    if (handle > 0) {
      std::fprintf(stderr, "velmora: %s: too small for the settings (%d x %d pixels at least); default settings\n",
                   settingsImagePath, SETTING_PIXELS[2].x + 1, BUTTON_ROW_Y + 1);
    }
    ApplyDefaultSettings();
    return;
  }
  n = 0;
  for (const SettingPixel& s : SETTING_PIXELS) *s.setting = values[n++];
  for (int p = 0; p < 2; ++p) {
    for (int j = 0; j < MAP_ENTRIES; ++j) buttonMap[PIXEL_MAP_ENTRY[j]][p] = values[n++];
  }
}
