#include <string>

#include "PlaceWindows.h"
#include "engine/ui/Image.h"
#include "services/Configs.h"
#include "services/Localization.h"

namespace {

using windows_test::PlaceWindowsTest;

class PlaceLetteringTest : public PlaceWindowsTest {
 protected:
  std::string Sprite(const std::string& window, std::string_view path) {
    engine::Node* n = Run().Part(window, path);
    auto* image = n ? n->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->SpriteName() : "<no image>";
  }
  std::string PageSprite(std::string_view path) {
    engine::Node* n = PagePart(path);
    auto* image = n ? n->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->SpriteName() : "<no image>";
  }
};

// The shipped channel leaves the language to the player and the device; a place's lettering
// must match the interface's language in every window, whatever the channel says.
TEST_F(PlaceLetteringTest, EveryWindowLettersThePlaceInTheInterfacesLanguage) {
  struct Case {
    const char* language;
    const char* suffix;
  };
  for (const Case c : {Case{"zh", ""}, Case{"en", "_en"}}) {
    SCOPED_TRACE(c.language);
    Fresh();
    ASSERT_TRUE(Boot());
    ASSERT_EQ(Orvane::Configs::ChannelConfig().LocalizeType, Orvane::LocaliztionType::Auto);
    // The interface in this language, as on a device set to it.
    Orvane::Localization::Instance().SetLanguage(c.language);
    const std::string port = std::string("Text103001") + c.suffix;
    const std::string park = std::string("Text101001") + c.suffix;

    OpenWindow("UpgradeDockView", engine::Value(102001));
    EXPECT_EQ(Sprite("UpgradeDockView", "Content/bg/TitleIconText"), port);
    Orvane::UIManager::Instance().CloseWindow("UpgradeDockView");
    OpenWindow("UpgradeParkView", engine::Value(101001));
    EXPECT_EQ(Sprite("UpgradeParkView", "Panel/TitleIconText"), park);
    Orvane::UIManager::Instance().CloseWindow("UpgradeParkView");
    OpenWindow("DecorationView", engine::Value(103001));
    EXPECT_EQ(Sprite("DecorationView", "Content/bg/TitleIconText"), port);
    Orvane::UIManager::Instance().CloseWindow("DecorationView");
    ASSERT_TRUE(TapPage("BaseUI/Top/TopBar/Right/Map"));
    Run().H().StepSeconds(0.5);
    EXPECT_EQ(Sprite("MapView", "Panel/Items/Item1/IconText"), port);
    EXPECT_EQ(Sprite("MapView", "Panel/Items/Item2/IconText"), park);
    Orvane::UIManager::Instance().CloseWindow("MapView");
    Run().H().StepSeconds(1.2);
    // The production panel names the place on screen, the first park.
    EXPECT_EQ(PageSprite("BaseUI/Buttom/LeftBar/Production/Scale/IconText"), park);
  }
}

}  // namespace
