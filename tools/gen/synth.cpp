#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double PI = 3.14159265358979323846;

// The shortest ramps a note may have: a step from or to silence any quicker
// than this is heard as a click.
constexpr double MIN_ATTACK = 0.001;
constexpr double MIN_RELEASE = 0.004;

// sin(2 pi p) from a short series, so the waveforms do not depend on the
// maths library.
double Sine01(double p) {
  double x = p - std::floor(p);
  double z = 2.0 * (x < 0.5 ? x : x - 1.0);  // sin(pi z), z in [-1, 1)
  if (z > 0.5) z = 1.0 - z;
  if (z < -0.5) z = -1.0 - z;
  double a = PI * z, a2 = a * a;
  return a * (1.0 - a2 / 6.0 * (1.0 - a2 / 20.0 * (1.0 - a2 / 42.0 * (1.0 - a2 / 72.0))));
}

// Smooths the jump of a naive square or saw at phase 0 (band-limited step).
double PolyBlep(double t, double dt) {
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

double OnePoleCoefficient(double cutoff) {
  double w = 2.0 * PI * cutoff / SAMPLE_RATE;
  return w / (1.0 + w);
}

}  // namespace

Track MakeTrack(double seconds, int loopStart) { return MakeTrackSamples(SecondsToSamples(seconds), loopStart); }

Track MakeTrackSamples(int samples, int loopStart) {
  Track t;
  t.buf.assign(static_cast<std::size_t>(std::max(0, samples)), 0.0);
  t.loopStart = loopStart;
  return t;
}

int SecondsToSamples(double s) { return static_cast<int>(std::lround(s * SAMPLE_RATE)); }

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void RenderTone(Track& out, long long start, double gate, const Tone& t) {
  const double sr = SAMPLE_RATE;
  const Envelope& e = t.env;
  const long long gateN = std::max(0LL, std::llround(gate * sr));
  const long long attackN = std::max(1LL, std::llround(std::max(e.attack, MIN_ATTACK) * sr));
  const long long releaseN = std::max(1LL, std::llround(std::max(e.release, MIN_RELEASE) * sr));
  const long long total = gateN + releaseN;
  if (gateN == 0) return;

  const double decayK = e.decay > 0.0 ? std::exp(-1.0 / (e.decay * sr)) : 0.0;
  const long long slideN =
      std::max(1LL, t.slideTime > 0.0 ? std::llround(t.slideTime * sr) : gateN);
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
  std::uint16_t reg = t.seed ? t.seed : 1;
  const int tap = t.wave == Wave::NOISE_METAL ? 6 : 1;
  double noiseOut = 1.0;
  double lp = 0.0, hp = 0.0, hpIn = 0.0;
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
    double dt = std::min(f / sr, 0.5);

    double x = 0.0;
    switch (t.wave) {
      case Wave::SQUARE: {
        double d = std::clamp(duty, 0.02, 0.98);
        x = phase < d ? 1.0 : -1.0;
        x += PolyBlep(phase, dt);
        double shifted = phase + 1.0 - d;
        shifted -= std::floor(shifted);
        x -= PolyBlep(shifted, dt);
        // Centre the wave so narrow duties carry no offset into the mix.
        x -= 2.0 * d - 1.0;
        break;
      }
      case Wave::SAW:
        x = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::TRIANGLE:
        x = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case Wave::SINE:
        x = Sine01(phase);
        break;
      case Wave::NOISE:
      case Wave::NOISE_METAL: {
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
    phase += f / sr;
    phase -= std::floor(phase);

    if (t.lowpass > 0.0) {
      lp += OnePoleCoefficient(std::min(cutoff, sr * 0.45)) * (x - lp);
      x = lp;
      cutoff *= cutK;
    }
    if (t.highpass > 0.0) {
      hp = hpA * (hp + x - hpIn);
      hpIn = x;
      x = hp;
    }

    out.Add(start + i, x * level * t.gain);

    if (i < slideN) freq *= freqK;
    if (i < gateN) duty += dutyStep;
  }
}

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
  if (dst.size() < src.size()) dst.resize(src.size(), 0.0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[i] += src[i] * gain;
}

void FadeOutTail(Buffer& b, double seconds) {
  long long n = static_cast<long long>(b.size());
  long long m = std::min(n, static_cast<long long>(SecondsToSamples(seconds)));
  for (long long i = 0; i < m; ++i) b[static_cast<std::size_t>(n - 1 - i)] *= static_cast<double>(i) / static_cast<double>(m);
}

double PeakOf(const Buffer& b) {
  double p = 0.0;
  for (double v : b) p = std::max(p, std::fabs(v));
  return p;
}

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

std::vector<NoteEvent> ParseLine(const std::string& line) {
  std::vector<NoteEvent> events;
  int step = 0;
  bool holding = false;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\n' || line[pos] == '|')) ++pos;
    if (pos >= line.size()) break;
    std::size_t end = pos;
    while (end < line.size() && line[end] != ' ' && line[end] != '\n' && line[end] != '|') ++end;
    std::string tok = line.substr(pos, end - pos);
    pos = end;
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
      if (midi < 0) {
        holding = false;  // an unknown step counts as a rest
      } else {
        events.push_back({step, 1, midi, velocity});
        holding = true;
      }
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
