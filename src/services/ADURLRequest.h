#pragma once

#include <string>

namespace Orvane {

// The remote configuration request: GET {server}/common/config/info?app_name=…&version=….
class ADURLRequest {
 public:
  static constexpr const char* kPath = "/common/config/info";

  ADURLRequest(std::string server, std::string name, std::string versionText)
      : url(std::move(server)), appName(std::move(name)), version(std::move(versionText)) {}

  // The server address with the path and the query; the query values are percent-encoded
  // (letters, digits and "-._~" stay as they are).
  std::string ToURLString() const;

  std::string url;
  std::string appName;
  std::string version;
};

}  // namespace Orvane
