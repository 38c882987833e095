#pragma once

#include <string_view>

#include "core/ui/UIPage.h"
#include "engine/core/Connection.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}

namespace Orvane {

class AudioPlayer;
class BuildLockView;
class DecorationEffect;
class DecorationRedDot;
class FlutterPropEffect;
class KTGameCtr;
class KTInputReceiver;
class NewHandWindow;
class NumTweens;
class ProductionView;
class RoleExpressions;
class SceneUpIcon;
class UIButtomBar;
class UITopBar;

// The main game page ("KTPage", opened with the game controller when the scene is ready). It
// plays the music, finds its views by path, initialises and wires them, and switches the bars
// as the camera moves from place to place. Paths of its layout:
//   Maingame/BaseUI/InputReceiver             the touch surface over the scene (KTInputReceiver)
//   Maingame/BaseUI/Top                       the top bar (UITopBar), with TopBar/Left and
//                                             TopBar/Right, the views the tutorial keeps hidden
//   Maingame/BaseUI/Buttom                    the bottom bar (UIButtomBar)
//   Maingame/Popup/NewHandWindow              the tutorial's hints (NewHandWindow)
// and the places of the scene effects and windows that other views fill (BuildLockView,
// Buttom/LeftBar/Production, Full/Numtweens, Full/RoleExpressions, FlutterPropEffect,
// Top/TopBar/Right/DecorationRedDot, Popup/Flutter/DecorationEffect, Popup/GetGoldBigEffect,
// Popup/ClickEffect, Popup/SceneUpIcon).
class KTPage : public UIPage {
 public:
  // Every path the page finds, relative to the page's root.
  static constexpr std::string_view kPaths[] = {
      "Maingame/BaseUI/BuildLockView",
      "Maingame/BaseUI/Buttom/LeftBar/Production",
      "Maingame/BaseUI/Buttom",
      "Maingame/BaseUI/InputReceiver",
      "Maingame/BaseUI/Top",
      "Maingame/Popup/Flutter/DecorationEffect",
      "Maingame/BaseUI/Full/Numtweens",
      "Maingame/BaseUI/Full/RoleExpressions",
      "Maingame/Popup/GetGoldBigEffect",
      "Maingame/Popup/ClickEffect",
      "Maingame/Popup/SceneUpIcon",
      "Maingame/BaseUI/Top/TopBar/Right/DecorationRedDot",
      "Maingame/BaseUI/FlutterPropEffect",
      "Maingame/Popup/NewHandWindow",
      "Maingame/BaseUI/Top/TopBar/Left",
      "Maingame/BaseUI/Top/TopBar/Right",
  };

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;
  void OnDestroy() override;

  // Shows the views the tutorial keeps hidden once it is complete (and the interface is on).
  void ActiveViewNewHand();

  bool GMIsOpenView = true;
  // The playing music, handed back when the page closes.
  AudioPlayer* bgmPlayer() const { return m_bgm.Get(); }

  UITopBar* TopBar() const { return mUITopBar.Get(); }
  UIButtomBar* BottomBar() const { return mUIButtomBar.Get(); }
  KTInputReceiver* InputReceiver() const { return mKTInputReceiver.Get(); }

 private:
  bool FindObj();
  void InIt();
  void AddListening();
  void RemoveListening();
  void SetDate();
  void SwitchFactory(int index);
  void FinishSwitchFactory(int index);
  void SwitchFactorynewHand(int index);
  void FinishSwitchFactorynewHand(int index);
  bool CanParkUnlock(int index);
  void NoUIView(bool boo);
  bool TutorialComplete() const;

  KTGameCtr* m_game = nullptr;
  engine::ui::TrackedRef<AudioPlayer> m_bgm;
  engine::ui::TrackedRef<UIButtomBar> mUIButtomBar;
  engine::ui::TrackedRef<KTInputReceiver> mKTInputReceiver;
  engine::ui::TrackedRef<UITopBar> mUITopBar;
  engine::ui::TrackedRef<NewHandWindow> mNewHandWindow;
  engine::ui::TrackedRef<NumTweens> mEarnNumTween;
  engine::ui::TrackedRef<RoleExpressions> mRoleExpressions;
  engine::ui::TrackedRef<engine::Node> mProductionView;
  engine::ui::TrackedRef<ProductionView> mProduction;
  engine::ui::TrackedRef<BuildLockView> mBuildLockView;
  engine::ui::TrackedRef<engine::Node> mDecorationRedDot;
  engine::ui::TrackedRef<DecorationRedDot> mDecorationDot;
  engine::ui::TrackedRef<DecorationEffect> mDecorationEffect;
  engine::ui::TrackedRef<engine::Node> mSceneUpIcon;
  engine::ui::TrackedRef<engine::Node> mflutterPropEffect;
  engine::ui::TrackedRef<SceneUpIcon> mSceneIcons;
  engine::ui::TrackedRef<FlutterPropEffect> mFlutterProp;
  engine::ui::TrackedRef<engine::Node> mLeftView;
  engine::ui::TrackedRef<engine::Node> mRightView;
  engine::Connections m_listening;
};

}  // namespace Orvane
