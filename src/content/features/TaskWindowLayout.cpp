/*
 * Builds the node trees of two pop-up windows in code and plugs their parts into the component on
 * each root. The builders add panels, captions and buttons top down, and store raw pointers to the
 * parts in TaskWindow or TaskBoxWindow. Those pointers refer to nodes or components that the
 * returned root owns, so they are good only while that tree lives. List rows, bar segments and
 * reward bursts are not placed here: TaskWindow receives factories that build a fresh one per
 * call.
 */
#include "content/features/TaskWindowLayout.h"

#include "content/features/FeatureLayout.h"
#include "content/showcase/scene/Palette.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/common/RewardBurst.h"
#include "features/tasks/TaskBoxWindow.h"
#include "features/tasks/TaskWindow.h"
#include "services/Localize.h"

namespace content {

namespace {

using namespace content::features;
using engine::Color;
using engine::ui::TextAnchor;

// The row size and spacing set the viewport height and, through it, the panel height, so a change
// here resizes the whole window.
constexpr float kRowWidth = 880.0f;
constexpr float kRowHeight = 220.0f;
constexpr float kRowSpacing = 16.0f;
constexpr int kVisibleRows = 4;
const Color kGrey = Color::FromHex(0x7A8594);

// Builds one blank task row. The caller gets just the row's root, so whoever fills it must reach
// the parts through the tree; keep the node names and nesting in step with that code.
std::unique_ptr<engine::Node> BuildRow() {
  auto row = std::make_unique<engine::Node>("Item");
  engine::ui::RectTransform::Of(*row)->SetSizeDelta({kRowWidth, kRowHeight});
  Picture(*row, "Feature/RowCard", Color::white(), true);

  engine::Node* icon = Box(*row, "Icon", {0.0f, 0.5f}, {112.0f, 0.0f}, {150.0f, 150.0f});
  Picture(*icon, "");
  // Lies exactly over Icon but is its sibling, not its child, so the check mark in its lower right
  // corner can be shown or hidden without touching the icon.
  engine::Node* marks = Box(*row, "Iconnew", {0.0f, 0.5f}, {112.0f, 0.0f}, {150.0f, 150.0f});
  Picture(*Box(*marks, "Complete", {1.0f, 0.0f}, {-10.0f, 14.0f}, {64.0f, 64.0f}), "Feature/Check");

  // The name starts at x = 212 and is 396 wide, so it ends at 608. The button is centred at 880 -
  // 135 = 745 and 220 wide, which leaves 27 units between them.
  Caption(*Box(*row, "Name", {0.0f, 0.5f}, {212.0f, 30.0f}, {396.0f, 120.0f}, {0.0f, 0.5f}), "", 40,
          palette::Ink, TextAnchor::MiddleLeft);
  Picture(*Box(*row, "AwardIcon", {0.0f, 0.5f}, {240.0f, -58.0f}, {60.0f, 60.0f}), "");
  Caption(*Box(*row, "AwardText", {0.0f, 0.5f}, {282.0f, -56.0f}, {300.0f, 60.0f}, {0.0f, 0.5f}),
          "", 42, palette::GoldDark, TextAnchor::MiddleLeft);

  // The right end of the row holds three looks on one spot: the green button, its grey cover and
  // the Complete mark. None is hidden here, so the code that fills the row has to choose.
  engine::ui::Button* button = ChunkyButton(*row, "Button", {1.0f, 0.5f}, {-135.0f, 0.0f},
                                            {220.0f, 116.0f}, "btn_green", "Task.Collect", 44);
  // A child stretched over the button, so it covers the green face and its caption while active
  // and moves with the button.
  engine::Node* gray = Stretch(button->node(), "Gray");
  Picture(*gray, "btn_grey", Color::white(), true);
  Localized(*Box(*gray, "Text", {0.5f, 0.5f}, {0.0f, 6.0f}, {200.0f, 116.0f}), "Task.Going", 38,
            Color::white());

  // Shares the anchor, offset and size of the button, but hangs on the row, so it can stay visible
  // when the button is switched off.
  engine::Node* done = Box(*row, "Complete", {1.0f, 0.5f}, {-135.0f, 0.0f}, {220.0f, 116.0f});
  Picture(*Box(*done, "Check", {0.0f, 0.5f}, {36.0f, 0.0f}, {64.0f, 64.0f}), "Feature/Check");
  Localized(*Box(*done, "Text", {0.0f, 0.5f}, {76.0f, 0.0f}, {150.0f, 80.0f}, {0.0f, 0.5f}),
            "Task.Done", 40, palette::Accent, TextAnchor::MiddleLeft);
  return row;
}

// One segment of the progress bar: an empty slot with its filled part "Complete".
std::unique_ptr<engine::Node> BuildSegment(const char* name) {
  auto segment = std::make_unique<engine::Node>(name);
  engine::ui::RectTransform::Of(*segment)->SetSizeDelta({150.0f, 36.0f});
  Picture(*segment, "bar_bg", Color::FromHex(0xFFFFFF), true);
  // Has the full size of the slot and a left pivot, so a change of its width would keep the left
  // edge in place.
  engine::Node* done =
      Box(*segment, "Complete", {0.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 36.0f}, {0.0f, 0.5f});
  Picture(*done, "bar_fill", Color::white(), true);
  return segment;
}

// Gold sparkles that go with a reward burst, drawn in the canvas.
void AddSparkles(engine::Node& burst, int count, float speed) {
  engine::particles::EmitterSettings sparkles;
  sparkles.duration = 0.3f;
  sparkles.looping = false;
  // Nothing is emitted until the emitter is told to play.
  sparkles.playOnAwake = false;
  sparkles.startLifetime = 0.7f;
  sparkles.startSpeed = speed;
  sparkles.startSize = 22.0f;
  sparkles.startColor = palette::Lemon;
  // With no steady rate, the burst is the one source of particles. Its time of 0.01 must stay
  // within the 0.3 duration.
  sparkles.rateOverTime = 0.0f;
  sparkles.burstTime = 0.01f;
  sparkles.burstCount = count;
  sparkles.emitInPlane = true;
  sparkles.spreadAngle = 180.0f;
  sparkles.gravity = 300.0f;
  sparkles.endSizeFactor = 0.3f;
  sparkles.endAlphaFactor = 0.0f;
  burst.AddComponent<engine::particles::ParticleEmitter>(sparkles);
  burst.AddComponent<engine::ui::CanvasParticles>();
}

// The 10 by 10 node is just a point to burst from. RewardBurst keeps its own default settings
// here, while the box window overrides three of them.
std::unique_ptr<engine::Node> BuildBurst() {
  auto burst = std::make_unique<engine::Node>("RewardEffect");
  engine::ui::RectTransform::Of(*burst)->SetSizeDelta({10.0f, 10.0f});
  burst->AddComponent<Orvane::RewardBurst>();
  AddSparkles(*burst, 16, 360.0f);
  return burst;
}

}  // namespace

// Assembles the task list window: badge, title and close button at the top, then the progress bar,
// the masked list and the hint.
std::unique_ptr<engine::Node> BuildTaskWindow() {
  auto root = WindowTree("TaskWindow");
  auto* window = root->AddComponent<Orvane::TaskWindow>();
  Fill(*Stretch(*root, "Backdrop"), kBackdrop);
  engine::Node* content = Stretch(*root, "Content");
  window->Content = content;

  // Gaps count only between rows: 4 * 220 + 3 * 16 = 928. The panel is then 420 + 928 + 150 = 1498
  // high.
  const float listHeight = kVisibleRows * kRowHeight + (kVisibleRows - 1) * kRowSpacing;
  engine::Node* panel =
      Box(*content, "Panel", {0.5f, 0.5f}, {0.0f, -20.0f}, {960.0f, 420.0f + listHeight + 150.0f});
  // Lets the panel catch pointer hits itself instead of passing them to what lies behind.
  Picture(*panel, "panel", Color::white(), true)->raycastTarget = true;

  engine::Node* badge = Box(*panel, "LvBadge", {0.0f, 1.0f}, {118.0f, -100.0f}, {120.0f, 120.0f});
  Picture(*badge, "badge");
  window->Lv = Caption(*Box(*badge, "Lv", {0.5f, 0.5f}, {0.0f, 6.0f}, {110.0f, 100.0f}), "1", 54,
                       Color::white());
  window->TmpLv = Localized(*Box(*panel, "Title", {0.5f, 1.0f}, {10.0f, -100.0f}, {600.0f, 110.0f}),
                            "Task.Group", 58, palette::Ink);
  window->CloseBtn = CloseButton(*panel);

  // The bar of one segment per task, the count under it and the box at its end.
  engine::Node* bar = Box(*panel, "Progress", {0.5f, 1.0f}, {-80.0f, -250.0f}, {680.0f, 60.0f});
  Picture(*bar, "bar_bg", Color::FromHex(0xD5DCE4), true);
  engine::Node* segments = Box(*bar, "Segments", {0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 36.0f});
  window->SliderParent = segments;
  // Three factories with the same look and different node names. The lambdas capture nothing, so
  // they may outlive this function.
  window->SliderTop = {"", [] { return BuildSegment("SliderTop"); }};
  window->SliderMiddle = {"", [] { return BuildSegment("SliderMiddle"); }};
  window->SliderBottom = {"", [] { return BuildSegment("SliderBottom"); }};
  window->LvandCount =
      Caption(*Box(*panel, "LvandCount", {0.5f, 1.0f}, {-80.0f, -318.0f}, {300.0f, 56.0f}), "0/0",
              40, kGrey);
  // The bar is centred at -80 and 680 wide, so it ends at 260. The box is centred at 368 and 176
  // wide, so it starts at 280 and leaves a gap of 20.
  engine::Node* box = Box(*panel, "BoxBtn", {0.5f, 1.0f}, {368.0f, -262.0f}, {176.0f, 176.0f});
  Picture(*box, "TaskBox")->raycastTarget = true;
  window->BoxBtn = box->AddComponent<engine::ui::Button>();

  // Hung by its top edge 380 below the panel's top, it ends at 380 + 928 = 1308 and leaves 190
  // units for the hint. The mask clips rows that run past it.
  engine::Node* viewport =
      Box(*panel, "Viewport", {0.5f, 1.0f}, {0.0f, -380.0f}, {kRowWidth, listHeight}, {0.5f, 1.0f});
  viewport->AddComponent<engine::ui::Mask>();
  window->Viewport = viewport;
  // Pinned by its top edge, so a taller list grows downwards from the first row.
  window->Items =
      Box(*viewport, "Items", {0.5f, 1.0f}, {0.0f, 0.0f}, {kRowWidth, listHeight}, {0.5f, 1.0f});
  window->Item = {"", BuildRow};
  // Must be the spacing used for listHeight, or four rows no longer fit the viewport exactly.
  window->rowSpacing = kRowSpacing;

  Localized(*Box(*panel, "Hint", {0.5f, 0.0f}, {0.0f, 80.0f}, {860.0f, 70.0f}), "Task.Hint", 36,
            kGrey);
  // Added after the other children of the panel, so bursts come later in the tree than the rows
  // and the bar.
  window->effectParent = Stretch(*panel, "Effects");
  window->effect = {"", BuildBurst};
  return root;
}

// Assembles the reward window of the task box. The glow, the box and the burst share the point (0,
// 110) on the panel, so the reward flies out of the middle of the box.
std::unique_ptr<engine::Node> BuildTaskBoxWindow() {
  auto root = WindowTree("TaskBoxWindow");
  auto* window = root->AddComponent<Orvane::TaskBoxWindow>();
  window->bgImage = Fill(*Stretch(*root, "Backdrop"), kBackdrop);
  engine::Node* panel = Box(*root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 1080.0f});
  window->popupCenterRect = panel;
  Picture(*panel, "panel", Color::white(), true)->raycastTarget = true;
  window->Title = Localized(*Box(*panel, "Title", {0.5f, 1.0f}, {0.0f, -100.0f}, {700.0f, 110.0f}),
                            "Task.BoxTitle", 58, palette::Ink);
  window->SetCloseButton(CloseButton(*panel));

  // Added before the box so that it lies behind it; at 560 against 340 it shows 110 units on every
  // side.
  Picture(*Box(*panel, "Glow", {0.5f, 0.5f}, {0.0f, 110.0f}, {560.0f, 560.0f}), "Feature/Glow");
  Picture(*Box(*panel, "Box", {0.5f, 0.5f}, {0.0f, 110.0f}, {340.0f, 340.0f}), "TaskBox");
  // The icon's right edge is at -100 + 60 = -40 and the text starts at -20, so the amount grows to
  // the right without moving the icon.
  window->RewardIcon =
      Picture(*Box(*panel, "RewardIcon", {0.5f, 0.5f}, {-100.0f, -200.0f}, {120.0f, 120.0f}), "");
  window->RewardText = Caption(
      *Box(*panel, "RewardText", {0.5f, 0.5f}, {-20.0f, -196.0f}, {300.0f, 110.0f}, {0.0f, 0.5f}),
      "", 68, palette::Ink, TextAnchor::MiddleLeft);
  window->ClaimBtn = ChunkyButton(*panel, "ClaimBtn", {0.5f, 0.0f}, {0.0f, 150.0f},
                                  {540.0f, 160.0f}, "btn_green", "Task.Claim", 60);
  engine::Node* burst = Box(*panel, "Effect", {0.5f, 0.5f}, {0.0f, 110.0f}, {10.0f, 10.0f});
  window->Effect = burst->AddComponent<Orvane::RewardBurst>();
  AddSparkles(*burst, 30, 520.0f);
  // These belong to RewardBurst and are separate from the 30 sparkles of the emitter on the same
  // node.
  window->Effect->count = 12;
  window->Effect->radius = 300.0f;
  window->Effect->iconSize = 90.0f;
  return root;
}

}  // namespace content
