/*
 * Passes permission, privacy, language and vibration requests to native classes and brings the
 * answers back to C++ callbacks. The permission and privacy requests first queue their callback,
 * then try to prepare a persistent scene object, then make the native call. The answer later
 * reaches the matching static method, which empties the queue and runs what was in it, so one
 * answer serves each callback waiting at that moment.
 */
#include "services/AndroidUtils.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "services/AndroidPermission.h"
#include "services/NativeLibrary.h"
#include "services/PrivacyCallback.h"

namespace Orvane {

namespace {

// A root object of the persistent scene, so it survives scene loads.
engine::Node* CreatePersistentObject(const char* name) {
  // Without a running engine the caller gets null; the callback stays queued and the native call
  // is still made.
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) {
    engine::Log::Error(std::string("cannot create \"") + name + "\": no engine is running");
    return nullptr;
  }
  return engine->PersistentScene().CreateRoot(name);
}

}  // namespace

std::vector<std::function<void(const std::string&)>>& AndroidUtils::onPermissionCallback() {
  // A function-local static is built on first use, so callers do not depend on the order of static
  // initialisation.
  static std::vector<std::function<void(const std::string&)>> callbacks;
  return callbacks;
}

std::vector<std::function<void()>>& AndroidUtils::onPrivacySuc() {
  static std::vector<std::function<void()>> callbacks;
  return callbacks;
}

void AndroidUtils::RequesetPermission(std::function<void(const std::string&)> callback) {
  // Queued before the native call, so an answer that arrives during that call already finds its
  // callback.
  onPermissionCallback().push_back(std::move(callback));
  if (engine::Node* node = CreatePersistentObject(kPermissionObject)) {
    node->AddComponent<AndroidPermission>();
  }
  AndroidJavaObject(kPermissionClass)
      .Call("RequestPermission", {kPermissionObject, kPermissionObject});
}

void AndroidUtils::OnPermissionCallback(const std::string& ready) {
  // Taken before running, so a handler that asks again is kept for the next answer.
  const auto pending = std::exchange(onPermissionCallback(), {});
  for (const auto& callback : pending) {
    // Calling an empty std::function throws, so a request made without a callback is skipped.
    if (callback) callback(ready);
  }
}

void AndroidUtils::ShowPrivacy(std::function<void()> onSuc) {
  onPrivacySuc().push_back(std::move(onSuc));
  engine::Engine* engine = engine::Engine::TryCurrent();
  // An object found by name is reused and gets the component only if it lacks one, so repeated
  // calls do not stack receivers.
  engine::Node* node = engine ? engine->Find(kPrivacyObject) : nullptr;
  if (!node) node = CreatePersistentObject(kPrivacyObject);
  if (node && !node->GetComponent<PrivacyCallback>()) node->AddComponent<PrivacyCallback>();
  NativeLibrary::Call(kPrivacyClass, "showPrivacy");
}

void AndroidUtils::OnPrivacySuc() {
  // Taken before running, so a handler that asks again is kept for the next acceptance.
  const auto pending = std::exchange(onPrivacySuc(), {});
  for (const auto& callback : pending) {
    if (callback) callback();
  }
}

std::string AndroidUtils::GetSystemLanguage() {
  return AndroidJavaObject(kToolClass).Call("GetSystemLanguage").ToString();
}

void AndroidUtils::PlayVibrate(long long ms) {
  AndroidJavaObject(kToolClass)
      .Call("PlayVibrate", {engine::Value::Of(std::vector<long long>{0, ms}), repeat});
}

}  // namespace Orvane
