/*
 * Holds the real source tree to the module manifest and tries the rules themselves on a tiny tree.
 * The first test reads the manifest, collects the includes under the source root and expects two
 * empty problem lists. The SmallTree tests write a few files and a manifest into a temporary
 * folder, add or overwrite a file to break one rule, and compare the reported text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "IncludeRules.h"
#include "support/TestSupport.h"

namespace layout {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error; the module count check below
// catches that for the manifest.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces a file that already exists, which the unused dependency test relies on. The temporary
// stream closes at the end of its statement, so the text is on disk before the tree is read.
void WriteFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// Comparing one joined string with "" makes a failing test print the whole list of problems.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(IncludeDirection, EveryIncludeOfTheTreeFollowsTheDeclaredModules) {
  const fs::path root = HL_SOURCE_ROOT;
  const ModuleMap modules = ModuleMap::Parse(ReadFile(HL_MODULE_MANIFEST));
  ASSERT_GT(modules.Modules().size(), 10u) << "the module manifest is missing or empty";
  const auto includes = CollectIncludes(root);
  EXPECT_EQ(Joined(WrongIncludes(modules, includes, root)), "");
  EXPECT_EQ(Joined(UnusedDependencies(modules, includes, root)), "");
}

// A small tree of three modules: low, mid (depends on low) and top (depends on mid), plus one
// layer "views" whose modules top reaches as a whole.
class SmallTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = dir_.Path() / "src";
    // The columns are name, layer, folders, excluded folders and dependencies. No module is called
    // "views", so in top's row that word is taken as a layer and resolves to the module view.
    manifest_ = "low|engine|" + (root_ / "low").string() + "||\n" + "mid|game|" +
                (root_ / "mid").string() + "|" + (root_ / "mid/extra").string() + "|low\n" +
                "extra|game|" + (root_ / "mid/extra").string() + "||\n" + "top|app|" +
                (root_ / "top").string() + "||mid,views\n" + "view|views|" +
                (root_ / "view").string() + "||\n";
    WriteFile(root_ / "low/Low.h", "#pragma once\n");
    WriteFile(root_ / "mid/Mid.h", "#pragma once\n#include \"low/Low.h\"\n");
    WriteFile(root_ / "mid/extra/Extra.h", "#pragma once\n");
    WriteFile(root_ / "view/View.h", "#pragma once\n");
    // Top does not declare low, but reaches it through mid. The angle-bracket include is not
    // matched, and the generated header exists nowhere in the tree, so neither yields an entry.
    WriteFile(root_ / "top/Top.cpp",
              "#include \"mid/Mid.h\"\n#include \"low/Low.h\"\n#include \"view/View.h\"\n"
              "#include <vector>\n#include \"generated/Missing.h\"\n");
  }

  std::vector<std::string> Wrong() {
    return WrongIncludes(ModuleMap::Parse(manifest_), CollectIncludes(root_), root_);
  }

  testing_support::TempDir dir_;
  fs::path root_;
  std::string manifest_;
};

TEST_F(SmallTree, AcceptsIncludesDownTheDependencies) { EXPECT_EQ(Joined(Wrong()), ""); }

TEST_F(SmallTree, RejectsAnIncludeAgainstTheDirection) {
  WriteFile(root_ / "low/Bad.cpp", "#include \"low/Low.h\"\n#include \"mid/Mid.h\"\n");
  const auto wrong = Wrong();
  ASSERT_EQ(wrong.size(), 1u) << Joined(wrong);
  EXPECT_EQ(wrong[0],
            "low/Bad.cpp:2: module low includes mid/Mid.h of module mid, which it does not "
            "depend on");
}

TEST_F(SmallTree, TellsAnExcludedFolderFromItsParent) {
  // mid/extra is its own module, which mid does not declare.
  WriteFile(root_ / "mid/Uses.cpp", "#include \"mid/extra/Extra.h\"\n");
  const auto wrong = Wrong();
  ASSERT_EQ(wrong.size(), 1u) << Joined(wrong);
  EXPECT_NE(wrong[0].find("of module extra"), std::string::npos) << wrong[0];
}

TEST_F(SmallTree, ReportsFilesThatNoModuleOwns) {
  WriteFile(root_ / "stray/Stray.cpp", "#include \"low/Low.h\"\n");
  EXPECT_EQ(Joined(Wrong()), "stray/Stray.cpp belongs to no module\n");
}

TEST_F(SmallTree, ReportsADeclaredDependencyThatNothingNeeds) {
  const ModuleMap modules = ModuleMap::Parse(manifest_);
  // top needs mid (it includes it); low comes through mid. mid needs low.
  EXPECT_EQ(Joined(UnusedDependencies(modules, CollectIncludes(root_), root_)), "");
  // Now mid includes nothing and top includes only view, which mid does not lead to, so both
  // declarations are idle. The layer "views" is not judged at all.
  WriteFile(root_ / "mid/Mid.h", "#pragma once\n");
  WriteFile(root_ / "top/Top.cpp", "#include \"view/View.h\"\n");
  EXPECT_EQ(Joined(UnusedDependencies(modules, CollectIncludes(root_), root_)),
            "module mid declares low but includes nothing of it\n"
            "module top declares mid but includes nothing of it\n");
}

}  // namespace
}  // namespace layout
