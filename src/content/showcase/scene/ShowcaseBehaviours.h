#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace content {

// Turns its node around y at a steady speed (degrees per second).
class Spin : public engine::Component {
 public:
  explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}
  void Update() override;

 private:
  float speed_;
};

// Rocks a floating model gently up and down and around z.
class Bob : public engine::Component {
 public:
  explicit Bob(float phase) : phase_(phase) {}
  void Start() override;
  void Update() override;

 private:
  float phase_;
  engine::Vector3 rest_{};
  float time_ = 0.0f;
};

// Walks its node around a closed loop of points at a speed, facing where it goes, with a
// little hop in its step. Positions follow from the distance walked, so runs repeat exactly.
class LoopWalker : public engine::Component {
 public:
  LoopWalker(std::vector<engine::Vector3> loop, float speed, float startDistance);
  void Update() override;

 private:
  std::vector<engine::Vector3> loop_;
  std::vector<float> lengths_;
  float total_ = 0.0f;
  float speed_;
  float distance_;
};

// Counts gold up and shows it in the short form (1.2K, 3.4M) with its label.
class GoldCounter : public engine::Component {
 public:
  GoldCounter(engine::ui::Text* label, double start, double perSecond)
      : label_(label), gold_(start), perSecond_(perSecond) {}
  void Start() override;
  void Update() override;
  static std::string ShortForm(double amount);

 private:
  engine::ui::Text* label_;
  double gold_;
  double perSecond_;
};

}  // namespace content
