#include "scene/SceneRoot.h"

namespace Orvane {

void SceneRoot::Init(KTGameCtr&, std::function<void()> onLoadingFinish) {
  if (onLoadingFinish) onLoadingFinish();
}

}  // namespace Orvane
