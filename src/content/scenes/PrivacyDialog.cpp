/*
 * Builds a consent panel out of UI nodes and passes the player's answer to one of two callbacks.
 * Show creates the tree in the active scene, adds the dialog component to its root, stores the
 * callbacks there and then wires the buttons to it. Accepting destroys the root before its
 * callback runs; refusing changes nothing on screen. With the auto-accept setting, Start clicks
 * the accept button, so both ways to accept share one path.
 */
#include "content/scenes/PrivacyDialog.h"

#include <utility>

#include "content/scenes/GameScenes.h"
#include "content/scenes/SceneParts.h"
#include "core/ui/UIBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace content {

namespace {

using Orvane::UIBuilder;

// Higher than the save notice's 19000, so consent covers that dialog if both are on screen.
constexpr int kDialogSortingOrder = 20000;

}  // namespace

PrivacyDialog* PrivacyDialog::Show(std::function<void()> accept, std::function<void()> reject) {
  engine::Scene* scene = engine::Engine::Current().ActiveScene();
  if (!scene) return nullptr;
  engine::Node* root = CreateCanvasRoot(*scene, "PrivacyDialog", kDialogSortingOrder);
  UIBuilder::Image(*UIBuilder::Fill(*root, "Backdrop"), engine::Color{0.05f, 0.1f, 0.16f, 0.7f});
  engine::Node* panel =
      UIBuilder::Child(*root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1000.0f});
  UIBuilder::Skin(*UIBuilder::Image(*panel, engine::Color::white()), "panel");
  UIBuilder::Label(
      *UIBuilder::Child(*panel, "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f}),
      "隐私政策 Privacy policy", 64, engine::Color{0.2f, 0.2f, 0.24f, 1.0f});
  UIBuilder::Label(*UIBuilder::Child(*panel, "Body", {0.5f, 0.5f}, {0.0f, 60.0f}, {800.0f, 520.0f}),
                   "游戏会在本机保存进度和匿名的游戏事件。\n"
                   "The game keeps your progress and anonymous game events on this device.",
                   40, engine::Color{0.3f, 0.32f, 0.36f, 1.0f});
  auto* acceptButton =
      UIBuilder::Button(*panel, "Accept", {0.5f, 0.0f}, {190.0f, 130.0f}, {340.0f, 140.0f},
                        "同意 Accept", engine::Color{0.2f, 0.7f, 0.35f, 1.0f});
  // Offsets of 190 and -190 put the buttons 380 apart; at a width of 340 that leaves a gap of 40.
  auto* rejectButton =
      UIBuilder::Button(*panel, "Reject", {0.5f, 0.0f}, {-190.0f, 130.0f}, {340.0f, 140.0f},
                        "拒绝 Reject", engine::Color{0.6f, 0.62f, 0.66f, 1.0f});
  UIBuilder::Skin(*acceptButton->GetComponent<engine::ui::Image>(), "btn_green");
  UIBuilder::Skin(*rejectButton->GetComponent<engine::ui::Image>(), "btn_grey");
  auto* dialog = root->AddComponent<PrivacyDialog>();
  dialog->accept_ = std::move(accept);
  dialog->reject_ = std::move(reject);
  acceptButton->AddClickHandler([dialog] { dialog->Accept(); });
  rejectButton->AddClickHandler([dialog] { dialog->Reject(); });
  return dialog;
}

void PrivacyDialog::Start() {
  if (!engine::Settings::GetBool(kAutoAcceptPrivacySetting)) return;
  engine::Log::Info("privacy consent accepted by the setting auto_accept_privacy");
  if (engine::Node* accept = node().Find("Panel/Accept")) {
    if (auto* button = accept->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
  }
}

void PrivacyDialog::Accept() {
  // A second click must not run the callback twice.
  if (answered_) return;
  answered_ = true;
  // accept_ is still read after this call, which relies on Destroy not deleting the component at
  // once.
  engine::Node::Destroy(GetNode());
  if (accept_) accept_();
}

void PrivacyDialog::Reject() {
  // answered_ stays false, so the player may refuse repeatedly, with the callback run each time,
  // and still accept later.
  if (reject_) reject_();
}

}  // namespace content
