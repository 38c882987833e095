/*
 * Shows the privacy dialog at the start if no consent is stored, then checks the store each frame
 * and loads the main scene once the key exists.
 */
#include "game/StartLoading.h"

#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Storage.h"
#include "services/SystemUtils.h"

namespace Orvane {

namespace {

// The key's presence counts as consent; its value is not read.
bool HasConsent() { return engine::Storage::Current().Has(SystemUtils::kPrivacyKey); }

}  // namespace

void StartLoading::Start() {
  if (!HasConsent()) SystemUtils::Instance().ShowPrivacy();
}

void StartLoading::Update() {
  if (loaded || !HasConsent()) return;
  // Set before the load so that later frames do not request the scene again.
  loaded = true;
  engine::Engine::Current().LoadScene(kMainSceneIndex);
}

}  // namespace Orvane
