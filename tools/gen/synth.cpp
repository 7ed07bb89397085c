/*
 * Turns short text patterns of notes, chords and drum letters into sound held as sample buffers of
 * doubles. Text is split into tokens, one per step, which become note events; each event is placed
 * on a score's beat grid and drawn sample by sample into a voice's track by one shared tone
 * generator, which the drums use too. A score must be made first, because its beat length and
 * intro fix where every event lands. The voices are then summed into one buffer, and echo, fade
 * and limiting are separate passes over finished sound.
 */
#include "synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

constexpr double PI = 3.14159265358979323846;

// The shortest ramps a note may have: a step from or to silence any quicker
// than this is heard as a click.
constexpr double MIN_ATTACK = 0.001;
constexpr double MIN_RELEASE = 0.004;

// sin(2 pi p) from a short series, so the waveforms do not depend on the
// maths library.
double Sine01(double p) {
  // Only the fraction of p counts, and the half wave is folded so the series sees angles within a
  // quarter turn of zero, where five terms suffice. For p = 0.375, z is 0.75, folds to 0.25, and
  // the result is sin(pi/4), about 0.707.
  double x = p - std::floor(p);
  double z = 2.0 * (x < 0.5 ? x : x - 1.0);  // sin(pi z), z in [-1, 1)
  if (z > 0.5) z = 1.0 - z;
  if (z < -0.5) z = -1.0 - z;
  double a = PI * z, a2 = a * a;
  return a * (1.0 - a2 / 6.0 * (1.0 - a2 / 20.0 * (1.0 - a2 / 42.0 * (1.0 - a2 / 72.0))));
}

// Smooths the jump of a naive square or saw at phase 0 (band-limited step).
double PolyBlep(double t, double dt) {
  // t is the phase and dt the phase step per sample, both in cycles. The correction is -1 just
  // after the wrap, +1 just before it and 0 one step away, so a jump from -1 to +1 meets at 0. Add
  // it for a rising jump and subtract it for a falling one.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Splits text at blanks, line ends and bar lines.
std::vector<std::string> Tokens(const std::string& text) {
  // Runs of separators give no empty tokens, so extra blanks and bar lines never shift the steps
  // that follow.
  std::vector<std::string> out;
  std::string tok;
  for (char c : text) {
    if (c == ' ' || c == '|' || c == '\n') {
      if (!tok.empty()) out.push_back(tok);
      tok.clear();
    } else {
      tok += c;
    }
  }
  if (!tok.empty()) out.push_back(tok);
  return out;
}

// For a positive cutoff the result lies between 0 and 1, so the low-pass moves part of the way to
// its input and cannot overshoot.
double OnePoleCoefficient(double cutoff) {
  double w = 2.0 * PI * cutoff / SAMPLE_RATE;
  return w / (1.0 + w);
}

}  // namespace

Track MakeTrack(double seconds, int loopStart) { return MakeTrackSamples(SecondsToSamples(seconds), loopStart); }

// A negative count gives an empty track. A negative loopStart marks a track without a loop.
Track MakeTrackSamples(int samples, int loopStart) {
  Track t;
  t.buf.assign(static_cast<std::size_t>(std::max(0, samples)), 0.0);
  t.loopStart = loopStart;
  return t;
}

int SecondsToSamples(double s) { return static_cast<int>(std::lround(s * SAMPLE_RATE)); }

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Adds one note to the track. The gate is the time the note is held; the release follows it, so
// the sound lasts longer than the gate. Glides of pitch and cutoff multiply by a constant factor
// per sample, while the duty moves in equal steps.
void RenderTone(Track& out, long long start, double gate, const Tone& t) {
  const double sr = SAMPLE_RATE;
  const Envelope& e = t.env;
  const long long gateN = std::max(0LL, std::llround(gate * sr));
  const long long attackN = std::max(1LL, std::llround(std::max(e.attack, MIN_ATTACK) * sr));
  const long long releaseN = std::max(1LL, std::llround(std::max(e.release, MIN_RELEASE) * sr));
  const long long total = gateN + releaseN;
  // An empty gate makes no sound, and leaving here also keeps gateN from being a zero divisor
  // below.
  if (gateN == 0) return;

  // After e.decay seconds about 37% of the distance to the sustain level is left. A decay of 0
  // makes the factor 0, so the level goes to sustain as soon as the attack ends.
  const double decayK = e.decay > 0.0 ? std::exp(-1.0 / (e.decay * sr)) : 0.0;
  const long long slideN =
      std::max(1LL, t.slideTime > 0.0 ? std::llround(t.slideTime * sr) : gateN);
  // Equal ratios give equal pitch steps: a slide from 150 to 42 Hz passes about 79 Hz at its
  // midpoint, not 96.
  const double freqK = t.freqEnd > 0.0 ? std::pow(t.freqEnd / t.freq, 1.0 / static_cast<double>(slideN)) : 1.0;
  const double dutyStep =
      t.dutyEnd >= 0.0 ? (t.dutyEnd - t.duty) / static_cast<double>(gateN) : 0.0;
  const double cutK = (t.lowpass > 0.0 && t.lowpassEnd > 0.0)
                          ? std::pow(t.lowpassEnd / t.lowpass, 1.0 / static_cast<double>(total))
                          : 1.0;
  const double hpA = t.highpass > 0.0 ? 1.0 / (1.0 + 2.0 * PI * t.highpass / sr) : 0.0;
  const long long vibDelayN = std::llround(t.vibratoDelay * sr);
  // A semitone is a factor of 2^(1/12); near 1 the line 1 + 0.0578 s is close enough.
  const double vibDepth = t.vibratoSemis * 0.05776;

  double freq = t.freq, duty = t.duty, cutoff = t.lowpass;
  double phase = 0.0, vibPhase = 0.0, noiseClock = 0.0;
  // A register of zeros would feed back only zeros and never change, so seed 0 becomes 1.
  std::uint16_t reg = t.seed ? t.seed : 1;
  // Tap 1 runs through 32767 states before repeating; tap 6 repeats after at most 93, short enough
  // to be heard as a pitched, metallic tone.
  const int tap = t.wave == Wave::NOISE_METAL ? 6 : 1;
  double noiseOut = 1.0;
  double lp = 0.0, hp = 0.0, hpIn = 0.0;
  double lpA = t.lowpass > 0.0 ? OnePoleCoefficient(std::min(t.lowpass, sr * 0.45)) : 0.0;
  double decayLevel = 1.0, heldLevel = 0.0;

  for (long long i = 0; i < total; ++i) {
    double level;
    if (i < gateN) {
      if (i < attackN) {
        level = static_cast<double>(i) / static_cast<double>(attackN);
      } else {
        decayLevel *= decayK;
        level = e.sustain + (1.0 - e.sustain) * decayLevel;
      }
      // The release starts from the last level reached, so a note whose gate ends during its
      // attack fades from there without a jump.
      heldLevel = level;
    } else {
      level = heldLevel * (1.0 - static_cast<double>(i - gateN) / static_cast<double>(releaseN));
    }

    double f = freq;
    if (vibDepth != 0.0 && i >= vibDelayN) {
      f *= 1.0 + vibDepth * Sine01(vibPhase);
      vibPhase += t.vibratoHz / sr;
      if (vibPhase >= 1.0) vibPhase -= 1.0;
    }
    // The cap keeps the two correction zones of PolyBlep, after the wrap and before it, from
    // overlapping.
    double dt = std::min(f / sr, 0.5);

    double x = 0.0;
    switch (t.wave) {
      case Wave::SQUARE: {
        double d = std::clamp(duty, 0.02, 0.98);
        x = phase < d ? 1.0 : -1.0;
        x += PolyBlep(phase, dt);
        // Phase measured from the falling edge, so the same correction can be used there with the
        // opposite sign. With d = 0.25, phase 0.25 gives 1.0, which wraps to 0.
        double shifted = phase + 1.0 - d;
        if (shifted >= 1.0) shifted -= 1.0;
        x -= PolyBlep(shifted, dt);
        // Centre the wave so narrow duties carry no offset into the mix.
        x -= 2.0 * d - 1.0;
        break;
      }
      case Wave::SAW:
        x = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::TRIANGLE:
        // Starts at +1, reaches -1 at half a cycle and has corners but no jumps, so it needs no
        // PolyBlep.
        x = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case Wave::SINE:
        x = Sine01(phase);
        break;
      case Wave::NOISE:
      case Wave::NOISE_METAL: {
        // For noise the frequency is the rate at which the register shifts, so one sample may need
        // several shifts or none. At most 16 are done per sample, and whole shifts still owed
        // after that are dropped so they cannot pile up.
        noiseClock += f / sr;
        int steps = 0;
        while (noiseClock >= 1.0 && steps < 16) {
          noiseClock -= 1.0;
          ++steps;
          std::uint16_t bit = static_cast<std::uint16_t>((reg ^ (reg >> tap)) & 1u);
          reg = static_cast<std::uint16_t>((reg >> 1) | (bit << 14));
          noiseOut = (reg & 1u) ? -1.0 : 1.0;
        }
        if (noiseClock >= 1.0) noiseClock -= std::floor(noiseClock);
        x = noiseOut;
        break;
      }
    }
    phase += f / sr;  // below half a cycle a sample, so one wrap is enough
    if (phase >= 1.0) phase -= std::floor(phase);

    if (t.lowpass > 0.0) {
      if (cutK != 1.0) {
        // The coefficient follows the cutoff only while it glides; otherwise the one computed
        // before the loop holds. The limit of 0.45 of the sample rate applies to the filter, not
        // to the stored cutoff, so the glide keeps its course.
        lpA = OnePoleCoefficient(std::min(cutoff, sr * 0.45));
        cutoff *= cutK;
      }
      lp += lpA * (x - lp);
      x = lp;
    }
    if (t.highpass > 0.0) {
      hp = hpA * (hp + x - hpIn);
      hpIn = x;
      x = hp;
    }

    // The envelope comes after the filters, so whatever they still ring with fades to silence
    // along with the release.
    out.Add(start + i, x * level * t.gain);

    if (i < slideN) freq *= freqK;
    if (i < gateN) duty += dutyStep;
  }
}

// Each tap is read from a copy of the dry sound, so echoes are not echoed again. Gain 0.5 with
// three taps gives 0.5, 0.25 and 0.125 at one, two and three delays. In a looping track, sound
// before loopStart gets no echo.
void AddEcho(Track& t, double delay, double gain, int taps) {
  const long long n = static_cast<long long>(t.buf.size());
  const long long from = t.loopStart >= 0 ? t.loopStart : 0;
  const long long d = std::max(1LL, std::llround(delay * SAMPLE_RATE));
  const Buffer dry = t.buf;
  double g = 1.0;
  for (int k = 1; k <= taps; ++k) {
    g *= gain;
    for (long long i = from; i < n; ++i) t.Add(i + k * d, dry[static_cast<std::size_t>(i)] * g);
  }
}

void MixInto(Buffer& dst, const Buffer& src, double gain) {
  // The target grows to fit a longer source but never shrinks; past the end of a shorter source it
  // stays as it was.
  if (dst.size() < src.size()) dst.resize(src.size(), 0.0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[i] += src[i] * gain;
}

void FadeOutTail(Buffer& b, double seconds) {
  long long n = static_cast<long long>(b.size());
  long long m = std::min(n, static_cast<long long>(SecondsToSamples(seconds)));
  // Runs backwards from the last sample, which becomes exactly 0. A fade longer than the buffer is
  // cut to the buffer's length.
  for (long long i = 0; i < m; ++i) b[static_cast<std::size_t>(n - 1 - i)] *= static_cast<double>(i) / static_cast<double>(m);
}

double PeakOf(const Buffer& b) {
  double p = 0.0;
  for (double v : b) p = std::max(p, std::fabs(v));
  return p;
}

// The knee is a fraction of the buffer's own peak, so loud and quiet buffers are shaped alike.
// Silence, or a knee outside 0 to 1, leaves the samples untouched.
void SoftLimit(Buffer& b, double knee) {
  double peak = PeakOf(b);
  if (peak <= 0.0 || knee <= 0.0 || knee >= 1.0) return;
  double t = knee * peak, room = peak - t;
  for (double& v : b) {
    double a = std::fabs(v);
    if (a <= t) continue;
    // Slope 1 at the knee, approaching t + room for the loudest sample.
    double e = a - t;
    // With peak 1 and knee 0.5, a sample of 0.75 becomes about 0.667 and the peak itself 0.75;
    // louder samples stay louder than quieter ones.
    double shaped = t + room * e / (e + room);
    v = v < 0.0 ? -shaped : shaped;
  }
}

// Returns the MIDI number, or -1 for anything but a letter, an optional # or b and one octave
// digit from 0 to 8. "c4" is 60, "a4" is 69, and "bb4" is 70 because the second b is read as a
// flat.
int ParseNoteName(const std::string& token) {
  static const int BASE[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (token.size() < 2) return -1;
  char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(token[0])));
  if (letter < 'a' || letter > 'g') return -1;
  int pc = BASE[letter - 'a'];
  std::size_t i = 1;
  if (i + 1 < token.size() && (token[i] == '#' || token[i] == 'b')) {
    pc += token[i] == '#' ? 1 : -1;
    ++i;
  }
  if (i >= token.size() || token[i] < '0' || token[i] > '8') return -1;
  int octave = token[i] - '0';
  if (i + 1 != token.size()) return -1;
  return 12 * (octave + 1) + pc;
}

// Every token takes one step, whether note, hold or rest. "c4 - . e4!" gives a note at step 0 with
// length 2 and one at step 3 with velocity 1.3. A hold after a rest does nothing.
std::vector<NoteEvent> ParseLine(const std::string& line) {
  std::vector<NoteEvent> events;
  int step = 0;
  bool holding = false;
  for (std::string tok : Tokens(line)) {
    if (tok == "-") {
      if (holding) ++events.back().length;
    } else if (tok == ".") {
      holding = false;
    } else {
      double velocity = 1.0;
      if (tok.back() == '!') {
        velocity = 1.3;
        tok.pop_back();
      }
      int midi = ParseNoteName(tok);
      holding = midi >= 0;  // an unknown step counts as a rest
      if (holding) events.push_back({step, 1, midi, velocity});
    }
    ++step;
  }
  return events;
}

bool ChordTones(const std::string& name, std::vector<int>* tones) {
  static const int BASE[7] = {9, 11, 0, 2, 4, 5, 7};
  tones->clear();
  if (name.empty()) return false;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return false;
  int root = BASE[letter - 'A'];
  std::size_t i = 1;
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
    root += name[i] == '#' ? 1 : -1;
    ++i;
  }
  // Brings the root back into 0 to 11, since Cb is -1 before this and B# is 12. F#m7 then yields
  // 6, 9, 13, 16.
  root = (root + 12) % 12;
  std::string q = name.substr(i);
  std::vector<int> iv;
  if (q.empty()) iv = {0, 4, 7};
  else if (q == "m") iv = {0, 3, 7};
  else if (q == "7") iv = {0, 4, 7, 10};
  else if (q == "m7") iv = {0, 3, 7, 10};
  else if (q == "maj7") iv = {0, 4, 7, 11};
  else if (q == "sus4") iv = {0, 5, 7};
  else if (q == "dim") iv = {0, 3, 6};
  else if (q == "5") iv = {0, 7};
  else return false;
  for (int v : iv) tones->push_back(root + v);
  return true;
}

// --- Scores -----------------------------------------------------------------

namespace {

// The chord tone a pattern degree names, in semitones above the root's C.
int DegreePitch(const std::vector<int>& tones, int degree) {
  // A tone the chord lacks becomes the root an octave up, so degree 7 on a plain triad still fits
  // the harmony.
  auto tone = [&](std::size_t i) { return i < tones.size() ? tones[i] : tones[0] + 12; };
  switch (degree) {
    case 1: return tone(0);
    case 3: return tone(1);
    case 5: return tone(2);
    case 7: return tone(3);
    case 8: return tone(0) + 12;
    case 10: return tone(1) + 12;
    case 12: return tone(2) + 12;
    case 15: return tone(0) + 24;
    default: return tone(0);
  }
}

}  // namespace

// Beats are whole numbers of samples, with the division rounded down, so positions do not drift.
// With wrap set, the six main voices loop from the end of the intro; introVoices never loops.
Score MakeScore(int bpm, int introBeats, int loopBeats, bool wrap, int tailSamples) {
  Score s;
  s.samplesPerBeat = SAMPLE_RATE * 60 / bpm;
  if (SAMPLE_RATE * 60 % bpm != 0)
    std::fprintf(stderr, "velmora-gen: %d BPM is not a whole number of samples per beat\n", bpm);
  s.intro = introBeats * s.samplesPerBeat;
  s.length = s.intro + loopBeats * s.samplesPerBeat + tailSamples;
  int loop = wrap ? s.intro : -1;
  for (Track* t : {&s.lead, &s.harmony, &s.arp, &s.bass, &s.pad, &s.drums}) *t = MakeTrackSamples(s.length, loop);
  s.introVoices = MakeTrackSamples(s.length, -1);
  return s;
}

// Beat 0 is the end of the intro, so the intro itself is reached with negative beats.
long long BeatSample(const Score& s, double beat) {
  return s.intro + std::llround(beat * s.samplesPerBeat);
}

void PlayEvents(Track& bus, const Score& s, double startBeat, const std::vector<NoteEvent>& events,
                int stepsPerBeat, const Tone& tone, double gateFraction, int transpose) {
  for (const NoteEvent& e : events) {
    long long at = BeatSample(s, startBeat + static_cast<double>(e.step) / stepsPerBeat);
    // Length in seconds, scaled by gateFraction to leave a gap before the next note: two steps at
    // four per beat with fraction 0.5 sound for a quarter of a beat, plus the release.
    double gate = static_cast<double>(e.length) / stepsPerBeat * s.samplesPerBeat / SAMPLE_RATE * gateFraction;
    // A fresh copy for each note keeps velocities from multiplying up. Only freq is replaced, so a
    // tone with freqEnd slides to that same pitch whatever the note.
    Tone t = tone;
    t.freq = MidiToHz(e.midi + transpose);
    t.gain *= e.velocity;
    RenderTone(bus, at, gate, t);
  }
}

void PlayLine(Track& bus, const Score& s, double startBeat, const std::string& line, int stepsPerBeat,
              const Tone& tone, double gateFraction, int transpose) {
  PlayEvents(bus, s, startBeat, ParseLine(line), stepsPerBeat, tone, gateFraction, transpose);
}

std::vector<NoteEvent> ChordEvents(const std::string& chords, const std::string& pattern, int stepsPerBar,
                                   int lowC) {
  std::vector<NoteEvent> events;
  std::vector<std::string> bars = Tokens(chords);
  std::vector<std::string> steps = Tokens(pattern);
  if (steps.empty() || stepsPerBar <= 0) return events;
  bool holding = false;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    std::vector<std::vector<int>> halves;
    std::stringstream parts(bars[bar]);
    std::string name;
    while (std::getline(parts, name, ',')) {
      std::vector<int> tones;
      if (!ChordTones(name, &tones)) {
        std::fprintf(stderr, "velmora-gen: unknown chord %s\n", name.c_str());
        // An unknown chord is reported and played as C major, which keeps the bar's timing intact.
        tones = {0, 4, 7};
      }
      halves.push_back(tones);
    }
    for (int i = 0; i < stepsPerBar; ++i) {
      int step = static_cast<int>(bar) * stepsPerBar + i;
      // The step counts on across bars, so a pattern may be longer or shorter than a bar and
      // simply repeats.
      const std::string& tok = steps[static_cast<std::size_t>(step) % steps.size()];
      // Chords joined by commas share the bar evenly: with 16 steps and two chords, steps 0 to 7
      // use the first and 8 to 15 the second. A held note keeps its old pitch through the change.
      const std::vector<int>& tones = halves[static_cast<std::size_t>(i) * halves.size() / stepsPerBar];
      if (tok == "-") {
        if (holding) ++events.back().length;
      } else if (tok == ".") {
        holding = false;
      } else {
        events.push_back({step, 1, lowC + DegreePitch(tones, std::atoi(tok.c_str())), 1.0});
        holding = true;
      }
    }
  }
  return events;
}

// Drops notes that start at or after the limit and shortens those that cross it: with limit 8, a
// note at step 6 of length 4 keeps 2.
std::vector<NoteEvent> CutAt(std::vector<NoteEvent> events, int limit) {
  std::vector<NoteEvent> kept;
  for (NoteEvent e : events) {
    if (e.step >= limit) continue;
    e.length = std::min(e.length, limit - e.step);
    kept.push_back(e);
  }
  return kept;
}

std::string Repeat(const std::string& bar, int n) {
  std::string out;
  // The closing bar line adds no step, since Tokens discards it.
  for (int i = 0; i < n; ++i) out += bar + " | ";
  return out;
}

// Each kind is a fixed recipe with sustain 0, so a hit dies away by itself. The noise seeds are
// constant, which makes repeated hits of one kind identical.
void DrumHit(Track& bus, long long at, char kind, double gain) {
  switch (kind) {
    case 'k':
      RenderTone(bus, at, 0.14,
                 Tone{.wave = Wave::SINE, .freq = 150, .freqEnd = 42, .slideTime = 0.09, .gain = gain,
                      .env = {.attack = 0.001, .decay = 0.09, .sustain = 0.0, .release = 0.03}});
      RenderTone(bus, at, 0.006,
                 Tone{.wave = Wave::NOISE, .freq = 9000, .lowpass = 3000, .gain = gain * 0.4, .seed = 0x1F,
                      .env = {.attack = 0.001, .decay = 0.004, .sustain = 0.0, .release = 0.004}});
      break;
    case 's':
      RenderTone(bus, at, 0.12,
                 Tone{.wave = Wave::NOISE, .freq = 11000, .lowpass = 7000, .highpass = 400, .gain = gain * 0.8,
                      .seed = 0x2A7, .env = {.attack = 0.001, .decay = 0.06, .sustain = 0.0, .release = 0.04}});
      RenderTone(bus, at, 0.05,
                 Tone{.wave = Wave::TRIANGLE, .freq = 200, .freqEnd = 160, .gain = gain * 0.6,
                      .env = {.attack = 0.001, .decay = 0.04, .sustain = 0.0, .release = 0.02}});
      break;
    case 'r':  // a short snare for rolls that must stop quickly
      // Lasts 0.09 s with its release, against 0.16 s for the full snare.
      RenderTone(bus, at, 0.06,
                 Tone{.wave = Wave::NOISE, .freq = 11000, .lowpass = 7000, .highpass = 400, .gain = gain * 0.8,
                      .seed = 0x2A7, .env = {.attack = 0.001, .decay = 0.04, .sustain = 0.0, .release = 0.03}});
      break;
    case 'h':
      RenderTone(bus, at, 0.03,
                 Tone{.wave = Wave::NOISE, .freq = 22050, .highpass = 7000, .gain = gain * 0.35, .seed = 0x3C9,
                      .env = {.attack = 0.001, .decay = 0.012, .sustain = 0.0, .release = 0.01}});
      break;
    case 'o':
      RenderTone(bus, at, 0.12,
                 Tone{.wave = Wave::NOISE, .freq = 22050, .highpass = 6000, .gain = gain * 0.35, .seed = 0x4D1,
                      .env = {.attack = 0.001, .decay = 0.07, .sustain = 0.0, .release = 0.04}});
      break;
    case 'c':
      RenderTone(bus, at, 1.0,
                 Tone{.wave = Wave::NOISE, .freq = 22050, .lowpass = 9000, .highpass = 3500, .gain = gain * 0.5,
                      .seed = 0x5E3, .env = {.attack = 0.002, .decay = 0.4, .sustain = 0.0, .release = 0.3}});
      break;
    case 't':
      RenderTone(bus, at, 0.18,
                 Tone{.wave = Wave::SINE, .freq = 190, .freqEnd = 110, .gain = gain * 0.8,
                      .env = {.attack = 0.001, .decay = 0.1, .sustain = 0.0, .release = 0.04}});
      break;
    // Letters without a recipe are silent, which is how "." and "-" serve as rests in a drum line.
    default:
      break;
  }
}

void PlayDrums(Track& bus, const Score& s, double startBeat, const std::string& line, int stepsPerBeat,
               double gain) {
  std::vector<std::string> steps = Tokens(line);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    long long at = BeatSample(s, startBeat + static_cast<double>(i) / stepsPerBeat);
    // All letters of a token sound together, so "kh" is two hits on one step.
    for (char c : steps[i]) DrumHit(bus, at, c, gain);
  }
}

// A plain weighted sum with no limiting, so the result may go beyond 1.
Buffer MixScore(const Score& s, const VoiceGains& g) {
  Buffer out(static_cast<std::size_t>(s.length), 0.0);
  MixInto(out, s.lead.buf, g.lead);
  MixInto(out, s.harmony.buf, g.harmony);
  MixInto(out, s.arp.buf, g.arp);
  MixInto(out, s.bass.buf, g.bass);
  MixInto(out, s.pad.buf, g.pad);
  MixInto(out, s.drums.buf, g.drums);
  MixInto(out, s.introVoices.buf, g.intro);
  return out;
}
