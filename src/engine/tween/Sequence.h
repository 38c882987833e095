#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

// The timeline of a sequence: nested tweens and callbacks at fixed times.
class SequenceCore : public TweenCore {
 public:
  SequenceCore();

  struct Item {
    float at = 0.0f;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    bool atStart = true;  // the tween has not been moved past its start
  };

  // Places `tween` at `at` seconds; false (with an error line) when it cannot be nested.
  bool Place(float at, const std::shared_ptr<TweenCore>& tween);
  void PlaceCallback(float at, std::function<void()> fn);
  float End() const { return end_; }
  float LastStart() const { return lastStart_; }
  void Extend(float seconds);
  bool Involves(const void* id) const override;

 protected:
  void Render(float eased, int loopIndex) override;
  void Rewind() override;
  void Release() override;

 private:
  static float Span(const TweenCore& t);

  std::vector<Item> items_;
  float end_ = 0.0f;
  float lastStart_ = 0.0f;
  float lastTime_ = -1.0f;
  int lastLoop_ = 0;
};

// A tween made of tweens: appended ones run one after another, joined ones together with the
// previous one, inserted ones at a given time. Nested tweens are taken out of the manager and
// driven by the sequence only (their own delay and loops still apply); tweens already started,
// nested elsewhere, or speed-based cannot be nested. Its ease defaults to Linear.
class Sequence : public Tween {
 public:
  Sequence();  // an empty sequence in the current manager
  explicit Sequence(std::shared_ptr<SequenceCore> core);

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

 private:
  SequenceCore* Seq() const;
};

}  // namespace engine::tween
