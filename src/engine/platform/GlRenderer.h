#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine::platform {

class FontLibrary;

// Draws frames with OpenGL ES 3.0 into the framebuffer that is bound when Render is called
// (the window's, or an offscreen one). Needs a current context for its whole life. Meshes are
// uploaded once per mesh id and drawn instanced (one draw per batch); textures and rasterised
// text are cached and dropped when unused for a while.
class GlRenderer : public Renderer {
 public:
  // `fonts` may be nullptr (texts are then skipped); it must outlive the renderer.
  explicit GlRenderer(FontLibrary* fonts);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(const RenderFrame& frame) override;
  RenderStats LastStats() const override { return stats_; }

  // Renders into an offscreen framebuffer of the frame's size (multisampled when possible) and
  // reads it back, rows top to bottom.
  Image RenderToImage(const RenderFrame& frame);
  // Reads the bound framebuffer's pixels, rows top to bottom.
  static Image ReadPixels(int width, int height);

  struct GpuMesh;
  struct GpuTexture;
  struct Programs;

 private:
  void DrawPass(const RenderFrame& frame, const struct CameraPass& pass);
  void DrawCanvas(const RenderFrame& frame);
  unsigned TextureFor(const Texture* texture);
  unsigned TextTexture(const std::string& key, const Image& image, int& w, int& h);
  const GpuMesh& MeshFor(const Mesh& mesh);
  void EvictUnused();

  FontLibrary* fonts_;
  std::unique_ptr<Programs> programs_;
  std::unordered_map<std::uint64_t, std::unique_ptr<GpuMesh>> meshes_;
  std::unordered_map<std::uint64_t, std::unique_ptr<GpuTexture>> textures_;
  std::unordered_map<std::string, std::unique_ptr<GpuTexture>> texts_;
  unsigned white_ = 0;
  unsigned instanceBuffer_ = 0;
  unsigned dynamicVao_ = 0, dynamicVbo_ = 0, dynamicIbo_ = 0;
  unsigned canvasVao_ = 0, canvasVbo_ = 0, canvasIbo_ = 0;
  std::uint64_t frameNumber_ = 0;
  RenderStats stats_;
};

}  // namespace engine::platform
