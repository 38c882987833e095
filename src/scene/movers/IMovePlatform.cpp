#include "scene/movers/IMovePlatform.h"

#include "engine/scene/Node.h"
#include "scene/figures/SceneCustomer.h"

namespace Orvane {

namespace {

// The handler a mover puts on its visitor's tick. It carries its mover, so that a mover
// unbinding can tell its own handler from a newer mover's.
struct MoverTick {
  IMovePlatform* mover;
  std::weak_ptr<const void> life;
  void (*handle)(IMovePlatform&);
  void operator()() const {
    if (!life.expired()) handle(*mover);
  }
};

}  // namespace

void IMovePlatform::OnStart(float curTime, float maxTime) {
  CurTime = curTime;
  MaxTime = maxTime;
}

void IMovePlatform::SetSceneCustomer(SceneCustomer* customer) {
  sceneCustomer = customer;
  if (!customer) return;
  engine::Node& figure = customer->node();
  figure.SetParent(GetNode(), false);
  figure.SetLocalPosition(engine::Vector3::zero());
  figure.SetLocalRotation(engine::Quaternion::identity());
}

bool IMovePlatform::IsBoundTo(const OVCustomer& visitor) const {
  const auto* tick = visitor.OnTick.target<MoverTick>();
  return tick != nullptr && tick->mover == this;
}

void IMovePlatform::Bind(const CustomerPtr& visitor) {
  CleanListen();
  customer_ = visitor;
  if (!customer_) return;
  customer_->OnTick = MoverTick{this, LifeToken(), [](IMovePlatform& m) { m.HandleTick(); }};
}

void IMovePlatform::CleanListen() {
  if (customer_ && IsBoundTo(*customer_)) customer_->OnTick = nullptr;
  customer_.reset();
}

void IMovePlatform::HandleTick() {
  if (!customer_) return;
  OnUpdateTime(customer_->CurTimeSec(), customer_->MaxTimeSec(), customer_->speedMul);
}

}  // namespace Orvane
