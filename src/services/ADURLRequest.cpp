/*
 * Builds the request address from the trimmed server address, the fixed path and two encoded query
 * values.
 */
#include "services/ADURLRequest.h"

#include <fmt/format.h>
#include <cctype>

namespace Orvane {

namespace {

std::string QueryValue(const std::string& text) {
  std::string out;
  // Read as unsigned char because isalnum is undefined for negative values; a UTF-8 "é" comes out
  // as "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

}  // namespace

std::string ADURLRequest::ToURLString() const {
  // kPath begins with a slash, so those at the server's end are dropped first.
  std::string server = url;
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server + kPath + "?app_name=" + QueryValue(appName) + "&version=" + QueryValue(version);
}

}  // namespace Orvane
