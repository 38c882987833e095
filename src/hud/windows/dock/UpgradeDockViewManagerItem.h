#pragma once

#include <map>

#include "economy/Purchase.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

class OVManager;
class SceneManagerModel;
struct OVManagerConfig;

// One manager's card, in the dock window and in the park window: the manager's model, the
// bonus it gives or would give, the hire button (for gold or for watched advertisements), the
// button of the temporary stronger bonus, and the bar counting that bonus down. A card is not
// hired, hired, or boosted; every drawing reads which from the manager records.
class UpgradeDockViewManagerItem : public engine::Component {
 public:
  // The rendering layer of the card models (seen only by the cards' preview cameras).
  static constexpr int kModelLayer = 5;

  engine::ui::TrackedRef<engine::Node> IconModel;
  engine::ui::TrackedRef<engine::Node> EarningsGold;
  engine::ui::TrackedRef<engine::ui::Text> EarningsGoldText;
  engine::ui::TrackedRef<engine::ui::Text> EarningsText;
  engine::ui::TrackedRef<engine::ui::Button> LockButton;
  engine::ui::TrackedRef<engine::ui::Text> LockButtonADText;
  engine::ui::TrackedRef<engine::Node> LockBtnad;
  engine::ui::TrackedRef<engine::Node> LockBtngold;
  engine::ui::TrackedRef<engine::ui::Text> LockBtngoldText;
  engine::ui::TrackedRef<engine::Node> LockMoveLight;
  engine::ui::TrackedRef<engine::Node> LockLight;
  engine::ui::TrackedRef<engine::ui::Button> Btn;
  engine::ui::TrackedRef<engine::ui::Text> BtnBuffText;
  engine::ui::TrackedRef<engine::Node> Gray;
  engine::ui::TrackedRef<engine::ui::Text> BtnTmp;
  engine::ui::TrackedRef<engine::Node> Slider;
  engine::ui::TrackedRef<engine::ui::Image> SliderValue;
  engine::ui::TrackedRef<engine::ui::Text> SliderTime;
  engine::ui::TrackedRef<engine::Node> Sliderlight;
  // The models made in this card so far, by model id, and their colour switches.
  std::map<int, engine::Node*> Manager;
  std::map<int, SceneManagerModel*> smm;

  // Draws the card of manager `id` from the records of `managers`; `hire` is the gold hire's
  // quote (ignored for a manager hired by advertisements): a hire the quote refuses is grey and
  // takes no taps from the first frame on.
  void SetTheManagerItem(OVManager& managers, int id, const OVManagerConfig& config,
                         const PurchaseQuote& hire);
  // The gold hire's button state alone (the window's once-a-second refresh).
  void SetHireButton(const PurchaseQuote& hire);
  // The running bonus's bar: share left and time left.
  void SetSlider(float share, int secondsLeft);

  bool SliderShown() const;
  bool HirePressable() const { return hirePressable_; }

 private:
  void ShowModel(int modelID, bool locked);

  bool hirePressable_ = false;
};

}  // namespace Orvane
