#pragma once

#include <stdexcept>
#include <string>

namespace Orvane {

// A balancing table that is missing, unreadable or lacks a row a lookup needs. The game cannot
// run without its tables, so this is fatal: the program stops with the configuration exit code.
class ConfigError : public std::runtime_error {
 public:
  explicit ConfigError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Orvane
