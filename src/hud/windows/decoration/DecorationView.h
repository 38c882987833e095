#pragma once

#include <map>

#include "config/OVGameConfig.h"
#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Graphic;
class Image;
}  // namespace engine::ui

namespace Orvane {

class DecorationViewItem;
class KTGameCtr;
class OVDecoration;

// The decoration window ("DecorationView", opened with a place id): one row per decoration of
// the place (the hot-air balloon in parks only) with its bonus and the next level's price or
// its unlock level; a tap buys one level through the economy shop. A first purchase sends the
// decoration flying into the scene and closes the window 0.8 s later, taking no taps
// meanwhile. Rows are made on the first opening and kept; buttons are redrawn once a second.
class DecorationView : public UIWindow {
 public:
  using DecorationType = OVGameConfig::DecorationType;
  static constexpr const char* kName = "DecorationView";
  static constexpr float kCloseDelay = 0.8f;

  engine::ui::TrackedRef<engine::ui::Graphic> bgImage;
  engine::ui::TrackedRef<engine::Node> popupCenterRect;
  engine::Prefab Item;
  engine::ui::TrackedRef<engine::Node> ItemParent;
  engine::ui::TrackedRef<engine::ui::Image> ParkIcon;
  engine::ui::TrackedRef<engine::ui::Image> TitleIconText;

  // How much shorter the window is without the hot-air balloon's row (the port has none).
  float rowStep = 0.0f;

  int ID = 0;
  std::map<DecorationType, DecorationViewItem*> list;
  bool IsClick = false;
  float timer = 0.0f;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  OVDecoration* Decorations() const;
  void SetDate(bool park);
  void RefreshButtons();
  void ClickUpgrade(DecorationType type, engine::Node* icon);

  KTGameCtr* controller = nullptr;
  engine::Connections clicks_;
  engine::tween::Tween closing_;
  float fullHeight_ = -1.0f;
};

}  // namespace Orvane
