/*
 * Buys through the economy's shop, where a quote tells the price and any refusal, and a matching
 * Try call carries the purchase out and reports its effect. The tests compare both with what the
 * purchase leaves behind: gold, levels, analytics texts and the text in the store. Some purchases
 * write their record at once and others wait for a flush, so the moment at which the store is read
 * matters. A refused purchase must leave no trace in any of these places.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/Economy.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace economy_test {
namespace {

using Orvane::PurchaseEffect;
using Orvane::PurchaseOutcome;
using Orvane::PurchaseQuote;
using Orvane::PurchaseRefusal;
using DT = Orvane::OVGameConfig::DecorationType;
using UPT = Orvane::OVGameConfig::UpgradePointType;

constexpr int kDock = 102001;
constexpr int kPark = 101001;
// The port's records carry this number in their keys, as in DecorationData103001.
constexpr int kPort = Orvane::OVGameConfig::DefaultPortID;

// The purchases as the windows make them: through the economy's shop, on the fixture's small
// tables (every track step costs 10, the dock's ticket stops for a rebuild at level 5).
class PurchaseTest : public EconomyFixture {
 protected:
  // The order matters: the base sets up the fixture, then the tables are written, and then the
  // economy is built on them. The experience hook is static and outlives a single economy, so it
  // is cleared; if it were left set, gold could count twice as experience and the level-up figures
  // would not hold.
  void SetUp() override {
    EconomyFixture::SetUp();
    Orvane::UserGameData::IsDoubleXPEnable = nullptr;
    WriteTables();
    economy = std::make_unique<Orvane::Economy>(0);
  }
  // The economy goes first, while the fixture it was built on still exists.
  void TearDown() override {
    economy.reset();
    EconomyFixture::TearDown();
  }

  // Gives a new Purchases by value on each call. What was bought lives in the economy, so a quote
  // from one object and a purchase through another see the same state.
  Orvane::Purchases Shop() { return economy->Shop(); }
  Orvane::UserGameData& User() { return economy->Data().UserGameData(); }
  // Sets the gold to this amount; it does not add to what is there.
  void GiveGold(const std::string& text) { User().SetGold(Orvane::NumUtils::Parse(text)); }
  static std::string Short(const Orvane::BigNumber& n) {
    return Orvane::NumUtils::SimpleToNormalValue(n);
  }
  // The record's text as the store holds it now.
  engine::Json Stored(const std::string& key) {
    auto json = engine::ParseJson(store->GetString(key));
    EXPECT_TRUE(json.has_value()) << key;
    // Text that does not parse fails the expectation and gives an empty value, so the test carries
    // on to its own comparisons instead of stopping here.
    return json ? *json : engine::Json();
  }
  // A full copy of keys and texts, which can be compared as a whole before and after a purchase
  // attempt.
  std::map<std::string, std::string> StoreContents() {
    std::map<std::string, std::string> all;
    for (const std::string& key : store->Keys()) all[key] = store->GetString(key);
    return all;
  }
  // The result of GetPark is dereferenced without a check, so the park must be open.
  Orvane::OVPark& Park() { return *economy->Parks().GetPark(kPark); }

  std::unique_ptr<Orvane::Economy> economy;
};

TEST_F(PurchaseTest, BoothAndTicketLevelsAreSavedAtOnceWithTheirAnalyticsTexts) {
  // One more than the price, as a track step is refused when the gold merely equals it.
  GiveGold("{0,11}");
  const PurchaseQuote booth = Shop().QuoteDock(kDock, UPT::dockBoothSpeedLevel);
  EXPECT_EQ(Short(booth.cost), "10");
  EXPECT_TRUE(booth.Affordable());
  RecordingSink sink;
  const PurchaseOutcome bought = Shop().TryDock(kDock, UPT::dockBoothSpeedLevel);
  EXPECT_TRUE(bought.Bought());
  EXPECT_EQ(bought.effect, PurchaseEffect::LevelGained);
  // The outcome repeats the price actually taken, here the quoted 10.
  EXPECT_EQ(Short(bought.paid), "10");
  // Written at once, no flush in between: the dock's level and the gold left.
  EXPECT_EQ(Stored("OVDockData102001")["BoothSpeedLevel"], 2);
  EXPECT_EQ(Stored("UserGameData0")["Gold"], User().GoldText());
  EXPECT_EQ(Short(User().GetGold()), "1");

  // The ticket track: too little gold, then four levels up to its rebuild point.
  EXPECT_EQ(Shop().QuoteDock(kDock, UPT::dockTicketLevel).refusal, PurchaseRefusal::NotEnoughGold);
  GiveGold("{0,100}");
  // Four steps cost 40 of the 100, so gold remains and the stop at level 5 can come from the
  // rebuild point alone.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Shop().TryDock(kDock, UPT::dockTicketLevel).Bought()) << i;
  }
  EXPECT_EQ(Stored("OVDockData102001")["TicketLevel"], 5);
  EXPECT_EQ(Shop().QuoteDock(kDock, UPT::dockTicketLevel).refusal, PurchaseRefusal::NeedsRebuild);
  // An event joins the track's name, the dock's number and the level before the purchase:
  // TicketLevel, 102001 and 1 make TicketLevel1020011. The quotes in between add nothing to the
  // list.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"BoothSpeedLevel1020011", "TicketLevel1020011",
                                                   "TicketLevel1020012", "TicketLevel1020013",
                                                   "TicketLevel1020014"}));

  // The rebuild lifts the cap once the player's level reaches its need.
  EXPECT_EQ(Shop().QuoteRebuild(kDock).refusal, PurchaseRefusal::LevelTooLow);
  User().Level = 2;
  // The rebuild moves the ticket past its stop, so the track that asked for a rebuild above can be
  // bought again below.
  EXPECT_EQ(Shop().TryRebuild(kDock).effect, PurchaseEffect::Rebuilt);
  EXPECT_EQ(Shop().QuoteRebuild(kDock).refusal, PurchaseRefusal::NotDue);
  EXPECT_TRUE(Shop().QuoteDock(kDock, UPT::dockTicketLevel).Affordable());
}

TEST_F(PurchaseTest, TowerAndQueueCapacityAreSavedWithTheNextFlush) {
  GiveGold("{0,100}");
  RecordingSink sink;
  EXPECT_TRUE(Shop().TryPark(kPark, UPT::parkTowerVolumeLevel).Bought());
  EXPECT_TRUE(Shop().TryPark(kPark, UPT::parkQueueVolumeLevel).Bought());
  // The new capacities work in the running park straight away, although the store still holds
  // level 1.
  EXPECT_EQ(Park().Tower().MaxVolume, 20);
  EXPECT_EQ(Park().Queue().MaxVolume, 4);
  EXPECT_EQ(sink.events,
            (std::vector<std::string>{"TowerVolumeLevel1010011", "QueueVolumeLevel1010011"}));
  // The gold is saved at once; the two levels wait for the deferred records' flush.
  EXPECT_EQ(Stored("UserGameData0")["Gold"], User().GoldText());
  EXPECT_EQ(Stored("OVParkData101001")["TowerVolumeLevel"], 1);
  EXPECT_EQ(Stored("OVParkData101001")["QueueVolumeLevel"], 1);
  // Writes the waiting records. A game that ended before this point would keep the lower gold but
  // lose the two levels.
  economy->Data().Flush();
  EXPECT_EQ(Stored("OVParkData101001")["TowerVolumeLevel"], 2);
  EXPECT_EQ(Stored("OVParkData101001")["QueueVolumeLevel"], 2);
}

TEST_F(PurchaseTest, ParkTracksSendTheirNameParkAndOldLevelAndTheFirstFourSaveAtOnce) {
  // The name serves twice: as the start of the analytics text and as the field of the saved
  // record.
  struct Track {
    UPT type;
    const char* name;
  };
  const std::vector<Track> tracks{{UPT::parkTicketLevel, "TicketLevel"},
                                  {UPT::parkSpeedLevel, "SpeedLevel"},
                                  {UPT::parkSeatLevel, "SeatLevel"},
                                  {UPT::parkFrequencyLevel, "FrequencyLevel"}};
  GiveGold("{tK,1}");
  for (const Track& t : tracks) {
    // A new sink for each track, so that its list holds that single purchase.
    RecordingSink sink;
    ASSERT_TRUE(Shop().TryPark(kPark, t.type).Bought()) << t.name;
    EXPECT_EQ(sink.events, (std::vector<std::string>{std::string(t.name) + "1010011"}));
    EXPECT_EQ(Stored("OVParkData101001")[t.name], 2) << t.name;
  }
  RecordingSink sink;
  // The first call takes the ticket from 2 to 3, the top level; the second is refused and sends
  // nothing, which leaves one event, with old level 2.
  Shop().TryPark(kPark, UPT::parkTicketLevel);
  Shop().TryPark(kPark, UPT::parkTicketLevel);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"TicketLevel1010012"}));
  EXPECT_EQ(Shop().QuotePark(kPark, UPT::parkTicketLevel).refusal, PurchaseRefusal::MaxLevel);
}

TEST_F(PurchaseTest, ARefusedPurchaseChangesAndSavesNothing) {
  GiveGold("{0,0}");
  // One purchase with the refusal expected from it. The quote and the attempt are separate
  // functions because both must give the same reason: a window decides by the quote, while the
  // attempt has to hold on its own.
  struct Case {
    const char* what;
    std::function<PurchaseQuote(Orvane::Purchases&)> quote;
    std::function<PurchaseOutcome(Orvane::Purchases&)> attempt;
    PurchaseRefusal why;
  };
  using P = Orvane::Purchases&;
  // With no gold the open tracks fail on price. What is not open, not known or not unlocked gives
  // NotAvailable, and a step whose turn has not come gives NotDue, whatever the gold. Manager 1 is
  // hired for gold, so before the hire an advertisement is not available for it.
  const std::vector<Case> cases{
      {"port", [](P s) { return s.QuotePort(UPT::portBoatSizeLevel); },
       [](P s) { return s.TryPort(UPT::portBoatSizeLevel); }, PurchaseRefusal::NotEnoughGold},
      {"dock", [](P s) { return s.QuoteDock(kDock, UPT::dockTicketLevel); },
       [](P s) { return s.TryDock(kDock, UPT::dockTicketLevel); }, PurchaseRefusal::NotEnoughGold},
      {"closed dock", [](P s) { return s.QuoteDock(102002, UPT::dockTicketLevel); },
       [](P s) { return s.TryDock(102002, UPT::dockTicketLevel); }, PurchaseRefusal::NotAvailable},
      {"rebuild", [](P s) { return s.QuoteRebuild(kDock); },
       [](P s) { return s.TryRebuild(kDock); }, PurchaseRefusal::NotDue},
      {"park", [](P s) { return s.QuotePark(kPark, UPT::parkQueueVolumeLevel); },
       [](P s) { return s.TryPark(kPark, UPT::parkQueueVolumeLevel); },
       PurchaseRefusal::NotEnoughGold},
      {"closed park", [](P s) { return s.QuotePark(101002, UPT::parkTicketLevel); },
       [](P s) { return s.TryPark(101002, UPT::parkTicketLevel); }, PurchaseRefusal::NotAvailable},
      {"hire", [](P s) { return s.QuoteHire(kPort, 1); }, [](P s) { return s.TryHire(kPort, 1); },
       PurchaseRefusal::NotEnoughGold},
      {"advertisement for a gold manager", [](P s) { return s.QuoteManagerAd(kPort, 1); },
       [](P s) { return s.TryManagerAd(kPort, 1); }, PurchaseRefusal::NotAvailable},
      {"unknown manager", [](P s) { return s.QuoteManagerAd(kPort, 9); },
       [](P s) { return s.TryManagerAd(kPort, 9); }, PurchaseRefusal::NotAvailable},
      {"decoration not unlocked", [](P s) { return s.QuoteDecoration(kPort, DT::balloon); },
       [](P s) { return s.TryDecoration(kPort, DT::balloon); }, PurchaseRefusal::NotAvailable},
      {"unlock", [](P s) { return s.QuoteUnlockNextPark(); },
       [](P s) { return s.TryUnlockNextPark(); }, PurchaseRefusal::LevelTooLow},
      {"build", [](P s) { return s.QuoteBuildNextPark(); },
       [](P s) { return s.TryBuildNextPark(); }, PurchaseRefusal::NotDue},
      {"time skip", [](P s) { return s.QuoteSkipBuild(); }, [](P s) { return s.TrySkipBuild(); },
       PurchaseRefusal::NotDue},
      {"opening", [](P s) { return s.QuoteOpenNextPark(); },
       [](P s) { return s.TryOpenNextPark(); }, PurchaseRefusal::NotDue},
      {"level-up", [](P s) { return s.QuoteLevelUp(); }, [](P s) { return s.TryLevelUp(3.0f); },
       PurchaseRefusal::NotEnoughExperience},
  };
  for (const Case& c : cases) {
    Orvane::Purchases shop = Shop();
    EXPECT_EQ(c.quote(shop).refusal, c.why) << c.what;
    // Empties the store's pending writes first, so that a count of 0 after the attempt means the
    // attempt itself wrote nothing.
    store->Commit();
    const auto before = StoreContents();
    RecordingSink sink;
    const PurchaseOutcome outcome = c.attempt(shop);
    EXPECT_EQ(outcome.refusal, c.why) << c.what;
    EXPECT_EQ(outcome.effect, PurchaseEffect::None) << c.what;
    EXPECT_EQ(store->PendingCount(), 0u) << c.what;
    // Saves the records marked as modified. A refused attempt that had altered a record in memory
    // without writing it would show up in the comparison that follows.
    Orvane::PlayerprefsDataService::UpdateDataList();
    EXPECT_EQ(StoreContents(), before) << c.what;
    EXPECT_TRUE(sink.events.empty()) << c.what;
  }
}

TEST_F(PurchaseTest, TheNextParkIsUnlockedBuiltWithHeldGoldSkippedAndOpened) {
  // The unlock asks for player level 2; gold plays no part in it.
  User().Level = 2;
  EXPECT_EQ(Shop().TryUnlockNextPark().effect, PurchaseEffect::ParkUnlocked);
  EXPECT_EQ(Shop().QuoteUnlockNextPark().refusal, PurchaseRefusal::NotDue);

  // Building needs more gold than the park's price and keeps it.
  GiveGold("{0,100}");
  const PurchaseQuote build = Shop().QuoteBuildNextPark();
  EXPECT_EQ(Short(build.cost), "100");
  EXPECT_EQ(build.refusal, PurchaseRefusal::NotEnoughGold);
  // 101 is enough where 100 was not, and the amount stays at 101 afterwards: the price is a
  // threshold here, not a payment.
  GiveGold("{0,101}");
  EXPECT_EQ(Shop().TryBuildNextPark().effect, PurchaseEffect::BuildStarted);
  EXPECT_EQ(Short(User().GetGold()), "101");
  EXPECT_EQ(Shop().QuoteBuildNextPark().refusal, PurchaseRefusal::NotDue);

  // Three time skips, then the table has no more; the refusal is logged.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Shop().TrySkipBuild().effect, PurchaseEffect::BuildSkipped) << i;
  }
  // The skips differ in length and add up to 350 ticks. A refused fourth one leaves this figure as
  // it is.
  EXPECT_EQ(economy->Parks().Record().NextParkMakeTime, 350);
  engine::LogCapture log;
  EXPECT_EQ(Shop().TrySkipBuild().refusal, PurchaseRefusal::NoMoreSkips);
  EXPECT_TRUE(log.Contains("配置表少配置了AD次数"));

  // The build runs on with the park ticks; opening waits for it.
  EXPECT_EQ(Shop().QuoteOpenNextPark().refusal, PurchaseRefusal::NotDue);
  int frames = 0;
  // From 350 the build needs 251 more frames to pass 600 and finish at 601. The frame limit stops
  // the loop if it does not finish.
  while (!Shop().QuoteOpenNextPark().Affordable() && frames < 1000) {
    economy->Update(0.1f, 1.0f);
    ++frames;
  }
  EXPECT_EQ(economy->Parks().Record().NextParkMakeTime, 601);
  EXPECT_EQ(Shop().TryOpenNextPark().effect, PurchaseEffect::ParkOpened);
  EXPECT_EQ(economy->Parks().Parks().size(), 2u);
  // The opened park has used up the finished build, so there is nothing further to open.
  EXPECT_EQ(Shop().QuoteOpenNextPark().refusal, PurchaseRefusal::NotDue);
}

TEST_F(PurchaseTest, ManagersAreHiredForGoldOrAdvertisementsAndThenBoosted) {
  // Manager 1 costs 50 gold; gold equal to its price is enough.
  GiveGold("{0,49}");
  EXPECT_EQ(Shop().QuoteHire(kPort, 1).refusal, PurchaseRefusal::NotEnoughGold);
  GiveGold("{0,50}");
  const PurchaseOutcome hired = Shop().TryHire(kPort, 1);
  EXPECT_EQ(hired.effect, PurchaseEffect::Hired);
  EXPECT_EQ(Short(hired.paid), "50");
  EXPECT_EQ(Short(User().GetGold()), "0");
  EXPECT_FLOAT_EQ(economy->Port().Managers().TotalEarnBuff, 1.2f);
  EXPECT_EQ(Shop().QuoteHire(kPort, 1).refusal, PurchaseRefusal::AlreadyHired);
  // Once hired, the gold manager does accept an advertisement, and it gives a boost instead of
  // counting towards a hire.
  EXPECT_EQ(Shop().TryManagerAd(kPort, 1).effect, PurchaseEffect::Boosted);

  // Manager 2 takes three advertisements, then boosts; it has no gold price.
  EXPECT_EQ(Shop().QuoteHire(kPort, 2).refusal, PurchaseRefusal::NotAvailable);
  std::vector<PurchaseEffect> effects;
  // The same call has three results depending on the state: the first two advertisements are
  // counted, the third hires, and the fourth boosts.
  for (int i = 0; i < 4; ++i) effects.push_back(Shop().TryManagerAd(kPort, 2).effect);
  EXPECT_EQ(effects,
            (std::vector<PurchaseEffect>{PurchaseEffect::AdCounted, PurchaseEffect::AdCounted,
                                         PurchaseEffect::Hired, PurchaseEffect::Boosted}));
  // No place has this number, so the request is refused instead of falling back to another place.
  EXPECT_EQ(Shop().QuoteManagerAd(555555, 2).refusal, PurchaseRefusal::NotAvailable);
}

TEST_F(PurchaseTest, ADecorationLevelIsPaidAndSavedAtOnce) {
  // Announces level 2 to unlock the decoration, which is refused as NotAvailable in a new game.
  // The event is enough; the player's stored level is not touched.
  Orvane::GlobalEvent::OnLevelUp.Invoke(2);
  GiveGold("{0,10}");
  EXPECT_EQ(Shop().QuoteDecoration(kPort, DT::balloon).refusal, PurchaseRefusal::NotEnoughGold);
  GiveGold("{0,11}");
  // The step from level 0 to 1 costs 10 and, as with the tracks, needs 11 in hand.
  EXPECT_EQ(Shop().TryDecoration(kPort, DT::balloon).effect, PurchaseEffect::LevelGained);
  EXPECT_EQ(Stored("DecorationData103001")["Detail"]["balloon"], 1);
  EXPECT_EQ(Stored("UserGameData0")["Gold"], User().GoldText());
  EXPECT_FLOAT_EQ(economy->Port().Decorations().TotalFreqBuff, 1.1f);
}

TEST_F(PurchaseTest, ALevelUpCreditsTheRewardAndTheNextNeedIsQuoted) {
  // Gold earned counts as experience, so this gives 600 gold and 100 experience, exactly the need
  // of level 1 and therefore still too little. One more gold tips it.
  User().AddGold(Orvane::NumUtils::Parse("{0,100}"));
  const PurchaseQuote atNeed = Shop().QuoteLevelUp();
  EXPECT_EQ(Short(atNeed.cost), "100");
  EXPECT_EQ(atNeed.refusal, PurchaseRefusal::NotEnoughExperience);
  User().AddGold(Orvane::NumUtils::Parse("{0,1}"));
  // 601 gold, then three times the level's reward of 50.
  const PurchaseOutcome up = Shop().TryLevelUp(3.0f);
  EXPECT_EQ(up.effect, PurchaseEffect::LevelGained);
  EXPECT_EQ(User().Level, 2);
  // 601 + 3 * 50 = 751.
  EXPECT_EQ(Short(User().GetGold()), "751");
  // Experience restarts at zero even though the reward has just been credited as gold, so the 150
  // does not count towards level 3.
  EXPECT_EQ(User().ExpText(), "{0,0}");
  EXPECT_EQ(Short(Shop().QuoteLevelUp().cost), "200");
}

}  // namespace
}  // namespace economy_test
