#pragma once

#include "engine/render/RenderFrame.h"

namespace engine {

// Draws built frames. The window back end draws with OpenGL ES; headless runs use
// NullRenderer, which draws nothing but reports the draws a real renderer would issue.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const RenderFrame& frame) = 0;
  virtual RenderStats LastStats() const = 0;
};

class NullRenderer : public Renderer {
 public:
  void Render(const RenderFrame& frame) override { stats_ = frame.CountDraws(); }
  RenderStats LastStats() const override { return stats_; }

 private:
  RenderStats stats_;
};

}  // namespace engine
