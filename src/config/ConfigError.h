#pragma once

#include <stdexcept>
#include <string>

namespace Orvane {

// A balancing table that is missing, unreadable or lacks a row a lookup needs. The game cannot
// run without its tables, so this is fatal: the program stops with the configuration exit code.
class ConfigError : public std::runtime_error {
 public:
  enum class Kind {
    Missing,  // no such resource, or an empty one
    Cipher,   // does not decipher with the configured key
    Damaged,  // deciphers, but not into JSON rows
    Content,  // rows that lack a column, hold the wrong kind of value or miss a needed row
  };

  explicit ConfigError(const std::string& what, Kind kind = Kind::Content, std::string path = {})
      : std::runtime_error(what), kind_(kind), path_(std::move(path)) {}

  Kind kind() const { return kind_; }
  // The table resource it is about; empty when not known.
  const std::string& path() const { return path_; }

 private:
  Kind kind_;
  std::string path_;
};

}  // namespace Orvane
