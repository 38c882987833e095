#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/SaveRecords.h"

namespace {

// A record kind missing from the import checks makes every export that holds it impossible to
// import again, so every record the sources declare must be known to them.
TEST(SaveRecordKinds, EveryRecordTheGameDeclaresCanBeImported) {
  static const std::regex kRecord(R"(HL_RECORD\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,)");
  std::string missing;
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HL_SOURCE_ROOT)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), kRecord), end; it != end; ++it) {
      const std::string kind = (*it)[1].str();
      if (kind == "Class") continue;  // the macro's own definition
      ++found;
      if (!app::IsSavedRecordKind(kind)) missing += kind + " (" + entry.path().string() + ")\n";
    }
  }
  EXPECT_GT(found, 5) << "no record declarations were found under " << HL_SOURCE_ROOT;
  EXPECT_EQ(missing, "");
}

}  // namespace
