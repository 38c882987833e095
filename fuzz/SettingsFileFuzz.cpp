// The settings file of --settings, against declarations of each kind of value.
#include <unistd.h>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/Settings.h"

// Writes the input to a file, loads it over settings declared once per process, and reads three of
// them back by type. The getters run even when the load is refused. Overrides are dropped at the
// end so that the next input starts from the defaults.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  // The process id keeps fuzzers running side by side out of each other's file.
  static const std::string file = "/tmp/harborland-fuzz-settings-" + std::to_string(getpid());
  static bool declared = false;
  if (!declared) {
    declared = true;
    engine::Settings::Declare({"fz_text", "", "a text", nullptr});
    engine::Settings::Declare(
        {"fz_number", 1, "a number from 1 to 9", [](const engine::Json& v, std::string& why) {
           if (v.get<double>() >= 1 && v.get<double>() <= 9) return true;
           why = "out of range";
           return false;
         }});
    engine::Settings::Declare({"fz_flag", false, "a flag", nullptr});
    engine::Settings::Declare({"fz_object", engine::Json::object(), "an object", nullptr});
  }
  // The unnamed stream closes at the end of this statement, so the input is written out before
  // LoadFile opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Settings::LoadFile(file);
  engine::Settings::GetString("fz_text");
  engine::Settings::GetNumber("fz_number");
  engine::Settings::GetBool("fz_flag");
  engine::Settings::ResetOverrides();
  return 0;
}
