// A small synthesiser for the generated sounds: band-limited square (with
// duty) and saw, triangle, sine, and a shift-register noise with a fixed seed,
// shaped by an envelope, pitch and filter slides. Everything is plain
// arithmetic on doubles in a fixed order, so every build writes the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int SAMPLE_RATE = 22050;

using Buffer = std::vector<double>;

enum class Wave { SQUARE, TRIANGLE, SAW, SINE, NOISE, NOISE_METAL };

// Times in seconds. The attack rises linearly, the decay falls exponentially
// (time constant) toward the sustain level while the gate is open, and the
// release falls linearly to silence after it closes. The floors of attack and
// release keep every note edge free of clicks.
struct Envelope {
  double attack = 0.003;
  double decay = 0.2;
  double sustain = 1.0;
  double release = 0.02;
};

struct Tone {
  Wave wave = Wave::SQUARE;
  double freq = 440.0;      // Hz at the start; for noise the shift-register clock
  double freqEnd = 0.0;     // Hz the pitch slides to (exponentially); 0 keeps it
  double slideTime = 0.0;   // seconds of the slide; 0 slides over the gate
  double duty = 0.5;        // square only
  double dutyEnd = -1.0;    // duty at the end of the gate; below 0 keeps it
  double vibratoHz = 0.0;
  double vibratoSemis = 0.0;
  double vibratoDelay = 0.0;  // seconds before the vibrato sets in
  double lowpass = 0.0;       // one-pole cut-off in Hz at the start; 0 is off
  double lowpassEnd = 0.0;    // cut-off at the end of the note; 0 keeps it
  double highpass = 0.0;      // one-pole cut-off in Hz; 0 is off
  double gain = 1.0;
  std::uint16_t seed = 1;     // noise register start value (never 0)
  Envelope env;
};

// A sound being built. With loopStart at 0 or above, whatever would sound past
// the end wraps round to loopStart, so a looped file joins its loop point
// without a seam; otherwise it is cut at the end.
struct Track {
  Buffer buf;
  int loopStart = -1;

  void Add(long long i, double v) {
    long long n = static_cast<long long>(buf.size());
    if (i < 0 || n == 0) return;
    if (i >= n) {
      if (loopStart < 0 || loopStart >= n) return;
      i = loopStart + (i - loopStart) % (n - loopStart);
    }
    buf[static_cast<std::size_t>(i)] += v;
  }
};

Track MakeTrack(double seconds, int loopStart = -1);
Track MakeTrackSamples(int samples, int loopStart = -1);

int SecondsToSamples(double s);
double MidiToHz(double midi);

// Renders one note into out starting at sample `start`: gate seconds of the
// envelope's attack/decay/sustain, then its release.
void RenderTone(Track& out, long long start, double gate, const Tone& t);

// Adds `taps` echoes of what the track holds, each `delay` seconds after the
// last and `gain` times as loud. A looped track echoes only its loop part and
// wraps the echoes, so the join stays seamless.
void AddEcho(Track& t, double delay, double gain, int taps);

// Adds src into dst times gain, sample for sample (dst grows if needed).
void MixInto(Buffer& dst, const Buffer& src, double gain);

// Fades the last `seconds` of the buffer linearly to silence.
void FadeOutTail(Buffer& b, double seconds);

double PeakOf(const Buffer& b);

// --- Tunes written as text -------------------------------------------------

// One line of a tune: steps separated by blanks ("|" between bars is ignored).
// A note name ("c4", "f#3", "bb5") starts a note, "-" holds the note before,
// "." is a rest. A trailing "!" accents the note.
struct NoteEvent {
  int step = 0;
  int length = 1;  // in steps
  int midi = 60;
  double velocity = 1.0;
};

std::vector<NoteEvent> ParseLine(const std::string& line);
// Parses one note name as above; -1 when it is not one.
int ParseNoteName(const std::string& token);

// Chords written as "Em", "C", "B7", "F#m", "Bbmaj7", "Dsus4", "Bdim", "A5".
// Fills the pitch classes of the chord from its root, root first; false when
// the name is not understood.
bool ChordTones(const std::string& name, std::vector<int>* tones);
