/*
 * Steps an image through the sprites of a clip: the Play methods choose the clip and reset frame_
 * and time_, Update turns elapsed time into frame steps, and ShowFrame puts the sprite on the
 * image. current_ points into animations, so changing that vector while a clip is set can leave it
 * dangling.
 */
#include "scene/effects/ImageAnimation.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Orvane {

void ImageAnimation::Awake() {
  if (!image) image = node().GetComponent<engine::ui::Image>();
  if (playOnAwake && !animations.empty()) Play(animations.front().name);
}

const ImageAnimation::Clip* ImageAnimation::Find(const std::string& name) const {
  for (const Clip& clip : animations)
    if (clip.name == name) return &clip;
  return nullptr;
}

void ImageAnimation::ShowFrame() {
  if (!image || !current_ || current_->sprites.empty()) return;
  image->SetSprite(current_->sprites[static_cast<std::size_t>(frame_)]);
}

void ImageAnimation::Play(const std::string& name) {
  // Only the name is compared, so a clip that has run out is not restarted here; PlayTween does
  // that.
  if (current_ && current_->name == name) return;
  const Clip* clip = Find(name);
  if (!clip || clip->sprites.empty()) return;
  current_ = clip;
  frame_ = engine::Random::Range(0, static_cast<int>(clip->sprites.size()));
  time_ = 0.0f;
  playing_ = true;
  ShowFrame();
}

void ImageAnimation::Play(const std::string& name, float tweenTime) {
  const Clip* clip = Find(name);
  if (!clip || clip->sprites.empty()) return;
  current_ = clip;
  frame_ = 0;
  time_ = 0.0f;
  // Thirty sprites at 15 frames a second last 2 seconds at speed 1, so a tweenTime of 0.5 gives
  // speed 4.
  if (tweenTime > 0.0f && frameRate > 0.0f)
    speed = static_cast<float>(clip->sprites.size()) / frameRate / tweenTime;
  playing_ = true;
  ShowFrame();
}

void ImageAnimation::PlayTween() {
  if (!current_) return;
  frame_ = 0;
  time_ = 0.0f;
  playing_ = true;
  node().SetActive(true);
  ShowFrame();
}

void ImageAnimation::Update() {
  if (!playing_ || !current_ || frameRate <= 0.0f) return;
  time_ += engine::Time::DeltaTime() * speed;
  const float step = 1.0f / frameRate;
  const int count = static_cast<int>(current_->sprites.size());
  // One long frame may cover several steps: 0.15 at 15 frames a second advances two sprites and
  // keeps about 0.017 for the next call.
  while (time_ >= step && playing_) {
    time_ -= step;
    if (frame_ + 1 < count) {
      ++frame_;
    } else if (isLoop) {
      frame_ = 0;
    } else {
      playing_ = false;
    }
  }
  ShowFrame();
}

}  // namespace Orvane
