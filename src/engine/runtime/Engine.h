#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class Component;
class Node;
class Scene;

// The phases of one frame, in order. Component callbacks run at the start of their phase
// (FixedUpdate, Update, LateUpdate); hooks registered for a phase run after them. Routines
// waiting for the next frame resume between Update and LateUpdate, those waiting for the end
// of the frame after Render.
enum class FramePhase { Input, FixedUpdate, Update, LateUpdate, LateTweens, Render, EndOfFrame };
inline constexpr std::size_t kFramePhaseCount = 7;

// The engine instance: scenes, the frame loop, routines, frame hooks and the application
// notifications. Exactly one exists while the game (or a test) runs; Engine::Current() finds it.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // --- scenes ---------------------------------------------------------------------------
  using SceneBuilder = std::function<void(Scene&)>;
  // Registers a scene; its builder creates the scene's objects when it is loaded.
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  // Replaces the current scene at the start of the next frame; false (and one error line)
  // when no such scene is registered.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  bool IsSceneLoadPending() const { return pendingScene_.has_value(); }
  // The current scene, or nullptr before the first load.
  Scene* ActiveScene() const { return active_.get(); }
  // Holds the objects that survive scene loads.
  Scene& PersistentScene() const { return *persistent_; }
  // Moves the root of `node` into the persistent scene.
  void DontDestroyOnLoad(Node* node);
  // The first active node with this name, or at this path ("Root/child"), in any loaded scene.
  Node* Find(std::string_view nameOrPath) const;
  // Invoked after a scene load completed, before any Start of its objects.
  Delegate<void(Scene&)> sceneLoaded;

  // --- frames ---------------------------------------------------------------------------
  // Runs one frame of `unscaledSeconds` real time.
  void RunFrame(float unscaledSeconds);
  void SetFixedDeltaTime(float seconds);
  // A frame longer than this (scaled) runs at most this much game time (default 1/3 s).
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  // Runs fn in every frame's phase until the returned connection ends.
  Connection AddFrameHook(FramePhase phase, std::function<void(float)> fn);
  RoutineScheduler& Routines() { return routines_; }
  // A routine that belongs to no component.
  RoutineHandle StartRoutine(Routine routine) { return routines_.Start(std::move(routine)); }

  // --- application ----------------------------------------------------------------------
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();
  Delegate<void(bool)> applicationPause;
  Delegate<void(bool)> applicationFocus;
  Delegate<void()> applicationQuit;
  // Asks the driver to end the main loop after the current frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  friend class Node;
  friend class Component;

  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };

  // Registration of live components (called by Node and Component).
  void OnComponentEnabled(Component* c);
  void OnComponentDisabled(Component* c);
  void OnComponentGone(Component* c);
  void ScheduleDestroy(Node* node);
  void ScheduleDestroy(Component* c);

  void PerformSceneLoad();
  void RunStarts();
  void RunDestroys();
  template <typename F>
  void ForEachBehaviour(std::uint8_t call, F&& f);
  void ForEachAwake(const std::function<void(Component&)>& fn);

  std::vector<SceneEntry> registry_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<std::size_t> pendingScene_;

  std::vector<Component*> behaviours_;        // enabled, on active live nodes; nullptr = removed
  std::vector<std::uint8_t> behaviourCalls_;  // each entry's frame calls; 0 = removed
  std::size_t behaviourHoles_ = 0;            // removed entries not yet compacted
  std::vector<Component*> starts_;            // waiting for Start; nullptr = removed
  template <typename T>
  struct Pending {
    T* object;
    std::weak_ptr<const void> life;
  };
  std::vector<Pending<Node>> destroyNodes_;
  std::vector<Pending<Component>> destroyComponents_;
  std::array<Delegate<void(float)>, kFramePhaseCount> hooks_;
  RoutineScheduler routines_;

  float fixedAccumulator_ = 0.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
