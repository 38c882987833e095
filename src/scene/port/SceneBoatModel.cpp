/*
 * Seats figures on a boat in seat order and switches the emitters of its wake. The seat counter
 * returns to zero whenever the component is enabled, so a reused model fills from the first seat
 * again.
 */
#include "scene/port/SceneBoatModel.h"

#include "engine/scene/Node.h"
#include "scene/figures/CustomerAni.h"
#include "scene/figures/SceneCustomer.h"

namespace Orvane {

void SceneBoatModel::Start() {
  if (particles.empty()) Collect();
}

void SceneBoatModel::Collect() {
  if (Effect) particles = Effect->GetComponentsInChildren<engine::particles::ParticleEmitter>(true);
}

void SceneBoatModel::SetDate(SceneCustomer* rolepos) {
  if (!rolepos) return;
  engine::Node& figure = rolepos->node();
  if (index < static_cast<int>(Role.size())) {
    figure.SetParent(Role[static_cast<std::size_t>(index)], false);
    figure.SetLocalPosition(engine::Vector3::zero());
    figure.SetLocalRotation(engine::Quaternion::identity());
    // The idle pose only: a seated figure keeps its own state.
    if (rolepos->m_customerAni) rolepos->m_customerAni->SetIlde();
    // Counts taken seats only, so it stops at the number of seats and later figures go to the
    // hidden place.
    ++index;
  } else {
    figure.SetPosition(pos_0);
    figure.SetParent(GetNode(), true);
  }
}

void SceneBoatModel::EnableEffect() {
  // Collected here too, so the wake also plays when this is called before Start.
  if (particles.empty()) Collect();
  if (Effect) Effect->SetActive(true);
  for (auto* p : particles) p->Play();
}

void SceneBoatModel::OnDestroyEffect() {
  for (auto* p : particles) p->Stop();
}

}  // namespace Orvane
