/*
 * Declares the ad settings with their defaults, help texts and value checks. A check returns
 * whether the value is acceptable and fills in the reason only when it is not.
 */
#include "services/ads/AdSettings.h"

#include <string>

#include "engine/core/Settings.h"

namespace Orvane {

namespace {

bool IsAppKey(const engine::Json& value, std::string& why) {
  const std::string key = value.get<std::string>();
  const bool ok = key.size() == 8 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
  if (!ok) why = "expected 8 lower-case hexadecimal characters";
  return ok;
}

// The range is open at 0 and closed at 600: 0 is refused, 0.5 and 600 pass.
bool PositiveSeconds(const engine::Json& value, std::string& why) {
  const bool ok = value.get<double>() > 0.0 && value.get<double>() <= 600.0;
  if (!ok) why = "expected seconds above 0 and at most 600";
  return ok;
}

// Skipping keys that are already declared lets both IsAdPlayer::Init and DesktopVideoSdk::Init
// call Declare in the same run.
void DeclareOnce(engine::Settings::Declaration declaration) {
  if (!engine::Settings::IsDeclared(declaration.key)) {
    engine::Settings::Declare(std::move(declaration));
  }
}

}  // namespace

void AdSettings::Declare() {
  DeclareOnce(
      {std::string(kAppKey), "5f3a9c1e", "Application key of the advertisement SDK.", IsAppKey});
  DeclareOnce({std::string(kVideoSeconds), 5.0,
               "Seconds a rewarded video plays before it pays out.", PositiveSeconds});
  DeclareOnce({std::string(kLoadSeconds), 1.0,
               "Seconds the desktop video player needs to have a video ready.", PositiveSeconds});
  DeclareOnce({std::string(kNoFill), false,
               "Make every rewarded-video load fail (tests the reload back-off).", nullptr});
}

}  // namespace Orvane
