// The mixer in virtual time: voices, loops, volumes and the captured mix.
#include <cmath>

#include "platform_fixture.h"

namespace {

// 44100 / 100. The clock steps in most of these tests are multiples of 10 ms, so expected
// positions are whole frames.
constexpr std::int64_t FRAMES_PER_10_MS = 441;

class PlatformSound : public PlatformTest {
 protected:
  // The files are mono at 44.1 kHz, so one sample is one frame and ms turns into positions without
  // rounding.
  int Load(const std::string& name, int ms, std::int16_t value = 10000) {
    WriteWav(File(name), 44100, 1, Constant(ms, value));
    return LoadSoundMemBase(File(name).c_str(), 3, -1);
  }
  // Left-channel samples of the capture from frame `from`, `count` frames.
  static std::vector<int> Left(std::size_t from, std::size_t count) {
    const auto& mix = HeadlessCapturedAudio();
    std::vector<int> out;
    // The mix is interleaved left, right, so the left sample of frame i sits at 2 * i. The result
    // is shorter than count when the capture ends first.
    for (std::size_t i = from; i < from + count && 2 * i < mix.size(); ++i) out.push_back(mix[2 * i]);
    return out;
  }
};

// Voices move on in virtual time whether or not the mix is captured.
class PlatformVoices : public PlatformSound, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PlatformSound::SetUp();
    HeadlessSetAudioCapture(GetParam());
  }
};

TEST_P(PlatformVoices, ThreeBuffersAndAFourthStartRestartsTheOldest) {
  int h = Load("long.wav", 1000);
  // The starts are 10 ms apart, so after the loop the first voice has played 30 ms, or 1323
  // frames, and the last 441.
  for (int i = 0; i < 3; ++i) {
    StartSound(h, 1, 1);
    Sleep(10);
  }
  EXPECT_EQ(HeadlessVoicePositions(h), (std::vector<std::int64_t>{441, 882, 1323}));
  StartSound(h, 1, 1);
  // The voice at 1323 went back to 0, while the other two kept their places.
  EXPECT_EQ(HeadlessVoicePositions(h), (std::vector<std::int64_t>{0, 441, 882}));
  StopSoundHandle(h);
  EXPECT_EQ(HeadlessVoiceCount(h), 0);
}

TEST_P(PlatformVoices, OncePlaysEndAndLoopsWrapToTheLoopPoint) {
  int once = Load("once.wav", 100);
  int loop = Load("loop.wav", 100);
  int tight = Load("tight.wav", 100);
  // 50 ms is frame 2205 of the 4410 in the file.
  SetSoundLoopPoint(50, loop);
  SetSoundLoopPoint(500, tight);  // past the end: clamped to the last frame
  StartSound(once, 1, 1);
  StartSound(loop, 3, 1);
  StartSound(tight, 3, 1);
  Sleep(90);
  EXPECT_EQ(HeadlessVoiceCount(once), 1);
  Sleep(30);
  EXPECT_EQ(HeadlessVoiceCount(once), 0);
  // 120 ms in: the end at 100 ms, then 20 ms on from the loop point at 50 ms.
  EXPECT_EQ(HeadlessVoicePositions(loop), (std::vector<std::int64_t>{2205 + 882}));
  // With the loop point on the last frame, the loop is that single frame, so the position stays at
  // 4409 however long it plays.
  EXPECT_EQ(HeadlessVoicePositions(tight), (std::vector<std::int64_t>{4409}));
  Sleep(1000);
  EXPECT_EQ(HeadlessVoiceCount(loop), 1);
  EXPECT_EQ(HeadlessVoiceCount(tight), 1);
}

TEST_P(PlatformVoices, ALoopedStartOnALoopingSoundRestartsItsVoice) {
  int music = Load("music.wav", 1000);
  StartSound(music, 3, 1);
  Sleep(10);
  StartSound(music, 3, 1);
  // A second voice would show as two positions, 0 and 441. The single 0 means the playing one was
  // rewound.
  EXPECT_EQ(HeadlessVoicePositions(music), (std::vector<std::int64_t>{0}));
  StartSound(music, 1, 1);  // a single play still takes a buffer of its own
  EXPECT_EQ(HeadlessVoiceCount(music), 2);
}

// Runs each PlatformVoices test twice, with capture off and on, and the expected positions are the
// same in both.
INSTANTIATE_TEST_SUITE_P(CaptureOnAndOff, PlatformVoices, ::testing::Bool());

TEST_F(PlatformSound, VolumeFollowsTheSquareRootCurveAndIsClamped) {
  // The gain is the square root of volume / 255: volume 100 gives about 0.626, so samples of 10000
  // come out near 6262. Volumes above 255 count as 255 and negative ones as 0.
  struct Case {
    int volume;
    double gain;
  } cases[] = {{255, 1.0}, {100, std::sqrt(100 / 255.0)}, {2, std::sqrt(2 / 255.0)}, {0, 0.0}, {400, 1.0}, {-3, 0.0}};
  HeadlessSetAudioCapture(true);
  int h = Load("tone.wav", 1000);
  // The capture runs on through all the cases, so each one reads its own 441 frames starting here.
  std::size_t at = 0;
  for (const Case& c : cases) {
    SetSoundVolume(c.volume, h);
    StartSound(h, 1, 1);
    Sleep(10);
    // Without the stop, this voice would sound on into the next case's frames and add to them.
    StopSoundHandle(h);
    int want = static_cast<int>(std::lround(10000 * c.gain));
    for (int sample : Left(at, FRAMES_PER_10_MS)) ASSERT_NEAR(sample, want, 1) << c.volume;
    at += FRAMES_PER_10_MS;
  }
}

TEST_F(PlatformSound, VolumeChangesReachVoicesAlreadyPlaying) {
  HeadlessSetAudioCapture(true);
  int h = Load("tone.wav", 1000);
  StartSound(h, 3, 1);
  Sleep(10);
  // Volume 0 silences the voice but does not stop it: it is heard again below without a new start.
  SetSoundVolume(0, h);
  Sleep(10);
  SetSoundVolume(255, h);
  Sleep(10);
  EXPECT_EQ(Left(0, 441), std::vector<int>(441, 10000));
  EXPECT_EQ(Left(441, 441), std::vector<int>(441, 0));
  EXPECT_EQ(Left(882, 441), std::vector<int>(441, 10000));
}

TEST_F(PlatformSound, VoicesMixAndClipAndAReleasedSoundFallsSilent) {
  HeadlessSetAudioCapture(true);
  int h = Load("loud.wav", 1000, 20000);
  int other = Load("quiet.wav", 1000, -5000);
  StartSound(h, 1, 1);
  StartSound(h, 1, 1);
  StartSound(other, 1, 1);
  Sleep(10);
  // 20000 + 20000 - 5000 is 35000, clipped to 32767 once everything is added. Clipping after the
  // two loud voices would leave 27767.
  EXPECT_EQ(Left(0, 1), std::vector<int>{32767});
  // Stops both voices of the sound, so only the quiet one is left in the next frames.
  StopSoundHandle(h);
  Sleep(10);
  EXPECT_EQ(Left(441, 1), std::vector<int>{-5000});
  ReleaseSound(other);
  Sleep(10);
  EXPECT_EQ(Left(882, 441), std::vector<int>(441, 0));
  EXPECT_EQ(StartSound(other, 1, 1), -1);
}

TEST_F(PlatformSound, FilesOfAnyRateAndLayoutAreConverted) {
  HeadlessSetAudioCapture(true);
  std::vector<std::int16_t> stereo;
  // 2205 frames at 22050 Hz. The channels have opposite signs, so swapping them or folding them
  // into one would show.
  for (int i = 0; i < 2205; ++i) {
    stereo.push_back(3000);
    stereo.push_back(-3000);
  }
  WriteWav(File("half.wav"), 22050, 2, stereo);  // 100 ms
  int h = LoadSoundMemBase(File("half.wav").c_str(), 3, -1);
  ASSERT_GT(h, 0);
  StartSound(h, 1, 1);
  Sleep(50);
  const auto& mix = HeadlessCapturedAudio();
  // Frame 1000 is about 23 ms in, well away from both ends of the sound. The tolerance leaves room
  // for the rate conversion.
  EXPECT_NEAR(mix[2 * 1000], 3000, 10);
  EXPECT_NEAR(mix[2 * 1000 + 1], -3000, 10);
  // Still playing at 95 ms and finished by 105 ms, so the conversion kept the length of 100 ms.
  Sleep(45);
  EXPECT_EQ(HeadlessVoiceCount(h), 1);
  Sleep(10);
  EXPECT_EQ(HeadlessVoiceCount(h), 0);
}

TEST_F(PlatformSound, TheCaptureIsWrittenAsAWav) {
  HeadlessSetAudioCapture(true);
  int h = Load("tone.wav", 100);
  StartSound(h, 1, 1);
  // Only 20 ms of the 100 ms tone are captured, which is 882 frames. That is why the reloaded file
  // still plays at 19 ms and has ended at 21 ms.
  Sleep(20);
  ASSERT_TRUE(HeadlessWriteWav(File("out.wav")));
  // The written file loads back as a sound of the same length.
  int back = LoadSoundMemBase(File("out.wav").c_str(), 3, -1);
  ASSERT_GT(back, 0);
  HeadlessSetAudioCapture(false);
  StartSound(back, 1, 1);
  Sleep(19);
  EXPECT_EQ(HeadlessVoiceCount(back), 1);
  Sleep(2);
  EXPECT_EQ(HeadlessVoiceCount(back), 0);
  // A 44-byte header, then 4 bytes a frame for two 16-bit channels.
  EXPECT_EQ(std::filesystem::file_size(File("out.wav")), 44u + 882 * 4);
}

}  // namespace
