/*
 * Assembles the canvases and the loading and permission panels that scenes and prefabs share.
 * Screen roots get a canvas and a scaler, while detached trees only stretch and depend on the
 * canvas they are later placed under. The panel builders create child nodes, add the controlling
 * component and hand it the labels or nodes it works with through its public fields.
 */
#include "content/scenes/SceneParts.h"

#include "core/UIRoot.h"
#include "core/ui/UIBuilder.h"
#include "core/ui/UILoading.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/AppLoading.h"
#include "game/DontDestoryOnLoadSence.h"
#include "services/PremissionWidget.h"

namespace content {

namespace {

using Orvane::UIBuilder;

constexpr engine::Color kSea{0.12f, 0.55f, 0.62f, 1.0f};

void MakeCanvas(engine::Node& node, int sortingOrder) {
  engine::ui::RectTransform::Of(node);
  node.AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = node.AddComponent<engine::ui::CanvasScaler>();
  scaler->referenceResolution = {1080.0f, 1920.0f};
  // Weighs width and height equally, so a screen of another shape than 9:16 follows neither alone.
  scaler->matchWidthOrHeight = 0.5f;
}

}  // namespace

engine::Node* CreateCanvasRoot(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::Node* root = scene.CreateRoot(std::move(name));
  MakeCanvas(*root, sortingOrder);
  return root;
}

std::unique_ptr<engine::Node> MakeCanvasTree(std::string name) {
  auto root = std::make_unique<engine::Node>(std::move(name));
  // Only a stretched rectangle: no canvas or scaler is added, so the tree takes its scale from the
  // canvas it is put under.
  engine::ui::RectTransform::Of(*root)->Stretch();
  return root;
}

engine::Node* BuildUIRoot(engine::Scene& scene) {
  engine::Node* root = CreateCanvasRoot(scene, std::string(Orvane::UIRoot::kName), 0);
  root->AddComponent<Orvane::DontDestoryOnLoadSence>();
  root->AddComponent<Orvane::UIRoot>();
  engine::Node* page = UIBuilder::Fill(*root, "Page");
  // The order of creation is the order of the siblings: Page, Window, then the permission prompt,
  // which has to cover both.
  UIBuilder::Fill(*root, "Window");

  engine::Node* panel = UIBuilder::Fill(*page, Orvane::AppLoading::kName);
  UIBuilder::Image(*panel, kSea);
  engine::Node* name =
      UIBuilder::Child(*panel, "Title", {0.5f, 0.5f}, {0.0f, 200.0f}, {900.0f, 160.0f});
  UIBuilder::Label(*name, "港湾乐园 Harborland", 96, engine::Color::white());
  engine::Node* percent =
      UIBuilder::Child(*panel, "Progress", {0.5f, 0.5f}, {0.0f, -80.0f}, {600.0f, 120.0f});
  auto* loading = panel->AddComponent<Orvane::AppLoading>();
  // txtTitle is the percentage on the "Progress" node; the node called "Title" holds the game's
  // name, which no field points to.
  loading->txtTitle = UIBuilder::Label(*percent, "0%", 72, engine::Color::white());
  engine::Node* tips =
      UIBuilder::Child(*panel, "Tips", {0.5f, 0.0f}, {0.0f, 160.0f}, {900.0f, 80.0f});
  loading->txtTips = UIBuilder::Label(*tips, "", 40, engine::Color::white());

  // The permission prompt, above the progress panel; shown when the permissions were refused.
  engine::Node* prompt = UIBuilder::Fill(*root, "PremissionWidget");
  auto* widget = prompt->AddComponent<Orvane::PremissionWidget>();
  engine::Node* promptPanel = UIBuilder::Fill(*prompt, "Panel");
  UIBuilder::Image(*promptPanel, engine::Color{0.05f, 0.1f, 0.16f, 0.85f});
  UIBuilder::Label(
      *UIBuilder::Child(*promptPanel, "Message", {0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 240.0f}),
      "游戏需要权限才能继续\nThe game needs permissions to continue", 48, engine::Color::white());
  auto* retry =
      UIBuilder::Button(*promptPanel, "Retry", {0.5f, 0.5f}, {0.0f, -120.0f}, {420.0f, 140.0f},
                        "重试 Retry", engine::Color{0.2f, 0.7f, 0.35f, 1.0f});
  UIBuilder::Skin(*retry->GetComponent<engine::ui::Image>(), "btn_green");
  // The widget sits on an ancestor of the button, so the captured pointer lasts as long as the
  // button does.
  retry->AddClickHandler([widget] { widget->OnClick(); });
  widget->child = promptPanel;
  // Only the inner panel is hidden. The widget's own node stays active, so the widget can keep
  // working and switch the panel on through child.
  promptPanel->SetActive(false);
  return root;
}

std::unique_ptr<engine::Node> BuildKTLoading() {
  auto root = MakeCanvasTree("KTLoading");
  UIBuilder::Image(*root, kSea);
  auto* loading = root->AddComponent<Orvane::KTLoading>();
  // The same face as the start-up panel, so the two loading screens read as one.
  UIBuilder::Label(*UIBuilder::Child(*root, "Name", {0.5f, 0.5f}, {0.0f, 200.0f}, {900.0f, 160.0f}),
                   "港湾乐园 Harborland", 96, engine::Color::white());
  engine::Node* title =
      UIBuilder::Child(*root, "Title", {0.5f, 0.5f}, {0.0f, -80.0f}, {900.0f, 140.0f});
  // Here txtTitle is on the node called "Title" and the game's name is on "Name", unlike in the
  // start-up panel.
  loading->txtTitle = UIBuilder::Label(*title, "", 72, engine::Color::white());
  engine::Node* tips =
      UIBuilder::Child(*root, "Tips", {0.5f, 0.0f}, {0.0f, 160.0f}, {900.0f, 80.0f});
  loading->txtTips = UIBuilder::Label(*tips, "", 40, engine::Color::white());
  return root;
}

}  // namespace content
