/*
 * Turns a plain JSON table into enciphered Base64 text and back, one file per call. Both
 * directions hold the whole content in memory and open the output only after reading and
 * converting have succeeded, so bad input leaves an existing output as it was. The error line
 * starts with the path it concerns.
 */
#include "tools/TableSealer.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "data/Encryption.h"
#include "engine/core/Json.h"
#include "engine/crypto/Cipher.h"

namespace Orvane::tools {
namespace {

using engine::ExitCode;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // Inserting an empty buffer sets the fail bit of text, not of file, so an empty file comes back
  // as an empty string rather than as a read error.
  if (file.bad()) return std::nullopt;
  return text.str();
}

// Writes through a temporary file so that a failed write never leaves half a table behind.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  // ec is not checked here, because a directory that could not be made shows up when the temporary
  // file fails to open.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << text;
    if (!file.flush()) return false;
  }
  // The block above has closed the stream by now, so the complete file takes the target's name.
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

SealResult Fail(ExitCode code, const std::filesystem::path& path, const std::string& what) {
  return {code, path.string() + ": " + what};
}

// Returns what is wrong, or nullopt for a good table; an empty array passes. Rows are counted from
// 1 in the message, so a bad element at index 0 is "row 1".
std::optional<std::string> CheckRows(const std::string& text) {
  std::string error;
  std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json) return "is not JSON (" + error + ")";
  if (!json->is_array()) return "is not a JSON array of rows";
  for (std::size_t i = 0; i < json->size(); ++i) {
    if (!(*json)[i].is_object()) return "row " + std::to_string(i + 1) + " is not an object";
  }
  return std::nullopt;
}

}  // namespace

SealResult SealTable(const std::filesystem::path& in, const std::filesystem::path& out) {
  std::optional<std::string> text = ReadFile(in);
  if (!text) return Fail(ExitCode::Configuration, in, "cannot be read");
  if (auto problem = CheckRows(*text)) return Fail(ExitCode::Configuration, in, *problem);
  // The text goes in as it was read, not re-serialised from the parsed JSON, so its spacing and
  // key order are kept.
  std::optional<engine::crypto::Bytes> sealed = Encryption::EncryptString(*text);
  if (!sealed) return Fail(ExitCode::Configuration, in, "cannot be enciphered");
  if (!WriteFile(out, engine::crypto::Base64Encode(*sealed))) {
    return Fail(ExitCode::Io, out, "cannot be written");
  }
  return {};
}

SealResult UnsealTable(const std::filesystem::path& in, const std::filesystem::path& out) {
  std::optional<std::string> sealed = ReadFile(in);
  if (!sealed) return Fail(ExitCode::Configuration, in, "cannot be read");
  std::optional<std::string> text = Encryption::DecryptString(*sealed);
  if (!text) return Fail(ExitCode::Configuration, in, "cannot be deciphered with the cipher key");
  if (!WriteFile(out, *text)) return Fail(ExitCode::Io, out, "cannot be written");
  return {};
}

}  // namespace Orvane::tools
