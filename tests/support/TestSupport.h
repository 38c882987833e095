#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh empty folder under the system's temporary folder, removed when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The packaged resource folder of the build (HL_RESOURCES, set by CTest).
std::filesystem::path ResourceDir();

}  // namespace testing_support
