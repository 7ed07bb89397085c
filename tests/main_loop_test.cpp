/*
 * Drives the game's main loop without a display and checks the order of events in a pass, the
 * frame timing and the camera. A hook records each point the loop reaches, and a per-test callback
 * can press pads, change globals or read the clock there. Once the loop returns, the tests compare
 * the recorded points, the platform call log and the clock with what they expect. The clock and
 * camera tests call the timing and camera functions directly. The game state is global, so tests
 * must set what they rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/pads.h"
#include "shell/pass_hook.h"
#include "shell/session.h"

namespace {

// Buttons count from 1 and start at bit 0x10: button 1 is 0x10, button 4 is 0x80, button 5 is
// 0x100.
int Button(int b) { return 0x10 << (b - 1); }
constexpr int QUIT_BUTTON = 4;  // on no reset chord
constexpr int CHORD_LOW = 0x10 << 4 | 0x10 << 5 | 0x10 << 6 | 0x10 << 7;     // buttons 5..8
constexpr int CHORD_HIGH = 0x10 << 6 | 0x10 << 7 | 0x10 << 8 | 0x10 << 9;    // buttons 7..10

struct PassEvent {
  int pass;
  int point;
};

// Runs the real main loop headless; `onPoint` sees every hook point with the
// number of the pass (from 1).
class MainLoop : public ::testing::Test {
 protected:
  std::vector<PassEvent> events;
  std::function<void(int pass, int point)> onPoint;
  int pass = 0;
  // The hook is a static function and gets no fixture pointer, so it finds the running test here.
  // It must be set before the loop runs, because Hook dereferences it unchecked.
  static MainLoop* active;

  void SetUp() override {
    PlatformSetHeadless(true);
    HeadlessSetRender(false);
    HeadlessSetPad(1, 0);
    HeadlessSetPad(2, 0);
    HeadlessSetKey(1, false);
    frameCount = 0;
    active = this;
  }
  void TearDown() override {
    passHook = nullptr;
    active = nullptr;
    HeadlessSetKey(1, false);
    PlatformSetCallLog(false);
  }

  // The pass number goes up before the event is stored, so PASS_BEGIN already carries the new
  // number. The event is stored before the callback runs.
  static void Hook(int point) {
    MainLoop& t = *active;
    if (point == PASS_BEGIN) t.pass += 1;
    t.events.push_back({t.pass, point});
    if (t.onPoint) t.onPoint(t.pass, point);
  }

  int Run() {
    passHook = Hook;
    int result = RunGame();
    passHook = nullptr;
    return result;
  }

  bool Reached(int p, int point) const {
    return std::any_of(events.begin(), events.end(), [&](const PassEvent& e) { return e.pass == p && e.point == point; });
  }

  // Adding 1 to this wraps to 0, so a search that continues from a failed one would start over;
  // check for NONE first.
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  // Matches the bare name or the name followed by a space and arguments, so a longer name with the
  // same beginning does not count.
  static bool IsCall(const std::string& line, const std::string& name) {
    return line == name || line.rfind(name + " ", 0) == 0;
  }

  static std::size_t FindCall(const std::string& name, std::size_t from) {
    const auto& log = PlatformCallLog();
    for (std::size_t i = from; i < log.size(); ++i) {
      if (IsCall(log[i], name)) return i;
    }
    return NONE;
  }

  static int CountCalls(const std::string& name, std::size_t from = 0) {
    const auto& log = PlatformCallLog();
    int n = 0;
    for (std::size_t i = from; i < log.size(); ++i) {
      if (IsCall(log[i], name)) ++n;
    }
    return n;
  }
};
MainLoop* MainLoop::active = nullptr;

TEST_F(MainLoop, EscapeHeldAtStartUpEndsTheFirstPassAndShutsDown) {
  HeadlessSetKey(1, true);
  PlatformSetCallLog(true);
  PlatformClearCallLog();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(pass, 1);
  EXPECT_FALSE(Reached(1, PASS_BEFORE_SCENE)) << "no scene runs";
  EXPECT_EQ(frameCount, 0);
  EXPECT_EQ(CountCalls("PresentFrame"), 0);
  // The ordinary shut-down follows the last keyboard reading.
  std::size_t at = FindCall("GetKeyboardSnapshot", 0);
  ASSERT_NE(at, NONE);
  // Each search starts just after the previous match, so the steps must appear in this order.
  for (const char* step : {"ReleaseAllGraphics", "ReleaseAllSounds", "EndPlatform"}) {
    at = FindCall(step, at + 1);
    ASSERT_NE(at, NONE) << step;
  }
  EXPECT_EQ(at, PlatformCallLog().size() - 1) << "EndPlatform is the last call";
}

// Step 5 of a pass: pad 1 first, quit before the chord. Each soft reset waits
// one second and returns to the title.
TEST_F(MainLoop, QuitAndSoftResetChordsInOnePass) {
  struct Case {
    const char* what;
    int pad1, pad2;
    int sceneAfter;  // gameScene just before the scene update
    int resets;
    bool ends;
  };
  const int quit = Button(QUIT_BUTTON);
  // Scene 0 ends the program, 1 is the title, and 7 means nothing touched the scene. The later pad
  // wins: quit then chord goes 7, 0, 1 and play continues, while chord then quit goes 7, 1, 0 and
  // the program ends. Two chords wait 2000 ms.
  const Case cases[] = {
      {"quit on pad 1, chord on pad 2", quit, CHORD_HIGH, 1, 1, false},
      {"chord on pad 1, quit on pad 2", CHORD_LOW, quit, 0, 1, true},
      {"both pads hold a chord", CHORD_LOW, CHORD_HIGH, 1, 2, false},
      {"a chord short of one button", CHORD_LOW & ~Button(8), 0, 7, 0, false},
      {"quit alone", quit, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    pass = 0;
    std::int64_t clockAtBegin = 0;
    int sceneBeforeUpdate = -1, frameBeforeUpdate = -1;
    std::int64_t waited = -1;
    onPoint = [&](int p, int point) {
      if (p == 1 && point == PASS_BEGIN) {
        for (int player = 0; player < 2; ++player) buttonMap[7][player] = QUIT_BUTTON;
        gameScene = 7;  // runs no scene
        sceneFrame = 77;
        HeadlessSetPad(1, c.pad1);
        HeadlessSetPad(2, c.pad2);
        clockAtBegin = HeadlessClockMs();
      }
      if (p == 1 && point == PASS_BEFORE_SCENE) {
        sceneBeforeUpdate = gameScene;
        frameBeforeUpdate = sceneFrame;
        waited = HeadlessClockMs() - clockAtBegin;
        HeadlessSetPad(1, 0);
        HeadlessSetPad(2, 0);
      }
      // Stops the cases that would otherwise keep running; a pass that ends the program never gets
      // here, which the last check below relies on.
      if (point == PASS_END) HeadlessRequestQuit();
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(sceneBeforeUpdate, c.sceneAfter);
    EXPECT_EQ(waited, 1000 * c.resets);
    if (c.resets > 0) {
      EXPECT_EQ(frameBeforeUpdate, 0);
    }
    EXPECT_EQ(Reached(1, PASS_END), !c.ends);
  }
}

TEST_F(MainLoop, APassThatEndsTheProgramIsDrawnButNeitherShownNorWaitedFor) {
  PlatformSetCallLog(true);
  PlatformClearCallLog();
  std::size_t logAtLastDraw = 0;
  std::int64_t clockAtLastDraw = -1;
  onPoint = [&](int p, int point) {
    if (p == 1 && point == PASS_BEGIN) buttonMap[7][0] = QUIT_BUTTON;
    if (p == 3 && point == PASS_BEGIN) HeadlessSetPad(1, Button(QUIT_BUTTON));
    if (p == 3 && point == PASS_AFTER_DRAW) {
      logAtLastDraw = PlatformCallLog().size();
      clockAtLastDraw = HeadlessClockMs();
    }
  };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(pass, 3);
  EXPECT_TRUE(Reached(3, PASS_AFTER_DRAW));
  EXPECT_FALSE(Reached(3, PASS_END));
  EXPECT_EQ(frameCount, 2);
  EXPECT_EQ(CountCalls("PresentFrame"), 2);
  EXPECT_EQ(CountCalls("PresentFrame", logAtLastDraw), 0);
  EXPECT_EQ(CountCalls("Sleep", logAtLastDraw), 0);
  EXPECT_EQ(HeadlessClockMs(), clockAtLastDraw);
}

TEST_F(MainLoop, PassesArePacedToSixteenMilliseconds) {
  std::vector<std::int64_t> clockAtEnd;
  onPoint = [&](int p, int point) {
    if (point == PASS_END) clockAtEnd.push_back(HeadlessClockMs());
    if (p == 130 && point == PASS_END) HeadlessRequestQuit();
  };
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(clockAtEnd.size(), 130u);
  // Starts at 1 because the first pass has no earlier end to be measured from.
  for (std::size_t i = 1; i < clockAtEnd.size(); ++i) ASSERT_EQ(clockAtEnd[i] - clockAtEnd[i - 1], 16) << i;
  EXPECT_EQ(frameCount, 130);
  EXPECT_EQ(frameMsAverage, 16);
  EXPECT_DOUBLE_EQ(fps, 62.5);
}

// The clock is read as 32 bits: a reading far from the last one must neither
// sleep longer than a frame nor give a negative frame length.
TEST_F(MainLoop, ClockJumpsNeitherOversleepNorGoNegative) {
  ASSERT_EQ(InitPlatform(), 0);
  // One after another from a clock at 0.
  struct Case {
    int frameStart;
    std::int64_t expectedSleep;
  };
  // Each wait moves the clock for the next case: 0 + 16 = 16, the second adds nothing, 16 + 16 =
  // 32, then 32 - 22 = 10 ms have passed and 6 remain, giving 38, which is already over a frame
  // past 0.
  const Case cases[] = {
      {INT_MAX, 16},  // the last frame seems to start in the future: one frame, no more
      {INT_MIN, 0},   // long ago
      {16, 16},       // just now
      {22, 6},        // 10 ms ago
      {0, 0},         // 38 ms ago
  };
  for (const Case& c : cases) {
    frameStartMs = c.frameStart;
    std::int64_t before = HeadlessClockMs();
    WaitFrame();
    EXPECT_EQ(HeadlessClockMs() - before, c.expectedSleep) << c.frameStart;
    EXPECT_EQ(frameStartMs, GetMillisecondTime(0));
  }

  // Frame 59 overwrites the last of 60 entries, and its negative length must be stored as 0. The
  // other 59 stay at INT_MAX, so their sum needs 64 bits; the average is 2111692252.
  for (int& ms : frameMsHistory) ms = INT_MAX;
  frameCount = 59;
  frameTickPrev = INT_MAX;  // far ahead of the clock
  MeasureFps();
  EXPECT_EQ(frameMsHistory[59], 0);
  EXPECT_EQ(frameMsAverage, static_cast<int>(59LL * INT_MAX / 60));
  EXPECT_GT(fps, 0.0);
  frameCount = 0;
  EndPlatform();
}

TEST(Camera, FollowsOnePlayerAndSettlesForTwo) {
  struct Case {
    const char* what;
    int mode, active0, active1;
    double x0, x1, start;
    std::vector<double> path;  // cameraX after each pass
  };
  // One player draws the camera towards a quarter of the player's x, at most 2 a pass: 476 / 4 =
  // 119. Two players draw it towards 54 in whole steps of 1, so 55.5 never lands on 54 but swings
  // between 53.5 and 54.5. All values are multiples of 0.5, so exact comparison works.
  const Case cases[] = {
      {"one player at x 476 settles at 119", 1, 1, 0, 476.0, 0.0, 113.5, {115.5, 117.5, 119.0, 119.0}},
      {"one player moves at most 2 a pass", 1, 1, 0, 0.0, 0.0, 50.0, {48.0, 46.0}},
      {"the second player alone is followed", 1, 0, 1, 0.0, 200.0, 49.0, {50.0, 50.0}},
      {"two players walk to 54 and stay", 2, 1, 1, 476.0, 0.0, 50.0, {51.0, 52.0, 53.0, 54.0, 54.0}},
      {"two players from above 54", 2, 1, 1, 0.0, 0.0, 55.5, {54.5, 53.5, 54.5}},
      {"one-player mode with no player does not move", 1, 0, 0, 476.0, 476.0, 50.0, {50.0, 50.0}},
      {"no game does not move", 0, 1, 1, 476.0, 476.0, 50.0, {50.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playMode = c.mode;
    playerActive[0] = c.active0;
    playerActive[1] = c.active1;
    playerX[0] = c.x0;
    playerX[1] = c.x1;
    cameraX = c.start;
    // Cleared so the check below proves that MoveCamera sets it even when the camera stays still.
    fieldLeft = 0;
    for (double expected : c.path) {
      MoveCamera();
      EXPECT_EQ(cameraX, expected);
      EXPECT_EQ(fieldLeft, 140);
    }
  }
  // No fixture resets these globals, so they are put back for tests that run later.
  playMode = 0;
  playerActive[0] = playerActive[1] = 0;
  playerX[0] = playerX[1] = 0.0;
  cameraX = 0.0;
}

}  // namespace
