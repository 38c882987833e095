/*
 * Plays two starts of the game on one fake clock. The first begins with an empty store, goes
 * through the consent dialog and loading to the main page, earns gold and quits. Its records are
 * copied to a store that outlives the run, the clock moves on an hour, and the second start must
 * come up from those records without asking for consent.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "core/ui/UIManager.h"
#include "data/BigNumber.h"
#include "data/UserGameData.h"
#include "engine/scene/Scene.h"
#include "services/SystemUtils.h"

namespace {

using content_test::FakeClock;
using content_test::GameRun;

// Adds up the groups of a big number, lowest first, each worth a thousand times the one before:
// groups 500 and 2 give 2500. A double is precise enough here, as the result is only compared for
// growth.
double GoldOf(Orvane::KTGameCtr& game) {
  double value = 0;
  double scale = 1;
  for (float g : game.Data().UserGameData().GetGold().Groups()) {
    value += static_cast<double>(g) * scale;
    scale *= 1000.0;
  }
  return value;
}

TEST(BootToGame, AFreshStoreAsksForConsentThenRunsAndASecondStartRestores) {
  FakeClock clock;
  engine::MemoryStore saved;
  {
    GameRun run(clock);
    testing_support::Harness& h = run.harness;
    ASSERT_TRUE(h.Boot("Boot"));
    h.Step(3);
    ASSERT_EQ(h.GetEngine().ActiveScene()->Name(), "Privacy");
    ASSERT_TRUE(h.IsActive("PrivacyDialog/Panel/Accept"));
    ASSERT_TRUE(h.ClickNode("PrivacyDialog/Panel/Accept"));
    h.Step(1);
    EXPECT_EQ(h.Store().Get(Orvane::SystemUtils::kPrivacyKey), "1");
    ASSERT_TRUE(h.StepUntil([&] { return run.PageOpen(); }, 5.0));
    EXPECT_EQ(h.GetEngine().ActiveScene()->Name(), "Orvane");
    for (const char* caption : {"开始加载游戏相关 0%", "加载后台配置 10%", "权限请求 35%",
                                "初始化游戏 50%", "进入场景 80%"}) {
      EXPECT_TRUE(h.Logs().Contains(caption)) << caption;
    }
    EXPECT_FALSE(h.IsActive("UIRoot/Page/AppLoading"));
    // Opening the main page removed the loading screen.
    EXPECT_EQ(Orvane::UIManager::Instance().GetUI("KTLoading"), nullptr);
    Orvane::KTGameCtr* game = run.Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsBuilt());
    EXPECT_TRUE(Orvane::RuntimeConfig::FirstLoading);
    const double startGold = GoldOf(*game);
    h.StepSeconds(60.0);
    // The fake clock is moved by hand in addition to the stepped frames.
    clock.Advance(60);
    h.StepSeconds(6.0);
    EXPECT_GT(GoldOf(*game), startGold);
    for (const char* key :
         {"UserData0", "UserGameData0", "OVPortData103001", "OVDockData102001", "OVManagerData0"}) {
      EXPECT_TRUE(h.Store().Has(key)) << key;
    }
    // Quitting comes before the copy, so that anything written on quit is in the saved records
    // too.
    h.GetEngine().NotifyQuit();
    for (const std::string& key : h.Store().Keys()) saved.Set(key, *h.Store().Get(key));
  }
  // These 3600 seconds are what the second run must report as the time since logout.
  clock.Advance(3600);
  {
    GameRun run(clock);
    run.TakeStore(saved);
    testing_support::Harness& h = run.harness;
    ASSERT_TRUE(h.Boot("Boot"));
    ASSERT_TRUE(h.StepUntil([&] { return run.PageOpen(); }, 5.0));
    // Consent is stored: the dialog never shows.
    EXPECT_FALSE(h.Logs().Contains("privacy consent"));
    EXPECT_EQ(h.Find("PrivacyDialog"), nullptr);
    EXPECT_FALSE(Orvane::RuntimeConfig::FirstLoading);
    EXPECT_EQ(Orvane::RuntimeConfig::OfflineCoin_LogoutTime, 3600);
    Orvane::KTGameCtr* game = run.Game();
    ASSERT_NE(game, nullptr);
    // The gold must match the saved text exactly, so none may have been added for the time away by
    // the time the page opens.
    EXPECT_EQ(game->Data().UserGameData().GoldText(),
              engine::Json::parse(*saved.Get("UserGameData0"))["Gold"].get<std::string>());
  }
}

}  // namespace
