/*
 * Moves the showcase's nodes and counts its gold, one small step per frame scaled by the frame's
 * time. Spin turns from the current rotation, while Bob and LoopWalker work out the position
 * afresh from accumulated time or distance, so their positions do not drift.
 */
#include "content/showcase/scene/ShowcaseBehaviours.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace content {

using engine::Vector3;

void Spin::Update() { node().Rotate({0, speed_ * engine::Time::DeltaTime(), 0}); }

// The bobbing is added to this rest position, so the node must be placed before Start runs.
void Bob::Start() { rest_ = node().LocalPosition(); }

void Bob::Update() {
  time_ += engine::Time::DeltaTime();
  const float t = time_ * 1.6f + phase_;
  node().SetLocalPosition(rest_ + Vector3{0, std::sin(t) * 0.06f, 0});
  const Vector3 e = node().LocalEulerAngles();
  node().SetLocalEulerAngles({e.x, e.y, std::sin(t * 0.7f) * 2.5f});
}

LoopWalker::LoopWalker(std::vector<Vector3> loop, float speed, float startDistance)
    : loop_(std::move(loop)), speed_(speed), distance_(startDistance) {
  // The modulo adds the closing leg from the last point to the first.
  for (std::size_t i = 0; i < loop_.size(); ++i) {
    lengths_.push_back(Vector3::Distance(loop_[i], loop_[(i + 1) % loop_.size()]));
    total_ += lengths_.back();
  }
}

void LoopWalker::Update() {
  if (loop_.size() < 2 || total_ <= 0.0f) return;
  // Wrapping keeps the distance within one lap; the loop below then takes off whole legs until the
  // rest lies on leg i.
  distance_ = std::fmod(distance_ + speed_ * engine::Time::DeltaTime(), total_);
  float d = distance_;
  std::size_t i = 0;
  while (d > lengths_[i] && i + 1 < lengths_.size()) d -= lengths_[i++];
  const Vector3 a = loop_[i], b = loop_[(i + 1) % loop_.size()];
  Vector3 p = Vector3::Lerp(a, b, lengths_[i] > 0 ? d / lengths_[i] : 0.0f);
  p.y += std::fabs(std::sin(distance_ * 5.0f)) * 0.08f;
  node().SetPosition(p);
  const Vector3 dir = b - a;
  if (dir.SqrMagnitude() > 1e-6f)
    node().SetEulerAngles({0, std::atan2(dir.x, dir.z) * engine::Mathf::Rad2Deg, 0});
}

std::string GoldCounter::ShortForm(double amount) {
  static const char* units[] = {"", "K", "M", "B", "T"};
  int u = 0;
  while (amount >= 1000.0 && u < 4) {
    amount /= 1000.0;
    ++u;
  }
  if (u == 0) return fmt::format("{}", static_cast<long long>(amount));
  // Rounds down, never up: 12480 becomes 12.48 and shows as 12.4K.
  return fmt::format("{}{}", std::floor(amount * 10.0) / 10.0, units[u]);
}

void GoldCounter::Start() {
  if (label_) label_->SetText(ShortForm(gold_));
}

void GoldCounter::Update() {
  gold_ += perSecond_ * engine::Time::DeltaTime();
  if (label_) label_->SetText(ShortForm(gold_));
}

}  // namespace content
