/*
 * Puts together two scenes, the harbour with its HUD and a grid of all atlas sprites, and
 * registers their builders with the engine. BuildShowcase first makes the world, where models are
 * placed under "World" and given their moving behaviours, and then the HUD, a tree of rectangles,
 * images, labels and buttons. Both UI builders register the atlas before they load sprites by
 * name. AddShowcaseVisitors serves the first build as well as later calls and needs the "World"
 * node to exist. The scene owns the nodes, so the raw pointers here are only borrowed.
 */
#include "content/showcase/scene/Showcase.h"

#include <string>
#include <vector>

#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "content/showcase/scene/ShowcaseBehaviours.h"
#include "content/showcase/scene/UiAtlas.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using engine::Color;
using engine::Node;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

// The loop the visitors walk: off the pier, round the carousel and back.
const std::vector<Vector3>& VisitorLoop() {
  // These are world positions, since LoopWalker sets the world position, at the meadow's height of
  // 0.3. The last point is not a repeat of the first, because the walker closes the loop itself.
  static const std::vector<Vector3> loop = {
      {0.0f, 0.3f, 5.0f},   {2.6f, 0.3f, 6.4f},  {3.2f, 0.3f, 9.6f},  {0.8f, 0.3f, 12.2f},
      {-3.6f, 0.3f, 12.6f}, {-5.6f, 0.3f, 9.4f}, {-4.4f, 0.3f, 6.2f}, {-1.6f, 0.3f, 5.2f}};
  return loop;
}

Node* Place(Node& parent, std::unique_ptr<Node> model, Vector3 at, float yaw = 0.0f,
            float scale = 1.0f) {
  // The parent takes ownership and the returned pointer is only borrowed. The root's whole
  // transform is overwritten, so a model must keep its own offsets on its children.
  Node* n = parent.AddChild(std::move(model));
  n->SetLocalPosition(at);
  n->SetLocalEulerAngles({0, yaw, 0});
  n->SetLocalScale({scale, scale, scale});
  return n;
}

ui::RectTransform* Layout(Node& n, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                          Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
  // Where both anchors agree on an axis, callers pass the full size; where they differ, the
  // rectangle stretches with its parent and callers pass a difference, such as -60 for the top
  // bar.
  auto* rt = ui::RectTransform::Of(n);
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

ui::Image* AddImage(Node& node, const std::string& sprite, Color color = Color::white(),
                    ui::Image::Type type = ui::Image::Type::Simple) {
  auto* img = node.AddComponent<ui::Image>();
  // Callers pass bare sprite names. An empty name loads nothing and leaves a plain coloured
  // rectangle, as the popup's backdrop uses.
  if (!sprite.empty()) img->SetSprite(engine::Resources::Load<ui::Sprite>("Atlas/" + sprite));
  img->color = color;
  img->type = type;
  return img;
}

ui::Text* AddLabel(Node& parent, std::string name, std::string text, int size, Color color,
                   Vector2 position, Vector2 box,
                   ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  Node* n = parent.CreateChild(std::move(name));
  // Anchored to the parent's centre, so the position is an offset from there.
  Layout(*n, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
  auto* t = n->AddComponent<ui::Text>();
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  // Labels lie on top of buttons and must not catch the pointer in their place.
  t->raycastTarget = false;
  t->SetText(std::move(text));
  return t;
}

// Scales its node from small to full size with an overshoot when it appears.
class ScaleIn : public engine::Component {
 public:
  // Resetting the scale here, and not once at the start, replays the effect each time the node is
  // enabled. OutBack runs past 1.0 before it settles there.
  void OnEnable() override {
    node().SetLocalScale({0.6f, 0.6f, 0.6f});
    engine::tween::Scale(node(), 1.0f, 0.35f).SetEase(engine::tween::Ease::OutBack);
  }
};

void BuildWorld(engine::Scene& scene) {
  Node* camNode = scene.CreateRoot("Main Camera");
  // The camera stands over the sea and looks towards the land, 19 down over 17.7 forward, about 47
  // degrees below level. The position must be set before LookAt, which aims from it.
  camNode->SetPosition({0.0f, 19.0f, -12.5f});
  camNode->LookAt({0.0f, 0.0f, 5.2f});
  auto* cam = camNode->AddComponent<engine::Camera>();
  cam->fieldOfView = 42.0f;
  cam->backgroundColor = palette::SeaDeep;
  cam->SetMain(true);

  Node* sun = scene.CreateRoot("Sun");
  sun->SetEulerAngles({52.0f, -35.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = Color::FromHex(0xFFF4E0);
  light->ambient = Color::FromHex(0x9DB4C8);

  Node* world = scene.CreateRoot("World");
  // Sea and land need no Place, because their parts already carry world coordinates.
  world->AddChild(MakeSea());
  world->AddChild(MakeLand());
  Place(*world, MakePier(9.0f), {0.0f, 0.0f, 5.0f});
  // A height of 0.64 stands the booth on the pier's deck, whose top is at 0.55 + 0.08 = 0.63.
  Place(*world, MakeBooth(palette::StripeRed), {0.0f, 0.64f, 2.8f}, 180.0f, 0.8f);
  Node* boat = Place(*world, MakeBoat(palette::StripeRed), {2.5f, 0.0f, 0.6f}, 180.0f);
  boat->AddComponent<Bob>(0.0f);
  Node* boat2 = Place(*world, MakeBoat(palette::StripeBlue), {-3.4f, 0.0f, -2.0f}, 160.0f, 0.9f);
  // A phase other than the first boat's keeps the two from rocking in step.
  boat2->AddComponent<Bob>(1.7f);

  Node* carousel = Place(*world, MakeCarousel(), {-1.2f, 0.3f, 9.0f});
  // At 40 degrees per second a full turn takes 9 seconds.
  carousel->Find("Spinner")->AddComponent<Spin>(40.0f);
  // Gold sparkles rising from the carousel's top.
  Node* sparkles = carousel->CreateChild("Sparkles");
  sparkles->SetLocalPosition({0.0f, 3.7f, 0.0f});
  // Aims the emitter's forward axis straight up. It reads the world position, so the local
  // position has to be set first.
  sparkles->LookAt(sparkles->Position() + Vector3::up());
  engine::particles::EmitterSettings glitter;
  glitter.startLifetime = 1.4f;
  glitter.startSpeed = 1.6f;
  glitter.startSize = 0.32f;
  glitter.startColor = palette::Lemon;
  // With a lifetime of 1.4, about 9 * 1.4 = 12.6 sparkles are alive at once.
  glitter.rateOverTime = 9.0f;
  glitter.spreadAngle = 50.0f;
  glitter.gravity = 1.2f;
  glitter.endSizeFactor = 0.4f;
  glitter.endAlphaFactor = 0.0f;
  sparkles->AddComponent<engine::particles::ParticleEmitter>(glitter);
  Place(*world, MakeBooth(palette::Lilac), {2.6f, 0.3f, 12.6f}, 200.0f);
  const Vector3 trees[] = {{5.2f, 0.3f, 8.0f},   {-6.4f, 0.3f, 12.4f}, {4.6f, 0.3f, 14.6f},
                           {-5.0f, 0.3f, 15.2f}, {6.6f, 0.3f, 11.4f},  {-7.2f, 0.3f, 7.6f}};
  // Heights cycle so that neighbours differ: 1.6, 1.85, 2.1, 2.35, then back to 1.6 and 1.85 for
  // the six trees.
  float h = 1.6f;
  for (const Vector3& t : trees) {
    Place(*world, MakeTree(h), t);
    h = h > 2.2f ? 1.6f : h + 0.25f;
  }
  // Comes last because it looks up "World" by name.
  AddShowcaseVisitors(scene, 8);
}

void BuildHud(engine::Scene& scene) {
  // Must run before the first AddImage, which loads its sprite by name.
  RegisterUiAtlas();
  Node* events = scene.CreateRoot("EventSystem");
  events->AddComponent<ui::EventSystem>();

  Node* hud = scene.CreateRoot("HUD");
  ui::RectTransform::Of(*hud);
  hud->AddComponent<ui::Canvas>();
  auto* scaler = hud->AddComponent<ui::CanvasScaler>();
  // The positions and sizes below are in units of this portrait reference, not in screen pixels.
  scaler->referenceResolution = {1080.0f, 1920.0f};
  scaler->matchWidthOrHeight = 0.5f;

  Node* bar = hud->CreateChild("TopBar");
  // Stretched across the top: at the reference width the bar is 1080 - 60 = 1020 wide, which
  // leaves 30 on each side.
  Layout(*bar, {0, 1}, {1, 1}, {0, -36}, {-60, 150}, {0.5f, 1.0f});
  AddImage(*bar, "panel", Color::white(), ui::Image::Type::Sliced);
  Node* coin = bar->CreateChild("Coin");
  Layout(*coin, {0, 0.5f}, {0, 0.5f}, {86, 2}, {104, 104});
  AddImage(*coin, "Coin")->raycastTarget = false;
  Node* gold = bar->CreateChild("Gold");
  Layout(*gold, {0, 0.5f}, {0, 0.5f}, {320, 0}, {320, 110});
  auto* goldText = gold->AddComponent<ui::Text>();
  goldText->fontSize = 64;
  goldText->color = palette::Ink;
  goldText->alignment = ui::TextAnchor::MiddleLeft;
  goldText->raycastTarget = false;
  // The start value shows as 12.4K; at 35 per second the label reaches 12.5K after 20 / 35, about
  // 0.6 seconds, and then steps every 2.9 seconds or so.
  gold->AddComponent<GoldCounter>(goldText, 12480.0, 35.0);

  Node* level = bar->CreateChild("Level");
  Layout(*level, {1, 0.5f}, {1, 0.5f}, {-250, 2}, {104, 104});
  AddImage(*level, "badge")->raycastTarget = false;
  AddLabel(*level, "Value", "7", 52, Color::white(), {0, 4}, {100, 100});

  Node* mapButton = bar->CreateChild("MapButton");
  Layout(*mapButton, {1, 0.5f}, {1, 0.5f}, {-100, 4}, {124, 124});
  AddImage(*mapButton, "btn_blue", Color::white(), ui::Image::Type::Sliced);
  mapButton->AddComponent<ui::Button>();
  Node* mapIcon = mapButton->CreateChild("Icon");
  Layout(*mapIcon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {84, 84});
  AddImage(*mapIcon, "icon_map")->raycastTarget = false;

  Node* upgrade = hud->CreateChild("UpgradeButton");
  Layout(*upgrade, {0.5f, 0}, {0.5f, 0}, {0, 150}, {460, 150});
  AddImage(*upgrade, "btn_green", Color::white(), ui::Image::Type::Sliced);
  upgrade->AddComponent<ui::Button>();
  AddLabel(*upgrade, "Label", "升级 Upgrade", 54, Color::white(), {0, 6}, {440, 120});

  Node* popup = hud->CreateChild("Popup");
  Layout(*popup, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Node* backdrop = popup->CreateChild("Backdrop");
  Layout(*backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  AddImage(*backdrop, "", Color{0.08f, 0.12f, 0.2f, 0.45f});

  Node* panel = popup->CreateChild("Panel");
  Layout(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {880, 980});
  AddImage(*panel, "panel", Color::white(), ui::Image::Type::Sliced);
  // Sits on the panel and not on the popup, so the backdrop covers the screen at full size from
  // the start.
  panel->AddComponent<ScaleIn>();
  AddLabel(*panel, "Title", "码头升级 Dock upgrade", 58, palette::Ink, {0, 380}, {800, 110});
  // The colour in the tag is palette::Accent written out by hand; change the two together.
  AddLabel(*panel, "Ticket", "票价 Ticket <color=#34C759>+25%</color>", 46, palette::Ink, {0, 230},
           {800, 90});
  AddLabel(*panel, "Level", "Lv 12  ▶  Lv 13", 44, Color::FromHex(0x7A8594), {0, 140}, {800, 80});

  Node* barBg = panel->CreateChild("Progress");
  Layout(*barBg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {660, 52});
  AddImage(*barBg, "bar_bg", Color::white(), ui::Image::Type::Sliced);
  // The fill is a sliced bar whose right anchor is the progress, so its rounded ends stay round.
  Node* fill = barBg->CreateChild("Fill");
  // The anchors span 0.62 of 660, that is 409.2, and the -12 leaves a bar 397.2 wide with a margin
  // of 6 on every side. To show other progress, change only the right anchor.
  Layout(*fill, {0, 0}, {0.62f, 1}, {0, 0}, {-12, -12});
  AddImage(*fill, "bar_fill", Color::white(), ui::Image::Type::Sliced);

  Node* close = panel->CreateChild("Close");
  Layout(*close, {1, 1}, {1, 1}, {-30, -30}, {92, 92});
  AddImage(*close, "icon_close");
  // Hides the popup without destroying it, so it can be shown again. The captured pointer is an
  // ancestor of this button.
  close->AddComponent<ui::Button>()->AddClickHandler([popup] { popup->SetActive(false); });

  Node* buy = panel->CreateChild("BuyButton");
  Layout(*buy, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -140}, {540, 160});
  AddImage(*buy, "btn_green", Color::white(), ui::Image::Type::Sliced);
  buy->AddComponent<ui::Button>();
  Node* buyCoin = buy->CreateChild("Coin");
  Layout(*buyCoin, {0.5f, 0.5f}, {0.5f, 0.5f}, {-130, 6}, {90, 90});
  AddImage(*buyCoin, "Coin")->raycastTarget = false;
  AddLabel(*buy, "Price", "1.2K", 64, Color::white(), {40, 8}, {260, 120});

  Node* locked = panel->CreateChild("LockedButton");
  Layout(*locked, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {540, 140});
  // This one gets no Button component: it only looks like a button.
  AddImage(*locked, "btn_grey", Color::white(), ui::Image::Type::Sliced);
  Node* lockedCoin = locked->CreateChild("Coin");
  Layout(*lockedCoin, {0.5f, 0.5f}, {0.5f, 0.5f}, {-150, 6}, {80, 80});
  // The same coin sprite drawn with another material, so no second sprite is needed.
  AddImage(*lockedCoin, "Coin")->SetMaterialName("Mat/Gray");
  AddLabel(*locked, "Label", "Lv 20 解锁", 52, Color::white(), {40, 8}, {320, 110});
}

}  // namespace

int AddShowcaseVisitors(engine::Scene& scene, int count) {
  // Later calls add to the same "Crowd" node. With no "World" to hold it, nothing is added and the
  // result is 0.
  Node* crowd = scene.Find("World/Crowd");
  if (!crowd) {
    Node* world = scene.Find("World");
    if (!world) return 0;
    crowd = world->CreateChild("Crowd");
  }
  // Numbering goes on from the visitors already there, so after the first 8 a second call starts
  // at k = 8 and does not repeat the earlier starting distances.
  const std::size_t existing = crowd->ChildCount();
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<int>(existing) + i;
    Node* v = crowd->AddChild(MakeVisitor(k));
    v->SetLocalScale({1.3f, 1.3f, 1.3f});
    // Speeds cycle through 1.1, 1.25 and 1.4, and starts lie 4.3 apart. Starts beyond the loop's
    // length of about 25.9 are wrapped by the walker: k = 8 starts at 34.4, which becomes 8.5.
    v->AddComponent<LoopWalker>(VisitorLoop(), 1.1f + static_cast<float>(k % 3) * 0.15f,
                                static_cast<float>(k) * 4.3f);
  }
  return count;
}

void BuildShowcase(engine::Scene& scene) {
  BuildWorld(scene);
  BuildHud(scene);
}

void BuildIconSheet(engine::Scene& scene) {
  Node* camNode = scene.CreateRoot("Main Camera");
  camNode->AddComponent<engine::Camera>()->backgroundColor = Color::FromHex(0xE9EEF3);
  const auto& names = RegisterUiAtlas();
  Node* hud = scene.CreateRoot("HUD");
  ui::RectTransform::Of(*hud);
  hud->AddComponent<ui::Canvas>();
  hud->AddComponent<ui::CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
  constexpr int kColumns = 5;
  constexpr float kCell = 200.0f;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Five cells of 200 plus 40 on each side fill the reference width of 1080. Sprite 7 falls in
    // column 2, row 1, with its centre at x = 540, y = -340; y is negative because the anchor is
    // the top left corner.
    const float x = 40.0f + kCell * static_cast<float>(i % kColumns) + kCell * 0.5f;
    const float y = -40.0f - kCell * static_cast<float>(i / kColumns) - kCell * 0.5f;
    Node* icon = hud->CreateChild(names[i]);
    Layout(*icon, {0, 1}, {0, 1}, {x, y + 20.0f}, {128, 128});
    auto* img = AddImage(*icon, names[i]);
    img->preserveAspect = true;
    // Only a sprite with a left border is drawn sliced; the others stay simple and keep their
    // aspect. The sprite is tested first, as it may be null.
    if (img->GetSprite() && img->GetSprite()->borderLeft > 0) img->type = ui::Image::Type::Sliced;
    Node* label = hud->CreateChild(names[i] + "Label");
    Layout(*label, {0, 1}, {0, 1}, {x, y - 70.0f}, {kCell, 40});
    auto* t = label->AddComponent<ui::Text>();
    t->fontSize = 20;
    t->color = palette::Ink;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->SetText(names[i]);
  }
}

void RegisterShowcase(engine::Engine& engine) {
  // The builders are handed over as function pointers, with the icon sheet on the index after the
  // showcase's.
  engine.RegisterScene(kShowcaseScene, kShowcaseBuildIndex, &BuildShowcase);
  engine.RegisterScene(kIconSheetScene, kShowcaseBuildIndex + 1, &BuildIconSheet);
}

}  // namespace content
