/*
 * Maps three fixed buttons to the stats of the place in IndexID, where 1 is the port and 2 upward
 * are the parks. InIt and SwitchFactory bind the clicks to that place; a click runs Purchase and
 * then SetNewHand. Update redraws through SetDate, which takes its prices from Quote, while the
 * economy decides on the purchase itself. Until InIt supplies the game, updates and purchases do
 * nothing.
 */
#include "hud/bars/UIButtomBar.h"

#include <string>

#include "config/OVGameConfig.h"
#include "data/NumUtils.h"
#include "economy/OVPark.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "features/tutorial/NewHandCtr.h"
#include "game/KTGameCtr.h"
#include "hud/bars/UpgradeButton.h"
#include "hud/page/KTPage.h"
#include "services/Localization.h"

namespace Orvane {

namespace {

using UpgradePointType = OVGameConfig::UpgradePointType;

constexpr int kDockStep = 5;
constexpr int kSwipeBackStep = 4;
constexpr int kParkTapStep = 3;
// Has to agree with KTGameCtr::kTutorialLastStep, which decides whether the tutorial is complete.
constexpr int kLastStep = 6;

// Park indices start at 2: index 2 reads element 0, index 3 element 1. Callers rule out the port
// first, because 1 would turn into a huge unsigned position.
int ParkIdOf(int indexID) {
  return OVGameConfig::DefaultParkID[static_cast<std::size_t>(indexID - 2)];
}

// The level the player's record holds for a slot's stat.
int LevelOf(UpgradePointType type, const OVPortData& port, const OVParkData* park) {
  // A park stat without a park record, like a type not listed, counts as level 1.
  switch (type) {
    case UpgradePointType::portBoatSpeedLevel:
      return port.BoatSpeedLevel;
    case UpgradePointType::portBoatSizeLevel:
      return port.BoatSizeLevel;
    case UpgradePointType::portDockLevel:
      return port.DockLevel;
    case UpgradePointType::parkTicketLevel:
      return park ? park->TicketLevel : 1;
    case UpgradePointType::parkSpeedLevel:
      return park ? park->SpeedLevel : 1;
    case UpgradePointType::parkSeatLevel:
      return park ? park->SeatLevel : 1;
    default:
      return 1;
  }
}

}  // namespace

// The order within a row must match Buttons(), as slot i is drawn on button i. At the port the
// ticket, speed and tube buttons therefore stand for boat speed, boat size and dock. The arrays
// are static, so the returned reference stays valid.
const std::array<UIButtomBar::Slot, 3>& UIButtomBar::SlotsOf(int indexID) {
  static const std::array<Slot, 3> port = {
      Slot{static_cast<int>(UpgradePointType::portBoatSpeedLevel), "BoatSpeedLv"},
      Slot{static_cast<int>(UpgradePointType::portBoatSizeLevel), "BoatSizeLv"},
      Slot{static_cast<int>(UpgradePointType::portDockLevel), "DockLv"}};
  static const std::array<Slot, 3> park = {
      Slot{static_cast<int>(UpgradePointType::parkTicketLevel), "TicketLv"},
      Slot{static_cast<int>(UpgradePointType::parkSpeedLevel), "SpeedLv"},
      Slot{static_cast<int>(UpgradePointType::parkSeatLevel), "TubeLv"}};
  return indexID == 1 ? port : park;
}

// Entries are null where a button is not set, so callers test each one.
std::array<UpgradeButton*, 3> UIButtomBar::Buttons() const {
  return {UpgradeTicket.Get(), UpgradeSpeed.Get(), UpgradeTube.Get()};
}

void UIButtomBar::InIt(KTGameCtr& game, KTPage& page) {
  m_game = &game;
  m_page = &page;
  // May be null; the tutorial code below checks before use.
  newHandCtr = NewHandCtr::Of(game);
  ClickUpgrade();
}

// The clicks hold their place by value, so changing IndexID alone would leave them buying for the
// old one. The picture follows with the next redraw.
void UIButtomBar::SwitchFactory(int index) {
  IndexID = index;
  ClickUpgrade();
}

void UIButtomBar::OnDestroy() { Unbind(); }

void UIButtomBar::Unbind() {
  for (engine::Connection& click : m_clicks) click.Disconnect();
}

void UIButtomBar::ClickUpgrade() {
  // The old handlers go first, so that one tap cannot buy for the previous place as well.
  Unbind();
  const int indexID = IndexID;
  // The park is fixed now: a tap right after a switch buys for the place now on screen.
  const int parkId = indexID == 1 ? 0 : ParkIdOf(indexID);
  const std::array<UpgradeButton*, 3> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    engine::ui::Button* button = buttons[i] ? buttons[i]->button.Get() : nullptr;
    // A missing button is skipped without moving the others: each slot number is still the
    // position in the row.
    if (!button) continue;
    const int slot = static_cast<int>(i);
    m_clicks[i] = button->onClick.Add([this, indexID, parkId, slot] {
      Purchase(indexID, parkId, slot);
      SetNewHand();
    });
  }
}

// Needs m_game, which SetDate checks beforehand. At the port parkId is not used.
PurchaseQuote UIButtomBar::Quote(int indexID, int parkId, int slot) const {
  const auto type =
      static_cast<UpgradePointType>(SlotsOf(indexID)[static_cast<std::size_t>(slot)].type);
  return indexID == 1 ? m_game->portManager->QuoteUpgradePort(type)
                      : m_game->factoryManager->QuoteUpgrade(type, parkId);
}

void UIButtomBar::Purchase(int indexID, int parkId, int slot) {
  if (!m_game) return;
  const auto type =
      static_cast<UpgradePointType>(SlotsOf(indexID)[static_cast<std::size_t>(slot)].type);
  // The economy judges the purchase at the moment of the tap, not by the drawn state, which can be
  // a few frames old. A refusal is only logged.
  const PurchaseOutcome outcome = indexID == 1 ? m_game->portManager->UpgradePort(type)
                                               : m_game->factoryManager->Upgrade(type, parkId);
  if (!outcome.Bought()) {
    engine::Log::Debugf("bottom bar: the purchase was refused ({})",
                        PurchaseRefusalName(outcome.refusal));
  }
}

// Does nothing without a tutorial or when the model's check on step 5 is already true. Otherwise
// it finishes step 5, and if the check on step 4 holds it finishes step 6 too, lets the port
// continue and tells the page.
void UIButtomBar::SetNewHand() {
  if (!newHandCtr) return;
  const NewHandModel& model = newHandCtr->Model();
  if (model.IsCurIDNewHand(kDockStep)) return;
  newHandCtr->Finish(kDockStep);
  if (model.IsCurIDNewHand(kSwipeBackStep)) {
    newHandCtr->Finish(kLastStep);
    m_game->portManager->Continue();
    if (m_page) m_page->ActiveViewNewHand();
  }
}

void UIButtomBar::Update() {
  if (!m_game) return;
  // Redrawing every fourth frame spares building the texts and quotes on each one.
  if (engine::Time::FrameCount() % 4 == 0) SetDate();
  timer += engine::Time::DeltaTime();
  // Drawn anew each frame, so the pause is not one fixed pick: no sweep comes before the timer
  // passes 6 s, and the longer it runs, the more draws fall below it.
  const int due = engine::Random::Range(6, 18);
  if (timer > static_cast<float>(due)) {
    timer = 0.0f;
    // k counts the buttons from 1 to 3, hence the k - 1 in the lookup.
    const int k = engine::Random::Range(1, 4);
    const std::array<UpgradeButton*, 3> buttons = Buttons();
    if (UpgradeButton* b = buttons[static_cast<std::size_t>(k - 1)]) b->setLoops();
    // Remembers the swept button as 1 or 2, with 0 for the third.
    UpgradeLoopsIndex = k == 3 ? 0 : k;
  }
}

void UIButtomBar::SetDate() {
  if (!m_game) return;
  const bool atPort = IndexID == 1;
  const int placeId = atPort ? OVGameConfig::DefaultPortID : ParkIdOf(IndexID);
  OVPark* park = atPort ? nullptr : m_game->factoryManager->GetPark(placeId);
  // A park that does not exist leaves the buttons as they were last drawn.
  if (!atPort && !park) return;
  const OVPortData& portRecord = m_game->portManager->Record();
  const OVParkData* parkRecord = park ? &park->Record() : nullptr;
  const std::string btnSprite = "btn_" + std::to_string(placeId);
  const std::array<UpgradeButton*, 3> buttons = Buttons();
  const std::array<Slot, 3>& slots = SlotsOf(IndexID);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    UpgradeButton* button = buttons[i];
    if (!button) continue;
    const auto type = static_cast<UpgradePointType>(slots[i].type);
    const PurchaseQuote quote = Quote(IndexID, placeId, static_cast<int>(i));
    // A stat not on offer here keeps its last picture instead of showing a meaningless price.
    if (quote.refusal == PurchaseRefusal::NotAvailable) continue;
    const int level = LevelOf(type, portRecord, parkRecord);
    // A stat that needs a rebuild first is drawn like one at its maximum, and neither counts as
    // affordable.
    const bool max = quote.refusal == PurchaseRefusal::MaxLevel ||
                     quote.refusal == PurchaseRefusal::NeedsRebuild;
    // Drawn pressable with gold equal to the cost, as the bar always drew it; the purchase
    // itself wants strictly more (the quote's refusal).
    const bool affordable = !max && m_game->portManager->ContrastGold(quote.cost);
    const BigNumber& cost = quote.cost;
    // Slot 2 at the port is the dock, so the dock step is queued while its button is being drawn,
    // and only if the model's check is true for step 3 and false for step 5.
    if (atPort && i == 2 && newHandCtr) {
      const NewHandModel& model = newHandCtr->Model();
      if (!model.IsCurIDNewHand(kDockStep) && model.IsCurIDNewHand(kParkTapStep)) {
        newHandCtr->AddToShow(kDockStep);
      }
    }
    button->SetImage(slots[i].key, btnSprite);
    button->SetValue(Localization::Instance().GetValue(slots[i].key), std::to_string(level),
                     NumUtils::SimpleToNormalValue(cost));
    button->SetButton(affordable, max);
  }
}

}  // namespace Orvane
