/*
 * Builds the decoration window: a backdrop, a centred panel with emblem, title and close button,
 * and the list that takes the rows. No row is made while the window is built; the window receives
 * BuildRow as a function, together with the parent node for the rows. The list and the panel are
 * sized for four rows. Both components hold pointers into the tree, whose root is returned to the
 * caller as owner.
 */
#include "content/windows/DecorationLayout.h"

#include "content/hud/HudLayout.h"
#include "content/windows/WindowLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/windows/decoration/DecorationView.h"
#include "hud/windows/decoration/DecorationViewItem.h"

namespace content::windows {

namespace {

using engine::Node;
using namespace content::hud;
namespace ui = engine::ui;

// Row size and spacing also determine the list height, the panel height and rowStep, so change
// them here and not in one of those places.
constexpr engine::Vector2 kRowSize{900.0f, 210.0f};
constexpr float kRowSpacing = 22.0f;

// One decoration row: icon, name and bonus, and the buy button, locked until its level.
std::unique_ptr<Node> BuildRow() {
  auto root = std::make_unique<Node>("Item");
  ui::RectTransform::Of(*root)->SetSizeDelta(kRowSize);
  Sprite(*root, "WindowRow");
  auto* row = root->AddComponent<Orvane::DecorationViewItem>();
  row->Icon = Sprite(*At(*root, "Icon", {0, 0.5f}, {22.0f, 0}, {150.0f, 150.0f}), "balloon");
  row->Icon->preserveAspect = true;
  row->Text =
      Label(*Rect(*root, "Text", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {190.0f, 34.0f}, {380.0f, 64.0f}),
            "", 46, kInk, ui::TextAnchor::MiddleLeft);
  Node* ticket =
      Rect(*root, "Ticket", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {190.0f, -40.0f}, {440.0f, 64.0f});
  row->Ticket = ticket;
  row->TicketText = Label(*Fill(*ticket, "Text"), "", 26, kInk, ui::TextAnchor::MiddleLeft);

  Node* buy = At(*root, "Btn", {1, 0.5f}, {-24.0f, 0}, {260.0f, 136.0f});
  row->Btn = Press(*buy, "btn_103001");
  // Turns off the button's own state transition; the row gets the button's image separately as
  // BtnIma.
  row->Btn->transition = ui::Button::Transition::None;
  row->BtnIma = buy->GetComponent<ui::Image>();
  ui::Text* price = CoinPrice(*buy, "Value", 44);
  row->BtnText = price;
  // CoinPrice returns the text, so its parent is taken to let the row address the whole price and
  // not just the number.
  row->btnValue = price->node().Parent();
  BelowBand(*row->btnValue.Get());
  row->Max = MaxMark(*buy, 48);
  BelowBand(*row->Max.Get());
  row->Gray = GreyCover(*buy);
  // Created after the grey cover, which makes it a later child of the button than the cover.
  Node* lock = Fill(*buy, "Lock", 8.0f);
  row->Lock = lock;
  Sprite(*At(*lock, "Glyph", {0, 0.5f}, {10.0f, 2.0f}, {70.0f, 70.0f}), "WindowLock");
  // A child of the button and not of Lock, so switching Lock off leaves this text alone. It starts
  // out empty.
  row->LockLv = Label(*Rect(*buy, "LockLv", {0, 0}, {1, 1}, {0.5f, 0.5f}, {34.0f, 0}, {-96.0f, 0}),
                      "", 40, kWhite);
  BelowBand(*lock);
  BelowBand(row->LockLv->node());
  lock->SetActive(false);
  return root;
}

}  // namespace

std::unique_ptr<engine::Node> BuildDecorationView() {
  auto root = WindowRoot(Orvane::DecorationView::kName);
  auto* window = root->AddComponent<Orvane::DecorationView>();
  window->bgImage = Plain(*Fill(*root, "Bg"), kBackdrop, true);

  // Four rows, three gaps and 300 for the rest: 840 + 66 + 300 = 1206. The list starts 200 below
  // the top and is 906 high, so 100 remains beneath it.
  const float height = 4.0f * kRowSize.y + 3.0f * kRowSpacing + 300.0f;
  Node* content = At(*root, "Content", {0.5f, 0.5f}, {0, -20.0f}, {980.0f, height});
  window->popupCenterRect = content;
  Node* bg = Fill(*content, "bg");
  Sprite(*bg, "panel", true);
  // The positive y offset lifts the emblem 40 above the panel's top edge; the park icon rises by
  // 64.
  window->TitleIconText = Sprite(
      *At(*bg, "TitleIconText", {0.5f, 1.0f}, {20.0f, 40.0f}, {640.0f, 128.0f}), "Text103001");
  window->ParkIcon =
      Sprite(*At(*bg, "ParkIcon", {0, 1}, {16.0f, 64.0f}, {170.0f, 170.0f}), "103001");
  Caption(*At(*bg, "Title", {0.5f, 1.0f}, {0, -104.0f}, {700.0f, 70.0f}), "Decoration.Title", 54,
          kInk);
  window->SetCloseButton(
      Press(*At(*bg, "Close", {1, 1}, {-20.0f, -20.0f}, {96.0f, 96.0f}), "icon_close"));

  Node* items = Rect(*bg, "Items", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -200.0f},
                     {kRowSize.x, 4.0f * kRowSize.y + 3.0f * kRowSpacing});
  auto* rows = items->AddComponent<ui::VerticalLayoutGroup>();
  rows->spacing = kRowSpacing;
  window->ItemParent = items;
  window->Item = {"UI/DecorationView/Item", BuildRow};
  // The distance from one row to the next, 210 + 22 = 232. It has to agree with the layout group's
  // spacing.
  window->rowStep = kRowSize.y + kRowSpacing;
  return root;
}

}  // namespace content::windows
