/*
 * Splits an address with libcurl's URL parser and copies out what callers check: the scheme, the
 * host, and whether user info, a query or a fragment is present.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

// One part of a parsed address; nullopt when it is absent.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
  // libcurl allocates the text for the caller, so it is copied and then released with curl_free.
  std::string value(text);
  curl_free(text);
  return value;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  // With no flags set, libcurl doesn't guess a scheme, so "example.com/x" is rejected.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  Url parts;
  const std::optional<std::string> scheme = Part(url.get(), CURLUPART_SCHEME);
  const std::optional<std::string> host = Part(url.get(), CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return std::nullopt;
  parts.scheme = *scheme;
  parts.host = *host;
  parts.hasUserInfo = Part(url.get(), CURLUPART_USER).has_value() ||
                      Part(url.get(), CURLUPART_PASSWORD).has_value() ||
                      Part(url.get(), CURLUPART_OPTIONS).has_value();
  parts.hasQuery = Part(url.get(), CURLUPART_QUERY).has_value();
  parts.hasFragment = Part(url.get(), CURLUPART_FRAGMENT).has_value();
  return parts;
}

}  // namespace engine
