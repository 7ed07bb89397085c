// The music: the ship-select loop, the three stage loops, the boss loop, the
// stage-clear fanfare, the ending, and two short quiet pieces the ending loads
// but never plays. Each has its own key and tempo; every tempo divides 22050 *
// 60 evenly, so bars are whole numbers of samples and the loops are exact.
//
// Melodies are written in eighth notes (8 steps a bar), drums in sixteenths;
// each chord pattern says its own step (8 or 16 a bar).
#include <string>

#include "gen.h"
#include "synth.h"
#include "wave.h"

namespace {

// Composes each piece as a Score and saves the mix as a WAV file. A music function sizes the score
// in beats, turns note text and chord patterns into tones on separate instrument tracks, adds echo
// to some of them and mixes them with MixScore; echo must come before the mix, which reads the
// tracks. SaveMusic then limits the result and saves it at one of these two peak levels. In looped
// pieces the closing notes stop early, so that the join stays free of cut-off sound.
constexpr double MUSIC_PEAK_DB = -1.0;
constexpr double QUIET_PEAK_DB = -12.0;

// --- The instruments -------------------------------------------------------

Tone LeadSquare(double duty, double lowpass) {
  // The vibrato waits 0.18 s so that quick notes stay plain: in the boss music an eighth of 0.2 s
  // is held for 0.85 of its length, 0.17 s, and ends before the wavering sets in. Duty and
  // low-pass set how bright the voice is; the pitch is left to the caller.
  return Tone{.wave = Wave::SQUARE, .duty = duty, .vibratoHz = 5.5, .vibratoSemis = 0.15, .vibratoDelay = 0.18,
              .lowpass = lowpass, .gain = 0.55,
              .env = {.attack = 0.005, .decay = 0.3, .sustain = 0.7, .release = 0.05}};
}

// The gain above 1 is made up for in the mix: with arp at 0.3, as in the stage 1 music, it comes
// to 0.36. The short decay to a low sustain keeps fast patterns from blurring.
Tone ArpPluck(Wave wave, double lowpass) {
  return Tone{.wave = wave, .duty = 0.125, .lowpass = lowpass, .gain = 1.2,
              .env = {.attack = 0.002, .decay = 0.06, .sustain = 0.2, .release = 0.03}};
}

// Has the same attack and release as BassBody, so that the two start and stop as one instrument
// when layered.
Tone BassSquare(double lowpass) {
  return Tone{.wave = Wave::SQUARE, .duty = 0.5, .lowpass = lowpass, .gain = 0.42,
              .env = {.attack = 0.004, .decay = 0.15, .sustain = 0.6, .release = 0.03}};
}

Tone BassBody() {
  return Tone{.wave = Wave::TRIANGLE, .gain = 0.5,
              .env = {.attack = 0.004, .decay = 0.2, .sustain = 0.7, .release = 0.03}};
}

// The slow attack hides the start of a chord. PlayPad works out its gate from the release set
// here, so a longer release shortens the held part by itself; code that sets its own envelope must
// fit its gate by hand.
Tone PadSaw(double lowpass) {
  return Tone{.wave = Wave::SAW, .lowpass = lowpass, .gain = 0.42,
              .env = {.attack = 0.15, .decay = 1.0, .sustain = 0.8, .release = 0.25}};
}

// A bass line drawn from chords, in the square with a triangle under it.
void PlayBass(Score& s, double atBeat, const std::vector<NoteEvent>& ev, double lowpass, double gate) {
  // Both layers play the same events at two steps a beat, so the pattern must have 8 steps a bar.
  // A sixteenth pattern cannot go through here, which is why Stage2Music makes the two calls
  // itself with four steps.
  PlayEvents(s.bass, s, atBeat, ev, 2, BassSquare(lowpass), gate);
  PlayEvents(s.bass, s, atBeat, ev, 2, BassBody(), gate);
}

// A held chord of the chord tones 1, 3 and 5 on every bar.
// Each chord has released before the next bar, so nothing rings past the end
// of a loop.
void PlayPad(Score& s, double atBeat, const std::string& chords, int lowC, double lowpass) {
  Tone pad = PadSaw(lowpass);
  // The gate is a fraction of the bar: whatever is left after the release and 20 ms of silence. At
  // 140 BPM a bar lasts about 1.714 s, so the gate is 1 - 0.27 / 1.714, about 0.84: the chord is
  // held for 1.444 s and has faded at 1.694 s.
  double bar = 4.0 * s.samplesPerBeat / SAMPLE_RATE;
  double gate = 1.0 - (pad.env.release + 0.02) / bar;
  for (const char* degree : {"1 - - - - - - -", "3 - - - - - - -", "5 - - - - - - -"})
    PlayEvents(s.pad, s, atBeat, ChordEvents(chords, degree, 8, lowC), 2, pad, gate);
}

bool SaveMusic(const GenContext& ctx, const char* name, Buffer b, double peakDb = MUSIC_PEAK_DB) {
  // Limiting comes before saving, so that the final peak level is set from peaks that have already
  // been rounded off. The buffer is taken by value because it is changed here.
  SoftLimit(b, 0.5);
  return SaveSound(ctx, std::string("dat/") + name, b, peakDb);
}

// --- bgm15: ship select, F major, 120 BPM ---------------------------------
// A one-beat stab that plays once, then a light 16-bar loop from 500 ms.

Buffer SelectMusic() {
  // One beat of pick-up, 0.5 s at 120 BPM, then 64 beats of loop, which last 32 s.
  Score s = MakeScore(120, 1, 16 * 4, true);
  // The pick-up: a chord hit that has died away before the loop point.
  for (int m : {65, 69, 72})
    RenderTone(s.introVoices, 0, 0.28,
               Tone{.wave = Wave::SQUARE, .freq = MidiToHz(m), .lowpass = 3500, .gain = 0.3,
                    .env = {.attack = 0.003, .decay = 0.15, .sustain = 0.3, .release = 0.15}});
  // The whole pick-up has to be silent by 0.5 s. The chord takes 0.28 + 0.15 = 0.43 s, this low F
  // 0.42 s and the noise 0.45 s; lengthen any of them and it would sound into the first bar of the
  // loop.
  RenderTone(s.introVoices, 0, 0.3,
             Tone{.wave = Wave::TRIANGLE, .freq = MidiToHz(41), .gain = 0.8,
                  .env = {.attack = 0.003, .decay = 0.2, .sustain = 0.5, .release = 0.12}});
  RenderTone(s.introVoices, 0, 0.3,
             Tone{.wave = Wave::NOISE, .freq = 22050, .lowpass = 9000, .highpass = 3500, .gain = 0.3, .seed = 0x5E3,
                  .env = {.attack = 0.002, .decay = 0.12, .sustain = 0.0, .release = 0.15}});
  DrumHit(s.introVoices, 0, 'k', 0.9);

  // One chord name stands for one bar, so the two lists cover 8 + 8 = 16 bars. The lead strings
  // below must have as many bars, or tune and harmony drift apart.
  const std::string chordsA = "F C Dm Bb F C Bb C";
  const std::string chordsB = "Dm Bb F C Dm Bb Gm C";
  const std::string leadA =
      "c5 - f5 - a5 - g5 f5 | e5 - - - g5 - - - | f5 - a5 - d6 - c6 a5 | bb5 - - - f5 - - - |"
      "c5 - f5 - a5 - c6 - | bb5 - a5 - g5 - e5 - | d5 - f5 - bb5 - a5 g5 | g5 - - - - - . . |";
  const std::string leadB =
      "a5 - - f5 d5 - f5 - | g5 - f5 - d5 - bb4 - | c5 - f5 - a5 - - - | g5 - e5 - c5 - e5 - |"
      "f5 - a5 - d6 - - - | d6 - c6 - bb5 - f5 - | g5 - bb5 - d6 - c6 bb5 | c6 - - - e5 - . . |";
  const std::string chords = chordsA + " " + chordsB;

  PlayLine(s.lead, s, 0, leadA + leadB, 2, LeadSquare(0.5, 4500), 0.9);
  // The loop has 16 * 16 = 256 sixteenths; cutting at 254 keeps the last eighth free, so no
  // plucked note runs over the loop point.
  PlayEvents(s.arp, s, 0, CutAt(ChordEvents(chords, "1 3 5 8 5 3 1 3 5 8 10 8 5 3 5 8", 16, 60), 16 * 16 - 2),
             4, ArpPluck(Wave::SQUARE, 3500), 0.8);
  // Needs no cut: the last bass note spans 0.5 s, is held for 0.85 of it and released in 30 ms, so
  // it is silent 45 ms before the end.
  PlayBass(s, 0, ChordEvents(chords, "1 - 8 1 - 1 5 -", 8, 36), 900, 0.85);
  const std::string beat = "kh . h . sh . h . kh . kh . sh . h h";
  // A token is one sixteenth and its letters sound together, so "kch" is three hits at once. Each
  // half is an opening bar with the extra c, six plain bars and a closing bar, 8 in all; a changed
  // repeat count would shift the drums against the tune.
  PlayDrums(s.drums, s, 0, "kch . h . sh . h . kh . kh . sh . h h |" + Repeat(beat, 6) +
                               "kh . h . sh . h . kh . kh . sh . so . |" + "kch . h . sh . h . kh . kh . sh . h h |" +
                               Repeat(beat, 6) + "kh . h . sh . h . kh . s s s s . . |",
            4, 0.8);
  // At 120 BPM 0.375 s is three sixteenths, so the echo falls between the eighths of the tune.
  AddEcho(s.lead, 0.375, 0.3, 1);
  return MixScore(s, {.lead = 1.0, .arp = 0.3, .bass = 0.8, .drums = 0.7});
}

// --- bgm01: stage 1, E minor, 120 BPM -------------------------------------
// Also the name-entry music, looped from 500 ms there and from the start in
// the stage. So the pick-up (a snare run into the first bar) dies away before
// 500 ms, and the last bar goes quiet before the end: both joins meet silence
// on one side and a fresh note on the other.

Buffer Stage1Music() {
  Score s = MakeScore(120, 1, 32 * 4, false);
  // Four hits a sixteenth apart grow from 0.35 to 0.8. The last falls at 0.375 s, which leaves it
  // 125 ms to die away.
  for (int i = 0; i < 4; ++i) DrumHit(s.introVoices, i * s.samplesPerBeat / 4, 'r', 0.35 + 0.15 * i);
  // A B, the fifth of E minor, leads up to the E that opens the tune. It starts at 0.25 s and is
  // over at 0.25 + 0.17 + 0.04 = 0.46 s.
  RenderTone(s.introVoices, s.samplesPerBeat / 2, 0.17,
             Tone{.wave = Wave::SQUARE, .freq = MidiToHz(71), .duty = 0.25, .lowpass = 4500, .gain = 0.5,
                  .env = {.attack = 0.005, .decay = 0.3, .sustain = 0.7, .release = 0.04}});

  // The sections play in the order A, B, A, C. Chords, lead and drums each spell out that order on
  // their own, so a change to it has to be made in all three.
  const std::string chordsA = "Em C D Em Em C D B7";
  const std::string chordsB = "C D Bm Em C D B7 B7";
  const std::string chordsC = "Am Em Am B C G Am B7";
  const std::string leadA =
      "e5 - - b4 e5 f#5 g5 - | a5 - g5 - e5 - c5 - | d5 - f#5 - a5 - f#5 d5 | e5 - - - - - b4 - |"
      "e5 - - b4 e5 f#5 g5 a5 | b5 - a5 g5 e5 - g5 - | f#5 - d5 f#5 a5 - c6 b5 | b5 - - - a5 - f#5 d#5 |";
  const std::string leadB =
      "g5 - - - e5 - g5 - | a5 - - - f#5 - a5 - | b5 - - - d6 - b5 - | e6 - - - - - - . |"
      "c6 - b5 - a5 - g5 - | a5 - g5 - f#5 - d5 - | d#5 - f#5 - b5 - a5 - | f#5 - - - d#5 - b4 . |";
  const std::string leadC =
      "a4 - c5 - e5 - a5 - | g5 - f#5 - e5 - b4 - | c5 - e5 - a5 - c6 - | b5 - - - - - d#5 - |"
      "e5 - g5 - c6 - e6 - | d6 - b5 - g5 - d5 - | c6 - b5 - a5 - e5 - | f#5 - a5 - b5 - . . |";
  const std::string chords = chordsA + " " + chordsB + " " + chordsA + " " + chordsC;
  // Counts eighths, 256 in all. The arpeggio runs in sixteenths, so its cut uses twice this
  // number.
  const int end = 32 * 8;  // eighth steps in the loop

  PlayLine(s.lead, s, 0, leadA + leadB + leadA + leadC, 2, LeadSquare(0.25, 5000), 0.9);
  // The second time through A, a softer voice doubles the tune an octave down.
  PlayLine(s.harmony, s, 16 * 4, leadA, 2, ArpPluck(Wave::TRIANGLE, 6000), 0.9, -12);
  // The cut at 507 of 512 sixteenths keeps the last 0.625 s free of arpeggio.
  PlayEvents(s.arp, s, 0,
             CutAt(ChordEvents(chords, "1 5 8 5 1 5 8 5 3 5 8 5 3 5 8 10", 16, 60), 2 * end - 5), 4,
             ArpPluck(Wave::SQUARE, 3500), 0.8);
  // The cut at 254 of 256 eighths silences the bass for the last beat, where the lead has its two
  // rests as well.
  PlayBass(s, 0, CutAt(ChordEvents(chords, "1 1 8 1 1 8 1 8", 8, 36), end - 2), 1000, 0.8);

  const std::string rock = "kh . h . sh . h k kh . h . sh . h . |";
  // The snare comes once a bar, on the third beat, and not on the second and fourth as in rock, so
  // section C feels half as fast at the same tempo.
  const std::string half = "kh . h . h . h . sh . h . h . h k |";
  const std::string fill = "kh . h . sh . h k kh . s . s s s s |";
  std::string drums = "kch . h . sh . h k kh . h . sh . h . |" + Repeat(rock, 6) + fill;  // A
  drums += "kch . h . sh . h k kh . h . sh . h . |" + Repeat(rock, 6) + fill;            // B
  drums += "kch . h . sh . h k kh . h . sh . h . |" + Repeat(rock, 6) + fill;            // A
  drums += "kc . h . h . h . sh . h . h . h k |" + Repeat(half, 6);                      // C
  drums += "kh . h . s . h . k . s s s . . . |";  // quiet by the last beat
  PlayDrums(s.drums, s, 0, drums, 4, 0.8);
  AddEcho(s.lead, 0.25, 0.25, 1);
  Buffer b = MixScore(s, {.lead = 1.0, .harmony = 0.5, .arp = 0.3, .bass = 0.8, .drums = 0.75});
  // The last 20 ms are faded so that the end of the buffer meets the start of the loop at silence.
  FadeOutTail(b, 0.02);
  return b;
}

// --- bgm02: stage 2, D minor, 140 BPM -------------------------------------
// Machine-like: a sixteenth bass riff and busy hats.

Buffer Stage2Music() {
  // At 140 BPM a beat is 9450 samples. The 40 bars are five sections of eight: A, B, A, C and A
  // again with its own ending.
  Score s = MakeScore(140, 0, 40 * 4, true);
  const std::string chordsA = "Dm Dm Bb C Dm Dm Gm A";
  const std::string chordsB = "Bb C Dm Dm Bb C A A";
  const std::string chordsC = "Gm Dm Gm A Gm Dm Eb A";
  const std::string leadA =
      "d5 - - a4 d5 - f5 - | e5 - d5 - c5 - a4 - | bb4 - d5 - f5 - bb5 - | a5 - g5 - e5 - c5 - |"
      "d5 - - a4 d5 - f5 - | g5 - f5 - e5 - d5 - | bb5 - a5 - g5 - d5 - | c#5 - e5 - a5 - - - |";
  const std::string leadB =
      "f5 - - - d5 - f5 - | g5 - - - e5 - g5 - | a5 - - - f5 - a5 - | d6 - - - c6 - a5 - |"
      "bb5 - a5 - f5 - d5 - | e5 - g5 - c6 - bb5 - | a5 - - - e5 - c#5 - | e5 - - - - - - . |";
  const std::string leadC =
      "g5 - - - - - bb5 - | a5 - - - - - f5 - | d6 - - - - - bb5 - | c#6 - - - - - a5 - |"
      "bb5 - - - a5 - g5 - | f5 - - - e5 - d5 - | eb5 - g5 - bb5 - eb6 - | c#6 - - - e6 - - . |";
  // The last time through, the phrase ends early so that nothing rings into the loop point.
  const std::string leadEnd =
      "d5 - - a4 d5 - f5 - | e5 - d5 - c5 - a4 - | bb4 - d5 - f5 - bb5 - | a5 - g5 - e5 - c5 - |"
      "d5 - - a4 d5 - f5 - | g5 - f5 - e5 - d5 - | bb5 - a5 - g5 - d5 - | c#5 - e5 - a5 . . . |";
  const std::string chords = chordsA + " " + chordsB + " " + chordsA + " " + chordsC + " " + chordsA;

  // The closing section repeats A, but its final note is followed by three rests where A holds on,
  // which also gives the echo time to fade.
  PlayLine(s.lead, s, 0, leadA + leadB + leadA + leadC + leadEnd, 2, LeadSquare(0.25, 4500), 0.85);
  // The last A is doubled an octave down for weight before the loop restarts.
  PlayLine(s.harmony, s, 32 * 4, leadEnd, 2, LeadSquare(0.5, 2500), 0.85, -12);
  // Sixteenth steps, so four a beat. The pattern ends on a rest, which keeps the bass clear of the
  // loop point without a cut.
  std::vector<NoteEvent> riff = ChordEvents(chords, "1 . 1 1 . 1 8 . 1 . 1 1 5 . 8 .", 16, 36);
  // The same riff goes to the bass track twice, once for the edge and once for the body of the
  // sound, as PlayBass does for eighth patterns.
  PlayEvents(s.bass, s, 0, riff, 4, BassSquare(1100), 0.7);
  PlayEvents(s.bass, s, 0, riff, 4, BassBody(), 0.7);
  // Arpeggios in A and B, a held pad in the quieter C.
  PlayEvents(s.arp, s, 0, ChordEvents(chordsA + " " + chordsB + " " + chordsA, "1 5 8 5 1 5 8 5 1 5 8 5 1 5 8 12", 16, 60),
             4, ArpPluck(Wave::SQUARE, 3000), 0.7);
  // Section C starts at bar 24 counted from zero, beat 96. The arpeggio stops there and comes back
  // at beat 128, so the pad has these eight bars to itself.
  PlayPad(s, 24 * 4, chordsC, 48, 1400);
  PlayEvents(s.arp, s, 32 * 4, ChordEvents(chordsA, "1 5 8 5 1 5 8 5 1 5 8 5 1 5 8 12", 16, 60), 4,
             ArpPluck(Wave::SQUARE, 3000), 0.7);

  const std::string beat = "kh . h h sh . h kh . kh h h sh . h h |";
  const std::string fill = "kh . h h sh . h kh . kh h h s s t t |";
  const std::string open = "kc . h h sh . h kh . kh h h sh . h h |";
  const std::string soft = "k . h . . . h . k . h . s . h . |";
  std::string drums;
  // A, B and A share one eight-bar drum pattern: an opening bar, six repeats and a fill.
  for (int section = 0; section < 3; ++section) drums += open + Repeat(beat, 6) + fill;
  drums += "kc . h . . . h . k . h . s . h . |" + Repeat(soft, 6) + "k . h . s . s . s s s s t t t t |";
  // The last bar of the piece ends on a rest in place of the usual fill, so that no hit rings into
  // the loop.
  drums += open + Repeat(beat, 6) + "kh . h h sh . h kh . kh h h s s s . |";
  PlayDrums(s.drums, s, 0, drums, 4, 0.8);
  // Three sixteenths in seconds, worked out from the tempo because it is no round number: 3 * 9450
  // / 4 samples, about 0.321 s. It stays in time if the tempo is changed.
  AddEcho(s.lead, 3.0 * s.samplesPerBeat / 4 / SAMPLE_RATE, 0.28, 2);
  // Designated initialisers must follow the order in which the fields are declared: lead, harmony,
  // arp, bass, pad, drums. Listing them otherwise does not compile.
  return MixScore(s, {.lead = 1.0, .harmony = 0.45, .arp = 0.28, .bass = 0.75, .pad = 0.35, .drums = 0.7});
}

// --- bgm03: stage 3, F# minor, 135 BPM ------------------------------------
// Darker: a half-time beat, a low pad, a bell-like arpeggio with echo.

Buffer Stage3Music() {
  // At 135 BPM a beat is 9800 samples, so the 160 beats of the loop last about 71 s.
  Score s = MakeScore(135, 0, 40 * 4, true);
  const std::string chordsA = "F#m G F#m E F#m G D C#7";
  const std::string chordsB = "D E F#m F#m D E C#7 C#7";
  const std::string chordsC = "Bm C#m D C#7 Bm G F#m C#7";
  const std::string leadA =
      "f#4 - - c#5 - - f#5 - | g5 - - f#5 - - d5 - | c#5 - - - a4 - c#5 - | b4 - - - g#4 - e4 - |"
      "f#4 - - c#5 - - f#5 - | g5 - - a5 - - b5 - | a5 - f#5 - d5 - a4 - | c#5 - - - f5 - g#5 - |";
  const std::string leadB =
      "a5 - - - f#5 - d5 - | b5 - - - g#5 - e5 - | c#6 - - - a5 - f#5 - | c#6 - d6 - c#6 - a5 - |"
      "f#5 - a5 - d6 - c#6 - | b5 - g#5 - e5 - b4 - | c#5 - f5 - g#5 - b5 - | c#6 - - - - - - . |";
  const std::string leadC =
      "d5 - f#5 - b5 - - - | g#5 - e5 - c#5 - - - | f#5 - a5 - d6 - - - | f5 - g#5 - b5 - c#6 - |"
      "d6 - c#6 - b5 - f#5 - | g5 - b5 - d6 - b5 - | a5 - f#5 - c#5 - a4 - | g#4 - c#5 - f5 - g#5 - |";
  // The same notes as A, except that the last bar breaks off after F and rests for three eighths
  // before the loop restarts.
  const std::string leadEnd =
      "f#4 - - c#5 - - f#5 - | g5 - - f#5 - - d5 - | c#5 - - - a4 - c#5 - | b4 - - - g#4 - e4 - |"
      "f#4 - - c#5 - - f#5 - | g5 - - a5 - - b5 - | a5 - f#5 - d5 - a4 - | c#5 - - - f5 . . . |";
  const std::string chords = chordsA + " " + chordsB + " " + chordsA + " " + chordsC + " " + chordsA;

  PlayLine(s.lead, s, 0, leadA + leadB + leadA + leadC + leadEnd, 2, LeadSquare(0.25, 3500), 0.9);
  // Joins at bar 16 counted from zero, where A returns, and doubles the tune an octave up; stage 2
  // puts its doubling an octave below.
  PlayLine(s.harmony, s, 16 * 4, leadA, 2, ArpPluck(Wave::TRIANGLE, 5000), 0.9, 12);
  // The last of the 320 eighths is kept free, since the pattern would otherwise hold its final
  // note through it.
  PlayBass(s, 0, CutAt(ChordEvents(chords, "1 - - 1 - 1 8 -", 8, 36), 40 * 8 - 1), 700, 0.85);
  // Runs through all 40 bars and needs no cut, as PlayPad leaves each bar a silent end.
  PlayPad(s, 0, chords, 48, 1000);
  // The cut leaves four eighths, about 0.89 s, at the end. That is far more than the bass gets,
  // because this track is given the strongest echo and the echo needs time to die down before the
  // loop point.
  PlayEvents(s.arp, s, 0, CutAt(ChordEvents(chords, "1 5 8 10 12 10 8 5", 8, 60), 40 * 8 - 4), 2,
             ArpPluck(Wave::TRIANGLE, 5000), 0.6);

  const std::string beat = "kh . h . h . h k sh . h . h . h . |";
  // Keeps the single snare on the third beat but fills in more hats and a second kick after it, so
  // B and the last A push forward without a faster pulse.
  const std::string drive = "kh . h h h . h k sh . h h kh . h h |";
  const std::string fill = "kh . h . h . h k sh . t . t t t t |";
  std::string drums;
  drums += "kch . h . h . h k sh . h . h . h . |" + Repeat(beat, 6) + fill;
  drums += "kch . h h h . h k sh . h h kh . h h |" + Repeat(drive, 6) + fill;
  drums += "kch . h . h . h k sh . h . h . h . |" + Repeat(beat, 6) + fill;
  // Section C thins the drums to one hit a beat; the last of its eight bars builds up with snares
  // into the return of A.
  drums += "kc . . . h . . . s . . . h . . . |" + Repeat("k . . . h . . . s . . . h . . . |", 6) +
           "k . . . s . . . s . s . s s s s |";
  drums += "kch . h h h . h k sh . h h kh . h h |" + Repeat(drive, 6) + "kh . h . h . h k sh . t . t t . . |";
  PlayDrums(s.drums, s, 0, drums, 4, 0.8);
  // Both echoes use three sixteenths, a third of a second at this tempo, so the repeats of
  // arpeggio and lead fall on the same grid.
  AddEcho(s.arp, 3.0 * s.samplesPerBeat / 4 / SAMPLE_RATE, 0.4, 3);
  AddEcho(s.lead, 3.0 * s.samplesPerBeat / 4 / SAMPLE_RATE, 0.25, 2);
  return MixScore(s, {.lead = 1.0, .harmony = 0.4, .arp = 0.25, .bass = 0.85, .pad = 0.4, .drums = 0.7});
}

// --- bgm10: boss, C minor, 150 BPM ----------------------------------------
// Intense: octave bass on every eighth, kick on every beat, fast arpeggio.

Buffer BossMusic() {
  // At 150 BPM a beat is 8820 samples, and the 128 beats last 51.2 s.
  Score s = MakeScore(150, 0, 32 * 4, true);
  const std::string chordsA = "Cm Cm Ab Bb Cm Cm Db G";
  const std::string chordsB = "Ab Bb Gm Cm Ab Fm Db G";
  const std::string leadA =
      "c5 - eb5 - g5 - c6 - | b5 - c6 - g5 - eb5 - | ab5 - - - g5 - f5 - | g5 - f5 - eb5 - d5 - |"
      "c5 - eb5 - g5 - c6 - | d6 - eb6 - d6 - c6 - | db6 - c6 - ab5 - f5 - | g5 - - - b5 - d6 - |";
  const std::string leadB =
      "eb6 - c6 - ab5 - c6 - | d6 - bb5 - f5 - bb5 - | d6 - bb5 - g5 - bb5 - | c6 - - - g5 - - - |"
      "ab5 - c6 - eb6 - ab6 - | g6 - f6 - c6 - ab5 - | f6 - db6 - ab5 - f5 - | g5 - b5 - d6 - f6 - |";
  // Differs from B only in its last two eighths, which are rests in place of the high F, so that
  // nothing is held over the loop point.
  const std::string leadEnd =
      "eb6 - c6 - ab5 - c6 - | d6 - bb5 - f5 - bb5 - | d6 - bb5 - g5 - bb5 - | c6 - - - g5 - - - |"
      "ab5 - c6 - eb6 - ab6 - | g6 - f6 - c6 - ab5 - | f6 - db6 - ab5 - f5 - | g5 - b5 - d6 - . . |";
  const std::string chords = chordsA + " " + chordsB + " " + chordsA + " " + chordsB;

  PlayLine(s.lead, s, 0, leadA + leadB + leadA + leadEnd, 2, LeadSquare(0.5, 3500), 0.85);
  // The saw enters at the halfway point and stays to the end, an octave under the lead, so the
  // second pass is heavier than the first.
  PlayLine(s.harmony, s, 16 * 4, leadA + leadEnd, 2, Tone{.wave = Wave::SAW, .lowpass = 2000, .gain = 0.4,
                                                        .env = {.attack = 0.005, .decay = 0.3, .sustain = 0.6, .release = 0.05}},
           0.85, -12);
  // An eighth lasts 0.2 s; at a gate of 0.75 the note is held for 0.15 s and released by 0.18 s.
  // Each one ends before the next, the last one before the loop point, and so no cut is needed.
  PlayBass(s, 0, ChordEvents(chords, "1 8 1 8 1 8 1 8", 8, 36), 1200, 0.75);
  // A sixteenth is 0.1 s, held for 0.07 s and released in 0.03 s, so the last note ends exactly
  // with the loop. A longer release or gate here would call for a cut.
  PlayEvents(s.arp, s, 0, ChordEvents(chords, "1 3 5 3 8 5 3 5 1 3 5 3 8 5 10 5", 16, 60), 4,
             ArpPluck(Wave::SQUARE, 4000), 0.7);

  const std::string beat = "kh . h kh sh . h . kh . kh h sh . h h |";
  // Has a hat on every sixteenth. It takes over for the second half, together with the saw.
  const std::string hard = "kh h kh h sh h kh h kh h kh h sh h sh h |";
  const std::string fill = "kh . h kh sh . h . kh . s s s s t t |";
  std::string drums;
  drums += "kch . h kh sh . h . kh . kh h sh . h h |" + Repeat(beat, 6) + fill;
  drums += "kch . h kh sh . h . kh . kh h sh . h h |" + Repeat(beat, 6) + fill;
  drums += "kch h kh h sh h kh h kh h kh h sh h sh h |" + Repeat(hard, 6) + fill;
  // The long closing roll still stops two sixteenths early to leave the join free.
  drums += "kch h kh h sh h kh h kh h kh h sh h sh h |" + Repeat(hard, 6) + "kh . s s s s s s t t t t t t . . |";
  PlayDrums(s.drums, s, 0, drums, 4, 0.8);
  AddEcho(s.lead, 0.2, 0.25, 1);
  return MixScore(s, {.lead = 1.0, .harmony = 0.5, .arp = 0.25, .bass = 0.8, .drums = 0.75});
}

// --- bgm14: stage clear, G major, 120 BPM, once ---------------------------

Buffer StageClearMusic() {
  // Four bars, 8 s in all: three bars of fanfare and one for the closing chord, which starts at
  // beat 12.
  Score s = MakeScore(120, 0, 16, false);
  Tone lead = LeadSquare(0.5, 5000);
  // Longer than an eighth at this tempo, 0.25 s, so the running notes stay straight and only
  // quarters and held notes waver.
  lead.vibratoDelay = 0.3;
  PlayLine(s.lead, s, 0, "g4 . g4 g4 b4 - d5 - | e5 - c5 - e5 - g5 - | f#5 - d5 - a5 - c6 - |", 2, lead, 0.85);
  PlayLine(s.harmony, s, 0, "d4 . d4 d4 g4 - b4 - | c5 - g4 - c5 - e5 - | d5 - a4 - f#5 - a5 - |", 2,
           LeadSquare(0.25, 4000), 0.85);
  // The line is written out as text, while PlayBass takes chord events, so the two bass layers are
  // played by hand.
  PlayLine(s.bass, s, 0, "g2 - g2 - g2 - g2 - | c3 - c3 - c3 - c3 - | d3 - d3 - d3 - d3 - |", 2, BassSquare(900), 0.8);
  PlayLine(s.bass, s, 0, "g2 - g2 - g2 - g2 - | c3 - c3 - c3 - c3 - | d3 - d3 - d3 - d3 - |", 2, BassBody(), 0.8);
  // The third bar is an unbroken roll of sixteenths that drives into the chord.
  PlayDrums(s.drums, s, 0,
            "kc . . . s . . . k . . . s . . . | k . . . s . . . k . . . s . s s | s s s s s s s s s s s s s s s s |",
            4, 0.75);
  // The closing chord rings out over the last bar.
  long long at = BeatSample(s, 12);
  // Held for 1.4 s and released in 0.5 s, the chord is over after 1.9 s of its 2 s bar. The final
  // fade then covers the 0.1 s left.
  Envelope ring{.attack = 0.004, .decay = 0.8, .sustain = 0.25, .release = 0.5};
  Tone held = lead;
  held.env = ring;
  held.freq = MidiToHz(83);
  RenderTone(s.lead, at, 1.4, held);
  held = LeadSquare(0.25, 4000);
  held.env = ring;
  held.freq = MidiToHz(79);
  RenderTone(s.harmony, at, 1.4, held);
  for (int m : {55, 59, 62, 67}) {
    // The pad's usual attack of 0.15 s would lag behind the drums on the same beat, so it is cut
    // to 10 ms here.
    Tone pad = PadSaw(2000);
    pad.env = {.attack = 0.01, .decay = 0.8, .sustain = 0.3, .release = 0.5};
    pad.freq = MidiToHz(m);
    RenderTone(s.pad, at, 1.4, pad);
  }
  for (Tone t : {BassSquare(900), BassBody()}) {
    t.env = ring;
    t.freq = MidiToHz(43);
    RenderTone(s.bass, at, 1.4, t);
  }
  DrumHit(s.drums, at, 'k', 0.75);
  DrumHit(s.drums, at, 'c', 0.75);
  Buffer b = MixScore(s, {.lead = 1.0, .harmony = 0.55, .bass = 0.8, .pad = 0.5, .drums = 0.7});
  FadeOutTail(b, 0.1);
  return b;
}

// --- bgm21: ending, D major, 90 BPM ---------------------------------------
// About 27 s, landing on a held chord; the ending stops it at 27.2 s and the
// closing chime (se06, also D major) follows.

Buffer EndingMusic() {
  // At 90 BPM the 40 beats end at about 26.7 s; the extra 0.83 s carries the sum to about 27.5 s,
  // past the moment at which playback is stopped.
  Score s = MakeScore(90, 0, 40, false, SecondsToSamples(0.83));
  // One entry a bar; the comma in the last puts G and A into the same bar. The nine entries match
  // the nine bars of the tune.
  const std::string chords = "D A Bm F#m G D Em A G,A";
  Tone lead{.wave = Wave::TRIANGLE, .vibratoHz = 5.0, .vibratoSemis = 0.12, .vibratoDelay = 0.25, .gain = 0.8,
            .env = {.attack = 0.01, .decay = 0.5, .sustain = 0.7, .release = 0.12}};
  const std::string tune =
      "f#5 - - - e5 - d5 - | e5 - - - c#5 - a4 - | d5 - - - f#5 - b5 - | a5 - - - - - f#5 - |"
      "g5 - - - b5 - d6 - | a5 - - - f#5 - d5 - | e5 - f#5 - g5 - b5 - | a5 - - - - - . . |"
      "b5 - d6 - c#6 - e6 - |";
  PlayLine(s.lead, s, 0, tune, 2, lead, 0.92);
  Tone soft = LeadSquare(0.5, 2500);
  soft.gain = 0.25;
  // Repeats bars 5 to 8 of the tune at the same pitch, as a faint second colour: its gain of 0.25
  // is lowered again by 0.6 in the mix.
  PlayLine(s.harmony, s, 16, "g5 - - - b5 - d6 - | a5 - - - f#5 - d5 - | e5 - f#5 - g5 - b5 - | a5 - - - - - . . |", 2,
           soft, 0.92);
  PlayEvents(s.arp, s, 0, ChordEvents(chords, "1 5 8 10 12 10 8 5", 8, 48), 2, ArpPluck(Wave::TRIANGLE, 4000), 0.7);
  // Uses the triangle alone and leaves out the square layer, for a rounder bass than in the
  // stages.
  PlayEvents(s.bass, s, 0, ChordEvents(chords, "1 - - - 5 - - -", 8, 36), 2, BassBody(), 0.9);
  PlayPad(s, 0, chords, 60, 900);
  // The drums enter at beat 8, after two bars without them: 2 + 4 + 1 bars take them up to the
  // closing chord at beat 36.
  PlayDrums(s.drums, s, 8,
            Repeat("k . . . . . . . k . . . . . . . |", 2) + Repeat("k . h . . . h . k . h . . . h . |", 4) +
                "k . h . s . h . k . s . s s s s |",
            4, 0.45);

  // The last chord, from bar 10 to the end of the file.
  long long at = BeatSample(s, 36);
  // The 0.75 s taken off are the release of 0.7 s plus 50 ms, so the chord has faded just before
  // the buffer ends, however long the score is. The final fade is as long as that margin.
  double hold = static_cast<double>(s.length - at) / SAMPLE_RATE - 0.75;
  Tone last = lead;
  last.env = {.attack = 0.01, .decay = 1.2, .sustain = 0.5, .release = 0.7};
  last.freq = MidiToHz(86);
  RenderTone(s.lead, at, hold, last);
  // D, F sharp, A and D; with the high D of the lead and the low D of the bass the piece closes on
  // its home chord.
  for (int m : {62, 66, 69, 74}) {
    Tone pad = PadSaw(900);
    pad.env = {.attack = 0.05, .decay = 1.5, .sustain = 0.6, .release = 0.7};
    pad.freq = MidiToHz(m);
    RenderTone(s.pad, at, hold, pad);
  }
  Tone bass = BassBody();
  bass.env = {.attack = 0.01, .decay = 1.5, .sustain = 0.5, .release = 0.7};
  bass.freq = MidiToHz(38);
  RenderTone(s.bass, at, hold, bass);
  DrumHit(s.drums, at, 'k', 0.45);
  DrumHit(s.drums, at, 'c', 0.3);
  AddEcho(s.lead, 0.5, 0.25, 2);
  Buffer b = MixScore(s, {.lead = 1.0, .harmony = 0.6, .arp = 0.3, .bass = 0.7, .pad = 0.35, .drums = 0.6});
  FadeOutTail(b, 0.05);
  return b;
}

// --- bgm32, bgm33: loaded for the ending, never played ---------------------

Buffer QuietChord(int root) {
  // A major triad on the given root. Gate and release take 1.35 + 0.6 = 1.95 s, so the chord is
  // silent before the track ends.
  Track t = MakeTrack(2.0);
  for (int m : {root, root + 4, root + 7}) {
    Tone pad = PadSaw(1200);
    pad.env = {.attack = 0.3, .decay = 1.0, .sustain = 0.6, .release = 0.6};
    pad.freq = MidiToHz(m);
    RenderTone(t, 0, 1.35, pad);
  }
  return t.buf;
}

bool WriteMusic(const GenContext& ctx) {
  bool ok = SaveMusic(ctx, "bgm15.wav", SelectMusic());
  // The save stands left of && here and below, so one failed file does not keep the others from
  // being written, yet the step still reports failure.
  ok = SaveMusic(ctx, "bgm01.wav", Stage1Music()) && ok;
  ok = SaveMusic(ctx, "bgm02.wav", Stage2Music()) && ok;
  ok = SaveMusic(ctx, "bgm03.wav", Stage3Music()) && ok;
  ok = SaveMusic(ctx, "bgm10.wav", BossMusic()) && ok;
  ok = SaveMusic(ctx, "bgm14.wav", StageClearMusic()) && ok;
  ok = SaveMusic(ctx, "bgm21.wav", EndingMusic()) && ok;
  // A D chord here and an A chord in the next file, both saved at -12 dB, about a quarter of full
  // amplitude.
  ok = SaveMusic(ctx, "bgm32.wav", QuietChord(62), QUIET_PEAK_DB) && ok;
  ok = SaveMusic(ctx, "bgm33.wav", QuietChord(57), QUIET_PEAK_DB) && ok;
  return ok;
}

}  // namespace

// Registering happens while static constants are initialised, so main needs no mention of this
// function.
GEN_STEP(WriteMusic);
