/*
 * Draws one place of the map from values the window has already worked out, and decides nothing
 * about unlocking itself. Two flags drive the layout: reachable switches between the income and
 * the locked look, and selected swaps the visit button for the mark of the current place.
 */
#include "hud/windows/map/MapViewItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/widgets/ButtonClickScaleEffect.h"
#include "hud/windows/PlaceArt.h"
#include "services/Localization.h"

namespace Orvane {

namespace {

// Skips a missing node and one already in the wanted state, so a redraw touches only what changes.
void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

}  // namespace

void MapViewItem::SetDate(int id, const std::string& value, bool reachable, int need,
                          bool selected) {
  reachable_ = reachable;
  const Localization& texts = Localization::Instance();
  PlaceArt::SetSprite(Icon, PlaceArt::IconSprite(id));
  PlaceArt::SetSprite(IconText, PlaceArt::LetteringSprite(id));
  PlaceArt::FitLettering(IconText, kLetteringWidth);
  const std::string name = PlaceArt::Name(id);
  PlaceArt::SetText(mName, name);
  PlaceArt::SetText(EarningsName, name);
  // A park reached but not built yet earns nothing: no income line.
  PlaceArt::SetText(EarningsText, value.empty()
                                      ? std::string()
                                      : "<color=#" + color[reachable ? 1 : 0] + ">" +
                                            texts.GetValue("Map.Min", {value}) + "</color>");
  // With need = 12 a locked place passes "12" to the "Map.Lock" text.
  PlaceArt::SetText(BtnText, reachable ? texts.GetValue("Map.Visit")
                                       : texts.GetValue("Map.Lock", {std::to_string(need)}));
  Show(TheSelected, selected);
  if (Btn) Show(&Btn->node(), !selected);
  Show(Gray, !reachable);
  Show(Lock, !reachable);
  // The name shows here only while locked; EarningsName carries the same name for the reachable
  // look.
  if (mName) Show(&mName->node(), !reachable);
  Show(Earnings, reachable);
  if (Btn) Btn->SetInteractable(reachable);
  if (effect) effect->SetEnabled(reachable);
}

}  // namespace Orvane
