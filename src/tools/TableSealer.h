#pragma once

#include <filesystem>
#include <string>

#include "engine/runtime/ExitCode.h"

namespace Orvane::tools {

// The outcome of one seal or unseal: the exit code and, on failure, the one line to show.
struct SealResult {
  engine::ExitCode code = engine::ExitCode::Ok;
  std::string error;
};

// Reads a plain JSON table (an array of row objects), enciphers it and writes the Base64 text.
SealResult SealTable(const std::filesystem::path& in, const std::filesystem::path& out);
// Reads a sealed table, deciphers it and writes the JSON text it holds.
SealResult UnsealTable(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace Orvane::tools
