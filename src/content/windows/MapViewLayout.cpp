/*
 * Builds the map window as a tree of nodes and binds its parts to the MapView component.
 * BuildMapView sizes the panel from the number of places, makes the shared frame, then hands over
 * BuildEntry as the recipe for one line of the list. BuildEntry makes a hidden entry and binds its
 * parts to a MapViewItem. Both functions use the same size constants, so panel, list and entries
 * agree.
 */
#include "config/OVGameConfig.h"
#include "content/hud/HudLayout.h"
#include "content/windows/ParkWindowLayouts.h"
#include "content/windows/WindowFrame.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/widgets/ButtonClickScaleEffect.h"
#include "hud/windows/map/MapView.h"
#include "hud/windows/map/MapViewItem.h"

namespace content::windows {

namespace {

using namespace content::hud;
using engine::Node;
namespace ui = engine::ui;

constexpr engine::Vector2 kEntrySize{880.0f, 220.0f};
constexpr float kEntrySpacing = 18.0f;
constexpr int kEntries = static_cast<int>(Orvane::OVGameConfig::DefaultParkID.size()) + 1;

// One place: icon, lettering and income (or name and lock), the visit button, the "you are
// here" mark.
std::unique_ptr<Node> BuildEntry() {
  auto entry = std::make_unique<Node>("Item");
  auto* rect = ui::RectTransform::Of(*entry);
  // Anchors and pivot at the top centre make y count down from the list's top edge: with height
  // 220 and spacing 18, entries belong at 0, -238, -476 and so on.
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeDelta(kEntrySize);
  auto* item = entry->AddComponent<Orvane::MapViewItem>();
  Sprite(*entry, "panel")->color = engine::Color::FromHex(0xF1F4F8);
  item->Icon = Sprite(*At(*entry, "Icon", {0, 0.5f}, {20.0f, 0.0f}, {170.0f, 170.0f}), "103001");
  item->IconText =
      Sprite(*At(*entry, "IconText", {0, 1}, {206.0f, -14.0f}, {400.0f, 62.0f}), "Text103001");
  item->IconText->preserveAspect = true;
  // mName and Earnings start at the same point, so the two overlap if both are shown with text.
  item->mName = Label(*At(*entry, "mName", {0, 0.5f}, {214.0f, -40.0f}, {400.0f, 60.0f}), "", 40,
                      kInk, ui::TextAnchor::MiddleLeft);
  Node* earnings = At(*entry, "Earnings", {0, 0.5f}, {214.0f, -40.0f}, {400.0f, 90.0f});
  item->Earnings = earnings;
  item->EarningsName = Label(*At(*earnings, "EarningsName", {0, 1}, {0, 0}, {400.0f, 44.0f}), "",
                             32, engine::Color::FromHex(0x7A8594), ui::TextAnchor::MiddleLeft);
  item->EarningsText = Label(*At(*earnings, "EarningsText", {0, 0.5f}, {0, 0}, {400.0f, 56.0f}), "",
                             46, kInk, ui::TextAnchor::MiddleLeft);
  // The lettering above already names the place; the income stands alone under it.
  item->EarningsName->node().SetActive(false);
  Node* gray = Fill(*entry, "Gray");
  Sprite(*gray, "panel")->color = {0.55f, 0.6f, 0.66f, 0.45f};
  item->Gray = gray;
  item->Lock = At(*entry, "Lock", {0, 0.5f}, {80.0f, -50.0f}, {90.0f, 90.0f});
  Sprite(*item->Lock, "lock");
  // Btn and TheSelected below share one rectangle and both leave here active; the item holds both
  // so that one can give way to the other.
  Node* btn = At(*entry, "Btn", {1, 0.5f}, {-22.0f, 0.0f}, {250.0f, 120.0f});
  item->Btn = Press(*btn, "btn_green");
  item->effect = btn->AddComponent<Orvane::ButtonClickScaleEffect>();
  item->BtnText = Label(*Fill(*btn, "BtnText", 10.0f), "", 38, kWhite);
  Node* here = At(*entry, "TheSelected", {1, 0.5f}, {-22.0f, 0.0f}, {250.0f, 120.0f});
  Sprite(*here, "panel")->color = engine::Color::FromHex(0xFFF4D6);
  Caption(*Fill(*here, "Text", 8.0f), "Map.Here", 38, engine::Color::FromHex(0xE59A12));
  item->TheSelected = here;
  entry->SetActive(false);
  return entry;
}

}  // namespace

std::unique_ptr<Node> BuildMapView() {
  // Gaps lie between entries only, hence one fewer than entries: four would need 4 * 220 + 3 * 18
  // = 934, and a panel 220 + 934 + 50 = 1204 high.
  const float list = kEntries * kEntrySize.y + (kEntries - 1) * kEntrySpacing;
  WindowFrame frame = MakeWindowFrame(Orvane::MapView::kName, {960.0f, 220.0f + list + 50.0f});
  auto* window = frame.root->AddComponent<Orvane::MapView>();
  window->bgImage = frame.backdrop;
  window->popupCenterRect = frame.panel;
  window->SetCloseButton(CornerClose(*frame.panel));
  Node* badge = At(*frame.panel, "Badge", {0.5f, 1.0f}, {0.0f, 80.0f}, {170.0f, 170.0f});
  Sprite(*badge, "round_blue");
  Sprite(*At(*badge, "Glyph", {0.5f, 0.5f}, {0.0f, 4.0f}, {110.0f, 110.0f}), "icon_map");
  Caption(*At(*frame.panel, "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {760.0f, 90.0f}), "Map.Title",
          62, kInk);
  window->Items = Rect(*frame.panel, "Items", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                       {0.0f, -220.0f}, {kEntrySize.x, list});
  window->Item = {"", BuildEntry};
  window->itemSpacing = kEntrySpacing;
  // The root is a member of a local struct, which a plain return would try to copy, and a
  // unique_ptr cannot be copied.
  return std::move(frame.root);
}

}  // namespace content::windows
