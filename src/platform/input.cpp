// Window messages, the keyboard and the game pads.
//
// Key codes of the keyboard snapshot are the classic PC scan codes (Escape 1,
// Enter 0x1C, the arrows 0xC8/0xCB/0xCD/0xD0). Pad 1 is the first game
// controller merged with the keyboard, pad 2 the second controller. Pads are
// sampled once per message pump so that every read in a pass agrees.
#include <algorithm>
#include <array>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

// Turns SDL events, key states and controllers into the key array and pad masks that the game
// polls. ProcessWindowMessages runs InputSample, which drains the event queue, keeps the two
// controller places up to date and stores a mask for each pad; ReadJoypad then returns the stored
// mask until the next pump. InputInit and InputEnd bracket the time in which controllers are held
// open. In headless mode the scripted arrays stand in for the devices, and both modes share the
// same key-to-pad table.
constexpr int PAD_DOWN = 0x1, PAD_LEFT = 0x2, PAD_RIGHT = 0x4, PAD_UP = 0x8;
// Buttons count from 1 and sit above the four direction bits: Button(1) is 0x10 and Button(10) is
// 0x2000.
constexpr int Button(int b) { return 0x10 << (b - 1); }

struct KeyCode {
  SDL_Scancode scancode;
  std::uint8_t code;
};

// Keys that share a base code with a keypad or left-hand key carry 0x80 on top: keypad 8 is 0x48
// and the up arrow 0xC8, left Ctrl 0x1D and right Ctrl 0x9D. A key without an entry here always
// reads as up.
constexpr KeyCode KEY_CODES[] = {
    {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_2, 0x03}, {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05}, {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_6, 0x07}, {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09}, {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, 0x0B}, {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D}, {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F}, {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_E, 0x12}, {SDL_SCANCODE_R, 0x13}, {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15}, {SDL_SCANCODE_U, 0x16}, {SDL_SCANCODE_I, 0x17}, {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19}, {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_LCTRL, 0x1D}, {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20}, {SDL_SCANCODE_F, 0x21}, {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24}, {SDL_SCANCODE_K, 0x25}, {SDL_SCANCODE_L, 0x26}, {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28}, {SDL_SCANCODE_GRAVE, 0x29}, {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B}, {SDL_SCANCODE_Z, 0x2C}, {SDL_SCANCODE_X, 0x2D}, {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F}, {SDL_SCANCODE_B, 0x30}, {SDL_SCANCODE_N, 0x31}, {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33}, {SDL_SCANCODE_PERIOD, 0x34}, {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_KP_MULTIPLY, 0x37}, {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39}, {SDL_SCANCODE_CAPSLOCK, 0x3A}, {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D}, {SDL_SCANCODE_F4, 0x3E}, {SDL_SCANCODE_F5, 0x3F}, {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41}, {SDL_SCANCODE_F8, 0x42}, {SDL_SCANCODE_F9, 0x43}, {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45}, {SDL_SCANCODE_SCROLLLOCK, 0x46}, {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48}, {SDL_SCANCODE_KP_9, 0x49}, {SDL_SCANCODE_KP_MINUS, 0x4A}, {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C}, {SDL_SCANCODE_KP_6, 0x4D}, {SDL_SCANCODE_KP_PLUS, 0x4E}, {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50}, {SDL_SCANCODE_KP_3, 0x51}, {SDL_SCANCODE_KP_0, 0x52}, {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58}, {SDL_SCANCODE_KP_ENTER, 0x9C}, {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5}, {SDL_SCANCODE_RALT, 0xB8}, {SDL_SCANCODE_HOME, 0xC7}, {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_PAGEUP, 0xC9}, {SDL_SCANCODE_LEFT, 0xCB}, {SDL_SCANCODE_RIGHT, 0xCD}, {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0}, {SDL_SCANCODE_PAGEDOWN, 0xD1}, {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
};

// The keyboard's share of pad 1, by key code.
struct KeyToPad {
  std::uint8_t code;
  int bits;
};
// Several keys may feed one bit, since the masks are ORed: 0x1C, 0x9C and 0x39 all press
// Button(8), and letting go of one keeps the bit while another is held.
constexpr KeyToPad KEY_PAD[] = {
    {0xC8, PAD_UP},     {0xD0, PAD_DOWN},   {0xCB, PAD_LEFT},   {0xCD, PAD_RIGHT},  {0x2C, Button(1)},
    {0x2D, Button(2)},  {0x2E, Button(3)},  {0x2A, Button(3)},  {0x2F, Button(4)},  {0x1E, Button(5)},
    {0x1F, Button(6)},  {0x0E, Button(7)},  {0x1C, Button(8)},  {0x9C, Button(8)},  {0x39, Button(8)},
    {0x10, Button(9)},  {0x11, Button(10)},
};

// The position decides the bit: entry b sets Button(b + 1), so reordering the list remaps the pad.
constexpr SDL_GameControllerButton PAD_BUTTONS[10] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,     SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};
constexpr int STICK_THRESHOLD = 16000;  // about half way: a resting stick never counts

std::array<std::uint8_t, 256> scriptedKeys{};
std::array<int, 2> scriptedPads{};
std::array<int, 2> sampledPads{};
// Index 0 serves pad 1 and index 1 pad 2; null marks a free place.
std::array<SDL_GameController*, 2> controllers{};

// Writes all 256 entries as 0 or 1 whichever branch runs, so the caller's buffer needs no
// clearing. Before initialisation every key reads as up.
void KeysNow(std::uint8_t keys[256]) {
  if (state.headless) {
    std::copy(scriptedKeys.begin(), scriptedKeys.end(), keys);
    return;
  }
  std::fill(keys, keys + 256, 0);
  if (!state.initialised) return;
  const Uint8* sdl = SDL_GetKeyboardState(nullptr);
  for (const KeyCode& k : KEY_CODES) keys[k.code] = sdl[k.scancode] ? 1 : 0;
}

int KeyboardPad(const std::uint8_t keys[256]) {
  int mask = 0;
  for (const KeyToPad& k : KEY_PAD) {
    if (keys[k.code]) mask |= k.bits;
  }
  return mask;
}

// Gives 0 for an empty place, so callers need not test for one. The d-pad and left stick are ORed
// into the same direction bits, and as each axis is tested alone a diagonal sets two of them.
int ControllerPad(SDL_GameController* c) {
  if (!c) return 0;
  int mask = 0;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) mask |= PAD_DOWN;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) mask |= PAD_LEFT;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) mask |= PAD_RIGHT;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP)) mask |= PAD_UP;
  int x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
  int y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
  if (x < -STICK_THRESHOLD) mask |= PAD_LEFT;
  if (x > STICK_THRESHOLD) mask |= PAD_RIGHT;
  // SDL's vertical axis grows downwards, so a negative value means up.
  if (y < -STICK_THRESHOLD) mask |= PAD_UP;
  if (y > STICK_THRESHOLD) mask |= PAD_DOWN;
  for (int b = 0; b < 10; ++b) {
    if (SDL_GameControllerGetButton(c, PAD_BUTTONS[b])) mask |= Button(b + 1);
  }
  return mask;
}

// Compares instance ids, which stay with a controller while it is connected; device indices shift
// as others come and go.
bool IsOpen(SDL_JoystickID id) {
  for (SDL_GameController* c : controllers) {
    if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return true;
  }
  return false;
}

// Fills the free pad places with connected controllers not yet in use, in
// the order the system lists them.
void OpenControllers() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Without the IsOpen test a second call would put the same controller in both places.
    if (!SDL_IsGameController(i) || IsOpen(SDL_JoystickGetDeviceInstanceID(i))) continue;
    auto place = std::find(controllers.begin(), controllers.end(), nullptr);
    if (place == controllers.end()) return;
    *place = SDL_GameControllerOpen(i);
  }
}

// Only the matching place is emptied. When pad 1's controller goes, the other one stays pad 2
// instead of moving up.
void CloseController(SDL_JoystickID id) {
  for (SDL_GameController*& c : controllers) {
    if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) {
      SDL_GameControllerClose(c);
      c = nullptr;
    }
  }
}

}  // namespace

// Needs state.headless settled and SDL's controller support running. Scripted pads and keys are
// left alone, so input set beforehand survives.
void InputInit() {
  sampledPads = {0, 0};
  if (!state.headless) OpenControllers();
}

void InputEnd() {
  for (SDL_GameController*& c : controllers) {
    if (c) SDL_GameControllerClose(c);
    // A stale pointer here would make IsOpen query a closed controller after the next InputInit.
    c = nullptr;
  }
  sampledPads = {0, 0};
}

void InputSample() {
  std::uint8_t keys[256];
  if (state.initialised && !state.headless) {
    SDL_Event e;
    bool padsChanged = false;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) state.closed = true;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) state.closed = true;
      // For a removal `which` is an instance id, as CloseController expects; for an arrival it is
      // a device index, so arrivals go through OpenControllers instead.
      if (e.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(e.cdevice.which);
      if (e.type == SDL_CONTROLLERDEVICEADDED || e.type == SDL_CONTROLLERDEVICEREMOVED) padsChanged = true;
    }
    // Runs once after the queue is drained, when removals have freed their places. A removal
    // counts too, so that a waiting third controller can take over.
    if (padsChanged) OpenControllers();
  }
  if (state.headless) return;
  // Has to follow the event loop, because polling is what refreshes SDL's key state.
  KeysNow(keys);
  sampledPads = {ControllerPad(controllers[0]) | KeyboardPad(keys), ControllerPad(controllers[1])};
}

}  // namespace plat

using namespace plat;

// Returns -1 on every call once state.closed is set, as nothing here clears it.
int ProcessWindowMessages() {
  InputSample();
  return Logged(state.closed ? -1 : 0, "ProcessWindowMessages");
}

int GetKeyboardSnapshot(std::uint8_t keyState[256]) {
  if (keyState) KeysNow(keyState);
  return Logged(0, "GetKeyboardSnapshot");
}

// A pad other than 1 or 2 reads as 0, not as an error. Headless example: scripted mask 0x2 with
// key 0x2C down gives pad 1 the mask 0x12.
int ReadJoypad(int pad) {
  int mask = 0;
  if (pad == 1 || pad == 2) {
    // Headless pads change only when the caller sets them, so reading them
    // live agrees with the sampled value and needs no message pump.
    if (!state.headless) {
      mask = sampledPads[pad - 1];
    } else {
      mask = scriptedPads[pad - 1] | (pad == 1 ? KeyboardPad(scriptedKeys.data()) : 0);
    }
  }
  return Logged(mask, "ReadJoypad", pad);
}

// Counts open controllers only: with none connected the result is 0, though the keyboard still
// drives pad 1.
int GetJoypadCount() {
  int count = 2;  // headless: both scripted pads are always there
  if (!state.headless) {
    if (state.initialised) OpenControllers();
    count = static_cast<int>(std::count_if(controllers.begin(), controllers.end(), [](auto* c) { return c; }));
  }
  return Logged(count, "GetJoypadCount");
}

void HeadlessSetPad(int pad, int mask) {
  if (pad == 1 || pad == 2) scriptedPads[pad - 1] = mask;
}

// Codes outside 0..255 are ignored. The key also reaches pad 1 through KEY_PAD: 0x1C held down
// reads there as 0x800.
void HeadlessSetKey(int code, bool down) {
  if (code >= 0 && code < 256) scriptedKeys[code] = down ? 1 : 0;
}
