#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Lines cost time and say nothing here; a broken promise is a finding.
inline void Quiet() { engine::Log::SetLevel(engine::LogLevel::Off); }

inline void Require(bool promise) {
  if (!promise) std::abort();
}

}  // namespace fuzz
