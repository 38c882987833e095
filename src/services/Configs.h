#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "services/Channel.h"

namespace Orvane {

// The boot scene's configuration component, the first code to run. On creation it keeps its
// object across scene loads, publishes the channel description (ChannelFile) and registers the
// analytics tracker; on start it loads the scene "Privacy" when the channel asks for consent,
// else "Main".
class Configs : public engine::Component {
 public:
  static constexpr std::string_view kPrivacyScene = "Privacy";
  static constexpr std::string_view kMainScene = "Main";

  void Awake() override;
  void Start() override;

  // The published description (the built-in defaults until something is published).
  static const Channel& ChannelConfig() { return Data().channel; }
  static Orvane::ChannelID& ChannelID() { return Data().channelID; }
  static SwitchConfig& Switch() { return Data().switchs; }
  static const Orvane::GameSwiths& GameSwiths() { return Data().gameSwiths; }
  static int Ad() { return Data().ad; }

  static void Publish(ChannelData data) { Data() = std::move(data); }

 private:
  static ChannelData& Data();
};

}  // namespace Orvane
