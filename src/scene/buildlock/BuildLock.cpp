/*
 * Reads the state of the next park's site from the park manager's record and switches the site's
 * nodes to match. SetDate picks the branch for the state and keeps the result in shown_. Update
 * compares that with the record about once a second and goes through InItWindComplete when they
 * differ, so the window hears of the change as well. Until InIt has set gameCtr the state reads as
 * Open. ResetStages clears the display before a site is used again for a later park.
 */
#include "scene/buildlock/BuildLock.h"

#include "core/EventCenter.h"
#include "data/NumUtils.h"
#include "economy/OVParkManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMesh.h"
#include "scene/SceneEvents.h"
#include "scene/SceneGame.h"

namespace Orvane {

namespace {

void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

}  // namespace

void BuildLock::InIt(KTGameCtr& ctr) { gameCtr = &ctr; }

OVParkManager* BuildLock::Parks() const { return gameCtr ? gameCtr->factoryManager : nullptr; }

// The flags are tested from the last stage back, so a record with both UnLock and NextParkMaking
// set reads as Making. A NextParkID of 0 overrides all the flags.
BuildLock::State BuildLock::CurrentState() const {
  OVParkManager* parks = Parks();
  if (!parks || parks->NextParkID() == 0) return State::Open;
  const OVManagerData& record = parks->Record();
  if (record.NextParkComplete) return State::Complete;
  if (record.NextParkMaking) return State::Making;
  if (record.UnLock) return State::ForSale;
  return State::Open;
}

std::string BuildLock::StateText(State state) {
  switch (state) {
    case State::ForSale:
      return "1";
    case State::Making:
      return "2";
    case State::Complete:
      return "3";
    case State::Open:
      break;
  }
  return {};
}

void BuildLock::InItWindComplete() {
  RaiseSceneEvent<EGameEvent::BuildLock>(StateText(CurrentState()), this);
  SetDate();
}

void BuildLock::SetDate() {
  Show(Lock, false);
  hasPrice = false;
  const State state = CurrentState();
  switch (state) {
    case State::ForSale:
      SetLock();
      break;
    case State::Making:
      ShowStage(0, false);
      // A full second on the timer makes the next pass of Update's loop call SetRuntime, which
      // picks the building stage, without a second's wait with no stage chosen.
      timer = 1.0f;
      Runtime = true;
      break;
    case State::Complete:
      SetComplete();
      break;
    case State::Open:
      SetUnLock();
      break;
  }
  // Stored after the switch because SetUnLock reads the old value to tell a park that has just
  // opened from a site that showed nothing.
  shown_ = state;
}

void BuildLock::ResetStages() {
  // A switch-off still pending from the last opening would hide the site while the new park is
  // offered.
  unlockTimer_.Kill();
  if (Unlockeff) engine::tween::Kill(*Unlockeff);
  for (int i = 0; i < kStages; ++i) ShowStage(i, false);
  Show(Lock, false);
  Show(Completeff, false);
  Show(Unlockeff, false);
  Runtime = false;
  hasPrice = false;
  shown_ = State::Open;
  // The switch-off tween ends with x at 1.01, so the scale is put back for the next opening.
  if (Unlockeff) Unlockeff->SetLocalScale(engine::Vector3::one());
}

void BuildLock::ShowStage(int stage, bool on) {
  Show(Scene_ShiGong[static_cast<std::size_t>(stage)], on);
}

// Runs only for ForSale, a state that needs a park manager and so a gameCtr, which is why the
// pointer is used unchecked.
void BuildLock::SetLock() {
  unlockTimer_.Kill();
  ShowStage(0, true);
  // The price is read only while a park is for sale: once the last park has opened there is no
  // next park to read it from.
  const PurchaseQuote quote = gameCtr->Game().Shop().QuoteBuildNextPark();
  needbig = quote.cost;
  hasPrice = true;
  if (Locktext) Locktext->SetText(NumUtils::SimpleToNormalValue(needbig));
  Show(Lock, true);
  RefreshSign();
}

void BuildLock::SetRuntime() {
  OVParkManager* parks = Parks();
  if (!parks) return;
  if (CurrentState() == State::Complete) {
    SetComplete();
    return;
  }
  // Progress 0.3 shows the first building stage and 0.7 the second. At 1.0 neither shows, and the
  // finished building waits for the record to say Complete.
  const float p = parks->BuildSlider();
  ShowStage(1, p < kSecondStage);
  ShowStage(2, p >= kSecondStage && p < 1.0f);
}

void BuildLock::SetComplete() {
  ShowStage(0, false);
  ShowStage(1, false);
  ShowStage(2, false);
  ShowStage(3, true);
  Runtime = false;
  Show(Completeff, true);
  shown_ = State::Complete;
}

void BuildLock::SetUnLock() {
  const bool wasShown = shown_ != State::Open;
  ShowStage(0, false);
  ShowStage(3, false);
  Show(Completeff, false);
  Runtime = false;
  if (!wasShown) return;
  Show(Unlockeff, true);
  // A tiny scale tween after the effect's time switches the whole site off.
  if (Unlockeff) {
    unlockTimer_ = engine::tween::Scale(*Unlockeff, engine::Vector3(1.01f, 1.0f, 1.0f), 0.02f)
                       .SetDelay(kUnlockEffectSeconds)
                       .OnComplete([this] {
                         Show(Unlockeff, false);
                         node().SetActive(false);
                       });
  } else {
    node().SetActive(false);
  }
}

// Asks for a new quote on each call, so the sign follows what the player can pay now. hasPrice
// keeps the shop from being asked when no park is for sale.
void BuildLock::RefreshSign() {
  if (!LockMeshRender || !hasPrice || !gameCtr) return;
  const bool affordable = gameCtr->Game().Shop().QuoteBuildNextPark().Affordable();
  const auto& look = affordable ? LockTexture : LockTextureGray;
  if (look && LockMeshRender->GetMaterial() != look) LockMeshRender->SetMaterial(look);
}

void BuildLock::Update() {
  timer += engine::Time::DeltaTime();
  // A frame of 2.5 seconds on an empty timer gives two passes and leaves 0.5 for later, unless
  // SetDate sets the timer meanwhile.
  while (timer >= 1.0f) {
    timer -= 1.0f;
    // The window changes the state after the player's actions and calls SetDate; time and the
    // economy change it too (the build completes, a park opens elsewhere), so a state that
    // differs from the one shown is shown again here.
    if (CurrentState() != shown_) {
      InItWindComplete();
      continue;
    }
    if (Runtime) SetRuntime();
    RefreshSign();
  }
}

}  // namespace Orvane
