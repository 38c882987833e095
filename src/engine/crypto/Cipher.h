#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

std::string Base64Encode(std::span<const std::uint8_t> data);
// nullopt when the text is not valid Base64 (whitespace is ignored).
std::optional<Bytes> Base64Decode(std::string_view text);

// AES-256 in ECB mode with PKCS#7 padding. The key must be 32 bytes; nullopt (and one error
// line) for a wrong key length or, when decrypting, a wrong key or damaged data.
std::optional<Bytes> AesEcbEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> plain);
// Without `why` a failure is logged; with it, the reason goes there instead.
std::optional<Bytes> AesEcbDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> cipher,
                                   std::string* why = nullptr);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine::crypto
