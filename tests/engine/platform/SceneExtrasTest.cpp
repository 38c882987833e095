/*
 * Checks which particles, trails and text labels are gathered into a camera's pass. A single scene
 * is changed step by step, by activity, enabled state, layer and destruction, and the pass is
 * collected again after each change.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/platform/SceneExtras.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextMesh.h"

namespace {

class SceneExtrasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Extras", 0, [](engine::Scene&) {});
    engine_.LoadScene("Extras");
    engine_.RunFrame(0.02f);
    camera_ = engine_.ActiveScene()->CreateRoot("Camera")->AddComponent<engine::Camera>();
  }
  // Each call starts from an empty pass, so the counts reflect the current state and do not add up
  // between checks.
  engine::CameraPass Pass() {
    engine::CameraPass pass;
    engine::platform::AddSceneExtras(*camera_, pass);
    return pass;
  }
  engine::Engine engine_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(SceneExtrasTest, OnlyEnabledExtrasOnActiveNodesOnSeenLayersAreDrawn) {
  engine::Node* group = engine_.ActiveScene()->CreateRoot("Group");
  engine::particles::EmitterSettings s;
  s.rateOverTime = 100.0f;
  auto* emitter =
      group->CreateChild("Emitter")->AddComponent<engine::particles::ParticleEmitter>(s);
  auto* label = group->CreateChild("Label")->AddComponent<engine::ui::TextMesh>();
  auto* trail = group->CreateChild("Trail")->AddComponent<engine::particles::Trail>();
  engine_.RunFrame(0.1f);
  // The trail needs movement between frames to have something to draw, so its node is shifted
  // before the second frame.
  trail->node().SetLocalPosition({0, 0, 5});
  engine_.RunFrame(0.1f);
  EXPECT_EQ(Pass().dynamic.size(), 2u) << "the particles and the trail";
  EXPECT_TRUE(Pass().labels.empty()) << "an empty label draws nothing";
  label->SetText("3/12");
  EXPECT_EQ(Pass().labels.size(), 1u);
  group->SetActive(false);
  EXPECT_TRUE(Pass().dynamic.empty());
  EXPECT_TRUE(Pass().labels.empty());
  group->SetActive(true);
  engine_.RunFrame(0.1f);
  // The trail is moved again after the group is reactivated, so that it has a ribbon when the
  // emitter is switched off and should be the one dynamic item left.
  trail->node().SetLocalPosition({0, 0, 10});
  engine_.RunFrame(0.1f);
  emitter->SetEnabled(false);
  EXPECT_EQ(Pass().dynamic.size(), 1u);
  label->node().SetLayer(5);
  // The mask has every bit set except the label's layer, so the label is still active and has text
  // but this camera skips it.
  camera_->cullingMask = ~(1u << 5);
  EXPECT_TRUE(Pass().labels.empty());
  engine::Node::Destroy(group);
  // A frame runs after Destroy before the pass is collected; the component pointers above must not
  // be used from here on.
  engine_.RunFrame(0.02f);
  EXPECT_TRUE(Pass().dynamic.empty());
}

}  // namespace
