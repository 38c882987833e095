#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Connection.h"
#include "engine/resources/Resources.h"

namespace engine {
class Node;
}

namespace Orvane {

class KTGameCtr;
class OVManager;
class UpgradeDockViewManagerItem;
struct OVManagerConfig;

// The manager cards of a place window (the port's in the dock window, a park's in the park
// window): one card per manager of the shown place's own table, hired for gold or for watched
// videos and boosted by a video, every hire and boost through the economy shop. Cards are made
// the first time an id is shown and kept; a window reused for a place whose table lacks an id
// hides that card.
class ManagerCards {
 public:
  // Called after a card's action (and when a bonus ends): `costsChanged` when a cost-reduction
  // bonus started or ended, so the window redraws its rows' prices; the window refreshes its
  // buttons on the next frame either way.
  using Redraw = std::function<void(bool costsChanged)>;
  // Makes the missing cards under `parent`, attaches their taps to `clicks` and draws them.
  // `life` is the window's, so that a video ending after the window is gone changes nothing.
  void Show(KTGameCtr* game, int placeID, engine::Node* parent, const engine::Prefab& card,
            engine::Connections& clicks, std::weak_ptr<const void> life, Redraw redraw);
  // The once-a-second refresh: countdown bars, ended bonuses and the gold hires' grey state.
  void Refresh();

  UpgradeDockViewManagerItem* Card(int id) const;
  const std::map<int, UpgradeDockViewManagerItem*>& Cards() const { return cards_; }

 private:
  OVManager* Managers() const;
  void ShowAD(int id);
  void SubGold(int id);
  void ConsumeRefresh(int id);
  void Draw(int id, const OVManagerConfig& config);

  std::map<int, UpgradeDockViewManagerItem*> cards_;
  KTGameCtr* game_ = nullptr;
  int place_ = 0;
  std::weak_ptr<const void> life_;
  Redraw redraw_;
};

}  // namespace Orvane
