#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Reads a store file without changing it or anything beside it: for looking into backups and
// for exporting a save. nullopt and why when the file is missing, damaged or not a store.
class StoreFile {
 public:
  using Rows = std::map<std::string, std::string, std::less<>>;
  static std::optional<Rows> Read(const std::filesystem::path& path, std::string& why);
};

}  // namespace engine
