#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Code points of UTF-8 text; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::ui
