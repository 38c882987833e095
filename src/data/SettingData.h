#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/BaseData.h"

namespace Common {

// The player's settings record: sound, vibration and the language recorded at creation.
class SettingData : public Orvane::Record<SettingData> {
 public:
  int ID = 0;
  bool Sound = true;
  bool Vibrate = true;
  std::string Language;

  HL_RECORD(SettingData, HL_KEY(ID), HL_MEMBER(Sound), HL_MEMBER(Vibrate), HL_MEMBER(Language))

  // The language a new record records; installed by the language adapter (localisation sits
  // above this layer). None installed: "".
  static inline std::function<std::string()> DefaultLanguage;

  static std::unique_ptr<SettingData> CreateDefault(int id);

  // Each sets its member and writes the record.
  void ChangeSoundSetting(bool on);
  void ChangeVibrateSetting(bool on);
  void ChangeLanguage(const std::string& language);
};

}  // namespace Common
