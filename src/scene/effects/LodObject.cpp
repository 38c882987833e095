/*
 * Chooses by device tier, once at start, which model or behaviour is on, and separately rescales
 * an object from its parent on every update.
 */
#include "scene/effects/LodObject.h"

#include "data/Utils.h"
#include "engine/scene/Node.h"

namespace Orvane {

namespace {

constexpr int kHigh = 0;
constexpr int kMiddle = 1;

void Show(engine::Node* node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void LodCompment::Start() {
  if (lo) lo->SetEnabled(Utils::PhoneType == kHigh || Utils::PhoneType == kMiddle);
}

void LodObject::Start() {
  // All three go off first, so the result does not depend on which were left active.
  Show(high, false);
  Show(media, false);
  Show(low, false);
  if (Utils::PhoneType == kHigh) {
    Show(high, true);
  } else if (Utils::PhoneType == kMiddle) {
    Show(media, true);
  } else {
    Show(low, true);
  }
}

void ScaleWithParent::Start() { start_ = node().LocalScale(); }

void ScaleWithParent::Update() {
  const engine::Node* parent = node().Parent();
  if (!parent) return;
  const engine::Vector3 p = parent->LocalScale();
  // Multiplying start_, not the current scale, keeps updates from compounding: 0.5 under a parent
  // of 2 stays at 1.
  node().SetLocalScale({p.x * start_.x, p.y * start_.y, p.z * start_.z});
}

}  // namespace Orvane
