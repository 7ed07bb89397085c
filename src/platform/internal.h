// Shared state of the platform layer, seen only by src/platform. One process
// holds one platform; InitPlatform/EndPlatform may run many times in it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;
constexpr int MIX_RATE = 44100;  // the mixer's frames per second, stereo 16-bit

// ---- Handles -------------------------------------------------------------
enum HandleKind : std::uint8_t { KIND_NONE, KIND_PICTURE, KIND_SOUND, KIND_SOFT_IMAGE };

// Every handle gets the next number of one counter shared by all kinds, so a
// number names one object of one kind for the whole run; `slot` indexes the
// kind's own table.
struct HandleEntry {
  HandleKind kind = KIND_NONE;
  bool live = false;
  int slot = -1;
};

int NewHandle(HandleKind kind, int slot);  // -1 when the counter is spent
// The slot of a live handle of that kind, else -1.
int HandleSlot(int handle, HandleKind kind);
void KillHandle(int handle);
void ResetHandles();

// ---- Set-up shared by the parts ------------------------------------------
struct State {
  bool headless = false;
  bool initialised = false;
  bool closed = false;  // the window was closed (or a scripted quit)
  bool render = false;  // headless: rasterise draws
  std::string caption = "Velmora";
  bool windowed = true;
  int maxTextureW = 0, maxTextureH = 0;  // 0: no limit
  int forcedMaxTexture = 0;              // tests: pretend the renderer is this small
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;   // the 640x480 back buffer of a window
  SDL_Surface* surface = nullptr;  // the 640x480 back buffer in headless mode
  std::uint64_t startTicks = 0;
  std::int64_t virtualMs = 0;
  std::int64_t drawCount = 0;
};
extern State state;

// Draws go to the renderer only when they can be seen.
inline bool Rasterising() { return state.renderer && (!state.headless || state.render); }

// ---- Call log -------------------------------------------------------------
extern bool callLogOn;
void LogLine(std::string line);
template <typename... A>
void LogCall(const char* name, const A&... args);

inline std::string LogArg(const char* s) { return s ? std::string(s) : std::string("(null)"); }
inline std::string LogArg(const std::string& s) { return s; }
inline std::string LogArg(int v) { return std::to_string(v); }
std::string LogArg(double v);

template <typename... A>
void LogCall(const char* name, const A&... args) {
  std::string line = name;
  ((line += ' ', line += LogArg(args)), ...);
  LogLine(std::move(line));
}
// Returns result after logging "name args -> result".
template <typename... A>
int Logged(int result, const char* name, const A&... args) {
  if (callLogOn) {
    std::string line = name;
    ((line += ' ', line += LogArg(args)), ...);
    line += " -> ";
    line += std::to_string(result);
    LogLine(std::move(line));
  }
  return result;
}

// ---- Files ------------------------------------------------------------------
// The file to open for a game path: the working directory first, then the
// executable's folder, each with a case-insensitive fallback. Empty if none.
std::string ResolveDataPath(const char* path);
std::string ExecutableDirectory();
std::string CurrentDirectory();
bool HasDataFolder(const std::string& dir);  // a dat/ folder, in any case, in dir
// SDL_LoadBMP of a game path once its header has passed CheckBmpHeader; null
// with the reason on failure.
SDL_Surface* LoadBmpChecked(const char* path, std::string* why, int* bitsPerPixel);
// raw (taken over, may be null) in another pixel format; null with the reason.
SDL_Surface* ConvertLoaded(SDL_Surface* raw, Uint32 format, std::string* why);
// LoadBmpChecked then ConvertLoaded to ARGB8888.
SDL_Surface* LoadBmpArgb(const char* path, std::string* why);

// Header checks (file_checks.cpp) on a resolved file: empty when the file may
// be handed to SDL, else why not.
std::string CheckBmpHeader(const std::string& file, int* bitsPerPixel);
std::string CheckWavHeader(const std::string& file, std::int64_t maxConvertedBytes);
std::string MissingFileReason(const char* path);
// One line on stderr for a file that could not be loaded, once per file.
void ReportUnloadable(const char* path, const std::string& reason);

// ---- Parts' own set-up and shut-down ----------------------------------------
int VideoInit();  // window or headless target; 0 ok
void VideoEnd();
void PicturesEnd();
void ReleasePictures();
void ReleaseSounds();
void SoundInit();  // never fails: no device means silence
void SoundEnd();
void SoundAdvance(std::int64_t fromMs, std::int64_t toMs);  // headless virtual time
void InputInit();
void InputEnd();
void InputSample();  // pump events, then take the pad and keyboard state
void SoftImagesEnd();
void PresentTarget();
void ShowPointerForMode();  // window: scale the back buffer onto the window

}  // namespace plat
