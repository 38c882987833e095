/*
 * Waking stores a new, shared-owned ad player, replacing any earlier entry under "auto".
 */
#include "content/scenes/BootAdPlayer.h"

#include <memory>

#include "services/Configs.h"
#include "services/ads/IsAdPlayer.h"

namespace content {

void BootAdPlayer::Awake() {
  Orvane::Configs::ChannelID().adPlayer["auto"] = std::make_shared<Orvane::IsAdPlayer>();
}

}  // namespace content
