/*
 * Walks the shop through selling, building and opening parks, and checks what the scene shows for
 * the next one. The helpers follow the order the shop needs: Begin(), then Unlock(),
 * StartBuilding() and OpenNext() for each park. SceneBuildLock holds one BuildLock site and a
 * mask, and both are placed at z values from SceneBuildLock::Mul, with the mask one slot beyond
 * the site while a park is on offer. Tests read the site's stages, sign and effects after stepping
 * the harness, since the display follows the park record rather than the purchase call.
 */
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "config/OVGameConfig.h"
#include "economy/OVParkManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextMesh.h"
#include "scene/buildlock/BuildLock.h"
#include "scene/buildlock/SceneBuildLock.h"
#include "scene/icons/SceneUpIcon.h"

namespace {

using Orvane::BuildLock;
using Orvane::OVGameConfig;
using Orvane::SceneBuildLock;

class BuildSiteTest : public hud_test::PageTest {
 protected:
  // Start() has to come first, because Player() reads game_, which is null until the page has
  // opened.
  void Begin() {
    Start(true);
    Player().Level = 200;
  }
  Orvane::OVParkManager& Parks() { return *game_->factoryManager; }
  SceneBuildLock& Holder() {
    return *run_.harness.Find("SceneRoot/BuildLock")->GetComponent<SceneBuildLock>();
  }
  // Null until a park has been offered in this run. After an opening the site stays here with its
  // node switched off, so test the node and not the pointer to see whether it shows.
  BuildLock* Site() { return Holder().buildLock; }
  // Which of the four stages show, as "0123" with '-' for a hidden one.
  std::string Stages() {
    std::string shown;
    for (int i = 0; i < BuildLock::kStages; ++i) {
      // Asks for activity in the hierarchy, so a stage also reads '-' when the site's own node is
      // off. With the third stage alone showing the result is "--2-". The site must not be null
      // here.
      engine::Node* stage = Site()->Scene_ShiGong[static_cast<std::size_t>(i)];
      shown += stage->ActiveInHierarchy() ? static_cast<char>('0' + i) : '-';
    }
    return shown;
  }
  // A failed ASSERT in a helper returns from that helper alone; the calling test carries on with
  // its next line.
  void Unlock() { ASSERT_TRUE(game_->Game().Shop().TryUnlockNextPark().Bought()); }
  void StartBuilding() {
    SetGold(1);
    Player().SetGold(
        Orvane::NumUtils::Parse(OVGameConfig::GetParkConfig(Parks().NextParkID()).UnlockGold));
    // One more than the price, because at exactly the price the sign still counts the park as out
    // of reach.
    Player().AddGold(Orvane::BigNumber(1));
    ASSERT_TRUE(game_->Game().Shop().TryBuildNextPark().Bought());
  }
  // Moves the build on to `progress` of its time (the next tick completes it at 1).
  void BuildTo(float progress) {
    const auto& base = OVGameConfig::GetParkConfig(Parks().NextParkID());
    // The recorded time runs to a hundredth of the configured UnlockTime: with 6000, progress 1
    // stores 60 and 0.5 stores 30. The cast drops any fraction. Nothing is stepped here, so the
    // caller must run frames before the site reacts.
    Parks().Record().NextParkMakeTime =
        static_cast<int>(progress * static_cast<float>(base.UnlockTime) * 0.01f);
  }
  void OpenNext() {
    BuildTo(1.0f);
    // Completion is a flag set by the game's tick, so writing the time is not enough; up to two
    // seconds of frames are run before the park is opened.
    ASSERT_TRUE(run_.harness.StepUntil([&] { return Parks().Record().NextParkComplete; }, 2.0));
    ASSERT_TRUE(game_->Game().Shop().TryOpenNextPark().Bought());
  }
  bool ErrorLogged() {
    for (const auto& line : run_.harness.Logs().Lines())
      if (line.level >= engine::LogLevel::Error) return true;
    return false;
  }
};

TEST_F(BuildSiteTest, TheSiteShowsEachStageAsTheNextParkIsSoldBuiltAndOpened) {
  Begin();
  // Nothing is offered yet: no site, and the mask covers the next slot.
  EXPECT_EQ(Site(), nullptr);
  EXPECT_FLOAT_EQ(Holder().mMask->Position().z, SceneBuildLock::Mul[1]);

  Unlock();
  ASSERT_NE(Site(), nullptr);
  // The site takes the slot the mask was covering, and the mask moves one slot further out.
  EXPECT_FLOAT_EQ(Site()->node().Position().z, SceneBuildLock::Mul[1]);
  EXPECT_FLOAT_EQ(Holder().mMask->Position().z, SceneBuildLock::Mul[2]);
  EXPECT_EQ(Stages(), "0---");
  EXPECT_TRUE(Site()->Lock->ActiveInHierarchy());
  // Read from the next park's configuration while that park is still on sale; the sign's label and
  // the gold steps below both use it.
  const auto price =
      Orvane::NumUtils::Parse(OVGameConfig::GetParkConfig(Parks().NextParkID()).UnlockGold);
  EXPECT_EQ(Site()->Locktext->GetText(), Orvane::NumUtils::SimpleToNormalValue(price));

  // The sign is grey until the player holds more than the price.
  SetGold(0);
  // Gold is changed directly on the player's data, so the sign gets 1.1 seconds of frames to
  // notice before its material is read.
  run_.harness.StepSeconds(1.1);
  EXPECT_EQ(Site()->LockMeshRender->GetMaterial(), Site()->LockTextureGray);
  Player().SetGold(price);
  run_.harness.StepSeconds(1.1);
  EXPECT_EQ(Site()->LockMeshRender->GetMaterial(), Site()->LockTextureGray);
  Player().AddGold(Orvane::BigNumber(1));
  run_.harness.StepSeconds(1.1);
  EXPECT_EQ(Site()->LockMeshRender->GetMaterial(), Site()->LockTexture);

  StartBuilding();
  run_.harness.StepSeconds(1.1);
  EXPECT_EQ(Stages(), "-1--");
  EXPECT_FALSE(Site()->Lock->ActiveInHierarchy());
  // Well inside the build: the site has left stage 1 by 0.6 of the time but must not yet show the
  // finished stage.
  BuildTo(0.6f);
  run_.harness.StepSeconds(1.1);
  EXPECT_EQ(Stages(), "--2-");

  BuildTo(1.0f);
  // The finished stage and its effect stay up while the park waits for the player to open it.
  run_.harness.StepSeconds(1.2);
  EXPECT_EQ(Stages(), "---3");
  EXPECT_TRUE(Site()->Completeff->ActiveInHierarchy());

  ASSERT_TRUE(game_->Game().Shop().TryOpenNextPark().Bought());
  run_.harness.StepSeconds(1.1);
  // The stages are gone but the site's node must still be on, since the unlock effect plays
  // beneath it. The node goes off once kUnlockEffectSeconds have passed.
  EXPECT_EQ(Stages(), "----");
  EXPECT_TRUE(Site()->Unlockeff->ActiveInHierarchy());
  EXPECT_FALSE(Site()->Completeff->ActiveInHierarchy());
  run_.harness.StepSeconds(BuildLock::kUnlockEffectSeconds + 0.5);
  EXPECT_FALSE(Site()->node().ActiveSelf());
  EXPECT_FALSE(ErrorLogged());
}

TEST_F(BuildSiteTest, ALaterParkIsOfferedAtItsOwnSlotWithTheSiteAfresh) {
  Begin();
  Unlock();
  StartBuilding();
  OpenNext();
  // Long enough for the unlock effect to end and the site to switch off, so the second offer has
  // to switch it on again.
  run_.harness.StepSeconds(BuildLock::kUnlockEffectSeconds + 1.5);
  ASSERT_FALSE(Site()->node().ActiveSelf());

  Unlock();
  run_.harness.Step(1);
  EXPECT_TRUE(Site()->node().ActiveInHierarchy());
  // The second offer moves everything along by one: site at Mul[2], mask at Mul[3].
  EXPECT_FLOAT_EQ(Site()->node().Position().z, SceneBuildLock::Mul[2]);
  EXPECT_FLOAT_EQ(Holder().mMask->Position().z, SceneBuildLock::Mul[3]);
  EXPECT_EQ(Stages(), "0---");
  // What the previous park left behind must be cleared: its unlock effect is off and the lock sign
  // is back.
  EXPECT_FALSE(Site()->Unlockeff->ActiveInHierarchy());
  EXPECT_TRUE(Site()->Lock->ActiveInHierarchy());

  // Offered again before the last opening's effect ended: the site does not switch itself off.
  StartBuilding();
  OpenNext();
  // The unlock effect still plays at 1.1 seconds, so the next offer arrives while the switch-off
  // is pending. Stepping past the whole effect afterwards shows that the pending switch-off no
  // longer applies.
  run_.harness.StepSeconds(1.1);
  Unlock();
  run_.harness.StepSeconds(BuildLock::kUnlockEffectSeconds + 1.0);
  EXPECT_TRUE(Site()->node().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(Site()->node().Position().z, SceneBuildLock::Mul[3]);
  EXPECT_EQ(Stages(), "0---");
}

TEST_F(BuildSiteTest, OpeningTheLastParkLeavesNoSiteAndTheMaskBeyondEveryPark) {
  Begin();
  // NextParkID() turns 0 once the last park has been opened, which ends the loop without a fixed
  // number of parks.
  while (Parks().NextParkID() != 0) {
    Unlock();
    StartBuilding();
    OpenNext();
    run_.harness.StepSeconds(1.1);
  }
  run_.harness.StepSeconds(BuildLock::kUnlockEffectSeconds + 1.0);
  EXPECT_FALSE(Site()->node().ActiveSelf());
  EXPECT_FLOAT_EQ(Holder().mMask->Position().z, SceneBuildLock::Mul.back());
  // The site's own refresh and a fresh offer find nothing to read past the park list.
  Holder().SetDate();
  Site()->SetDate();
  // Both refreshes ran with NextParkID() at 0, where there is no next park to look up; the site
  // must keep the state of the last opening.
  EXPECT_EQ(Site()->CurrentState(), BuildLock::State::Open);
  EXPECT_FALSE(ErrorLogged());
}

TEST_F(BuildSiteTest, AGameWithEveryParkOpenLoadsWithTheMaskBeyondTheLastPark) {
  Start(true, {{"OVManagerData0", R"({"ManagerID":0,"ParkCounter":4,"UnLock":true})"}});
  run_.harness.StepSeconds(2.0);
  EXPECT_EQ(Parks().NextParkID(), 0);
  // No offer was made in this run, so there is no site at all, unlike the switched-off one left
  // when the last park is opened in play.
  EXPECT_EQ(Site(), nullptr);
  EXPECT_FLOAT_EQ(Holder().mMask->Position().z, SceneBuildLock::Mul.back());
  EXPECT_FALSE(ErrorLogged());
}

}  // namespace
