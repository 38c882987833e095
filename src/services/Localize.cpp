/*
 * Keeps components in step with the language table: LoadValue copies the text for the key into
 * localizeVale, and the virtual OnLocalize puts it on screen. Awake does both once and then
 * subscribes to language changes, which repeat the pair.
 */
#include "services/Localize.h"

#include "core/UIRes.h"
#include "engine/scene/Node.h"
#include "services/Configs.h"
#include "services/Localization.h"

namespace Orvane {

void Localize::Awake() {
  LoadValue();
  OnLocalize();
  languageChange_ =
      Localization::Instance().OnLanguageChange.Add(this, &Localize::OnLanguageChanged);
}

// Ends the subscription made in Awake, so a later language change can't call into a destroyed
// component.
void Localize::OnDestroy() { languageChange_.Disconnect(); }

void Localize::KeyChange(const std::string& newKey) {
  key = newKey;
  LoadValue();
}

void Localize::LoadValue() { localizeVale = Localization::Instance().GetValue(key); }

void Localize::OnLanguageChanged() {
  LoadValue();
  OnLocalize();
}

void ImageLocalize::ShowWithKey(const std::string& newKey) {
  key = newKey;
  LoadValue();
  OnLocalize();
}

void ImageLocalize::OnLocalize() {
  if (localizeVale.empty()) return;
  // The component is looked up on first use and kept for later language changes.
  if (!image) image = GetComponent<engine::ui::Image>();
  if (!image) return;
  image->SetSprite(UIRes::LoadSpriteResources("Home/" + localizeVale, true));
  image->SetNativeSize();
}

void LanguageIsZH::OnEnable() {
  const bool zhOnly = Configs::ChannelConfig().LocalizeType == LocaliztionType::zhOnly;
  // Equal flags show the object. On an Auto or English-only channel zhOnly is false, so an object
  // with Is_zh = false is shown and one with true is hidden.
  node().SetActive(zhOnly == Is_zh);
}

}  // namespace Orvane
