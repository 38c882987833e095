#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "content/GameRun.h"
#include "content/showcase/scene/UiAtlas.h"
#include "data/BigNumber.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "engine/scene/Node.h"
#include "features/tutorial/NewHandCtr.h"
#include "hud/page/KTInputReceiver.h"
#include "hud/page/KTPage.h"

namespace hud_test {

inline constexpr const char* kFinishedTutorial =
    R"({"ID":0,"FinishID":"{1,2,3,4,5,6}","IsModify":false})";

// One started game with its main page open, pressed through the harness.
class PageTest : public ::testing::Test {
 protected:
  // Starts on a store holding `records` (key → JSON text); with tutorialDone the tutorial is
  // recorded complete, so the page opens at the first park with every view shown.
  void Start(bool tutorialDone,
             std::initializer_list<std::pair<const char*, const char*>> records = {}) {
    content::RegisterUiAtlas();
    if (tutorialDone) {
      run_.harness.Store().Set("MasterNewHandData0", kFinishedTutorial);
      // Today's sign-in taken: otherwise the daily calendar offers itself over the page.
      run_.harness.Store().Set(
          "UserData0",
          R"({"ID":0,"SigninDay":")" + Orvane::Utils::GetSystemDay() + R"(","SigninDays":1})");
    }
    for (const auto& [key, text] : records) run_.harness.Store().Set(key, text);
    run_.SkipConsent();
    if (!channel_.empty()) engine::Settings::Set("channel", engine::Json::parse(channel_));
    ASSERT_TRUE(run_.harness.Boot("Boot"));
    ASSERT_TRUE(run_.harness.StepUntil([&] { return run_.PageOpen(); }, 2.0));
    game_ = run_.Game();
    ASSERT_NE(game_, nullptr);
    page_ = dynamic_cast<Orvane::KTPage*>(Orvane::UIManager::Instance().GetUI("KTPage"));
    ASSERT_NE(page_, nullptr);
    rig_ = run_.harness.Find("CameraRig");
    ASSERT_NE(rig_, nullptr);
    // Let the bars draw once.
    run_.harness.Step(4);
  }

  static std::string PagePath(std::string_view rel) {
    return "UIRoot/Page/KTPage/Maingame/" + std::string(rel);
  }
  bool Click(std::string_view rel) { return run_.harness.ClickNode(PagePath(rel)); }
  bool Shown(std::string_view rel) { return run_.harness.IsActive(PagePath(rel)); }
  std::string TextOf(std::string_view rel) {
    return run_.harness.TextAt(PagePath(rel)).value_or("<no text>");
  }

  Orvane::UserGameData& Player() { return game_->Data().UserGameData(); }
  void SetGold(int gold) { Player().SetGold(Orvane::BigNumber(gold)); }
  std::string GoldText() { return Orvane::NumUtils::SimpleToNormalValue(Player().GetGold()); }
  Orvane::NewHandCtr& Tutorial() { return *Orvane::NewHandCtr::Of(*game_); }
  Orvane::KTInputReceiver& Receiver() { return *page_->InputReceiver(); }
  float RigZ() const { return rig_->Position().z; }
  engine::Vector2 Centre() const { return {540.0f, 960.0f}; }

  // The channel description's overrides (the consent is always skipped); set before Start.
  std::string channel_;
  content_test::FakeClock clock_;
  content_test::GameRun run_{clock_};
  Orvane::KTGameCtr* game_ = nullptr;
  Orvane::KTPage* page_ = nullptr;
  engine::Node* rig_ = nullptr;
};

}  // namespace hud_test
