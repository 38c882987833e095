#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Cipher.h"

namespace Orvane {

// The cipher of the game's configuration files: AES-256, ECB, PKCS#7, Base64 text. The key is
// the setting "cipher_key" (32 characters, used as their UTF-8 bytes).
class Encryption {
 public:
  static constexpr std::string_view kKeySetting = "cipher_key";

  // Declares "cipher_key" with its default; idempotent. Call before a settings file is read so
  // that the file may override the key; the cipher calls it itself on first use.
  static void DeclareSettings();
  // The key in force.
  static engine::crypto::Bytes keyArray();

  // The UTF-8 bytes of text, encrypted; nullopt (logged) when the cipher fails.
  static std::optional<engine::crypto::Bytes> EncryptString(std::string_view text);
  // Base64 text decoded and decrypted; nullopt when it is not Base64 or does not decrypt under
  // the key: logged, or said in `why` when the caller asks for it.
  static std::optional<std::string> DecryptString(std::string_view data,
                                                  std::string* why = nullptr);
};

}  // namespace Orvane
