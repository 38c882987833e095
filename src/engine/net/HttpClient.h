#pragma once

#include <string>

namespace engine {

struct HttpOptions {
  long connectTimeoutMs = 5000;
  // Longest wait for the whole answer once connected (reading and writing).
  long transferTimeoutMs = 5000;
};

struct HttpResult {
  bool ok = false;  // a complete answer with status 200–299
  long status = 0;  // 0 when no answer arrived
  std::string body;
  std::string error;  // why it failed, one line
};

// One blocking GET.
class HttpClient {
 public:
  static HttpResult Get(const std::string& url, const HttpOptions& options = {});
};

}  // namespace engine
