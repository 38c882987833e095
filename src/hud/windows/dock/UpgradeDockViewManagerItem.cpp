/*
 * Draws a manager's card from the saved records and the manager's config. SetTheManagerItem works
 * out level, watched videos and running bonus, turns them into texts, and then switches the card's
 * parts on or off. SetHireButton and SetSlider are the small pieces that a full draw shares with
 * the periodic refresh. Models are loaded on first use and kept in two maps under the same model
 * id, so a redraw only shows one and sets its colours.
 */
#include "hud/windows/dock/UpgradeDockViewManagerItem.h"

#include <algorithm>
#include <string>

#include "config/OVManagerConfig.h"
#include "core/ResourcesLoader.h"
#include "data/NumUtils.h"
#include "data/Utils.h"
#include "economy/OVManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/decor/SceneManagerModel.h"
#include "services/Localization.h"

namespace Orvane {

namespace {

void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

void Show(engine::ui::Button* button, bool on) {
  if (button) Show(&button->node(), on);
}

void Write(engine::ui::Text* label, const std::string& value) {
  if (label) label->SetText(value);
}

// The records are keyed by the id as decimal text. A missing entry reads as 0, which for the level
// means not hired.
int Get(const std::map<std::string, int>& record, int id) {
  auto it = record.find(std::to_string(id));
  return it == record.end() ? 0 : it->second;
}

std::string Percent(const std::string& sign, int value) {
  return sign + std::to_string(value) + "%";
}

const char* NameKey(int buffType) {
  switch (buffType) {
    case 0:
      return "Gold";
    case 1:
      return "SpeedLv";
    default:
      return "DockView.cashReduce";
  }
}

}  // namespace

void UpgradeDockViewManagerItem::SetTheManagerItem(OVManager& managers, int id,
                                                   const OVManagerConfig& config,
                                                   const PurchaseQuote& hire) {
  ManagerData& record = managers.Record();
  const int level = Get(record.ManagerDetail, id);
  const int ads = Get(record.AdTimesDetail, id);
  const int n = static_cast<int>(config.BuffNum.size());
  const bool running = managers.IsBuffTime(id);
  const int type = config.BuffType;
  const std::string sign = type == 2 ? "-" : "+";
  // UpgradeType also decides how Consume is read: as the number of videos needed, or as a gold
  // price. With one of three videos watched, adCount is "1/3".
  const bool byAd = config.UpgradeType != 0;
  const std::string adCount = std::to_string(ads) + "/" + config.Consume;
  const std::string priceText =
      byAd ? adCount : NumUtils::SimpleToNormalValue(NumUtils::Parse(config.Consume));

  // The bonus now and after the next step; a level past the table reads as its last entry.
  auto buffAt = [&](int lv) {
    // An empty table gives 0, which also keeps the clamp below from getting an upper bound of -1.
    if (n == 0) return 0;
    return config.BuffNum[static_cast<std::size_t>(std::clamp(lv, 0, n - 1))];
  };
  std::string now;
  std::string next;
  // With BuffNum {0, 10} and LimitBuffTime 50, level 0 has "+10%" as its next step. Level 1 reads
  // "+10%" now and, being the last entry, "+50%" next. While the temporary bonus runs, "+50%" is
  // the current value and `next` stays empty.
  if (running) {
    now = Percent(sign, config.LimitBuffTime);
  } else {
    now = Percent(sign, buffAt(level));
    next = level + 1 < n ? Percent(sign, buffAt(level + 1)) : Percent(sign, config.LimitBuffTime);
  }
  const std::string name = Localization::Instance().GetValue(NameKey(type));
  // The gold bonus has its own block on the card, so its line carries the number without a name.
  const std::string prefix = type == 0 ? std::string() : name;
  const bool locked = level == 0;
  std::string line;
  std::string hireText;
  if (!locked) {
    line = prefix + now;
    hireText = running ? std::string() : priceText;
  } else {
    // A manager not yet hired shows what hiring would give, not the current value of level 0.
    line = prefix + next;
    hireText = adCount;
  }
  // Both labels get the line, and the bonus type decides below which of them is visible.
  Write(EarningsGoldText.Get(), line);
  Write(EarningsText.Get(), line);
  Write(LockButtonADText.Get(), hireText);
  Write(BtnBuffText.Get(), next);
  Write(BtnTmp.Get(), name);

  // For a hired manager the bonus button and the countdown bar exclude each other; the hire button
  // needs level 0 and no running bonus.
  Show(Btn.Get(), !locked && !running);
  Show(Slider.Get(), running && !locked);
  Show(Sliderlight.Get(), running && !locked);
  Show(LockButton.Get(), locked && !running);
  Show(EarningsGold.Get(), type == 0);
  if (engine::ui::Text* other = EarningsText.Get()) Show(&other->node(), type != 0);
  Show(LockMoveLight.Get(), !locked);
  Show(LockLight.Get(), locked);

  Show(LockBtngold.Get(), !byAd);
  Show(LockBtnad.Get(), byAd);
  Write(LockBtngoldText.Get(), priceText);
  // A hire by video costs no gold, so the button is enabled without looking at the quote.
  if (byAd) {
    hirePressable_ = true;
    Show(Gray.Get(), false);
    if (engine::ui::Button* button = LockButton.Get()) button->SetInteractable(true);
  } else {
    SetHireButton(hire);
  }
  // The bar is filled during the draw, so it does not show an old share until the next refresh.
  if (running) {
    SetSlider(managers.GetBuffTime(id), Get(record.BuffTime, id));
  }
  ShowModel(config.Model, locked);
}

void UpgradeDockViewManagerItem::SetHireButton(const PurchaseQuote& hire) {
  hirePressable_ = hire.Affordable();
  Show(Gray.Get(), !hirePressable_);
  if (engine::ui::Button* button = LockButton.Get()) button->SetInteractable(hirePressable_);
}

void UpgradeDockViewManagerItem::SetSlider(float share, int secondsLeft) {
  if (engine::ui::Image* bar = SliderValue.Get()) bar->SetFillAmount(share);
  Write(SliderTime.Get(), Utils::SecondToMin(static_cast<float>(secondsLeft)));
}

// Reads the node's own active flag, the one SetTheManagerItem switches.
bool UpgradeDockViewManagerItem::SliderShown() const {
  const engine::Node* bar = Slider.Get();
  return bar && bar->ActiveSelf();
}

// Hides every model made so far before showing the wanted one, so that two never stand in the card
// together.
void UpgradeDockViewManagerItem::ShowModel(int modelID, bool locked) {
  for (auto& [id, model] : Manager) {
    if (model) Show(model, false);
  }
  if (auto it = Manager.find(modelID); it != Manager.end() && it->second) {
    Show(it->second, true);
    // The stored pointer is null for a model without the colour component; such a model is shown
    // as it is.
    if (SceneManagerModel* look = smm[modelID]) look->SetDate(locked);
    return;
  }
  engine::Node* parent = IconModel.Get();
  if (!parent) return;
  engine::Node* model = ResourcesLoader::Load(std::to_string(modelID), "Objs", parent, false);
  // A failed load is not recorded, so the next draw tries again.
  if (!model) return;
  SceneManagerModel* look = model->GetComponent<SceneManagerModel>();
  if (look) look->SetDate(locked);
  // The preview camera's mask holds only this layer, so children left on another layer would be
  // missing from the picture.
  model->SetLayerRecursively(kModelLayer);
  Manager[modelID] = model;
  smm[modelID] = look;
}

}  // namespace Orvane
