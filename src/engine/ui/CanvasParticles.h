#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Shows the particle emitter and the trail on its own node in the canvas, in drawing order (over
// what is drawn before it, under what comes after), instead of in the camera passes: tap
// effects, reward bursts, a finger's trail over the UI. They live in world space, which below a
// screen canvas is screen pixels; their sizes, speeds and widths are in the node's units, so they
// follow the canvas scale (see particles::PlaneScale). Its colour tints them, canvas groups fade
// them and masks clip them; its rectangle does not bound them. It takes no pointer hits.
class CanvasParticles : public Graphic {
 public:
  CanvasParticles() { raycastTarget = false; }
};

}  // namespace engine::ui
