#pragma once

#include <string_view>

#include "data/BigNumber.h"

namespace Orvane {

class GoldUpgradePoint;

// Why a purchase cannot be made now.
enum class PurchaseRefusal {
  None,                 // it can be made
  MaxLevel,             // the track is at its highest level
  NeedsRebuild,         // a dock track waits for the dock's next rebuild
  LevelTooLow,          // the player's level is below what it needs
  NotEnoughGold,        // too little gold (for a track: not strictly more than the cost)
  NotEnoughExperience,  // a level-up: the experience is not strictly more than the need
  NotDue,               // nothing of the kind to do now (no rebuild due, the next park elsewhere)
  AlreadyHired,         // a manager hired for gold is hired already
  NoMoreSkips,          // the next park's build has used every time skip of its table
  NotAvailable,         // no such thing: an unknown place or manager, a decoration not yet
                        // unlocked, a manager hired for gold asked for an advertisement, no
                        // next park
};

std::string_view PurchaseRefusalName(PurchaseRefusal refusal);

// What a purchase would take and whether it can be made now: the grey state of its button.
struct PurchaseQuote {
  // Gold for most purchases, experience for a level-up; zero for what is free or paid by an
  // advertisement. The next park's build needs more gold than this but does not spend it.
  BigNumber cost;
  PurchaseRefusal refusal = PurchaseRefusal::None;

  bool Affordable() const { return refusal == PurchaseRefusal::None; }
};

// What a bought purchase did.
enum class PurchaseEffect {
  None,            // nothing was bought
  LevelGained,     // a track, a decoration or the player level rose by one
  DockLengthened,  // the dock track lengthened the newest dock
  DockOpened,      // the dock track opened the next dock
  Rebuilt,         // a dock was rebuilt
  Hired,           // a manager was hired
  AdCounted,       // an advertisement counted towards hiring a manager
  Boosted,         // a hired manager's temporary bonus (re)started
  ParkUnlocked,    // the next park may now be built
  BuildStarted,    // the next park's build began
  BuildSkipped,    // a time skip shortened the next park's build (it may be complete now)
  ParkOpened,      // the built park opened
};

// The result of trying a purchase. Nothing changes, and nothing is saved, unless it was bought.
struct PurchaseOutcome {
  PurchaseRefusal refusal = PurchaseRefusal::None;
  PurchaseEffect effect = PurchaseEffect::None;
  // Gold (experience for a level-up) taken.
  BigNumber paid;

  bool Bought() const { return refusal == PurchaseRefusal::None; }
  static PurchaseOutcome Refused(PurchaseRefusal why) { return {why, PurchaseEffect::None, {}}; }
};

// The quote of one level of an upgrade point paid from `funds`: its cost, refused at the track's
// end (NeedsRebuild when `capped`: the point stops below its table's end until a rebuild) or
// when funds are not strictly more than the cost.
PurchaseQuote QuotePoint(const GoldUpgradePoint& point, const BigNumber& funds, bool capped = false,
                         PurchaseRefusal tooLittle = PurchaseRefusal::NotEnoughGold);

}  // namespace Orvane
