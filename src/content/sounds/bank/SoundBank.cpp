#include "content/sounds/bank/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace content {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kRate = 44100;

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Semitones from A4 of the notes the music uses.
constexpr int C3 = -21, E3 = -17, F3 = -16, G3 = -14, A3 = -12;
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2;
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15;
constexpr int kRest = 100;

// A sample buffer that optionally wraps around: a loop's notes that ring past its end sound at
// its start, so the loop joins without a click.
struct Buffer {
  std::vector<double> samples;
  bool wrap = false;

  void Add(std::size_t i, double v) {
    if (i >= samples.size()) {
      if (wrap) {
        samples[i % samples.size()] += v;
        return;
      }
      samples.resize(i + 1, 0.0);
    }
    samples[i] += v;
  }
};

// A tone: a sine with a touch of its octave and fifth above, a soft attack, an exponential
// decay and a short release at its end.
void Tone(Buffer& buf, double start, double length, double hz, double gain, double decay,
          double octave = 0.25, double attack = 0.006) {
  const auto s0 = static_cast<std::size_t>(start * kRate);
  const auto n = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double rise = std::min(1.0, t / attack);
    const double release = std::min(1.0, (length - t) / 0.02);
    const double env = rise * release * std::exp(-t * decay);
    const double wave = std::sin(kTau * hz * t) + octave * std::sin(kTau * 2.0 * hz * t) +
                        0.08 * std::sin(kTau * 3.0 * hz * t);
    buf.Add(s0 + i, gain * env * wave);
  }
}

// A pitch glide from one frequency to another under a rounded envelope (windows opening and
// closing).
void Glide(Buffer& buf, double start, double length, double fromHz, double toHz, double gain) {
  const auto s0 = static_cast<std::size_t>(start * kRate);
  const auto n = static_cast<std::size_t>(length * kRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double k = t / length;
    // An exponential glide sounds even to the ear.
    const double hz = fromHz * std::pow(toHz / fromHz, k);
    phase += kTau * hz / kRate;
    const double env = std::sin(3.14159265 * k) * (1.0 - 0.5 * k);
    buf.Add(s0 + i, gain * env * (std::sin(phase) + 0.2 * std::sin(2.0 * phase)));
  }
}

// A soft low thump: a sine that drops in pitch (the music's beat).
void Thump(Buffer& buf, double start, double gain) {
  const auto s0 = static_cast<std::size_t>(start * kRate);
  const auto n = static_cast<std::size_t>(0.16 * kRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = 55.0 + 70.0 * std::exp(-t * 40.0);
    phase += kTau * hz / kRate;
    const double env = std::min(1.0, t / 0.003) * std::exp(-t * 22.0);
    buf.Add(s0 + i, gain * env * std::sin(phase));
  }
}

// Scales the clip so that its loudest sample reaches `peak` (of full scale).
SynthClip Finish(std::string name, const std::vector<double>& buf, double peak) {
  SynthClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kRate;
  double loudest = 1e-9;
  for (double v : buf) loudest = std::max(loudest, std::fabs(v));
  const double scale = peak / loudest * 32767.0;
  clip.samples.reserve(buf.size());
  for (double v : buf) clip.samples.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
  return clip;
}

// The harbour's music: a light, unhurried loop in C major at 100 beats a minute, 16 bars
// (38.4 s) in four phrases — a soft bass and beat, a plucked arpeggio of the chords and a
// melody that answers itself. Its notes that ring past the end sound at the start, so the
// loop joins seamlessly.
std::vector<double> Music() {
  constexpr double kBeat = 0.6;
  constexpr int kBars = 16;
  Buffer buf;
  buf.samples.assign(static_cast<std::size_t>(kBars * 4 * kBeat * kRate), 0.0);
  buf.wrap = true;
  // I – vi – IV – V, then I – iii – IV – V, twice.
  struct Chord {
    int root;
    int third;
    int fifth;
  };
  const Chord C{C3, E4, G4}, Am{A3, C4, E4}, F{F3, A4, C5}, G{G3, B4, D5}, Em{E3, G4, B4};
  const Chord progression[kBars] = {C, Am, F, G, C, Em, F, G, C, Am, F, G, Am, F, G, C};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = progression[bar];
    const double t0 = bar * 4 * kBeat;
    Tone(buf, t0, 2 * kBeat, NoteHz(c.root), 0.30, 1.2, 0.15, 0.02);
    Tone(buf, t0 + 2 * kBeat, 2 * kBeat, NoteHz(c.root + 7), 0.22, 1.4, 0.15, 0.02);
    Thump(buf, t0, 0.30);
    Thump(buf, t0 + 2 * kBeat, 0.22);
    const int arpeggio[8] = {c.root + 12, c.third, c.fifth, c.third,
                             c.root + 24, c.fifth, c.third, c.fifth};
    for (int k = 0; k < 8; ++k) {
      Tone(buf, t0 + k * kBeat / 2, kBeat * 0.9, NoteHz(arpeggio[k]), 0.055, 5.0, 0.3);
    }
  }
  // The melody, two notes a beat at most, resting between phrases.
  const int tune[kBars][8] = {{E5, kRest, G5, kRest, A5, G5, E5, kRest},
                              {C5, kRest, E5, kRest, D5, C5, A4, kRest},
                              {A4, kRest, C5, kRest, D5, kRest, C5, A4},
                              {G4, kRest, B4, D5, kRest, kRest, kRest, kRest},
                              {E5, kRest, G5, kRest, A5, C6, A5, G5},
                              {E5, kRest, D5, kRest, B4, kRest, G4, kRest},
                              {A4, C5, D5, kRest, E5, kRest, D5, C5},
                              {D5, kRest, kRest, kRest, kRest, kRest, B4, kRest},
                              {C5, kRest, E5, G5, kRest, E5, G5, A5},
                              {A5, kRest, G5, kRest, E5, kRest, C5, kRest},
                              {C5, kRest, A4, kRest, C5, D5, E5, kRest},
                              {D5, kRest, G5, kRest, kRest, kRest, D5, kRest},
                              {E5, kRest, C5, kRest, A4, kRest, C5, E5},
                              {F4, kRest, A4, C5, kRest, A4, C5, kRest},
                              {D5, kRest, B4, kRest, G4, kRest, B4, D5},
                              {C5, kRest, kRest, kRest, kRest, kRest, kRest, kRest}};
  for (int bar = 0; bar < kBars; ++bar) {
    for (int k = 0; k < 8; ++k) {
      const int note = tune[bar][k];
      if (note == kRest) continue;
      int held = 1;
      while (k + held < 8 && tune[bar][k + held] == kRest && held < 3) ++held;
      Tone(buf, (bar * 4 + k * 0.5) * kBeat, held * kBeat * 0.5 + 0.15, NoteHz(note), 0.13, 3.2,
           0.35, 0.01);
    }
  }
  return buf.samples;
}

}  // namespace

std::vector<SynthClip> AuthoredSounds() {
  // Loudness is set by each clip's peak: the music sits well under the effects, which are
  // short and soft so that a hundred taps do not tire the ear.
  std::vector<SynthClip> out;
  {
    Buffer b;
    Tone(b, 0.0, 0.08, NoteHz(E5 + 12), 0.8, 45.0, 0.2, 0.002);
    Tone(b, 0.0, 0.05, NoteHz(E5), 0.3, 60.0, 0.0, 0.002);
    out.push_back(Finish("normalClick", b.samples, 0.42));
  }
  {
    Buffer b;
    Glide(b, 0.0, 0.16, NoteHz(E5), NoteHz(A5 + 2), 0.6);
    Tone(b, 0.10, 0.16, NoteHz(A5), 0.25, 18.0, 0.2);
    out.push_back(Finish("openView", b.samples, 0.4));
  }
  {
    Buffer b;
    Glide(b, 0.0, 0.2, NoteHz(A5), NoteHz(D4), 0.6);
    out.push_back(Finish("closeView", b.samples, 0.38));
  }
  {
    Buffer b;
    const int notes[5] = {C5, E5, G5, C6, E5 + 12};
    for (int i = 0; i < 5; ++i) Tone(b, i * 0.075, 0.6, NoteHz(notes[i]), 0.5, 4.5, 0.3);
    Tone(b, 0.38, 0.9, NoteHz(C6 + 12), 0.12, 5.0, 0.0);
    out.push_back(Finish("userUpgradeGold", b.samples, 0.6));
  }
  {
    Buffer b;
    Tone(b, 0.0, 0.1, NoteHz(B4 + 24), 0.5, 25.0, 0.2, 0.002);
    Tone(b, 0.06, 0.32, NoteHz(E5 + 24), 0.6, 11.0, 0.15, 0.002);
    out.push_back(Finish("coin", b.samples, 0.36));
  }
  out.push_back(Finish("bgm0", Music(), 0.3));
  return out;
}

bool WriteWav(const std::filesystem::path& path, const SynthClip& clip) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  auto u32 = [&](std::uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    f.write(b, 4);
  };
  auto u16 = [&](std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    f.write(b, 2);
  };
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(clip.sampleRate));
  u32(static_cast<std::uint32_t>(clip.sampleRate) * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (std::int16_t s : clip.samples) u16(static_cast<std::uint16_t>(s));
  return static_cast<bool>(f);
}

}  // namespace content
