/*
 * Builds the dock's upgrade window: a tall panel with a list for two upgrade rows above a grid for
 * four manager cards. BuildRow and BuildManagerCard each make one entry; the window gets them as
 * functions, with the parent nodes for the entries, and nothing is created from them here. Inside
 * an entry, parts that replace one another share a place, and the ones not shown at first are
 * switched off. The entry's component holds pointers to these parts so that it can switch between
 * them.
 */
#include "content/windows/DockLayout.h"

#include "content/hud/HudLayout.h"
#include "content/windows/WindowLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/windows/dock/ManagerModelPreview.h"
#include "hud/windows/dock/UpgradeDockView.h"
#include "hud/windows/dock/UpgradeDockViewItem.h"
#include "hud/windows/dock/UpgradeDockViewManagerItem.h"

namespace content::windows {

namespace {

using engine::Node;
using namespace content::hud;
namespace ui = engine::ui;

constexpr engine::Vector2 kRowSize{900.0f, 200.0f};
// Used for both the card's root and the grid's cells, which keeps the two equal.
constexpr engine::Vector2 kCardSize{kManagerCardWidth, kManagerCardHeight};
constexpr float kPanelWidth = 980.0f;
constexpr float kPanelHeight = 1560.0f;

// One upgrade row: icon, name or ticket price, the buy button and what replaces it at a
// rebuild point.
std::unique_ptr<Node> BuildRow() {
  auto root = std::make_unique<Node>("Item");
  auto* rect = ui::RectTransform::Of(*root);
  rect->SetSizeDelta(kRowSize);
  Sprite(*root, "WindowRow");
  auto* row = root->AddComponent<Orvane::UpgradeDockViewItem>();
  row->Icon = Sprite(*At(*root, "Icon", {0, 0.5f}, {24.0f, 0}, {136.0f, 136.0f}), "BoothSpeedLv");
  row->text =
      Label(*Rect(*root, "Text", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {184.0f, 0}, {360.0f, 80.0f}), "",
            48, kInk, ui::TextAnchor::MiddleLeft);

  // Begins at the same left offset of 184 as the plain text above and overlaps it, so the two are
  // alternatives. The ticket starts switched off.
  Node* ticket =
      Rect(*root, "Ticket", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {184.0f, 0}, {380.0f, 150.0f});
  row->Ticket = ticket;
  // Anchored along the ticket's top edge: the width follows the ticket, while the height stays at
  // 64.
  row->Tickettext = Label(*Rect(*ticket, "Name", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8.0f}, {0, 64.0f}),
                          "", 44, kInk, ui::TextAnchor::MiddleLeft);
  Node* price = Rect(*ticket, "Price", {0, 0}, {0, 0}, {0, 0}, {0, 12.0f}, {300.0f, 64.0f});
  Sprite(*At(*price, "Coin", {0, 0.5f}, {0, 2.0f}, {56.0f, 56.0f}), "Coin");
  // Begins 68 from the left, 12 past the 56 wide coin, and takes the remaining 300 - 68 = 232.
  row->TicketText = Label(*Rect(*price, "Text", {0, 0}, {1, 1}, {0, 0.5f}, {68.0f, 0}, {-68.0f, 0}),
                          "", 44, kSoftInk, ui::TextAnchor::MiddleLeft);
  ticket->SetActive(false);

  Node* notice = Rect(*root, "UserLv", {0, 0}, {0, 0}, {0, 0}, {184.0f, 10.0f}, {380.0f, 50.0f});
  row->UserLv = notice;
  row->UserLvText = Label(*Fill(*notice, "Text"), "", 34, kNotice, ui::TextAnchor::MiddleLeft);
  notice->SetActive(false);

  Node* buy = At(*root, "Btn", {1, 0.5f}, {-24.0f, 0}, {300.0f, 136.0f});
  row->Btn = Press(*buy, "btn_103001");
  row->Btn->transition = ui::Button::Transition::None;
  row->BtnIma = buy->GetComponent<ui::Image>();
  ui::Text* cost = CoinPrice(*buy, "Value", 46);
  row->BtnText = cost;
  // The parent of the number, so the row can address the price as a whole.
  row->btnValue = cost->node().Parent();
  BelowBand(*row->btnValue.Get());
  row->Max = MaxMark(*buy, 48);
  BelowBand(*row->Max.Get());
  // Added after the price and the max mark, which makes the cover the button's last child.
  row->Gray = GreyCover(*buy);

  // Has the same anchor, offset and size as Btn and takes its place at a rebuild point. Keep both
  // rectangles equal, and only one of the buttons active.
  Node* ad = At(*root, "ADBtn", {1, 0.5f}, {-24.0f, 0}, {300.0f, 136.0f});
  row->ADBtn = Press(*ad, "btn_blue");
  Sprite(*At(*ad, "Play", {0, 0.5f}, {16.0f, 4.0f}, {64.0f, 64.0f}), "glyph_play");
  Caption(*Rect(*ad, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {34.0f, 4.0f}, {-96.0f, 0}),
          "DockView.Rebuild", 44, kWhite);
  ad->SetActive(false);
  return root;
}

}  // namespace

// One manager card: the model over its light, name and bonus, and the hire, boost or
// countdown at the bottom.
std::unique_ptr<Node> BuildManagerCard() {
  // As built, the card shows the shade and the hire button with its gold price. The light, the
  // video variant, the boost button and the countdown start switched off.
  auto root = std::make_unique<Node>("Manager");
  ui::RectTransform::Of(*root)->SetSizeDelta(kCardSize);
  Sprite(*root, "WindowCard");
  auto* card = root->AddComponent<Orvane::UpgradeDockViewManagerItem>();

  Node* locked = At(*root, "LockLight", {0.5f, 1.0f}, {0, -8.0f}, {250.0f, 196.0f});
  Sprite(*locked, "WindowShade");
  card->LockLight = locked;
  Node* hired = At(*root, "LockMoveLight", {0.5f, 1.0f}, {0, -8.0f}, {250.0f, 196.0f});
  Sprite(*hired, "WindowLight");
  card->LockMoveLight = hired;
  hired->SetActive(false);
  // Shares its rectangle with the two lights and is added after them, so that the model comes
  // later among the card's children.
  Node* model = At(*root, "IconModel", {0.5f, 1.0f}, {0, -8.0f}, {250.0f, 196.0f});
  model->AddComponent<Orvane::ManagerModelPreview>();
  card->IconModel = model;

  // The bonus the manager gives, or would give once hired.
  Node* gold = At(*root, "EarningsGold", {0.5f, 1.0f}, {0, -212.0f}, {300.0f, 52.0f});
  card->EarningsGold = gold;
  Sprite(*At(*gold, "Coin", {0, 0.5f}, {30.0f, 0}, {48.0f, 48.0f}), "Coin");
  card->EarningsGoldText = Label(
      *Rect(*gold, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30.0f, 0}, {-60.0f, 0}), "", 42, kInk);
  // Lies on the same line as EarningsGold, 212 below the top, but is wider and has no coin. Both
  // start active with empty texts, so the card has to choose between them.
  card->EarningsText =
      Label(*At(*root, "EarningsText", {0.5f, 1.0f}, {0, -212.0f}, {410.0f, 52.0f}), "", 34, kInk);

  Node* hire = At(*root, "LockButton", {0.5f, 0.0f}, {0, 14.0f}, {390.0f, 100.0f});
  card->LockButton = Press(*hire, "btn_green");
  card->LockButton->transition = ui::Button::Transition::None;
  Node* byGold = Fill(*hire, "LockBtngold");
  card->LockBtngold = byGold;
  card->LockBtngoldText = CoinPrice(*byGold, "Value", 42);
  // Fills the hire button just as LockBtngold does, so only one of the two should be active. They
  // share the button and its grey cover.
  Node* byAd = Fill(*hire, "LockBtnad");
  card->LockBtnad = byAd;
  Sprite(*At(*byAd, "Play", {0, 0.5f}, {24.0f, 4.0f}, {58.0f, 58.0f}), "glyph_play");
  card->LockButtonADText =
      Label(*Rect(*byAd, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30.0f, 4.0f}, {-90.0f, 0}), "", 42,
            kWhite);
  byAd->SetActive(false);
  card->Gray = GreyCover(*hire);

  // The boost button names the bonus it raises over the percentage it raises it to.
  Node* boost = At(*root, "Btn", {0.5f, 0.0f}, {0, 14.0f}, {390.0f, 100.0f});
  card->Btn = Press(*boost, "btn_blue");
  Sprite(*At(*boost, "Play", {0, 0.5f}, {24.0f, 4.0f}, {58.0f, 58.0f}), "glyph_play");
  // The name hangs from the button's top edge and the percentage stands on its bottom edge. Both
  // are 390 - 90 = 300 wide and shifted by 30 to clear the play glyph.
  card->BtnTmp =
      Label(*Rect(*boost, "Name", {0, 1}, {1, 1}, {0.5f, 1.0f}, {30.0f, -10.0f}, {-90.0f, 36.0f}),
            "", 28, kWhite);
  card->BtnBuffText =
      Label(*Rect(*boost, "Text", {0, 0}, {1, 0}, {0.5f, 0.0f}, {30.0f, 14.0f}, {-90.0f, 50.0f}),
            "", 42, kWhite);
  boost->SetActive(false);

  Node* slider = At(*root, "Slider", {0.5f, 0.0f}, {0, 30.0f}, {380.0f, 60.0f});
  card->Slider = slider;
  // At 440 by 110 the light is larger than the 380 by 60 slider, so it reaches 30 past each side
  // and 25 above and below. It is created first, before the bar's background and fill.
  Node* light = At(*slider, "Sliderlight", {0.5f, 0.5f}, {0, 0}, {440.0f, 110.0f});
  Sprite(*light, "WindowLight");
  card->Sliderlight = light;
  Sprite(*Fill(*slider, "Bg"), "bar_bg");
  ui::Image* fill = Sprite(*Fill(*slider, "Fill", 5.0f), "bar_fill");
  // A filled image shows progress by drawing part of itself, so the node's rectangle keeps its
  // full size.
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::Image::FillMethod::Horizontal;
  fill->fillOrigin = 0;
  card->SliderValue = fill;
  card->SliderTime = Label(*Fill(*slider, "Time"), "00:00", 38, kInk);
  slider->SetActive(false);
  return root;
}

// The caller owns the returned root, and the window component's pointers lead into that tree, so
// they are good only as long as it lives.
std::unique_ptr<engine::Node> BuildUpgradeDockView() {
  auto root = WindowRoot(Orvane::UpgradeDockView::kName);
  auto* window = root->AddComponent<Orvane::UpgradeDockView>();
  window->bgImage = Plain(*Fill(*root, "Bg"), kBackdrop, true);

  Node* content = At(*root, "Content", {0.5f, 0.5f}, {0, -10.0f}, {kPanelWidth, kPanelHeight});
  window->popupCenterRect = content;
  Node* bg = Fill(*content, "bg");
  Sprite(*bg, "panel", true);

  window->TitleIconText = Sprite(
      *At(*bg, "TitleIconText", {0.5f, 1.0f}, {20.0f, 40.0f}, {640.0f, 128.0f}), "Text103001");
  window->TitleIcon =
      Sprite(*At(*bg, "TitleIcon", {0, 1}, {16.0f, 64.0f}, {170.0f, 170.0f}), "103001");
  window->tMP = Label(*At(*bg, "Title", {0.5f, 1.0f}, {0, -104.0f}, {700.0f, 70.0f}), "", 54, kInk);
  window->SetCloseButton(
      Press(*At(*bg, "Close", {1, 1}, {-20.0f, -20.0f}, {96.0f, 96.0f}), "icon_close"));

  // Two rows and one gap make 2 * 200 + 24 = 424, so the list ends 620 below the panel's top. The
  // rule at 660, the title at 676 and the grid at 752 are fixed offsets and must be moved by hand
  // if the rows grow.
  Node* group = Rect(*bg, "Group", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -196.0f},
                     {kRowSize.x, 2.0f * kRowSize.y + 24.0f});
  auto* rows = group->AddComponent<ui::VerticalLayoutGroup>();
  rows->spacing = 24.0f;
  window->ItemParent = group;
  window->Item = {"UI/UpgradeDockView/Item", BuildRow};

  Plain(*At(*bg, "Rule", {0.5f, 1.0f}, {0, -660.0f}, {880.0f, 4.0f}),
        engine::Color::FromHex(0xE3E8EE));
  Caption(*At(*bg, "ManagersTitle", {0.5f, 1.0f}, {0, -676.0f}, {700.0f, 64.0f}),
          "DockView.Managers", 46, kSoftInk);
  // Sized for two by two cards with one gap each way; the 24 must match the grid's spacing below.
  Node* managers = Rect(*bg, "Managers", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -752.0f},
                        {2.0f * kCardSize.x + 24.0f, 2.0f * kCardSize.y + 24.0f});
  auto* grid = managers->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = kCardSize;
  grid->spacing = {24.0f, 24.0f};
  // With two fixed columns the third card starts the second line, whatever the width of the node.
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  window->ManagerParent = managers;
  // The function is passed, not a finished card, so each card can get a tree of its own.
  window->TheManagerItem = {"UI/UpgradeDockView/Manager", BuildManagerCard};
  return root;
}

}  // namespace content::windows
