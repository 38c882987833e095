/*
 * Builds the park window: a place title, a hint, the area for three upgrade rows and a two-column
 * grid for the manager cards. BuildUpgradeParkView adds up the section heights, makes the frame
 * and binds its parts to UpgradeParkView. Rows and cards are not built here; the window receives
 * BuildRow and BuildManagerCard and can make them when it needs them. The rows' area and the
 * cards' offset come from the same constants, so a changed row size moves everything below it.
 */
#include <string>

#include "content/hud/HudLayout.h"
#include "content/windows/DockLayout.h"
#include "content/windows/ParkWindowLayouts.h"
#include "content/windows/WindowFrame.h"
#include "content/windows/WindowLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/windows/park/UpgradeParkView.h"
#include "hud/windows/park/UpgradeParkViewItem.h"

namespace content::windows {

namespace {

using namespace content::hud;
using engine::Node;
namespace ui = engine::ui;

constexpr engine::Vector2 kRowSize{880.0f, 172.0f};
constexpr float kRowSpacing = 18.0f;
constexpr float kHeader = 270.0f;
// Three rows and the two gaps between them: 3 * 172 + 2 * 18 = 552. A fourth row would run into
// the managers' title.
constexpr float kRowsHeight = 3.0f * kRowSize.y + 2.0f * kRowSpacing;
constexpr float kCardSpacing = 20.0f;
// Room for two lines of cards, 2 * 380 + 20 = 780, which is four cards at two a line.
constexpr float kCardsHeight = 2.0f * kManagerCardHeight + kCardSpacing;
constexpr float kManagersTitle = 70.0f;
constexpr engine::Color kRowTint = engine::Color::FromHex(0xF1F4F8);
constexpr engine::Color kSubtle = engine::Color::FromHex(0x7A8594);

// One upgrade row: icon, name and value on the left, the buy button on the right.
std::unique_ptr<Node> BuildRow() {
  auto row = std::make_unique<Node>("Item");
  auto* rect = ui::RectTransform::Of(*row);
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeDelta(kRowSize);
  auto* item = row->AddComponent<Orvane::UpgradeParkViewItem>();
  Sprite(*row, "panel")->color = kRowTint;
  Node* iconPlate = At(*row, "IconPlate", {0, 0.5f}, {22.0f, 0.0f}, {140.0f, 140.0f});
  Sprite(*iconPlate, "round_white");
  item->Icon =
      Sprite(*At(*iconPlate, "Icon", {0.5f, 0.5f}, {0, 4.0f}, {108.0f, 108.0f}), "FrequencyLv");
  item->text = Label(*At(*row, "Text", {0, 0.5f}, {184.0f, 0.0f}, {380.0f, 64.0f}), "", 46, kInk,
                     ui::TextAnchor::MiddleLeft);
  Node* ticket = At(*row, "Ticket", {0, 0.5f}, {184.0f, -34.0f}, {380.0f, 56.0f});
  item->Ticket = ticket;
  item->TicketText =
      Label(*Fill(*ticket, "TicketText"), "", 38, kSubtle, ui::TextAnchor::MiddleLeft);
  // The ticket line starts hidden; its area overlaps the lower part of the row's text.
  ticket->SetActive(false);

  Node* btn = At(*row, "Btn", {1, 0.5f}, {-22.0f, 0.0f}, {300.0f, 136.0f});
  item->Btn = Press(*btn, "btn_101001");
  // The button makes no state change of its own to the face, whose image is handed to the item as
  // BtnIma.
  item->Btn->transition = ui::Button::Transition::None;
  item->BtnIma = btn->GetComponent<ui::Image>();
  Node* value = Fill(*btn, "Value", 10.0f);
  item->btnValue = value;
  Sprite(*At(*value, "Coin", {0, 0.5f}, {6.0f, 4.0f}, {64.0f, 64.0f}), "Coin");
  // The shift of 34 and the width of -76 put the label's left edge at 34 + 38 = 72, just past the
  // coin, which ends at 6 + 64 = 70.
  item->BtnText =
      Label(*Rect(*value, "BtnText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {34.0f, 4.0f}, {-76.0f, 0}), "",
            50, kWhite);
  BelowBand(*value);
  // Max takes the same margin and the same BelowBand shift as Value, so it covers exactly the
  // price's area when shown in its place.
  Node* max = Fill(*btn, "Max", 10.0f);
  BelowBand(*max);
  Caption(*max, "Max", 52, kWhite);
  item->Max = max;
  max->SetActive(false);
  Node* grey = Fill(*btn, "Gray");
  Sprite(*grey, "btn_cover", true)->color = {0.52f, 0.55f, 0.6f, 0.72f};
  item->Gray = grey;
  grey->SetActive(false);
  // The row is a template and leaves here hidden; whoever fills it has to switch it on.
  row->SetActive(false);
  return row;
}

}  // namespace

std::unique_ptr<Node> BuildUpgradeParkView() {
  // The sections add up to 270 + 552 + 70 + 780 + 50 = 1722, the last 50 being the margin under
  // the cards.
  const float height = kHeader + kRowsHeight + kManagersTitle + kCardsHeight + 50.0f;
  WindowFrame frame = MakeWindowFrame(Orvane::UpgradeParkView::kName, {960.0f, height}, -60.0f);
  auto* window = frame.root->AddComponent<Orvane::UpgradeParkView>();
  window->bgImage = frame.backdrop;
  window->popupCenterRect = frame.panel;
  window->SetCloseButton(CornerClose(*frame.panel));
  const PlaceTitle title = MakePlaceTitle(*frame.panel);
  window->TitleIcon = title.icon;
  window->TitleIconText = title.lettering;
  // The label is bound although its node is hidden next, so the window has a valid text to write
  // to.
  window->tMP = Label(*title.name, "", 40, kSubtle);
  // The lettering above already carries the park's name.
  title.name->SetActive(false);
  Caption(*At(*frame.panel, "Hint", {0.5f, 1.0f}, {0.0f, -196.0f}, {820.0f, 52.0f}),
          "ParkView.Hint", 36, kSubtle);
  // The pivot is at the top, so moving down by 270 and shrinking by 270 keeps the bottom edge on
  // the panel's: 1452 units remain for rows and cards.
  Node* content =
      Rect(*frame.panel, "Content", {0, 0}, {1, 1}, {0.5f, 1.0f}, {0, -270.0f}, {0, -270.0f});
  Node* bg = Fill(*content, "bg");
  window->Group = Rect(*bg, "Group", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0},
                       {kRowSize.x, kRowsHeight});
  window->Item = {"", BuildRow};
  window->rowSpacing = kRowSpacing;

  // The park's own managers, two cards a line, as in the dock window.
  Caption(*At(*bg, "ManagersTitle", {0.5f, 1.0f}, {0, -kRowsHeight - 10.0f}, {700.0f, 60.0f}),
          "DockView.Managers", 44, kSubtle);
  // The grid starts 552 + 70 = 622 below the content's top and is 2 * 436 + 20 = 892 wide, exactly
  // two cards and their gap.
  Node* managers = Rect(*bg, "Managers", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                        {0, -kRowsHeight - kManagersTitle},
                        {2.0f * kManagerCardWidth + kCardSpacing, kCardsHeight});
  auto* grid = managers->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {kManagerCardWidth, kManagerCardHeight};
  grid->spacing = {kCardSpacing, kCardSpacing};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  window->ManagerParent = managers;
  window->TheManagerItem = {"UI/UpgradeParkView/Manager", BuildManagerCard};
  return std::move(frame.root);
}

}  // namespace content::windows
