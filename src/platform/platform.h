// The platform operations the game calls: window, drawing, sound, input,
// timing, settings picture and random numbers. Implemented over SDL2, with a
// headless mode of the same layer for tests and tools (see headless.h).
//
// Handle rules, common to pictures, sounds and soft images: a handle is a
// positive int from a counter, never 0 and never reused; a failed single load
// gives -1; every operation on -1, 0, a released handle or a handle of the
// wrong kind does nothing and reports -1.
#pragma once

#include <cstdint>
#include <span>

// ---- Start and end -------------------------------------------------------
int SetLogFileOutput(int on);
int SetWindowCaption(const char* utf8Text);   // before InitPlatform: kept, applied at window creation
int ChangeWindowMode(int windowed);           // 1 window, 0 full screen; before or after InitPlatform
int SetRunWhileInactive(int on);
int InitPlatform();                           // 0 ok, -1 failure (cleans up after itself)
int SetArchiveKey(const char* key);           // kept; the data is read as loose files
int SetTransparentColor(int r, int g, int b); // keyed at load time for pictures loaded afterwards
int SetDrawTarget(int target);                // -2: the back buffer that PresentFrame shows
int ReleaseAllGraphics(int flag);
int ReleaseAllSounds(int flag);
int EndPlatform();                            // 0

// ---- Frame ---------------------------------------------------------------
int ProcessWindowMessages();                  // non-zero once the window was closed (sticky)
int ClearDrawTarget(const void* rect);        // nullptr: the whole target; 0 ok
int ClearDrawTargetAll();
int PresentFrame();
int GetMillisecondTime(int flag);             // ms since InitPlatform
int WaitMilliseconds(int ms);
void Sleep(int ms);

// ---- Input ---------------------------------------------------------------
// Pad bits: down 0x1, left 0x2, right 0x4, up 0x8, button b (1..10) 0x10 << (b - 1).
int GetKeyboardSnapshot(std::uint8_t keyState[256]);  // index 1 is Escape; 0 ok
int ReadJoypad(int pad);                              // pad 1 or 2; pad 1 merges the keyboard
int GetJoypadCount();

// ---- Pictures ------------------------------------------------------------
int LoadGraphicFile(const char* path, int flag);
// Cuts count cells of w x h, left to right then top to bottom, into handles;
// never writes past the end of handles. A failed load fills the cells with -1.
int LoadDividedGraphicFile(const char* path, int count, int across, int down, int w, int h,
                           std::span<int> handles, int flag);
int ReleaseGraphic(int handle, int flag = 0);
int DrawGraphicAt(int x, int y, int handle, int transparent);
int DrawGraphicStretched(int x1, int y1, int x2, int y2, int handle, int transparent);
int DrawGraphicPart(int x, int y, int srcX, int srcY, int w, int h, int handle, int transparent,
                    int turn);
// Picture centre at (x, y); angle in radians, positive turns clockwise on screen;
// mirror 1 flips the picture left-right before it is turned.
int DrawGraphicRotated(int x, int y, double scale, double angle, int handle, int transparent,
                       int mirror);
int DrawRectangle(int x1, int y1, int x2, int y2, int color, int fill);  // (x2, y2) exclusive
int EncodeScreenColor(int r, int g, int b);                               // 0x00RRGGBB
int SetBlendMode(int mode, int param);     // (0, 0) opaque, (1, a) alpha a, clamped to 0..255
int SetDrawBrightness(int r, int g, int b);

// ---- Sounds --------------------------------------------------------------
int LoadSoundMemBase(const char* path, int playBuffers, int unused = -1);
int StartSound(int handle, int type, int fromStart);  // type 1 once, 3 looped
int StopSoundHandle(int handle);
int SetSoundVolume(int volume, int handle);           // 0..255, applies to playing voices too
int SetSoundLoopPoint(int ms, int handle);
int ReleaseSound(int handle, int flag = 0);

// ---- Settings picture (memory-only picture, raw colours) ------------------
int LoadSoftImage(const char* path);
// 0 ok; -1 for a bad handle or a pixel outside the picture (outputs unchanged).
int ReadSoftImagePixel(int handle, int x, int y, int* r, int* g, int* b, int* a);
int ReleaseSoftImage(int handle);

// ---- Random numbers (MT19937) ---------------------------------------------
int SeedRandom(int seed);
int NextRandom(int n);  // 0..n inclusive, one draw per call; n <= 0 gives 0
