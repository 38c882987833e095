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

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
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
    if (!running) break;
    const auto now = Clock::now();
    if (!connectedAt) {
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
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    result.error = "the HTTP client could not be set up";
    return result;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects stay on the web and never step down from https to plain http.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR,
                   StartsWith(url, "https:") ? "https" : "http,https");
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  // A backstop for the whole request; the transfer's own limit is kept by Perform.
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options.connectTimeoutMs + options.transferTimeoutMs);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &result.body);

  const CURLcode rc = Perform(h, options.transferTimeoutMs, errorText);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
  if (rc != CURLE_OK) {
    result.body.clear();
    result.error = OneLine(errorText[0] ? errorText : curl_easy_strerror(rc));
    return result;
  }
  result.ok = result.status >= 200 && result.status < 300;
  if (!result.ok) result.error = "HTTP status " + std::to_string(result.status);
  return result;
}

}  // namespace engine
