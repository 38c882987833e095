/*
 * Builds the main page as one tree: a play area with the input receiver and number layers, the top
 * and bottom bars over it, and a popup layer for effects and the tutorial. The Build functions
 * create nodes and store pointers to them in the bar components, which drive them at run time;
 * those pointers last only as long as the tree does. The order of creation is also the order of
 * drawing, later siblings lying on top. Elements that appear only at certain times are built here
 * and switched off.
 */
#include "content/hud/KTPageLayout.h"
#include "content/harbour/EffectLayers.h"
#include "content/harbour/PageLayers.h"

#include <array>
#include <string>

#include "content/features/FeatureButtons.h"
#include "content/hud/HudLayout.h"
#include "content/hud/NewHandLayout.h"
#include "core/ui/ScreenFit.h"
#include "core/ui/ScreenShift.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/bars/UIButtomBar.h"
#include "hud/bars/UITopBar.h"
#include "hud/bars/UpgradeButton.h"
#include "hud/page/KTInputReceiver.h"
#include "hud/page/KTPage.h"
#include "hud/widgets/ButtonScaleEffect.h"
#include "hud/widgets/RightCountDownViewItem.h"
#include "hud/windows/decoration/DecorationEffect.h"
#include "hud/windows/decoration/DecorationRedDot.h"

namespace content::hud {

namespace {

using engine::Node;
using engine::Vector2;
namespace ui = engine::ui;

// A button is 120 high and its caption plate hangs 20 lower, so a step of 158 leaves 18 between
// one entry and the next.
constexpr float kButtonStep = 158.0f;

// A round entry button with its glyph and a caption plate under it.
ui::Button* EntryButton(Node& parent, const std::string& name, float y, const char* face,
                        const char* glyph, const char* captionKey) {
  // y is measured from the top of the column, so entries further down have more negative values.
  Node* node = At(parent, name, {0.5f, 1.0f}, {0.0f, y}, {120.0f, 120.0f});
  ui::Button* button = Press(*node, face);
  Sprite(*At(*node, "Glyph", {0.5f, 0.5f}, {0.0f, 4.0f}, {80.0f, 80.0f}), glyph);
  Node* plate = At(*node, "Plate", {0.5f, 0.0f}, {0.0f, -20.0f}, {136.0f, 44.0f});
  Sprite(*plate, "panel");
  Caption(*Fill(*plate, "Text", 2.0f), captionKey, 28, kInk);
  return button;
}

void BuildGold(Node& bar, Orvane::UITopBar& top) {
  Node* gold = At(bar, "Gold", {0.5f, 1.0f}, {0.0f, -40.0f}, {380.0f, 116.0f});
  Sprite(*gold, "panel");
  Sprite(*At(*gold, "Coin", {0.0f, 0.5f}, {14.0f, 2.0f}, {92.0f, 92.0f}), "Coin");
  // The text box is 140 narrower than the panel and shifted right by 60, so it runs from 130 to
  // 370 of the 380 and clears the coin, which ends at 106.
  Node* text = Rect(*gold, "GoldText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {60.0f, 0.0f}, {-140.0f, 0});
  top.GoldText = Label(*text, "0", 62, kInk, ui::TextAnchor::MiddleLeft);
}

void BuildLeft(Node& bar, Orvane::UITopBar& top) {
  Node* left = Rect(bar, "Left", {0, 1}, {0, 1}, {0, 1}, {24.0f, -40.0f}, {270.0f, 460.0f});

  Node* level = At(*left, "UpgradeSlider", {0, 1}, {0, 0}, {270.0f, 116.0f});
  Sprite(*level, "panel");
  top.UpgradeSlider = level;
  Node* lvText = At(*level, "Text", {0, 1}, {24.0f, -6.0f}, {180.0f, 56.0f});
  top.UpgradeSliderText = Label(*lvText, "Lv1", 44, kInk, ui::TextAnchor::MiddleLeft);
  Node* barBg = At(*level, "Bar", {0.5f, 0.0f}, {0.0f, 20.0f}, {226.0f, 34.0f});
  Sprite(*barBg, "bar_bg");
  Node* fill = Fill(*barBg, "Fill", 4.0f);
  ui::Image* fillImage = Sprite(*fill, "bar_fill");
  // Sprite may have set the sliced type, so the filled type has to be set after it. The bar starts
  // empty.
  fillImage->type = ui::Image::Type::Filled;
  fillImage->fillMethod = ui::Image::FillMethod::Horizontal;
  fillImage->fillOrigin = 0;
  fillImage->SetFillAmount(0.0f);
  top.UpgradeSliderValue = fillImage;
  Node* exp = At(*level, "Exp", {1, 1}, {-10.0f, -8.0f}, {58.0f, 58.0f});
  Sprite(*exp, "PopDoubleXp");
  exp->SetActive(false);
  top.UpgradeSliderExp = exp;

  // This button takes exactly the place of the level panel above, so it starts hidden and the two
  // should not be shown together.
  Node* upgrade = At(*left, "UpgradeBtn", {0, 1}, {0, 0}, {270.0f, 116.0f});
  top.UpgradeBtn = Press(*upgrade, "btn_green");
  upgrade->AddComponent<Orvane::ButtonScaleEffect>();
  Sprite(*At(*upgrade, "Glyph", {0, 0.5f}, {18.0f, 4.0f}, {64.0f, 64.0f}), "glyph_arrow_up");
  Caption(*Rect(*upgrade, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {38.0f, 6.0f}, {-96.0f, 0}),
          "Top.LevelUp", 40, kWhite);
  upgrade->SetActive(false);

  // The offers stack below with gaps of 20: the panel ends at 116, this one runs from 136 to 252,
  // and the next starts at 272.
  Node* offer = At(*left, "DoubleAD", {0, 1}, {0, -136.0f}, {270.0f, 116.0f});
  top.mDoubleAD = offer;
  top.mDoubleADBtn = Press(*offer, "btn_blue");
  Sprite(*At(*offer, "Coin", {0, 0.5f}, {14.0f, 4.0f}, {76.0f, 76.0f}), "Coin");
  top.mDoubleADMul = Label(*At(*offer, "Mul", {0, 0.5f}, {94.0f, 22.0f}, {100.0f, 60.0f}), "x2", 50,
                           kWhite, ui::TextAnchor::MiddleLeft);
  top.mDoubleADTip = Label(*At(*offer, "Tip", {0, 0.5f}, {94.0f, -26.0f}, {160.0f, 44.0f}), "", 34,
                           kWhite, ui::TextAnchor::MiddleLeft);
  Sprite(*At(*offer, "Play", {1, 0.5f}, {-14.0f, 18.0f}, {64.0f, 64.0f}), "glyph_play");
  offer->SetActive(false);

  // The offset of 56 centres the 158 wide button in the 270 wide column.
  Node* side = At(*left, "SideAD", {0, 1}, {56.0f, -272.0f}, {158.0f, 158.0f});
  top.mAD = side;
  top.ADBtn = Press(*side, "round_white");
  top.ADIcon =
      Sprite(*At(*side, "Icon", {0.5f, 0.5f}, {0.0f, 4.0f}, {112.0f, 112.0f}), "PopSpeedUp");
  ui::Image* ring = Sprite(*Fill(*side, "Ring"), "offer_ring");
  // As with the level bar, the filled type replaces whatever Sprite chose; here the ring fills
  // around a circle.
  ring->type = ui::Image::Type::Filled;
  ring->fillMethod = ui::Image::FillMethod::Radial360;
  ring->fillOrigin = 2;
  ring->fillClockwise = false;
  top.ADSlider = ring;
  Sprite(*At(*side, "Play", {1, 0}, {8.0f, -6.0f}, {58.0f, 58.0f}), "glyph_play");
  side->SetActive(false);
}

void BuildRight(Node& bar, Orvane::UITopBar& top) {
  Node* right = Rect(bar, "Right", {1, 1}, {1, 1}, {1, 1}, {-20.0f, -190.0f}, {140.0f, 800.0f});
  // On a short (landscape) screen the column shrinks towards its corner to stay above the bottom
  // bar: the top bar's 190 units above it, the bottom bar's 306 below and 20 of air.
  auto* fit = right->AddComponent<Orvane::ScreenFit>();
  // The first number repeats the column's own offset above, and 306 is the bottom bar's offset of
  // 36 plus its height of 270 in BuildBottom, so a change there must be made here too.
  fit->marginHeight = 190.0f + 306.0f + 20.0f;
  fit->marginWidth = 0.0f;
  top.Map = EntryButton(*right, "Map", 0.0f, "round_blue", "icon_map", "Top.Map");
  top.Ornament =
      EntryButton(*right, "Ornament", -kButtonStep, "round_pink", "glyph_balloon", "Top.Ornament");
  // The decoration window's red dot sits on the decoration button's corner.
  Node* redDot =
      At(*right, "DecorationRedDot", {0.5f, 1.0f}, {48.0f, -kButtonStep + 6.0f}, {40.0f, 40.0f});
  Node* dot = Fill(*redDot, "RedDot");
  Sprite(*dot, "WindowRedDot");
  // Only the inner dot is hidden. The component sits on the holder, which stays active and can
  // show the dot again.
  dot->SetActive(false);
  redDot->AddComponent<Orvane::DecorationRedDot>()->RedDot = dot;
  top.RotaryTable = EntryButton(*right, "RotaryTable", -2.0f * kButtonStep, "round_orange",
                                "glyph_wheel", "Top.Wheel");
  top.TaskBtn =
      EntryButton(*right, "Task", -3.0f * kButtonStep, "round_green", "glyph_task", "Top.Task");
  top.SignInBtn = EntryButton(*right, "SignIn", -4.0f * kButtonStep, "round_purple",
                              "glyph_calendar", "Top.SignIn");
  using Kind = Orvane::FeatureEntry::Kind;
  // These calls need the buttons' nodes, so they come after the entries have been made.
  content::AttachFeatureEntry(top.RotaryTable->node(), Kind::LuckyWheel);
  content::AttachFeatureEntry(top.TaskBtn->node(), Kind::Tasks);
  content::AttachFeatureEntry(top.SignInBtn->node(), Kind::SignIn);
}

void BuildBoostPanels(Node& topNode, Orvane::UITopBar& top) {
  // The running double income: a tab that slides in from the left edge.
  Node* running = Rect(topNode, "DoubleADTime", {0, 1}, {0, 1}, {0, 1}, {0, -560.0f}, {0, 0});
  top.mDoubleADTime = running;
  // The tab is 300 wide and rests at -270, so only its last 30 units reach past the left edge
  // until it is moved in.
  Node* tab = Rect(*running, "Trans", {0, 1}, {0, 1}, {0, 0.5f}, {-270.0f, 0}, {300.0f, 96.0f});
  Sprite(*tab, "panel");
  top.mDoubleADTimeTrans = tab;
  Sprite(*At(*tab, "Coin", {0, 0.5f}, {30.0f, 2.0f}, {64.0f, 64.0f}), "Coin");
  Label(*At(*tab, "Mul", {0, 0.5f}, {100.0f, 0}, {56.0f, 60.0f}), "x2", 40, kInk,
        ui::TextAnchor::MiddleLeft);
  top.mDoubleADTimeText = Label(*At(*tab, "Time", {1, 0.5f}, {-18.0f, 0}, {128.0f, 60.0f}), "00:00",
                                40, kInk, ui::TextAnchor::MiddleRight);
  running->SetActive(false);

  // This panel starts at 630 and is 92 high, so it ends at 722 below the top, the figure that
  // BuildBottom uses to keep the production panel clear.
  Node* countdown =
      Rect(topNode, "CountDownView", {0, 1}, {0, 1}, {0, 1}, {24.0f, -630.0f}, {230.0f, 92.0f});
  Sprite(*countdown, "panel");
  auto* item = countdown->AddComponent<Orvane::RightCountDownViewItem>();
  item->Icon =
      Sprite(*At(*countdown, "Icon", {0, 0.5f}, {10.0f, 2.0f}, {72.0f, 72.0f}), "PopSpeedUp");
  item->text = Label(*At(*countdown, "Time", {1, 0.5f}, {-16.0f, 0}, {130.0f, 60.0f}), "00:00", 40,
                     kInk, ui::TextAnchor::MiddleRight);
  top.CountDownView = countdown;
  top.CountDownViewItem = item;
  countdown->SetActive(false);

  // The gold panel ends 156 below the top, so this hint sits 28 under it.
  Node* hint = At(topNode, "SkipMap", {0.5f, 1.0f}, {0.0f, -184.0f}, {360.0f, 116.0f});
  top.SkipMap = hint;
  Node* hintButton = Fill(*hint, "SkipMapBtn");
  top.SkipMapBtn = Press(*hintButton, "btn_green");
  Caption(*Rect(*hintButton, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-30.0f, 6.0f}, {-110.0f, 0}),
          "Top.NewPark", 44, kWhite);
  Sprite(*At(*hintButton, "Glyph", {1, 0.5f}, {-16.0f, 4.0f}, {64.0f, 64.0f}), "glyph_arrow_right");
  hint->SetActive(false);
}

void BuildTop(Node& baseUI) {
  Node* topNode = Fill(baseUI, "Top");
  auto* top = topNode->AddComponent<Orvane::UITopBar>();
  // The bar and the boost panels are separate children of the top node, so hiding the bar leaves
  // the panels alone.
  Node* bar = Fill(*topNode, "TopBar");
  BuildGold(*bar, *top);
  // The button ends 152 below the top, which leaves 38 before the right column begins at 190.
  Node* setting = At(*bar, "SettingBtn", {1, 1}, {-24.0f, -48.0f}, {104.0f, 104.0f});
  top->SettingBtn = Press(*setting, "round_grey");
  Sprite(*At(*setting, "Glyph", {0.5f, 0.5f}, {0, 4.0f}, {72.0f, 72.0f}), "glyph_gear");
  BuildLeft(*bar, *top);
  BuildRight(*bar, *top);
  BuildBoostPanels(*topNode, *top);
}

Orvane::UpgradeButton* BuildUpgradeButton(Node& bar, const std::string& name, int column) {
  // The anchors cut the bar into thirds, so the buttons widen with it; column 1 runs from 1/3 to
  // 2/3. The size of -20 then leaves 10 free on either side.
  const float x0 = static_cast<float>(column) / 3.0f;
  const float x1 = static_cast<float>(column + 1) / 3.0f;
  Node* node = Rect(bar, name, {x0, 0}, {x1, 1}, {0.5f, 0.5f}, {0, 0}, {-20.0f, 0});
  auto* button = node->AddComponent<Orvane::UpgradeButton>();
  Node* face = Fill(*node, "BtnIma");
  button->button = Press(*face, "btn_103001");
  // A locked button shows its grey cover; its face keeps its colours.
  button->button->transition = ui::Button::Transition::None;
  // Press has just put this image on the face, so the lookup must come after it.
  button->BtnIma = face->GetComponent<ui::Image>();

  Node* shine = Fill(*face, "Shine", 6.0f);
  // The mask crops the shine strip to the face. The strip is 90 wide and starts at -120, so it
  // waits wholly outside the left edge until it is moved across.
  shine->AddComponent<ui::Mask>();
  Node* masker = At(*shine, "Masker", {0, 0.5f}, {-120.0f, 0}, {90.0f, 240.0f});
  Sprite(*masker, "btn_shine");
  button->masker = masker;

  button->text =
      Label(*Rect(*face, "Text", {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -12.0f}, {-24.0f, 54.0f}), "",
            38, kWhite);
  Node* icon = At(*face, "Icon", {0.5f, 0.5f}, {0, 8.0f}, {104.0f, 104.0f});
  button->Icon = Sprite(*icon, "BoatSpeedLv");
  Node* badge = At(*face, "LvBadge", {0.5f, 0.5f}, {-88.0f, 34.0f}, {60.0f, 60.0f});
  Sprite(*badge, "level_badge");
  button->Lv = Label(*Fill(*badge, "Lv"), "1", 32, kInk);

  Node* value = Rect(*face, "Value", {0, 0}, {1, 0}, {0.5f, 0}, {0, 14.0f}, {-24.0f, 72.0f});
  button->btnValue = value;
  Sprite(*At(*value, "Coin", {0, 0.5f}, {10.0f, 2.0f}, {58.0f, 58.0f}), "Coin");
  button->BtnText =
      Label(*Rect(*value, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30.0f, 0}, {-80.0f, 0}), "0", 48,
            kWhite);
  // This label fills the same strip as the price above and starts hidden, to be shown in its
  // place.
  Node* max = Rect(*face, "Max", {0, 0}, {1, 0}, {0.5f, 0}, {0, 14.0f}, {-24.0f, 72.0f});
  Caption(*max, "Max", 48, kWhite);
  button->Max = max;
  max->SetActive(false);

  Node* grey = Fill(*face, "Gray");
  // The cover is the last child, so it lies over the text, icon and price, and its partial alpha
  // lets them show through dimmed.
  ui::Image* cover = Sprite(*grey, "btn_cover", true);
  cover->color = {0.52f, 0.55f, 0.6f, 0.72f};
  button->Gray = grey;
  grey->SetActive(false);
  return button;
}

void BuildBottom(Node& baseUI) {
  Node* bottom = Rect(baseUI, "Buttom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 36.0f}, {-40.0f, 270.0f});
  auto* bar = bottom->AddComponent<Orvane::UIButtomBar>();
  // The anchor is the bar's top left corner and the pivot the panel's bottom left, so the panel
  // stands 16 above the bar.
  Node* leftBar =
      Rect(*bottom, "LeftBar", {0, 1}, {0, 1}, {0, 0}, {10.0f, 16.0f}, {350.0f, 110.0f});
  Fill(*leftBar, "Production");
  // On a short (landscape) screen the production panel would lie over the boosts' countdown
  // tabs, which end 722 units below the top, so it moves right of the left column (300 wide).
  // It sits 36 + 270 + 16 units above the bottom and is 110 high; 16 of air between them.
  auto* aside = leftBar->AddComponent<Orvane::ScreenShift>();
  // The sum is 1170 units, well below the reference height of 1920, so the normal portrait layout
  // is left as it is.
  aside->tallest = 722.0f + 36.0f + 270.0f + 16.0f + 110.0f + 16.0f;
  aside->shift = {310.0f, 0.0f};
  bar->UpgradeTicket = BuildUpgradeButton(*bottom, "UpgradeTicket", 0);
  bar->UpgradeSpeed = BuildUpgradeButton(*bottom, "UpgradeSpeed", 1);
  bar->UpgradeTube = BuildUpgradeButton(*bottom, "UpgradeTube", 2);
}

// The layer a bought decoration's icon flies across, from the window's row to its place.
void BuildDecorationFlight(Node& layer) {
  auto* flight = layer.AddComponent<Orvane::DecorationEffect>();
  // The component sits on the layer and only its icon is switched off, so the flight can be
  // started while nothing shows.
  Node* icon = At(layer, "MoveObj", {0.5f, 0.5f}, {0, 0}, {150.0f, 150.0f});
  flight->MoveObj = icon;
  ui::Image* picture = Sprite(*icon, "balloon");
  // Pictures of other shapes keep their proportions inside the 150 square.
  picture->preserveAspect = true;
  flight->Icon = picture;
  icon->SetActive(false);
}

std::unique_ptr<Node> MakeRoot(std::string name) {
  auto root = std::make_unique<Node>(std::move(name));
  // The root has no parent yet, so it is set to stretch here, where Fill does this for the nodes
  // below it.
  ui::RectTransform::Of(*root)->Stretch();
  return root;
}

}  // namespace

std::unique_ptr<engine::Node> BuildKTPage() {
  auto root = MakeRoot("KTPage");
  root->AddComponent<Orvane::KTPage>();
  Node* main = Fill(*root, "Maingame");
  Node* baseUI = Fill(*main, "BaseUI");
  // The receiver is the first child, so the bars and buttons built after it lie above it and get
  // the pointer first.
  Fill(*baseUI, "InputReceiver")->AddComponent<Orvane::KTInputReceiver>();
  Node* full = Fill(*baseUI, "Full");
  // The gold numbers and mood bubbles are made before the bars, so the bars cover them where they
  // overlap.
  harbour::AddGoldNumbers(*Fill(*full, "Numtweens"));
  harbour::AddMoodBubbles(*Fill(*full, "RoleExpressions"));
  Fill(*baseUI, "BuildLockView");
  harbour::AddFlutterProp(*Fill(*baseUI, "FlutterPropEffect"));
  BuildTop(*baseUI);
  BuildBottom(*baseUI);

  Node* popup = Fill(*main, "Popup");
  // This comes first in the popup layer, so a flying icon passes over both bars but under the
  // bursts.
  BuildDecorationFlight(*Fill(*Fill(*popup, "Flutter"), "DecorationEffect"));
  // The icons under the bursts and the tap effect, which draw over everything but the
  // tutorial's hints.
  harbour::AddSceneIcons(*Fill(*popup, "SceneUpIcon"));
  harbour::AddGoldBurst(*Fill(*popup, "GetGoldBigEffect"));
  harbour::AddDiamondBurst(*Fill(*popup, "GetDiamondBigEffect"));
  harbour::AddClickEffects(*Fill(*popup, "ClickEffect"));
  // The tutorial is built last so that its hints stay on top of all the other layers.
  BuildNewHandWindow(*popup);
  return root;
}

}  // namespace content::hud
