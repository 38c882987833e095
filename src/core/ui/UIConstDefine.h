#pragma once

#include <array>
#include <string_view>

namespace Orvane {

// The top bar's fixed sizes; the top-bar adapter measures the real height at run time.
struct TopBarAdapt {
  static constexpr int TopBarAdaptPixel = 70;
  static constexpr int TopBarHeight = 105;
  static inline int TopbarTotalHeigth = TopBarHeight;
};

// The panel names ("UI/" + name is the template), for the "Common" and the "Orvane" panels.
struct UIConstDefine {
  static constexpr std::array<std::string_view, 4> Common = {
      "Common/SignInWindow", "Common/MsgWindow", "Home/SettingWindow", "Home/TaskWindow"};
  static constexpr std::array<std::string_view, 10> Orvane = {
      "KTLoading",       "KTPage",           "Home/TaskBoxWindow", "UpgradeDockView",
      "UpgradeParkView", "UpgradeSeatPopup", "DecorationView",     "UpgradeRoleView",
      "MapView",         "RotaryTableView"};
};

}  // namespace Orvane
