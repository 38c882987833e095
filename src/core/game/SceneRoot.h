#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Orvane {

class KTGameCtr;

// The game scene's root component on the object "SceneRoot": binds the scene's views to the
// simulation and reports when the scene is ready. This one binds nothing and is ready at once;
// the port and park views replace it.
class SceneRoot : public engine::Component {
 public:
  static constexpr const char* kName = "SceneRoot";

  virtual void Init(KTGameCtr& controller, std::function<void()> onLoadingFinish);
  // Called after the main page opened.
  virtual void InItWindComplete() {}
};

}  // namespace Orvane
