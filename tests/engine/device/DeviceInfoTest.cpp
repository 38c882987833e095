/*
 * Tests how machine details are read, mostly by passing fixed text to the parsers so that results
 * do not depend on the host. The parsers return no value when the text lacks the entry they look
 * for, which keeps an unknown apart from a zero. Locale handling goes from picking a variable to
 * deriving a language code, a language and its name. The last two tests touch the real machine and
 * the shared screen size.
 */
#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"

namespace {

using engine::DeviceInfo;
using engine::SystemLanguage;

// The fastest of the three clocks stands in the middle, so taking the first or last entry would be
// noticed. The 1.80GHz in the model name is no clock entry and must not be picked up.
constexpr std::string_view kX86CpuInfo =
    "processor\t: 0\n"
    "vendor_id\t: GenuineIntel\n"
    "model name\t: Intel(R) Core(TM) i7-8550U CPU @ 1.80GHz\n"
    "cpu MHz\t\t: 1992.002\n"
    "cache size\t: 8192 KB\n"
    "\n"
    "processor\t: 1\n"
    "cpu MHz\t\t: 2400.625\n"
    "flags\t\t: fpu vme de pse\n"
    "\n"
    "processor\t: 2\n"
    "cpu MHz\t\t: 800.000\n";

// ARM kernels list processors without any clock.
constexpr std::string_view kArmCpuInfo =
    "processor\t: 0\n"
    "BogoMIPS\t: 38.40\n"
    "Features\t: fp asimd evtstrm crc32 cpuid\n"
    "\n"
    "processor\t: 1\n"
    "BogoMIPS\t: 38.40\n"
    "\n"
    "Hardware\t: Qualcomm Technologies, Inc SM8150\n";

TEST(DeviceInfoTest, ReadsTheFastestClockAndTheProcessorCountFromCpuInfo) {
  // The highest entry, 2400.625, is rounded to the nearest whole number.
  EXPECT_EQ(DeviceInfo::ParseCpuInfoMHz(kX86CpuInfo), 2401);
  EXPECT_EQ(DeviceInfo::ParseCpuInfoCount(kX86CpuInfo), 3);
  // BogoMIPS is not accepted in place of a clock, so there is no speed to report, although the
  // processors can still be counted.
  EXPECT_EQ(DeviceInfo::ParseCpuInfoMHz(kArmCpuInfo), std::nullopt);
  EXPECT_EQ(DeviceInfo::ParseCpuInfoCount(kArmCpuInfo), 2);
  EXPECT_EQ(DeviceInfo::ParseCpuInfoCount(""), std::nullopt);
}

TEST(DeviceInfoTest, ReadsTheMaximumFrequencyFromCpuFreq) {
  // Kilohertz are divided by 1000 and rounded: 2841.6 becomes 2842. The line break at the end does
  // no harm.
  EXPECT_EQ(DeviceInfo::ParseCpuFreqKHz("2841600\n"), 2842);
  EXPECT_EQ(DeviceInfo::ParseCpuFreqKHz("1500000"), 1500);
  EXPECT_EQ(DeviceInfo::ParseCpuFreqKHz(""), std::nullopt);
  EXPECT_EQ(DeviceInfo::ParseCpuFreqKHz("unknown"), std::nullopt);
}

TEST(DeviceInfoTest, ReadsTheTotalMemoryFromMemInfo) {
  // The kB figure is divided by 1024: 3866624 / 1024 is exactly 3776. The other entries must not
  // be mistaken for the total.
  EXPECT_EQ(DeviceInfo::ParseMemInfoMB("MemTotal:        3866624 kB\n"
                                       "MemFree:          262144 kB\n"
                                       "MemAvailable:    1048576 kB\n"),
            3776);
  EXPECT_EQ(DeviceInfo::ParseMemInfoMB("MemFree: 1024 kB\n"), std::nullopt);
}

TEST(DeviceInfoTest, TakesTheMessagesLocaleFromTheFirstSetVariable) {
  EXPECT_EQ(DeviceInfo::PickLocale("fr_FR.UTF-8", "de_DE", "en_US"), "fr_FR.UTF-8");
  // A variable that is set but empty counts as not set, just like a null one, and the next is
  // tried.
  EXPECT_EQ(DeviceInfo::PickLocale("", "zh_CN.UTF-8", "en_US"), "zh_CN.UTF-8");
  EXPECT_EQ(DeviceInfo::PickLocale(nullptr, nullptr, "ja_JP"), "ja_JP");
  EXPECT_EQ(DeviceInfo::PickLocale(nullptr, "", nullptr), "");
}

TEST(DeviceInfoTest, NamesTheLanguageOfALocale) {
  // Chinese is told apart by region (TW) or script (Hant), and stays plain Chinese when neither is
  // given. Letter case, encoding and modifier do not matter. C and POSIX have no language code,
  // whereas tlh keeps its code even though no listed language matches it.
  const struct {
    std::string_view locale;
    std::string_view code;
    SystemLanguage language;
    std::string_view name;
  } cases[] = {
      {"zh_CN.UTF-8", "zh", SystemLanguage::ChineseSimplified, "ChineseSimplified"},
      {"zh_TW.Big5", "zh", SystemLanguage::ChineseTraditional, "ChineseTraditional"},
      {"zh-Hant-HK", "zh", SystemLanguage::ChineseTraditional, "ChineseTraditional"},
      {"zh", "zh", SystemLanguage::Chinese, "Chinese"},
      {"en_US.UTF-8", "en", SystemLanguage::English, "English"},
      {"EN_gb", "en", SystemLanguage::English, "English"},
      {"de_DE@euro", "de", SystemLanguage::German, "German"},
      {"pt_BR", "pt", SystemLanguage::Portuguese, "Portuguese"},
      {"C.UTF-8", "", SystemLanguage::Unknown, "Unknown"},
      {"POSIX", "", SystemLanguage::Unknown, "Unknown"},
      {"", "", SystemLanguage::Unknown, "Unknown"},
      {"tlh_XX", "tlh", SystemLanguage::Unknown, "Unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::LanguageCodeOfLocale(c.locale), c.code) << c.locale;
    EXPECT_EQ(engine::LanguageOfLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(engine::SystemLanguageName(engine::LanguageOfLocale(c.locale)), c.name) << c.locale;
  }
}

TEST(DeviceInfoTest, ProbesThisMachine) {
  const DeviceInfo info = DeviceInfo::Probe();
  // The host is not known here, so only lower bounds can be checked. The screen size does not come
  // from the host and is exact.
  EXPECT_GE(info.processorCount, 1);
  EXPECT_GT(info.systemMemoryMB, 0);
  EXPECT_EQ(info.screenWidth, 1080);
  EXPECT_EQ(info.screenHeight, 1920);
  EXPECT_EQ(info.appVersion, engine::Application::Version());
  EXPECT_FALSE(info.appVersion.empty());
}

TEST(DeviceInfoTest, TheWindowLayerSetsTheScreenSize) {
  DeviceInfo::SetScreenSize(720, 1280);
  EXPECT_EQ(DeviceInfo::Current().screenWidth, 720);
  EXPECT_EQ(DeviceInfo::Current().screenHeight, 1280);
  // The size is shared by the process; putting it back keeps the probe test's 1080 by 1920 true if
  // it runs later.
  DeviceInfo::SetScreenSize(1080, 1920);
}

}  // namespace
