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
#include "hud/page/KTInputReceiver.h"
#include "scene/SceneEvents.h"
#include "scene/buildlock/BuildLock.h"
#include "scene/buildlock/SceneBuildLock.h"

namespace windows_test {

inline constexpr std::string_view kPage = "UIRoot/Page/KTPage/Maingame/";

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
  // Takes the camera to the next park's build site, as the new-park hint does, and returns
  // the site (nullptr when no park is offered).
  Orvane::BuildLock* PlaceSite() {
    engine::Node* page = Run().H().Find("UIRoot/Page/KTPage");
    auto* camera = page ? page->GetComponentInChildren<Orvane::KTInputReceiver>() : nullptr;
    if (camera) camera->ClickSkipMap();
    Run().H().StepSeconds(3.0);
    engine::Node* holder = Run().H().Find("SceneRoot/BuildLock");
    auto* sites = holder ? holder->GetComponent<Orvane::SceneBuildLock>() : nullptr;
    return sites ? sites->buildLock : nullptr;
  }
};

}  // namespace windows_test
