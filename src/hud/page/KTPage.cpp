/*
 * Runs the main page: it finds the page's parts in the layout, hands them the running game, joins
 * them to events and decides which of them are visible. OnOpen goes through FindObj, InIt,
 * AddListening and SetDate in that order, and stops early when the game or a required part is
 * missing. From then on the touch surface drives the page: a change of view index passes through
 * the tutorial and the top bar's skip hint, and reaches the other bars only if the place is not a
 * building site. Visibility combines that site check, the tutorial's state and GMIsOpenView.
 */
#include "hud/page/KTPage.h"

#include "config/OVGameConfig.h"
#include "core/EventCenter.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "features/audio/AudioManger.h"
#include "features/audio/AudioPlayer.h"
#include "features/tutorial/NewHandCtr.h"
#include "features/tutorial/NewHandWindow.h"
#include "game/KTGameCtr.h"
#include "hud/bars/UIButtomBar.h"
#include "hud/bars/UITopBar.h"
#include "hud/page/KTInputReceiver.h"
#include "hud/widgets/FeatureDoor.h"
#include "hud/windows/buildlock/BuildLockView.h"
#include "hud/windows/decoration/DecorationEffect.h"
#include "hud/windows/decoration/DecorationRedDot.h"
#include "hud/windows/production/ProductionView.h"
#include "scene/effects/FlutterPropEffect.h"
#include "scene/effects/NumTweens.h"
#include "scene/effects/RoleExpressions.h"
#include "scene/icons/SceneUpIcon.h"

namespace Orvane {

namespace {

// The tutorial's step ids. KTInputReceiver::newHand tests steps 2, 3 and 4 as plain numbers, so
// both places have to change together.
constexpr int kSwipeToParkStep = 2;
constexpr int kParkTapStep = 3;
constexpr int kSwipeBackStep = 4;
constexpr int kDockStep = 5;
constexpr int kLastStep = 6;

// Accepts null and leaves a node alone when it is already in the wanted state, so visibility can
// be recomputed on each switch.
void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

// Null means either that the path is absent or that its node lacks the component.
template <typename T>
T* ComponentAt(engine::Node& root, std::string_view path) {
  engine::Node* n = root.Find(path);
  return n ? n->GetComponent<T>() : nullptr;
}

}  // namespace

void KTPage::OnOpen(const engine::Value& arg) {
  // The music is requested before the checks, so an open that stops early still holds a player;
  // OnClose and OnDestroy both recycle it.
  m_bgm = AudioManger::Instance().PlayEffectSound("bgm0", true);
  m_game = arg.Pointer<KTGameCtr>();
  if (!m_game || !m_game->IsBuilt()) {
    engine::Log::Error("KTPage opened without a running game");
    return;
  }
  if (!FindObj()) return;
  InIt();
  AddListening();
  // Comes last because the receiver's SetDate may raise SwitchFactory through VisitPark, and the
  // page and its bars must already be set up and listening to take it.
  SetDate();
}

void KTPage::OnClose(const engine::Value& /*arg*/) {
  if (AudioPlayer* music = m_bgm.Get()) music->Recycle();
  m_bgm.Reset();
  RemoveListening();
}

// Repeats the work of OnClose for a page destroyed while open. After a normal close m_bgm is
// already reset, so the music is not recycled twice.
void KTPage::OnDestroy() {
  if (AudioPlayer* music = m_bgm.Get()) music->Recycle();
  m_bgm.Reset();
  RemoveListening();
}

bool KTPage::FindObj() {
  // The loop goes on after a miss so that the log names each absent path; a single miss is still
  // enough to stop OnOpen.
  bool complete = true;
  for (std::string_view path : kPaths) {
    if (!node().Find(path)) {
      engine::Log::Error("KTPage: the layout has no " + std::string(path));
      complete = false;
    }
  }
  mUIButtomBar = ComponentAt<UIButtomBar>(node(), "Maingame/BaseUI/Buttom");
  mKTInputReceiver = ComponentAt<KTInputReceiver>(node(), "Maingame/BaseUI/InputReceiver");
  mUITopBar = ComponentAt<UITopBar>(node(), "Maingame/BaseUI/Top");
  mNewHandWindow = ComponentAt<NewHandWindow>(node(), "Maingame/Popup/NewHandWindow");
  mEarnNumTween = ComponentAt<NumTweens>(node(), "Maingame/BaseUI/Full/Numtweens");
  mRoleExpressions = ComponentAt<RoleExpressions>(node(), "Maingame/BaseUI/Full/RoleExpressions");
  mProductionView = node().Find("Maingame/BaseUI/Buttom/LeftBar/Production");
  mProduction = ComponentAt<ProductionView>(node(), "Maingame/BaseUI/Buttom/LeftBar/Production");
  mBuildLockView = ComponentAt<BuildLockView>(node(), "Maingame/BaseUI/BuildLockView");
  mDecorationRedDot = node().Find("Maingame/BaseUI/Top/TopBar/Right/DecorationRedDot");
  mDecorationDot =
      ComponentAt<DecorationRedDot>(node(), "Maingame/BaseUI/Top/TopBar/Right/DecorationRedDot");
  mDecorationEffect =
      ComponentAt<DecorationEffect>(node(), "Maingame/Popup/Flutter/DecorationEffect");
  mSceneUpIcon = node().Find("Maingame/Popup/SceneUpIcon");
  mflutterPropEffect = node().Find("Maingame/BaseUI/FlutterPropEffect");
  mSceneIcons = ComponentAt<SceneUpIcon>(node(), "Maingame/Popup/SceneUpIcon");
  mFlutterProp = ComponentAt<FlutterPropEffect>(node(), "Maingame/BaseUI/FlutterPropEffect");
  mLeftView = node().Find("Maingame/BaseUI/Top/TopBar/Left");
  mRightView = node().Find("Maingame/BaseUI/Top/TopBar/Right");
  // InIt and AddListening use these four without a null check. The other parts may lack their
  // component and are then skipped.
  if (!mUIButtomBar || !mKTInputReceiver || !mUITopBar || !mNewHandWindow) {
    engine::Log::Error("KTPage: a bar, the touch surface or the tutorial window is missing");
    return false;
  }
  return complete;
}

void KTPage::InIt() {
  mKTInputReceiver->InIt(*m_game);
  mUIButtomBar->InIt(*m_game, *this);
  mUITopBar->InIt(*m_game, *mKTInputReceiver.Get());
  if (SceneUpIcon* icons = mSceneIcons.Get()) {
    // A window that is not in this build yet tells the player so.
    icons->openWindow = [](const std::string& name, const engine::Value& arg) {
      FeatureDoor::OpenWindow(name, arg);
    };
    icons->InIt(*m_game);
  }
  if (FlutterPropEffect* prop = mFlutterProp.Get()) prop->InIt(*m_game);
  if (DecorationEffect* flight = mDecorationEffect.Get()) flight->InIt(*m_game);
  if (DecorationRedDot* dot = mDecorationDot.Get()) dot->InIt(*m_game);
  mNewHandWindow->InIt(*m_game);
  if (ProductionView* production = mProduction.Get()) production->InIt(*m_game);
  if (BuildLockView* site = mBuildLockView.Get()) site->InIt(*m_game);
}

void KTPage::AddListening() {
  // A page that is already listening keeps its subscriptions, so a second call does not deliver
  // events twice.
  if (m_listening.Count() > 0) return;
  mUITopBar->AddListening();
  if (DecorationEffect* flight = mDecorationEffect.Get()) flight->AddListening();
  mNewHandWindow->AddListening();
  if (BuildLockView* site = mBuildLockView.Get()) site->AddListening();
  if (NumTweens* numbers = mEarnNumTween.Get()) numbers->AddListening();
  if (SceneUpIcon* icons = mSceneIcons.Get()) icons->AddListening();
  if (FlutterPropEffect* prop = mFlutterProp.Get()) prop->AddListening();
  if (RoleExpressions* moods = mRoleExpressions.Get()) moods->AddListening();
  m_listening += EventCenter::AddListener<bool>(EGameEvent::NoUIView,
                                                [this](const bool& on) { NoUIView(on); });
  m_listening += mKTInputReceiver->SwitchFactory.Add(this, &KTPage::SwitchFactory);
  m_listening += mKTInputReceiver->FinishSwitchFactory.Add(this, &KTPage::FinishSwitchFactory);
}

void KTPage::RemoveListening() {
  // Each part is checked for null because this also runs after an open that stopped before the
  // parts were found.
  if (UITopBar* top = mUITopBar.Get()) top->RemoveListening();
  if (DecorationEffect* flight = mDecorationEffect.Get()) flight->RemoveListening();
  if (NewHandWindow* hints = mNewHandWindow.Get()) hints->RemoveListening();
  if (BuildLockView* site = mBuildLockView.Get()) site->RemoveListening();
  if (NumTweens* numbers = mEarnNumTween.Get()) numbers->RemoveListening();
  if (RoleExpressions* moods = mRoleExpressions.Get()) moods->RemoveListening();
  if (SceneUpIcon* icons = mSceneIcons.Get()) icons->RemoveListening();
  if (FlutterPropEffect* prop = mFlutterProp.Get()) prop->RemoveListening();
  m_listening.Disconnect();
}

void KTPage::SetDate() {
  ActiveViewNewHand();
  mKTInputReceiver->SetDate();
}

// A game without a tutorial controller counts as complete, so nothing waits for steps that will
// not come.
bool KTPage::TutorialComplete() const {
  const NewHandCtr* tutorial = m_game ? NewHandCtr::Of(*m_game) : nullptr;
  return !tutorial || tutorial->Model().IsNewHandCoomplete();
}

void KTPage::SwitchFactory(int index) {
  SwitchFactorynewHand(index);
  mUITopBar->SwitchFactorySkipMap(index);
  // At a building site the bars below are not told of the switch and keep the last place they were
  // given. The call also updates what is visible, so it is needed for more than its result.
  if (CanParkUnlock(index)) return;
  mUIButtomBar->SwitchFactory(index);
  mUITopBar->SwitchFactory(index);
  if (ProductionView* production = mProduction.Get()) production->SwitchFactory(index);
  if (DecorationRedDot* dot = mDecorationDot.Get()) dot->SwitchFactory(index);
}

void KTPage::FinishSwitchFactory(int index) {
  FinishSwitchFactorynewHand(index);
  ProductionView* production = mProduction.Get();
  if (production && !CanParkUnlock(index)) production->FinishSwitchFactory(index);
}

void KTPage::SwitchFactorynewHand(int index) {
  NewHandCtr* tutorial = NewHandCtr::Of(*m_game);
  if (!tutorial) return;
  // Reaching the port stands for step 4 and any other place for step 2; a step the model already
  // reports is not finished again.
  const int step = index == 1 ? kSwipeBackStep : kSwipeToParkStep;
  if (!tutorial->Model().IsCurIDNewHand(step)) tutorial->Finish(step);
  // With step 5 reported and the tutorial incomplete, coming back to the port finishes step 6 and
  // resumes the port. The side views are then recomputed, since they depend on the tutorial's
  // completion.
  if (index == 1 && tutorial->Model().IsCurIDNewHand(kDockStep) &&
      !tutorial->Model().IsNewHandCoomplete()) {
    tutorial->Finish(kLastStep);
    m_game->portManager->Continue();
    ActiveViewNewHand();
  }
}

void KTPage::FinishSwitchFactorynewHand(int /*index*/) {
  NewHandCtr* tutorial = NewHandCtr::Of(*m_game);
  // Once the model reports step 3, arrivals change nothing here. Until then an arrival adds the
  // step to the show and resumes the factory manager if it is paused.
  if (!tutorial || tutorial->Model().IsCurIDNewHand(kParkTapStep)) return;
  tutorial->AddToShow(kParkTapStep);
  if (m_game->factoryManager->GetisPause()) m_game->factoryManager->Continue();
}

// True means a building site, the reverse of the manager's method of the same name, and the call
// also shows or hides the production view, the red dot and the bottom bar. The port, index 1, is
// never a site; index 3 asks about DefaultParkID[1]; an index past the table counts as a site.
bool KTPage::CanParkUnlock(int index) {
  bool site = false;
  if (index >= 2) {
    const auto i = static_cast<std::size_t>(index - 2);
    site = i >= OVGameConfig::DefaultParkID.size() ||
           !m_game->factoryManager->CanParkUnlock(OVGameConfig::DefaultParkID[i]);
  }
  Show(mProductionView.Get(), !site);
  Show(mDecorationRedDot.Get(), !site);
  Show(&mUIButtomBar->node(), !site && GMIsOpenView);
  return site;
}

// The side groups and the scene icons need both a completed tutorial and GMIsOpenView, so this has
// to run again after either changes.
void KTPage::ActiveViewNewHand() {
  const bool v = TutorialComplete() && GMIsOpenView;
  Show(mLeftView.Get(), v);
  Show(mRightView.Get(), v);
  // The scene's icons can be tapped only after the tutorial.
  if (SceneUpIcon* icons = mSceneIcons.Get()) icons->SetDate(v);
}

void KTPage::NoUIView(bool boo) {
  // True brings the interface back and false hides it. The flag is stored first because
  // CanParkUnlock and ActiveViewNewHand read it.
  GMIsOpenView = boo;
  const bool site = CanParkUnlock(KTInputReceiver::index);
  // At a building site the bottom bar stays hidden even when the rest of the interface returns.
  Show(&mUIButtomBar->node(), boo && !site);
  Show(mSceneUpIcon.Get(), boo);
  Show(mflutterPropEffect.Get(), boo);
  ActiveViewNewHand();
}

}  // namespace Orvane
