/*
 * Simulates a whole game without a display and condenses it into a report. RunAutoplay advances an
 * EconomyWorld in fixed frames, lets the bot act once per simulated second and stops both while a
 * video plays. Time is derived from the frame counter, which the milestone and purchase callbacks
 * read through a shared lambda. Unless the installed store is to be used, the run gets a memory
 * store of its own, and the previous one is put back after the world is destroyed.
 */
#include "autoplay/EconomyAutoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <memory>
#include <set>

#include "autoplay/AutoplayBot.h"
#include "autoplay/EconomyWorld.h"
#include "autoplay/PurchaseGaps.h"
#include "autoplay/ReportFile.h"
#include "data/NumUtils.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"

namespace Orvane {

namespace {

// The two constants belong together: the frame length times the frames per second must be one
// second, or the clock and the simulation drift apart.
constexpr float kFrame = 0.1f;
constexpr long long kFramesPerSecond = 10;

}  // namespace

std::string ShortAmount(double value) {
  if (value < 1) return "0";
  // Re-enter the value as groups of the big number's base to reuse its display text.
  std::vector<float> groups;
  // Splits off groups of three digits, lowest first: 1234567 becomes 567, 234 and 1. The number of
  // groups is limited to what a BigNumber holds.
  while (value >= 1 && groups.size() < BigNumber::kMaxGroups) {
    const double group = std::fmod(value, 1000.0);
    groups.push_back(static_cast<float>(group));
    value = std::floor(value / 1000.0);
  }
  BigNumber n;
  n.SetData(groups);
  return NumUtils::SimpleToNormalValue(n);
}

std::string AutoplayReport::ToJson() const {
  engine::Json j;
  j["game_seconds"] = gameSeconds;
  j["wall_seconds"] = wallSeconds;
  j["ratio"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
  engine::Json list = engine::Json::array();
  for (const AutoplayMilestone& m : milestones) {
    list.push_back({{"name", m.name}, {"at", m.at}, {"gold", m.gold}});
  }
  j["milestones"] = list;
  j["final"] = {{"gold", finalGold},
                {"level", std::to_string(finalLevel)},
                {"income_per_second", incomePerSecond},
                {"output_per_second", outputPerSecond}};
  j["visitors"] = {{"created", created}, {"left", left}, {"in_system", inSystem}};
  j["purchases"] = purchases;
  j["videos"] = videos;
  j["longest_gap_without_purchase"] = longestGapWithoutPurchase;
  j["longest_gap_before_last_park"] = longestGapBeforeLastPark;
  j["longest_gap_before_last_park_ended_at"] = longestGapBeforeLastParkEnd;
  return j.dump(1);
}

AutoplayReport RunAutoplay(const AutoplayOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  // Seeded before the world is built, so that random draws during its construction depend on the
  // seed as well.
  engine::Random::Seed(options.seed);
  // A fresh game: its own memory store and no cached records, both given back at the end.
  std::unique_ptr<engine::KeyValueStore> previous;
  // The new store has to be in place and the cached records dropped before the world is created,
  // or it could start from the records of an earlier game.
  if (!options.useInstalledStore) {
    previous = engine::Storage::Install(std::make_unique<engine::MemoryStore>());
    GameData::Reset();
  }

  AutoplayReport report;
  long long frame = 0;
  auto now = [&frame] { return static_cast<double>(frame) / kFramesPerSecond; };
  auto game = std::make_unique<EconomyWorld>(0);
  EconomyWorld& world = *game;
  PurchaseGaps gaps;
  std::set<std::string> seen;
  auto milestone = [&](const std::string& name) {
    // Only the first report of a name counts. The bot can, for example, announce the same unlocked
    // park from two places.
    if (!seen.insert(name).second) return;
    report.milestones.push_back(
        {name, now(),
         NumUtils::SimpleToNormalValue(world.economy.Data().UserGameData().GetGold())});
    if (name == "park " + std::to_string(OVGameConfig::DefaultParkID.back()) + " opened") {
      gaps.LastParkOpened(now());
    }
  };
  // Docks that are open from the start are recorded here at time 0, because the handler for newly
  // opened docks is added only afterwards.
  for (OVDock* dock : world.economy.Port().Docks())
    milestone("dock " + std::to_string(dock->DockID()) + " opened");
  const engine::Connection docksOpened = world.economy.Port().OnDockOpened.Add(
      [&](OVDock& dock) { milestone("dock " + std::to_string(dock.DockID()) + " opened"); });
  for (OVPark* park : world.economy.Parks().Parks())
    milestone("park " + std::to_string(park->ParkID()) + " opened");

  AutoplayBot bot(world, options.withAds, {milestone, [&] {
                                             gaps.Purchase(now());
                                             ++report.purchases;
                                           }});

  // Earned gold at each of the last 60 seconds, for the income over the last minute.
  std::deque<double> earnedBySecond;
  auto sampleEarned = [&] {
    earnedBySecond.push_back(world.Earned());
    // 61 samples enclose 60 intervals of one second, which is the window for the income.
    if (earnedBySecond.size() > 61) earnedBySecond.pop_front();
  };
  // Adding 0.5 rounds to the nearest frame: 12.34 s become 123 frames.
  const long long frames = static_cast<long long>(options.seconds * kFramesPerSecond + 0.5);
  const auto framesPerVideo =
      static_cast<long long>(std::max(0.0, options.videoSeconds) * kFramesPerSecond + 0.5);
  // Frames left of the video playing now: the harbour and the bot wait, the clock goes on.
  long long pausedFrames = 0;
  for (frame = 1; frame <= frames; ++frame) {
    if (pausedFrames > 0) {
      --pausedFrames;
      // Sampling goes on during a video, so the income over the last minute includes the seconds
      // in which nothing was earned.
      if (frame % kFramesPerSecond == 0) sampleEarned();
      continue;
    }
    const float speed = world.economy.Ad().IsSpeedEnable() ? 1.0f + OVAd::SpeedMul : 1.0f;
    world.Frame(kFrame, speed);
    if (frame % kFramesPerSecond == 0) {
      bot.Act(now());
      const int videos = bot.TakeVideos();
      report.videos += videos;
      // Videos of one look play one after the other: two of 5 s each pause the game for 100
      // frames.
      pausedFrames = videos * framesPerVideo;
      sampleEarned();
    }
  }
  // The loop leaves the counter one past the last frame; setting it back makes now() return the
  // simulated length.
  frame = frames;
  gaps.End(now());
  report.longestGapWithoutPurchase = gaps.Longest();
  report.longestGapBeforeLastPark = gaps.LongestBeforeLastPark();
  report.longestGapBeforeLastParkEnd = gaps.LongestBeforeLastParkEnd();

  report.gameSeconds = now();
  UserGameData& user = world.economy.Data().UserGameData();
  report.finalGold = NumUtils::SimpleToNormalValue(user.GetGold());
  report.finalLevel = user.Level;
  // With fewer than two samples there is no interval to measure, and the income is reported as 0.
  const double window =
      earnedBySecond.size() > 1 ? static_cast<double>(earnedBySecond.size() - 1) : 0;
  report.incomePerSecond =
      window > 0 ? ShortAmount((earnedBySecond.back() - earnedBySecond.front()) / window) : "0";
  BigNumber output = world.economy.Port().GetOutputPerSecond();
  for (OVPark* park : world.economy.Parks().Parks()) output.Add(park->GetOutputPerSecond());
  report.outputPerSecond = NumUtils::SimpleToNormalValue(output);
  report.created = world.Created();
  report.left = world.Left();
  report.inSystem = world.InSystem();
  // The order matters: records are flushed while the run's store is still installed, then the
  // world goes, then the cache is cleared, and only then does the previous store return. Otherwise
  // records of this run could reach it.
  world.economy.Data().Flush();
  game.reset();
  if (!options.useInstalledStore) {
    GameData::Reset();
    engine::Storage::Install(std::move(previous));
  }
  report.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}

int RunEconomyAutoplay(const AutoplayOptions& options) {
  return WriteReportFile(options.reportPath, RunAutoplay(options).ToJson());
}

}  // namespace Orvane
