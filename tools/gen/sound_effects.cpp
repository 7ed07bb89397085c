// The sound effects dat/se00.wav .. dat/se40.wav. Effects that fire every few
// frames (shots, hits, pips) are kept very short so that overlapping copies do
// not smear; the rare ones (explosions, fanfares, the warning) are longer.
#include <cstdio>
#include <string>

#include "gen.h"
#include "synth.h"
#include "wave.h"

namespace {

// Renders each numbered effect into a short Track and saves it as a WAV file. WriteSoundEffects
// looks up the numbers 0 to 40 in EFFECTS, calls the recipe found there or Placeholder, fades the
// last 5 ms and passes the buffer and its peak level to SaveSound. A recipe stacks tones with
// RenderTone and sizes its track so that start, gate and release of each tone fit. A recipe
// numbered 41 or higher needs this count raised, or the loop never gets to it.
constexpr int EFFECT_COUNT = 41;
// As amplitude ratios, -1 dB is about 0.89, the pause sound's -9 dB about 0.35 and the
// placeholders' -20 dB exactly 0.1.
constexpr double PEAK_DB = -1.0;
// The pause sound plays at full handle volume while the others play far lower,
// so it is made quieter in the file.
constexpr double PAUSE_PEAK_DB = -9.0;
// Files the game loads but never plays: a short, quiet blip each.
constexpr double PLACEHOLDER_PEAK_DB = -20.0;

// A little noise crack at the start of a shot gives it bite without length.
void AddClick(Track& t, double at, double gain, double clock) {
  // Gate and release add up to 12 ms, so a click fits even into the 55 ms of Cursor. The clock
  // goes in unchanged as the frequency of the noise.
  RenderTone(t, SecondsToSamples(at), 0.008,
             Tone{.wave = Wave::NOISE, .freq = clock, .lowpass = 7000, .gain = gain,
                  .env = {.attack = 0.001, .decay = 0.004, .sustain = 0.0, .release = 0.004}});
}

// A falling sine thump, the body of every blast.
void AddThump(Track& t, double at, double from, double to, double length, double gain) {
  // The slide takes the whole length and the decay half of it, so both scale with the thump: 0.15
  // s in Explosion gives a 75 ms decay, 0.6 s in BossExplosion 300 ms. The release stays at 30 ms,
  // which the track must have room for after the length.
  RenderTone(t, SecondsToSamples(at), length,
             Tone{.wave = Wave::SINE, .freq = from, .freqEnd = to, .slideTime = length, .gain = gain,
                  .env = {.attack = 0.002, .decay = length * 0.5, .sustain = 0.0, .release = 0.03}});
}

// The filter limits are derived from the noise clock, so callers tune one pair of numbers:
// Explosion's 7000 to 900 gives a low-pass of 5600 falling to 540. The track must reach at least
// 50 ms past at + length to hold the release. Blasts that overlap should get different seeds, so
// that they do not repeat the same noise.
void AddBlast(Track& t, double at, double clockFrom, double clockTo, double length, double gain,
              std::uint16_t seed) {
  RenderTone(t, SecondsToSamples(at), length,
             Tone{.wave = Wave::NOISE, .freq = clockFrom, .freqEnd = clockTo, .lowpass = clockFrom * 0.8,
                  .lowpassEnd = clockTo * 0.6, .gain = gain, .seed = seed,
                  .env = {.attack = 0.002, .decay = length * 0.35, .sustain = 0.0, .release = 0.05}});
}

Buffer MainShot() {  // se00
  // The tone lasts 45 ms plus 10 ms of release, so it is over at 55 ms, just where the 5 ms fade
  // in WriteSoundEffects begins. The slide time of 50 ms is longer than the gate, so the pitch is
  // still on its way down when the release starts.
  Track t = MakeTrack(0.06);
  RenderTone(t, 0, 0.045,
             Tone{.wave = Wave::SQUARE, .freq = 1100, .freqEnd = 380, .slideTime = 0.05, .duty = 0.25,
                  .dutyEnd = 0.5, .lowpass = 4000, .lowpassEnd = 1500,
                  .env = {.attack = 0.001, .decay = 0.02, .sustain = 0.0, .release = 0.01}});
  AddClick(t, 0.0, 0.25, 9000);
  return t.buf;
}

// The square is over after 38 ms and the metallic noise after 20 ms, so the noise colours only the
// first half of the shot.
Buffer OptionShot() {  // se01
  Track t = MakeTrack(0.045);
  RenderTone(t, 0, 0.03,
             Tone{.wave = Wave::SQUARE, .freq = 2600, .freqEnd = 1300, .slideTime = 0.03, .duty = 0.125,
                  .gain = 0.8, .env = {.attack = 0.001, .decay = 0.012, .sustain = 0.0, .release = 0.008}});
  RenderTone(t, 0, 0.015,
             Tone{.wave = Wave::NOISE_METAL, .freq = 16000, .highpass = 3000, .gain = 0.3,
                  .env = {.attack = 0.001, .decay = 0.005, .sustain = 0.0, .release = 0.005}});
  return t.buf;
}

Buffer Explosion() {  // se02
  // The blast needs 0.32 + 0.05 = 0.37 s of this track; the thump under it has gone by 0.18 s.
  Track t = MakeTrack(0.38);
  AddBlast(t, 0.0, 7000, 900, 0.32, 1.0, 0x2B1);
  AddThump(t, 0.0, 140, 40, 0.15, 0.9);
  return t.buf;
}

// A second blast starts at 0.12 s with a faster clock (9000 against 4000) and half the gain, and
// is over by 0.29 s. The first one runs on to 0.97 s.
Buffer BigExplosion() {  // se04
  Track t = MakeTrack(1.0);
  AddBlast(t, 0.0, 4000, 250, 0.92, 1.0, 0x1D3);
  AddThump(t, 0.0, 90, 28, 0.55, 1.0);
  AddBlast(t, 0.12, 9000, 2000, 0.12, 0.5, 0x0F7);
  return t.buf;
}

Buffer BossExplosion() {  // se05
  Track t = MakeTrack(2.5);
  AddBlast(t, 0.0, 4500, 300, 0.9, 1.0, 0x3A5);
  AddThump(t, 0.0, 100, 28, 0.6, 1.0);
  // The three later blasts get weaker one by one. The last starts at 1.2 s and is over by 1.55 s,
  // which leaves the rest of the track to the grumble.
  const double at[3] = {0.35, 0.75, 1.2};
  const double gain[3] = {0.7, 0.6, 0.5};
  for (int i = 0; i < 3; ++i) {
    // The seeds come out as 341, 438 and 535, so no two of these blasts share their noise.
    AddBlast(t, at[i], 5000, 600, 0.3, gain[i], static_cast<std::uint16_t>(0x155 + i * 97));
    AddThump(t, at[i], 100, 35, 0.25, gain[i]);
  }
  // The long grumble: a slowly clocked register sounds low and rough.
  RenderTone(t, 0, 2.3,
             Tone{.wave = Wave::NOISE, .freq = 700, .freqEnd = 160, .lowpass = 450, .lowpassEnd = 200,
                  .gain = 1.6, .seed = 0x4C1,
                  .env = {.attack = 0.15, .decay = 0.9, .sustain = 0.0, .release = 0.2}});
  // The grumble ends its gate at 2.3 s and its release at 2.5 s, the very end of the track, so
  // this fade lies over the whole release.
  FadeOutTail(t.buf, 0.2);
  return t.buf;
}

// A bell: a sine with a quieter, quicker inharmonic partial above it.
void AddBell(Track& t, double at, double midi, double gate, double gain) {
  // The upper partial has 0.4 of the gate and 0.35 of the gain: a bell of 3.1 s at 0.6 gets a
  // partial of 1.24 s at 0.21. The factor 2.76 is deliberately no whole number, since a whole
  // multiple would blend into the note as a harmonic.
  double f = MidiToHz(midi);
  RenderTone(t, SecondsToSamples(at), gate,
             Tone{.wave = Wave::SINE, .freq = f, .gain = gain,
                  .env = {.attack = 0.003, .decay = gate * 0.35, .sustain = 0.0, .release = 0.25}});
  RenderTone(t, SecondsToSamples(at), gate * 0.4,
             Tone{.wave = Wave::SINE, .freq = f * 2.76, .gain = gain * 0.35,
                  .env = {.attack = 0.002, .decay = gate * 0.08, .sustain = 0.0, .release = 0.1}});
}

Buffer EndingChime() {  // se06: closes the ending music, which is in D major
  Track t = MakeTrack(3.6);
  // These are D, F sharp, A and D as MIDI notes; the triangle below, note 50, is a D too.
  const int chord[4] = {74, 78, 81, 86};
  // Each bell starts 90 ms after the one before and has a gate shorter by as much, so all four end
  // their gates together at 3.1 s.
  for (int i = 0; i < 4; ++i) AddBell(t, 0.09 * i, chord[i], 3.1 - 0.09 * i, 0.6);
  RenderTone(t, 0, 3.0,
             Tone{.wave = Wave::TRIANGLE, .freq = MidiToHz(50), .gain = 0.5,
                  .env = {.attack = 0.25, .decay = 1.2, .sustain = 0.0, .release = 0.3}});
  AddEcho(t, 0.18, 0.3, 2);
  // The fade has to follow the echo, so that it also covers what the echo puts near the end of the
  // track.
  FadeOutTail(t.buf, 0.15);
  return t.buf;
}

// Noise and square have ended by 25 ms and 20 ms, well inside the 35 ms track, so rapid hits
// overlap little.
Buffer ShotHit() {  // se08
  Track t = MakeTrack(0.035);
  RenderTone(t, 0, 0.02,
             Tone{.wave = Wave::NOISE_METAL, .freq = 18000, .highpass = 2500,
                  .env = {.attack = 0.001, .decay = 0.008, .sustain = 0.0, .release = 0.005}});
  RenderTone(t, 0, 0.015,
             Tone{.wave = Wave::SQUARE, .freq = 3400, .gain = 0.4,
                  .env = {.attack = 0.001, .decay = 0.006, .sustain = 0.0, .release = 0.005}});
  return t.buf;
}

// One note of a chime or fanfare: a square with a triangle an octave above.
void AddChimeNote(Track& t, double at, int midi, double gate, double decay, double sustain, double release,
                  double gain) {
  // Both tones share start, gate and envelope times, so the ear takes them as one note. Adding 12
  // to a MIDI note doubles its frequency.
  long long s = SecondsToSamples(at);
  RenderTone(t, s, gate,
             Tone{.wave = Wave::SQUARE, .freq = MidiToHz(midi), .lowpass = 6000, .gain = gain,
                  .env = {.attack = 0.002, .decay = decay, .sustain = sustain, .release = release}});
  RenderTone(t, s, gate,
             Tone{.wave = Wave::TRIANGLE, .freq = MidiToHz(midi + 12), .gain = gain * 0.4,
                  .env = {.attack = 0.002, .decay = decay, .sustain = sustain, .release = release}});
}

// The first note is over at 0.055 + 0.01 = 0.065 s, just as the second begins a fourth higher. The
// second ends at 0.285 s, and with the echo's 75 ms that comes to 0.36 s, the length of the track.
Buffer Decide() {  // se12
  Track t = MakeTrack(0.36);
  AddChimeNote(t, 0.0, 83, 0.055, 0.08, 0.6, 0.01, 0.8);
  AddChimeNote(t, 0.065, 88, 0.12, 0.09, 0.0, 0.1, 0.8);
  AddEcho(t, 0.075, 0.35, 1);
  return t.buf;
}

// The notes start 35 ms apart but take 80 ms each, so neighbours overlap and the E major chord
// runs together. The last one is over at 0.185 s, which leaves 75 ms for the echo.
Buffer Item() {  // se16
  Track t = MakeTrack(0.26);
  const int notes[4] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i) {
    long long s = SecondsToSamples(0.035 * i);
    RenderTone(t, s, 0.05,
               Tone{.wave = Wave::TRIANGLE, .freq = MidiToHz(notes[i]), .gain = 0.6,
                    .env = {.attack = 0.002, .decay = 0.04, .sustain = 0.0, .release = 0.03}});
    RenderTone(t, s, 0.05,
               Tone{.wave = Wave::SQUARE, .freq = MidiToHz(notes[i]), .duty = 0.125, .gain = 0.3,
                    .env = {.attack = 0.002, .decay = 0.03, .sustain = 0.0, .release = 0.03}});
  }
  AddEcho(t, 0.05, 0.4, 2);
  return t.buf;
}

// From 1320 to 1760 Hz is a ratio of 4 to 3, a fourth. The slide time is under half the gate, so
// the upper pitch is the one that is held.
Buffer GaugeItem() {  // se18
  Track t = MakeTrack(0.07);
  RenderTone(t, 0, 0.045,
             Tone{.wave = Wave::TRIANGLE, .freq = 1320, .freqEnd = 1760, .slideTime = 0.02,
                  .env = {.attack = 0.002, .decay = 0.03, .sustain = 0.3, .release = 0.02}});
  return t.buf;
}

Buffer PowerUp() {  // se20
  Track t = MakeTrack(0.55);
  // Two octaves of a C major chord, one note every 55 ms. A short note takes 50 + 15 ms, so it
  // still covers the start of the next and leaves no gap.
  const int notes[7] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) {
    long long s = SecondsToSamples(0.055 * i);
    // Only the top note is held and given vibrato: it starts at 0.33 s and ends at 0.53 s, inside
    // the 0.55 s track. A longer list of notes needs this index and the track length changed with
    // it.
    bool last = i == 6;
    RenderTone(t, s, last ? 0.12 : 0.05,
               Tone{.wave = Wave::SQUARE, .freq = MidiToHz(notes[i]), .duty = 0.25, .dutyEnd = 0.5,
                    .vibratoHz = last ? 9.0 : 0.0, .vibratoSemis = last ? 0.4 : 0.0, .lowpass = 7000,
                    .gain = 0.7, .env = {.attack = 0.002, .decay = 0.1, .sustain = 0.6, .release = last ? 0.08 : 0.015}});
    // This lower octave keeps the short gate even for the last note, so the square is left to ring
    // alone from 0.4 s.
    RenderTone(t, s, 0.05,
               Tone{.wave = Wave::TRIANGLE, .freq = MidiToHz(notes[i] - 12), .gain = 0.4,
                    .env = {.attack = 0.002, .decay = 0.05, .sustain = 0.3, .release = 0.02}});
  }
  return t.buf;
}

// The noise and the falling tone both need 0.7 + 0.1 = 0.8 s. The tone's slide of 0.75 s goes on
// past the gate, so the pitch keeps dropping into the release.
Buffer ShipDown() {  // se23
  Track t = MakeTrack(0.82);
  RenderTone(t, 0, 0.7,
             Tone{.wave = Wave::NOISE, .freq = 6000, .freqEnd = 500, .lowpass = 4000, .lowpassEnd = 500,
                  .gain = 0.8, .seed = 0x5E7,
                  .env = {.attack = 0.002, .decay = 0.25, .sustain = 0.0, .release = 0.1}});
  // A falling, warbling tone makes it read as "that was you", not just a blast.
  RenderTone(t, 0, 0.7,
             Tone{.wave = Wave::SQUARE, .freq = 900, .freqEnd = 70, .slideTime = 0.75, .vibratoHz = 18,
                  .vibratoSemis = 1.5, .lowpass = 3000, .gain = 0.5,
                  .env = {.attack = 0.003, .decay = 0.4, .sustain = 0.3, .release = 0.1}});
  AddThump(t, 0.0, 120, 35, 0.2, 0.8);
  return t.buf;
}

Buffer Pause() {  // se24
  Track t = MakeTrack(0.2);
  // One Tone serves both notes and only its frequency changes between the calls. The first is over
  // at 0.07 + 0.02 = 0.09 s, when the second starts a fifth higher; that one ends at 0.19 s.
  Tone tone{.wave = Wave::SQUARE, .freq = MidiToHz(81), .lowpass = 5000,
            .env = {.attack = 0.002, .decay = 0.2, .sustain = 0.7, .release = 0.02}};
  RenderTone(t, 0, 0.07, tone);
  tone.freq = MidiToHz(88);
  RenderTone(t, SecondsToSamples(0.09), 0.08, tone);
  return t.buf;
}

// The tone takes 50 ms with its release, which leaves just the last 5 ms for the closing fade.
Buffer Cursor() {  // se27
  Track t = MakeTrack(0.055);
  RenderTone(t, 0, 0.04,
             Tone{.wave = Wave::SQUARE, .freq = 1500, .freqEnd = 1200, .lowpass = 6000, .gain = 0.8,
                  .env = {.attack = 0.001, .decay = 0.02, .sustain = 0.0, .release = 0.01}});
  AddClick(t, 0.0, 0.3, 12000);
  return t.buf;
}

// Played every 128 ms while the piece spins: the grain swells and fades so
// that its repeats beat like a rotor.
Buffer BossSpin() {  // se29
  // At 0.12 s the track is 8 ms shorter than the interval between plays, so one copy is over
  // before the next begins. Making it longer than 128 ms would let copies pile up.
  Track t = MakeTrack(0.12);
  // The sustain is at full level, so the decay has nothing to lower: the grain rises for 30 ms,
  // holds until the gate ends at 70 ms and falls for 50 ms, which fills the track exactly.
  Envelope swell{.attack = 0.03, .decay = 1.0, .sustain = 1.0, .release = 0.05};
  RenderTone(t, 0, 0.07,
             Tone{.wave = Wave::SAW, .freq = 140, .freqEnd = 200, .slideTime = 0.12, .lowpass = 1500,
                  .gain = 0.6, .env = swell});
  RenderTone(t, 0, 0.07,
             Tone{.wave = Wave::NOISE, .freq = 3000, .lowpass = 1200, .gain = 0.5, .seed = 0x29, .env = swell});
  return t.buf;
}

// Gate and release fill the 0.1 s exactly. The sine lies an octave above the square and has a
// shorter decay, so it brightens mainly the start.
Buffer Count() {  // se30
  Track t = MakeTrack(0.1);
  RenderTone(t, 0, 0.09,
             Tone{.wave = Wave::SQUARE, .freq = MidiToHz(91), .duty = 0.25, .lowpass = 5000, .gain = 0.6,
                  .env = {.attack = 0.001, .decay = 0.04, .sustain = 0.0, .release = 0.01}});
  RenderTone(t, 0, 0.09,
             Tone{.wave = Wave::SINE, .freq = MidiToHz(103), .gain = 0.4,
                  .env = {.attack = 0.001, .decay = 0.03, .sustain = 0.0, .release = 0.01}});
  return t.buf;
}

Buffer Extend() {  // se31
  Track t = MakeTrack(1.0);
  // The two lists run in parallel, so a note added to one needs a partner in the other. Both climb
  // through C major, and the held C and E below complete the chord.
  const int lead[3] = {84, 88, 91};
  const int under[3] = {76, 79, 84};
  for (int i = 0; i < 3; ++i) {
    AddChimeNote(t, 0.075 * i, lead[i], 0.065, 0.1, 0.7, 0.01, 0.7);
    AddChimeNote(t, 0.075 * i, under[i], 0.065, 0.1, 0.7, 0.01, 0.35);
  }
  // The held pair starts at 3 * 0.075 s, where a fourth short note would have stood; each short
  // note takes 65 + 10 ms and so ends as the next begins. The pair is over at 0.925 s, and the
  // echo's 0.11 s would go past the 1 s track, hence the fade.
  RenderTone(t, SecondsToSamples(0.225), 0.5,
             Tone{.wave = Wave::SQUARE, .freq = MidiToHz(96), .vibratoHz = 7, .vibratoSemis = 0.3,
                  .vibratoDelay = 0.12, .lowpass = 6000, .gain = 0.7,
                  .env = {.attack = 0.003, .decay = 0.3, .sustain = 0.5, .release = 0.2}});
  RenderTone(t, SecondsToSamples(0.225), 0.5,
             Tone{.wave = Wave::TRIANGLE, .freq = MidiToHz(88), .gain = 0.5,
                  .env = {.attack = 0.003, .decay = 0.3, .sustain = 0.5, .release = 0.2}});
  AddEcho(t, 0.11, 0.3, 1);
  FadeOutTail(t.buf, 0.03);
  return t.buf;
}

// The falling triangle carries the shot for 70 ms; the noise is gone after 30 ms and only roughens
// the start.
Buffer EnemyShot() {  // se33
  Track t = MakeTrack(0.075);
  RenderTone(t, 0, 0.055,
             Tone{.wave = Wave::TRIANGLE, .freq = 420, .freqEnd = 110, .slideTime = 0.05,
                  .env = {.attack = 0.002, .decay = 0.03, .sustain = 0.0, .release = 0.015}});
  RenderTone(t, 0, 0.02,
             Tone{.wave = Wave::NOISE, .freq = 3000, .freqEnd = 800, .lowpass = 1500, .gain = 0.4, .seed = 0x33,
                  .env = {.attack = 0.001, .decay = 0.015, .sustain = 0.0, .release = 0.01}});
  return t.buf;
}

Buffer ArmLaunch() {  // se38
  Track t = MakeTrack(0.32);
  // The rush of noise swells over 80 ms and is released until 0.23 s, so it overlaps the clank at
  // 0.2 s by 30 ms and the two join without a gap.
  RenderTone(t, 0, 0.15,
             Tone{.wave = Wave::NOISE, .freq = 2000, .freqEnd = 9000, .slideTime = 0.2, .lowpass = 800,
                  .lowpassEnd = 4000, .gain = 0.7, .seed = 0x38,
                  .env = {.attack = 0.08, .decay = 1.0, .sustain = 1.0, .release = 0.08}});
  long long clank = SecondsToSamples(0.2);
  RenderTone(t, clank, 0.06,
             Tone{.wave = Wave::NOISE_METAL, .freq = 12000, .highpass = 1500, .gain = 0.8,
                  .env = {.attack = 0.001, .decay = 0.03, .sustain = 0.0, .release = 0.02}});
  // The ratio of 467 to 330 is about 1.415, close to the square root of two, so the pair forms a
  // tritone and sounds like struck metal and not like a chord.
  for (double f : {330.0, 467.0})
    RenderTone(t, clank, 0.08,
               Tone{.wave = Wave::SQUARE, .freq = f, .duty = 0.3, .lowpass = 3000, .gain = 0.4,
                    .env = {.attack = 0.001, .decay = 0.04, .sustain = 0.0, .release = 0.02}});
  return t.buf;
}

Buffer GameOver() {  // se39
  Track t = MakeTrack(2.8);
  // A fall through C minor down to B, the leading note, which the held C at 1.25 s resolves. The
  // notes come every 0.25 s and take 0.21 + 0.03 s, so each stands apart.
  const int lead[5] = {79, 75, 74, 72, 71};
  Tone tone{.wave = Wave::SQUARE, .lowpass = 3500, .gain = 0.6,
            .env = {.attack = 0.003, .decay = 0.3, .sustain = 0.6, .release = 0.03}};
  for (int i = 0; i < 5; ++i) {
    tone.freq = MidiToHz(lead[i]);
    RenderTone(t, SecondsToSamples(0.25 * i), 0.21, tone);
  }
  tone.freq = MidiToHz(72);
  tone.vibratoHz = 5.5;
  tone.vibratoSemis = 0.25;
  tone.vibratoDelay = 0.3;
  // The waveform, filter and gain carry over from the short notes; just the pitch, vibrato and
  // envelope are set anew.
  tone.env = {.attack = 0.003, .decay = 1.0, .sustain = 0.3, .release = 0.3};
  RenderTone(t, SecondsToSamples(1.25), 1.2, tone);

  Tone low{.wave = Wave::TRIANGLE, .gain = 0.7, .env = {.attack = 0.005, .decay = 0.5, .sustain = 0.7, .release = 0.04}};
  const int bass[3] = {48, 44, 43};
  const double at[3] = {0.0, 0.5, 1.0};
  // With the 40 ms release these lengths come to 0.5, 0.5 and 0.25 s, so each bass note ends as
  // the next one, or the final chord, begins.
  const double len[3] = {0.46, 0.46, 0.21};
  for (int i = 0; i < 3; ++i) {
    low.freq = MidiToHz(bass[i]);
    RenderTone(t, SecondsToSamples(at[i]), len[i], low);
  }
  low.env = {.attack = 0.005, .decay = 1.0, .sustain = 0.3, .release = 0.3};
  for (int m : {36, 63, 67}) {
    low.freq = MidiToHz(m);
    // The low C stays at full gain while the E flat and G above it are held back, so that they
    // fill out the chord under the lead.
    low.gain = m == 36 ? 0.7 : 0.3;
    RenderTone(t, SecondsToSamples(1.25), 1.2, low);
  }
  // The chord is over at 1.25 + 1.2 + 0.3 = 2.75 s, so the fade covers the last 50 ms that remain.
  FadeOutTail(t.buf, 0.05);
  return t.buf;
}

// Four rising sweeps with a low tone under each: the boss is coming.
Buffer Warning() {  // se40
  Track t = MakeTrack(5.0);
  for (int i = 0; i < 4; ++i) {
    // A sweep takes 0.9 + 0.15 = 1.05 s, so there are 0.2 s of silence before the next. The fourth
    // starts at 3.75 s and is over at 4.8 s.
    long long s = SecondsToSamples(1.25 * i);
    Envelope pulse{.attack = 0.04, .decay = 2.0, .sustain = 0.8, .release = 0.15};
    RenderTone(t, s, 0.9,
               Tone{.wave = Wave::SAW, .freq = 300, .freqEnd = 900, .vibratoHz = 12, .vibratoSemis = 0.3,
                    .lowpass = 3500, .gain = 0.5, .env = pulse});
    // The square is tuned slightly above the saw: 2 Hz apart at the start and 5 Hz at the end, so
    // the two beat against each other faster as they rise.
    RenderTone(t, s, 0.9,
               Tone{.wave = Wave::SQUARE, .freq = 302, .freqEnd = 905, .duty = 0.4, .lowpass = 2500,
                    .gain = 0.35, .env = pulse});
    RenderTone(t, s, 0.9,
               Tone{.wave = Wave::TRIANGLE, .freq = 82.4, .gain = 0.5, .env = pulse});
  }
  return t.buf;
}

// Stands in for every number that EFFECTS does not list, such as 3 and 7, so that those files
// exist as well.
Buffer Placeholder() {
  Track t = MakeTrack(0.05);
  RenderTone(t, 0, 0.035,
             Tone{.wave = Wave::TRIANGLE, .freq = 880,
                  .env = {.attack = 0.002, .decay = 0.02, .sustain = 0.2, .release = 0.012}});
  return t.buf;
}

// Ties the number in the file name to the function that renders the effect and the peak level it
// is saved at.
struct EffectRecipe {
  int index;
  Buffer (*make)();
  double peakDb;
};

constexpr EffectRecipe EFFECTS[] = {
    {0, MainShot, PEAK_DB},        {1, OptionShot, PEAK_DB},    {2, Explosion, PEAK_DB},
    {4, BigExplosion, PEAK_DB},    {5, BossExplosion, PEAK_DB}, {6, EndingChime, PEAK_DB},
    {8, ShotHit, PEAK_DB},         {12, Decide, PEAK_DB},       {16, Item, PEAK_DB},
    {18, GaugeItem, PEAK_DB},      {20, PowerUp, PEAK_DB},      {23, ShipDown, PEAK_DB},
    {24, Pause, PAUSE_PEAK_DB},    {27, Cursor, PEAK_DB},       {29, BossSpin, PEAK_DB},
    {30, Count, PEAK_DB},          {31, Extend, PEAK_DB},       {33, EnemyShot, PEAK_DB},
    {38, ArmLaunch, PEAK_DB},      {39, GameOver, PEAK_DB},     {40, Warning, PEAK_DB},
};

bool WriteSoundEffects(const GenContext& ctx) {
  bool ok = true;
  for (int i = 0; i < EFFECT_COUNT; ++i) {
    Buffer (*make)() = Placeholder;
    double peak = PLACEHOLDER_PEAK_DB;
    // The search does not stop at a match, so if an index were listed twice, the later entry would
    // win.
    for (const EffectRecipe& r : EFFECTS)
      if (r.index == i) {
        make = r.make;
        peak = r.peakDb;
      }
    char name[32];
    std::snprintf(name, sizeof name, "dat/se%02d.wav", i);
    Buffer b = make();
    // Whatever still rings at the very end is faded, so no effect stops on a step.
    FadeOutTail(b, 0.005);
    // SaveSound stands left of && so that the remaining files are still written after one has
    // failed.
    ok = SaveSound(ctx, name, b, peak) && ok;
  }
  return ok;
}

}  // namespace

// Registers the function under its own name, which also sets its place in the run order.
GEN_STEP(WriteSoundEffects);
