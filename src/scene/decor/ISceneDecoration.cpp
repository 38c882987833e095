/*
 * Creates one place's decoration models and records them in `list`. At load InItDecoration makes
 * them straight from the saved counts. A purchase in play takes two events: Play checks the place
 * and type and raises DecorationEffectPlay with the target point, then StartCreatorModel makes the
 * model. PlayID carries the place from the first event to the second.
 */
#include "scene/decor/ISceneDecoration.h"

#include <string>

#include "core/ResourcesLoader.h"
#include "economy/EconomyData.h"
#include "economy/OVDecoration.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "scene/SceneEvents.h"

namespace Orvane {

namespace {
constexpr const char* kModelFolder = "Objs";
constexpr float kPopScale = 1.08f;
constexpr float kPopSeconds = 0.3f;
}  // namespace

// Turns the port's ID into the first dock's and leaves other IDs alone, so a port purchase matches
// the view whose parkID is that dock.
int ISceneDecoration::ModelledPlace(int placeID) {
  return placeID == OVGameConfig::DefaultPortID ? OVGameConfig::DefaultDockID[0] : placeID;
}

void ISceneDecoration::InItDecoration(OVDecoration& decoration, int ID) {
  parkID = ID;
  // Port decorations belong to the first dock, as purchases in play put them there.
  if (ModelledPlace(decoration.ID()) == parkID) {
    EconomyData data;
    for (const auto& [name, count] : data.GetDecorationData(decoration.ID()).Detail) {
      if (count <= 0) continue;
      // The saved counts are keyed by name, so the type is found by trying the four type names. A
      // name that fits none makes no model.
      for (int t = 0; t < 4; ++t) {
        const auto type = static_cast<DecorationType>(t);
        if (OVDecoration::TypeName(type) == name) CreatorModel(type, UpDock(type));
      }
    }
  }
  // Dropping the old connections first keeps a repeated call from handling each event twice.
  ReleaseListener();
  listening_ +=
      ListenSceneEvent<EGameEvent::DecorationEffectStartPlay>(this, &ISceneDecoration::Play);
  listening_ += ListenSceneEvent<EGameEvent::DecorationStartCreatorModel>(
      this, &ISceneDecoration::StartCreatorModel);
}

void ISceneDecoration::ReleaseListener() { listening_.Disconnect(); }

// A type without a point of its own uses the first point. With no points at all the result is
// null, for which CreatorModel makes nothing.
engine::Node* ISceneDecoration::UpDock(DecorationType type) {
  const auto i = static_cast<std::size_t>(type);
  if (i < decorationPoints.size()) return decorationPoints[i];
  return decorationPoints.empty() ? nullptr : decorationPoints[0];
}

bool ISceneDecoration::HasModel(DecorationType type) const {
  const std::string name(OVDecoration::TypeName(type));
  for (engine::Node* n : list)
    if (n != nullptr && n->Name() == name) return true;
  return false;
}

void ISceneDecoration::CreatorModel(DecorationType type, engine::Node* point) {
  if (point == nullptr) return;
  point->SetActive(true);
  const std::string name(OVDecoration::TypeName(type));
  engine::Node* model = ResourcesLoader::Load(name, kModelFolder, point, false);
  if (model == nullptr) return;
  model->SetLocalPosition(engine::Vector3::zero());
  model->SetLocalScale(engine::Vector3::one());
  // HasModel recognises the model by this name, so it must stay equal to the type's name.
  model->SetName(name);
  // The model swells from 1 to 1.08 and returns to 1, 0.3 seconds each way.
  engine::tween::Sequence pop;
  pop.Append(engine::tween::Scale(*model, kPopScale, kPopSeconds))
      .Append(engine::tween::Scale(*model, 1.0f, kPopSeconds));
  pop.SetTarget(*model);
  list.push_back(model);
}

void ISceneDecoration::Play(DecorationType type, engine::Node* transform, int ID) {
  PlayID = ModelledPlace(ID);
  if (PlayID != parkID || HasModel(type)) return;
  RaiseSceneEvent<EGameEvent::DecorationEffectPlay>(type, transform, UpDock(type));
}

// The event names no place. Play stores PlayID even for a place that is not its own, so the other
// views drop out here.
void ISceneDecoration::StartCreatorModel(DecorationType type, engine::Node* traget) {
  PlayID = ModelledPlace(PlayID);
  if (PlayID != parkID || HasModel(type)) return;
  CreatorModel(type, traget);
}

}  // namespace Orvane
