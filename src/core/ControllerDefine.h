#pragma once

#include <array>
#include <string_view>

namespace Orvane {

// The controllers the start-up creates, listed by the namespace their activator is registered
// for. Activators ask "Orvane" first, so a name listed here under "Common" may still live in
// "Orvane" (NewHandCtr does).
struct ControllerDefine {
  static constexpr std::string_view kAssembly = "Assembly-CSharp";
  static constexpr std::string_view kOrvaneNamespace = "Orvane";
  static constexpr std::string_view kCommonNamespace = "Common";
  static constexpr std::array<std::string_view, 3> kCommonControllers = {"SettingCtr", "NewHandCtr",
                                                                         "SignInCtr"};
  static constexpr std::array<std::string_view, 2> kOrvaneControllers = {"KTGameCtr", "TaskCtr"};
};

}  // namespace Orvane
