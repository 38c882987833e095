/*
 * Plays a named effect through a SoundSource kept for that name under one holder node in the
 * persistent scene, so the clip is loaded on the first play and reused afterwards.
 */
#include "features/common/FeatureSound.h"

#include <string>

#include "data/GameData.h"
#include "data/SettingData.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Orvane {

namespace {

constexpr const char* kHolder = "FeatureSounds";

}  // namespace

void PlayFeatureSound(std::string_view name) {
  // Read on each call: switching sound off silences later requests, while a source already playing
  // is not stopped here.
  if (!GameData::Instance().UserGameSetting().Sound) return;
  engine::Scene& scene = engine::Engine::Current().PersistentScene();
  engine::Node* holder = scene.Find(kHolder);
  if (!holder) holder = scene.CreateRoot(kHolder);
  // One source per sound: a sound played again restarts instead of stacking up.
  engine::Node* node = holder->Find(name);
  engine::audio::SoundSource* source = nullptr;
  if (node) {
    source = node->GetComponent<engine::audio::SoundSource>();
  } else {
    node = holder->CreateChild(std::string(name));
    source = node->AddComponent<engine::audio::SoundSource>();
    source->SetSpatial(false);
    source->SetClip(engine::audio::Mixer::Current().LoadClip(name));
  }
  // A node found without a SoundSource stays silent, since a source is added only together with
  // its node.
  if (source) source->Play();
}

}  // namespace Orvane
