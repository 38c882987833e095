/*
 * Performs a blocking HTTP GET on libcurl. Get loops over addresses with a fresh easy handle per
 * hop: it sets the options, lets Perform drive the transfer, then decides between failure, another
 * hop and a final answer. While Perform runs, libcurl hands the answer to OnBody, which gathers it
 * in a Body on Get's stack and enforces the size limit. Failures come back as one line of text,
 * and the body is passed on only for a 2xx status.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace {

// How often a waiting request looks at its clock.
constexpr int kPollMs = 20;

// Concurrent first requests wait here until one thread has finished libcurl's process-wide setup;
// later calls pass straight through.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

constexpr int kMaxRedirects = 5;

struct Body {
  std::string text;
  std::size_t limit = 0;
  bool tooLong = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const std::size_t n = size * count;
  // The limit itself is still allowed: with a limit of 1000 and 900 bytes held, a chunk of 100
  // fits and one of 101 stops the transfer. tooLong lets Get tell this stop from other write
  // errors.
  if (body->limit > 0 && body->text.size() + n > body->limit) {
    // Returning less than was given ends the transfer.
    body->tooLong = true;
    return 0;
  }
  body->text.append(data, n);
  return n;
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Runs the request, giving up when the answer is not complete `transferTimeoutMs` after the
// connection was made (libcurl's own limit would count the connection time as well).
CURLcode Perform(CURL* h, long transferTimeoutMs, char* errorText) {
  using Clock = std::chrono::steady_clock;
  // The multi interface hands control back between steps, unlike curl_easy_perform, which lets the
  // loop keep its own clock.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                              &curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), h) != CURLM_OK) return CURLE_FAILED_INIT;
  std::optional<Clock::time_point> connectedAt;
  CURLcode rc = CURLE_OK;
  int running = 1;
  while (running) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      rc = CURLE_FAILED_INIT;
      break;
    }
    // A finished transfer leaves before the clock is checked, so an answer completed in the last
    // step still counts.
    if (!running) break;
    const auto now = Clock::now();
    if (!connectedAt) {
      // The connect time reads 0 until the connection is made, so the transfer clock starts on the
      // first pass that sees more. A TLS handshake comes after that point and counts against the
      // transfer limit.
      curl_off_t connectMicros = 0;
      curl_easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &connectMicros);
      if (connectMicros > 0) connectedAt = now;
    }
    if (connectedAt && now - *connectedAt > std::chrono::milliseconds(transferTimeoutMs)) {
      std::snprintf(errorText, CURL_ERROR_SIZE,
                    "Operation timed out: no complete answer %ld ms after connecting",
                    transferTimeoutMs);
      rc = CURLE_OPERATION_TIMEDOUT;
      break;
    }
    curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
  }
  if (rc == CURLE_OK) {
    int queued = 0;
    // curl_multi_perform reports only trouble with the multi handle itself; the transfer's own
    // result, such as a failed name lookup, arrives through this queue.
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
      if (message->msg == CURLMSG_DONE) rc = message->data.result;
  }
  curl_multi_remove_handle(multi.get(), h);
  return rc;
}

}  // namespace

HttpResult HttpClient::Get(const std::string& url, const HttpOptions& options) {
  GlobalInit();
  HttpResult result;
  std::string address = url;
  for (int redirects = 0;; ++redirects) {
    // The time limits apply to each hop anew, so a chain of redirects can take several times as
    // long as one request.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
      result.error = "the HTTP client could not be set up";
      return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    Body body;
    body.limit = options.maxBodyBytes;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one request each, so that every address is checked.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    // A backstop for the whole request; the transfer's own limit is kept by Perform.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options.connectTimeoutMs + options.transferTimeoutMs);
    // This turns away an answer whose declared length is already too large; OnBody catches those
    // that grow past the limit without declaring it.
    if (options.maxBodyBytes > 0)
      curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);

    const CURLcode rc = Perform(h, options.transferTimeoutMs, errorText);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    if (body.tooLong || rc == CURLE_FILESIZE_EXCEEDED) {
      result.error = "the answer is longer than " + std::to_string(options.maxBodyBytes) + " bytes";
      return result;
    }
    if (rc != CURLE_OK) {
      // The buffer has the more specific message when one was written; otherwise the generic text
      // for the code is used.
      result.error = OneLine(errorText[0] ? errorText : curl_easy_strerror(rc));
      return result;
    }
    char* location = nullptr;
    curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
    if (result.status >= 300 && result.status < 400 && location != nullptr) {
      // The text belongs to the curl handle, which is freed when this pass ends, so it is copied
      // here.
      const std::string next = location;
      // redirects counts the hops already followed, so a sixth is refused and one Get sends at
      // most 6 requests.
      if (redirects >= kMaxRedirects) {
        result.error = "too many redirects";
        return result;
      }
      std::string why;
      const bool secure = StartsWith(address, "https:");
      // A caller's allowRedirect replaces the built-in rule entirely. Without it, http targets
      // pass only from an address that is not https; as address moves along with the hops, http to
      // https and back to http is refused at the last step.
      if (options.allowRedirect
              ? !options.allowRedirect(next, why)
              : !(StartsWith(next, "https:") || (!secure && StartsWith(next, "http:")))) {
        result.error = "a redirect to " + OneLine(next.substr(0, 200)) + " was refused" +
                       (why.empty() ? "" : ": " + why);
        return result;
      }
      address = next;
      continue;
    }
    // A 3xx status without a redirect address, such as 304, also ends here and is reported as an
    // error.
    result.ok = result.status >= 200 && result.status < 300;
    if (result.ok) {
      result.body = std::move(body.text);
    } else {
      result.error = "HTTP status " + std::to_string(result.status);
    }
    return result;
  }
}

}  // namespace engine
