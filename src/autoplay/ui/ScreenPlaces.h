#pragma once

#include "autoplay/ui/ScreenFinger.h"
#include "autoplay/ui/ScreenReader.h"

namespace Orvane {

// The places as the screen shows them: the camera rig's position says which place is in view
// (1 the port, 2.. the parks, as the page counts them), and a swipe across the scene moves to
// the neighbouring place.
struct ScreenPlaces {
  // The place in view when the camera rests at one, else 0 (moving, or nothing to see).
  static int InView(const ScreenReader& screen);
  // A flick from right to left (away from the port) or from left to right (towards it).
  static void SwipeAway(ScreenFinger& finger);
  static void SwipeBack(ScreenFinger& finger);
};

}  // namespace Orvane
