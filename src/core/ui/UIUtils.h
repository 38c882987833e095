#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Graphic;
}

namespace Orvane {

// Popup entrances and the mapping of scene positions onto the UI. The entrances animate only on
// a high-tier device (Utils::PhoneType 0); other tiers show the final state at once.
class UIUtils {
 public:
  // Scales the centre to the size at which it fits the screen (ScreenFit: 1 on a phone) and keeps
  // it fitted through resizes; returns that scale.
  static float FitToScreen(engine::Node& center);
  // The centre, fitted to the screen, rises from (0, −400) to (0, 0) while the mask fades in to
  // alpha 0.8.
  static void PopupUpButtomToCenter(engine::Node& center, engine::ui::Graphic& mask, float delay);
  // The centre grows from scale 0 to 1 (or to the smaller scale at which it fits the screen:
  // ScreenFit) while the mask fades in to alpha 0.5.
  static void PopupScaleToCenter(engine::Node& center, engine::ui::Graphic& mask, float delay);
  // Grows obj from 0 to 1 in 0.5 s, after 1.5 s (at once for the overseas market, which the
  // caller reads from the channel description).
  static void DelayShowScale(engine::Node& obj, bool overseasMarket);

  // The target's world position through the main camera onto the screen, then into uiParent's
  // local space, plus offset. (0, 0) plus offset when there is no main camera.
  static engine::Vector2 WorldToUIAnchPos(const engine::Node& target, const engine::Node& uiParent,
                                          engine::Vector2 offset);
  static bool GetIsCanvasVisible(engine::Vector3 worldPosition, const engine::Node& uiParent,
                                 float offset);
  // Within half the screen size around the centre (widened by offset sideways).
  static bool GetIsUIVisible(float x, float y, float offset);
};

}  // namespace Orvane
