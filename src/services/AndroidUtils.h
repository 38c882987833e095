#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

// The game's calls into the native support library and the callbacks it answers with.
class AndroidUtils {
 public:
  static constexpr const char* kPermissionClass = "com.quillon.utils.MUnityActivity";
  static constexpr const char* kToolClass = "com.quillon.androidtools.Main";
  static constexpr const char* kPrivacyClass = "com.quillon.util.VeldaSdkUtils";
  static constexpr const char* kPermissionObject = "PermissionCallBack";
  static constexpr const char* kPrivacyObject = "veldaSdkCallback";
  static constexpr int repeat = -1;

  // Adds callback to the pending answer handlers, makes a new "PermissionCallBack" object that
  // survives scene loads and asks the device.
  static void RequesetPermission(std::function<void(const std::string&)> callback);
  // Runs and clears the pending answer handlers.
  static void OnPermissionCallback(const std::string& ready);

  // Adds onSuc to the acceptance handlers, makes sure "veldaSdkCallback" exists and shows the
  // native privacy dialog.
  static void ShowPrivacy(std::function<void()> onSuc);
  static void OnPrivacySuc();

  // The device's language code, or "" when it gives none.
  static std::string GetSystemLanguage();
  static void PlayVibrate(long long ms);

 private:
  // The callbacks waiting for the next answer, in the order they asked.
  static std::vector<std::function<void(const std::string&)>>& onPermissionCallback();
  static std::vector<std::function<void()>>& onPrivacySuc();
};

}  // namespace Orvane
