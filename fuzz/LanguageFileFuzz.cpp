// A language file: the first byte picks whether the rest is sealed first, as the shipped
// files are.
#include <memory>

#include "FuzzSupport.h"
#include "data/Encryption.h"
#include "engine/crypto/Cipher.h"
#include "engine/resources/Resources.h"
#include "services/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  std::string text(fuzz::Text(data + 1, size - 1));
  if (data[0] & 1) {
    auto sealed = Orvane::Encryption::EncryptString(text);
    if (!sealed) return 0;
    text = engine::crypto::Base64Encode(*sealed);
  }
  const std::string path = std::string(Orvane::Localization::kLanguageFolder) + "fz";
  engine::Resources::Clear();
  auto asset = std::make_shared<engine::TextAsset>();
  asset->path = path;
  asset->text = std::move(text);
  engine::Resources::Register<engine::TextAsset>(path, asset);
  Orvane::Localization::Instance().SetLanguage("fz");
  return 0;
}
