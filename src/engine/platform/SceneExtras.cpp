/*
 * Adds world-space texts, particles and trails to one camera's pass. The entry point walks the
 * component registries, skips what is empty, on an unseen layer or under a canvas, and turns the
 * rest into labels or dynamic batches. Geometry is built on the CPU for this camera's axes and eye
 * position, so it holds for this pass only. The dynamic batches are finally sorted far to near.
 */
#include "engine/platform/SceneExtras.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/platform/SoftDisc.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMesh.h"

namespace engine::platform {

namespace {

// Batches keep a pointer to this material, so it is a static built on first use and outlives them.
const Material& ParticleMaterial() {
  static const Material m = [] {
    Material mat;
    mat.name = "Particle";
    mat.unlit = true;
    mat.transparent = true;
    mat.texture = SoftDiscTexture();
    return mat;
  }();
  return m;
}

const Material& TrailMaterial() {
  static const Material m = [] {
    Material mat;
    mat.name = "Trail";
    mat.unlit = true;
    mat.transparent = true;
    return mat;
  }();
  return m;
}

// r and u are half extents from the centre c, and v runs downwards, so the top edge has v 0.
// Indices are offset by the vertices already present: the second quad starts at 4 and adds 4, 5,
// 6, 4, 6, 7.
void AddQuad(DynamicBatch& b, Vector3 c, Vector3 r, Vector3 u, Color color) {
  const auto base = static_cast<std::uint32_t>(b.vertices.size());
  b.vertices.push_back({c - r - u, {0, 1}, color});
  b.vertices.push_back({c + r - u, {1, 1}, color});
  b.vertices.push_back({c + r + u, {1, 0}, color});
  b.vertices.push_back({c - r + u, {0, 0}, color});
  b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddText(const ui::TextMesh& tm, Vector3 right, Vector3 up, CameraPass& pass) {
  LabelDraw d;
  for (const auto& run : tm.Runs()) d.text += run.text;
  d.color = tm.color;
  d.position = tm.node().Position();
  d.right = right;
  d.up = up;
  // World height follows the node's vertical scale: font size 20, character size 0.1 and scale 2
  // give 4.
  d.height = static_cast<float>(tm.fontSize) * tm.characterSize * tm.node().LossyScale().y;
  d.distance = Vector3::Distance(pass.eye, d.position);
  pass.labels.push_back(std::move(d));
}

void AddParticles(const particles::ParticleEmitter& e, Vector3 right, Vector3 up,
                  CameraPass& pass) {
  // The reference stays valid only while no other batch is appended to the pass.
  DynamicBatch& b = pass.dynamic.emplace_back();
  b.material = &ParticleMaterial();
  for (const auto& p : e.Particles()) {
    const float rad = p.rotation * 3.14159265f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Rotates the camera axes in the view plane: at 90 degrees r points along up and u along minus
    // right. Half the size is used because the quad extends both ways from its centre.
    const Vector3 r = (right * cs + up * sn) * (p.size * 0.5f);
    const Vector3 u = (up * cs - right * sn) * (p.size * 0.5f);
    AddQuad(b, p.position, r, u, p.color);
    // The whole emitter sorts as one batch, by its farthest particle.
    b.distance = std::max(b.distance, Vector3::Distance(pass.eye, p.position));
  }
}

// Builds a ribbon with two vertices per point, so that neighbouring points share an edge.
void AddTrail(const particles::Trail& t, CameraPass& pass) {
  const auto& pts = t.Points();
  DynamicBatch& b = pass.dynamic.emplace_back();
  b.material = &TrailMaterial();
  const float width = t.WorldWidth();
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // Neighbours are clamped at the ends, so the first and last points use their single adjoining
    // segment as direction.
    const Vector3 next = pts[std::min(i + 1, pts.size() - 1)].position;
    const Vector3 prev = pts[i == 0 ? 0 : i - 1].position;
    // Falls from 1 to 0 with age: time 2 and age 0.5 give 0.75, which scales both width and alpha.
    // A time of zero or less means no fading.
    const float life = t.time > 0.0f ? std::clamp(1.0f - pts[i].age / t.time, 0.0f, 1.0f) : 1.0f;
    // Perpendicular to both the ribbon and the line to the eye, which turns the flat side to the
    // camera.
    const Vector3 side = Vector3::Cross(next - prev, pass.eye - pts[i].position).Normalized() *
                         (width * 0.5f * life);
    const Color c{t.color.r, t.color.g, t.color.b, t.color.a * life};
    b.vertices.push_back({pts[i].position - side, {0, 0}, c});
    b.vertices.push_back({pts[i].position + side, {1, 0}, c});
    b.distance = std::max(b.distance, Vector3::Distance(pass.eye, pts[i].position));
    if (i + 1 < pts.size()) {
      // Point i owns vertices 2i and 2i + 1; i = 1 gives 2, 3, 5, 2, 5, 4.
      const auto k = static_cast<std::uint32_t>(i * 2);
      b.indices.insert(b.indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
  }
}

// Canvases draw their own effects (ui::CanvasParticles), in screen space.
bool UnderCanvas(const Node& node) {
  // Starts at the node itself, so a canvas on the same node counts too.
  for (const Node* n = &node; n != nullptr; n = n->Parent())
    if (n->GetComponent<ui::Canvas>()) return true;
  return false;
}

// Drawn by this camera: on a layer it sees and not part of a canvas.
bool InScene(const Component& c, const Camera& camera) {
  return camera.SeesLayer(c.node().Layer()) && !UnderCanvas(c.node());
}

}  // namespace

void AddSceneExtras(const Camera& camera, CameraPass& pass) {
  const Vector3 right = camera.node().Right(), up = camera.node().Up();
  // The registries hold exactly the enabled ones on live, active nodes.
  for (const ui::TextMesh* tm : ComponentRegistry<ui::TextMesh>::All())
    if (!tm->GetText().empty() && InScene(*tm, camera)) AddText(*tm, right, up, pass);
  for (const particles::ParticleEmitter* e : ComponentRegistry<particles::ParticleEmitter>::All())
    if (e->ParticleCount() > 0 && InScene(*e, camera)) AddParticles(*e, right, up, pass);
  for (const particles::Trail* t : ComponentRegistry<particles::Trail>::All())
    if (t->Points().size() >= 2 && InScene(*t, camera)) AddTrail(*t, pass);
  // Transparent batches blend correctly only over what lies behind them, so the farthest goes
  // first; equal distances keep their order.
  std::stable_sort(
      pass.dynamic.begin(), pass.dynamic.end(),
      [](const DynamicBatch& a, const DynamicBatch& b) { return a.distance > b.distance; });
}

}  // namespace engine::platform
