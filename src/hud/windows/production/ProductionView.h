#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

class BigNumber;
class KTGameCtr;

// The production panel of the main page (on "Maingame/BaseUI/Buttom/LeftBar/Production"): the
// icon, the lettering and the income per second of the place on screen, refreshed twice a
// second, with a small flip when the camera moves to another place.
class ProductionView : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 0.5f;
  // The widest the lettering may be.
  static constexpr float kLetteringWidth = 206.0f;

  engine::ui::Image* Icon = nullptr;
  engine::ui::Image* IconText = nullptr;
  engine::ui::Text* text = nullptr;
  engine::Node* Scale = nullptr;
  engine::Node* bg = nullptr;
  engine::Vector3 bg_pos;
  // The view index of the place shown (1 the port, n the park DefaultParkID[n - 2]).
  int index = 1;
  float timer = 1.0f;

  void InIt(KTGameCtr& game);
  // A move to view index i starts: fold, draw the new place, unfold.
  void SwitchFactory(int i);
  // The move to view index i ended.
  void FinishSwitchFactory(int i);
  void Update() override;

  // The income per second of the place at view index i (zero for a place not open).
  BigNumber Output(int i) const;

 private:
  void DrawIncome();

  KTGameCtr* game = nullptr;
};

}  // namespace Orvane
