/*
 * Boots a small engine through the Configs component and checks which scene it chooses and what it
 * publishes. The Boot scene holds that component, which reads the channel description and moves on
 * to Privacy when consent is wanted or to Main when it is not. Settings must therefore be in place
 * before BootInto is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "services/Configs.h"
#include "services/GATracker.h"
#include "services/ServiceSettings.h"
#include "support/TestSupport.h"

namespace {

using Orvane::Configs;

class ConfigsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvane::DeclareServiceSettings();
    engine::Settings::ResetOverrides();
    engine::Resources::Clear();
    engine::Resources::SetRoot(testing_support::ResourceDir());
    engine_.RegisterScene("Boot", 0, [](engine::Scene& scene) {
      scene.CreateRoot("Configs")->AddComponent<Configs>();
    });
    // The two targets are empty scenes, as the tests look at the name of the active one.
    engine_.RegisterScene("Privacy", 1, [](engine::Scene&) {});
    engine_.RegisterScene("Main", 2, [](engine::Scene&) {});
  }
  void TearDown() override { engine::Settings::ResetOverrides(); }

  std::string BootInto() {
    engine_.LoadScene("Boot");
    // The scene change does not finish within the load call, so a few frames are run before the
    // active scene is asked for its name.
    for (int i = 0; i < 4; ++i) engine_.RunFrame(0.02f);
    return engine_.ActiveScene()->Name();
  }

  engine::Engine engine_;
};

TEST_F(ConfigsTest, ShippedChannelBootsIntoThePrivacySceneAndPublishes) {
  EXPECT_EQ(BootInto(), "Privacy");
  EXPECT_TRUE(Configs::ChannelConfig().ShowPrivacy());
  ASSERT_EQ(Configs::ChannelID().trackers.size(), 1u);
  EXPECT_NE(dynamic_cast<Orvane::GATracker*>(Configs::ChannelID().trackers[0].get()), nullptr);
  // The configuration object survives the scene change.
  EXPECT_NE(engine_.Find("Configs"), nullptr);
}

TEST_F(ConfigsTest, WithoutConsentTheBootGoesStraightToMain) {
  ASSERT_TRUE(engine::Settings::Set("channel",
                                    engine::Json::parse(R"({"Channel":{"showPrivacy":false}})")));
  EXPECT_EQ(BootInto(), "Main");
  EXPECT_FALSE(Configs::ChannelConfig().ShowPrivacy());
}

}  // namespace
