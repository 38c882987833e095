/*
 * Builds the overlay layers of the main page as UI nodes and hands them to the components that run
 * them. Each Add function puts its component on the given layer, makes the child nodes under it
 * and stores pointers to them in the component's fields. The small helpers set the shared rules
 * for placing, drawing and bursts. Where a view listens for events, listening starts last, after
 * its fields are filled.
 */
#include "content/harbour/PageLayers.h"

#include <string>

#include "config/OVGameConfig.h"
#include "content/harbour/Builder.h"
#include "content/harbour/Effects.h"
#include "content/showcase/scene/Palette.h"
#include "core/UIRes.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/effects/ClickEffectView.h"
#include "scene/effects/FlutterPropEffect.h"
#include "scene/effects/ParticlePlayControll.h"
#include "scene/icons/SceneUpIcon.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Node;
using engine::Vector2;
namespace ui = engine::ui;
using engine::particles::EmitterSettings;

// Both anchors sit at the parent's centre, so the size is absolute and the position is an offset
// from the parent's middle.
Node* Box(Node& parent, const std::string& name, Vector2 size, Vector2 at = {0, 0}) {
  Node* n = parent.CreateChild(name);
  auto* rt = ui::RectTransform::Of(*n);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return n;
}

Node* Full(Node& parent, const std::string& name) {
  Node* n = parent.CreateChild(name);
  ui::RectTransform::Of(*n)->Stretch();
  return n;
}

// Images ignore taps unless asked, so that decoration does not block the buttons beneath or around
// it.
ui::Image* Picture(Node& node, const std::string& sprite, bool hits = false) {
  auto* image = node.AddComponent<ui::Image>();
  image->SetSprite(Orvane::UIRes::LoadSpriteResources(sprite, true));
  // A sprite with a left border is drawn sliced so that its edges keep their size when stretched.
  // The type has to be settled before the next line, since only simple images keep their aspect.
  if (const auto& s = image->GetSprite(); s && s->borderLeft > 0.0f)
    image->type = ui::Image::Type::Sliced;
  image->preserveAspect = image->type == ui::Image::Type::Simple;
  image->raycastTarget = hits;
  return image;
}

// The bobbing upgrade badge with its red dot, as the icon items find it: UpIcon/Icon/Button
// and UpIcon/Icon/Icon. The badge stands above the anchor, so the anchor's point stays clear.
void UpgradeBadge(Node& item, const std::string& face) {
  Node* up = Box(item, "UpIcon", {120, 120});
  Node* icon = Box(*up, "Icon", {120, 120});
  Node* button = Box(*icon, "Button", {116, 116}, {0, 40});
  Picture(*button, face, true);
  button->AddComponent<ui::Button>();
  Picture(*Box(*button, "Glyph", {64, 64}, {0, 2}), "glyph_arrow_up");
  // The dot is a sibling of the button, not its child. At (42, 82) against the button's (0, 40) it
  // sits 42 right and 42 up, on the upper right of the face.
  Picture(*Box(*icon, "Icon", {44, 44}, {42, 82}), "Feature/RedDot");
}

void DockIcon(Node& layer, int index) {
  Node* item = Full(layer, "Dock" + std::to_string(index + 1));
  UpgradeBadge(*item, "round_blue");
  // The booth's progress: a short bar over the booth.
  Node* slider = Box(*item, "Slider", {150, 30});
  Node* parent = Full(*slider, "Parent");
  Picture(*Full(*parent, "Bg"), "bar_bg");
  Node* value = Full(*parent, "Value");
  ui::Image* fill = Picture(*value, "bar_fill");
  // Replaces the type Picture chose. The aspect must be released again below, or a simple sprite
  // would not stretch over the whole bar.
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::Image::FillMethod::Horizontal;
  fill->fillOrigin = 0;
  fill->preserveAspect = false;
  fill->SetFillAmount(0.0f);
  item->SetActive(false);
}

void ParkIcon(Node& layer, int index) {
  Node* item = Full(layer, "Park" + std::to_string(index + 1));
  UpgradeBadge(*item, "round_pink");
  item->SetActive(false);
}

// Emission stays in the page's plane and a spread of 180 degrees sends particles in all directions
// round the centre. Speed and size are in page pixels.
EmitterSettings CanvasBurst(Color color, int count, float speed, float size, float life) {
  EmitterSettings s = Burst(color, count, speed, size, life);
  s.emitInPlane = true;
  s.spreadAngle = 180.0f;
  return s;
}

// A one-shot burst on the page, sized in page pixels once its player's scale is applied.
Orvane::ParticlePlayControll* PageBurst(Node& parent, const std::string& name, float playScale,
                                        std::initializer_list<EmitterSettings> emitters) {
  Node* root = Box(parent, name, {10, 10});
  int i = 0;
  for (const EmitterSettings& s : emitters) {
    Node* e = Box(*root, "Emitter" + std::to_string(i++), {10, 10});
    // The player scales its emitters by playScale; they are made so that it brings them to
    // their size in page pixels.
    const float inverse = 1.0f / playScale;
    // With a playScale of 4, for example, the emitter is made at 0.25 and comes back to 1 when
    // played. The value passed must be the scale the view plays at, and never zero.
    e->SetLocalScale({inverse, inverse, inverse});
    e->AddComponent<engine::particles::ParticleEmitter>(s);
    e->AddComponent<ui::CanvasParticles>();
  }
  auto* player = root->AddComponent<Orvane::ParticlePlayControll>();
  // The burst starts inactive, so it does not show before it is wanted.
  root->SetActive(false);
  return player;
}

}  // namespace

void AddSceneIcons(Node& layer) {
  auto* icons = layer.AddComponent<Orvane::SceneUpIcon>();
  for (std::size_t i = 0; i < Orvane::OVGameConfig::DefaultDockID.size(); ++i) {
    DockIcon(layer, static_cast<int>(i));
    // DockIcon returns nothing, so the item is looked up by the name it was just given. The lists
    // must keep the order of the default IDs, as the index is what ties an icon to its dock or
    // park.
    icons->Docks.push_back(layer.Find("Dock" + std::to_string(i + 1)));
  }
  for (std::size_t i = 0; i < Orvane::OVGameConfig::DefaultParkID.size(); ++i) {
    ParkIcon(layer, static_cast<int>(i));
    icons->Parks.push_back(layer.Find("Park" + std::to_string(i + 1)));
  }
}

void AddFlutterProp(Node& layer) {
  auto* effect = layer.AddComponent<Orvane::FlutterPropEffect>();
  Node* prop = Box(layer, "Prop", {230, 300});
  Node* art = Box(*prop, "Balloon", {220, 220}, {0, 40});
  // Only the balloon takes taps; the plate, coin and text let them through.
  Picture(*art, "hotballoon", true);
  effect->btn = art->AddComponent<ui::Button>();
  // The plate spans y = -142 to -66 and the balloon -70 to 150, so they overlap by 4 pixels and
  // read as one piece within the prop's height of 300.
  Node* plate = Box(*prop, "Plate", {230, 76}, {0, -104});
  Picture(*plate, "toast");
  Picture(*Box(*plate, "Coin", {56, 56}, {-74, 0}), "Coin");
  Node* label = Box(*plate, "GoldText", {150, 70}, {28, 0});
  auto* text = label->AddComponent<ui::Text>();
  text->fontSize = 44;
  text->alignment = ui::TextAnchor::MiddleCenter;
  // A long amount runs past the label's box instead of wrapping.
  text->horizontalOverflow = ui::Text::Overflow::Overflow;
  text->color = palette::Gold;
  text->raycastTarget = false;
  effect->GoldText = text;
  effect->obj = prop;
  prop->SetActive(false);
}

void AddClickEffects(Node& layer) {
  auto* view = layer.AddComponent<Orvane::ClickEffectView>();
  EmitterSettings ring = CanvasBurst(palette::Panel, 12, 320.0f, 22.0f, 0.35f);
  ring.endSizeFactor = 0.3f;
  EmitterSettings sparks = CanvasBurst(palette::Lemon, 6, 180.0f, 16.0f, 0.3f);
  view->SceneEffect =
      PageBurst(layer, "SceneClickEffect", Orvane::ClickEffectView::kSceneScale, {ring, sparks});
  // The same node that carries the player above, kept as a node as well.
  view->SceneClickEffect = &view->SceneEffect->node();

  // A ring that opens and vanishes where a button was pressed.
  Node* press = Box(layer, "BtnUIClickEffect", {150, 150});
  Picture(*press, "tap_ring");
  auto* player = press->AddComponent<engine::animation::AnimationPlayer>();
  // The empty path targets the player's own node. The ring grows from 0.4 to 1.15 in 0.22 s and
  // shrinks to nothing by 0.3 s; as the clip does not loop, it ends hidden.
  player->AddClip(MakeClip(Orvane::ClickEffectView::kClickState, 0.3f, false,
                           {Keys("")
                                .Scale(0.0f, {0.4f, 0.4f, 1})
                                .Scale(0.22f, {1.15f, 1.15f, 1})
                                .Scale(0.3f, {0.0f, 0.0f, 1})}));
  // The ring's node stays active, so a zero scale is what hides it until the first press.
  press->SetLocalScale({0, 0, 1});
  view->BtnUIClickEffect = press;
  view->BtnUIAnimator = player;
  view->AddListening();
}

void AddGoldBurst(Node& layer) {
  auto* view = layer.AddComponent<Orvane::GoldBigEffectView>();
  EmitterSettings coins = CanvasBurst(palette::Gold, 60, 1300.0f, 54.0f, 1.6f);
  coins.gravity = 1500.0f;
  coins.endSizeFactor = 0.8f;
  coins.endAlphaFactor = 0.4f;
  // Copied after gravity and fading are set, so the inner coins share them and differ only in
  // speed, number and size.
  EmitterSettings inner = coins;
  inner.startSpeed = 750.0f;
  // The particle limit is lowered together with the burst, so the two stay equal.
  inner.burstCount = inner.maxParticles = 36;
  inner.startSize = 46.0f;
  EmitterSettings glints = CanvasBurst(palette::Lemon, 30, 900.0f, 26.0f, 1.0f);
  glints.gravity = 600.0f;
  view->goldEffect =
      PageBurst(layer, "GoldEffect", Orvane::GoldBigEffectView::kScale, {coins, inner, glints});
  view->AddListening();
}

void AddDiamondBurst(Node& layer) {
  auto* view = layer.AddComponent<Orvane::DiamondBigEffectView>();
  EmitterSettings gems = CanvasBurst(palette::Sky, 40, 1100.0f, 46.0f, 1.5f);
  gems.gravity = 1300.0f;
  gems.endSizeFactor = 0.7f;
  EmitterSettings shine = CanvasBurst(palette::Panel, 24, 800.0f, 22.0f, 0.9f);
  // A play scale of 1 leaves the emitters at their own size.
  view->DiamondEffect = PageBurst(layer, "DiamondEffect", 1.0f, {gems, shine});
  view->AddListening();
}

}  // namespace content::harbour
