#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace Orvane {

// What only the device can do: permissions, privacy consent and the system language.
class SystemUtils : public Singleton<SystemUtils> {
 public:
  static constexpr const char* kPrivacyKey = "privacy";

  // Stores both callbacks; asks the device when the channel asks for permissions, else
  // succeeds at once.
  void CheckPermission(std::function<void()> onSuc, std::function<void()> onFail);
  // A grant ("NO" is a refusal) runs and clears the success callback; a refusal runs the failure
  // callback and keeps both for the next request.
  void PermissionCallback(const std::string& ready);
  // Asks the device again with the same answer handler.
  void CallPermisson();

  void ShowPrivacy();
  // Consent given: stores "privacy" = "1" and commits the store at once.
  void OnPrivacySuc();

  // The device's language, asked once and kept; "en" when the device gives none.
  std::string GetSystemLanguage();

 private:
  void RequestPermission();

  std::function<void()> onPermissionSuc;
  std::function<void()> onPermissionFail;
  std::string m_systemLanguage;
};

}  // namespace Orvane
