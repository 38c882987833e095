#pragma once

#include "config/OVGameConfig.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
}

namespace Orvane {

class KTGameCtr;

// The flight of a bought decoration on the main page: its icon leaves the window's row, pops,
// arcs over the screen to where the scene will show the decoration, taking the decoration's
// size and tilt on the way, and just before landing asks the scene to make the model there.
// Its node is a full-screen layer; the flying icon is its child MoveObj.
class DecorationEffect : public engine::Component {
 public:
  using DecorationType = OVGameConfig::DecorationType;

  // The size and tilt the flying icon takes for each decoration type.
  struct Pose {
    engine::Vector3 scale;
    engine::Vector3 rotation;
  };
  static Pose DecorationPos(DecorationType type);
  // The flight's speed (units per second) for a distance to cover.
  static float SpeedFor(float distance);
  // How high the arc rises above the target for a sideways distance.
  static float ArcHeight(float sideways);

  engine::ui::TrackedRef<engine::Node> MoveObj;
  engine::ui::TrackedRef<engine::ui::Image> Icon;

  void InIt(KTGameCtr& game);
  void AddListening();
  void RemoveListening();
  void Play(DecorationType type, engine::Node* button, engine::Node* point);

  bool Flying() const;
  void OnDestroy() override { RemoveListening(); }

 private:
  void Fly(DecorationType type, engine::Node* point);

  engine::Connections listening_;
};

}  // namespace Orvane
