#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/FeatureRun.h"
#include "core/ui/UIManager.h"
#include "data/BigNumber.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/KTGameCtr.h"
#include "scene/SceneEvents.h"

namespace windows_test {

inline constexpr std::string_view kPage = "UIRoot/Page/KTPage/Maingame/";

// Stands in for the scene's build site: it announces the next park's state from the park
// record (at start, when a park is offered and when asked to draw itself again) and keeps its
// three anchors in front of the camera, where the panel over them can be tapped.
class StandInSite : public engine::Component {
 public:
  void Bind(Orvane::OVParkManager& parks) {
    parks_ = &parks;
    offered_ = parks.lockNextPark.Add([this] { Announce(); });
    RegisterMessage("SetDate", [this](const engine::Value&) { Announce(); });
    for (const char* name : {"LockPoint", "RuntimePoint", "CompletePoint"}) {
      node().AddChild(std::make_unique<engine::Node>(name));
    }
    Follow();
    Announce();
  }
  void LateUpdate() override { Follow(); }
  void Announce() {
    if (!parks_) return;
    const Orvane::OVManagerData& r = parks_->Record();
    std::string state;
    if (parks_->NextParkID() != 0 && r.UnLock) {
      state = r.NextParkComplete ? "3" : r.NextParkMaking ? "2" : "1";
    }
    Orvane::RaiseSceneEvent<Orvane::EGameEvent::BuildLock>(state, &node());
  }

 private:
  void Follow() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Node& eye = camera->node();
    node().SetPosition(eye.Position() + eye.Forward() * 30.0f);
  }

  Orvane::OVParkManager* parks_ = nullptr;
  engine::Connection offered_;
};

// A started game with the tutorial done, driven by taps on the page and its windows.
class PlaceWindowsTest : public content_test::FeatureRunTest {
 protected:
  // A new run for the next case of a table (the old one ends first).
  void Fresh() {
    run_.reset();
    run_ = std::make_unique<content_test::FeatureRun>(clock_);
  }
  bool Boot(const content_test::FeatureRun::Records& records = {}) {
    if (!Run().Start(records)) return false;
    Run().H().Step(4);
    return Game() != nullptr;
  }
  Orvane::KTGameCtr* Game() { return Run().run.Game(); }
  Orvane::UserGameData& User() { return Orvane::GameData::Instance().UserGameData(); }
  // No visitor pays while the figures of a test must stay put.
  void StopTheHarbour() {
    Game()->portManager->Pause();
    Game()->factoryManager->Pause();
  }
  engine::Node* PagePart(std::string_view path) {
    return Run().H().Find(std::string(kPage) + std::string(path));
  }
  bool PageShows(std::string_view path) {
    engine::Node* n = PagePart(path);
    return n && n->ActiveInHierarchy();
  }
  bool TapPage(std::string_view path) {
    engine::Node* n = PagePart(path);
    return n && Run().TapNode(*n);
  }
  std::string PageText(std::string_view path) {
    return Run().H().TextAt(std::string(kPage) + std::string(path)).value_or("<no text>");
  }
  // Opens a window the way the scene's icons do.
  void OpenWindow(const std::string& name, const engine::Value& arg) {
    Orvane::UIManager::Instance().OpenWindow(name, arg);
    Run().H().StepSeconds(0.5);
  }
  std::string Short(const Orvane::BigNumber& n) { return Orvane::NumUtils::SimpleToNormalValue(n); }
  // Error lines written since the start.
  std::size_t ErrorLines() {
    std::size_t n = 0;
    for (const auto& line : Run().H().Logs().Lines()) n += line.level == engine::LogLevel::Error;
    return n;
  }
  // A build site for the next park in the game scene.
  StandInSite& PlaceSite() {
    engine::Node* node = Run().H().GetEngine().ActiveScene()->CreateRoot("StandInSite");
    auto* site = node->AddComponent<StandInSite>();
    site->Bind(*Game()->factoryManager);
    Run().H().Step(2);
    return *site;
  }
};

}  // namespace windows_test
