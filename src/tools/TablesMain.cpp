/*
 * Command-line front end that seals or unseals one table. It declares the encryption settings,
 * loads the optional settings file, checks the remaining arguments and hands both paths to the
 * table functions, whose exit code becomes that of the process.
 */
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tools/TableSealer.h"

namespace {

constexpr std::string_view kUsage =
    "usage: harborland-tables [--settings PATH] seal|unseal IN OUT\n"
    "  seal    encipher the JSON table IN into the packaged table OUT\n"
    "  unseal  decipher the packaged table IN into the JSON text OUT\n"
    "  --settings PATH  read the cipher key (\"cipher_key\") from a settings file\n";

int Exit(engine::ExitCode code) { return static_cast<int>(code); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  Orvane::Encryption::DeclareSettings();
  // Recognised only in first place. Dropping both entries lets the checks below use fixed
  // positions: "--settings k.json seal a b" becomes "seal a b".
  if (args.size() >= 2 && args[0] == "--settings") {
    if (!engine::Settings::LoadFile(std::string(args[1]))) return Exit(engine::ExitCode::Usage);
    args.erase(args.begin(), args.begin() + 2);
  }
  // Requested help goes to standard output with Ok; a wrong call prints the same text to standard
  // error with Usage.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return Exit(engine::ExitCode::Ok);
  }
  if (args.size() != 3 || (args[0] != "seal" && args[0] != "unseal")) {
    std::cerr << kUsage;
    return Exit(engine::ExitCode::Usage);
  }
  const Orvane::tools::SealResult result =
      args[0] == "seal" ? Orvane::tools::SealTable(std::string(args[1]), std::string(args[2]))
                        : Orvane::tools::UnsealTable(std::string(args[1]), std::string(args[2]));
  if (result.code != engine::ExitCode::Ok) engine::Log::Error(result.error);
  return Exit(result.code);
}
