/*
 * Builds the node tree of the lock view under a given holder and stores its parts in the fields of
 * a BuildLockView component. The groups Lock, Build and Complete are centred on the same spot of
 * the "View" node, one for each stage of a plot. All three and "View" itself are left inactive, so
 * what appears is decided later through the stored pointers.
 */
#include "content/hud/HudLayout.h"
#include "content/windows/ParkWindowLayouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/widgets/ButtonScaleEffect.h"
#include "hud/windows/buildlock/BuildLockView.h"

namespace content::windows {

using namespace content::hud;
using engine::Node;
namespace ui = engine::ui;

namespace {

// Makes the button's tinted, partly transparent cover and returns it switched off. Both callers do
// this after the button's other content, so the cover is the last child.
Node* CoverOf(Node& button) {
  Node* grey = Fill(button, "Gray");
  Sprite(*grey, "btn_cover", true)->color = {0.52f, 0.55f, 0.6f, 0.72f};
  grey->SetActive(false);
  return grey;
}

}  // namespace

void BuildBuildLockView(Node& holder) {
  auto* view = holder.AddComponent<Orvane::BuildLockView>();
  Node* panel = Fill(holder, "View");
  view->View = panel;
  // View and Rect_ deliberately name the same node, so moving or hiding one affects the other.
  view->Rect_ = panel;

  // For sale: the plot's price on the start button.
  Node* lock = At(*panel, "Lock", {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 170.0f});
  view->Lock = lock;
  Node* lockBtn = Fill(*lock, "LockBtn");
  view->LockBtn = Press(*lockBtn, "btn_green");
  lockBtn->AddComponent<Orvane::ButtonScaleEffect>();
  Caption(*At(*lockBtn, "Caption", {0.5f, 1.0f}, {0.0f, -14.0f}, {380.0f, 56.0f}),
          "BuildLock.Unlock", 44, kWhite);
  Node* price = At(*lockBtn, "Price", {0.5f, 0.0f}, {0.0f, 22.0f}, {380.0f, 64.0f});
  Sprite(*At(*price, "Coin", {0, 0.5f}, {70.0f, 0.0f}, {58.0f, 58.0f}), "Coin");
  // Stretched over its parent with a size of -140, the text is 380 - 140 = 240 wide. The shift of
  // 40 to the right makes room for the coin.
  view->LockPrice =
      Label(*Rect(*price, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {40.0f, 0}, {-140.0f, 0}), "0", 50,
            kWhite);
  view->LockGray = CoverOf(*lockBtn);

  // Building: the time left and the speed-up for a video.
  Node* build = At(*panel, "Build", {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 290.0f});
  view->Build = build;
  Node* clock = At(*build, "Clock", {0.5f, 1.0f}, {0.0f, 0.0f}, {440.0f, 110.0f});
  Sprite(*clock, "panel");
  Sprite(*At(*clock, "Icon", {0, 0.5f}, {14.0f, 0.0f}, {84.0f, 84.0f}), "build_clock");
  view->BuildText =
      Label(*Rect(*clock, "BuildText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {46.0f, 0}, {-112.0f, 0}),
            "00:00:00", 56, kInk);
  // The clock takes the top 110 of the group's 290 and this button the bottom 156, leaving a gap
  // of 24.
  Node* buildBtn = At(*build, "BuildBtn", {0.5f, 0.0f}, {0.0f, 0.0f}, {440.0f, 156.0f});
  view->BuildBtn = Press(*buildBtn, "btn_blue");
  Sprite(*At(*buildBtn, "Play", {0, 0.5f}, {20.0f, 6.0f}, {84.0f, 84.0f}), "glyph_play");
  view->BtnText =
      Label(*Rect(*buildBtn, "BtnText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {44.0f, 6.0f}, {-120.0f, 0}),
            "", 34, kWhite);
  view->BuildGray = CoverOf(*buildBtn);

  // Built: open the park.
  Node* complete = At(*panel, "Complete", {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 160.0f});
  view->Complete = complete;
  Node* completeBtn = Fill(*complete, "CompleteBtn");
  view->CompleteBtn = Press(*completeBtn, "btn_green");
  completeBtn->AddComponent<Orvane::ButtonScaleEffect>();
  Caption(*Fill(*completeBtn, "Text", 10.0f), "BuildLock.Open", 54, kWhite);

  // Since the groups overlap, no more than one should be active at a time.
  lock->SetActive(false);
  build->SetActive(false);
  complete->SetActive(false);
  panel->SetActive(false);
}

}  // namespace content::windows
