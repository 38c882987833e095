#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace content {

// Adds a child drawing `mesh` in `color`, placed by position, scale and Euler angles.
engine::Node* AddPart(engine::Node& parent, std::string name,
                      const std::shared_ptr<const engine::Mesh>& mesh, engine::Color color,
                      engine::Vector3 position, engine::Vector3 scale,
                      engine::Vector3 euler = engine::Vector3::zero());

// A soft round shadow on the ground under a model (a flat translucent disc).
void AddShadow(engine::Node& parent, float diameter);

// The harbour's models, each a small tree of primitives in the palette's colours, built
// around its own origin on the ground (y = 0), facing +z.
std::unique_ptr<engine::Node> MakeSea();
std::unique_ptr<engine::Node> MakeLand();
std::unique_ptr<engine::Node> MakePier(float length);
std::unique_ptr<engine::Node> MakeBoat(engine::Color stripe);
// A visitor in one of the six looks (0..5).
std::unique_ptr<engine::Node> MakeVisitor(int look);
std::unique_ptr<engine::Node> MakeCarousel();
std::unique_ptr<engine::Node> MakeTree(float height);
std::unique_ptr<engine::Node> MakeBooth(engine::Color roof);

// The boat hull: a custom mesh with a pointed bow, white with a flat deck.
std::shared_ptr<const engine::Mesh> HullMesh();

}  // namespace content
