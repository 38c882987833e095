/*
 * Checks small visual components one at a time: a glowing material, a flip book of sprites, the
 * choice of model by device tier, a turning sign and a scaled particle player. Each test builds
 * its own nodes in the active scene, sets the component's fields by hand, runs game time and reads
 * the result from the node, image or renderer it drives. Long stretches of time go through Advance
 * in short frames, while the flash test hands its larger steps straight to Frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "SceneFixture.h"
#include "data/Utils.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "scene/effects/ImageAnimation.h"
#include "scene/effects/LodObject.h"
#include "scene/effects/MatFlash.h"
#include "scene/effects/ParticlePlayControll.h"
#include "scene/effects/RotateHelper.h"

namespace {

class EffectPiecesTest : public scene_test::SceneFixture {
 protected:
  engine::Node* Root(const std::string& name) {
    return harness.GetEngine().ActiveScene()->CreateRoot(name);
  }
  // Game time in frames of at most 1/50 s.
  void Advance(float seconds) {
    // 0.21 s becomes ten frames of 0.02 s and one of about 0.01 s. The small threshold keeps
    // rounding left over from the subtractions from adding one more, almost empty frame.
    for (; seconds > 1e-6f; seconds -= 0.02f) Frame(std::min(seconds, 0.02f));
  }
  void TearDown() override {
    // The tier is a static shared by the whole program, so it goes back to 0 or the last tier
    // tried would leak into later tests.
    Orvane::Utils::PhoneType = 0;
    SceneFixture::TearDown();
  }
};

TEST_F(EffectPiecesTest, AFlashingModelGlowsUpToSevenTimesItsEmissionAndBackThenRestores) {
  engine::Node* model = Root("Model");
  auto material = std::make_shared<engine::Material>();
  material->emission = {0.1f, 0.2f, 0.05f, 1.0f};
  auto* renderer = model->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), material);
  auto* flash = model->AddComponent<Orvane::MatFlash>();
  Frame(0.01f);
  auto emission = [&] {
    // The glow is read from the renderer's property block, not from the material.
    return renderer->PropertyBlock().GetColor(engine::MaterialPropertyBlock::kEmissionColor);
  };
  flash->Play();
  // A quarter of the way up, at the top, and back down at the end of the cycle.
  struct Step {
    float seconds;
    float factor;
  };
  // The factor climbs from 0 to 7 in half a second and falls back in the next half. The last step
  // stops at 0.99 s, just short of the new cycle, where 7 × 0.01 / 0.5 = 0.14 is left. At the top,
  // green is 0.2 × 7 = 1.4.
  for (const Step s :
       {Step{0.25f, 3.5f}, Step{0.25f, 7.0f}, Step{0.25f, 3.5f}, Step{0.24f, 0.14f}}) {
    Frame(s.seconds);
    EXPECT_NEAR(emission().g, 0.2f * s.factor, 0.02f) << s.factor;
  }
  // Stopping brings back the plain emission, factor 1, not the nearly dark value the cycle had
  // reached.
  flash->Stop();
  EXPECT_NEAR(emission().r, 0.1f, 1e-5f);
  EXPECT_NEAR(emission().g, 0.2f, 1e-5f);
  EXPECT_FALSE(flash->Playing());
}

TEST_F(EffectPiecesTest, AFlipBookStepsAtItsRateWrapsWhenLoopingAndStopsOtherwise) {
  engine::Node* holder = Root("Flip");
  auto* image = holder->AddComponent<engine::ui::Image>();
  auto* flip = holder->AddComponent<Orvane::ImageAnimation>();
  flip->image = image;
  flip->playOnAwake = false;
  Orvane::ImageAnimation::Clip clip{"spin", {}};
  for (const char* name : {"a", "b", "c"}) {
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = name;
    clip.sprites.push_back(sprite);
  }
  flip->animations.push_back(clip);
  flip->frameRate = 10.0f;

  // Three frames in 0.6 s: each lasts 0.2 s, from the first.
  flip->isLoop = false;
  flip->Play("spin", 0.6f);
  // At 10 frames a second the three sprites would take 0.3 s; stretching them to 0.6 s halves the
  // speed.
  EXPECT_FLOAT_EQ(flip->speed, 0.5f);
  EXPECT_EQ(image->SpriteName(), "a");
  // The extra hundredth puts the check just past the change at 0.2 s, clear of rounding.
  Advance(0.21f);
  EXPECT_EQ(image->SpriteName(), "b");
  Advance(0.2f);
  EXPECT_EQ(image->SpriteName(), "c");
  // 0.81 s in all is past the clip's 0.6 s, so without looping the last sprite stays and playing
  // ends.
  Advance(0.4f);
  EXPECT_EQ(image->SpriteName(), "c");
  EXPECT_FALSE(flip->Playing());

  flip->isLoop = true;
  flip->PlayTween();
  Advance(0.61f);
  EXPECT_EQ(image->SpriteName(), "a");
  EXPECT_TRUE(flip->Playing());
  // Asking for the clip that plays already changes nothing.
  const int frame = flip->Frame();
  flip->Play("spin");
  EXPECT_EQ(flip->Frame(), frame);
}

TEST_F(EffectPiecesTest, TheDeviceTierPicksOneVersionOfAModelAndSwitchesCostlyPartsOff) {
  struct Case {
    int tier;
    const char* shown;
    bool costlyOn;
  };
  for (const Case c : {Case{0, "High", true}, Case{1, "Media", true}, Case{2, "Low", false}}) {
    // Set before the components exist, so they find the tier in place on their first frame.
    Orvane::Utils::PhoneType = c.tier;
    engine::Node* model = Root("Model" + std::to_string(c.tier));
    auto* lod = model->AddComponent<Orvane::LodObject>();
    lod->high = model->CreateChild("High");
    lod->media = model->CreateChild("Media");
    lod->low = model->CreateChild("Low");
    auto* sparks = model->CreateChild("Sparks")->AddComponent<engine::particles::ParticleEmitter>();
    model->AddComponent<Orvane::LodCompment>()->lo = sparks;
    Frame(0.01f);
    for (engine::Node* version : {lod->high, lod->media, lod->low})
      EXPECT_EQ(version->ActiveSelf(), version->Name() == c.shown) << c.tier << version->Name();
    // The costly part stays on for the middle tier too; only tier 2 switches it off.
    EXPECT_EQ(sparks->Enabled(), c.costlyOn) << c.tier;
  }
}

TEST_F(EffectPiecesTest, ARotateHelperTurnsByItsRotationEveryDurationForEver) {
  engine::Node* sign = Root("Sign");
  auto* spin = sign->AddComponent<Orvane::RotateHelper>();
  spin->duration = 2.0f;
  spin->rotation = {0, 90, 0};
  spin->PlayRotate();
  Advance(1.0f);
  EXPECT_NEAR(sign->LocalEulerAngles().y, 45.0f, 0.5f);
  Advance(2.0f);
  // After 3 s the sign is halfway through its second round. It reads 45 degrees again, not 135,
  // because each round begins from the starting angle.
  EXPECT_NEAR(sign->LocalEulerAngles().y, 45.0f, 0.5f);
}

TEST_F(EffectPiecesTest, ScalingAParticlePlayerTwiceScalesFromTheFirstScale) {
  engine::Node* burst = Root("Burst");
  engine::Node* emitter = burst->CreateChild("Emitter");
  emitter->SetLocalScale({0.5f, 0.5f, 0.5f});
  emitter->AddComponent<engine::particles::ParticleEmitter>();
  auto* player = burst->AddComponent<Orvane::ParticlePlayControll>();
  player->SetScale(20.0f);
  player->SetScale(20.0f);
  // 0.5 × 20 = 10. Scaling from the current value instead would give 200 after the second call.
  EXPECT_FLOAT_EQ(emitter->LocalScale().x, 10.0f);
}

}  // namespace
