/*
 * Turns the registered cameras, renderers, billboards and ribbons into a RenderFrame of draw
 * lists. Build snapshots the renderers, runs BuildPass for each camera in depth order, and only
 * then reports visibility. The passes share `seen_`, which runs parallel to `renderers_`, so one
 * camera's sighting is enough to make a renderer visible. Within a pass, renderers are culled and
 * batched first, then the camera-facing geometry is expanded, and the extension runs before the
 * labels are sorted. The frame's canvas is left untouched apart from being counted in CountDraws.
 */
#include "engine/render/RenderFrameBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/BillboardRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Distance is positive on the inner side, and is a true length only once (a, b, c) has unit
// length.
struct Plane {
  float a, b, c, d;
  float Distance(Vector3 p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// The six clip planes of a view-projection matrix, normalised, facing inwards.
std::array<Plane, 6> FrustumPlanes(const Matrix4x4& m) {
  std::array<Plane, 6> out{};
  auto row = [&](int r) {
    return std::array<float, 4>{m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)};
  };
  const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const std::array<float, 4>* rows[3] = {&r0, &r1, &r2};
  int k = 0;
  for (int i = 0; i < 3; ++i) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so each limit is the fourth
    // row plus or minus one other row: w + x >= 0 is the left plane, w - x >= 0 the right.
    for (float sign : {1.0f, -1.0f}) {
      const auto& r = *rows[i];
      Plane p{r3[0] + sign * r[0], r3[1] + sign * r[1], r3[2] + sign * r[2], r3[3] + sign * r[3]};
      const float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
      // Unit length makes Distance comparable with a sphere's radius in world units.
      if (len > 0.0f) p = {p.a / len, p.b / len, p.c / len, p.d / len};
      out[static_cast<std::size_t>(k++)] = p;
    }
  }
  return out;
}

// Returns the longest of the three axis columns, so a sphere scaled by it still covers an unevenly
// scaled mesh: scales of 1, 3 and 2 give 3.
float MaxScale(const Matrix4x4& m) {
  float s = 0.0f;
  for (int c = 0; c < 3; ++c)
    s = std::max(
        s, std::sqrt(m.At(0, c) * m.At(0, c) + m.At(1, c) * m.At(1, c) + m.At(2, c) * m.At(2, c)));
  return s;
}

const Material& DefaultBillboardMaterial() {
  // Static because batches keep a raw pointer to it after the build has finished.
  static const Material m = [] {
    Material x;
    x.name = "Billboard";
    x.unlit = true;
    x.transparent = true;
    return x;
  }();
  return m;
}

void AddCameraQuad(DynamicBatch& batch, Vector3 centre, Vector3 right, Vector3 up, Vector2 size,
                   float rotationDeg, Color color) {
  const float rad = rotationDeg * 3.14159265f / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  // Both axes turn by the same angle, so the quad stays in the camera's plane: at 90 degrees its
  // width runs along `up` and its height along minus `right`. Halving the size gives offsets from
  // the centre.
  const Vector3 r = (right * cs + up * sn) * (size.x * 0.5f);
  const Vector3 u = (up * cs - right * sn) * (size.y * 0.5f);
  const auto base = static_cast<std::uint32_t>(batch.vertices.size());
  // The v coordinate is 1 along the bottom edge and 0 along the top.
  batch.vertices.push_back({centre - r - u, {0, 1}, color});
  batch.vertices.push_back({centre + r - u, {1, 1}, color});
  batch.vertices.push_back({centre + r + u, {1, 0}, color});
  batch.vertices.push_back({centre - r + u, {0, 0}, color});
  batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

RenderStats RenderFrame::CountDraws() const {
  RenderStats s;
  for (const auto& pass : passes) {
    for (const auto* list : {&pass.opaque, &pass.transparent}) {
      for (const auto& b : *list) {
        ++s.drawCalls;
        s.instances += static_cast<int>(b.instances.size());
        // Ten instances of the 12-triangle box count as one draw, ten instances and 120 triangles.
        // The mesh is dereferenced here, so it must still be alive.
        s.triangles += static_cast<std::int64_t>(b.mesh->TriangleCount() * b.instances.size());
      }
    }
    for (const auto& d : pass.dynamic) {
      ++s.drawCalls;
      s.triangles += static_cast<std::int64_t>(d.indices.size() / 3);
    }
    s.drawCalls += static_cast<int>(pass.labels.size());
  }
  s.drawCalls += static_cast<int>(canvas.Commands().size());
  return s;
}

void RenderFrameBuilder::Build(RenderFrame& frame, int width, int height) {
  frame.width = std::max(width, 1);
  frame.height = std::max(height, 1);
  frame.passes.clear();
  if (const Light* light = Light::Main()) {
    frame.light.direction = light->Direction();
    frame.light.color = light->color;
    frame.light.intensity = light->intensity;
    frame.light.ambient = light->ambient;
    frame.light.softness = light->softness;
  } else {
    // The frame is reused, so without this reset the last light would linger after being disabled.
    frame.light = LightState{};
  }

  // A copy, because the handlers notified below may change the registry during the loop. The
  // passes use its pointers without a lookup, so the registry must not change before they are
  // done.
  renderers_ = ComponentRegistry<MeshRenderer>::All();
  seen_.assign(renderers_.size(), 0);

  std::vector<Camera*> cameras = ComponentRegistry<Camera>::All();
  // A stable sort on a copy: cameras of equal depth keep their registry order, and the registry
  // itself is not reordered.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : cameras) BuildPass(frame, *camera);

  // Notifications last: a handler may enable or disable renderers, so once the registry has
  // changed each renderer is looked up before it is told; until then all are current.
  const std::uint64_t version = ComponentRegistry<MeshRenderer>::Version();
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (ComponentRegistry<MeshRenderer>::Version() != version) {
      const auto& live = ComponentRegistry<MeshRenderer>::All();
      // The old pointer is only compared, so a renderer that has gone is never touched. One that a
      // handler disabled was already told by its OnDisable, and one newly enabled waits for the
      // next build.
      if (std::find(live.begin(), live.end(), renderers_[i]) == live.end()) continue;
    }
    renderers_[i]->SetVisibleFromFrame(seen_[i] != 0);
  }
}

void RenderFrameBuilder::BuildPass(RenderFrame& frame, const Camera& camera) {
  CameraPass& pass = frame.passes.emplace_back();
  pass.view = camera.WorldToCameraMatrix();
  pass.projection = camera.ProjectionMatrix();
  pass.eye = camera.node().Position();
  pass.viewportX = static_cast<int>(std::lround(camera.rect.x * static_cast<float>(frame.width)));
  pass.viewportY = static_cast<int>(std::lround(camera.rect.y * static_cast<float>(frame.height)));
  pass.viewportWidth = camera.PixelWidth();
  pass.viewportHeight = camera.PixelHeight();
  pass.clear = camera.clearFlags;
  pass.background = camera.backgroundColor;
  pass.drawOverCanvas = camera.drawOverCanvas;

  // The product maps world space to clip space, so the planes come out in world space, where the
  // bounding spheres are tested.
  const auto planes = FrustumPlanes(pass.projection * pass.view);
  const Vector3 eye = pass.eye;
  const Vector3 camRight = camera.node().Right();
  const Vector3 camUp = camera.node().Up();

  // The stored positions refer to this pass's lists only.
  batchIndex_.clear();
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    const MeshRenderer* r = renderers_[i];
    const Mesh* mesh = r->GetMesh().get();
    const Material* material = r->GetMaterial().get();
    // This check also guarantees that each batch has a mesh and a material, which CountDraws
    // relies on.
    if (!mesh || !material || !camera.SeesLayer(r->node().Layer())) continue;
    const Matrix4x4& model = r->node().LocalToWorld();
    const Vector3 centre = model.MultiplyPoint3x4(mesh->BoundsCenter());
    const float radius = mesh->BoundingRadius() * MaxScale(model);
    bool inside = true;
    for (const Plane& p : planes) {
      // Culled only when the whole sphere is beyond one plane: with radius 2, a distance of -1.5
      // stays and -2.5 goes. A sphere near a frustum corner may pass though out of view, which
      // costs a draw but loses nothing.
      if (p.Distance(centre) < -radius) {
        inside = false;
        break;
      }
    }
    if (!inside) continue;
    seen_[i] = 1;

    // Starts from the material's colours; TryGetColor leaves them alone where the block has no
    // override. Colours travel per instance and are not in the batch key, so tinted renderers
    // still share a draw.
    MeshInstance inst{model, material->color, material->emission};
    const auto& block = r->PropertyBlock();
    if (!block.IsEmpty()) {
      block.TryGetColor(MaterialPropertyBlock::kColor, inst.color);
      block.TryGetColor(MaterialPropertyBlock::kEmissionColor, inst.emission);
    }
    const float distance = Vector3::Distance(eye, centre);
    auto& list = material->transparent ? pass.transparent : pass.opaque;
    // Stores an index, not a pointer, because the list may reallocate as it grows. The key
    // contains the material, whose flag chose the list, so an index is never looked up in the
    // wrong one.
    auto [it, added] = batchIndex_.try_emplace(BatchKey{mesh, material}, list.size());
    if (added) {
      MeshBatch& b = list.emplace_back();
      b.mesh = mesh;
      b.material = material;
    }
    MeshBatch& batch = list[it->second];
    batch.instances.push_back(inst);
    batch.distance = std::max(batch.distance, distance);
  }
  for (auto& b : pass.transparent) {
    // Blending needs the farther instances drawn first within a batch too. The model origins, held
    // in the fourth column, are compared by squared distance, which gives the same order without
    // roots.
    std::sort(b.instances.begin(), b.instances.end(),
              [&](const MeshInstance& x, const MeshInstance& y) {
                const Vector3 px{x.model.At(0, 3), x.model.At(1, 3), x.model.At(2, 3)};
                const Vector3 py{y.model.At(0, 3), y.model.At(1, 3), y.model.At(2, 3)};
                return (px - eye).SqrMagnitude() > (py - eye).SqrMagnitude();
              });
  }
  std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                   [](const MeshBatch& a, const MeshBatch& b) { return a.distance > b.distance; });

  for (const BillboardRenderer* br : ComponentRegistry<BillboardRenderer>::All()) {
    // Billboards and ribbons are filtered by layer alone, with no frustum test.
    if (br->billboards.empty() || !camera.SeesLayer(br->node().Layer())) continue;
    DynamicBatch& batch = pass.dynamic.emplace_back();
    batch.material = br->material ? br->material.get() : &DefaultBillboardMaterial();
    const Matrix4x4& model = br->node().LocalToWorld();
    for (const Billboard& b : br->billboards) {
      // The node's transform moves only the position; size and rotation are used as given.
      const Vector3 at = br->worldSpace ? b.position : model.MultiplyPoint3x4(b.position);
      batch.distance = std::max(batch.distance, Vector3::Distance(eye, at));
      AddCameraQuad(batch, at, camRight, camUp, b.size, b.rotation, b.color);
    }
  }
  for (const RibbonRenderer* rr : ComponentRegistry<RibbonRenderer>::All()) {
    // One point has no direction, and would make `count - 1` below zero.
    if (rr->points.size() < 2 || !camera.SeesLayer(rr->node().Layer())) continue;
    DynamicBatch& batch = pass.dynamic.emplace_back();
    batch.material = rr->material ? rr->material.get() : &DefaultBillboardMaterial();
    const auto count = rr->points.size();
    for (std::size_t i = 0; i < count; ++i) {
      const RibbonPoint& p = rr->points[i];
      // Neighbours are clamped at the ends, so the first and last points take the direction of
      // their single segment.
      const Vector3 next = rr->points[std::min(i + 1, count - 1)].position;
      const Vector3 prev = rr->points[i == 0 ? 0 : i - 1].position;
      // Perpendicular to both the path and the line of sight, which turns the strip's flat side to
      // the eye. Points are taken as world positions.
      Vector3 side = Vector3::Cross(next - prev, eye - p.position).Normalized() * (p.width * 0.5f);
      const float v = static_cast<float>(i) / static_cast<float>(count - 1);
      batch.vertices.push_back({p.position - side, {0, v}, p.color});
      batch.vertices.push_back({p.position + side, {1, v}, p.color});
      batch.distance = std::max(batch.distance, Vector3::Distance(eye, p.position));
      if (i + 1 < count) {
        // Point i owns vertices 2i and 2i + 1, so the segment from point 1 to point 2 uses {2, 3,
        // 5, 2, 5, 4}.
        const auto b = static_cast<std::uint32_t>(i * 2);
        batch.indices.insert(batch.indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
      }
    }
  }
  std::stable_sort(
      pass.dynamic.begin(), pass.dynamic.end(),
      [](const DynamicBatch& a, const DynamicBatch& b) { return a.distance > b.distance; });

  // Labels are sorted afterwards, but batches the extension appends to the other lists stay where
  // it puts them.
  if (passExtension) passExtension(camera, pass);
  std::stable_sort(pass.labels.begin(), pass.labels.end(),
                   [](const LabelDraw& a, const LabelDraw& b) { return a.distance > b.distance; });
}

}  // namespace engine
