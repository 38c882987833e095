/*
 * Keeps one static channel description, which Awake fills and Start reads to choose the next
 * scene.
 */
#include "services/Configs.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "services/ChannelFile.h"
#include "services/GATracker.h"

namespace Orvane {

ChannelData& Configs::Data() {
  static ChannelData data;
  return data;
}

void Configs::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(GetNode());
  Publish(ChannelFile::Load());
  // Must follow Publish, which replaces the whole description and would drop a tracker registered
  // before it.
  ChannelID().trackers.push_back(std::make_shared<GATracker>());
}

void Configs::Start() {
  engine::Engine::Current().LoadScene(ChannelConfig().ShowPrivacy() ? kPrivacyScene : kMainScene);
}

}  // namespace Orvane
