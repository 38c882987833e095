#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvane {

// The base of the components that show a localized text or image: looks its key up when it
// comes alive and again whenever the language changes.
class Localize : public engine::Component {
 public:
  std::string key;
  std::string localizeVale;

  void Awake() override;
  void OnDestroy() override;

  // Takes a new key and looks it up, without applying it.
  void KeyChange(const std::string& newKey);

 protected:
  void LoadValue();
  // Applies the looked-up text; nothing in the base.
  virtual void OnLocalize() {}

 private:
  void OnLanguageChanged();
};

// Shows an object only in Chinese-only builds (Is_zh) or only in the others (!Is_zh).
class LanguageIsZH : public engine::Component {
 public:
  bool Is_zh = true;
  void OnEnable() override;
};

}  // namespace Orvane
