#pragma once

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a mesh with a material at its node's transform, on its node's layer.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  // The shared material: changing it changes every renderer that uses it.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // Overrides for this renderer only; batching is kept.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  const MaterialPropertyBlock& PropertyBlock() const { return block_; }

  // Whether any camera saw it in the last built frame.
  bool IsVisible() const { return visible_; }
  // Raised when IsVisible changes (after a frame is built, or false when disabled).
  Delegate<void(bool)> visibilityChanged;

  void OnEnable() override;
  void OnDisable() override;

  // Called by the frame builder once per frame with the result of culling.
  void SetVisibleFromFrame(bool visible);

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<Material> material_;
  MaterialPropertyBlock block_;
  bool visible_ = false;
};

}  // namespace engine
