#pragma once

#include <vector>

#include "config/OVGameConfig.h"
#include "engine/core/Connection.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class OVDecoration;

// The decoration models of one dock or park: a model for every decoration the place has
// bought, made at load and when a purchase's flight lands.
class ISceneDecoration : public engine::Component {
 public:
  using DecorationType = OVGameConfig::DecorationType;

  // One placement point per decoration type, in DecorationType order.
  std::vector<engine::Node*> decorationPoints;
  std::vector<int> decorationWayPoints;
  std::vector<engine::Node*> list;
  int parkID = 0;
  int PlayID = 0;

  // Makes the models of the bought decorations and listens for purchases. Port decorations
  // are shown at the first dock only, at load as in play.
  void InItDecoration(OVDecoration& decoration, int ID);
  void ReleaseListener();
  bool HasModel(DecorationType type) const;

 protected:
  engine::Node* UpDock(DecorationType type);
  void CreatorModel(DecorationType type, engine::Node* point);
  void Play(DecorationType type, engine::Node* transform, int ID);
  void StartCreatorModel(DecorationType type, engine::Node* traget);

 private:
  // The place whose models a purchase shown at `placeID` changes.
  static int ModelledPlace(int placeID);

  engine::Connections listening_;
};

}  // namespace Orvane
