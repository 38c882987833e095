#include <optional>

#include <gtest/gtest.h>

#include "autoplay/ui/PaybackBook.h"

namespace {

using Orvane::PaybackBook;

// A purchase that raised the income pays back its price over that rise; a price seen later is
// judged by the same rise. Purchases that showed no rise (steps towards a dock) add their gold to
// the way to the next rise.
TEST(PaybackBookTest, PaybackIsTheGoldOnTheWayOverTheRiseTheLastGainShowed) {
  PaybackBook book;
  EXPECT_FALSE(book.Payback("bar2/TicketLv", 100).has_value());
  book.Learn("bar2/TicketLv", 100, 50, 60, 0);
  ASSERT_TRUE(book.Payback("bar2/TicketLv", 120).has_value());
  EXPECT_DOUBLE_EQ(*book.Payback("bar2/TicketLv", 120), 12.0);
  // A gain read lately stands for the next purchases; after a while it is read again.
  EXPECT_TRUE(book.KnowsLately("bar2/TicketLv", PaybackBook::kRelearnSeconds - 1));
  EXPECT_FALSE(book.KnowsLately("bar2/TicketLv", PaybackBook::kRelearnSeconds + 1));
  EXPECT_FALSE(book.KnowsLately("bar2/SpeedLv", 0));

  // Two steps without a rise, then one with: the way so far is forgotten at the rise.
  book.Learn("bar1/DockLv", 30, 10, 10, 0);
  book.Learn("bar1/DockLv", 40, 10, 10, 0);
  EXPECT_FALSE(book.Payback("bar1/DockLv", 50).has_value());
  book.Learn("bar1/DockLv", 50, 10, 15, 0);
  EXPECT_DOUBLE_EQ(*book.Payback("bar1/DockLv", 60), 12.0);
  book.Learn("bar1/DockLv", 60, 15, 15, 0);
  EXPECT_DOUBLE_EQ(*book.Payback("bar1/DockLv", 70), (60.0 + 70.0) / 5.0);
}

// Places are compared by what was seen recently elsewhere: the place's own upgrades, upgrades
// never seen paying back and those seen too long ago do not count.
TEST(PaybackBookTest, BestElsewhereCountsOtherPlacesSeenRecently) {
  PaybackBook book;
  book.Learn("bar2/TicketLv", 100, 0, 10, 0);  // 10 s at 100
  book.Learn("bar3/TicketLv", 100, 0, 50, 0);  // 2 s at 100
  book.Learn("dock/North/Ticket", 100, 0, 4, 0);
  book.Seen("bar2/TicketLv", 100, 0);
  book.Seen("bar3/TicketLv", 400, 0);  // 8 s now
  book.Seen("dock/North/Ticket", 100, -PaybackBook::kMemorySeconds - 1);
  book.Seen("bar3/SpeedLv", 1, 0);  // never paid back
  ASSERT_TRUE(book.BestElsewhere("bar2/", 0).has_value());
  EXPECT_DOUBLE_EQ(*book.BestElsewhere("bar2/", 0), 8.0);
  EXPECT_DOUBLE_EQ(*book.BestElsewhere("bar3/", 0), 10.0);
  EXPECT_FALSE(book.BestElsewhere("bar", 0).has_value());
}

// Offers are taken in this order: one not yet seen paying back first (the cheaper of two), then
// the one that pays back sooner; a place's best is worth buying unless an upgrade seen elsewhere
// pays back more than one and a half times sooner.
TEST(PaybackBookTest, OffersGoUnknownFirstThenSoonerAndAPlaceYieldsToAMuchBetterOne) {
  struct Case {
    std::optional<double> payback;
    double price;
    std::optional<double> other;
    double otherPrice;
    bool sooner;
  };
  const Case cases[] = {
      {std::nullopt, 50, 10.0, 1, true},
      {10.0, 1, std::nullopt, 50, false},
      {std::nullopt, 50, std::nullopt, 80, true},
      {std::nullopt, 80, std::nullopt, 50, false},
      {10.0, 500, 20.0, 1, true},
      {20.0, 1, 10.0, 500, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaybackBook::Sooner(c.payback, c.price, c.other, c.otherPrice), c.sooner)
        << (c.payback ? *c.payback : -1) << " at " << c.price;
  }
  PaybackBook book;
  EXPECT_TRUE(book.WorthHere("bar2/", 1e9, 0));  // nothing known elsewhere
  book.Learn("bar3/TicketLv", 100, 0, 10, 0);
  book.Seen("bar3/TicketLv", 100, 0);  // 10 s there
  EXPECT_TRUE(book.WorthHere("bar2/", 15, 0));
  EXPECT_FALSE(book.WorthHere("bar2/", 15.1, 0));
  EXPECT_TRUE(book.WorthHere("bar3/", 1e9, 0));  // the place's own do not count
  // With boosts, slower is worth it when the gold left after it still buys the better one
  // (100): nothing waits for it. Without, gold is kept for the best.
  EXPECT_FALSE(book.WorthHere("bar2/", 40, 0, 50, 1e9));
  book.PlayWithBoosts(true);
  EXPECT_TRUE(book.WorthHere("bar2/", 40, 0, 50, 150.0));
  EXPECT_FALSE(book.WorthHere("bar2/", 40, 0, 50, 149.0));
  EXPECT_FALSE(book.WorthHere("bar2/", PaybackBook::kSpareGoldPayback + 1, 0, 50, 1e9));
}

// With boosts a rise is a share of the figure it was read at: the same step is worth twice as
// much once the place earns twice as much. Without, and for an upgrade read from nothing, it
// stays as read.
TEST(PaybackBookTest, WithBoostsARiseScalesWithThePlacesIncome) {
  for (const bool boosts : {false, true}) {
    PaybackBook book;
    book.PlayWithBoosts(boosts);
    book.Learn("bar2/TicketLv", 100, 50, 60, 0);  // +10 on 50
    book.Learn("bar3/TicketLv", 100, 0, 10, 0);   // +10 on nothing
    book.Seen("bar2/TicketLv", 200, 0, 100.0);
    EXPECT_DOUBLE_EQ(*book.Payback("bar2/TicketLv", 200, 100.0), boosts ? 10.0 : 20.0);
    EXPECT_DOUBLE_EQ(*book.Payback("bar2/TicketLv", 200), boosts ? 10.0 : 20.0);  // last seen
    EXPECT_DOUBLE_EQ(*book.Payback("bar3/TicketLv", 200, 100.0), 20.0);
    EXPECT_DOUBLE_EQ(*book.BestElsewhere("bar3/", 0), boosts ? 10.0 : 20.0);
  }
}

// The income is the rise of gold (with the gold spent on priced purchases added back) between
// samples ten seconds apart; a stretch with an unpriced purchase in it is not counted.
TEST(PaybackBookTest, IncomeIsMeasuredFromTheGoldBetweenSamples) {
  PaybackBook book;
  book.NoteGold(0, 1000, 0);
  book.NoteGold(5, 1500, 0);  // too soon: not a sample
  EXPECT_DOUBLE_EQ(book.Income(), 0.0);
  book.NoteGold(10, 2000, 0);
  EXPECT_DOUBLE_EQ(book.Income(), 100.0);
  book.NoteGold(20, 100, 1);  // an unpriced purchase took the gold: no measure
  EXPECT_DOUBLE_EQ(book.Income(), 100.0);
  book.NoteGold(30, 2100, 1);
  EXPECT_DOUBLE_EQ(book.Income(), 100.0 + (200.0 - 100.0) * 0.2);
}

}  // namespace
