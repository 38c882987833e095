#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class MeshRenderer;

// Collects what the enabled cameras see into a RenderFrame: culls renderers by layer and by
// their bounding spheres against each camera's frustum, groups the rest into instanced
// batches by (mesh, material), expands billboards and ribbons for the camera, and updates
// every renderer's visibility flag (raising its change notifications after the frame is built).
class RenderFrameBuilder {
 public:
  void Build(RenderFrame& frame, int width, int height);
  // Called for every pass after its renderers are collected and before its labels are sorted:
  // components of other modules (3-D text) add their draws here.
  std::function<void(const Camera&, CameraPass&)> passExtension;

 private:
  void BuildPass(RenderFrame& frame, const Camera& camera);

  struct BatchKey {
    const Mesh* mesh;
    const Material* material;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    std::size_t operator()(const BatchKey& k) const {
      return std::hash<const void*>()(k.mesh) * 31u ^ std::hash<const void*>()(k.material);
    }
  };
  std::unordered_map<BatchKey, std::size_t, BatchKeyHash> batchIndex_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<char> seen_;
};

}  // namespace engine
