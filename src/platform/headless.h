// Control of the platform layer for tests and tools. Headless mode has no
// window and no audio device: drawing goes to an in-memory 640x480 target,
// every wait advances a virtual clock at once, pads come from the caller and
// the mixer runs in virtual time. The game code never includes this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Chosen before InitPlatform; stays until changed.
void PlatformSetHeadless(bool on);
bool PlatformIsHeadless();

// Scripted input (headless): held until changed.
void HeadlessSetPad(int pad, int mask);
void HeadlessSetKey(int code, bool down);
void HeadlessRequestQuit();  // ProcessWindowMessages reports a closed window from now on

// Rasterising: draws are always checked and counted, but pixels are only
// produced while rendering is on (a pass nobody looks at costs next to nothing).
void HeadlessSetRender(bool on);
bool HeadlessSavePng(const std::string& path);  // the draw target as it stands
bool HeadlessReadPixel(int x, int y, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b);
// Picture draws and rectangles that reached the target area since InitPlatform,
// rendered or not.
std::int64_t HeadlessDrawCount();
// Tests: treat the renderer's largest texture as size x size (0: the real
// limit), so that big pictures are split into tiles. Takes effect at InitPlatform.
void HeadlessSetMaxTextureSize(int size);

// Audio (headless): voices always move on in virtual time, but samples are
// mixed only while capture is on; switching it on starts a fresh capture,
// which is kept after EndPlatform and written as a 16-bit stereo WAV.
void HeadlessSetAudioCapture(bool on);
bool HeadlessWriteWav(const std::string& path);
const std::vector<std::int16_t>& HeadlessCapturedAudio();  // left, right, 44.1 kHz
// The voices of a sound now playing, and their positions in frames (sorted).
int HeadlessVoiceCount(int soundHandle);
std::vector<std::int64_t> HeadlessVoicePositions(int soundHandle);

std::int64_t HeadlessClockMs();

// A log of platform calls, one line per call: the name, the arguments and the
// result ("LoadGraphicFile dat/t.bmp 0 -> 12", "Sleep 16"; a sheet lists its
// cells: "LoadDividedGraphicFile dat/s.bmp 3 3 1 16 16 0 -> 5,6,7"), for tests
// that check what the game asked of the platform. Random numbers are not logged.
void PlatformSetCallLog(bool on);
const std::vector<std::string>& PlatformCallLog();
void PlatformClearCallLog();

// Live (loaded, not yet released) pictures, sounds and soft images.
int PlatformLiveHandleCount();
