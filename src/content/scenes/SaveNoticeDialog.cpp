/*
 * Holds at most one message until a game scene can show it. SetPending stores a language key with
 * its arguments in a process-wide slot, where a later call overwrites an earlier one; ShowPending
 * looks up the text, builds the dialog and empties the slot, so the message appears once. An empty
 * key means that nothing waits.
 */
#include "content/scenes/SaveNoticeDialog.h"

#include "content/scenes/SceneParts.h"
#include "core/ui/UIBuilder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/Localization.h"

namespace content {

namespace {

using Orvane::UIBuilder;

// Above the pages and windows of the game.
constexpr int kNoticeSortingOrder = 19000;

struct PendingNotice {
  std::string key;
  std::vector<std::string> args;
};

// The slot is created on first use, so SetPending can run before any scene or dialog exists.
PendingNotice& Notice() {
  static PendingNotice notice;
  return notice;
}

}  // namespace

void SaveNoticeDialog::SetPending(std::string key, std::vector<std::string> args) {
  Notice() = {std::move(key), std::move(args)};
}

// Refers to the live slot: the string turns empty once ShowPending has built the dialog, so copy
// it to keep it.
const std::string& SaveNoticeDialog::Pending() { return Notice().key; }

SaveNoticeDialog* SaveNoticeDialog::ShowPending(engine::Scene& scene) {
  if (Notice().key.empty()) return nullptr;
  const auto& texts = Orvane::Localization::Instance();
  engine::Node* root = CreateCanvasRoot(scene, "SaveNotice", kNoticeSortingOrder);
  UIBuilder::Image(*UIBuilder::Fill(*root, "Backdrop"), engine::Color{0.05f, 0.1f, 0.16f, 0.6f});
  engine::Node* panel =
      UIBuilder::Child(*root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 900.0f});
  UIBuilder::Skin(*UIBuilder::Image(*panel, engine::Color::white()), "panel");
  UIBuilder::Label(
      *UIBuilder::Child(*panel, "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f}),
      texts.GetValue("SaveNotice.Title"), 64, engine::Color{0.2f, 0.2f, 0.24f, 1.0f});
  UIBuilder::Label(*UIBuilder::Child(*panel, "Body", {0.5f, 0.5f}, {0.0f, 40.0f}, {800.0f, 480.0f}),
                   texts.GetValue(Notice().key, Notice().args), 36,
                   engine::Color{0.3f, 0.32f, 0.36f, 1.0f});
  auto* ok =
      UIBuilder::Button(*panel, "Ok", {0.5f, 0.0f}, {0.0f, 130.0f}, {340.0f, 140.0f},
                        texts.GetValue("SaveNotice.Ok"), engine::Color{0.2f, 0.7f, 0.35f, 1.0f});
  UIBuilder::Skin(*ok->GetComponent<engine::ui::Image>(), "btn_green");
  auto* dialog = root->AddComponent<SaveNoticeDialog>();
  ok->AddClickHandler([dialog] { dialog->Close(); });
  // Cleared only now, because the body text above still needs the key and arguments.
  Notice() = {};
  return dialog;
}

void SaveNoticeDialog::Close() { engine::Node::Destroy(GetNode()); }

}  // namespace content
