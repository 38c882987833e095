/*
 * Fills and runs the window that sells one place's decorations. OnOpen resolves the place, makes
 * the rows if there are none, fills them through SetDate and connects the buy buttons. SetDate
 * writes texts, icons and the window height, while OnUpdate has RefreshButtons redraw only the
 * button states. A tap reaches ClickUpgrade, which buys through the shop, raises the flight event
 * and calls SetDate again. ID and controller have to be set before any of this, because
 * Decorations works from them.
 */
#include "hud/windows/decoration/DecorationView.h"

#include <algorithm>
#include <string>

#include "config/OVDecorationConfig.h"
#include "core/ControllerManager.h"
#include "core/ui/UIUtils.h"
#include "data/NumUtils.h"
#include "economy/Economy.h"
#include "economy/OVDecoration.h"
#include "economy/OVPark.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/KTGameCtr.h"
#include "hud/windows/PlaceArt.h"
#include "hud/windows/decoration/DecorationViewItem.h"
#include "hud/windows/dock/PlaceTitle.h"
#include "scene/SceneEvents.h"
#include "services/Localization.h"
#include "services/UMManager.h"

namespace Orvane {

namespace {

// The loops cast 0 to 3 straight to DecorationType, so the enum values must run from 0 without
// gaps, and this number must grow with them.
constexpr int kTypes = 4;

void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

void Write(engine::ui::Text* label, const std::string& value) {
  if (label) label->SetText(value);
}

// Out-of-range indexes take the nearest entry: index 5 in a list of three reads entry 2. An empty
// list gives 0.
int At(const std::vector<int>& list, int index) {
  if (list.empty()) return 0;
  return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

// Null until the game is built, and for a park that GetPark does not return, so callers test the
// result before touching controller.
OVDecoration* DecorationView::Decorations() const {
  if (!controller || !controller->IsBuilt()) return nullptr;
  if (ID == OVGameConfig::DefaultPortID) return &controller->portManager->Decorations();
  OVPark* park = controller->factoryManager->GetPark(ID);
  return park ? &park->Decorations() : nullptr;
}

void DecorationView::OnOpen(const engine::Value& arg) {
  if (popupCenterRect && bgImage) {
    UIUtils::PopupScaleToCenter(*popupCenterRect.Get(), *bgImage.Get(), 0.0f);
  }
  ID = ParsePlaceID(arg);
  controller = ControllerManager::Instance().GetController<KTGameCtr>("KTGameCtr");
  // A delayed close left from an earlier purchase would otherwise shut the window just opened.
  closing_.Kill();
  if (!Decorations()) {
    engine::Log::Errorf("the decoration window was opened for {}, which is no open place",
                        arg.ToString());
    Close();
    return;
  }
  const bool park = ID != OVGameConfig::DefaultPortID;
  if (list.empty()) {
    for (int t = 0; t < kTypes; ++t) {
      engine::Node* row = ItemParent && Item.build
                              ? engine::Resources::Instantiate(Item, ItemParent.Get())
                              : nullptr;
      auto* item = row ? row->GetComponent<DecorationViewItem>() : nullptr;
      if (!item) {
        engine::Log::Error("the decoration window has no row template");
        return;
      }
      const auto type = static_cast<DecorationType>(t);
      row->SetName(std::string(OVDecoration::TypeName(type)));
      row->SetActive(true);
      list[type] = item;
    }
  }
  SetDate(park);
  // The rows outlive a closing, so old handlers must go before new ones are added, or one tap
  // would buy twice.
  clicks_.Disconnect();
  for (auto& [type, item] : list) {
    engine::ui::Button* buy = item->Btn.Get();
    if (!buy) continue;
    engine::Node* icon = item->Icon ? &item->Icon->node() : nullptr;
    // Before C++20 a lambda cannot capture a structured binding, hence the plain copy.
    const DecorationType t = type;
    clicks_ += buy->onClick.Add([this, t, icon] { ClickUpgrade(t, icon); });
  }
  // A first purchase leaves this false, so each opening has to allow taps again.
  IsClick = true;
  SetSprite(ParkIcon.Get(), std::to_string(ID));
  SetSprite(TitleIconText.Get(), PlaceArt::LetteringSprite(ID));
  if (popupCenterRect) {
    // The inner list is laid out before bg, its parent, so that bg is measured with the list's new
    // size.
    if (engine::Node* items = popupCenterRect->Find("bg/Items")) {
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
          *engine::ui::RectTransform::Of(*items));
    }
    if (engine::Node* bg = popupCenterRect->Find("bg")) {
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::ui::RectTransform::Of(*bg));
    }
  }
}

void DecorationView::OnClose(const engine::Value& /*arg*/) {
  clicks_.Disconnect();
  closing_.Kill();
}

void DecorationView::OnDestroy() {
  clicks_.Disconnect();
  closing_.Kill();
}

void DecorationView::SetDate(bool park) {
  OVDecoration* decorations = Decorations();
  if (!decorations) return;
  Purchases shop = controller->Game().Shop();
  Localization& text = Localization::Instance();
  const std::string button = "btn_" + std::to_string(ID);
  for (int t = 0; t < kTypes; ++t) {
    const auto type = static_cast<DecorationType>(t);
    auto row = list.find(type);
    const OVDecorationConfig* config = decorations->Config().Find(type);
    if (row == list.end() || !config) continue;
    DecorationViewItem& item = *row->second;
    // Requiring an entry in upgradePoints as well keeps the at() below from throwing.
    const bool unlocked = decorations->IsUnlock(type) && decorations->upgradePoints.count(type);
    std::string price;
    int bonus = 0;
    if (unlocked) {
      const int level = decorations->upgradePoints.at(type).CurrentLevel();
      // The quote has the next level's price; at the last level there is none to show.
      price = NumUtils::SimpleToNormalValue(shop.QuoteDecoration(ID, type).cost);
      // The bonus shown is the next level's. With five prices, level 2 reads entry 3, while level
      // 4 has no next price and stays at entry 4.
      const int k = level + 1 < static_cast<int>(config->NeedGold.size()) ? level + 1 : level;
      bonus = At(config->RewardNum, k);
    } else {
      // A locked row previews the bonus of level 1, and price carries the unlock level, which
      // LockLv prints below.
      bonus = At(config->RewardNum, 1);
      price = std::to_string(config->UnlockLevel);
    }
    const std::string name(OVDecoration::TypeName(type));
    const std::string nameKey = type == DecorationType::balloon
                                    ? (park ? "Ornament.Parkballoon" : "Ornament.Dockballoon")
                                    : "Ornament." + name;
    // A queue's extra places are a count; every other reward raises a rate by a percentage.
    const bool count = static_cast<OVGameConfig::RewardType>(config->RewardType) ==
                       OVGameConfig::RewardType::queueVolume;
    // A bonus of 10 ends in "+10" for a count and in "+10%" for a rate.
    const std::string value =
        text.GetValue(nameKey) + "+" + std::to_string(bonus) + (count ? "" : "%");
    SetSprite(item.BtnIma.Get(), button);
    SetSprite(item.Icon.Get(), name);
    Write(item.Text.Get(), text.GetValue(name));
    Write(item.BtnText.Get(), price);
    Write(item.TicketText.Get(),
          "<color=#" + item._color[unlocked ? 1 : 0] + ">" + value + "</color>");
    Write(item.LockLv.Get(), text.GetValue("Lv") + " " + price);
  }
  if (auto hot = list.find(DecorationType::hotballoon); hot != list.end()) {
    Show(&hot->second->node(), park);
  }
  if (engine::Node* panel = popupCenterRect.Get()) {
    auto* rect = engine::ui::RectTransform::Of(*panel);
    engine::Vector2 size = rect->SizeDelta();
    // The full height is read once, with a negative value meaning not yet read. Otherwise each
    // redraw at the port would take off another step: 900 with a step of 150 must stay at 750, not
    // fall to 600.
    if (fullHeight_ < 0.0f) fullHeight_ = size.y;
    size.y = park ? fullHeight_ : fullHeight_ - rowStep;
    rect->SetSizeDelta(size);
  }
  // A full timer makes the next OnUpdate refresh the buttons immediately.
  timer = 1.0f;
}

void DecorationView::OnUpdate() {
  timer += engine::Time::DeltaTime();
  if (timer < 1.0f) return;
  timer -= 1.0f;
  RefreshButtons();
}

void DecorationView::RefreshButtons() {
  OVDecoration* decorations = Decorations();
  if (!decorations) return;
  Purchases shop = controller->Game().Shop();
  for (auto& [type, item] : list) {
    const bool unlocked = decorations->IsUnlock(type);
    bool upgrade = false;
    bool ismax = false;
    if (unlocked) {
      const PurchaseQuote quote = shop.QuoteDecoration(ID, type);
      // The shop's refusal reason is what tells the last level apart from a lack of gold.
      ismax = quote.refusal == PurchaseRefusal::MaxLevel;
      upgrade = quote.Affordable();
    }
    item->SetButton(upgrade, ismax, unlocked);
  }
}

void DecorationView::ClickUpgrade(DecorationType type, engine::Node* icon) {
  if (!IsClick) return;
  OVDecoration* decorations = Decorations();
  if (!decorations) return;
  const PurchaseOutcome outcome = controller->Game().Shop().TryDecoration(ID, type);
  const bool park = ID != OVGameConfig::DefaultPortID;
  if (!outcome.Bought()) {
    engine::Log::Debugf("decoration window: the purchase was refused ({})",
                        PurchaseRefusalName(outcome.refusal));
    // A refusal means the row may be out of date, so it is filled again from the current records.
    SetDate(park);
    return;
  }
  // Read after the purchase, so this is the new level, and 1 means the first purchase.
  const int level = decorations->upgradePoints.at(type).CurrentLevel();
  UMManager::Instance().CallUm(std::string(OVDecoration::TypeName(type)) + std::to_string(ID) +
                               std::to_string(level));
  RaiseSceneEvent<EGameEvent::DecorationEffectStartPlay>(type, icon, ID);
  SetDate(park);
  if (level == 1) {
    // Taps stay blocked until the close, so nothing more is bought while the window waits to shut.
    IsClick = false;
    closing_ = engine::tween::DelayedCall(kCloseDelay, [this, life = LifeToken()] {
      // The token is tested before this is used, because the window may be destroyed during the
      // delay.
      if (!life.expired()) Close();
    });
  }
}

}  // namespace Orvane
