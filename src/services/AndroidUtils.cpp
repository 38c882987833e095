#include "services/AndroidUtils.h"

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
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) {
    engine::Log::Error(std::string("cannot create \"") + name + "\": no engine is running");
    return nullptr;
  }
  return engine->PersistentScene().CreateRoot(name);
}

}  // namespace

engine::Delegate<void(const std::string&)>& AndroidUtils::onPermissionCallback() {
  static engine::Delegate<void(const std::string&)> callbacks;
  return callbacks;
}

engine::Delegate<void()>& AndroidUtils::onPrivacySuc() {
  static engine::Delegate<void()> callbacks;
  return callbacks;
}

void AndroidUtils::RequesetPermission(std::function<void(const std::string&)> callback) {
  onPermissionCallback().Add(std::move(callback));
  if (engine::Node* node = CreatePersistentObject(kPermissionObject)) {
    node->AddComponent<AndroidPermission>();
  }
  AndroidJavaObject(kPermissionClass)
      .Call("RequestPermission", {kPermissionObject, kPermissionObject});
}

void AndroidUtils::OnPermissionCallback(const std::string& ready) {
  // Taken before running, so a handler that asks again is kept for the next answer.
  engine::Delegate<void(const std::string&)> pending = std::move(onPermissionCallback());
  onPermissionCallback() = engine::Delegate<void(const std::string&)>();
  pending.Invoke(ready);
}

void AndroidUtils::ShowPrivacy(std::function<void()> onSuc) {
  onPrivacySuc().Add(std::move(onSuc));
  engine::Engine* engine = engine::Engine::TryCurrent();
  engine::Node* node = engine ? engine->Find(kPrivacyObject) : nullptr;
  if (!node) node = CreatePersistentObject(kPrivacyObject);
  if (node && !node->GetComponent<PrivacyCallback>()) node->AddComponent<PrivacyCallback>();
  NativeLibrary::Call(kPrivacyClass, "showPrivacy");
}

void AndroidUtils::OnPrivacySuc() {
  engine::Delegate<void()> pending = std::move(onPrivacySuc());
  onPrivacySuc() = engine::Delegate<void()>();
  pending.Invoke();
}

std::string AndroidUtils::GetSystemLanguage() {
  return AndroidJavaObject(kToolClass).Call("GetSystemLanguage").ToString();
}

void AndroidUtils::PlayVibrate(long long ms) {
  AndroidJavaObject(kToolClass)
      .Call("PlayVibrate", {engine::Value::Of(std::vector<long long>{0, ms}), repeat});
}

}  // namespace Orvane
