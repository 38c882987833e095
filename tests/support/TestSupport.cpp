/*
 * Makes and removes randomly named scratch folders, and finds the resource folder from the
 * environment or a relative default.
 */
#include "support/TestSupport.h"

#include <cstdlib>
#include <random>

namespace testing_support {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("harborland-test-" + std::to_string(rd()));
    // False means the folder already existed, so another name is drawn.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path ResourceDir() {
  if (const char* env = std::getenv("HL_RESOURCES")) return env;
  return "resources";
}

}  // namespace testing_support
