/*
 * Keeps one process-wide logger state behind a mutex and sends every written line through it:
 * first to each registered capture, then, if the level allows, to the console and file loggers. A
 * LogCapture shares its State block with that list from construction to destruction. The spdlog
 * loggers accept every level themselves, so the level test in Log::Write decides what reaches
 * them.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

// Has its own mutex so that a test can read the lines without holding up the whole log. Write
// takes the log's mutex first and this one second; code that needs both must keep that order to
// avoid a deadlock.
struct LogCapture::State {
  std::mutex mutex;
  std::vector<LogLine> lines;
};

namespace {

struct LogState {
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  bool console = true;
  std::shared_ptr<spdlog::logger> consoleLogger;
  std::shared_ptr<spdlog::logger> fileLogger;
  std::vector<std::shared_ptr<LogCapture::State>> captures;
};

LogState& State() {
  // Built on first use, so logging from another file's static initialisation finds a ready state.
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
    case LogLevel::Off:
      break;
  }
  return spdlog::level::off;
}

std::shared_ptr<spdlog::logger> MakeConsole() {
  auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  auto logger = std::make_shared<spdlog::logger>("console", sink);
  logger->set_pattern("%H:%M:%S.%e %L %v");
  // A new spdlog logger starts at info and would drop debug lines that Write has already let
  // through.
  logger->set_level(spdlog::level::trace);
  return logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Captures come before the level test, so a Debug line is captured even while the level is Info.
  for (auto& c : s.captures) {
    std::lock_guard clock(c->mutex);
    c->lines.push_back({level, std::string(text)});
  }
  // Relies on the enum running from least to most severe: at level Warning (2) an Info line (1)
  // stops here. The second test is for a line written with level Off itself, which is never below
  // the set level.
  if (level < s.level || level == LogLevel::Off) return;
  if (s.console) {
    if (!s.consoleLogger) s.consoleLogger = MakeConsole();
    s.consoleLogger->log(ToSpd(level), text);
  }
  if (s.fileLogger) s.fileLogger->log(ToSpd(level), text);
}

void Log::SetLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().level = level;
}

LogLevel Log::GetLevel() {
  std::lock_guard lock(State().mutex);
  return State().level;
}

bool Log::Enabled(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // An active capture makes every level enabled, otherwise the formatting helpers would skip lines
  // the capture should receive.
  return level >= s.level || !s.captures.empty();
}

void Log::SetConsole(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().console = enabled;
}

bool Log::SetFile(const std::filesystem::path& path) {
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
    auto logger = std::make_shared<spdlog::logger>("file", sink);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    logger->set_level(spdlog::level::trace);
    // Warnings and errors reach the disk at once; lower lines may wait in the buffer until a later
    // flush or CloseFile.
    logger->flush_on(spdlog::level::warn);
    // Locked only after the file is open, and released before the catch block runs: Error goes
    // through Write, which takes this same non-recursive mutex. If opening fails, the previous
    // file logger stays in use.
    std::lock_guard lock(State().mutex);
    State().fileLogger = std::move(logger);
    return true;
  } catch (const spdlog::spdlog_ex& e) {
    Error(fmt::format("cannot open the log file {}: {}", path.string(), e.what()));
    return false;
  }
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  if (State().fileLogger) State().fileLogger->flush();
  State().fileLogger.reset();
}

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  // The match is case-sensitive, and `out` keeps its old value when no name fits.
  if (text == "debug")
    out = LogLevel::Debug;
  else if (text == "info")
    out = LogLevel::Info;
  else if (text == "warning" || text == "warn")
    out = LogLevel::Warning;
  else if (text == "error")
    out = LogLevel::Error;
  else if (text == "off")
    out = LogLevel::Off;
  else
    return false;
  return true;
}

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
  std::lock_guard lock(engine::State().mutex);
  engine::State().captures.push_back(state_);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(engine::State().mutex);
  // Compares shared pointers, so only this capture's entry goes. Holding the log's mutex means no
  // Write is halfway through the list.
  std::erase(engine::State().captures, state_);
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
std::size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(state_->mutex);
  return static_cast<std::size_t>(
      std::count_if(state_->lines.begin(), state_->lines.end(),
                    [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace engine
