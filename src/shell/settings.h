// The settings picture: the game has no settings file; its settings are the
// blue values of fixed pixels of "t0.bmp", read once at start-up.
#pragma once

constexpr const char* SETTINGS_FILE = "t0.bmp";

extern int windowed;         // 0 switches to full screen after start-up
extern int wallpaperChoice;  // 1..3 a side wallpaper, other values none
extern int livesSetting;     // starting lives: 0 -> 1, 1 -> 3, 2 -> 5, else 99

// The picture LoadSettingsFromImage reads; SETTINGS_FILE unless a tool chose
// another.
extern const char* settingsImagePath;

// Fills the settings and buttonMap. A missing or unreadable picture, or one too
// small to hold every settings pixel, gives the defaults: windowed, no
// wallpaper, 3 lives, and on both pads shot 1, bomb 2, slow 3, start 8.
void LoadSettingsFromImage();
