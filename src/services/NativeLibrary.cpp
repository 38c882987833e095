/*
 * Answers calls to native classes by comparing class and method names, with a logged error for an
 * unknown pair. Calls that answer later go through SendLater, which starts a routine that finds
 * the target object by name one frame on. The caller therefore never gets such an answer while its
 * own call is still running. The privacy dialog comes from outside through SetPrivacyDialog and
 * has to be installed before consent is requested.
 */
#include "services/NativeLibrary.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/DeviceInfo.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace Orvane {

namespace {

// A function-local static is built on first use, so the dialog can be installed without depending
// on the initialization order of other globals.
NativeLibrary::PrivacyDialog& Dialog() {
  static NativeLibrary::PrivacyDialog dialog;
  return dialog;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by the next frame.
engine::Routine Deliver(std::string objectName, std::string method, engine::Value arg) {
  co_await engine::NextFrame();
  // Looked up after the wait rather than passed in, as the engine may have stopped in the
  // meantime.
  engine::Engine* engine = engine::Engine::TryCurrent();
  engine::Node* target = engine ? engine->Find(objectName) : nullptr;
  if (!target || !target->SendMessage(method, arg)) {
    engine::Log::Error("native answer " + method + " found no object \"" + objectName +
                       "\" to handle it");
  }
}

}  // namespace

void NativeLibrary::SetPrivacyDialog(PrivacyDialog dialog) { Dialog() = std::move(dialog); }

void NativeLibrary::DeclareSettings() {
  // Makes repeated calls harmless, which Call relies on when it declares the setting before each
  // permission answer.
  if (engine::Settings::IsDeclared(kRefuseSetting)) return;
  engine::Settings::Declare({
      std::string(kRefuseSetting),
      false,
      "Answer the runtime permission request with a refusal (to try the refusal flow).",
      {},
  });
}

void NativeLibrary::SendLater(std::string objectName, std::string method, engine::Value arg) {
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) {
    engine::Log::Error("native answer " + method + " dropped: no engine is running");
    return;
  }
  engine->StartRoutine(Deliver(std::move(objectName), std::move(method), std::move(arg)));
}

engine::Value NativeLibrary::Call(std::string_view className, std::string_view method,
                                  const MessageArgs& args) {
  if (className == "com.quillon.utils.MUnityActivity" && method == "RequestPermission") {
    // Without both names there is nowhere to send an answer, so the request ends here and the
    // asker hears nothing.
    if (args.size() != 2) {
      engine::Log::Error("RequestPermission takes the object and the method to answer");
      return {};
    }
    DeclareSettings();
    // Read on each request, so a changed setting affects the next one.
    const bool refuse = engine::Settings::GetBool(kRefuseSetting);
    // SystemUtils::PermissionCallback compares with exactly "NO" and takes other texts as a grant,
    // so the spelling matters.
    SendLater(args[0].ToString(), args[1].ToString(), engine::Value(refuse ? "NO" : "OK"));
    return {};
  }
  if (className == "com.quillon.util.VeldaSdkUtils" && method == "showPrivacy") {
    // An empty std::function would throw when called. Neither privacy message is sent in this
    // case.
    if (!Dialog()) {
      engine::Log::Warning("no privacy dialog is installed; consent cannot be asked");
      return {};
    }
    // The two callbacks capture nothing, so the dialog may keep them and call them long after this
    // call has returned.
    Dialog()([] { SendLater(std::string(kPrivacyObject), "onPrivacyAccept", {}); },
             [] { SendLater(std::string(kPrivacyObject), "onPrivacyReject", {}); });
    return {};
  }
  if (className == "com.quillon.androidtools.Main" && method == "GetSystemLanguage") {
    const std::string& code = engine::DeviceInfo::Current().systemLanguageCode;
    // An empty value stands for no answer; SystemUtils turns an empty language into "en".
    return code.empty() ? engine::Value() : engine::Value(code);
  }
  if (className == "com.quillon.androidtools.Main" && method == "PlayVibrate") {
    long long ms = 0;
    if (!args.empty()) {
      if (const auto* pattern = args[0].Get<std::vector<long long>>();
          pattern && pattern->size() >= 2) {
        // Android patterns alternate pause and vibration, so the second element is the first
        // vibration: {0, 30} logs 30 ms. A missing, shorter or differently typed pattern leaves 0.
        ms = (*pattern)[1];
      }
    }
    // Every button press asks for one, so the note stays out of the ordinary log.
    engine::Log::Debug("vibrate " + std::to_string(ms) + " ms (this device has no vibration)");
    return {};
  }
  engine::Log::Error("native call " + std::string(className) + "." + std::string(method) +
                     " is not available on this platform");
  return {};
}

}  // namespace Orvane
