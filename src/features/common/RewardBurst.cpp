/*
 * Throws a ring of icons outward from the node and fades them, using tweens for the motion and a
 * plain countdown for the state. Play() makes sure the icons exist, resets them and starts the
 * tweens, then sets the timer that Update() runs down. The icons are kept between bursts, so a
 * replay reuses them.
 */
#include "features/common/RewardBurst.h"

#include <cmath>
#include <numbers>

#include "core/UIRes.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Orvane {

// Only a changed count rebuilds the icons, so sprite and iconSize have to be set before the burst
// that first creates them.
void RewardBurst::Build() {
  if (static_cast<int>(icons_.size()) == count) return;
  for (engine::Node* icon : icons_) engine::Node::Destroy(icon);
  icons_.clear();
  for (int i = 0; i < count; ++i) {
    engine::Node* icon = node().CreateChild("Icon" + std::to_string(i));
    auto* rect = engine::ui::RectTransform::Of(*icon);
    rect->SetSizeDelta({iconSize, iconSize});
    auto* image = icon->AddComponent<engine::ui::Image>();
    image->SetSprite(UIRes::LoadSpriteResources(sprite, true));
    image->raycastTarget = false;
    icons_.push_back(icon);
  }
}

void RewardBurst::Play() {
  Build();
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    engine::Node* icon = icons_[i];
    // A replay may start while the last burst still flies, so tweens on the icon and on its image
    // are killed before position, scale and alpha are reset.
    engine::tween::Kill(*icon);
    auto* rect = engine::ui::RectTransform::Of(*icon);
    auto* image = icon->GetComponent<engine::ui::Image>();
    engine::tween::Kill(*image);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    icon->SetLocalScale({0.4f, 0.4f, 0.4f});
    image->color.a = 1.0f;
    // Evenly round the circle, alternately near and far, so the burst reads as a ring of coins.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                        static_cast<float>(icons_.size());
    // With 8 icons and radius 190 the icons stand 45 degrees apart, even ones reaching 190 and odd
    // ones 136.8.
    const float reach = radius * (i % 2 == 0 ? 1.0f : 0.72f);
    engine::ui::AnchorPos(*rect, {std::cos(angle) * reach, std::sin(angle) * reach}, seconds)
        .SetEase(engine::tween::Ease::OutQuad);
    engine::tween::Scale(*icon, 1.0f, seconds * 0.4f).SetEase(engine::tween::Ease::OutBack);
    // Delay and duration add up to the whole burst: at 0.8 s the fade starts at 0.44 s and takes
    // 0.36 s, ending with the flight.
    engine::ui::Fade(*image, 0.0f, seconds * 0.45f).SetDelay(seconds * 0.55f);
  }
  // Sparkles go with the icons when the burst carries an emitter.
  if (auto* sparkles = GetComponent<engine::particles::ParticleEmitter>()) {
    sparkles->Stop(true);
    sparkles->Play();
  }
  left_ = seconds;
  playing_ = true;
}

void RewardBurst::Update() {
  if (!playing_) return;
  left_ -= engine::Time::DeltaTime();
  if (left_ <= 0.0f) playing_ = false;
}

}  // namespace Orvane
