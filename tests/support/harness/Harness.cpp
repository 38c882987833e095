/*
 * Drives the engine frame by frame for a test and lets it act on nodes by path. The constructor
 * swaps in a fresh store and sets up the process-wide random source, screen and pointer queue
 * before adding an event system. Time moves through Step, which the other stepping calls build on;
 * ClickNode and DragNode turn a path into a screen point with CenterOf, which relies on Find, and
 * pass it to the pointer. On destruction the previous store returns and the queue is emptied, but
 * the seed and the screen size stay as they were left.
 */
#include "support/harness/Harness.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "support/TestSupport.h"

namespace testing_support {
namespace {

// Hands the raw pointer out before ownership moves to Storage, so the harness can still reach the
// store it no longer owns.
std::unique_ptr<engine::MemoryStore> FreshStore(engine::MemoryStore*& out) {
  auto store = std::make_unique<engine::MemoryStore>();
  out = store.get();
  return store;
}

engine::Node* FindIn(const engine::Scene* scene, std::string_view path) {
  return scene ? scene->Find(path) : nullptr;
}

}  // namespace

// Members initialise in declaration order: store_ must come before previousStore_, or its null
// default would overwrite the pointer FreshStore has just set. The engine is built after the swap,
// so it starts on the fresh store.
Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      previousStore_(engine::Storage::Install(FreshStore(store_))),
      pointer_(engine_, options_.frameSeconds) {
  engine::Random::Seed(options_.seed);
  engine::input::Screen::SetSize(options_.screenWidth, options_.screenHeight);
  engine::input::PointerQueue::Clear();
  engine::Resources::SetRoot(options_.resourceRoot ? *options_.resourceRoot : ResourceDir());
  engine::Node* es = engine_.PersistentScene().CreateRoot("EventSystem");
  events_ = es->AddComponent<engine::ui::EventSystem>();
}

// This body runs before the members are destroyed, so the previous store is already installed when
// engine_ goes away.
Harness::~Harness() {
  engine::input::PointerQueue::Clear();
  engine::Storage::Install(std::move(previousStore_));
}

// Prefers the event system that is current, which may belong to a scene, and falls back to the
// harness's own.
engine::ui::EventSystem& Harness::Events() {
  engine::ui::EventSystem* current = engine::ui::EventSystem::Current();
  return current ? *current : *events_;
}

void Harness::RegisterScene(std::string name, int buildIndex,
                            engine::Engine::SceneBuilder builder) {
  engine_.RegisterScene(std::move(name), buildIndex, std::move(builder));
}

bool Harness::Boot(std::string_view scene) {
  if (!engine_.LoadScene(scene)) return false;
  // The load completes during a frame, so the active scene can be checked only after this step.
  Step();
  return engine_.ActiveScene() && engine_.ActiveScene()->Name() == scene;
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_.RunFrame(options_.frameSeconds);
}

void Harness::StepSeconds(double seconds) {
  // The tolerance absorbs the float frame length (0.02f is not exactly 0.02).
  const double frames = std::ceil(seconds / options_.frameSeconds - 1e-4);
  // For 1.0 s, 1.0 / 0.02f is slightly above 50; the tolerance brings it just below, and rounding
  // up gives 50 frames, not 51. Zero or negative times run none.
  Step(static_cast<int>(std::max(frames, 0.0)));
}

bool Harness::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  double elapsed = 0.0;
  while (!done()) {
    // Checked after done(), so the state left by the last frame still counts. Five frames of 0.02f
    // add up to slightly less than 0.1, so a limit of 0.1 runs six.
    if (elapsed >= maxSeconds) return false;
    Step();
    elapsed += options_.frameSeconds;
  }
  return true;
}

// Runs no frame; CenterOf refreshes the canvas itself, so points read straight afterwards fit the
// new size.
void Harness::SetScreenSize(int width, int height) {
  engine::input::Screen::SetSize(width, height);
}

void Harness::Click(engine::Vector2 p) { pointer_.Click(p); }
void Harness::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
  pointer_.Drag(from, to, steps);
}
void Harness::Press(engine::Vector2 p) { pointer_.Press(p); }
void Harness::MoveTo(engine::Vector2 p) { pointer_.MoveTo(p); }
void Harness::Release(engine::Vector2 p) { pointer_.Release(p); }

bool Harness::ClickNode(std::string_view path) {
  const auto centre = CenterOf(path);
  if (!centre) return false;
  Click(*centre);
  return true;
}

bool Harness::DragNode(std::string_view path, engine::Vector2 offset, int steps) {
  const auto centre = CenterOf(path);
  if (!centre) return false;
  Drag(*centre, *centre + offset, steps);
  return true;
}

engine::Node* Harness::Find(std::string_view path) const {
  // The active scene wins when both scenes hold the same path.
  if (engine::Node* n = FindIn(engine_.ActiveScene(), path)) return n;
  return FindIn(&engine_.PersistentScene(), path);
}

bool Harness::IsActive(std::string_view path) const {
  const engine::Node* n = Find(path);
  return n && n->ActiveInHierarchy();
}

std::optional<std::string> Harness::TextAt(std::string_view path) const {
  const engine::Node* n = Find(path);
  // A missing node and a node without a label both give none, while an empty label gives an empty
  // string.
  if (!n) return std::nullopt;
  if (auto* t = n->GetComponent<engine::ui::Text>()) return t->GetText();
  if (auto* m = n->GetComponent<engine::ui::TextMesh>()) return m->GetText();
  return std::nullopt;
}

std::optional<engine::Vector2> Harness::CenterOf(std::string_view path) const {
  engine::Node* n = Find(path);
  if (!n || !n->ActiveInHierarchy()) return std::nullopt;
  auto* rt = n->GetComponent<engine::ui::RectTransform>();
  if (!rt) return std::nullopt;
  // Brings the layout up to date first, since the rectangle may be stale after a resize or a
  // change made since the last frame.
  if (auto* canvas = engine::ui::Canvas::RootCanvasOf(*n)) canvas->Refresh();
  return rt->ScreenRect().Center();
}

}  // namespace testing_support
