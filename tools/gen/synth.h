// A small synthesiser and sequencer for the generated sounds: band-limited
// square (with duty) and saw, triangle, sine, and a shift-register noise with
// a fixed seed, shaped by an envelope, pitch and filter slides; and scores that
// lay tunes written as text out in time. Everything is plain arithmetic on
// doubles in a fixed order, so every build writes the same bytes.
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

// Rounds off the rare peaks (a kick on a loud chord) above `knee` times the
// buffer's peak with a smooth curve, so that normalising to the same peak
// leaves every file at a similar loudness.
void SoftLimit(Buffer& b, double knee);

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

// --- Scores: tunes laid out in time for the music files ---------------------

// One music file being built. A file may begin with a pick-up (intro) that
// plays once; the loop part follows it and, when `wrap` is set, whatever
// sounds past the end wraps round to the loop point, so the join is seamless.
struct Score {
  int samplesPerBeat = 0;
  int intro = 0;   // samples before the loop point
  int length = 0;  // samples in the file
  Track lead, harmony, arp, bass, pad, drums;
  Track introVoices;  // the pick-up's own voices: never wrapped, never echoed
};

// bpm must divide 22050 * 60 evenly, so that every beat is a whole number of
// samples and the loop length is exact.
Score MakeScore(int bpm, int introBeats, int loopBeats, bool wrap, int tailSamples = 0);

// Sample of a beat counted from the loop point (negative beats fall in the intro).
long long BeatSample(const Score& s, double beat);

// Plays events (steps of 1/stepsPerBeat beat) starting at startBeat. Each note
// sounds for gateFraction of its written length, transposed by `transpose`.
void PlayEvents(Track& bus, const Score& s, double startBeat, const std::vector<NoteEvent>& events,
                int stepsPerBeat, const Tone& tone, double gateFraction, int transpose = 0);

void PlayLine(Track& bus, const Score& s, double startBeat, const std::string& line, int stepsPerBeat,
              const Tone& tone, double gateFraction, int transpose = 0);

// Notes from chords: `chords` holds one token per bar ("Em", or "G,A" for two
// halves); `pattern` holds stepsPerBar tokens per bar (it may span several
// bars and repeats): "1" the root, "3" "5" "7" the next chord tones, "8" "10"
// "12" the same an octave up, "15" two octaves up, "-" hold, "." rest.
// Pitches are counted from lowC (the MIDI note of the C the root sits above).
std::vector<NoteEvent> ChordEvents(const std::string& chords, const std::string& pattern, int stepsPerBar,
                                   int lowC);

// Keeps only what sounds before step `limit` (notes are shortened to end there).
std::vector<NoteEvent> CutAt(std::vector<NoteEvent> events, int limit);

// The same bar text n times.
std::string Repeat(const std::string& bar, int n);

// A drum line: one token per step, each letter a hit: k kick, s snare, h
// closed hat, o open hat, c crash, t tom, r short snare; "." is a rest.
void PlayDrums(Track& bus, const Score& s, double startBeat, const std::string& line, int stepsPerBeat,
               double gain);

// Adds one drum hit at a sample.
void DrumHit(Track& bus, long long at, char kind, double gain);

// Mixes the voices at their gains into one buffer.
struct VoiceGains {
  double lead = 1.0, harmony = 0.6, arp = 0.35, bass = 0.8, pad = 0.4, drums = 0.8, intro = 1.0;
};
Buffer MixScore(const Score& s, const VoiceGains& g);
