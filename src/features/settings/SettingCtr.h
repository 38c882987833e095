#pragma once

#include "core/GeneralController.h"

namespace Common {

class SettingData;

// The settings controller ("SettingCtr"): applies the saved sound and vibration switches at
// start-up and opens the settings window "Home/SettingWindow" on "Show" (the top bar's gear).
class SettingCtr : public Orvane::GeneralController {
 public:
  static constexpr const char* kWindow = "Home/SettingWindow";

  SettingCtr();

  static void RegisterClass();

  void Create(const engine::Value& args) override;
  void Release() override;

  // Each flips its switch, saves the record and applies the new value.
  void ChangeSoundSetting();
  void ChangeVibrateSetting();

  SettingData& Settings() { return *settings; }

 protected:
  void Show(const engine::Value& arg) override;

 private:
  SettingData* settings = nullptr;
};

}  // namespace Common
