#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "content/showcase/scene/UiAtlas.h"
#include "core/ui/UIManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdSettings.h"

namespace content_test {

// One start of the game on a store holding `records`, run until the main page is up, with the
// tutorial done and the feature buttons on the page; windows and their parts are found by the
// window's name ("Home/TaskWindow") and a path inside it, and tapped through the pointer.
class FeatureRun {
 public:
  explicit FeatureRun(FakeClock& clock) : run(clock) {}

  using Records = std::vector<std::pair<std::string, std::string>>;

  // A record that finishes the tutorial, so the side features are free to show themselves.
  static std::pair<std::string, std::string> TutorialDone() {
    return {"MasterNewHandData0", R"({"ID":0,"FinishID":"{1,2,3,4,5,6}","IsModify":false})"};
  }
  // The user record after `days` sign-ins, the last on `day` ("" for none).
  static std::pair<std::string, std::string> SignedIn(int days, const std::string& day) {
    return {"UserData0", R"({"ID":0,"SigninDay":")" + day + R"(","SigninDays":)" +
                             std::to_string(days) + R"(,"IsModify":false})"};
  }
  // Today's sign-in taken, so the calendar stays away.
  static std::pair<std::string, std::string> SignedInToday() {
    return SignedIn(1, Orvane::Utils::GetSystemDay());
  }

  // Starts with the tutorial done and today's sign-in taken, unless `records` say otherwise.
  bool Start(const Records& records = {}) {
    for (const auto& [key, text] : Records{TutorialDone(), SignedInToday()}) {
      run.harness.Store().Set(key, text);
    }
    for (const auto& [key, text] : records) run.harness.Store().Set(key, text);
    return Boot();
  }
  // Starts on what an earlier run's store held.
  bool StartFrom(const engine::MemoryStore& store) {
    run.TakeStore(store);
    return Boot();
  }

  testing_support::Harness& H() { return run.harness; }

  // The window's node while it is open, else nullptr.
  engine::Node* Window(const std::string& name) {
    Orvane::UIPanel* panel = Orvane::UIManager::Instance().GetUI(name);
    return panel && panel->IsOpen() ? &panel->node() : nullptr;
  }
  template <typename T>
  T* WindowAs(const std::string& name) {
    Orvane::UIPanel* panel = Orvane::UIManager::Instance().GetUI(name);
    return dynamic_cast<T*>(panel);
  }
  engine::Node* Part(const std::string& window, std::string_view path) {
    engine::Node* w = Window(window);
    return w ? w->Find(path) : nullptr;
  }
  bool IsShown(const std::string& window, std::string_view path) {
    engine::Node* n = Part(window, path);
    return n && n->ActiveInHierarchy();
  }
  std::string TextIn(const std::string& window, std::string_view path) {
    engine::Node* n = Part(window, path);
    auto* text = n ? n->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : std::string();
  }
  // Taps the middle of a shown part of an open window; false when it is not shown.
  bool Tap(const std::string& window, std::string_view path) {
    engine::Node* n = Part(window, path);
    return n && TapNode(*n);
  }
  bool TapNode(engine::Node& n) {
    if (!n.ActiveInHierarchy()) return false;
    if (auto* canvas = engine::ui::Canvas::RootCanvasOf(n)) canvas->Refresh();
    run.harness.Click(engine::ui::RectTransform::Of(n)->ScreenRect().Center());
    return true;
  }
  // Taps a feature button of the page's top bar ("Task", "RotaryTable", "SignIn").
  bool TapPage(std::string_view button) {
    return run.harness.ClickNode(std::string(kButtons) + "/" + std::string(button));
  }
  bool PageShows(std::string_view part) {
    return run.harness.IsActive(std::string(kButtons) + "/" + std::string(part));
  }

  GameRun run;

 private:
  static constexpr std::string_view kButtons =
      "UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/Right";

  bool Boot() {
    content::RegisterUiAtlas();
    run.SkipConsent();
    // Short videos keep the runs short.
    engine::Settings::Set(Orvane::AdSettings::kVideoSeconds, 0.5);
    engine::Settings::Set(Orvane::AdSettings::kLoadSeconds, 0.1);
    if (!run.harness.Boot("Boot")) return false;
    if (!run.harness.StepUntil([&] { return run.PageOpen(); }, 3.0)) return false;
    // Let the bars draw once.
    run.harness.Step(4);
    return true;
  }
};

// A test on one game run that may start the game again on what the run stored.
class FeatureRunTest : public ::testing::Test {
 protected:
  FeatureRunTest() : run_(std::make_unique<FeatureRun>(clock_)) {}

  FeatureRun& Run() { return *run_; }
  // Ends the run and starts the game again, as a new process would, on the run's store.
  bool Restart() {
    engine::MemoryStore saved;
    for (const std::string& key : run_->H().Store().Keys()) {
      saved.Set(key, *run_->H().Store().Get(key));
    }
    run_.reset();
    run_ = std::make_unique<FeatureRun>(clock_);
    return run_->StartFrom(saved);
  }

  FakeClock clock_;
  std::unique_ptr<FeatureRun> run_;
};

}  // namespace content_test
