#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "FeatureRun.h"
#include "core/ui/UIManager.h"
#include "data/BigNumber.h"
#include "data/UserGameData.h"
#include "economy/Economy.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/KTGameCtr.h"

namespace windows_test {

inline constexpr const char* kDockWindow = "UpgradeDockView";
inline constexpr const char* kDecorationWindow = "DecorationView";

// A started game with the tutorial done, whose windows are opened by name as the page's
// buttons and the scene's icons open them, and tapped through the pointer.
class WindowTest : public content_test::FeatureRunTest {
 protected:
  bool StartWith(const content_test::FeatureRun::Records& records) {
    if (!Run().Start(records)) return false;
    game_ = Run().run.Game();
    return game_ != nullptr;
  }

  // Opens a window with its argument and lets its entrance finish.
  void Open(const std::string& window, int placeID) {
    Orvane::UIManager::Instance().OpenWindow(window, engine::Value(placeID));
    Run().H().StepSeconds(0.5);
  }
  bool Tap(const std::string& window, std::string_view path) { return Run().Tap(window, path); }
  bool Shown(const std::string& window, std::string_view path) {
    return Run().IsShown(window, path);
  }
  std::string Text(const std::string& window, std::string_view path) {
    return Run().TextIn(window, path);
  }
  bool Pressable(const std::string& window, std::string_view path) {
    engine::Node* n = Run().Part(window, path);
    auto* button = n ? n->GetComponent<engine::ui::Button>() : nullptr;
    return button && n->ActiveInHierarchy() && button->IsInteractable();
  }
  // Taps a button whose rewarded video then plays to the end.
  bool TapAndWatch(const std::string& window, std::string_view path) {
    if (!Tap(window, path)) return false;
    Run().H().StepSeconds(1.0);
    return true;
  }

  Orvane::Economy& Game() { return game_->Game(); }
  Orvane::UserGameData& Player() { return game_->Data().UserGameData(); }
  void SetGold(int gold) { Player().SetGold(Orvane::BigNumber(gold)); }
  std::size_t ErrorLines() const {
    std::size_t n = 0;
    for (const auto& line : run_->H().Logs().Lines()) n += line.level == engine::LogLevel::Error;
    return n;
  }

  Orvane::KTGameCtr* game_ = nullptr;
};

}  // namespace windows_test
