/*
 * Prices the next level of an upgrade track against given funds and turns refusal codes into short
 * texts. QuotePoint only reads the point, so asking for a quote never spends anything.
 */
#include "economy/Purchase.h"

#include "economy/GoldUpgradePoint.h"

namespace Orvane {

std::string_view PurchaseRefusalName(PurchaseRefusal refusal) {
  switch (refusal) {
    case PurchaseRefusal::None:
      return "none";
    case PurchaseRefusal::MaxLevel:
      return "maximum level";
    case PurchaseRefusal::NeedsRebuild:
      return "needs a rebuild";
    case PurchaseRefusal::LevelTooLow:
      return "level too low";
    case PurchaseRefusal::NotEnoughGold:
      return "not enough gold";
    case PurchaseRefusal::NotEnoughExperience:
      return "not enough experience";
    case PurchaseRefusal::NotDue:
      return "not due";
    case PurchaseRefusal::AlreadyHired:
      return "already hired";
    case PurchaseRefusal::NoMoreSkips:
      return "no more time skips";
    case PurchaseRefusal::NotAvailable:
      return "not available";
  }
  return "unknown";
}

PurchaseQuote QuotePoint(const GoldUpgradePoint& point, const BigNumber& funds, bool capped,
                         PurchaseRefusal tooLittle) {
  PurchaseQuote quote;
  // The price is looked up only after this test, so a level without a cost ends the track instead
  // of being read.
  if (point.IsMaxLevel() || !point.HasCost(point.CurrentLevel())) {
    quote.refusal = capped ? PurchaseRefusal::NeedsRebuild : PurchaseRefusal::MaxLevel;
    return quote;
  }
  quote.cost = point.bigNumber(point.CurrentLevel());
  // The cost is filled in before the funds are tested, so a refused quote still carries the price
  // to show.
  if (!point.CanUpgrade(funds)) quote.refusal = tooLittle;
  return quote;
}

}  // namespace Orvane
