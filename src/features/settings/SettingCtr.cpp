/*
 * Connects the saved sound and vibration switches with the managers that act on them. Create()
 * fetches the record and applies it, and the two change methods flip a value in the record before
 * passing it on. The settings window receives the controller itself and makes its changes through
 * it.
 */
#include "features/settings/SettingCtr.h"

#include "core/ControllerClassRegistry.h"
#include "core/ui/UIManager.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "features/audio/AudioManger.h"
#include "features/audio/VibrateManger.h"

namespace Common {

SettingCtr::SettingCtr() : GeneralController("SettingCtr") {}

void SettingCtr::RegisterClass() {
  Orvane::ControllerClassRegistry::Register<SettingCtr>("Common", "SettingCtr");
}

void SettingCtr::Create(const engine::Value& args) {
  // The change methods and Settings() use this pointer unchecked, so Create() has to run before
  // them.
  settings = &Orvane::GameData::Instance().UserGameSetting();
  Orvane::AudioManger::Instance().PlaySound(settings->Sound);
  Orvane::VibrateManger::Instance().PlayVibrate = settings->Vibrate;
  GeneralController::Create(args);
}

void SettingCtr::Release() {
  // The window was handed a pointer to this controller, so it is closed before the controller is
  // released.
  Orvane::UIManager::Instance().CloseWindow(kWindow);
  GeneralController::Release();
}

void SettingCtr::Show(const engine::Value& arg) {
  Orvane::UIManager::Instance().OpenWindow(kWindow, engine::Value::Of(this));
  GeneralController::Show(arg);
}

void SettingCtr::ChangeSoundSetting() {
  settings->ChangeSoundSetting(!settings->Sound);
  // Reads the value back from the record, so the manager follows what is stored.
  Orvane::AudioManger::Instance().PlaySound(settings->Sound);
}

void SettingCtr::ChangeVibrateSetting() {
  settings->ChangeVibrateSetting(!settings->Vibrate);
  Orvane::VibrateManger::Instance().PlayVibrate = settings->Vibrate;
}

}  // namespace Common
