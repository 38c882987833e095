#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/ui/PaybackBook.h"
#include "autoplay/ui/ScreenFinger.h"
#include "autoplay/ui/ScreenReader.h"
#include "autoplay/ui/ScreenTally.h"

namespace Orvane {

// What the bot keeps in mind from one decision to the next across its drivers: the gold it
// saves for a purchase it has seen and cannot pay yet (the next park's build), which the bars
// and windows leave alone; what it has learnt of the upgrades' paybacks; and when the place in
// view last had an upgrade worth buying or saving for.
struct ScreenPlan {
  double savingFor = 0;
  // The price of the dock track's next step once it is a few minutes' income: kept while the
  // bot is away from the port.
  double dockStep = 0;
  // The quay showed the site of a dock still to come when the bot last looked at the port.
  bool dockSiteAhead = false;
  PaybackBook book;
  double worthAt = -1e18;
  // When the park being built will be ready to open, as its site's clock said; 0 when none is.
  double siteReadyAt = 0;
  // The site offers a build speed-up for a video: the bot goes there when its next video is due.
  bool siteSpeedUp = false;

  double Reserve() const { return savingFor + dockStep; }
};

// What a driver sees and uses at a decision.
struct ScreenBotContext {
  ScreenReader& screen;
  ScreenFinger& finger;
  ScreenTally& tally;
  ScreenPlan& plan;
  // Game seconds since the run began.
  double now = 0;
  bool withAds = false;
  // Whether the tutorial is over (the page shows all of its views).
  bool tutorialDone = false;
  // The window on top, "" when none is open.
  std::string topWindow;
  // Whether the top window has a driver of its own.
  bool topWindowClaimed = false;
};

// One thing the bot could do now: a gesture, or holding still (no gesture) while something
// plays out, and how urgent it is.
struct ScreenAction {
  int priority = 0;
  std::string what;
  std::function<void()> act;  // empty: hold still
};

// How urgent the kinds of actions are: the highest offer of a decision is carried out.
namespace ScreenPriority {
inline constexpr int kModal = 100;  // something that covers the whole screen
inline constexpr int kWindow = 80;  // the window on top
inline constexpr int kStray = 70;   // closing a window no driver knows
inline constexpr int kTutorial = 60;
inline constexpr int kOffer = 50;     // the top bar's offers and the level-up
inline constexpr int kPurchase = 40;  // the bottom bar
inline constexpr int kDoor = 30;      // opening a side window now and then
inline constexpr int kTravel = 20;    // swiping to another place
}  // namespace ScreenPriority

// One kind of screen element the bot knows how to use: a dialog, the tutorial's hints, a bar,
// a window. Each decision the bot asks every driver what it would do and carries out the most
// urgent offer. A window's driver names its window, so that the bot knows the window is looked
// after (and does not close it as a stray).
class ScreenDriver {
 public:
  virtual ~ScreenDriver() = default;
  virtual std::string_view Name() const = 0;
  // The window this driver looks after ("Home/TaskWindow"), or "".
  virtual std::string_view WindowName() const { return {}; }
  virtual std::optional<ScreenAction> Propose(ScreenBotContext& context) = 0;
};

}  // namespace Orvane
