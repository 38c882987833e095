// Writes the synthesised sounds as wave files into a folder: harborland_sounds OUTDIR
#include <cstdio>
#include <filesystem>

#include "content/sounds/bank/SoundBank.h"

// Writes each clip to OUTDIR as its name plus ".wav", stopping at the first failure. Returns 2 for
// a wrong argument count, 1 for a failed write; a folder that cannot be created shows up as such a
// failure.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: harborland_sounds OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& clip : content::AuthoredSounds()) {
    const auto path = dir / (clip.name + ".wav");
    if (!content::WriteWav(path, clip)) {
      std::fprintf(stderr, "harborland_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
