#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine::ui {

class Graphic;
class RectTransform;

// The root of a UI tree drawn over the screen. Its node needs a RectTransform; the canvas sizes
// it to the screen divided by the scale (from a CanvasScaler on the same node, else 1) and
// places it so that world space below it is screen pixels (origin bottom-left, y up).
// A canvas inside another canvas is just a rectangle of the outer one.
// Drawing order: root canvases by sortingOrder (then by the order they were enabled), and
// inside a canvas the hierarchy order, depth first — later nodes are drawn on top.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  float ScaleFactor() const { return scale_; }
  bool IsRootCanvas() const;
  // Fits the root rectangle to the current screen size; the event system and renderers call it
  // before they read rectangles, and every LateUpdate does.
  void Refresh();

  // Graphics below this canvas that are shown, in drawing order.
  void CollectGraphics(std::vector<Graphic*>& out) const;
  // The enabled root canvases on live nodes, in drawing order (bottom first).
  static std::vector<Canvas*> RootCanvases();
  // The root canvas above a node, or nullptr.
  static Canvas* RootCanvasOf(const Node& node);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float scale_ = 1.0f;
  long long enableOrder_ = 0;
};

}  // namespace engine::ui
