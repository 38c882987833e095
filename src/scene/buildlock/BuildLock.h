#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/BigNumber.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class MeshRenderer;
class Node;
}  // namespace engine
namespace engine::ui {
class TextMesh;
}

namespace Orvane {

class KTGameCtr;
class OVParkManager;

// The construction site of the next park, on the loaded model "BuildLock": the plot for sale
// with its price sign, two building stages while the park is built, the finished building, and
// the unlock effect once the park opens. The build-lock window shows its panels at the three
// anchors; it calls SetDate after each of the player's actions.
class BuildLock : public engine::Component {
 public:
  // The site's state, from the park manager's record.
  enum class State {
    Open,      // no park is offered (or the offered one has just opened)
    ForSale,   // unlocked, waiting for the player to pay for the build
    Making,    // being built
    Complete,  // built, waiting to be opened
  };
  static constexpr int kStages = 4;
  // The unlock effect plays this long before the site switches itself off.
  static constexpr float kUnlockEffectSeconds = 8.0f;
  // Building progress from which the second stage shows.
  static constexpr float kSecondStage = 0.5f;

  // [0] plot for sale, [1] first building stage, [2] second building stage, [3] finished.
  std::array<engine::Node*, kStages> Scene_ShiGong{};
  engine::Node* LockPoint = nullptr;
  engine::Node* RuntimePoint = nullptr;
  engine::Node* CompletePoint = nullptr;
  // The price sign, its label and its look when the player can and cannot pay.
  engine::Node* Lock = nullptr;
  engine::ui::TextMesh* Locktext = nullptr;
  std::shared_ptr<engine::Material> LockTexture;
  std::shared_ptr<engine::Material> LockTextureGray;
  engine::MeshRenderer* LockMeshRender = nullptr;
  engine::Node* Completeff = nullptr;
  engine::Node* Unlockeff = nullptr;

  KTGameCtr* gameCtr = nullptr;
  // The next park's price, known only while it is for sale.
  BigNumber needbig;
  bool hasPrice = false;
  float timer = 0.0f;
  bool Runtime = false;

  void InIt(KTGameCtr& ctr);
  // Tells the build-lock window which panel to show (EGameEvent::BuildLock with the state's
  // text and this site), then shows the state.
  void InItWindComplete();
  // Shows the current state.
  void SetDate();
  // Back to nothing shown, for a new park offered at another slot.
  void ResetStages();

  State CurrentState() const;
  // The build-lock window's text of a state: "1" for sale, "2" making, "3" complete, "" open.
  static std::string StateText(State state);
  State ShownState() const { return shown_; }

  void Update() override;

 private:
  OVParkManager* Parks() const;
  void SetLock();
  void SetRuntime();
  void SetComplete();
  void SetUnLock();
  void ShowStage(int stage, bool on);
  void RefreshSign();

  State shown_ = State::Open;
  engine::tween::Tween unlockTimer_;
};

}  // namespace Orvane
