#pragma once

#include <memory>

#include "economy/OVCustomer.h"
#include "engine/core/Connection.h"
#include "engine/scene/Component.h"

namespace Orvane {

class SceneCustomer;

// A mover: carries one visitor figure along a path so that it arrives when the simulation's
// visitor finishes the matching step. Bound to the visitor, it re-times itself on every tick of
// that visitor.
class IMovePlatform : public engine::Component {
 public:
  float MaxTime = 0.0f;
  float CurTime = 0.0f;
  SceneCustomer* sceneCustomer = nullptr;
  // Whether the figure walks (or stands, held back by its visitor's timing).
  bool isMove = false;

  // Takes the driver on its own object.
  virtual void Init() {}
  // Unbinds the visitor and returns the mover to its kind's pool.
  virtual void Reset() = 0;
  virtual void OnUpdateTime(float curTime, float maxTime, float speedMul) = 0;

  void OnStart(float curTime, float maxTime);
  // The figure becomes this mover's child at local position and rotation zero.
  void SetSceneCustomer(SceneCustomer* customer);
  // Removes this mover's handler from its visitor's tick and forgets the visitor; another
  // mover's binding to the same visitor stays.
  void CleanListen();

  const CustomerPtr& Customer() const { return customer_; }
  bool IsBoundTo(const OVCustomer& visitor) const;
  // Whether the mover waits in its pool (guards against returning it twice).
  bool InPool() const { return inPool_; }
  void SetInPool(bool inPool) { inPool_ = inPool; }

 protected:
  // Switches the figure between its walk and idle clips when the mover starts or stops.
  void ShowMoving(bool moving);
  // Unbinds the previous visitor, binds `visitor` and hooks its tick.
  void Bind(const CustomerPtr& visitor);

 private:
  void HandleTick();

  CustomerPtr customer_;
  // This mover's own subscription to its visitor's tick.
  engine::Connection tick_;
  bool inPool_ = false;
};

}  // namespace Orvane
