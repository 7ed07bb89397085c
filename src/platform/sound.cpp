// Sounds: WAV files converted at load time to the mixer's format (44.1 kHz,
// 16-bit stereo) and mixed by our own small mixer, either in the audio
// device's callback or, headless, in virtual time as the clock advances.
//
// A sound has a few play buffers (voices): each start takes a free one, and
// when all are busy the one started longest ago starts over. A looped start on
// a sound that already loops restarts that voice, so music started twice in a
// row never plays doubled.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

using Pcm = std::vector<std::int16_t>;  // interleaved left, right

struct Sound {
  int handle = -1;
  bool live = false;
  std::shared_ptr<const Pcm> pcm;
  std::int64_t frames = 0;
  std::int64_t loopFrame = 0;
  int volume = 255;
  float gain = 1.0f;
  int buffers = 3;
};

struct Voice {
  int sound = -1;  // index into sounds, -1 when idle
  bool loop = false;
  std::int64_t pos = 0;
  std::uint64_t started = 0;  // start order, to find the oldest
};

constexpr int MAX_VOICES = 128;
constexpr int MAX_PLAY_BUFFERS = 8;

std::vector<Sound> sounds;
std::array<Voice, MAX_VOICES> voices;
std::uint64_t startCounter = 0;
std::map<std::string, std::weak_ptr<const Pcm>> pcmByFile;
SDL_AudioDeviceID device = 0;

bool capturing = false;
Pcm captured;

// The audio thread reads sounds and voices; every change to them is made
// under the device lock.
struct MixerLock {
  MixerLock() {
    if (device) SDL_LockAudioDevice(device);
  }
  ~MixerLock() {
    if (device) SDL_UnlockAudioDevice(device);
  }
};

// Moves a voice on by n frames, mixing into acc (2 floats a frame) when given.
void RunVoice(Voice& v, std::int64_t n, float* acc) {
  const Sound& s = sounds[v.sound];
  const std::int16_t* data = s.pcm->data();
  while (n > 0) {
    std::int64_t take = std::min(n, s.frames - v.pos);
    if (acc && s.gain > 0.0f) {
      const std::int16_t* in = data + v.pos * 2;
      for (std::int64_t i = 0; i < take * 2; ++i) acc[i] += in[i] * s.gain;
      acc += take * 2;
    } else if (acc) {
      acc += take * 2;
    }
    v.pos += take;
    n -= take;
    if (v.pos >= s.frames) {
      if (!v.loop) {
        v.sound = -1;
        return;
      }
      // The loop part is never empty (the loop point is below the length),
      // so every round moves on; skip whole rounds when not mixing.
      v.pos = s.loopFrame;
      if (!acc && n > 0) n %= s.frames - s.loopFrame;
    }
  }
}

void Mix(std::int16_t* out, int frames) {
  static std::vector<float> acc;  // used by one thread at a time, under the lock
  acc.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  for (Voice& v : voices) {
    if (v.sound >= 0) RunVoice(v, frames, acc.data());
  }
  for (std::size_t i = 0; i < acc.size(); ++i) {
    float x = std::nearbyint(acc[i]);
    out[i] = static_cast<std::int16_t>(std::clamp(x, -32768.0f, 32767.0f));
  }
}

void SDLCALL AudioCallback(void*, Uint8* stream, int len) {
  Mix(reinterpret_cast<std::int16_t*>(stream), len / 4);
}

void StopVoicesOf(int slot) {
  for (Voice& v : voices) {
    if (v.sound == slot) v.sound = -1;
  }
}

// The largest sound, once converted to the mixer's format; the longest music
// loop takes about a fifth of it.
constexpr std::int64_t MAX_CONVERTED_BYTES = 64 << 20;

std::shared_ptr<const Pcm> LoadPcm(const std::string& file, std::string* why) {
  auto hit = pcmByFile.find(file);
  if (hit != pcmByFile.end()) {
    if (auto pcm = hit->second.lock()) return pcm;
  }
  *why = CheckWavHeader(file, MAX_CONVERTED_BYTES);
  if (!why->empty()) return nullptr;
  SDL_AudioSpec wavFormat;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &wavFormat, &buf, &len)) {
    *why = SDL_GetError();
    return nullptr;
  }
  auto pcm = std::make_shared<Pcm>();
  // One conversion of the whole file (a stream would drop the resampler's tail).
  SDL_AudioCVT cvt;
  bool ok = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, 2, MIX_RATE) >= 0;
  // The header check bounds the work buffer; SDL's own reading of the file
  // has the last word.
  std::int64_t workBytes = ok ? static_cast<std::int64_t>(len) * std::max(cvt.len_mult, 1) : 0;
  if (!ok) {
    *why = SDL_GetError();
  } else if (workBytes > 4 * MAX_CONVERTED_BYTES) {
    ok = false;
    *why = "too long to convert";
  }
  if (ok) {
    std::vector<Uint8> work(static_cast<std::size_t>(workBytes));
    std::copy(buf, buf + len, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    ok = cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0;
    if (!ok) *why = SDL_GetError();
    int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    const auto* samples = reinterpret_cast<const std::int16_t*>(work.data());
    if (ok) pcm->assign(samples, samples + bytes / 4 * 2);
  }
  SDL_FreeWAV(buf);
  if (!ok) return nullptr;
  pcmByFile[file] = pcm;
  return pcm;
}

Sound* FindSound(int handle, int* slot) {
  *slot = HandleSlot(handle, KIND_SOUND);
  return *slot < 0 ? nullptr : &sounds[*slot];
}

std::int64_t MsToFrames(std::int64_t ms) { return ms * MIX_RATE / 1000; }

}  // namespace

void ReleaseSounds() {
  MixerLock lock;
  for (Voice& v : voices) v.sound = -1;
  for (const Sound& s : sounds) {
    if (s.live) KillHandle(s.handle);
  }
  sounds.clear();
  pcmByFile.clear();
}

void SoundInit() {
  for (Voice& v : voices) v = Voice{};
  startCounter = 0;
  if (state.headless) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = MIX_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  // No changes allowed: SDL converts our format to the device's if it differs.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device) {
    SDL_PauseAudioDevice(device, 0);
  } else {
    std::fprintf(stderr, "velmora: no sound: %s\n", SDL_GetError());
  }
}

void SoundEnd() {
  if (device) SDL_CloseAudioDevice(device);
  device = 0;
  ReleaseSounds();
}

void SoundAdvance(std::int64_t fromMs, std::int64_t toMs) {
  std::int64_t frames = MsToFrames(toMs) - MsToFrames(fromMs);
  if (frames <= 0 || device) return;
  if (capturing) {
    std::size_t at = captured.size();
    captured.resize(at + static_cast<std::size_t>(frames) * 2);
    Mix(captured.data() + at, static_cast<int>(frames));
  } else {
    for (Voice& v : voices) {
      if (v.sound >= 0) RunVoice(v, frames, nullptr);
    }
  }
}

}  // namespace plat

using namespace plat;

int LoadSoundMemBase(const char* path, int playBuffers, int unused) {
  int handle = -1;
  std::string file = state.initialised ? ResolveDataPath(path) : std::string();
  std::string why;
  if (file.empty()) {
    if (state.initialised) ReportUnloadable(path, MissingFileReason(path));
  } else if (auto pcm = LoadPcm(file, &why); !pcm) {
    ReportUnloadable(path, why);
  } else {
    Sound s;
    s.live = true;
    s.frames = static_cast<std::int64_t>(pcm->size() / 2);
    s.pcm = std::move(pcm);
    s.buffers = std::clamp(playBuffers, 1, MAX_PLAY_BUFFERS);
    MixerLock lock;
    handle = NewHandle(KIND_SOUND, static_cast<int>(sounds.size()));
    if (handle > 0) {
      s.handle = handle;
      sounds.push_back(std::move(s));
    }
  }
  return Logged(handle, "LoadSoundMemBase", path, playBuffers, unused);
}

// type 3 loops from the loop point for ever; any other type plays once. Every
// start plays from the beginning.
int StartSound(int handle, int type, int fromStart) {
  int slot;
  int result = -1;
  if (Sound* s = FindSound(handle, &slot)) {
    result = 0;
    bool loop = type == 3;
    if (s->frames > 0) {
      MixerLock lock;
      Voice* chosen = nullptr;
      Voice* oldestOwn = nullptr;
      int own = 0;
      for (Voice& v : voices) {
        if (v.sound != slot) continue;
        ++own;
        if (loop && v.loop) chosen = &v;
        if (!oldestOwn || v.started < oldestOwn->started) oldestOwn = &v;
      }
      if (!chosen && own >= s->buffers) chosen = oldestOwn;
      if (!chosen) {
        for (Voice& v : voices) {
          if (v.sound < 0) {
            chosen = &v;
            break;
          }
        }
      }
      if (!chosen) {  // every voice of the mixer busy: the oldest of all gives way
        chosen = &voices[0];
        for (Voice& v : voices) {
          if (v.started < chosen->started) chosen = &v;
        }
      }
      *chosen = Voice{slot, loop, 0, ++startCounter};
    }
  }
  return Logged(result, "StartSound", handle, type, fromStart);
}

int StopSoundHandle(int handle) {
  int slot;
  int result = -1;
  if (FindSound(handle, &slot)) {
    MixerLock lock;
    StopVoicesOf(slot);
    result = 0;
  }
  return Logged(result, "StopSoundHandle", handle);
}

// Volume 0..255 on a loudness curve: gain sqrt(v / 255), so 2 is still
// audible (-21 dB) and 100 sits at -4 dB. Voices already sounding follow at once.
int SetSoundVolume(int volume, int handle) {
  int slot;
  int result = -1;
  if (Sound* s = FindSound(handle, &slot)) {
    MixerLock lock;
    s->volume = std::clamp(volume, 0, 255);
    s->gain = static_cast<float>(std::sqrt(s->volume / 255.0));
    result = 0;
  }
  return Logged(result, "SetSoundVolume", volume, handle);
}

// Where a looped play goes on after reaching the end, in ms from the start;
// clamped into the sound so that the looped part is never empty.
int SetSoundLoopPoint(int ms, int handle) {
  int slot;
  int result = -1;
  if (Sound* s = FindSound(handle, &slot)) {
    MixerLock lock;
    std::int64_t frame = MsToFrames(std::max(ms, 0));
    s->loopFrame = std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(s->frames - 1, 0));
    result = 0;
  }
  return Logged(result, "SetSoundLoopPoint", ms, handle);
}

int ReleaseSound(int handle, int flag) {
  int slot;
  int result = -1;
  std::shared_ptr<const Pcm> drop;  // freed outside the lock
  if (Sound* s = FindSound(handle, &slot)) {
    MixerLock lock;
    StopVoicesOf(slot);
    drop = std::move(s->pcm);
    s->live = false;
    s->frames = 0;
    KillHandle(handle);
    result = 0;
  }
  return Logged(result, "ReleaseSound", handle, flag);
}

int ReleaseAllSounds(int flag) {
  ReleaseSounds();
  return Logged(0, "ReleaseAllSounds", flag);
}

// ---- Headless control -------------------------------------------------------

void HeadlessSetAudioCapture(bool on) {
  if (on && !capturing) captured.clear();
  capturing = on;
}

const std::vector<std::int16_t>& HeadlessCapturedAudio() { return captured; }

bool HeadlessWriteWav(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto put32 = [&](std::uint32_t v) {
    std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                         static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto put16 = [&](std::uint16_t v) {
    std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  std::uint32_t bytes = static_cast<std::uint32_t>(captured.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  put32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(16);
  put16(1);  // PCM
  put16(2);
  put32(MIX_RATE);
  put32(MIX_RATE * 4);
  put16(4);
  put16(16);
  std::fwrite("data", 1, 4, f);
  put32(bytes);
  for (std::int16_t s : captured) put16(static_cast<std::uint16_t>(s));
  return std::fclose(f) == 0;
}

int HeadlessVoiceCount(int handle) {
  int slot = HandleSlot(handle, KIND_SOUND);
  if (slot < 0) return 0;
  MixerLock lock;
  return static_cast<int>(std::count_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.sound == slot; }));
}

std::vector<std::int64_t> HeadlessVoicePositions(int handle) {
  std::vector<std::int64_t> out;
  int slot = HandleSlot(handle, KIND_SOUND);
  if (slot < 0) return out;
  MixerLock lock;
  for (const Voice& v : voices) {
    if (v.sound == slot) out.push_back(v.pos);
  }
  std::sort(out.begin(), out.end());
  return out;
}
