#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/Application.h"
#include "engine/resources/Resources.h"
#include "services/ADURLRequest.h"
#include "services/ConfigModel.h"
#include "services/Configs.h"
#include "services/RemoteConfig.h"
#include "support/TestSupport.h"

namespace {

using Orvane::BMSConfigData;
using Orvane::Configs;
using Orvane::RemoteConfig;

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoteConfig::DeclareSettings();
    engine::Settings::ResetOverrides();
    Orvane::ChannelData channel;
    channel.channelID.RewardAdCode = {"build-code"};
    Configs::Publish(channel);
  }
  void TearDown() override { engine::Settings::ResetOverrides(); }

  static void UseServer(const LocalHttpServer& server, long timeoutMs) {
    ASSERT_TRUE(engine::Settings::Set(RemoteConfig::kUrlSetting, server.Address()));
    ASSERT_TRUE(engine::Settings::Set(RemoteConfig::kConnectTimeoutSetting, timeoutMs));
    ASSERT_TRUE(engine::Settings::Set(RemoteConfig::kTransferTimeoutSetting, timeoutMs));
  }
  static void ExpectDefaults(const BMSConfigData& record) {
    EXPECT_EQ(record.AdChannel, "csj");
    EXPECT_TRUE(record.IsShowBannerAd);
    EXPECT_EQ(record.AdBoxTime, 30);
    EXPECT_EQ(record.RewardADCode, std::vector<std::string>{"build-code"});
    EXPECT_EQ(Configs::ChannelID().RewardAdCode, std::vector<std::string>{"build-code"});
  }
};

TEST_F(RemoteConfigTest, DefaultTimeoutsAreOneMillisecondAndNoServerIsSet) {
  EXPECT_EQ(engine::Settings::GetString(RemoteConfig::kUrlSetting), "");
  EXPECT_EQ(engine::Settings::GetNumber(RemoteConfig::kConnectTimeoutSetting), 1);
  EXPECT_EQ(engine::Settings::GetNumber(RemoteConfig::kTransferTimeoutSetting), 1);
  engine::LogCapture log;
  ExpectDefaults(RemoteConfig::Fetch());
  EXPECT_TRUE(log.Contains("no server set"));
}

TEST_F(RemoteConfigTest, AddressesMustBeHttpsOrLocalHttp) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {
      {"", true},
      {"https://config.example.com", true},
      {"https://config.example.com:8443/base", true},
      {"http://127.0.0.1:8080", true},
      {"http://config.example.com", false},
      {"http://127.0.0.1.example.com", false},
      {"ftp://config.example.com", false},
      {"https://", false},
      {"https://config.example.com/?x=1", false},
      // The host is the one libcurl reaches, past any user name and password.
      {"http://127.0.0.1:x@otherhost/", false},
      {"http://127.0.0.1:80@otherhost:80/", false},
      {"http://user@127.0.0.1:8080", false},
      {"https://user:secret@config.example.com", false},
      {"HTTP://127.0.0.1:8080", true},
      {"http://127.0.0.1#@otherhost/", false},
      {"not an address", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(RemoteConfig::IsAcceptableAddress(c.address, why), c.accepted) << c.address;
    EXPECT_EQ(engine::Settings::Set(RemoteConfig::kUrlSetting, c.address), c.accepted) << c.address;
  }
}

TEST_F(RemoteConfigTest, RequestCarriesAppNameAndVersionWithChannel) {
  const Orvane::ADURLRequest request("https://h.example/", "qrvd2apk", "1.0.3Quillon");
  EXPECT_EQ(request.ToURLString(),
            "https://h.example/common/config/info?app_name=qrvd2apk&version=1.0.3Quillon");
  const Orvane::ADURLRequest odd("https://h.example", "a b", "1&x=2");
  EXPECT_EQ(odd.ToURLString(),
            "https://h.example/common/config/info?app_name=a%20b&version=1%26x%3D2");
}

TEST_F(RemoteConfigTest, ValidAnswerOverridesTheDefaults) {
  LocalHttpServer server(LocalHttpServer::Ok(
      R"({"code":0,"data":{"AdChannel":"auto","IsShowBannerAd":false,"AdBoxTime":45,)"
      R"("RewardADCode":["remote-a","remote-b"],"Unknown":1}})"));
  UseServer(server, 2000);
  const BMSConfigData record = RemoteConfig::Fetch();
  EXPECT_EQ(record.AdChannel, "auto");
  EXPECT_FALSE(record.IsShowBannerAd);
  EXPECT_EQ(record.AdBoxTime, 45);
  EXPECT_EQ(record.LvUpFulAdFrequency, 3);
  EXPECT_EQ(Configs::ChannelID().RewardAdCode, (std::vector<std::string>{"remote-a", "remote-b"}));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "GET /common/config/info?app_name=qrvd2apk&version=" +
                                      engine::Application::Version() + "Quillon HTTP/1.1");
}

TEST_F(RemoteConfigTest, EmptyRewardCodesLeaveTheBuildsCodes) {
  LocalHttpServer server(LocalHttpServer::Ok(R"({"data":{"RewardADCode":[],"AdChannel":"ulh"}})"));
  UseServer(server, 2000);
  const BMSConfigData record = RemoteConfig::Fetch();
  EXPECT_EQ(record.AdChannel, "ulh");
  EXPECT_EQ(record.RewardADCode, std::vector<std::string>{"build-code"});
  EXPECT_EQ(Configs::ChannelID().RewardAdCode, std::vector<std::string>{"build-code"});
}

TEST_F(RemoteConfigTest, AnswersThatAreNotTheRecordKeepTheDefaults) {
  const char* bodies[] = {
      "not json",
      R"({"code":0})",
      R"({"data":[1,2]})",
      R"({"data":{"AdChannel":5}})",
      R"({"data":{"IsShowBannerAd":1}})",
      R"({"data":{"RewardADCode":["a",3]}})",
      R"({"data":{"AdBoxTime":1e99999}})",
  };
  for (const char* body : bodies) {
    LocalHttpServer server(LocalHttpServer::Ok(body));
    UseServer(server, 2000);
    engine::LogCapture log;
    ExpectDefaults(RemoteConfig::Fetch());
    EXPECT_EQ(log.Count("remote configuration: no usable answer ("), 1u) << body;
    EXPECT_EQ(log.Lines().size(), 1u) << body;
  }
}

TEST_F(RemoteConfigTest, OutOfRangeValuesAreRefusedWithOneLine) {
  const std::string bodies[] = {
      R"({"data":{"AdBoxTime":-5}})",
      R"({"data":{"IOSCommentPopupPercent":150}})",
      R"({"data":{"LvUpFulAdFrequency":99999999999}})",
      R"({"data":{"IOSCommentPopupBID":18446744073709551615}})",
      R"({"data":{"AdChannel":")" + std::string(300, 'a') + R"("}})",
  };
  for (const std::string& body : bodies) {
    LocalHttpServer server(LocalHttpServer::Ok(body));
    UseServer(server, 2000);
    engine::LogCapture log;
    ExpectDefaults(RemoteConfig::Fetch());
    ASSERT_EQ(log.Lines().size(), 1u) << body;
    EXPECT_TRUE(log.Contains("the defaults stay")) << log.Lines()[0].text;
    EXPECT_EQ(log.Lines()[0].text.find("aaaa"), std::string::npos) << "no part of the answer";
  }
}

TEST_F(RemoteConfigTest, AnAnswerLongerThan64KilobytesIsRefused) {
  const std::string padding(70 * 1024, ' ');
  LocalHttpServer server(LocalHttpServer::Ok(R"({"data":{"AdChannel":"auto"}})" + padding));
  UseServer(server, 2000);
  engine::LogCapture log;
  ExpectDefaults(RemoteConfig::Fetch());
  EXPECT_TRUE(log.Contains("longer than 65536 bytes"));
}

TEST_F(RemoteConfigTest, RedirectsFromHttpAreFollowedOnlyTo127001) {
  LocalHttpServer target(LocalHttpServer::Ok(R"({"data":{"AdChannel":"auto"}})"));
  const std::string local = target.Address() + "/moved";
  {
    LocalHttpServer server(LocalHttpServer::Redirect(local));
    UseServer(server, 2000);
    EXPECT_EQ(RemoteConfig::Fetch().AdChannel, "auto");
    EXPECT_EQ(target.Requests().size(), 1u);
  }
  for (const std::string& elsewhere :
       {"http://127.0.0.2:" + local.substr(local.rfind(':') + 1),
        "http://127.0.0.1:1@127.0.0.2:" + local.substr(local.rfind(':') + 1),
        std::string("ftp://127.0.0.1/x")}) {
    LocalHttpServer server(LocalHttpServer::Redirect(elsewhere));
    UseServer(server, 2000);
    engine::LogCapture log;
    ExpectDefaults(RemoteConfig::Fetch());
    EXPECT_TRUE(log.Contains("was refused")) << elsewhere;
  }
  EXPECT_EQ(target.Requests().size(), 1u);
}

TEST_F(RemoteConfigTest, RedirectRulesFollowTheSchemeOfTheAddressLeft) {
  struct Case {
    const char* from;
    const char* to;
    bool followed;
  };
  const Case cases[] = {
      {"https://a.example/x", "https://b.example/y", true},
      {"https://a.example/x", "http://b.example/y", false},
      {"https://a.example/x", "http://127.0.0.1/y", false},
      {"http://127.0.0.1/x", "http://127.0.0.1:9/y", true},
      {"http://127.0.0.1/x", "https://127.0.0.1/y", true},
      {"http://127.0.0.1/x", "https://b.example/y", false},
      {"http://127.0.0.1/x", "http://localhost/y", false},
      {"https://a.example/x", "https://u:p@b.example/y", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(RemoteConfig::IsAcceptableRedirect(c.from, c.to, why), c.followed)
        << c.from << " -> " << c.to;
  }
}

TEST_F(RemoteConfigTest, ErrorStatusKeepsTheDefaults) {
  LocalHttpServer server(
      "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
  UseServer(server, 2000);
  engine::LogCapture log;
  ExpectDefaults(RemoteConfig::Fetch());
  EXPECT_TRUE(log.Contains("remote configuration: request failed"));
}

TEST_F(RemoteConfigTest, SilentServerTimesOutWithTheDefaults) {
  LocalHttpServer server("");
  UseServer(server, 150);
  engine::LogCapture log;
  ExpectDefaults(RemoteConfig::Fetch());
  EXPECT_TRUE(log.Contains("remote configuration: request failed"));
}

TEST_F(RemoteConfigTest, RunPutsTheRecordInForce) {
  LocalHttpServer server(LocalHttpServer::Ok(R"({"data":{"AdChannel":"auto"}})"));
  UseServer(server, 2000);
  Orvane::ConfigModel::Init();
  EXPECT_EQ(Orvane::ConfigModel::BMSConfig().AdChannel, "csj");
  engine::Routine routine = RemoteConfig::Run();
  routine.Resume();
  EXPECT_FALSE(routine.Done());
  EXPECT_EQ(Orvane::ConfigModel::BMSConfig().AdChannel, "auto");
}

}  // namespace

namespace {

TEST(ConfigModelTest, InitLoadsTheSigninTableAndTheDefaultRecord) {
  engine::Resources::Clear();
  engine::Resources::SetRoot(testing_support::ResourceDir());
  Orvane::ChannelData channel;
  channel.channelID.RewardAdCode = {"build-code"};
  Orvane::Configs::Publish(channel);
  Orvane::ConfigModel::BMSConfig().AdChannel = "changed";
  Orvane::ConfigModel::Init();
  EXPECT_EQ(Orvane::ConfigModel::BMSConfig().AdChannel, "csj");
  EXPECT_EQ(Orvane::ConfigModel::BMSConfig().RewardADCode, std::vector<std::string>{"build-code"});
  for (int day = 0; day < 7; ++day) {
    const Orvane::SigninConfigData* row = Orvane::ConfigModel::GetSigninConfigData(day);
    ASSERT_NE(row, nullptr) << day;
    EXPECT_EQ(row->Day, day);
  }
  EXPECT_EQ(Orvane::ConfigModel::GetSigninConfigData(7), nullptr);
}

}  // namespace
