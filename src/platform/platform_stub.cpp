// Stand-in for the platform layer: every operation does nothing. Replaced by
// the SDL layer.
#include "platform/platform.h"

// Defines the calls of platform.h with bodies that ignore their arguments and keep no state, so
// they can be called in any order. Apart from the void Sleep each returns 0, which for
// InitPlatform and the drawing calls reads as success. SeedRandom and NextRandom have no body here
// because random.cpp defines them, and a second definition would clash at link time.
int SetLogFileOutput(int) { return 0; }
int SetWindowCaption(const char*) { return 0; }
int ChangeWindowMode(int) { return 0; }
int SetRunWhileInactive(int) { return 0; }
int InitPlatform() { return 0; }
int SetArchiveKey(const char*) { return 0; }
int SetTransparentColor(int, int, int) { return 0; }
int SetDrawTarget(int) { return 0; }
int ReleaseAllGraphics(int) { return 0; }
int ReleaseAllSounds(int) { return 0; }
int EndPlatform() { return 0; }
// 0 means the window is still open, so a loop that ends only on a non-zero result keeps running.
int ProcessWindowMessages() { return 0; }
int ClearDrawTarget(const void*) { return 0; }
int ClearDrawTargetAll() { return 0; }
int PresentFrame() { return 0; }
// The clock stands at 0, so the difference between two readings is 0 too.
int GetMillisecondTime(int) { return 0; }
int WaitMilliseconds(int) { return 0; }
void Sleep(int) {}
int GetKeyboardSnapshot(std::uint8_t*) { return 0; }
int ReadJoypad(int) { return 0; }
int GetJoypadCount() { return 0; }
// 0 is neither a usable handle, which is positive, nor the -1 of a failed load.
int LoadGraphicFile(const char*, int) { return 0; }
// The span is left untouched: its cells get neither handles nor -1.
int LoadDividedGraphicFile(const char*, int, int, int, int, int, std::span<int>, int) { return 0; }
int ReleaseGraphic(int, int) { return 0; }
int DrawGraphicAt(int, int, int, int) { return 0; }
int DrawGraphicStretched(int, int, int, int, int, int) { return 0; }
int DrawGraphicPart(int, int, int, int, int, int, int, int, int) { return 0; }
int DrawGraphicRotated(int, int, double, double, int, int, int) { return 0; }
int DrawRectangle(int, int, int, int, int, int) { return 0; }
int EncodeScreenColor(int, int, int) { return 0; }
int SetBlendMode(int, int) { return 0; }
int SetDrawBrightness(int, int, int) { return 0; }
int LoadSoundMemBase(const char*, int, int) { return 0; }
int StartSound(int, int, int) { return 0; }
int StopSoundHandle(int) { return 0; }
int SetSoundVolume(int, int) { return 0; }
int SetSoundLoopPoint(int, int) { return 0; }
int ReleaseSound(int, int) { return 0; }
int LoadSoftImage(const char*) { return 0; }
int ReadSoftImagePixel(int, int, int, int*, int*, int*, int*) { return 0; }
int ReleaseSoftImage(int) { return 0; }
