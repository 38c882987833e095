/*
 * Tests how the channel description is built: defaults first, then the shipped file, then the
 * "channel" setting on top, member by member. Load runs the whole chain, while Apply lays one JSON
 * object over an existing ChannelData and reports problems under the given source name. A bad
 * member costs a log line and leaves its old value, so loading still yields a usable description.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"
#include "services/ChannelFile.h"
#include "support/TestSupport.h"

namespace {

using Orvane::ChannelData;
using Orvane::ChannelFile;

class ChannelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChannelFile::DeclareSettings();
    // Settings and the resource root are shared by the whole process, so each test begins without
    // overrides and with the real resource directory.
    engine::Settings::ResetOverrides();
    engine::Resources::SetRoot(testing_support::ResourceDir());
  }
  void TearDown() override { engine::Settings::ResetOverrides(); }
};

TEST_F(ChannelFileTest, ShippedDescriptionAsksForConsentAndNoPermissions) {
  engine::LogCapture log;
  const ChannelData data = ChannelFile::Load();
  EXPECT_TRUE(data.channel.ShowPrivacy());
  EXPECT_FALSE(data.channel.ShowPermission());
  EXPECT_TRUE(data.channel.IsNewHand());
  EXPECT_EQ(data.channel.LocalizeType, Orvane::LocaliztionType::Auto);
  EXPECT_EQ(data.channelID.BMSChannel, "Quillon");
  EXPECT_FALSE(data.channelID.RewardAdCode.empty());
  EXPECT_FALSE(data.switchs.NoAds());
  // A missing file would log a line with these words, so their absence shows that the values came
  // from the shipped file.
  EXPECT_FALSE(log.Contains("channel file"));
}

TEST_F(ChannelFileTest, SettingOverridesMemberByMember) {
  // The override names three members in two groups. The checks on IsNewHand and BMSChannel show
  // that a group given in part does not wipe its other members, and that groups left out stay as
  // shipped.
  ASSERT_TRUE(engine::Settings::Set(
      "channel", engine::Json::parse(R"({"Channel":{"showPrivacy":false,"LocalizeType":"enOnly"},
                                         "SwitchConfig":{"noAds":true}})")));
  const ChannelData data = ChannelFile::Load();
  EXPECT_FALSE(data.channel.ShowPrivacy());
  EXPECT_EQ(data.channel.LocalizeType, Orvane::LocaliztionType::enOnly);
  EXPECT_TRUE(data.switchs.NoAds());
  EXPECT_TRUE(data.channel.IsNewHand());
  EXPECT_EQ(data.channelID.BMSChannel, "Quillon");
}

TEST_F(ChannelFileTest, EnumerationsTakeNamesOrNumbers) {
  ChannelData data;
  // Country comes as the number 1 and the other two as names, so both spellings pass through the
  // same call.
  ChannelFile::Apply(engine::Json::parse(R"({"Channel":{"Country":1,"StoreType":"AppStore"},
                                             "GameSwiths":{"adStage":"clickGold"}})"),
                     "test", data);
  EXPECT_EQ(data.channel.Country, Orvane::Countrys::overSeas);
  EXPECT_EQ(data.channel.StoreType, Orvane::StoreTypes::AppStore);
  EXPECT_EQ(data.gameSwiths.adStage, Orvane::AdStages::clickGold);
}

TEST_F(ChannelFileTest, WrongMembersCostOneLineEachAndKeepTheirDefaults) {
  struct Case {
    const char* json;
    const char* line;
  };
  // Each case holds one mistake: a wrong type, an unknown name, a fraction for a whole number, a
  // list for an object, a misspelt member, or a root that is no object.
  const Case cases[] = {
      {R"({"Channel":{"showPrivacy":"yes"}})",
       "test: \"Channel.showPrivacy\" must be true or false; the default stays"},
      {R"({"Channel":{"LocalizeType":"fr"}})",
       "test: \"Channel.LocalizeType\" must be one of zhOnly enOnly auto; the default stays"},
      {R"({"ChannelID":{"RewardAdCode":"x"}})",
       "test: \"ChannelID.RewardAdCode\" must be a list of texts; the default stays"},
      {R"({"ChannelID":{"TrackerDefine":1.5}})",
       "test: \"ChannelID.TrackerDefine\" must be a whole number; the default stays"},
      {R"({"SwitchConfig":[]})", "test: \"SwitchConfig\" must be an object; its defaults stay"},
      {R"({"Channel":{"showPrivcy":false}})", "test: unknown member \"Channel.showPrivcy\""},
      {R"([1])", "test: the channel description must be a JSON object; the defaults stay"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    ChannelData data;
    // Set before the call and checked after it, this shows that Apply keeps what the caller
    // already had and does not start again from fresh defaults.
    data.channel.isNewHand = false;
    ChannelFile::Apply(engine::Json::parse(c.json), "test", data);
    // The exact count matters as much as the text: one mistake must not set off further messages.
    EXPECT_EQ(log.Lines().size(), 1u) << c.json;
    EXPECT_TRUE(log.Contains(c.line)) << c.json;
    const ChannelData defaults;
    EXPECT_EQ(data.channel.showPrivacy, defaults.channel.showPrivacy);
    EXPECT_EQ(data.channel.LocalizeType, defaults.channel.LocalizeType);
    EXPECT_EQ(data.channelID.RewardAdCode, defaults.channelID.RewardAdCode);
    EXPECT_EQ(data.channelID.TrackerDefine, defaults.channelID.TrackerDefine);
    EXPECT_FALSE(data.channel.isNewHand);
  }
}

TEST_F(ChannelFileTest, MissingFileKeepsTheDefaults) {
  testing_support::TempDir empty;
  // Clearing comes before the new root, so that a description loaded by an earlier test cannot
  // stand in for the missing file.
  engine::Resources::Clear();
  engine::Resources::SetRoot(empty.Path());
  engine::LogCapture log;
  const ChannelData data = ChannelFile::Load();
  EXPECT_TRUE(log.Contains("channel file Channel/Channel is missing; the defaults stay"));
  EXPECT_TRUE(data.channel.ShowPrivacy());
  // The temporary directory goes away when the test ends, so the shared root must not be left
  // pointing at it.
  engine::Resources::Clear();
  engine::Resources::SetRoot(testing_support::ResourceDir());
}

}  // namespace
