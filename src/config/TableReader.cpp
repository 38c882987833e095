/*
 * Turns a sealed table resource into a JSON array: it loads the text, deciphers it, parses it and
 * stops at the first step that fails. Failures end in Throw, which logs the line unless a
 * TableCheck is running, then throws a ConfigError with the path and kind, by which the check
 * reports a file once and recognises a wrong key.
 */
#include "config/TableReader.h"

#include "config/TableCheck.h"
#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Orvane {

namespace {

[[noreturn]] void Throw(std::string line, ConfigError::Kind kind, std::string_view path) {
  if (!TableCheck::Running()) engine::Log::Error(line);
  throw ConfigError(line, kind, std::string(path));
}

}  // namespace

void FailTable(std::string_view path, std::string_view what, ConfigError::Kind kind) {
  Throw("Config table " + std::string(path) + ": " + std::string(what), kind, path);
}

engine::Json LoadTableJson(std::string_view path) {
  auto asset = engine::Resources::LoadText(path);
  if (!asset || asset->text.empty())
    Throw("文件不存在：" + std::string(path), ConfigError::Kind::Missing, path);
  std::string why;
  std::optional<std::string> text = Encryption::DecryptString(asset->text, &why);
  if (!text)
    FailTable(path, "cannot be deciphered with the configured cipher key",
              ConfigError::Kind::Cipher);
  // Counted before parsing, so a table that deciphers but turns out damaged still proves that the
  // key works.
  TableCheck::Deciphered();
  // The parser's own message quotes the text it read; a line about a sealed table must not.
  engine::Json json;
  try {
    json = engine::Json::parse(*text);
  } catch (const engine::Json::parse_error& e) {
    FailTable(path, "is damaged: not JSON (broken at byte " + std::to_string(e.byte) + ")",
              ConfigError::Kind::Damaged);
  } catch (const engine::Json::exception&) {
    FailTable(path, "is damaged: it holds a number too large to read", ConfigError::Kind::Damaged);
  }
  if (!json.is_array())
    FailTable(path, "is damaged: not a JSON array of rows", ConfigError::Kind::Damaged);
  return json;
}

}  // namespace Orvane
