/*
 * Builds the default settings record and changes single settings, saving after each change.
 */
#include "data/SettingData.h"

namespace Common {

std::unique_ptr<SettingData> SettingData::CreateDefault(int id) {
  auto record = std::make_unique<SettingData>();
  record->ID = id;
  // Calling an empty std::function throws, hence the test; without a provider Language stays
  // empty.
  if (DefaultLanguage) record->Language = DefaultLanguage();
  return record;
}

void SettingData::ChangeSoundSetting(bool on) {
  Sound = on;
  SaveData();
}

void SettingData::ChangeVibrateSetting(bool on) {
  Vibrate = on;
  SaveData();
}

void SettingData::ChangeLanguage(const std::string& language) {
  Language = language;
  SaveData();
}

}  // namespace Common
