#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine::audio {

// A sound clip: its name (the file name without extension under "Audio"), its length and,
// when it came from a file, where that file is.
struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
  std::filesystem::path file;

  // Reads name and length from a RIFF/WAVE file; nullopt (and a warning line) when the file is
  // missing or not a PCM wave.
  static std::optional<AudioClip> FromWavFile(const std::filesystem::path& file);
};

}  // namespace engine::audio
