/*
 * Writes each analytics event as one JSON line to a file, or to the debug log when no file is
 * open. Init gets the path from EventsFile and opens the stream. CallEvent looks only at the
 * stream, so events sent before Init or after a failed open or write go to the log.
 */
#include "services/GATracker.h"

#include <system_error>

#include "data/Utils.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/Storage.h"

namespace Orvane {

void GATracker::DeclareSettings() {
  if (engine::Settings::IsDeclared(kFileSetting)) return;
  engine::Settings::Declare({
      std::string(kFileSetting),
      "",
      "JSON-lines file of the analytics events; empty: analytics-events.jsonl beside the save "
      "file.",
      {},
  });
}

std::filesystem::path GATracker::EventsFile() {
  DeclareSettings();
  const std::string configured = engine::Settings::GetString(kFileSetting);
  if (!configured.empty()) return configured;
  // The pointer form of dynamic_cast gives null for another kind of store instead of throwing.
  const auto* store = dynamic_cast<const engine::SqliteStore*>(&engine::Storage::Current());
  if (!store || store->Path().empty()) return {};
  return store->Path().parent_path() / kDefaultFileName;
}

void GATracker::Init() {
  path_ = EventsFile();
  if (path_.empty()) {
    engine::Log::Info("analytics: no events file (no save file); events go to the debug log");
    return;
  }
  std::error_code ec;
  // The error code is not examined, since a directory that could not be made shows up as a failed
  // open below.
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  // Append mode keeps the events of earlier runs; binary mode keeps '\n' as a single byte on
  // Windows.
  out_.open(path_, std::ios::app | std::ios::binary);
  if (!out_) {
    engine::Log::Error("analytics: cannot write " + path_.string() +
                       "; events go to the debug log");
    path_.clear();
    return;
  }
  engine::Log::Info("analytics: events are written to " + path_.string());
}

void GATracker::CallEvent(const std::string& eventName, const std::string& /*value*/) {
  engine::Json line;
  line["time"] = Utils::GetSystemTime();
  line["event"] = eventName;
  const std::string text = engine::DumpJson(line);
  if (out_.is_open()) {
    out_ << text << '\n';
    // Flushed for each event, so a write error shows in the check that follows.
    out_.flush();
    if (out_) return;
    engine::Log::Error("analytics: writing " + path_.string() + " failed; events go to the log");
    // Closing sends later events straight to the log; the event that failed is logged below, too.
    out_.close();
  }
  engine::Log::Debug("analytics event " + text);
}

}  // namespace Orvane
