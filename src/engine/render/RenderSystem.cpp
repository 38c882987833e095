/*
 * Drives one frame from the engine's Render hook: waiting poses are written, the scene passes
 * built, the canvas refilled, and the result handed to the renderer. A null renderer is replaced
 * by NullRenderer, so there is always one to call.
 */
#include "engine/render/RenderSystem.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
RenderSystem* g_current = nullptr;
}

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer)
    : engine_(engine),
      renderer_(renderer ? std::move(renderer) : std::make_unique<NullRenderer>()) {
  hook_ = engine_.AddFrameHook(FramePhase::Render, [this](float) { RenderNow(); });
  g_current = this;
}

RenderSystem::~RenderSystem() {
  // The unseen flag is static and would outlive this system, leaving later poses waiting.
  if (!drawing_) animation::AnimationPlayer::SetSceneUnseen(false);
  if (g_current == this) g_current = nullptr;
}

void RenderSystem::SetDrawing(bool on) {
  drawing_ = on;
  animation::AnimationPlayer::SetSceneUnseen(!on);
}

RenderSystem* RenderSystem::Current() { return g_current; }

const RenderFrame& RenderSystem::BuildFrame() {
  // Must come before the build, which reads the transforms.
  animation::AnimationPlayer::CatchUpPoses();
  builder_.Build(frame_, input::Screen::Width(), input::Screen::Height());
  // The frame is reused, so old canvas commands would otherwise pile up.
  frame_.canvas.Clear();
  canvasSources(frame_.canvas);
  return frame_;
}

void RenderSystem::RenderNow() {
  if (!drawing_) return;
  renderer_->Render(BuildFrame());
  ++framesDrawn_;
}

std::unique_ptr<Renderer> RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
  auto old = std::move(renderer_);
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
  return old;
}

}  // namespace engine
