#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/showcase/scene/Showcase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace {

const std::filesystem::path kReference =
    std::filesystem::path(HL_PLATFORM_TEST_DIR) / "reference" / "showcase.png";

class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::Screen::SetSize(540, 960);
    engine::input::PointerQueue::Clear();
    engine::Random::Seed(7);  // the sparkles are random
    content::RegisterShowcase(engine_);
    ASSERT_TRUE(engine_.LoadScene(content::kShowcaseScene));
    engine::HeadlessDriver(engine_, 1.0f / 60.0f).Run(90, std::nullopt);
  }

  engine::ui::Button& ButtonAt(const char* path) {
    engine::Node* n = engine_.Find(path);
    EXPECT_NE(n, nullptr) << path;
    return *n->GetComponent<engine::ui::Button>();
  }
  engine::Vector2 CentreOf(const char* path) {
    return engine_.Find(path)->GetComponent<engine::ui::Graphic>()->ScreenRect().Center();
  }
  void Click(engine::Vector2 at) {
    engine::input::PointerQueue::PointerDown(0, at);
    engine_.RunFrame(1.0f / 60.0f);
    engine::input::PointerQueue::PointerUp(0, at);
    engine_.RunFrame(1.0f / 60.0f);
  }

  engine::Engine engine_;
  engine::RenderSystem render_{engine_, nullptr};
};

// The picture of the scene after 1.5 s matches the stored one within a small tolerance
// (software rasterisers differ slightly in edge coverage). HL_UPDATE_REFERENCE=1 rewrites it.
TEST_F(ShowcaseTest, RendersLikeTheReferencePicture) {
  const engine::Image shot = engine::platform::RenderOffscreenImage();
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  if (std::getenv("HL_UPDATE_REFERENCE")) {
    std::filesystem::create_directories(kReference.parent_path());
    ASSERT_TRUE(engine::platform::WritePng(kReference, shot));
  }
  const auto reference = engine::platform::ReadPng(kReference);
  ASSERT_TRUE(reference.has_value()) << "no reference picture at " << kReference;
  const auto diff = engine::CompareImages(shot, *reference, 24);
  if (diff.differingShare > 0.005) engine::platform::WritePng("showcase-actual.png", shot);
  EXPECT_TRUE(diff.sameSize);
  EXPECT_LT(diff.differingShare, 0.005) << "see showcase-actual.png in the build folder";
  EXPECT_LT(diff.meanChannelDifference, 2.0);
}

// Where the layout says the popup's buy button is, the picture shows its green face, and a
// click there reaches that button.
TEST_F(ShowcaseTest, AClickAtAButtonsRenderedPlaceHitsThatButton) {
  const char* path = "HUD/Popup/Panel/BuyButton";
  const auto rect = engine_.Find(path)->GetComponent<engine::ui::Graphic>()->ScreenRect();
  const engine::Image shot = engine::platform::RenderOffscreenImage();
  const int px = static_cast<int>(rect.x + rect.width * 0.08f);
  const int py = shot.height - 1 - static_cast<int>(rect.Center().y);
  const std::uint8_t* face = shot.Pixel(px, py);
  EXPECT_LT(face[0], 110);  // the green of the button face (0x34C759)
  EXPECT_GT(face[1], 170);
  EXPECT_LT(face[2], 130);

  int clicks = 0;
  const engine::Connection counted = ButtonAt(path).onClick.Add([&clicks] { ++clicks; });
  Click(rect.Center());
  EXPECT_EQ(clicks, 1);
}

// The popup's backdrop lies over the upgrade button: a click there does not reach it, while
// the popup's own buy button takes its clicks; closing the popup frees the button below.
TEST_F(ShowcaseTest, ThePopupCoversWhatIsDrawnBelowIt) {
  int upgrades = 0, buys = 0;
  engine::Connections counted;
  counted += ButtonAt("HUD/UpgradeButton").onClick.Add([&upgrades] { ++upgrades; });
  counted += ButtonAt("HUD/Popup/Panel/BuyButton").onClick.Add([&buys] { ++buys; });
  Click(CentreOf("HUD/UpgradeButton"));
  Click(CentreOf("HUD/Popup/Panel/BuyButton"));
  EXPECT_EQ(upgrades, 0);
  EXPECT_EQ(buys, 1);
  engine::Node* popup = engine_.Find("HUD/Popup");
  Click(CentreOf("HUD/Popup/Panel/Close"));
  EXPECT_FALSE(popup->ActiveSelf());
  Click(CentreOf("HUD/UpgradeButton"));
  EXPECT_EQ(upgrades, 1);
}

}  // namespace
