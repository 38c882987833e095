#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

// A synthesised clip: mono 16-bit samples.
struct SynthClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;
};

// Every sound the game plays by name: "normalClick" (button press), "openView" and "closeView"
// (a window opens, closes), "userUpgradeGold" (level up), "coin" (a ticket is paid) and
// "bgm0" (the 38-second loop of the main page's music). Soft sine tones with short
// envelopes, no noise; each clip's peak sets its loudness, the music well under the effects.
std::vector<SynthClip> AuthoredSounds();

// Writes a clip as a PCM wave file; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const SynthClip& clip);

}  // namespace content
