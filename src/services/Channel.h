#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {

class ITracker;
class IADPlayer;

enum class StoreTypes { normal = 0, GooglePlay = 1, AppStore = 2 };
enum class Countrys { cn = 0, overSeas = 1 };
// Auto stands for the policy "auto" (the device language), a reserved word here.
enum class LocaliztionType { zhOnly = 0, enOnly = 1, Auto = 2 };
enum class AdStages { normalBox = 0, clickGold = 1 };

// What the build is for: store, market, language policy and the start-up flags.
struct Channel {
  StoreTypes StoreType = StoreTypes::normal;
  Countrys Country = Countrys::cn;
  LocaliztionType LocalizeType = LocaliztionType::Auto;
  bool showPrivacy = true;
  bool showPermission = false;
  bool isIAP = false;
  bool isTamsel = false;
  bool isNewHand = true;

  bool ShowPrivacy() const { return showPrivacy; }
  bool ShowPermission() const { return showPermission; }
  bool IsIAP() const { return isIAP; }
  bool IsTamsel() const { return isTamsel; }
  bool IsNewHand() const { return isNewHand; }
};

// The channel's analytics trackers, ad players and remote-configuration channel name.
struct ChannelID {
  int TrackerDefine = 1;
  std::vector<std::shared_ptr<ITracker>> trackers;
  int AdPlayerDefine = 3;
  std::map<std::string, std::shared_ptr<IADPlayer>> adPlayer;
  std::string BMSChannel = "Quillon";
  std::vector<std::string> RewardAdCode;
};

struct SwitchConfig {
  bool noAds = false;
  bool dontSaveData = false;

  bool NoAds() const { return noAds; }
};

struct GameSwiths {
  AdStages adStage = AdStages::normalBox;
};

// The whole channel description of one build.
struct ChannelData {
  int ad = 0;
  Channel channel;
  ChannelID channelID;
  SwitchConfig switchs;
  GameSwiths gameSwiths;
};

}  // namespace Orvane
