#include "engine/core/Json.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Besides syntax errors the parser throws out_of_range for a number too large to hold.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string DumpJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
