#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
struct Sprite;
}  // namespace engine::ui

namespace Orvane {

// A flip-book on an image: named clips of sprites shown one after another.
class ImageAnimation : public engine::Component {
 public:
  struct Clip {
    std::string name;
    std::vector<std::shared_ptr<const engine::ui::Sprite>> sprites;
  };

  std::vector<Clip> animations;
  float frameRate = 15.0f;
  float speed = 1.5f;
  bool isLoop = true;
  bool playOnAwake = true;
  engine::ui::Image* image = nullptr;

  void Awake() override;
  void Update() override;
  // Switches to the clip (nothing when it plays already), from a random frame so that copies
  // side by side do not move in step.
  void Play(const std::string& name);
  // Plays the clip once from its first frame so that it lasts tweenTime seconds.
  void Play(const std::string& name, float tweenTime);
  // The current clip again from its first frame, with the object shown.
  void PlayTween();

  const Clip* Current() const { return current_; }
  int Frame() const { return frame_; }
  bool Playing() const { return playing_; }

 private:
  const Clip* Find(const std::string& name) const;
  void ShowFrame();

  const Clip* current_ = nullptr;
  int frame_ = 0;
  float time_ = 0.0f;
  bool playing_ = false;
};

}  // namespace Orvane
