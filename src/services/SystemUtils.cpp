/*
 * Sits between the game and AndroidUtils for permissions, consent and language. A permission
 * request stores its two callbacks here, and the device's answer returns through
 * PermissionCallback, which uses them up on a grant and keeps them on a refusal so that
 * CallPermisson can ask again.
 */
#include "services/SystemUtils.h"

#include "engine/store/Storage.h"
#include "services/AndroidUtils.h"
#include "services/Configs.h"

namespace Orvane {

void SystemUtils::CheckPermission(std::function<void()> onSuc, std::function<void()> onFail) {
  onPermissionSuc = std::move(onSuc);
  onPermissionFail = std::move(onFail);
  if (Configs::ChannelConfig().ShowPermission()) {
    RequestPermission();
    return;
  }
  // Moved out and cleared before the call, so a handler that starts another check doesn't have its
  // new callbacks wiped afterwards.
  auto success = std::move(onPermissionSuc);
  onPermissionSuc = nullptr;
  onPermissionFail = nullptr;
  if (success) success();
}

void SystemUtils::PermissionCallback(const std::string& ready) {
  // Only the exact text "NO" is a refusal; an empty answer counts as a grant.
  if (ready != "NO") {
    auto success = std::move(onPermissionSuc);
    onPermissionSuc = nullptr;
    onPermissionFail = nullptr;
    if (success) success();
    return;
  }
  if (onPermissionFail) {
    // A copy: the failure handler may ask again, which must not drop the stored callbacks.
    auto failure = onPermissionFail;
    failure();
  }
}

void SystemUtils::CallPermisson() { RequestPermission(); }

void SystemUtils::RequestPermission() {
  AndroidUtils::RequesetPermission([this](const std::string& ready) { PermissionCallback(ready); });
}

void SystemUtils::ShowPrivacy() {
  AndroidUtils::ShowPrivacy([this] { OnPrivacySuc(); });
}

void SystemUtils::OnPrivacySuc() {
  engine::KeyValueStore& store = engine::Storage::Current();
  // This only records the consent; the permission callbacks are not touched.
  store.Set(kPrivacyKey, "1");
  store.Commit();
}

std::string SystemUtils::GetSystemLanguage() {
  if (!m_systemLanguage.empty()) return m_systemLanguage;
  std::string language = AndroidUtils::GetSystemLanguage();
  // The fallback is cached too, so a device that gave no language is not asked again.
  m_systemLanguage = language.empty() ? "en" : language;
  return m_systemLanguage;
}

}  // namespace Orvane
