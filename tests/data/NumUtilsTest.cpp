/*
 * Covers the ways between text and BigNumber: the unit table, the readers for "{unit,value}" lists
 * and the display texts. Parse is lenient, skipping a pair it cannot use and adding up the rest,
 * while TryParse refuses the whole text and leaves its output as it was. ToStringWithoutUnit
 * writes a form both can read back. The display texts keep only a few digits, so they do not lead
 * back to the amount.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"
#include "engine/core/Log.h"

namespace {

using Orvane::BigNumber;
using Orvane::NumUtils;

TEST(NumUtilsTest, UnitTableHasFiftySevenNames) {
  // The index of a name is the index of its group, so the table needs one name for each of the 57
  // groups: five up to T, then aa to zz from 5 and AA to ZZ from 31.
  ASSERT_EQ(NumUtils::TB.size(), 57u);
  EXPECT_EQ(NumUtils::TB[0], "");
  EXPECT_EQ(NumUtils::TB[4], "T");
  EXPECT_EQ(NumUtils::TB[5], "aa");
  EXPECT_EQ(NumUtils::TB[10], "ff");
  EXPECT_EQ(NumUtils::TB[30], "zz");
  EXPECT_EQ(NumUtils::TB[31], "AA");
  EXPECT_EQ(NumUtils::TB[56], "ZZ");
  EXPECT_EQ(NumUtils::GetGoldName(2), "M");
}

struct ParseCase {
  std::string text;
  std::vector<float> groups;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsPairListText) {
  BigNumber n = NumUtils::Parse(GetParam().text);
  EXPECT_EQ(n.GetData(), GetParam().groups) << GetParam().text;
  EXPECT_EQ(n.sign, 1);
}

// A unit may be an index, a name after t, or an index after t: {1,2.5}, {tK,2.5} and {t1,2.5} are
// all 2500. Units such as x, tq or -3 count as group 0, but the pair with ttK is skipped. Pairs
// are added, so {0,999},{0,1} is 1000. What remains below one unit is cut: {0,12.7} gives 12, and
// {tK,0.0009} is 0.9 and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseTest,
    testing::Values(ParseCase{"{0,500}", {500}}, ParseCase{"{0,1500}", {500, 1}},
                    ParseCase{"{tK,2.5}", {500, 2}}, ParseCase{"{1,2.5}", {500, 2}},
                    ParseCase{"{t1,2.5}", {500, 2}}, ParseCase{"{taa,1}", {0, 0, 0, 0, 0, 1}},
                    ParseCase{"[{tM,1.5},{tK,20}]", {0, 520, 1}},
                    ParseCase{"[ { tM , 1.5 } , { tK , 20 } ]", {0, 520, 1}},
                    ParseCase{"[{tK,2},{0,500}]", {500, 2}}, ParseCase{"{0,0}", {0}},
                    ParseCase{"{2,0}", {0}}, ParseCase{"{2,1.5}", {0, 500, 1}},
                    ParseCase{"{0,12.7}", {12}}, ParseCase{"{t,7}", {7}}, ParseCase{"{-3,7}", {7}},
                    ParseCase{"{x,7}", {7}}, ParseCase{"{tq,7}", {7}},
                    ParseCase{"{ttK,7},{0,1}", {1}}, ParseCase{"{tK,2.3}", {300, 2}},
                    ParseCase{"{0,999},{0,1}", {0, 1}}, ParseCase{"", {}}, ParseCase{"[]", {}},
                    ParseCase{"{5}", {}},
                    // Fractions of upper groups are carried down, not dropped.
                    ParseCase{"{tK,0.5}", {500}}, ParseCase{"{tM,1.0005}", {500, 0, 1}},
                    ParseCase{"{tK,2.25}", {250, 2}}, ParseCase{"{tK,0.0009}", {0}},
                    ParseCase{"{0,1E3}", {0, 1}}, ParseCase{"{tK,+2}", {0, 2}},
                    ParseCase{"{tT,0.000000000001}", {1}},
                    ParseCase{"{0,1e39}", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
                    ParseCase{"{0,-5},{0,7}", {7}}, ParseCase{"{0,-0}", {0}}));

TEST(NumUtilsTest, ParseSkipsAValueThatIsNotANumber) {
  engine::LogCapture log;
  BigNumber n = NumUtils::Parse("{0,abc},{tK,1}");
  // The bad pair does not end the reading; the thousand after it still counts.
  EXPECT_EQ(n.GetData(), (std::vector<float>{0, 1}));
  EXPECT_TRUE(log.Contains("abc"));
}

TEST(NumUtilsTest, ParseSkipsANegativeValue) {
  engine::LogCapture log;
  BigNumber n = NumUtils::Parse("{0,-5},{tK,1}");
  // The negative pair is left out, not subtracted, so the result is 1000 and not 995.
  EXPECT_EQ(n.GetData(), (std::vector<float>{0, 1}));
  EXPECT_TRUE(log.Contains("negative"));
}

TEST(NumUtilsTest, ParseKeepsAmountsBeyondTheUnitTableAtTheLargest) {
  // Different ways past the top: index 57 is one beyond the last unit, 1000 in ZZ carries out of
  // it, and 1e171 is 1000^57. Each has to end at the largest value with a single log line.
  for (const char* text : {"{57,2}", "{tZZ,1000}", "{0,1e171}", "{2000000000,1}", "{0,1e99999}"}) {
    engine::LogCapture log;
    BigNumber n = NumUtils::Parse(text);
    EXPECT_EQ(n, BigNumber::Largest()) << text;
    EXPECT_EQ(log.Count("beyond the largest"), 1u) << text;
  }
  BigNumber below = NumUtils::Parse("{tZZ,999.9}");
  EXPECT_EQ(below.Count(), 57u);
  // 999.9 in the top unit still fits, and its 0.9 moves down one group as 900.
  EXPECT_EQ(below.Whole(55), 900u);
  // Zero stays zero even in a unit beyond the table, so the ceiling depends on the amount and not
  // on the unit alone.
  EXPECT_EQ(NumUtils::Parse("{57,0}").GetData(), (std::vector<float>{0}));
}

struct StrictCase {
  std::string text;
  bool readable;
  // Compared only when the text is readable.
  std::vector<float> groups;
};

class TryParseTest : public testing::TestWithParam<StrictCase> {};

TEST_P(TryParseTest, ReportsWhetherTheTextIsAnAmount) {
  // Starts at 77 so that a refused text can be seen to leave the number untouched.
  BigNumber n(77);
  EXPECT_EQ(NumUtils::TryParse(GetParam().text, n), GetParam().readable) << GetParam().text;
  if (GetParam().readable) {
    EXPECT_EQ(n.GetData(), GetParam().groups) << GetParam().text;
    // Where the strict reader accepts a text, both readers have to agree on the amount.
    EXPECT_EQ(n, NumUtils::Parse(GetParam().text)) << GetParam().text;
  } else {
    EXPECT_EQ(n, BigNumber(77)) << GetParam().text;
  }
}

// Refuses much that Parse forgives, such as unknown units, a missing or trailing comma and an
// unclosed bracket. An empty text is no amount, but "[]" is one without groups. The four-field
// form that ShortenFloatValue writes is refused as well, because a pair has exactly two fields.
INSTANTIATE_TEST_SUITE_P(
    Forms, TryParseTest,
    testing::Values(StrictCase{"{0,500}", true, {500}},
                    StrictCase{"[{tK,2},{0,500}]", true, {500, 2}},
                    StrictCase{" [ { tM , 1.5 } , { tK , 20 } ] ", true, {0, 520, 1}},
                    StrictCase{"{1,2.5},{t,3}", true, {503, 2}},
                    StrictCase{"{t2,1}", true, {0, 0, 1}},
                    StrictCase{"{taa,1}", true, {0, 0, 0, 0, 0, 1}}, StrictCase{"{0,0}", true, {0}},
                    StrictCase{"[]", true, {}}, StrictCase{"[ ]", true, {}},
                    StrictCase{"{tK,0.5}", true, {500}}, StrictCase{"{0,1e3}", true, {0, 1}},
                    StrictCase{"", false, {}}, StrictCase{"   ", false, {}},
                    StrictCase{"{0,abc}", false, {}}, StrictCase{"{0,-5}", false, {}},
                    StrictCase{"{-3,7}", false, {}}, StrictCase{"{x,7}", false, {}},
                    StrictCase{"{tq,7}", false, {}}, StrictCase{"{ttK,7}", false, {}},
                    StrictCase{"{5}", false, {}}, StrictCase{"{0,5,7}", false, {}},
                    StrictCase{"[{0,1},]", false, {}}, StrictCase{"{0,1}{0,2}", false, {}},
                    StrictCase{"[{0,1}", false, {}}, StrictCase{"{0,1}]", false, {}},
                    StrictCase{"{0,inf}", false, {}}, StrictCase{"{0,nan}", false, {}},
                    StrictCase{"{0,}", false, {}}, StrictCase{"{,5}", false, {}},
                    StrictCase{"{0,+5}", false, {}}, StrictCase{"{0,1e}", false, {}},
                    StrictCase{"[{1,2.5,tK,K}]", false, {}}, StrictCase{"{}", false, {}}));

TEST(NumUtilsTest, SplitStringDropsBracketsAndBraces) {
  // The commas between pairs go with the brackets, while the comma inside a pair stays to separate
  // unit from value.
  EXPECT_EQ(NumUtils::SplitString("[{tM,1.5},{tK,20}]"),
            (std::vector<std::string>{"tM,1.5", "tK,20"}));
}

TEST(NumUtilsTest, WrittenTextReadsBack) {
  // The text runs from the top group down, the reverse of the stored order.
  EXPECT_EQ(BigNumber(2500).ToStringWithoutUnit(), "[{tK,2},{0,500}]");
  EXPECT_EQ(BigNumber().ToStringWithoutUnit(), "[]");
  EXPECT_EQ(BigNumber(7).ToStringWithoutUnit(), "[{0,7}]");
  for (int value : {1, 999, 1000, 2500, 123456789, 2000000000}) {
    BigNumber n(value);
    EXPECT_EQ(NumUtils::Parse(n.ToStringWithoutUnit()), n) << value;
  }
  // Only group 0 holds a fraction, and its text is the whole part.
  BigNumber fractional;
  fractional.SetData(std::vector<float>{12.75f, 2.25f});
  // The 0.25 of group 1 moves down as 250, so group 0 is 262.75 and is written as 262.
  EXPECT_EQ(fractional.ToStringWithoutUnit(), "[{tK,2},{0,262}]");
  EXPECT_EQ(BigNumber::Largest().ToStringWithoutUnit().substr(0, 21), "[{tZZ,999},{tYY,999},");
  EXPECT_EQ(NumUtils::Parse(BigNumber::Largest().ToStringWithoutUnit()), BigNumber::Largest());
}

struct DisplayCase {
  std::vector<float> groups;
  std::string simple;
};

class DisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTest, ShortTextTruncatesToOneDecimal) {
  BigNumber n;
  n.SetData(GetParam().groups);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(n), GetParam().simple);
}

// Digits are cut, not rounded: 1999 shows as 1.9K and 999.99 as 999. A decimal of zero is left
// out, so 1099000 is "1M" while 1100000 is "1.1M".
INSTANTIATE_TEST_SUITE_P(
    Values, DisplayTest,
    testing::Values(DisplayCase{{500}, "500"}, DisplayCase{{234, 1}, "1.2K"},
                    DisplayCase{{999, 1}, "1.9K"}, DisplayCase{{999, 999}, "999.9K"},
                    DisplayCase{{0, 0, 5}, "5M"}, DisplayCase{{12.7f}, "12"},
                    DisplayCase{{300, 2}, "2.3K"}, DisplayCase{{}, "0"},
                    DisplayCase{{0, 0, 0, 0, 0, 345}, "345aa"}, DisplayCase{{999.99f}, "999"},
                    DisplayCase{{0, 0, 2.3f}, "2.3M"}, DisplayCase{{0, 99, 1}, "1M"},
                    DisplayCase{{0, 100, 1}, "1.1M"}));

TEST(NumUtilsTest, TaskWindowTextRoundsToTwoDecimals) {
  EXPECT_EQ(NumUtils::ToNormalValue(BigNumber(1500)), "1.5K");
  // One decimal more than the short text, which shows 1234 as 1.2K.
  EXPECT_EQ(NumUtils::ToNormalValue(BigNumber(1234)), "1.23K");
  EXPECT_EQ(NumUtils::ToNormalValue(BigNumber(999)), "999");
  EXPECT_EQ(NumUtils::ToNormalValue(BigNumber()), "0");
}

TEST(NumUtilsTest, FormatNumRoundsHalfToEven) {
  EXPECT_EQ(NumUtils::FormatNum("1.2300000190734863"), "1.23");
  EXPECT_EQ(NumUtils::FormatNum("2.5"), "2.5");
  // 0.125 is exact in binary, so it is a true tie between 0.12 and 0.13, and the even last digit
  // wins.
  EXPECT_EQ(NumUtils::FormatNum("0.125"), "0.12");
  // Text that is not a number gives "0" instead of failing.
  EXPECT_EQ(NumUtils::FormatNum("abc"), "0");
}

TEST(NumUtilsTest, GetGoldStringTakesValueAndUnit) {
  EXPECT_EQ(NumUtils::GetGoldString("[{1,2.5,tK,K}]", 1), "2.5");
  // Index 2 gives the unit name without its leading t, which is empty for group 0.
  EXPECT_EQ(NumUtils::GetGoldString("[{1,2.5,tK,K}]", 2), "K");
  EXPECT_EQ(NumUtils::GetGoldString("[{0,999,t,}]", 2), "");
  EXPECT_EQ(NumUtils::GetGoldString2(""), "");
}

TEST(NumUtilsTest, LongIntStringKeepsTheTopTwoGroups) {
  // The groups of 7456123 are {123, 456, 7}. The top two are written as 7456 and the lowest
  // becomes three zeros, so the text has the right length but not the last digits.
  EXPECT_EQ(NumUtils::ToLongIntString(BigNumber(7456123)), "7456000");
  EXPECT_EQ(NumUtils::ToLongIntString(BigNumber(999)), "999");
  EXPECT_EQ(NumUtils::ToLongIntString(BigNumber()), "0");
  EXPECT_EQ(NumUtils::ToLongIntString(NumUtils::Parse("{tT,5}")), "5000000000000");
}

TEST(NumUtilsTest, NumberTextsUseTheGeneralFormat) {
  EXPECT_EQ(NumUtils::DoubleToString(2.5), "2.5");
  EXPECT_EQ(NumUtils::DoubleToString(7456000.0), "7456000");
  // Large and small values switch to an exponent with a sign and at least two digits. Floats
  // switch much earlier than doubles: 12345678 is already written with one.
  EXPECT_EQ(NumUtils::DoubleToString(1e15), "1E+15");
  EXPECT_EQ(NumUtils::DoubleToString(0.001), "0.001");
  EXPECT_EQ(NumUtils::DoubleToString(1.5e-7), "1.5E-07");
  EXPECT_EQ(NumUtils::FloatToString(1.9f), "1.9");
  EXPECT_EQ(NumUtils::FloatToString(12345678.0f), "1.2345678E+07");
}

}  // namespace
