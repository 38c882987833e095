#include "config/TableReader.h"

#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Orvane {

void FailTable(std::string_view path, std::string_view what) {
  std::string line = "Config table " + std::string(path) + ": " + std::string(what);
  engine::Log::Error(line);
  throw ConfigError(line);
}

engine::Json LoadTableJson(std::string_view path) {
  auto asset = engine::Resources::LoadText(path);
  if (!asset || asset->text.empty()) {
    std::string line = "文件不存在：" + std::string(path);
    engine::Log::Error(line);
    throw ConfigError(line);
  }
  std::optional<std::string> text = Encryption::DecryptString(asset->text);
  if (!text) FailTable(path, "cannot be deciphered with the configured cipher key");
  std::string error;
  std::optional<engine::Json> json = engine::ParseJson(*text, &error);
  if (!json) FailTable(path, "is not JSON (" + error + ")");
  if (!json->is_array()) FailTable(path, "is not a JSON array of rows");
  return std::move(*json);
}

}  // namespace Orvane
