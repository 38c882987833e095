#pragma once

#include <string>

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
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

class KTGameCtr;
class KTInputReceiver;
class OVAd;
class RightCountDownViewItem;
class UserGameData;
enum class AdScene;

// The strip across the top of the main page: the gold, the level's progress (or the level-up
// button), the entry buttons (decorations, map, wheel, tasks, sign-in, settings), the ad offers
// of the boosts and the hint that leads to a newly offered park. Texts and fills follow the
// simulation on a 0.06 s grid.
class UITopBar : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 0.06f;
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kCountdownHiddenX = -270.0f;
  static constexpr float kCountdownShownX = -9.0f;

  engine::ui::TrackedRef<engine::ui::Text> GoldText;
  engine::ui::TrackedRef<engine::ui::Button> SettingBtn;
  engine::ui::TrackedRef<engine::ui::Button> UpgradeBtn;
  engine::ui::TrackedRef<engine::Node> UpgradeSlider;
  engine::ui::TrackedRef<engine::ui::Image> UpgradeSliderValue;
  engine::ui::TrackedRef<engine::ui::Text> UpgradeSliderText;
  engine::ui::TrackedRef<engine::Node> UpgradeSliderExp;
  engine::ui::TrackedRef<engine::ui::Button> Ornament;
  engine::ui::TrackedRef<engine::ui::Button> Map;
  engine::ui::TrackedRef<engine::Node> SkipMap;
  engine::ui::TrackedRef<engine::ui::Button> SkipMapBtn;
  engine::ui::TrackedRef<engine::ui::Button> RotaryTable;
  // Entry buttons of the tasks and the daily sign-in.
  engine::ui::TrackedRef<engine::ui::Button> TaskBtn;
  engine::ui::TrackedRef<engine::ui::Button> SignInBtn;
  int ParkIDindex = 1;
  engine::ui::TrackedRef<engine::Node> mAD;
  engine::ui::TrackedRef<engine::ui::Button> ADBtn;
  engine::ui::TrackedRef<engine::ui::Image> ADSlider;
  engine::ui::TrackedRef<engine::ui::Image> ADIcon;
  engine::ui::TrackedRef<engine::Node> CountDownView;
  engine::ui::TrackedRef<RightCountDownViewItem> CountDownViewItem;
  engine::ui::TrackedRef<engine::Node> mDoubleAD;
  engine::ui::TrackedRef<engine::ui::Button> mDoubleADBtn;
  engine::ui::TrackedRef<engine::ui::Text> mDoubleADMul;
  engine::ui::TrackedRef<engine::ui::Text> mDoubleADTip;
  engine::ui::TrackedRef<engine::Node> mDoubleADTime;
  engine::ui::TrackedRef<engine::Node> mDoubleADTimeTrans;
  engine::ui::TrackedRef<engine::ui::Text> mDoubleADTimeText;
  float timer = 0.0f;
  int adScenes = 0;

  void InIt(KTGameCtr& game, KTInputReceiver& receiver);
  void AddListening();
  void RemoveListening();
  void SwitchFactory(int index);
  void SwitchFactorySkipMap(int index);
  void SetDate();
  void lockNextPark();
  void SetSkipMap();

  void Update() override;
  void OnDestroy() override;

  // The place id of ParkIDindex.
  int CurrentPlaceId() const;

 private:
  void Refresh();
  void OnAdBackTime(AdScene scene, float seconds);
  void OnCurRightAdShow(bool show, AdScene scene);
  void D_OnShowAd(int seconds, int multiplier);
  void D_BackTime(int seconds);
  void DoubleMove(bool in);
  void ShrinkSideOffer();

  void OnOrnament();
  void OnMap();
  void OnUpgrade();
  void OnRotaryTable();
  void OnSetting();
  void OnTask();
  void OnSignIn();
  void OnAd();
  void OnDoubleAd();
  void OnSkipMap();

  KTGameCtr* m_game = nullptr;
  KTInputReceiver* m_receiver = nullptr;
  OVAd* pAd = nullptr;
  UserGameData* userGameData = nullptr;
  engine::Connections m_buttonHooks;
  engine::Connections m_notifications;
};

}  // namespace Orvane
