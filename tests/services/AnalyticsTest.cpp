/*
 * Tests analytics from both ends: the manager that passes events to the channel's trackers, and
 * the tracker that writes them out. The manager takes its trackers from the published channel, so
 * the channel must be published before InitUmManager, and events sent before that call are lost.
 * The tracker writes JSON lines to a file when one is set and to the debug log otherwise.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "services/Configs.h"
#include "services/GATracker.h"
#include "services/UMManager.h"
#include "support/TestSupport.h"

namespace {

using Orvane::UMManager;

// Turns each call into one text, with name and value joined by a bar, so a single comparison
// checks order, count and arguments.
struct RecordingTracker : Orvane::ITracker {
  std::vector<std::string> calls;
  void Init() override { calls.push_back("Init"); }
  void CallEvent(const std::string& name, const std::string& value) override {
    calls.push_back(name + "|" + value);
  }
  void OnAppStart() override { calls.push_back("Start"); }
  void OnAppPause() override { calls.push_back("Pause"); }
};

// The analytics manager is a process-wide singleton: its whole life runs in this one test.
TEST(AnalyticsTest, EventsBeforeInitialisationAreDroppedAndTrackersStartOnce) {
  engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  auto tracker = std::make_shared<RecordingTracker>();
  Orvane::ChannelData channel;
  channel.channelID.trackers = {tracker};
  Orvane::Configs::Publish(channel);

  UMManager& um = UMManager::Instance();
  um.CallUm("Early");
  um.APPStart();
  um.AppPause();
  // Early calls are not kept for later either: the full list compared below begins with Init.
  EXPECT_TRUE(tracker->calls.empty());
  EXPECT_FALSE(um.Inited());

  um.InitUmManager();
  const std::string created = engine::Storage::Current().GetString("UserCreateTime");
  EXPECT_FALSE(created.empty());
  EXPECT_GT(std::stoll(created), 1600000000LL);

  um.CallUm("SeatLevel" + std::to_string(101003) + std::to_string(1));
  um.AppPause();
  um.APPStart();
  // A repeated initialisation must not start the tracker again, and the two channel-specific
  // reports below must not reach it. None of the three leaves an entry in the expected list.
  um.InitUmManager();
  um.ReportTamselEvent(Orvane::TamselEvent::online_time, "40");
  um.ReportKuaishouEvent(Orvane::KuaishouEvent::Actionflow, {"4", "03"});
  // The event name is the texts 101003 and 1 run together, and the bare bar at its end is the
  // empty value.
  EXPECT_EQ(tracker->calls,
            (std::vector<std::string>{"Init", "SeatLevel1010031|", "Pause", "Start"}));

  // The stamp of the first start stays.
  engine::Storage::Current().Set("UserCreateTime", "123");
  um.InitUmManager();
  EXPECT_EQ(engine::Storage::Current().GetString("UserCreateTime"), "123");
}

TEST(AnalyticsTest, TrackerWritesOneJsonLinePerEvent) {
  testing_support::TempDir dir;
  Orvane::GATracker::DeclareSettings();
  const auto file = dir / "logs/events.jsonl";
  ASSERT_TRUE(engine::Settings::Set(Orvane::GATracker::kFileSetting, file.string()));
  {
    // The inner scope destroys the tracker before the file is read back, so nothing it still holds
    // open or buffered can be missed.
    Orvane::GATracker tracker;
    tracker.Init();
    tracker.CallEvent("NewHandStep1", "ignored");
    tracker.CallEvent("FinishTask1x2", "");
  }
  engine::Settings::ResetOverrides();
  std::ifstream in(file);
  std::vector<engine::Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "NewHandStep1");
  EXPECT_EQ(lines[1]["event"], "FinishTask1x2");
  EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 19u);  // yyyy-MM-dd HH:mm:ss
  // The value passed with the first event was "ignored", so its absence shows that the tracker
  // leaves values out of the record.
  EXPECT_FALSE(lines[0].contains("value"));
}

TEST(AnalyticsTest, WithoutASaveFileEventsGoToTheDebugLog) {
  engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  engine::Settings::ResetOverrides();
  EXPECT_TRUE(Orvane::GATracker::EventsFile().empty());
  engine::LogCapture log;
  Orvane::GATracker tracker;
  tracker.Init();
  tracker.CallEvent("Click_DoubleOutput", "");
  // The time differs from run to run, so the line is matched in two parts around it.
  EXPECT_TRUE(log.Contains(R"(analytics event {"time":)"));
  EXPECT_TRUE(log.Contains(R"("event":"Click_DoubleOutput"})"));
}

}  // namespace
