/*
 * Builds and runs the countdown screen that stands in for a video. Create assembles the canvas,
 * the labels and the close button, then adds the component that counts down in Update. Running out
 * of time and pressing the button both lead to End, which removes the overlay and passes the
 * outcome to the callback.
 */
#include "services/ads/AdVideoOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/ui/UIBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvane {

namespace {

// Above every panel of the game.
constexpr int kOverlaySortingOrder = 30000;

}  // namespace

AdVideoOverlay* AdVideoOverlay::Create(float seconds, std::function<void(bool)> onEnd) {
  engine::Node* root = engine::Engine::Current().PersistentScene().CreateRoot("AdVideo");
  engine::ui::RectTransform::Of(*root);
  root->AddComponent<engine::ui::Canvas>()->sortingOrder = kOverlaySortingOrder;
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  scaler->referenceResolution = {1080.0f, 1920.0f};
  scaler->matchWidthOrHeight = 0.5f;

  // The backdrop takes every pointer hit, so nothing below reacts while the video plays.
  UIBuilder::Image(*UIBuilder::Fill(*root, "Backdrop"), engine::Color{0.05f, 0.07f, 0.12f, 0.96f});
  engine::Node* title =
      UIBuilder::Child(*root, "Title", {0.5f, 0.5f}, {0.0f, 160.0f}, {900.0f, 140.0f});
  UIBuilder::Label(*title, "广告视频 Video ad", 72, engine::Color::white());
  engine::Node* count =
      UIBuilder::Child(*root, "Countdown", {0.5f, 0.5f}, {0.0f, -40.0f}, {600.0f, 200.0f});
  auto* countdown = UIBuilder::Label(*count, "", 140, engine::Color::FromHex(0xFFD54A));
  auto* close = UIBuilder::Button(*root, "Close", {1.0f, 1.0f}, {-100.0f, -100.0f},
                                  {120.0f, 120.0f}, "X", engine::Color{0.3f, 0.3f, 0.35f, 0.9f});

  auto* overlay = root->AddComponent<AdVideoOverlay>();
  overlay->remaining_ = seconds;
  overlay->onEnd_ = std::move(onEnd);
  overlay->countdown_ = countdown;
  // Fills the label before the first Update; it needs remaining_ and countdown_, which are set
  // just above.
  overlay->ShowRemaining();
  // The raw pointer is captured on the basis that button and overlay belong to the same root and
  // go away together.
  close->AddClickHandler([overlay] { overlay->CloseEarly(); });
  return overlay;
}

void AdVideoOverlay::Update() {
  // Time spent paused is not subtracted, so the countdown resumes where it stopped.
  if (ended_ || paused_) return;
  remaining_ -= engine::Time::UnscaledDeltaTime();
  if (remaining_ <= 0.0f) {
    remaining_ = 0.0f;
    End(true);
    return;
  }
  ShowRemaining();
}

void AdVideoOverlay::ShowRemaining() {
  if (engine::ui::Text* text = countdown_.Get()) {
    // Rounds up, so 4.2 shows "5" and 0.3 shows "1". Zero is not shown during play, because Update
    // ends the video before reaching this.
    text->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  }
}

void AdVideoOverlay::End(bool watched) {
  // Lets only the first outcome count, whether it is the timer or the button.
  if (ended_) return;
  ended_ = true;
  engine::Node::Destroy(GetNode());
  // Moved into a local so that the call does not depend on the member, even if the receiver
  // affects this overlay.
  std::function<void(bool)> done = std::move(onEnd_);
  if (done) done(watched);
}

}  // namespace Orvane
