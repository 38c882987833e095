#pragma once

#include <functional>

namespace Orvane {

class KTGameCtr;

// What the game controller needs of the game scene's root component (on the object "SceneRoot"):
// the scene's views sit above the controller, so the controller reaches them through this.
class ISceneRoot {
 public:
  static constexpr const char* kName = "SceneRoot";

  virtual ~ISceneRoot() = default;
  // Binds the scene's views to the simulation; onLoadingFinish runs once the scene is ready.
  virtual void Init(KTGameCtr& controller, std::function<void()> onLoadingFinish) = 0;
  // Called after the main page opened.
  virtual void InItWindComplete() = 0;
};

}  // namespace Orvane
