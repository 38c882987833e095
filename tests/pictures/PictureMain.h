#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/showcase/scene/UiAtlas.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TestSupport.h"

namespace pictures {

// What the command line asks of a picture program: the screen's size and the language.
struct PictureOptions {
  int width = 540;
  int height = 960;
  std::string language;  // "" keeps the game's own
};

// One set of pictures, drawn into the folder it is given; false when a picture failed.
using PictureSet = std::function<bool(const std::filesystem::path&)>;

// The command line every picture program shares, `--out DIR [--size WxH] [--language CODE]
// SET…` (--language only where `withLanguage`), then the named sets drawn, all of them when none
// is named. Returns the exit code: 0, 1 when a picture failed, 2 for a bad command line.
inline int RunPictureSets(int argc, char** argv, PictureOptions& options, bool withLanguage,
                          const std::map<std::string, PictureSet>& known) {
  std::filesystem::path out = ".";
  std::vector<std::string> sets;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--language" && withLanguage && i + 1 < argc) {
      options.language = argv[++i];
    } else if (arg == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 ||
          options.width <= 0 || options.height <= 0) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT\n");
        return 2;
      }
    } else {
      sets.push_back(arg);
    }
  }
  if (sets.empty()) {
    for (const auto& [name, draw] : known) sets.push_back(name);
  }
  std::filesystem::create_directories(out);
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::Resources::SetRoot(testing_support::ResourceDir());
  content::RegisterUiAtlas();
  bool ok = true;
  for (const std::string& set : sets) {
    auto it = known.find(set);
    if (it == known.end()) {
      std::fprintf(stderr, "unknown picture set: %s\n", set.c_str());
      return 2;
    }
    ok = it->second(out) && ok;
  }
  return ok ? 0 : 1;
}

}  // namespace pictures
