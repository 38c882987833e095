/*
 * Checks the two steps that turn a configuration table into typed data: MapRow reads one JSON
 * object into a row, and LoadDataListToClass turns a list of rows into one vector per column,
 * indexed by level. Both find their data by the names that a struct lists in Columns(), each tied
 * to a member pointer. The inputs are built in memory, so the tests need no files or caches.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigError.h"
#include "config/TableColumns.h"

namespace {

using Orvane::Column;

// Level and Extra have no counterpart in Levels, so the tests also show that unmatched row columns
// are left out without an error.
struct Row {
  int Level = 0;
  std::string Cost;
  int Value = 0;
  std::vector<int> Extra;

  static constexpr auto Columns() {
    return std::tuple{Column{"Level", &Row::Level}, Column{"Cost", &Row::Cost},
                      Column{"Value", &Row::Value}, Column{"Extra", &Row::Extra}};
  }
};

struct Levels {
  std::vector<std::string> Cost;
  std::vector<int> Value;

  static constexpr auto Columns() {
    return std::tuple{Column{"Cost", &Levels::Cost}, Column{"Value", &Levels::Value}};
  }
};

struct WrongLevels {
  std::vector<int> Cost;  // the row's Cost is a text column

  static constexpr auto Columns() { return std::tuple{Column{"Cost", &WrongLevels::Cost}}; }
};

// The first row is stored twice so that a level works directly as an index: three rows give four
// elements, and Cost[2] is level 2's {0,20}.
TEST(LoadDataListToClass, ElementZeroRepeatsLevelOne) {
  const std::vector<Row> rows{{1, "{0,10}", 5, {}}, {2, "{0,20}", 6, {}}, {3, "{0,40}", 7, {}}};
  const Levels levels = Orvane::LoadDataListToClass<Levels>(rows);
  EXPECT_EQ(levels.Cost, (std::vector<std::string>{"{0,10}", "{0,10}", "{0,20}", "{0,40}"}));
  EXPECT_EQ(levels.Value, (std::vector<int>{5, 5, 6, 7}));
}

TEST(LoadDataListToClass, MinusOneEndsOnlyItsOwnColumn) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::vector<std::string> cost;
    std::vector<int> value;
  };
  // A -1 drops its own row and the later ones from that column: Value 5, 6, -1, 8 gives {5, 5, 6},
  // while Cost keeps its four rows plus the copy. Text is compared whole after trimming spaces, so
  // " -1 " ends a column and "-1x" does not. The vectors of one Levels can therefore differ in
  // length.
  const std::vector<Case> cases{
      {"integer -1 in the third row",
       {{1, "{0,1}", 5, {}}, {2, "{0,2}", 6, {}}, {3, "{0,3}", -1, {}}, {4, "{0,4}", 8, {}}},
       {"{0,1}", "{0,1}", "{0,2}", "{0,3}", "{0,4}"},
       {5, 5, 6}},
      {"text -1 in the third row",
       {{1, "{0,1}", 5, {}}, {2, "{0,2}", 6, {}}, {3, "-1", 7, {}}, {4, "{0,4}", 8, {}}},
       {"{0,1}", "{0,1}", "{0,2}"},
       {5, 5, 6, 7, 8}},
      {"text -1 with spaces",
       {{1, "{0,1}", 5, {}}, {2, " -1 ", 6, {}}},
       {"{0,1}", "{0,1}"},
       {5, 5, 6}},
      {"texts that only contain -1 go on",
       {{1, "{0,1}", 5, {}}, {2, "-1x", 6, {}}, {3, "{0,-1}", 7, {}}},
       {"{0,1}", "{0,1}", "-1x", "{0,-1}"},
       {5, 5, 6, 7}},
      {"-1 in the first row keeps only the copy", {{1, "-1", 5, {}}}, {"-1"}, {5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Levels levels = Orvane::LoadDataListToClass<Levels>(c.rows);
    EXPECT_EQ(levels.Cost, c.cost);
    EXPECT_EQ(levels.Value, c.value);
  }
}

TEST(LoadDataListToClass, LevelsColumnWithoutMatchingRowColumnIsAnError) {
  const std::vector<Row> rows{{1, "{0,1}", 5, {}}};
  EXPECT_THROW(Orvane::LoadDataListToClass<WrongLevels>(rows), Orvane::ConfigError);
}

TEST(MapRow, ReadsColumnsByNameAndIgnoresOthers) {
  const auto json = engine::Json::parse(
      R"({"Extra":[1,2],"Value":7,"Cost":"{0,9}","Level":3,"Comment":"ignored"})");
  const Row row = Orvane::MapRow<Row>(json, 0);
  EXPECT_EQ(row.Level, 3);
  EXPECT_EQ(row.Cost, "{0,9}");
  EXPECT_EQ(row.Value, 7);
  EXPECT_EQ(row.Extra, (std::vector<int>{1, 2}));
}

TEST(MapRow, RejectsRowsOfTheWrongShape) {
  struct Case {
    const char* json;
    const char* message;
  };
  // MapRow gets index 1 and the messages count from one, hence "row 2". Numbers are not converted
  // to fit: 3.5 and 9999999999, which is beyond a 32-bit int, are both rejected.
  const std::vector<Case> cases{
      {R"({"Cost":"{0,9}","Value":7,"Extra":[]})", "row 2 lacks column \"Level\""},
      {R"({"Level":"3","Cost":"{0,9}","Value":7,"Extra":[]})",
       "row 2 column \"Level\" is not an integer"},
      {R"({"Level":3.5,"Cost":"{0,9}","Value":7,"Extra":[]})",
       "row 2 column \"Level\" is not an integer"},
      {R"({"Level":3,"Cost":9,"Value":7,"Extra":[]})", "row 2 column \"Cost\" is not a text"},
      {R"({"Level":3,"Cost":"{0,9}","Value":7,"Extra":[1,"2"]})",
       "row 2 column \"Extra\" is not a list of integers"},
      {R"({"Level":3,"Cost":"{0,9}","Value":9999999999,"Extra":[]})",
       "row 2 column \"Value\" is not an integer"},
      {R"([1,2])", "row 2 is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      Orvane::MapRow<Row>(engine::Json::parse(c.json), 1);
      // Without this, a row accepted by mistake would pass, since the message is compared in the
      // catch block.
      ADD_FAILURE() << "no error";
    } catch (const Orvane::ConfigError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
