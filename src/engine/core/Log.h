#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

// The engine's log: plain text lines with a level, written to the console (standard error),
// optionally to a file, and to any active LogCapture. Lines below the set level are dropped.
class Log {
 public:
  static void Write(LogLevel level, std::string_view text);

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <typename... A>
  static void Infof(fmt::format_string<A...> f, A&&... args) {
    if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
  }
  template <typename... A>
  static void Warningf(fmt::format_string<A...> f, A&&... args) {
    if (Enabled(LogLevel::Warning))
      Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
  }
  template <typename... A>
  static void Errorf(fmt::format_string<A...> f, A&&... args) {
    if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
  }
  template <typename... A>
  static void Debugf(fmt::format_string<A...> f, A&&... args) {
    if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(args)...));
  }

  static void SetLevel(LogLevel level);
  static LogLevel GetLevel();
  static bool Enabled(LogLevel level);
  static void SetConsole(bool enabled);
  // Also writes every line to this file (appending); false and one error line when it cannot
  // be opened.
  static bool SetFile(const std::filesystem::path& path);
  static void CloseFile();

  // "debug", "info", "warning" (or "warn"), "error", "off".
  static bool ParseLevel(std::string_view text, LogLevel& out);
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every line written while it lives (whatever the console level), for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view fragment) const;
  std::size_t Count(std::string_view fragment) const;
  void Clear();

  struct State;  // shared with the log, which appends to it

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
