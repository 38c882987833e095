/*
 * Encrypts and decrypts configuration text with AES under a key held in the settings. Both
 * directions fetch the key through keyArray on each call, which declares the setting first, so
 * neither needs a setup call. They are not mirror images: encryption returns raw cipher bytes,
 * while decryption takes Base64 text.
 */
#include "data/Encryption.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace Orvane {

void Encryption::DeclareSettings() {
  if (engine::Settings::IsDeclared(kKeySetting)) return;
  engine::Settings::Declare({
      std::string(kKeySetting),
      "47205813692058471936025847130962",
      "Key of the configuration files' AES-256 cipher (32 characters).",
      [](const engine::Json& value, std::string& why) {
        // size() counts bytes, so a key with characters outside ASCII reaches 32 with fewer than
        // 32 characters.
        if (value.get<std::string>().size() == 32) return true;
        why = "the key must be exactly 32 characters";
        return false;
      },
  });
}

engine::crypto::Bytes Encryption::keyArray() {
  DeclareSettings();
  const std::string key = engine::Settings::GetString(kKeySetting);
  const auto bytes = engine::crypto::AsBytes(key);
  return engine::crypto::Bytes(bytes.begin(), bytes.end());
}

std::optional<engine::crypto::Bytes> Encryption::EncryptString(std::string_view text) {
  return engine::crypto::AesEcbEncrypt(keyArray(), engine::crypto::AsBytes(text));
}

std::optional<std::string> Encryption::DecryptString(std::string_view data, std::string* why) {
  auto cipher = engine::crypto::Base64Decode(data);
  if (!cipher) {
    if (why) {
      *why = "the text is not Base64";
    } else {
      engine::Log::Error("DecryptString: the text is not Base64");
    }
    return std::nullopt;
  }
  auto plain = engine::crypto::AesEcbDecrypt(keyArray(), *cipher, why);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

}  // namespace Orvane
