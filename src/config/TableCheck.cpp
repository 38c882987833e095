/*
 * Runs a list of table loads, keeps the ConfigError each one throws and logs the outcome after the
 * last load. Two file-level variables link it to the table reader, which asks whether a check is
 * running before it logs a line itself, and reports each table it deciphered.
 */
#include "config/TableCheck.h"

#include <set>

#include "config/ConfigError.h"
#include "data/Encryption.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

bool g_running = false;
int g_deciphered = 0;

}  // namespace

bool TableCheck::Running() { return g_running; }

void TableCheck::Deciphered() { ++g_deciphered; }

int TableCheck::Run(const std::vector<Load>& loads) {
  g_running = true;
  g_deciphered = 0;
  struct Broken {
    std::string line;
    ConfigError::Kind kind;
  };
  std::vector<Broken> broken;
  std::set<std::string> seen;
  for (const Load& load : loads) {
    try {
      load();
    } catch (const ConfigError& e) {
      // Several lookups may read one file; it is reported once.
      if (e.path().empty() || seen.insert(e.path()).second) broken.push_back({e.what(), e.kind()});
    }
  }
  g_running = false;
  // True only if at least one failure was kept and each kept one is of kind Cipher; a single
  // missing or damaged file brings back the separate lines.
  bool allCipher = !broken.empty();
  for (const Broken& b : broken) allCipher = allCipher && b.kind == ConfigError::Kind::Cipher;
  if (allCipher && g_deciphered == 0) {
    engine::Log::Errorf(
        "Config tables: none can be deciphered with the configured cipher key (setting {}); "
        "the key is wrong",
        Encryption::kKeySetting);
  } else {
    for (const Broken& b : broken) engine::Log::Error(b.line);
  }
  return static_cast<int>(broken.size());
}

}  // namespace Orvane
