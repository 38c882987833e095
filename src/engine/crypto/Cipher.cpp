/*
 * Converts between bytes and Base64 text, and runs AES-256 in ECB mode through OpenSSL's EVP
 * interface. Encryption and decryption share Run, which differs between them only in a flag and
 * the error wording, and reports failures through Fail. Base64 uses one alphabet for encoding and
 * a table derived from it at compile time for decoding.
 */
#include "engine/crypto/Cipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "engine/core/Log.h"

namespace engine::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kKeyBytes = 32;
// Cannot be mistaken for a digit value, since those run from 0 to 63.
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  // Inverts the alphabet: 'A' maps to 0 and 'B' to 1, while every character outside it keeps
  // kInvalid.
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Logs why it failed, or hands the reason to `why` when given.
std::optional<Bytes> Fail(std::string* why, std::string reason) {
  if (why) {
    *why = std::move(reason);
  } else {
    Log::Error(reason);
  }
  return std::nullopt;
}

std::optional<Bytes> Run(bool encrypt, std::span<const std::uint8_t> key,
                         std::span<const std::uint8_t> input, std::string* why = nullptr) {
  const char* what = encrypt ? "encryption" : "decryption";
  // Must come before the cipher is set up: OpenSSL receives only a pointer to the key and reads 32
  // bytes from it.
  if (key.size() != kKeyBytes) {
    return Fail(why, fmt::format("AES-256 {} failed: the key has {} bytes, it must have {}", what,
                                 key.size(), kKeyBytes));
  }
  ContextPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // ECB uses no initialisation vector, hence the null after the key.
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr,
                                encrypt ? 1 : 0) != 1) {
    return Fail(why, fmt::format("AES-256 {} failed: the cipher could not be set up", what));
  }
  // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32; one spare block covers the
  // worst case.
  Bytes out(input.size() + EVP_MAX_BLOCK_LENGTH);
  int written = 0;
  int last = 0;
  // Update handles whole blocks and Final the rest, written right after them. When decrypting,
  // Final also checks and removes the padding, which is where a wrong key normally shows. Input
  // that is not a multiple of 16 bytes fails there too.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    return Fail(
        why, fmt::format("AES-256 {} failed: {}", what,
                         encrypt ? "the cipher rejected the data" : "wrong key or damaged data"));
  }
  // Cuts the spare room away: a 20-byte text decrypts to 16 bytes from Update and 4 from Final.
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
  return out;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    // Packs three bytes into 24 bits, first byte highest, and cuts them into four 6-bit digits.
    // Bytes 1, 2, 3 give digits 0, 16, 8, 3, which is "AQID".
    const std::uint32_t n =
        (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const std::size_t rest = data.size() - i;
  // One leftover byte makes two digits and "==", two make three digits and "=". The unused low
  // bits are zero.
  if (rest > 0) {
    std::uint32_t n = std::uint32_t{data[i]} << 16;
    if (rest == 2) n |= std::uint32_t{data[i + 1]} << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  // Whitespace goes first so that the length test and the padding count see only digits and '='.
  for (char c : text)
    if (!IsSpace(c)) compact += c;
  // Unpadded text such as "AQ" is refused. Empty text passes and gives empty bytes, not nullopt.
  if (compact.size() % 4 != 0) return std::nullopt;

  std::size_t padding = 0;
  // Takes at most two '='. A further one stays among the digits and fails the table lookup, as in
  // "A===".
  while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
    ++padding;

  Bytes out;
  out.reserve(compact.size() / 4 * 3);
  std::uint32_t accumulator = 0;
  int bits = 0;
  for (std::size_t i = 0; i < compact.size() - padding; ++i) {
    const std::uint8_t v = kDecode[static_cast<unsigned char>(compact[i])];
    if (v == kInvalid) return std::nullopt;
    // Only the lowest `bits` bits are still pending; older ones shift out of the top harmlessly.
    // "AQ==" has digits 0 and 16: after 12 bits the byte 1 is written and the last 4 bits are
    // dropped.
    accumulator = (accumulator << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((accumulator >> bits) & 0xFF));
    }
  }
  return out;
}

std::optional<Bytes> AesEcbEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> plain) {
  return Run(true, key, plain);
}

std::optional<Bytes> AesEcbDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> cipher, std::string* why) {
  return Run(false, key, cipher, why);
}

}  // namespace engine::crypto
