#pragma once

namespace engine {

// Process exit codes of the executable and its tools.
enum class ExitCode : int {
  Ok = 0,
  Failure = 1,        // an unexpected runtime error
  Usage = 2,          // a bad command-line option or value
  Configuration = 3,  // a balancing table or other packaged data is missing or unreadable
  Io = 4,             // an output file (report, screenshot) could not be written
};

}  // namespace engine
