/*
 * Builds render frames from small scenes and inspects the resulting passes and batches without a
 * real graphics device, as the render system gets a null one. The fixture runs an engine with one
 * empty scene and a camera at z = -10, tests add nodes through its helpers, and Frame() turns the
 * scene into passes. The cases cover batching, culling, draw order, billboards and several
 * cameras. The last two follow the drawing switch, which animation players read through static
 * state that must be reset when a render system is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/input/Screen.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Node;
using engine::Vector3;

class RenderFrameBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::Screen::SetSize(540, 960);
    engine_.RegisterScene("R", 0, [](engine::Scene&) {});
    // The scene is loaded and one frame is run before Scene() first dereferences the active scene.
    engine_.LoadScene("R");
    engine_.RunFrame(0.02f);
    Node* cam = Scene().CreateRoot("Main Camera");
    cam->SetPosition({0, 0, -10});
    camera_ = cam->AddComponent<engine::Camera>();
  }
  engine::Scene& Scene() { return *engine_.ActiveScene(); }
  // Mesh::Box() hands out one shared mesh, so renderers added without a mesh argument can fall
  // into the same batch when their material matches too.
  MeshRenderer* Add(Vector3 at, std::shared_ptr<Material> m,
                    std::shared_ptr<const Mesh> mesh = Mesh::Box()) {
    Node* n = Scene().CreateRoot("R");
    n->SetPosition(at);
    return n->AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
  }
  const engine::RenderFrame& Frame() { return system_.BuildFrame(); }

  std::vector<bool> changes_;  // outlives the engine, whose teardown still notifies
  engine::Engine engine_;
  // Declared after engine_, so it is constructed with a live engine and destroyed before it.
  engine::RenderSystem system_{engine_, nullptr};
  engine::Camera* camera_ = nullptr;
  std::shared_ptr<Material> red_ = Material::Create("Red", Color::FromHex(0xFF0000));
  std::shared_ptr<Material> blue_ = Material::Create("Blue", Color::FromHex(0x0000FF));
};

TEST_F(RenderFrameBuilderTest, SameMeshAndMaterialDrawAsOneInstancedBatch) {
  // Ten boxes run from x = -1.5 to x = 1.2 in steps of 0.3, all well inside the view of a camera
  // ten units away.
  for (int i = 0; i < 10; ++i) Add({static_cast<float>(i) * 0.3f - 1.5f, 0, 0}, red_);
  MeshRenderer* tinted = Add({0, 1, 0}, red_);
  engine::MaterialPropertyBlock block;
  block.SetColor(engine::MaterialPropertyBlock::kColor, Color::FromHex(0x00FF00));
  block.SetColor(engine::MaterialPropertyBlock::kEmissionColor, Color{0.5f, 0.5f, 0.5f});
  // The overrides belong to this renderer and leave the shared material alone, so it still joins
  // the batch of the other red boxes and carries its colour and emission as instance data.
  tinted->SetPropertyBlock(block);
  Add({0, -1, 0}, blue_);
  Add({0, -1, 1}, red_, Mesh::Sphere());

  const auto& frame = Frame();
  ASSERT_EQ(frame.passes.size(), 1u);
  const auto& opaque = frame.passes[0].opaque;
  // Red boxes, blue box and red sphere make three batches, as a different mesh or material starts
  // a new one. Their instances add up to 11 + 1 + 1 = 13.
  ASSERT_EQ(opaque.size(), 3u);
  EXPECT_EQ(opaque[0].instances.size(), 11u);
  EXPECT_EQ(opaque[0].instances.back().color, Color::FromHex(0x00FF00));
  EXPECT_EQ(opaque[0].instances.back().emission, (Color{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(opaque[0].instances.front().color, red_->color);
  EXPECT_EQ(frame.CountDraws().drawCalls, 3);
  EXPECT_EQ(frame.CountDraws().instances, 13);
}

TEST_F(RenderFrameBuilderTest, CullsByFrustumAndLayerAndReportsVisibilityChanges) {
  MeshRenderer* front = Add({0, 0, 0}, red_);
  // The camera sits at z = -10 and looks along +z, so z = -20 is ten units behind it.
  MeshRenderer* behind = Add({0, 0, -20}, red_);
  MeshRenderer* aside = Add({0, 0, 0}, red_);
  aside->node().SetLayer(5);
  // Clears bit 5 of the mask, so the node on layer 5 is skipped although it stands in the same
  // place as the visible one.
  camera_->cullingMask = ~(1u << 5);
  auto& changes = changes_;
  engine::Connections watched;
  watched += behind->visibilityChanged.Add([&changes](bool v) { changes.push_back(v); });
  watched += front->visibilityChanged.Add([&changes](bool v) { changes.push_back(v); });

  const auto& frame = Frame();
  ASSERT_EQ(frame.passes[0].opaque.size(), 1u);
  EXPECT_EQ(frame.passes[0].opaque[0].instances.size(), 1u);
  EXPECT_TRUE(front->IsVisible());
  EXPECT_FALSE(behind->IsVisible());
  EXPECT_FALSE(aside->IsVisible());
  // The single event comes from front. The renderer behind the camera was not visible before the
  // frame either, so it has no change to report.
  EXPECT_EQ(changes, std::vector<bool>{true});

  // Moving into view raises true; disabling raises false at once.
  behind->node().SetPosition({0, 0, 3});
  Frame();
  EXPECT_TRUE(behind->IsVisible());
  // No frame is built after this, so the change must come from the deactivation itself.
  front->node().SetActive(false);
  EXPECT_FALSE(front->IsVisible());
  // In order: front came into view, behind came into view, front was disabled.
  EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST_F(RenderFrameBuilderTest, TransparentGoesFarToNearAfterOpaque) {
  auto glass = Material::Create("Glass", Color{1, 1, 1, 0.5f});
  glass->transparent = true;
  auto smoke = Material::Create("Smoke", Color{0, 0, 0, 0.5f});
  smoke->transparent = true;
  Add({0, 0, 0}, glass);
  Add({0, 0, 8}, glass);
  // From the camera at z = -10 the distances are 10 and 18 for the glass and 30 for the smoke, so
  // the smoke has to be drawn first.
  Add({0, 0, 20}, smoke);
  const auto& pass = Frame().passes[0];
  EXPECT_TRUE(pass.opaque.empty());
  ASSERT_EQ(pass.transparent.size(), 2u);
  EXPECT_EQ(pass.transparent[0].material, smoke.get());
  const auto& g = pass.transparent[1].instances;
  ASSERT_EQ(g.size(), 2u);
  // Element (2, 3) of the model matrix is the z translation. Within the glass batch the box at z =
  // 8 comes before the one at z = 0.
  EXPECT_GT(g[0].model.At(2, 3), g[1].model.At(2, 3));
}

TEST_F(RenderFrameBuilderTest, BillboardsFaceTheCameraAndCamerasGoByDepth) {
  Node* fx = Scene().CreateRoot("Fx");
  auto* br = fx->AddComponent<engine::BillboardRenderer>();
  br->billboards.push_back({{0, 0, 0}, {2, 2}, 0, Color::white()});
  Node* second = Scene().CreateRoot("Overlay");
  auto* overlay = second->AddComponent<engine::Camera>();
  // A lower depth is drawn earlier, so the overlay gives pass 0 and the main camera, though
  // created first, gives pass 1.
  overlay->depth = -1.0f;
  overlay->clearFlags = engine::CameraClear::DepthOnly;

  const auto& frame = Frame();
  ASSERT_EQ(frame.passes.size(), 2u);
  EXPECT_EQ(frame.passes[0].clear, engine::CameraClear::DepthOnly);
  const auto& quad = frame.passes[1].dynamic.at(0).vertices;
  ASSERT_EQ(quad.size(), 4u);
  // The camera looks along +z, so the quad lies in the XY plane, 2 × 2 around its centre.
  for (const auto& v : quad) {
    EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(v.position.x), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(v.position.y), 1.0f, 1e-5f);
  }
}

}  // namespace

namespace {

// While nothing is drawn a figure's clip may leave its pose waiting; a frame built for a
// picture shows the pose of now, and drawing again keeps it current.
TEST_F(RenderFrameBuilderTest, AFrameBuiltWhileNothingIsDrawnShowsTheCurrentPose) {
  namespace anim = engine::animation;
  auto clip = std::make_shared<anim::AnimationClip>();
  clip->name = "slide";
  clip->length = 1.0f;
  clip->loop = false;
  anim::TransformTrack track;
  track.path = "Part";
  // The part slides from x = 0 to x = 2 in one second, so its x is twice the elapsed time.
  track.position = {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}};
  clip->tracks.push_back(track);
  Node* figure = Scene().CreateRoot("Figure");
  Node* part = figure->CreateChild("Part");
  part->AddComponent<MeshRenderer>(Mesh::Box(), red_);
  auto* player = figure->AddComponent<anim::AnimationPlayer>();
  player->AddClip(clip);
  // Lets the player put off posing while the scene is unseen, which the drawing switch below
  // brings about.
  player->SetPoseOnlyShown(true);

  system_.SetDrawing(false);
  EXPECT_TRUE(anim::AnimationPlayer::SceneUnseen());
  engine_.RunFrame(0.25f);
  EXPECT_TRUE(player->PoseWaiting());
  // Building the frame applies the waiting pose before the model matrices are read. At 0.25 s the
  // part is at x = 0.5.
  const auto& frame = Frame();
  EXPECT_FALSE(player->PoseWaiting());
  ASSERT_EQ(frame.passes[0].opaque.size(), 1u);
  EXPECT_EQ(frame.passes[0].opaque[0].instances[0].model.MultiplyPoint3x4({0, 0, 0}),
            (Vector3{0.5f, 0, 0}));

  engine_.RunFrame(0.25f);
  // This frame ran unseen as well. Turning drawing on must bring the pose up to 0.5 s, x = 1,
  // without another frame being run or built.
  system_.SetDrawing(true);
  EXPECT_FALSE(anim::AnimationPlayer::SceneUnseen());
  EXPECT_EQ(part->LocalPosition(), (Vector3{1.0f, 0, 0}));
  engine_.RunFrame(0.25f);
  EXPECT_FALSE(player->PoseWaiting());
  // With drawing on, the frame poses the part itself: 0.75 s gives x = 1.5.
  EXPECT_EQ(part->LocalPosition(), (Vector3{1.5f, 0, 0}));
}

// A render system that goes while drawing nothing leaves no pose waiting behind it.
TEST(RenderSystemTest, ARenderSystemThatGoesLeavesTheSceneSeen) {
  engine::Engine eng;
  {
    // The inner scope destroys the system while drawing is still off. Without a reset at that
    // point the static state would stay set for later users in the process.
    engine::RenderSystem system(eng, nullptr);
    system.SetDrawing(false);
    EXPECT_TRUE(engine::animation::AnimationPlayer::SceneUnseen());
  }
  EXPECT_FALSE(engine::animation::AnimationPlayer::SceneUnseen());
}

}  // namespace
