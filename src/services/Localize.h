#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TrackedRef.h"
#include "services/Localization.h"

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

  engine::Connection languageChange_;
};

// A localized label (TLabel has SetText): the looked-up text with its placeholders filled from
// `values`.
template <typename TLabel>
class FormattedLocalize : public Localize {
 public:
  // Placeholder values; five empty texts unless set.
  std::vector<std::string> values = std::vector<std::string>(5);

  void Show(std::vector<std::string> newValues) {
    values = std::move(newValues);
    LoadValue();
    OnLocalize();
  }
  void ShowWithKey(const std::string& newKey, std::vector<std::string> newValues) {
    key = newKey;
    Show(std::move(newValues));
  }

 protected:
  void OnLocalize() override {
    if (localizeVale.empty()) return;
    if (!text) text = GetComponent<TLabel>();
    if (text) text->SetText(Localization::Format(localizeVale, values));
  }

 private:
  engine::ui::TrackedRef<TLabel> text;
};

// A localized UI text.
class TMPLocalize : public FormattedLocalize<engine::ui::Text> {};

// The same for a text label in the 3-D scene.
class TextMeshLocalize : public FormattedLocalize<engine::ui::TextMesh> {};

// A localized image: the looked-up text names the sprite "Home/" + text, which the image
// shows at its own size.
class ImageLocalize : public Localize {
 public:
  void ShowWithKey(const std::string& newKey);

 protected:
  void OnLocalize() override;

 private:
  engine::ui::TrackedRef<engine::ui::Image> image;
};

// Shows an object only in Chinese-only builds (Is_zh) or only in the others (!Is_zh).
class LanguageIsZH : public engine::Component {
 public:
  bool Is_zh = true;
  void OnEnable() override;
};

}  // namespace Orvane
