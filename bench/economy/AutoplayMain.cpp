// economy_autoplay [--seconds S] [--ads] [--seed N] [--report PATH] [--resources DIR]
// Runs the economy with the bot and writes its report; the resources default to the build's.
#include <cstdlib>
#include <iostream>
#include <string>

#include "autoplay/EconomyAutoplay.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
  Orvane::AutoplayOptions options;
  std::string resources = HL_DEFAULT_RESOURCES;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "economy_autoplay: " << arg << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--seconds") {
      options.seconds = std::stod(value());
    } else if (arg == "--ads") {
      options.withAds = true;
    } else if (arg == "--seed") {
      options.seed = static_cast<std::uint32_t>(std::stoul(value()));
    } else if (arg == "--report") {
      options.reportPath = value();
    } else if (arg == "--resources") {
      resources = value();
    } else {
      std::cerr << "economy_autoplay: unknown option " << arg << "\n";
      return 2;
    }
  }
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::Resources::SetRoot(resources);
  return Orvane::RunEconomyAutoplay(options);
}
