/*
 * Plays the game for a set span of game time in fixed frames and gathers what happened into a
 * report. One frame counter drives everything: the time the bot sees, the milestone times and the
 * game's calendar are all derived from it. Each pass runs an engine frame, lets the bot act on the
 * result and passes new purchases to the gap tracker; once per game second the log lines,
 * milestones and earnings are sampled. Closing figures are read after the loop, and the JSON
 * methods then shape the report for output.
 */
#include "autoplay/ui/ScreenAutoplay.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "autoplay/PurchaseGaps.h"
#include "autoplay/ReportFile.h"
#include "autoplay/VisitorLedger.h"
#include "autoplay/ui/ScreenBot.h"
#include "autoplay/ui/ScreenPlaces.h"
#include "config/OVGameConfig.h"
#include "core/ControllerManager.h"
#include "data/NumUtils.h"
#include "data/Utils.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ExitCode.h"
#include "game/KTGameCtr.h"

namespace Orvane {

namespace {

// These two must agree: ten frames of 0.1 s make one second. The engine advances by the first,
// while all times in the report are computed from the second.
constexpr float kFrame = 0.1f;
constexpr long long kFramesPerSecond = 10;
// Limits only the texts kept; the count of error lines goes on past it.
constexpr std::size_t kErrorsKept = 20;
// Frames a due picture waits for the camera to come to rest.
constexpr long long kPictureWait = 5 * kFramesPerSecond;
// The game's calendar in a bot run starts on this day (2026-01-01 00:00 UTC).
constexpr std::time_t kFirstDay = 1767225600;

// The milestones of the economy bot, read off the game's economy once a second: the same names
// at the same moments, so that the two bots' reports compare line by line.
class MilestoneWatch {
 public:
  // Keeps references to the economy, the report and the gaps, so all three must outlive the watch.
  MilestoneWatch(Economy& economy, std::function<double()> now, AutoplayReport& report,
                 PurchaseGaps& gaps)
      : economy_(economy), now_(std::move(now)), report_(report), gaps_(gaps) {}

  // Safe to call repeatedly, since Reached drops names it has already recorded. Rebuilds are
  // caught up one by one: if a dock's count goes from 0 to 2 between two looks, rebuild 1 and
  // rebuild 2 are both recorded, with the same time.
  void Look() {
    for (OVDock* dock : economy_.Port().Docks()) {
      const int id = dock->DockID();
      Reached("dock " + std::to_string(id) + " opened");
      int& rebuilds = rebuilds_[id];
      while (rebuilds < dock->Record().RebuildTimes)
        Reached("dock " + std::to_string(id) + " rebuild " + std::to_string(++rebuilds));
    }
    // Counting starts at level 1, so the first milestone is "level 2"; a jump from 2 to 4 records
    // both 3 and 4.
    const int level = economy_.Data().UserGameData().Level;
    while (level_ < level) Reached("level " + std::to_string(++level_));
    // With 0 there is no next park, and its three building stages are skipped.
    const int next = economy_.Parks().NextParkID();
    if (next != 0) {
      const OVManagerData& record = economy_.Parks().Record();
      const std::string park = "park " + std::to_string(next);
      if (record.UnLock) Reached(park + " unlocked");
      if (record.NextParkMaking) Reached(park + " building");
      if (record.NextParkComplete) Reached(park + " built");
    }
    for (OVPark* park : economy_.Parks().Parks()) {
      Reached("park " + std::to_string(park->ParkID()) + " opened");
    }
  }

 private:
  // The set's insert fails for a known name, so a milestone keeps the time and gold of its first
  // sighting.
  void Reached(const std::string& name) {
    if (!seen_.insert(name).second) return;
    report_.milestones.push_back(
        {name, now_(), NumUtils::SimpleToNormalValue(economy_.Data().UserGameData().GetGold())});
    // The last id in the configured list marks the final park; its opening time is also handed to
    // the gap tracker.
    if (name == "park " + std::to_string(OVGameConfig::DefaultParkID.back()) + " opened")
      gaps_.LastParkOpened(now_());
  }

  Economy& economy_;
  std::function<double()> now_;
  AutoplayReport& report_;
  PurchaseGaps& gaps_;
  std::set<std::string> seen_;
  std::map<int, int> rebuilds_;
  int level_ = 1;
};

// Counts the error and warning lines logged while it lives.
class LogLines {
 public:
  // Clearing the capture after reading means each line is counted once, however often this is
  // called.
  void Count(ScreenAutoplayReport& report) {
    for (const engine::LogLine& line : capture_.Lines()) {
      if (line.level == engine::LogLevel::Error) {
        ++report.errorLines;
        if (report.errors.size() < kErrorsKept) report.errors.push_back(line.text);
      } else if (line.level == engine::LogLevel::Warning) {
        ++report.warningLines;
      }
    }
    capture_.Clear();
  }

 private:
  engine::LogCapture capture_;
};

// Gives null until the controller exists and is built, so the main loop asks again each frame
// until it gets one.
KTGameCtr* Game() {
  auto* game = ControllerManager::Instance().GetController<KTGameCtr>("KTGameCtr");
  return game && game->IsBuilt() ? game : nullptr;
}

}  // namespace

// Extends the game report's own JSON with an "interface" object, so the fields of the game report
// stay as they were.
std::string ScreenAutoplayReport::ToJson() const {
  engine::Json j = engine::Json::parse(game.ToJson());
  j["interface"] = {
      {"taps", taps},
      {"swipes", swipes},
      {"tutorial_done", tutorialDone},
      {"windows_opened", tally.windowsOpened},
      {"purchases_by_kind", tally.purchasesByKind},
      {"rewards_by_kind", tally.rewardsByKind},
      {"refusals", tally.refusals},
      {"entries_not_built", tally.doorsNotBuilt},
      {"error_lines", errorLines},
      {"warning_lines", warningLines},
      {"errors", errors},
  };
  if (!pictures.empty()) j["interface"]["pictures"] = pictures;
  return j.dump(1);
}

// Milestones are listed by name and time only; the gold stored with them is left out, as are log
// lines and pictures.
engine::Json ScreenAutoplayReport::Record() const {
  engine::Json list = engine::Json::array();
  for (const AutoplayMilestone& m : game.milestones)
    list.push_back({{"name", m.name}, {"at", m.at}});
  engine::Json j;
  j["milestones"] = list;
  j["purchases_by_kind"] = tally.purchasesByKind;
  j["rewards_by_kind"] = tally.rewardsByKind;
  j["windows_opened"] = tally.windowsOpened;
  j["taps"] = taps;
  j["swipes"] = swipes;
  j["refusals"] = tally.refusals;
  j["final"] = {{"gold", game.finalGold}, {"level", game.finalLevel}};
  j["visitors"] = {{"created", game.created}, {"left", game.left}, {"in_system", game.inSystem}};
  return j;
}

ScreenAutoplayReport RunScreenAutoplay(engine::Engine& engine,
                                       const ScreenAutoplayOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  ScreenAutoplayReport report;
  LogLines logLines;
  // Seeded before the bot is made and the first frame runs, so that their random draws follow from
  // the seed.
  engine::Random::Seed(options.seed);
  long long frame = 0;
  // Captures the counter by reference, so every copy of this function follows the loop: frame 25
  // reads as 2.5 s.
  auto now = [&frame] { return static_cast<double>(frame) / kFramesPerSecond; };
  const auto firstDay = options.fixedCalendar ? std::chrono::system_clock::from_time_t(kFirstDay)
                                              : std::chrono::system_clock::now();
  // Multiplying before dividing keeps the tenths: frame 25 gives 2500 ms after the first day.
  Utils::SetWallClock([&frame, firstDay] {
    return firstDay + std::chrono::milliseconds(frame * 1000 / kFramesPerSecond);
  });

  ScreenBot bot(engine, options.withAds);
  PurchaseGaps gaps;
  std::size_t purchasesSeen = 0;
  std::unique_ptr<VisitorLedger> ledger;
  std::unique_ptr<MilestoneWatch> milestones;
  KTGameCtr* game = nullptr;
  std::deque<double> earnedBySecond;
  // Adding 0.5 rounds to the nearest frame: 3600 s gives 36000 frames, 0.27 s gives 3.
  const long long frames = static_cast<long long>(options.seconds * kFramesPerSecond + 0.5);
  const long long pictureFrames =
      static_cast<long long>(std::llround(options.galleryMinutes * 60.0 * kFramesPerSecond));
  // The check for a positive interval also keeps the modulo in the loop from dividing by zero.
  const bool gallery = !options.galleryDir.empty() && options.takePicture && pictureFrames > 0;
  long long pictureDue = 0;  // the frame a picture became due at; 0: none due
  const ScreenReader screen(engine);
  if (gallery) {
    std::error_code ignored;
    std::filesystem::create_directories(options.galleryDir, ignored);
  }

  for (frame = 1; frame <= frames; ++frame) {
    engine.RunFrame(kFrame);
    // The bot comes after the engine frame: it reads the screen just produced, and the events it
    // queues are for the next frame.
    bot.Frame(now());
    const std::vector<double>& bought = bot.Tally().purchaseTimes;
    // The index remembers how far the growing list was read, so each purchase is passed on once.
    for (; purchasesSeen < bought.size(); ++purchasesSeen) gaps.Purchase(bought[purchasesSeen]);
    // Happens once, in the first frame the game is built. Looking at once dates what is already
    // reached to this frame instead of the next full second.
    if (!game && (game = Game())) {
      ledger = std::make_unique<VisitorLedger>(game->Game());
      milestones = std::make_unique<MilestoneWatch>(game->Game(), now, report.game, gaps);
      milestones->Look();
    }
    if (frame % kFramesPerSecond == 0) {
      logLines.Count(report);
      if (milestones) milestones->Look();
      if (ledger) {
        earnedBySecond.push_back(ledger->Earned());
        // 61 samples span 60 one-second steps, so the income is averaged over the last minute at
        // most.
        if (earnedBySecond.size() > 61) earnedBySecond.pop_front();
      }
    }
    if (gallery && frame % pictureFrames == 0) pictureDue = frame;
    // A picture shows a place: while the camera travels between two it waits (a few seconds
    // at most), and keeps the name of the minute it was due at.
    if (pictureDue > 0 &&
        (ScreenPlaces::InView(screen) != 0 || frame - pictureDue >= kPictureWait)) {
      // Named by the due frame, not the current one: due at frame 6000 and taken at 6030, it is
      // still minute-0010.png.
      const std::string path =
          (std::filesystem::path(options.galleryDir) /
           fmt::format("minute-{:04}.png", pictureDue / (60 * kFramesPerSecond)))
              .string();
      // Cleared before the attempt, so a failed picture is counted but not tried again.
      pictureDue = 0;
      if (options.takePicture(path)) {
        report.pictures.push_back(path);
      } else {
        ++report.picturesFailed;
      }
    }
  }
  // The loop ends one past the last frame; setting it back makes the closing times equal the time
  // played.
  frame = frames;
  gaps.End(now());

  AutoplayReport& r = report.game;
  r.gameSeconds = now();
  r.longestGapWithoutPurchase = gaps.Longest();
  r.longestGapBeforeLastPark = gaps.LongestBeforeLastPark();
  r.longestGapBeforeLastParkEnd = gaps.LongestBeforeLastParkEnd();
  r.purchases = bot.Tally().Purchases();
  // If the game was never built, these figures keep their defaults.
  if (game) {
    Economy& economy = game->Game();
    UserGameData& user = economy.Data().UserGameData();
    r.finalGold = NumUtils::SimpleToNormalValue(user.GetGold());
    r.finalLevel = user.Level;
    BigNumber output = economy.Port().GetOutputPerSecond();
    for (OVPark* park : economy.Parks().Parks()) output.Add(park->GetOutputPerSecond());
    r.outputPerSecond = NumUtils::SimpleToNormalValue(output);
  }
  // One sample fewer than stored gives the seconds covered; with fewer than two samples the income
  // is "0" and nothing is divided by zero.
  const double window =
      earnedBySecond.size() > 1 ? static_cast<double>(earnedBySecond.size() - 1) : 0;
  r.incomePerSecond =
      window > 0 ? ShortAmount((earnedBySecond.back() - earnedBySecond.front()) / window) : "0";
  if (ledger) {
    r.created = ledger->Created();
    r.left = ledger->Left();
    r.inSystem = ledger->InSystem();
  }
  report.taps = bot.Finger().Taps();
  report.swipes = bot.Finger().Swipes();
  report.tally = bot.Tally();
  report.tutorialDone = ScreenReader(engine).PageShows("BaseUI/Top/TopBar/Right");
  // Picks up lines logged since the last full second, including those from gathering the figures
  // above.
  logLines.Count(report);
  // The installed clock refers to the local frame counter, so it must be removed before this
  // function returns.
  Utils::SetWallClock({});
  report.game.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}

// A report that cannot be written decides the exit code first; failed pictures count only once the
// report is out.
int RunScreenAutoplayToFile(engine::Engine& engine, const ScreenAutoplayOptions& options) {
  const ScreenAutoplayReport report = RunScreenAutoplay(engine, options);
  const int written = WriteReportFile(options.reportPath, report.ToJson());
  if (written != 0) return written;
  return report.picturesFailed > 0 ? static_cast<int>(engine::ExitCode::Io) : 0;
}

}  // namespace Orvane
