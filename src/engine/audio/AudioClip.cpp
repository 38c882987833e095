/*
 * Reads a wave file's chunk headers to work out how long the sound lasts, without loading the
 * samples. FromWavFile checks the RIFF header, then walks the chunks, taking the byte rate from
 * "fmt " and the size from "data".
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Each byte is widened before shifting, so a high top byte cannot overflow a signed int.
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Chunks of odd size are followed by one pad byte.
std::streamoff Padded(std::uint32_t size) {
  // Widening before the addition keeps the largest odd size from wrapping to 0.
  return static_cast<std::streamoff>(size) + static_cast<std::streamoff>(size & 1u);
}

}  // namespace

std::optional<AudioClip> AudioClip::FromWavFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    Log::Warningf("AudioClip: {} is not a wave file", file.string());
    return std::nullopt;
  }
  std::uint32_t byteRate = 0;
  std::array<unsigned char, 8> header{};
  while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
    const std::uint32_t size = Le32(header.data() + 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16) {
      std::array<unsigned char, 16> fmt{};
      if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) break;
      byteRate = Le32(fmt.data() + 8);
      if (Le16(fmt.data()) != 1) break;  // only uncompressed PCM has a plain byte rate
      // 16 bytes of the chunk are already read; a size of 18 leaves 2 to skip.
      in.seekg(Padded(size) - 16, std::ios::cur);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      // "fmt " has to come before "data", and a zero rate would divide by zero below.
      if (byteRate == 0) break;
      AudioClip clip;
      clip.name = file.stem().string();
      // For example, 176400 bytes at 88200 bytes per second last 2 seconds.
      clip.length = static_cast<float>(static_cast<double>(size) / byteRate);
      clip.file = file;
      return clip;
    } else {
      in.seekg(Padded(size), std::ios::cur);
    }
  }
  Log::Warningf("AudioClip: {} is not a PCM wave file", file.string());
  return std::nullopt;
}

}  // namespace engine::audio
