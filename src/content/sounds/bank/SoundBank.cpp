#include "content/sounds/bank/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace content {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kRate = 44100;

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Adds a tone: a sine with a touch of its octave, a fast attack and an exponential decay.
void Tone(std::vector<double>& buf, double start, double length, double hz, double gain,
          double decay, double octave = 0.25) {
  const auto s0 = static_cast<std::size_t>(start * kRate);
  const auto n = static_cast<std::size_t>(length * kRate);
  if (buf.size() < s0 + n) buf.resize(s0 + n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (length - t) / 0.01);
    const double env = attack * release * std::exp(-t * decay);
    buf[s0 + i] += gain * env * (std::sin(kTau * hz * t) + octave * std::sin(kTau * 2.0 * hz * t));
  }
}

// A gentle pitch sweep (the swoosh of a closing window).
void Sweep(std::vector<double>& buf, double length, double fromHz, double toHz, double gain) {
  const auto n = static_cast<std::size_t>(length * kRate);
  buf.resize(std::max(buf.size(), n), 0.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = fromHz + (toHz - fromHz) * (t / length);
    phase += kTau * hz / kRate;
    const double env = std::sin(3.14159265 * t / length);
    buf[i] += gain * env * std::sin(phase);
  }
}

SynthClip Finish(std::string name, const std::vector<double>& buf) {
  SynthClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kRate;
  double peak = 1e-9;
  for (double v : buf) peak = std::max(peak, std::fabs(v));
  const double scale = std::min(1.0, 0.7 / peak) * 32767.0;
  clip.samples.reserve(buf.size());
  for (double v : buf) clip.samples.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
  return clip;
}

std::vector<double> Music() {
  // A calm loop in C major pentatonic: arpeggios over a soft bass, 8 bars of 4 beats.
  const double beat = 0.375;  // 160 bpm eighths
  const int chords[4][3] = {{-9, -5, -2}, {-7, -3, 0}, {-14, -10, -7}, {-12, -9, -5}};
  const int melody[32] = {3, 5, 7, 10, 7, 5, 3, 0,  5, 7, 10, 12, 10, 7, 5, 3,
                          0, 3, 5, 7,  5, 3, 0, -2, 3, 5, 3,  0,  -2, 0, 3, 3};
  std::vector<double> buf(static_cast<std::size_t>(32 * beat * kRate), 0.0);
  for (int bar = 0; bar < 8; ++bar) {
    const auto& c = chords[bar % 4];
    Tone(buf, bar * 4 * beat, 4 * beat, NoteHz(c[0] - 12), 0.22, 0.9, 0.1);
    for (int k = 0; k < 4; ++k) Tone(buf, (bar * 4 + k) * beat, beat, NoteHz(c[k % 3]), 0.10, 4.0);
  }
  for (int i = 0; i < 32; ++i) Tone(buf, i * beat, beat * 0.95, NoteHz(melody[i]), 0.16, 3.0);
  buf.resize(static_cast<std::size_t>(32 * beat * kRate));
  return buf;
}

}  // namespace

std::vector<SynthClip> AuthoredSounds() {
  std::vector<SynthClip> out;
  {
    std::vector<double> b;
    Tone(b, 0.0, 0.09, NoteHz(15), 0.8, 40.0, 0.4);
    out.push_back(Finish("normalClick", b));
  }
  {
    std::vector<double> b;
    Sweep(b, 0.22, 900.0, 380.0, 0.6);
    out.push_back(Finish("closeView", b));
  }
  {
    std::vector<double> b;
    const int notes[4] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) Tone(b, i * 0.09, 0.5, NoteHz(notes[i]), 0.5, 5.0);
    out.push_back(Finish("userUpgradeGold", b));
  }
  {
    std::vector<double> b;
    Tone(b, 0.0, 0.12, NoteHz(23), 0.5, 18.0);
    Tone(b, 0.07, 0.3, NoteHz(28), 0.6, 10.0);
    out.push_back(Finish("coin", b));
  }
  out.push_back(Finish("bgm0", Music()));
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
