#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

// Something drawn in a UI rectangle (an image, a text, canvas particles). Renderers read, per
// graphic in drawing order (Canvas::CollectGraphics): the rectangle's world corners (a turned or
// scaled node draws turned and scaled), FinalColor, ClipRect or MaskRects, MaterialName, plus
// the kind's own data.
class Graphic : public Component {
 public:
  Color color = Color::white();
  // Whether the graphic takes pointer hits.
  bool raycastTarget = true;
  // Whether masks above it clip it.
  bool maskable = true;
  // The masks above cut a hole in it instead of framing it: it shows, and takes hits, only
  // outside the area they share (a dark overlay with a hole over a highlighted button). With no
  // mask above it shows whole.
  bool maskInverted = false;

  // A named material ("Mat/Gray" …); empty for the default one.
  const std::string& MaterialName() const { return material_; }
  void SetMaterialName(std::string name) { material_ = std::move(name); }

  // A colour a selectable multiplies in to show its state (white: none).
  Color TintColor() const { return tint_; }
  void SetTintColor(Color c) { tint_ = c; }

  RectTransform& Rectangle();
  Rect ScreenRect();
  // colour × tint, its alpha also multiplied by the alpha of every canvas group above.
  Color FinalColor() const;
  // The overlap of the screen rectangles of the masks above it (not its own node's mask), or
  // none when nothing clips it. Turned masks count with their bounds.
  std::optional<Rect> ClipRect();
  // The rectangles of the active masks above it, outermost first; empty when not maskable.
  std::vector<RectTransform*> MaskRects();
  // Whether a pointer at this screen point hits it: a raycast target inside its (possibly
  // turned) rectangle and inside every mask above it, or outside their overlap when the mask is
  // inverted (the event system tests the same while it walks the tree).
  bool HitTest(Vector2 screenPoint);
  // The size the content wants (sprite size, text extent), for layout groups and native size.
  virtual Vector2 PreferredSize() { return {0.0f, 0.0f}; }

 private:
  std::string material_;
  Color tint_ = Color::white();
  RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
