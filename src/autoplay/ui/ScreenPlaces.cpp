/*
 * Matches the camera rig's depth to a place number and sends the swipes between places; nothing is
 * remembered here, so a caller sees a swipe's effect by asking for the place again.
 */
#include "autoplay/ui/ScreenPlaces.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "hud/page/KTInputReceiver.h"
#include "scene/ScenePlace.h"

namespace Orvane {

namespace {

// Across the middle of the scene, clear of the bars.
void Flick(ScreenFinger& finger, float fromX, float toX) {
  const engine::Vector2 size = ScreenReader::Size();
  const float y = size.y * 0.55f;
  // On a screen 1000 wide, 0.85 to 0.15 runs from x 850 to x 150.
  finger.Swipe({size.x * fromX, y}, {size.x * toX, y}, 4);
}

}  // namespace

int ScreenPlaces::InView(const ScreenReader& screen) {
  const engine::Node* rig = screen.Find(ScenePlace::kRigName);
  if (!rig) return 0;
  const float z = rig->Position().z;
  for (int index = 1; index <= KTInputReceiver::kLastIndex; ++index) {
    if (std::abs(z - KTInputReceiver::Mul[static_cast<std::size_t>(index)]) < 0.5f) return index;
  }
  return 0;
}

void ScreenPlaces::SwipeAway(ScreenFinger& finger) { Flick(finger, 0.85f, 0.15f); }

void ScreenPlaces::SwipeBack(ScreenFinger& finger) { Flick(finger, 0.15f, 0.85f); }

}  // namespace Orvane
