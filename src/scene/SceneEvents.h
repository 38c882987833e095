#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "config/OVGameConfig.h"
#include "core/EGameEvent.h"
#include "core/EventCenter.h"
#include "engine/math/Vector3.h"

namespace engine {
class Node;
}

namespace Orvane {

class OVDock;
class OVPark;
class SceneCustomer;

// The one argument list of every event the scene raises or answers. The event center keys its
// listeners by argument types, so a broadcaster and a listener that disagree would meet only at
// run time; raising and listening through these keeps them in step at compile time.
template <EGameEvent E>
struct SceneEventSignature;

// A floating gold number: world position, the amount as shown, the place id.
template <>
struct SceneEventSignature<EGameEvent::WaveNumbersEffectPlay> {
  using Type = void(engine::Vector3, std::string, int);
};
// A dock's icon anchors: the dock, its progress-bar anchor, its upgrade-icon anchor.
template <>
struct SceneEventSignature<EGameEvent::UpgradeDockIconPos> {
  using Type = void(OVDock*, engine::Node*, engine::Node*);
};
// A park's upgrade-icon anchor.
template <>
struct SceneEventSignature<EGameEvent::UpgradeParkIconPos> {
  using Type = void(OVPark*, engine::Node*);
};
// A figure shows its mood.
template <>
struct SceneEventSignature<EGameEvent::RoleExpressionsEffect> {
  using Type = void(SceneCustomer*);
};
// A decoration was bought: its type, the button it was bought from, the place shown.
template <>
struct SceneEventSignature<EGameEvent::DecorationEffectStartPlay> {
  using Type = void(OVGameConfig::DecorationType, engine::Node*, int);
};
// The bought decoration's icon flies from the button to the scene point.
template <>
struct SceneEventSignature<EGameEvent::DecorationEffectPlay> {
  using Type = void(OVGameConfig::DecorationType, engine::Node*, engine::Node*);
};
// The flight ended at the scene point: make the model there.
template <>
struct SceneEventSignature<EGameEvent::DecorationStartCreatorModel> {
  using Type = void(OVGameConfig::DecorationType, engine::Node*);
};

// The build site of the next park announces its state ("1" for sale, "2" building, "3"
// built, "" otherwise) with its node, which holds the anchors "LockPoint", "RuntimePoint" and
// "CompletePoint" and answers the message "SetDate" by drawing and announcing itself again.
template <>
struct SceneEventSignature<EGameEvent::BuildLock> {
  using Type = void(std::string, engine::Node*);
};

namespace scene_events_detail {
template <typename Sig>
struct Signature;
template <typename... P>
struct Signature<void(P...)> {
  static void Raise(EGameEvent e, const P&... args) { EventCenter::Broadcast<P...>(e, args...); }
  template <typename F>
  static engine::Connection ListenFn(EGameEvent e, F&& fn) {
    return EventCenter::AddListener<P...>(e, std::function<void(const P&...)>(std::forward<F>(fn)));
  }
  template <typename T, typename... M>
  static engine::Connection Listen(EGameEvent e, T* object, void (T::*method)(M...)) {
    static_assert((std::is_same_v<std::remove_cvref_t<M>, P> && ...),
                  "the handler's parameters differ from the event's argument list");
    return EventCenter::AddListener(e, object, method);
  }
};
}  // namespace scene_events_detail

// Broadcasts event E with its declared argument list.
template <EGameEvent E, typename... A>
void RaiseSceneEvent(const A&... args) {
  scene_events_detail::Signature<typename SceneEventSignature<E>::Type>::Raise(E, args...);
}

// Subscribes object's method to event E; the method must take the declared arguments. The
// subscription lasts as long as the returned connection.
template <EGameEvent E, typename T, typename... M>
engine::Connection ListenSceneEvent(T* object, void (T::*method)(M...)) {
  return scene_events_detail::Signature<typename SceneEventSignature<E>::Type>::Listen(E, object,
                                                                                       method);
}

// Subscribes a callable taking the event's declared arguments.
template <EGameEvent E, typename F>
engine::Connection ListenSceneEventFn(F&& fn) {
  return scene_events_detail::Signature<typename SceneEventSignature<E>::Type>::ListenFn(
      E, std::forward<F>(fn));
}

}  // namespace Orvane
