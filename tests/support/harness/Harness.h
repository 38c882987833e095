#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/HeadlessPointer.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryStore.h"

namespace engine {
class KeyValueStore;
class Node;
}  // namespace engine

namespace engine::ui {
class EventSystem;
}

namespace testing_support {

struct HarnessOptions {
  // Game time of every frame.
  float frameSeconds = 0.02f;
  std::uint32_t seed = 20240101;
  int screenWidth = 1080;
  int screenHeight = 1920;
  // The packaged resources the run reads (default: the build's resource folder).
  std::optional<std::filesystem::path> resourceRoot;
};

// Runs the game's engine without a window for a test. While it lives:
// - the process's key-value store is a fresh MemoryStore (the previous store comes back after);
// - the random source is seeded, the screen has the given size, the pointer queue is empty;
// - an event system lives in the persistent scene (scenes may bring their own);
// - every log line is captured.
// Frames all last frameSeconds, so a run repeats exactly.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  engine::Engine& GetEngine() { return engine_; }
  engine::MemoryStore& Store() { return *store_; }
  const engine::LogCapture& Logs() const { return logs_; }
  engine::ui::EventSystem& Events();
  float FrameSeconds() const { return options_.frameSeconds; }

  // --- scenes and time -------------------------------------------------------------------
  void RegisterScene(std::string name, int buildIndex, engine::Engine::SceneBuilder builder);
  // Loads a registered scene and runs the frame that completes the load; false when there is
  // no such scene.
  bool Boot(std::string_view scene);
  void Step(int frames = 1);
  // Runs whole frames until at least `seconds` of game time have passed.
  void StepSeconds(double seconds);
  // Runs frames until `done` holds (checked before each frame) or `maxSeconds` have passed;
  // whether it held.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds);
  void SetScreenSize(int width, int height);

  // --- pointer ---------------------------------------------------------------------------
  // Screen points have their origin at the bottom-left corner, y up. Each step runs frames.
  void Click(engine::Vector2 screenPoint);
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5);
  void Press(engine::Vector2 screenPoint);
  void MoveTo(engine::Vector2 screenPoint);
  void Release(engine::Vector2 screenPoint);
  // The same at the centre of a UI node's rectangle; false (and nothing happens) when the node
  // is missing, inactive or has no rectangle.
  bool ClickNode(std::string_view path);
  bool DragNode(std::string_view path, engine::Vector2 offset, int steps = 5);

  // --- reading ---------------------------------------------------------------------------
  // A node by path ("UIRoot/Page/KTPage/Maingame"): the first name is a root of the active
  // scene or, failing that, of the persistent scene; inactive nodes are found too.
  engine::Node* Find(std::string_view path) const;
  bool IsActive(std::string_view path) const;
  // The text of the label (UI text or scene text) on the node, or none.
  std::optional<std::string> TextAt(std::string_view path) const;
  // The centre of a UI node's rectangle on screen, or none.
  std::optional<engine::Vector2> CenterOf(std::string_view path) const;

 private:
  HarnessOptions options_;
  engine::LogCapture logs_;
  engine::MemoryStore* store_ = nullptr;  // set while previousStore_ is initialised
  std::unique_ptr<engine::KeyValueStore> previousStore_;
  engine::Engine engine_;
  engine::input::HeadlessPointer pointer_;
  engine::ui::EventSystem* events_ = nullptr;
};

}  // namespace testing_support
