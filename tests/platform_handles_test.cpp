// Handles, files, soft images, the clock, input and the call log of the
// platform layer, headless.
#include <array>
#include <climits>

#include "platform_fixture.h"

namespace {

std::uint32_t Green(int, int) { return 0x00C000; }

class PlatformHandles : public PlatformTest {
 protected:
  void SetUp() override {
    // The base class must run first: it makes the folder that File() points into and starts the
    // platform.
    PlatformTest::SetUp();
    WriteBmp(File("p.bmp"), 8, 8, Green);
    WriteWav(File("s.wav"), 44100, 1, Constant(50, 1000));
    // Column x holds 0x102030 times x + 1, so column 1 is 0x204060. Only the pixel at (2, 1) is
    // 0xFF00FF, the colour the soft image test names as transparent.
    WriteBmp(File("soft.bmp"), 3, 2, [](int x, int y) { return x == 2 && y == 1 ? 0xFF00FFu : 0x102030u * (x + 1); });
  }
};

// Every operation of a kind reports -1 and does nothing for a handle that is
// not a live one of that kind.
TEST_F(PlatformHandles, EveryOperationIgnoresHandlesThatAreNotLiveOfItsKind) {
  // Each kind is loaded twice and the second copy released, which leaves three live handles and
  // three stale ones to try.
  int picture = LoadGraphicFile(File("p.bmp").c_str(), 0);
  int sound = LoadSoundMemBase(File("s.wav").c_str(), 3, -1);
  int soft = LoadSoftImage(File("soft.bmp").c_str());
  int releasedPicture = LoadGraphicFile(File("p.bmp").c_str(), 0);
  int releasedSound = LoadSoundMemBase(File("s.wav").c_str(), 3, -1);
  int releasedSoft = LoadSoftImage(File("soft.bmp").c_str());
  ASSERT_GT(picture, 0);
  ASSERT_GT(sound, 0);
  ASSERT_GT(soft, 0);
  EXPECT_EQ(ReleaseGraphic(releasedPicture), 0);
  EXPECT_EQ(ReleaseSound(releasedSound), 0);
  EXPECT_EQ(ReleaseSoftImage(releasedSoft), 0);
  EXPECT_EQ(PlatformLiveHandleCount(), 3);

  // With rendering on, a draw that wrongly went through would change both the draw count and the
  // pixels checked at the end.
  HeadlessSetRender(true);
  std::int64_t draws = HeadlessDrawCount();
  // sound and soft are live handles, but of another kind. They must fail here just as the stale
  // and invented numbers do.
  for (int bad : {-1, 0, releasedPicture, sound, soft, 99999, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(DrawGraphicAt(0, 0, bad, 1), -1);
    EXPECT_EQ(DrawGraphicStretched(0, 0, 9, 9, bad, 1), -1);
    EXPECT_EQ(DrawGraphicPart(0, 0, 0, 0, 4, 4, bad, 1, 0), -1);
    EXPECT_EQ(DrawGraphicRotated(50, 50, 1.0, 0.0, bad, 1, 0), -1);
    EXPECT_EQ(ReleaseGraphic(bad), -1);
  }
  for (int bad : {-1, 0, releasedSound, picture, soft, 99999}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(StartSound(bad, 1, 1), -1);
    EXPECT_EQ(StopSoundHandle(bad), -1);
    EXPECT_EQ(SetSoundVolume(100, bad), -1);
    EXPECT_EQ(SetSoundLoopPoint(10, bad), -1);
    EXPECT_EQ(ReleaseSound(bad), -1);
  }
  for (int bad : {-1, 0, releasedSoft, picture, sound, 99999}) {
    SCOPED_TRACE(bad);
    // One variable stands for all four outputs, so a 7 afterwards shows that the failed call wrote
    // to none of them.
    int r = 7;
    EXPECT_EQ(ReadSoftImagePixel(bad, 0, 0, &r, &r, &r, &r), -1);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(ReleaseSoftImage(bad), -1);
  }
  EXPECT_EQ(HeadlessDrawCount(), draws);
  // The first three draws aim at this corner, so a picture drawn by mistake would cover it.
  EXPECT_EQ(Pixel(0, 0), 0u);
  EXPECT_EQ(PlatformLiveHandleCount(), 3);
}

TEST_F(PlatformHandles, HandlesArePositiveAndNeverReused) {
  // Holds the handles of all three kinds over all rounds, so each new one is compared with every
  // earlier one, whatever its kind.
  std::vector<int> seen;
  for (int round = 0; round < 3; ++round) {
    int p = LoadGraphicFile(File("p.bmp").c_str(), 0);
    int s = LoadSoundMemBase(File("s.wav").c_str(), 3, -1);
    int i = LoadSoftImage(File("soft.bmp").c_str());
    for (int h : {p, s, i}) {
      EXPECT_GT(h, 0);
      for (int old : seen) EXPECT_NE(h, old);
      seen.push_back(h);
    }
    // Releasing at the end of a round gives the next round the chance to hand out an old number,
    // which it must not do.
    ReleaseGraphic(p);
    ReleaseSound(s);
    ReleaseSoftImage(i);
  }
  EXPECT_EQ(PlatformLiveHandleCount(), 0);
}

TEST_F(PlatformHandles, MissingAndBrokenFilesGiveMinusOne) {
  // Both files start with the right signature and then break off, so they get past a check of the
  // first bytes alone.
  WriteBytes(File("broken.bmp"), {'B', 'M', 1, 2, 3});
  WriteBytes(File("broken.wav"), {'R', 'I', 'F', 'F', 0, 0});
  for (std::string path : {File("none.bmp"), File("broken.bmp"), std::string("dat/none.bmp"), std::string()}) {
    EXPECT_EQ(LoadGraphicFile(path.c_str(), 0), -1) << path;
    EXPECT_EQ(LoadSoftImage(path.c_str()), -1) << path;
  }
  EXPECT_EQ(LoadGraphicFile(nullptr, 0), -1);
  for (std::string path : {File("none.wav"), File("broken.wav"), File("p.bmp")}) {
    EXPECT_EQ(LoadSoundMemBase(path.c_str(), 3, -1), -1) << path;
  }
  // The load asks for 3 cells. On failure exactly those become -1, and the fourth element, beyond
  // the count, keeps its 5.
  std::array<int, 4> cells = {5, 5, 5, 5};
  EXPECT_EQ(LoadDividedGraphicFile(File("none.bmp").c_str(), 3, 3, 1, 2, 2, cells, 0), -1);
  EXPECT_EQ(cells, (std::array<int, 4>{-1, -1, -1, 5}));
  EXPECT_EQ(PlatformLiveHandleCount(), 0);
}

TEST_F(PlatformHandles, GamePathsFallBackToAnyCase) {
  WriteBmp(File("dat/Ushot1.bmp"), 2, 2, Green);
  // With a null buffer getcwd allocates the string itself, so it is freed below. The relative
  // paths need the scratch folder as the working directory.
  char* here = ::getcwd(nullptr, 0);
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  for (const char* path : {"dat/Ushot1.bmp", "dat/USHOT1.BMP", "DAT/ushot1.bmp", "dat\\Ushot1.bmp"}) {
    EXPECT_GT(LoadGraphicFile(path, 0), 0) << path;
  }
  // A name the game never loads, so that no copy beside the program can answer.
  EXPECT_EQ(LoadGraphicFile("dat/Ushot9.bmp", 0), -1);
  // Go back before the test ends, because TearDown deletes the folder and later tests would be
  // left standing in it.
  EXPECT_EQ(::chdir(here), 0);
  std::free(here);
  // The fallback holds for an absolute path too: the folder's own name is given exactly, and only
  // the part below it is in the wrong case.
  std::string upper = dir + "/DAT/USHOT1.BMP";
  EXPECT_GT(LoadGraphicFile(upper.c_str(), 0), 0);
}

TEST_F(PlatformHandles, ReleasingOneOfTwoLoadsOfAPictureKeepsTheOther) {
  HeadlessSetRender(true);
  int first = LoadGraphicFile(File("p.bmp").c_str(), 0);
  int second = LoadGraphicFile(File("p.bmp").c_str(), 0);
  ASSERT_NE(first, second);
  ReleaseGraphic(first);
  EXPECT_EQ(DrawGraphicAt(10, 10, second, 1), 0);
  // The picture is 8 by 8, so drawn at 10 it covers 10 to 17 and (12, 12) lies inside. In the same
  // way (32, 32) would be covered if the released handle still drew.
  EXPECT_EQ(Pixel(12, 12), 0x00C000u);
  EXPECT_EQ(DrawGraphicAt(30, 30, first, 1), -1);
  EXPECT_EQ(Pixel(32, 32), 0u);
}

TEST_F(PlatformHandles, ReleaseAllAndRestartInvalidateEverything) {
  int p = LoadGraphicFile(File("p.bmp").c_str(), 0);
  int s = LoadSoundMemBase(File("s.wav").c_str(), 3, -1);
  int i = LoadSoftImage(File("soft.bmp").c_str());
  // Releases pictures only: the sound still starts afterwards. Once the sounds are released as
  // well, the one handle left is the soft image, and the restart ends that.
  ReleaseAllGraphics(0);
  EXPECT_EQ(DrawGraphicAt(0, 0, p, 1), -1);
  EXPECT_EQ(StartSound(s, 1, 1), 0);
  ReleaseAllSounds(0);
  EXPECT_EQ(StartSound(s, 1, 1), -1);
  EXPECT_EQ(PlatformLiveHandleCount(), 1);
  Restart();
  int r = 0;
  EXPECT_EQ(ReadSoftImagePixel(i, 0, 0, &r, &r, &r, &r), -1);
  EXPECT_EQ(PlatformLiveHandleCount(), 0);
  EXPECT_GT(LoadGraphicFile(File("p.bmp").c_str(), 0), 0);
}

TEST_F(PlatformHandles, SoftImageGivesRawColoursInsideAndFailsOutside) {
  SetTransparentColor(255, 0, 255);  // never applies to soft images
  int h = LoadSoftImage(File("soft.bmp").c_str());
  // The image is 3 wide and 2 high, so x = 3 and y = 2 are the first positions outside. A failed
  // read must leave all four outputs at 7.
  struct Case {
    int x, y, result, r, g, b;
  } cases[] = {
      {0, 0, 0, 0x10, 0x20, 0x30}, {1, 1, 0, 0x20, 0x40, 0x60}, {2, 1, 0, 255, 0, 255},
      {-1, 0, -1, 7, 7, 7},        {3, 0, -1, 7, 7, 7},        {0, 2, -1, 7, 7, 7},
      {0, -1, -1, 7, 7, 7},        {INT_MAX, 0, -1, 7, 7, 7},
  };
  for (const Case& c : cases) {
    int r = 7, g = 7, b = 7, a = 7;
    EXPECT_EQ(ReadSoftImagePixel(h, c.x, c.y, &r, &g, &b, &a), c.result) << c.x << "," << c.y;
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
    // The file carries no alpha, so a successful read reports it as fully opaque.
    EXPECT_EQ(a, c.result == 0 ? 255 : 7);
  }
}

TEST_F(PlatformHandles, VirtualClockAdvancesByEveryWait) {
  EXPECT_EQ(GetMillisecondTime(0), 0);
  WaitMilliseconds(120);
  Sleep(16);
  Sleep(-5);
  WaitMilliseconds(0);
  // 120 + 16: the zero and the negative wait add nothing, and the clock never runs backwards.
  EXPECT_EQ(GetMillisecondTime(0), 136);
  EXPECT_EQ(HeadlessClockMs(), 136);
  Restart();
  EXPECT_EQ(GetMillisecondTime(0), 0);
}

TEST_F(PlatformHandles, ClosedWindowStaysClosedUntilTheNextStart) {
  EXPECT_EQ(ProcessWindowMessages(), 0);
  HeadlessRequestQuit();
  EXPECT_NE(ProcessWindowMessages(), 0);
  // Asked a second time to show that reading the quit request does not use it up.
  EXPECT_NE(ProcessWindowMessages(), 0);
  Restart();
  EXPECT_EQ(ProcessWindowMessages(), 0);
}

TEST_F(PlatformHandles, KeyboardFeedsTheSnapshotAndPadOne) {
  // Several keys may share one pad bit, as 0x2E and 0x2A do with 0x40. The last two codes show up
  // in the snapshot but set no bit on the pad.
  struct Case {
    int code, pad1;
  } cases[] = {
      {0xC8, 0x8},   {0xD0, 0x1},   {0xCB, 0x2},   {0xCD, 0x4},   {0x2C, 0x10},   {0x2D, 0x20},
      {0x2E, 0x40},  {0x2A, 0x40},  {0x2F, 0x80},  {0x1E, 0x100}, {0x1F, 0x200},  {0x0E, 0x400},
      {0x1C, 0x800}, {0x39, 0x800}, {0x10, 0x1000}, {0x11, 0x2000}, {0x01, 0},     {0x30, 0},
  };
  // Pad 1 starts empty so that its reading comes from the keyboard alone. Pad 2 holds a bit of its
  // own to show that no key reaches it.
  HeadlessSetPad(1, 0);
  HeadlessSetPad(2, 0x4000);
  for (const Case& c : cases) {
    HeadlessSetKey(c.code, true);
    std::uint8_t keys[256] = {};
    EXPECT_EQ(GetKeyboardSnapshot(keys), 0);
    EXPECT_EQ(keys[c.code], 1) << c.code;
    EXPECT_EQ(ReadJoypad(1), c.pad1) << c.code;
    EXPECT_EQ(ReadJoypad(2), 0x4000) << c.code;
    // Released before the next case, so that each reading shows one key only.
    HeadlessSetKey(c.code, false);
  }
  // Left and right at once both count, and the scripted pad merges in.
  HeadlessSetKey(0xCB, true);
  HeadlessSetKey(0xCD, true);
  HeadlessSetPad(1, 0x10);
  // 0x2 and 0x4 from the two keys, joined with 0x10 from the scripted pad, give 0x16.
  EXPECT_EQ(ReadJoypad(1), 0x16);
  for (int pad : {0, 3, -1}) EXPECT_EQ(ReadJoypad(pad), 0);
  // Keys and pads are put back by hand, as TearDown does not name them among the settings it
  // resets.
  HeadlessSetKey(0xCB, false);
  HeadlessSetKey(0xCD, false);
  HeadlessSetPad(1, 0);
  HeadlessSetPad(2, 0);
}

TEST_F(PlatformHandles, CallLogRecordsCallsWithTheirResults) {
  PlatformSetCallLog(true);
  // Cleared after switching on, so the log compared below starts with the next call.
  PlatformClearCallLog();
  int h = LoadGraphicFile(File("p.bmp").c_str(), 0);
  DrawGraphicAt(3, 4, h, 1);
  Sleep(16);
  std::array<int, 2> cells{};
  LoadDividedGraphicFile(File("p.bmp").c_str(), 2, 2, 1, 4, 4, cells, 0);
  // The draw after this must not appear in the log.
  PlatformSetCallLog(false);
  DrawGraphicAt(3, 4, h, 1);
  // An entry is the name, the arguments and, where there is a result, an arrow before it. The
  // divided load lists the handles it put in cells as its result, and the array is not shown among
  // its arguments.
  std::vector<std::string> want = {
      "LoadGraphicFile " + File("p.bmp") + " 0 -> " + std::to_string(h),
      "DrawGraphicAt 3 4 " + std::to_string(h) + " 1 -> 0",
      "Sleep 16",
      "LoadDividedGraphicFile " + File("p.bmp") + " 2 2 1 4 4 0 -> " + std::to_string(cells[0]) + "," +
          std::to_string(cells[1]),
  };
  EXPECT_EQ(PlatformCallLog(), want);
  PlatformClearCallLog();
}

}  // namespace
