/*
 * Turns the command line into options, hands them to app::Run and maps the outcome to a process
 * exit code. A parse error or a help request ends the program before app::Run is reached.
 * Requested help goes to stdout, while errors and warnings go to stderr.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "config/ConfigError.h"
#include "engine/runtime/ExitCode.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "harborland: %s\n", parsed.error.c_str());
    return static_cast<int>(engine::ExitCode::Usage);
  }
  for (const std::string& warning : parsed.warnings)
    std::fprintf(stderr, "harborland: warning: %s\n", warning.c_str());
  if (parsed.options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return static_cast<int>(engine::ExitCode::Ok);
  }
  // Handlers are tried in order, so the configuration case has to stand before the general one to
  // keep its own exit code.
  try {
    return app::Run(*parsed.options);
  } catch (const Orvane::ConfigError&) {
    // The table reader has already logged the one line that names the table and the fault.
    return static_cast<int>(engine::ExitCode::Configuration);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "harborland: %s\n", e.what());
    return static_cast<int>(engine::ExitCode::Failure);
  }
}
