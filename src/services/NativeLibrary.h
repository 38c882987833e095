#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/MessageObject.h"
#include "engine/core/Value.h"

namespace Orvane {

// The game's native support library, reached by class and method name as on Android. The
// desktop build answers the calls itself, the way the library does: by a named message to a
// named scene object, delivered on the next frame.
// - "com.quillon.utils.MUnityActivity"."RequestPermission"(object, method): answers "OK", or
//   "NO" when the setting "device_refuse_permission" is true.
// - "com.quillon.util.VeldaSdkUtils"."showPrivacy"(): shows the privacy dialog the UI installed
//   with SetPrivacyDialog; accepting sends "onPrivacyAccept", refusing "onPrivacyReject" to
//   "veldaSdkCallback".
// - "com.quillon.androidtools.Main"."GetSystemLanguage"(): the locale's language code, or none.
// - "com.quillon.androidtools.Main"."PlayVibrate"(pattern, repeat): logged; desktops do not
//   vibrate.
class NativeLibrary {
 public:
  static constexpr std::string_view kRefuseSetting = "device_refuse_permission";
  static constexpr std::string_view kPrivacyObject = "veldaSdkCallback";

  // Shows the consent dialog; the dialog calls accept or reject once the player decides.
  using PrivacyDialog =
      std::function<void(std::function<void()> accept, std::function<void()> reject)>;
  static void SetPrivacyDialog(PrivacyDialog dialog);

  // Declares "device_refuse_permission"; idempotent. Call before the settings file is read.
  static void DeclareSettings();

  // A call on an instance or a static call of a native class; none for calls without answer.
  static engine::Value Call(std::string_view className, std::string_view method,
                            const MessageArgs& args = {});

  // Sends `method`(arg) to the first active scene object named `objectName` on the next frame.
  static void SendLater(std::string objectName, std::string method, engine::Value arg);
};

// A handle on one native class, as the game's code holds them.
class AndroidJavaObject {
 public:
  explicit AndroidJavaObject(std::string className) : m_className(std::move(className)) {}
  engine::Value Call(std::string_view method, const MessageArgs& args = {}) const {
    return NativeLibrary::Call(m_className, method, args);
  }
  const std::string& ClassName() const { return m_className; }

 private:
  std::string m_className;
};

}  // namespace Orvane
