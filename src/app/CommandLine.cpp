/*
 * Turns the argument list into an Options value, driven by a single table that also supplies the
 * help text. ParseCommandLine looks each argument up in that table, takes its value from after an
 * equals sign or from the next argument, and lets the table entry check and store it. The first
 * bad argument ends the parse with an error. Checks that span several options run only after the
 * whole list is read, since options may come in either order. Warnings come last and rely on the
 * list of names recorded during the parse.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>

namespace app {

namespace {

// One row of the option table. When apply returns false it must have filled its last argument with
// a phrase that fits after the word "expected", because the caller builds the error line from it.
// A flag's apply is called with an empty value.
struct OptionSpec {
  const char* name;
  const char* value;  // nullptr for a flag
  const char* help;
  std::function<bool(Options&, const std::string&, std::string&)> apply;
};

// Accepts the text only if the number uses all of it: "12x" parses as 12 but stops before the end,
// so it fails. Empty text and numbers too large for 64 bits come back as an error code. A leading
// plus sign or space is refused too.
bool ParseInt(const std::string& text, std::int64_t& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// On empty text strtod would stop at the start, which is also the end, so the end test alone would
// accept it as 0. That is why empty text is refused first. The finite test turns away "inf", "nan"
// and overflows such as 1e999, so the callers' range checks deal only with ordinary numbers.
bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out);
}

// The table is built on the first call and then lives until exit, so pointers into it stay valid.
// Its order is the order of the help text. The flag entries return the value of their assignment,
// which is true and so also reports success.
const std::vector<OptionSpec>& Specs() {
  static const std::vector<OptionSpec> specs = {
      {"--help", nullptr, "print this help and exit",
       [](Options& o, const std::string&, std::string&) { return o.help = true; }},
      {"--headless", nullptr, "no window or audio device; fixed frame time, as fast as possible",
       [](Options& o, const std::string&, std::string&) { return o.headless = true; }},
      {"--paced", nullptr, "with --headless: frames no faster than the clock (soak tests, drills)",
       [](Options& o, const std::string&, std::string&) { return o.paced = true; }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v, std::string& why) {
         std::int64_t n = 0;
         // The comma operator stores the reason in why and then yields false as the result. The
         // other entries with a value refuse theirs the same way.
         if (!ParseInt(v, n) || n < 0) return why = "a whole number of 0 or more", false;
         o.frames = n;
         return true;
       }},
      {"--seconds", "S", "stop after S seconds of game time",
       [](Options& o, const std::string& v, std::string& why) {
         double s = 0;
         if (!ParseDouble(v, s) || s < 0) return why = "a number of seconds of 0 or more", false;
         o.seconds = s;
         return true;
       }},
      {"--dt", "SECONDS", "length of a headless frame (default 1/60)",
       [](Options& o, const std::string& v, std::string& why) {
         double s = 0;
         // Zero must be refused because ParseCommandLine divides the run's length by this value to
         // count frames.
         if (!ParseDouble(v, s) || s <= 0 || s > 1)
           return why = "a number of seconds in (0, 1]", false;
         o.dt = static_cast<float>(s);
         return true;
       }},
      {"--seed", "N", "seed of the random generator",
       [](Options& o, const std::string& v, std::string& why) {
         std::int64_t n = 0;
         // Parsing into 64 bits lets the upper bound be tested before the cast. 4294967296 is
         // refused here, where a direct cast would wrap it to 0.
         if (!ParseInt(v, n) || n < 0 || n > 0xFFFFFFFFLL)
           return why = "a whole number from 0 to 4294967295", false;
         o.seed = static_cast<std::uint32_t>(n);
         return true;
       }},
      {"--save", "PATH",
       "the save file (default $XDG_DATA_HOME/harborland/save.db; headless, showcase and "
       "autoplay runs without --save keep their game in memory and never touch the real save)",
       [](Options& o, const std::string& v, std::string& why) {
         if (v.empty()) return why = "a file path", false;
         o.savePath = v;
         return true;
       }},
      {"--settings", "PATH", "a JSON file of settings overriding the defaults",
       [](Options& o, const std::string& v, std::string& why) {
         if (v.empty()) return why = "a file path", false;
         o.settingsPath = v;
         return true;
       }},
      {"--screenshot", "PATH", "write the last frame as a PNG (works headless too)",
       [](Options& o, const std::string& v, std::string& why) {
         if (v.empty()) return why = "a file path", false;
         o.screenshotPath = v;
         return true;
       }},
      {"--showcase", nullptr, "show the scene of the game's look instead of the game",
       [](Options& o, const std::string&, std::string&) { return o.showcase = true; }},
      {"--fullscreen", nullptr, "start in full screen (F11 toggles)",
       [](Options& o, const std::string&, std::string&) { return o.fullscreen = true; }},
      {"--autoplay", "MODE",
       "a bot plays: economy (the economy alone, no ads), economy-ads (accepting every ad), ui "
       "(the whole game through its screen, headless) or ui-ads (the same, watching every ad)",
       [](Options& o, const std::string& v, std::string& why) {
         // The names must match exactly, case included. Options::ScreenAutoplay compares against
         // the same "ui" and "ui-ads" strings, so a new screen mode has to be added there as well.
         if (v != "economy" && v != "economy-ads" && v != "ui" && v != "ui-ads")
           return why = "economy, economy-ads, ui or ui-ads", false;
         o.autoplay = v;
         return true;
       }},
      {"--report", "PATH", "where --autoplay writes its JSON report",
       [](Options& o, const std::string& v, std::string& why) {
         if (v.empty()) return why = "a file path", false;
         o.reportPath = v;
         return true;
       }},
      {"--gallery", "DIR",
       "with --autoplay ui: write a picture every --gallery-minutes of game time into DIR",
       [](Options& o, const std::string& v, std::string& why) {
         if (v.empty()) return why = "a folder path", false;
         o.galleryDir = v;
         return true;
       }},
      {"--gallery-minutes", "N", "minutes of game time between two --gallery pictures (default 10)",
       [](Options& o, const std::string& v, std::string& why) {
         double m = 0;
         if (!ParseDouble(v, m) || m <= 0) return why = "a number of minutes above 0", false;
         o.galleryMinutes = m;
         return true;
       }},
      {"--list-backups", nullptr, "list the backups kept beside the save file and exit",
       [](Options& o, const std::string&, std::string&) { return o.listBackups = true; }},
      {"--restore-backup", "N",
       "put backup N of --list-backups in place of the save (the save is backed up first)",
       [](Options& o, const std::string& v, std::string& why) {
         std::int64_t n = 0;
         // The upper limit keeps the cast to int in range. Whether a backup with this number
         // exists is not known here; RestoreBackup tests it against the actual list.
         if (!ParseInt(v, n) || n < 1 || n > 1000) return why = "a backup number from 1", false;
         o.restoreBackup = static_cast<int>(n);
         return true;
       }},
      {"--export-save", "FILE", "write every record of the save to FILE (versioned JSON) and exit",
       [](Options& o, const std::string& v, std::string& why) {
         if (v.empty()) return why = "a file path", false;
         o.exportPath = v;
         return true;
       }},
      {"--import-save", "FILE",
       "check every record of FILE, then put them in place of the save (backed up first)",
       [](Options& o, const std::string& v, std::string& why) {
         if (v.empty()) return why = "a file path", false;
         o.importPath = v;
         return true;
       }},
      {"--log-level", "LEVEL", "debug, info, warning, error or off (default info)",
       [](Options& o, const std::string& v, std::string& why) {
         // ParseLevel writes directly into the options, so there is no separate store step on
         // success.
         if (!engine::Log::ParseLevel(v, o.logLevel))
           return why = "one of debug, info, warning, error, off", false;
         return true;
       }},
  };
  return specs;
}

// An empty options member is what marks a failed parse. No warnings accompany an error.
ParseResult Failed(std::string error) { return {std::nullopt, std::move(error), {}}; }

// The longest run a frame count can describe without overflowing.
constexpr double kMaxFrames = 4.0e18;

// Options that do nothing in the mode the others chose, with the reason.
void Warn(const Options& o, std::vector<std::string>& warnings) {
  // The modes are tested in order of precedence: save tool, then autoplay, then an ordinary run.
  // The first two return early, so an option gets one reason at most, the one from the strongest
  // mode.
  const bool autoplay = !o.autoplay.empty();
  const bool tool = o.SaveTool();
  // Only options that were typed are reported. Testing the stored values instead would miss an
  // option given with its default, such as --gallery-minutes 10.
  auto unused = [&](const char* name, bool when, const char* why) {
    if (when && o.Given(name)) warnings.push_back(fmt::format("{} has no effect {}", name, why));
  };
  const char* inTool = "with a save tool option";
  const char* inAutoplay = "with --autoplay";
  for (const char* name :
       {"--headless", "--paced", "--frames", "--seconds", "--dt", "--seed", "--screenshot",
        "--showcase", "--fullscreen", "--autoplay", "--report", "--gallery", "--gallery-minutes"})
    unused(name, tool, inTool);
  // A save tool exits without playing, so the finer conflicts below would only add noise.
  if (tool) return;
  for (const char* name : {"--gallery", "--gallery-minutes"})
    unused(name, !o.ScreenAutoplay(), "without --autoplay ui or ui-ads");
  // This cannot double the warning from the loop above, because that one needs a run without the
  // screen bot and this one needs a run with it. For example, --autoplay ui --gallery-minutes 5 is
  // reported here, as there is no folder for the pictures.
  unused("--gallery-minutes", o.ScreenAutoplay() && !o.Given("--gallery"), "without --gallery");
  // --seconds and --seed are left out of this list, so giving them with --autoplay brings no
  // warning.
  for (const char* name : {"--paced", "--frames", "--dt", "--showcase", "--fullscreen"})
    unused(name, autoplay, inAutoplay);
  unused("--screenshot", autoplay && !o.ScreenAutoplay(), "with --autoplay economy");
  if (autoplay) return;
  // The condition can be plain true because runs with --autoplay have already returned.
  unused("--report", true, "without --autoplay");
  unused("--fullscreen", o.headless, "with --headless");
  unused("--dt", !o.headless, "without --headless (a window runs at the display's pace)");
  unused("--paced", !o.headless, "without --headless (a window runs at the display's pace)");
}

}  // namespace

// Looks for the bare option name: "--frames=5" is recorded as "--frames". The scan is linear,
// which is enough for a list as short as a command line.
bool Options::Given(std::string_view name) const {
  for (const std::string& g : given)
    if (g == name) return true;
  return false;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  // The index also moves inside the loop when an option takes the next argument as its value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Only arguments that begin with two dashes are split, and only at the first equals sign, so
    // "--save=a=b" gives the path "a=b". The inlineValue flag tells "--save=", an empty value that
    // is then refused, from "--save", which takes the next argument.
    if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const OptionSpec* spec = nullptr;
    for (const auto& s : Specs())
      if (name == s.name) spec = &s;
    if (!spec) return Failed(fmt::format("unknown option {} (try --help)", args[i]));
    // The next argument is taken as it stands, even if it begins with a dash. In "--frames -5" the
    // "-5" therefore reaches the range check and gets its explanation, rather than being reported
    // as an unknown option.
    if (spec->value && !inlineValue) {
      if (i + 1 >= args.size())
        return Failed(fmt::format("{} needs a value {}", name, spec->value));
      value = args[++i];
    } else if (!spec->value && inlineValue) {
      return Failed(fmt::format("{} takes no value", name));
    }
    std::string why;
    // The pieces join into one line, for example "--dt 2: expected a number of seconds in (0, 1]".
    if (!spec->apply(options, value, why))
      return Failed(fmt::format("{} {}: expected {}", name, value, why));
    // Recorded only once the value is accepted. A repeated option appears here twice, while its
    // stored value is the last one given.
    options.given.push_back(name);
  }
  // Counts different tools, not uses: --export-save given twice counts as one, and the later path
  // wins.
  int tools = 0;
  for (const char* tool : {"--list-backups", "--restore-backup", "--export-save", "--import-save"})
    tools += options.Given(tool) ? 1 : 0;
  if (tools > 1)
    return Failed(
        "use one of --list-backups, --restore-backup, "
        "--export-save and --import-save at a time");
  // The frames the run would last: headless frames of --dt, or the auto-player's 0.1 s.
  const double frame = options.autoplay.empty() ? options.dt : 0.1;
  // Keeps the frame count within a signed 64-bit integer, whose limit is about 9.2e18. With the
  // default 1/60 s, --seconds 1e17 would need 6e18 frames and is refused, while 1e16 needs 6e17
  // and passes.
  if (options.seconds && *options.seconds / frame >= kMaxFrames)
    return Failed(fmt::format("--seconds {:g}: the run would have too many frames to count",
                              *options.seconds));
  // Warn runs after the hard errors are ruled out. It only adds lines and leaves the options as
  // they were parsed.
  ParseResult result{options, {}, {}};
  Warn(options, result.warnings);
  return result;
}

// Built from the same table the parser uses, so an option added there shows up in the help without
// further work.
std::string Usage() {
  std::string out =
      "Usage: harborland [options]\n"
      "Harborland, an idle harbour-and-theme-park tycoon. Without options it opens the game.\n\n"
      "Options:\n";
  for (const auto& s : Specs()) {
    const std::string left = s.value ? fmt::format("{} {}", s.name, s.value) : s.name;
    // The left column is padded to 20 characters, one more than "--gallery-minutes N" needs. A
    // longer entry would not be cut but would push its help text out of line.
    out += fmt::format("  {:<20} {}\n", left, s.help);
  }
  out +=
      "\nExit codes: 0 done, 1 runtime failure, 2 bad option, 3 broken game data, "
      "4 output not written.\n";
  return out;
}

// A variable that is set but empty counts as missing, since it would otherwise put the save under
// the root folder. With neither variable usable, the path is relative to the working directory.
std::string DefaultSavePath() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.local/share";
  else
    base = ".";
  return base + "/harborland/save.db";
}

}  // namespace app
