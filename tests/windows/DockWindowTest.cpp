#include <gtest/gtest.h>

#include <string>

#include "WindowRun.h"
#include "data/NumUtils.h"
#include "data/Utils.h"
#include "economy/OVDock.h"
#include "economy/OVManager.h"
#include "economy/OVPortManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "hud/windows/dock/ManagerModelPreview.h"
#include "hud/windows/dock/UpgradeDockView.h"
#include "hud/windows/dock/UpgradeDockViewManagerItem.h"
#include "scene/decor/SceneManagerModel.h"
#include "scene/port/ScenePort.h"
#include "services/Localization.h"

namespace {

using windows_test::kDockWindow;
using UPT = Orvane::OVGameConfig::UpgradePointType;

constexpr int kPort = 103001;
constexpr const char* kBooth = "Content/bg/Group/Booth";
constexpr const char* kTicket = "Content/bg/Group/Ticket";

std::string Card(int id, const std::string& part) {
  return "Content/bg/Managers/" + std::to_string(id) + "/" + part;
}

// Two docks open, the second one at its first levels.
const content_test::FeatureRun::Records kTwoDocks = {
    {"OVPortData103001",
     R"({"PortID":103001,"PortCounter":2,"BoatSpeedLevel":1,"BoatSizeLevel":1,)"
     R"("DockLevel":9,"docksLevel":"{102001,8};{102002,4};","IsModify":false})"},
};

class DockWindowTest : public windows_test::WindowTest {
 protected:
  Orvane::OVDock& Dock(int id) { return *game_->portManager->GetDock(id); }
  Orvane::OVManager& Managers() { return game_->portManager->Managers(); }
  Orvane::ScenePort* Port() {
    engine::Node* n = Run().H().Find("SceneRoot/Port");
    return n ? n->GetComponent<Orvane::ScenePort>() : nullptr;
  }
  Orvane::UpgradeDockViewManagerItem* CardOf(int id) {
    engine::Node* n = Run().Part(kDockWindow, "Content/bg/Managers/" + std::to_string(id));
    return n ? n->GetComponent<Orvane::UpgradeDockViewManagerItem>() : nullptr;
  }
  std::string Short(const Orvane::BigNumber& v) { return Orvane::NumUtils::SimpleToNormalValue(v); }
};

TEST_F(DockWindowTest, OpensForTheDockItIsGivenAndBuysItsBoothAndTicketLevels) {
  ASSERT_TRUE(StartWith(kTwoDocks));
  SetGold(1000000);
  Open(kDockWindow, 102002);
  ASSERT_NE(Run().Window(kDockWindow), nullptr);
  EXPECT_EQ(Text(kDockWindow, "Content/bg/Title"),
            Orvane::Localization::Instance().GetValue("Park.Name102002"));
  const int booth1 = Dock(102001).Record().BoothSpeedLevel;
  const int booth2 = Dock(102002).Record().BoothSpeedLevel;
  const int ticket2 = Dock(102002).Record().TicketLevel;

  // The button shows what the shop asks, and a tap pays exactly that.
  const Orvane::BigNumber boothCost =
      Game().Shop().QuoteDock(102002, UPT::dockBoothSpeedLevel).cost;
  EXPECT_EQ(Text(kDockWindow, std::string(kBooth) + "/Btn/Value/Text"), Short(boothCost));
  Orvane::BigNumber expected = Player().GetGold();
  ASSERT_TRUE(Tap(kDockWindow, std::string(kBooth) + "/Btn"));
  expected.Subtract(boothCost);
  EXPECT_EQ(Dock(102002).Record().BoothSpeedLevel, booth2 + 1);
  EXPECT_EQ(Dock(102001).Record().BoothSpeedLevel, booth1) << "only the window's own dock";
  EXPECT_EQ(Short(Player().GetGold()), Short(expected));

  // The ticket row shows the ticket price beside its name and buys a ticket level.
  EXPECT_TRUE(Shown(kDockWindow, std::string(kTicket) + "/Ticket"));
  EXPECT_FALSE(Shown(kDockWindow, std::string(kTicket) + "/Text"));
  ASSERT_TRUE(Tap(kDockWindow, std::string(kTicket) + "/Btn"));
  EXPECT_EQ(Dock(102002).Record().TicketLevel, ticket2 + 1);
  // The rows show the next level's cost at once.
  EXPECT_EQ(Text(kDockWindow, std::string(kTicket) + "/Btn/Value/Text"),
            Short(Game().Shop().QuoteDock(102002, UPT::dockTicketLevel).cost));

  // Reopened for the other dock, the same rows serve it.
  Orvane::UIManager::Instance().CloseWindow(kDockWindow);
  Open(kDockWindow, 102001);
  ASSERT_TRUE(Tap(kDockWindow, std::string(kBooth) + "/Btn"));
  EXPECT_EQ(Dock(102001).Record().BoothSpeedLevel, booth1 + 1);
  EXPECT_EQ(Dock(102002).Record().BoothSpeedLevel, booth2 + 1);
}

TEST_F(DockWindowTest, AWindowForNoOpenDockClosesWithAnErrorLine) {
  ASSERT_TRUE(StartWith({}));
  Open(kDockWindow, 102003);
  EXPECT_EQ(Run().Window(kDockWindow), nullptr);
  EXPECT_TRUE(Run().H().Logs().Contains("which is no open dock"));
}

// The first dock standing on its first rebuild point (ticket level 12), the booth held at the
// level before its next rebuild.
content_test::FeatureRun::Records AtRebuild(int playerLevel) {
  return {{"OVDockData102001", R"({"DockID":102001,"BoothSpeedLevel":12,"TicketLevel":12,)"
                               R"("RebuildTimes":0,"IsModify":false})"},
          {"UserGameData0",
           R"({"ID":0,"Level":)" + std::to_string(playerLevel) + R"(,"IsModify":false})"}};
}

TEST_F(DockWindowTest, ARebuildPointOffersTheRebuildByVideoAndTheVideoRebuildsTheDock) {
  ASSERT_TRUE(StartWith(AtRebuild(3)));
  ASSERT_EQ(Dock(102001).Levels().RebuildPoint.at(12), 1) << "the table's first rebuild point";
  SetGold(1000000);
  Open(kDockWindow, 102001);
  EXPECT_TRUE(Shown(kDockWindow, std::string(kTicket) + "/ADBtn"));
  EXPECT_FALSE(Shown(kDockWindow, std::string(kTicket) + "/Btn"));
  EXPECT_FALSE(Shown(kDockWindow, std::string(kTicket) + "/UserLv"));
  // The booth waits for the same rebuild: it shows "max" and stays grey.
  EXPECT_TRUE(Shown(kDockWindow, std::string(kBooth) + "/Btn/Max"));
  EXPECT_TRUE(Shown(kDockWindow, std::string(kBooth) + "/Btn/Gray"));
  EXPECT_FALSE(Pressable(kDockWindow, std::string(kBooth) + "/Btn"));

  ASSERT_TRUE(TapAndWatch(kDockWindow, std::string(kTicket) + "/ADBtn"));
  EXPECT_EQ(Dock(102001).Record().RebuildTimes, 1);
  EXPECT_EQ(Dock(102001).Record().TicketLevel, 13);
  // Both rows are buyable again.
  EXPECT_FALSE(Shown(kDockWindow, std::string(kTicket) + "/ADBtn"));
  EXPECT_TRUE(Pressable(kDockWindow, std::string(kTicket) + "/Btn"));
  EXPECT_TRUE(Pressable(kDockWindow, std::string(kBooth) + "/Btn"));
  EXPECT_FALSE(Shown(kDockWindow, std::string(kBooth) + "/Btn/Max"));
}

TEST_F(DockWindowTest, ARebuildAboveThePlayersLevelShowsTheLevelItNeeds) {
  ASSERT_TRUE(StartWith(AtRebuild(2)));
  SetGold(1000000);
  Open(kDockWindow, 102001);
  const int need = Dock(102001).Levels().RebuildNeedLevel.at(12);
  ASSERT_GT(need, 2);
  EXPECT_TRUE(Shown(kDockWindow, std::string(kTicket) + "/UserLv"));
  EXPECT_EQ(Text(kDockWindow, std::string(kTicket) + "/UserLv/Text"),
            Orvane::Localization::Instance().GetValue("Map.Lock", {std::to_string(need)}));
  EXPECT_FALSE(Shown(kDockWindow, std::string(kTicket) + "/ADBtn"));
  EXPECT_TRUE(Shown(kDockWindow, std::string(kTicket) + "/Btn/Max"));
  EXPECT_TRUE(Shown(kDockWindow, std::string(kTicket) + "/Btn/Gray"));
  EXPECT_FALSE(Tap(kDockWindow, std::string(kTicket) + "/ADBtn"));
  EXPECT_EQ(Dock(102001).Record().RebuildTimes, 0);
}

TEST_F(DockWindowTest, ManagersAreHiredForGoldAndForVideosBoostedAndTheBoostEnds) {
  ASSERT_TRUE(StartWith({}));
  Orvane::ScenePort* port = Port();
  ASSERT_NE(port, nullptr);
  const std::size_t atPort = port->Manager.size();
  SetGold(5000);
  Open(kDockWindow, 102001);
  // Manager 1 is hired for 2K gold, manager 2 for two videos (the port's table).
  const Orvane::OVManagerConfig& byGold = *Managers().Config().Find(1);
  const Orvane::OVManagerConfig& byVideo = *Managers().Config().Find(2);
  ASSERT_EQ(byGold.UpgradeType, 0);
  ASSERT_NE(byVideo.UpgradeType, 0);
  EXPECT_TRUE(Shown(kDockWindow, Card(1, "LockButton/LockBtngold")));
  EXPECT_TRUE(Shown(kDockWindow, Card(2, "LockButton/LockBtnad")));
  EXPECT_EQ(Text(kDockWindow, Card(2, "LockButton/LockBtnad/Text")), "0/" + byVideo.Consume);
  EXPECT_TRUE(Shown(kDockWindow, Card(1, "LockLight")));

  // For gold: paid and hired at once; the card turns to its boost button and the port shows
  // the manager.
  ASSERT_TRUE(Tap(kDockWindow, Card(1, "LockButton")));
  EXPECT_EQ(Managers().Level(1), 1);
  EXPECT_EQ(Short(Player().GetGold()), Short(Orvane::BigNumber(3000)));
  EXPECT_FALSE(Shown(kDockWindow, Card(1, "LockButton")));
  EXPECT_TRUE(Shown(kDockWindow, Card(1, "Btn")));
  EXPECT_TRUE(Shown(kDockWindow, Card(1, "LockMoveLight")));
  EXPECT_EQ(port->Manager.size(), atPort + 1);

  // The card shows the manager's model, in colour once hired, to its own preview camera.
  Orvane::UpgradeDockViewManagerItem* card = CardOf(1);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->Manager.count(byGold.Model));
  engine::Node* model = card->Manager[byGold.Model];
  EXPECT_TRUE(model->ActiveInHierarchy());
  EXPECT_EQ(model->Layer(), Orvane::UpgradeDockViewManagerItem::kModelLayer);
  auto* preview = card->IconModel->GetComponent<Orvane::ManagerModelPreview>();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->PreviewCamera()->SeesLayer(Orvane::UpgradeDockViewManagerItem::kModelLayer));
  EXPECT_FALSE(preview->PreviewCamera()->SeesLayer(0));
  EXPECT_GT(preview->PreviewCamera()->rect.width, 0.0f);
  // One scale on every axis, so the framing is the same at every screen size.
  const engine::Vector3 scale = model->LossyScale();
  EXPECT_NEAR(scale.z, scale.x, 1e-4f * scale.x);

  // For videos: each watched video counts, the last one hires.
  ASSERT_TRUE(TapAndWatch(kDockWindow, Card(2, "LockButton")));
  EXPECT_EQ(Managers().Level(2), 0);
  EXPECT_EQ(Text(kDockWindow, Card(2, "LockButton/LockBtnad/Text")), "1/" + byVideo.Consume);
  ASSERT_TRUE(TapAndWatch(kDockWindow, Card(2, "LockButton")));
  EXPECT_EQ(Managers().Level(2), 1);
  EXPECT_TRUE(Shown(kDockWindow, Card(2, "Btn")));
  EXPECT_EQ(port->Manager.size(), atPort + 2);

  // The boost: a video starts it, the card counts it down, and when it ends the card goes
  // back to its boost button.
  EXPECT_EQ(Text(kDockWindow, Card(2, "Btn/Text")),
            "+" + std::to_string(byVideo.LimitBuffTime) + "%");
  ASSERT_TRUE(TapAndWatch(kDockWindow, Card(2, "Btn")));
  EXPECT_TRUE(Managers().IsBuffTime(2));
  EXPECT_TRUE(Shown(kDockWindow, Card(2, "Slider")));
  EXPECT_FALSE(Shown(kDockWindow, Card(2, "Btn")));
  EXPECT_NE(Text(kDockWindow, Card(2, "EarningsText")).find(std::to_string(byVideo.LimitBuffTime)),
            std::string::npos);
  Run().H().StepSeconds(2.0);
  const auto* bar =
      Run().Part(kDockWindow, Card(2, "Slider/Fill"))->GetComponent<engine::ui::Image>();
  EXPECT_NEAR(bar->FillAmount(), Managers().GetBuffTime(2), 0.02f);
  EXPECT_LT(bar->FillAmount(), 1.0f);
  // The countdown shows the time left as of the last once-a-second refresh.
  const int left = Managers().Record().BuffTime["2"];
  const std::string shown = Text(kDockWindow, Card(2, "Slider/Time"));
  EXPECT_TRUE(shown == Orvane::Utils::SecondToMin(static_cast<float>(left)) ||
              shown == Orvane::Utils::SecondToMin(static_cast<float>(left + 1)))
      << shown << " with " << left << " s left";
  // Five minutes pass.
  Managers().Record().BuffTime["2"] = 2;
  Run().H().StepSeconds(4.0);
  EXPECT_FALSE(Managers().IsBuffTime(2));
  EXPECT_FALSE(Shown(kDockWindow, Card(2, "Slider")));
  EXPECT_TRUE(Shown(kDockWindow, Card(2, "Btn")));
}

TEST_F(DockWindowTest, AGoldHireWithTooLittleGoldIsGreyFromTheFirstFrameAndRefused) {
  ASSERT_TRUE(StartWith({}));
  SetGold(1500);
  Orvane::UIManager::Instance().OpenWindow(kDockWindow, engine::Value(102001));
  // Grey before the first once-a-second refresh.
  EXPECT_TRUE(Shown(kDockWindow, Card(1, "LockButton/Gray")));
  EXPECT_FALSE(Pressable(kDockWindow, Card(1, "LockButton")));
  Run().H().StepSeconds(0.5);
  Tap(kDockWindow, Card(1, "LockButton"));
  EXPECT_EQ(Managers().Level(1), 0);
  EXPECT_EQ(Short(Player().GetGold()), Short(Orvane::BigNumber(1500)));

  // Enough gold: pressable within a second. Gold spent elsewhere before the refresh leaves
  // the button pressable for a moment; the tap is refused all the same.
  SetGold(2500);
  Run().H().StepSeconds(1.1);
  ASSERT_TRUE(Pressable(kDockWindow, Card(1, "LockButton")));
  SetGold(1000);
  ASSERT_TRUE(Tap(kDockWindow, Card(1, "LockButton")));
  EXPECT_EQ(Managers().Level(1), 0);
  EXPECT_EQ(Short(Player().GetGold()), Short(Orvane::BigNumber(1000)));
  EXPECT_TRUE(Shown(kDockWindow, Card(1, "LockButton/Gray")));
  EXPECT_FALSE(Pressable(kDockWindow, Card(1, "LockButton")));
}

TEST_F(DockWindowTest, ACostReductionBoostRedrawsTheRowsWithTheLowerCosts) {
  // Manager 3 (cost reduction) hired.
  ASSERT_TRUE(
      StartWith({{"ManagerData103001",
                  R"({"SceneID":103001,"AdTimesDetail":{},"ManagerDetail":{"3":1},"ModelID":[],)"
                  R"("BuffTime":{},"IsModify":false})"}}));
  ASSERT_EQ(Managers().Config().Find(3)->BuffType, 2);
  SetGold(1000000);
  Open(kDockWindow, 102001);
  EXPECT_EQ(Text(kDockWindow, Card(3, "Btn/Text")).front(), '-');
  const std::string before = Text(kDockWindow, std::string(kBooth) + "/Btn/Value/Text");
  ASSERT_TRUE(TapAndWatch(kDockWindow, Card(3, "Btn")));
  ASSERT_TRUE(Managers().IsBuffTime(3));
  const std::string after = Text(kDockWindow, std::string(kBooth) + "/Btn/Value/Text");
  EXPECT_EQ(after, Short(Game().Shop().QuoteDock(102001, UPT::dockBoothSpeedLevel).cost));
  EXPECT_NE(after, before);
}

}  // namespace
