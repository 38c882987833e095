/*
 * Small building blocks for window layouts: a root, button covers and marks that start hidden, a
 * coin price, and a shift that fits a part under a button's coloured band.
 */
#include "content/windows/WindowLayout.h"

#include "content/hud/HudLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::windows {

using namespace content::hud;

std::unique_ptr<engine::Node> WindowRoot(std::string name) {
  auto root = std::make_unique<engine::Node>(std::move(name));
  engine::ui::RectTransform::Of(*root)->Stretch();
  return root;
}

engine::Node* GreyCover(engine::Node& face) {
  engine::Node* grey = Fill(face, "Gray");
  engine::ui::Image* cover = Sprite(*grey, "btn_cover", true);
  cover->color = {0.52f, 0.55f, 0.6f, 0.72f};
  grey->SetActive(false);
  return grey;
}

engine::ui::Text* CoinPrice(engine::Node& parent, const std::string& name, int fontSize) {
  engine::Node* value = Fill(parent, name, 8.0f);
  // For font size 50 the coin is 60 wide and ends at 66; the label's offset of 30 and width of -72
  // make it start there too.
  const float coin = static_cast<float>(fontSize) * 1.2f;
  Sprite(*At(*value, "Coin", {0, 0.5f}, {6.0f, 2.0f}, {coin, coin}), "Coin");
  return Label(
      *Rect(*value, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {coin * 0.5f, 0}, {-coin - 12.0f, 0}),
      "0", fontSize, kWhite);
}

engine::Node* MaxMark(engine::Node& face, int fontSize) {
  engine::Node* max = Fill(face, "Max", 8.0f);
  Caption(*max, "Max", fontSize, kWhite);
  max->SetActive(false);
  return max;
}

void BelowBand(engine::Node& part) {
  // The band of the place buttons is the top 40 units of their face.
  constexpr float kBand = 40.0f;
  auto* rect = engine::ui::RectTransform::Of(part);
  const engine::Vector2 at = rect->AnchoredPosition();
  const engine::Vector2 size = rect->SizeDelta();
  // With a centred pivot, half the band down and a full band less height keep the bottom edge in
  // place and lower the top by 40. A second call would shift the part again.
  rect->SetAnchoredPosition({at.x, at.y - 0.5f * kBand});
  rect->SetSizeDelta({size.x, size.y - kBand});
}

}  // namespace content::windows
