#pragma once

#include <string>

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Orvane {

class BuildLock;
class KTGameCtr;
class OVManagerData;

// The controls floating over the next park's build site (on "Maingame/BaseUI/BuildLockView"):
// start building while the plot is for sale (gold strictly more than its price, not spent),
// the time left with a speed-up for a rewarded video while it is built, and the button that
// opens the finished park. The site announces its state through EGameEvent::BuildLock; every
// purchase goes through the shop's quotes and tries.
class BuildLockView : public engine::Component {
 public:
  static constexpr float kRuntimeSeconds = 1.0f;
  static constexpr int kSpeedUpAdScene = 8;

  engine::Node* View = nullptr;
  engine::Node* Rect_ = nullptr;
  engine::Node* Lock = nullptr;
  engine::ui::Button* LockBtn = nullptr;
  // The plot's price on the lock button, and its grey cover while the gold is not enough.
  engine::ui::Text* LockPrice = nullptr;
  engine::Node* LockGray = nullptr;
  engine::Node* Build = nullptr;
  engine::ui::Text* BuildText = nullptr;
  engine::ui::Button* BuildBtn = nullptr;
  engine::ui::Text* BtnText = nullptr;
  // Covers the speed-up button once the table's speed-ups are used up.
  engine::Node* BuildGray = nullptr;
  engine::Node* Complete = nullptr;
  engine::ui::Button* CompleteBtn = nullptr;
  float timer = 0.0f;

  void InIt(KTGameCtr& game);
  void AddListening();
  void RemoveListening();
  void SetWindPos(const std::string& state, BuildLock* build);
  void SetDate(const std::string& state);
  void LateUpdate() override;
  void OnDestroy() override;

  // The site last announced (nullptr before the first announcement).
  engine::Node* Site() const { return build_.Get(); }

 private:
  void SetRuntime();
  void SetComplete();
  void OnLock();
  void OnBuild();
  void OnComplete();
  void RedrawSite();
  void Place(engine::Node* panel, const char* anchor);

  KTGameCtr* game = nullptr;
  OVManagerData* record = nullptr;
  engine::ui::TrackedRef<engine::Node> build_;
  engine::Connection event_;
  engine::Connections buttons_;
};

}  // namespace Orvane
