// Start and end of the platform, handles, the clock and the call log.
#include <cstdio>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

State state;
bool callLogOn = false;

namespace {
std::vector<HandleEntry> handles(1);  // entry 0 is never a handle
std::vector<std::string> callLog;
int liveHandles = 0;
bool logFileOutput = false;
bool runWhileInactive = true;
std::string archiveKey;

void AdvanceVirtualClock(int ms) {
  if (ms <= 0) return;
  std::int64_t from = state.virtualMs;
  state.virtualMs += ms;
  if (state.initialised) SoundAdvance(from, state.virtualMs);
}
}  // namespace

int NewHandle(HandleKind kind, int slot) {
  if (handles.size() >= 0x7FFFFFFF) return -1;
  handles.push_back({kind, true, slot});
  ++liveHandles;
  return static_cast<int>(handles.size() - 1);
}

int HandleSlot(int handle, HandleKind kind) {
  if (handle <= 0 || static_cast<std::size_t>(handle) >= handles.size()) return -1;
  const HandleEntry& e = handles[handle];
  return e.live && e.kind == kind ? e.slot : -1;
}

void KillHandle(int handle) {
  if (handle <= 0 || static_cast<std::size_t>(handle) >= handles.size()) return;
  if (handles[handle].live) --liveHandles;
  handles[handle].live = false;
}

void ResetHandles() {
  handles.assign(1, HandleEntry{});
  liveHandles = 0;
}

void LogLine(std::string line) {
  if (callLogOn) callLog.push_back(std::move(line));
}

std::string LogArg(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

}  // namespace plat

using namespace plat;

// ---- Start and end -------------------------------------------------------

int SetLogFileOutput(int on) {
  logFileOutput = on != 0;  // there is no log file; diagnostics go to stderr
  return Logged(0, "SetLogFileOutput", on);
}

int SetWindowCaption(const char* utf8Text) {
  if (utf8Text) {
    state.caption = utf8Text;
    if (state.window) SDL_SetWindowTitle(state.window, utf8Text);
  }
  return Logged(utf8Text ? 0 : -1, "SetWindowCaption", utf8Text);
}

int ChangeWindowMode(int windowed) {
  state.windowed = windowed != 0;
  if (state.window) {
    SDL_SetWindowFullscreen(state.window, state.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    ShowPointerForMode();
  }
  return Logged(0, "ChangeWindowMode", windowed);
}

int SetRunWhileInactive(int on) {
  // The game always keeps running and sounding when its window loses focus.
  runWhileInactive = on != 0;
  return Logged(0, "SetRunWhileInactive", on);
}

int InitPlatform() {
  if (state.initialised) return Logged(0, "InitPlatform");
  SoftImagesEnd();
  ResetHandles();
  state.closed = false;
  state.virtualMs = 0;
  state.drawCount = 0;
  if (!state.headless) {
    // A full-screen game that iconifies when another window takes focus would
    // stop being seen while it keeps running.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "velmora: cannot start SDL: %s\n", SDL_GetError());
      return Logged(-1, "InitPlatform");
    }
  }
  if (VideoInit() != 0) {
    VideoEnd();
    if (!state.headless) SDL_Quit();
    return Logged(-1, "InitPlatform");
  }
  state.initialised = true;
  SoundInit();
  InputInit();
  state.startTicks = SDL_GetTicks64();
  return Logged(0, "InitPlatform");
}

int SetArchiveKey(const char* key) {
  // The data is read as loose files; the key is kept only to be reported.
  archiveKey = key ? key : "";
  return Logged(0, "SetArchiveKey", key);
}

int SetDrawTarget(int target) {
  return Logged(target == -2 ? 0 : -1, "SetDrawTarget", target);
}

int EndPlatform() {
  if (state.initialised) {
    SoundEnd();
    PicturesEnd();
    SoftImagesEnd();
    InputEnd();
    VideoEnd();
    if (!state.headless) SDL_Quit();
    state.initialised = false;
  }
  return Logged(0, "EndPlatform");
}

// ---- Time ------------------------------------------------------------------

int GetMillisecondTime(int flag) {
  std::int64_t ms = 0;
  if (state.headless) {
    ms = state.virtualMs;
  } else if (state.initialised) {
    ms = static_cast<std::int64_t>(SDL_GetTicks64() - state.startTicks);
  }
  // Wraps after 24.8 days like any 32-bit millisecond counter; the game takes
  // differences, which stay right across the wrap.
  return Logged(static_cast<int>(static_cast<std::uint32_t>(ms)), "GetMillisecondTime", flag);
}

int WaitMilliseconds(int ms) {
  if (state.headless) {
    AdvanceVirtualClock(ms);
  } else if (ms > 0) {
    SDL_Delay(static_cast<Uint32>(ms));
  }
  return Logged(0, "WaitMilliseconds", ms);
}

void Sleep(int ms) {
  if (state.headless) {
    AdvanceVirtualClock(ms);
  } else if (ms > 0) {
    SDL_Delay(static_cast<Uint32>(ms));
  }
  if (callLogOn) LogCall("Sleep", ms);
}

// ---- Control for tests and tools -------------------------------------------

void PlatformSetHeadless(bool on) {
  if (!state.initialised) state.headless = on;
}
bool PlatformIsHeadless() { return state.headless; }

void HeadlessRequestQuit() { state.closed = true; }
void HeadlessSetRender(bool on) { state.render = on; }
std::int64_t HeadlessClockMs() { return state.headless ? state.virtualMs : GetMillisecondTime(0); }
std::int64_t HeadlessDrawCount() { return state.drawCount; }
void HeadlessSetMaxTextureSize(int size) { state.forcedMaxTexture = size > 0 ? size : 0; }

void PlatformSetCallLog(bool on) { callLogOn = on; }
const std::vector<std::string>& PlatformCallLog() { return callLog; }
void PlatformClearCallLog() { callLog.clear(); }
int PlatformLiveHandleCount() { return liveHandles; }
