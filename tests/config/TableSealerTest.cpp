/*
 * Exercises sealing a JSON table and unsealing it again through real files in a temporary folder.
 * The round trip must give back the same bytes, and failures must come back as an exit code with
 * an error text. Bad input and an unwritable output carry different codes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "tools/TableSealer.h"

namespace {

using engine::ExitCode;
using Orvane::tools::SealTable;
using Orvane::tools::UnsealTable;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight away.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TableSealer, SealThenUnsealGivesTheSourceBack) {
  testing_support::TempDir dir;
  // The non-ASCII name and the closing newline would show any re-encoding or reformatting on the
  // way.
  const std::string source = "[{\"Level\":1,\"NeedLv\":\"{0,500}\",\"Name\":\"码头\"}]\n";
  Write(dir / "in.json", source);
  // The folder "out" does not exist yet, so sealing has to create it.
  ASSERT_EQ(SealTable(dir / "in.json", dir / "out/sealed.bytes").code, ExitCode::Ok);
  const std::string sealed = Read(dir / "out/sealed.bytes");
  EXPECT_EQ(sealed.find("Level"), std::string::npos);
  ASSERT_EQ(UnsealTable(dir / "out/sealed.bytes", dir / "back.json").code, ExitCode::Ok);
  EXPECT_EQ(Read(dir / "back.json"), source);
}

TEST(TableSealer, BadInputIsAConfigurationErrorAndWritesNothing) {
  testing_support::TempDir dir;
  Write(dir / "object.json", "{\"Level\":1}");
  Write(dir / "broken.json", "[{\"Level\":");
  Write(dir / "scalars.json", "[1,2]");
  Write(dir / "plain.bytes", "[{\"Level\":1}]");
  struct Case {
    bool seal;
    const char* in;
    const char* message;
  };
  const std::vector<Case> cases{
      {true, "missing.json", "cannot be read"},
      {true, "object.json", "is not a JSON array of rows"},
      {true, "broken.json", "is not JSON"},
      {true, "scalars.json", "row 1 is not an object"},
      {false, "missing.bytes", "cannot be read"},
      {false, "plain.bytes", "cannot be deciphered"},
  };
  // All cases share one output path, and nothing may exist there after each. The error must name
  // the input file as well as the cause.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const auto result =
        c.seal ? SealTable(dir / c.in, dir / "out") : UnsealTable(dir / c.in, dir / "out");
    EXPECT_EQ(result.code, ExitCode::Configuration);
    EXPECT_NE(result.error.find(c.in), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
  }
}

TEST(TableSealer, AnUnwritableOutputIsAnIoError) {
  testing_support::TempDir dir;
  // An empty array is accepted as a table, so the failure can only come from the output path.
  Write(dir / "in.json", "[]");
  Write(dir / "file", "");
  // "file" is a regular file, so no folder can be made beneath it.
  const auto result = SealTable(dir / "in.json", dir / "file/inside/out.bytes");
  EXPECT_EQ(result.code, ExitCode::Io);
  EXPECT_NE(result.error.find("cannot be written"), std::string::npos);
}

}  // namespace
