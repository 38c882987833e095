#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpOptions {
  long connectTimeoutMs = 5000;
  // Longest wait for the whole answer once connected (reading and writing).
  long transferTimeoutMs = 5000;
  // A longer answer is refused; 0: no limit.
  std::size_t maxBodyBytes = 0;
  // Asked before each redirect is followed, with the address it leads to; false refuses it
  // (and `why` says why). Empty: redirects within http and https are followed, never from
  // https down to http.
  std::function<bool(const std::string& url, std::string& why)> allowRedirect;
};

struct HttpResult {
  bool ok = false;  // a complete answer with status 200–299
  long status = 0;  // 0 when no answer arrived
  std::string body;
  std::string error;  // why it failed, one line
};

// One blocking GET, following at most 5 redirects.
class HttpClient {
 public:
  static HttpResult Get(const std::string& url, const HttpOptions& options = {});
};

}  // namespace engine
