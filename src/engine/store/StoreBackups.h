#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The backups of a store file, kept beside it as "<file>.backup-<number>"; a higher number is
// a newer backup. Numbers rather than times name them, so that a clock set back cannot make a
// new backup look like the oldest one.
class StoreBackups {
 public:
  // Newest first.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& store);
  // The name for the next backup.
  static std::filesystem::path NextName(const std::filesystem::path& store);
  // Removes every backup but the newest `keep`.
  static void Prune(const std::filesystem::path& store, int keep);
};

}  // namespace engine
