#pragma once

#include <optional>
#include <string>

namespace engine {

// An address split the way libcurl reads it (its own URL parser), so that what is checked is
// what the request will reach.
struct Url {
  std::string scheme;  // lower case
  std::string host;
  bool hasUserInfo = false;  // a user name or password before the host
  bool hasQuery = false;
  bool hasFragment = false;

  // nullopt when libcurl cannot read it as an address with a scheme and a host.
  static std::optional<Url> Parse(const std::string& text);
};

}  // namespace engine
