#include "content/scenes/SaveNoticeDialog.h"

#include "content/scenes/SceneParts.h"
#include "core/ui/UIBuilder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content {

namespace {

using Orvane::UIBuilder;

// Above the pages and windows of the game.
constexpr int kNoticeSortingOrder = 19000;

std::string& PendingText() {
  static std::string text;
  return text;
}

}  // namespace

void SaveNoticeDialog::SetPending(std::string text) { PendingText() = std::move(text); }

const std::string& SaveNoticeDialog::Pending() { return PendingText(); }

SaveNoticeDialog* SaveNoticeDialog::ShowPending(engine::Scene& scene) {
  if (PendingText().empty()) return nullptr;
  engine::Node* root = CreateCanvasRoot(scene, "SaveNotice", kNoticeSortingOrder);
  UIBuilder::Image(*UIBuilder::Fill(*root, "Backdrop"), engine::Color{0.05f, 0.1f, 0.16f, 0.6f});
  engine::Node* panel =
      UIBuilder::Child(*root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 900.0f});
  UIBuilder::Skin(*UIBuilder::Image(*panel, engine::Color::white()), "panel");
  UIBuilder::Label(
      *UIBuilder::Child(*panel, "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f}),
      "存档 Save", 64, engine::Color{0.2f, 0.2f, 0.24f, 1.0f});
  UIBuilder::Label(*UIBuilder::Child(*panel, "Body", {0.5f, 0.5f}, {0.0f, 40.0f}, {800.0f, 480.0f}),
                   PendingText(), 36, engine::Color{0.3f, 0.32f, 0.36f, 1.0f});
  auto* ok = UIBuilder::Button(*panel, "Ok", {0.5f, 0.0f}, {0.0f, 130.0f}, {340.0f, 140.0f},
                               "知道了 OK", engine::Color{0.2f, 0.7f, 0.35f, 1.0f});
  UIBuilder::Skin(*ok->GetComponent<engine::ui::Image>(), "btn_green");
  auto* dialog = root->AddComponent<SaveNoticeDialog>();
  ok->AddClickHandler([dialog] { dialog->Close(); });
  PendingText().clear();
  return dialog;
}

void SaveNoticeDialog::Close() { engine::Node::Destroy(GetNode()); }

}  // namespace content
