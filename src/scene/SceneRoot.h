#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/ISceneRoot.h"

namespace Orvane {

// The game scene's root component on the object "SceneRoot": binds the scene's views to the
// simulation and reports when the scene is ready. This one binds nothing and is ready at once;
// the port and park views replace it.
class SceneRoot : public engine::Component, public ISceneRoot {
 public:
  void Init(KTGameCtr& controller, std::function<void()> onLoadingFinish) override;
  void InItWindComplete() override {}
};

}  // namespace Orvane
