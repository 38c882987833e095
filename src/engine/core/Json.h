#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON with members kept in their insertion order, so records are written in declaration order.
using Json = nlohmann::ordered_json;

// Parses text; nullopt and a description in `error` (when given) if it is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact text of a JSON value (no spaces), the form records are stored in.
std::string DumpJson(const Json& json);

}  // namespace engine
