/*
 * Shows the icon, lettering and income of the place at the current view index. Update rewrites the
 * income on a timer, while SwitchFactory changes the place behind a chain of tweens. InIt must
 * come first: it supplies the game and records the resting position of bg that the slide returns
 * to.
 */
#include "hud/windows/production/ProductionView.h"

#include "config/OVGameConfig.h"
#include "data/BigNumber.h"
#include "data/NumUtils.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/KTGameCtr.h"
#include "hud/windows/PlaceArt.h"
#include "services/Localization.h"

namespace Orvane {

namespace {

constexpr float kFoldSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kUnfoldSeconds = 0.2f;
constexpr float kSlideOutSeconds = 0.18f;
constexpr float kSlideBackSeconds = 0.1f;

// An index of 1 or less means the port, and 2 the first park. An index past the last park gives 0,
// which FinishSwitchFactory takes as nothing to draw.
int PlaceIdOf(int index) {
  if (index <= 1) return OVGameConfig::DefaultPortID;
  const auto i = static_cast<std::size_t>(index - 2);
  return i < OVGameConfig::DefaultParkID.size() ? OVGameConfig::DefaultParkID[i] : 0;
}

}  // namespace

void ProductionView::InIt(KTGameCtr& g) {
  game = &g;
  if (bg) bg_pos = bg->LocalPosition();
  FinishSwitchFactory(index);
}

BigNumber ProductionView::Output(int i) const {
  if (!game || !game->IsBuilt()) return BigNumber();
  if (i <= 1) return game->portManager->GetOutputPerSecond();
  OVPark* park = game->factoryManager->GetPark(PlaceIdOf(i));
  return park ? park->GetOutputPerSecond() : BigNumber();
}

void ProductionView::FinishSwitchFactory(int i) {
  const int id = PlaceIdOf(i);
  if (id == 0) return;
  PlaceArt::SetSprite(Icon, PlaceArt::IconSprite(id));
  PlaceArt::SetSprite(IconText, PlaceArt::LetteringSprite(id));
  PlaceArt::FitLettering(IconText, kLetteringWidth);
}

void ProductionView::DrawIncome() {
  PlaceArt::SetText(text, Localization::Instance().GetValue(
                              "Map.Min", {NumUtils::SimpleToNormalValue(Output(index))}));
}

void ProductionView::Update() {
  if (!game) return;
  // The timer starts at 1.0, above the refresh period, so the income is drawn on the first update
  // after InIt.
  timer += engine::Time::DeltaTime();
  if (timer < kRefreshSeconds) return;
  timer -= kRefreshSeconds;
  DrawIncome();
}

void ProductionView::SwitchFactory(int i) {
  // Set before the tweens start, because their callbacks read index rather than i.
  index = i;
  if (!Scale || !bg) {
    FinishSwitchFactory(i);
    DrawIncome();
    return;
  }
  // Stops the tweens of a switch still under way, so that two of them do not pull the same nodes.
  engine::tween::Kill(*Scale);
  engine::tween::Kill(*bg);
  engine::tween::ScaleX(*bg, 0.0f, kFoldSeconds);
  // The background folds until 0.3 s and the content shrinks until 0.5 s, so the new place is
  // drawn at zero scale, where the swap is not seen. Growing starts at 0.5 s and ends at 0.8 s.
  engine::tween::Scale(*Scale, 0.0f, kShrinkSeconds).SetDelay(kFoldSeconds).OnComplete([this] {
    FinishSwitchFactory(index);
    DrawIncome();
  });
  engine::tween::Scale(*Scale, 1.0f, kGrowSeconds).SetDelay(kGrowDelay).OnComplete([this] {
    if (!bg) return;
    // With bg_pos.x = 100 the background starts at 70, slides to 120 and settles at 100, unfolding
    // meanwhile.
    bg->SetLocalPosition({bg_pos.x - 30.0f, bg_pos.y, bg_pos.z});
    engine::tween::ScaleX(*bg, 1.0f, kUnfoldSeconds);
    engine::tween::LocalMoveX(*bg, bg_pos.x + 20.0f, kSlideOutSeconds).OnComplete([this] {
      if (bg) engine::tween::LocalMoveX(*bg, bg_pos.x, kSlideBackSeconds);
    });
  });
}

}  // namespace Orvane
