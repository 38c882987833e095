/*
 * Holds the link between a mover and its visitor. Bind subscribes to the visitor's tick,
 * HandleTick passes the visitor's times to the subclass, and the subclass may report back through
 * ShowMoving to switch the clip.
 */
#include "scene/movers/IMovePlatform.h"

#include "engine/scene/Node.h"
#include "scene/figures/SceneCustomer.h"

namespace Orvane {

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
  return customer_.get() == &visitor && tick_.Connected();
}

void IMovePlatform::Bind(const CustomerPtr& visitor) {
  // The old link goes even when the new visitor is null, so binding null simply unbinds.
  CleanListen();
  customer_ = visitor;
  if (!customer_) return;
  tick_ = customer_->OnTick.Add(this, &IMovePlatform::HandleTick);
}

void IMovePlatform::CleanListen() {
  tick_.Disconnect();
  customer_.reset();
}

void IMovePlatform::HandleTick() {
  if (!customer_) return;
  OnUpdateTime(customer_->CurTimeSec(), customer_->MaxTimeSec(), customer_->speedMul);
}

void IMovePlatform::ShowMoving(bool moving) {
  // Ticks that change nothing stop here, so the clip and the figure's moveType are set only when
  // walking starts or stops.
  if (moving == isMove) return;
  if (sceneCustomer) {
    if (moving) {
      sceneCustomer->SetCustomerAni_Walk();
    } else {
      sceneCustomer->SetCustomerAni_Ilde();
    }
  }
  isMove = moving;
}

}  // namespace Orvane
