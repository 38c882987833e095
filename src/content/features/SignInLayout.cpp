/*
 * Builds the sign-in window: a panel with two rows of day cards, a tick row, a button and a
 * closing caption. The cards are not created along with the window tree; each SignInLine receives
 * BuildDay as its item, with a count and a start index. The parts are stored in the fields of
 * SigninItem and SignInWindow, through which those components reach them.
 */
#include "content/features/SignInLayout.h"

#include "content/features/FeatureLayout.h"
#include "content/showcase/scene/Palette.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/signin/SignInLine.h"
#include "features/signin/SignInWindow.h"
#include "features/signin/SigninItem.h"
#include "services/Localize.h"

namespace content {

namespace {

using namespace content::features;
using engine::Color;
using engine::ui::TextAnchor;

// Builds one detached card. Select and Geted each stretch over the whole card and are added after
// the prize and labels, so they come later in sibling order; both are left active here.
std::unique_ptr<engine::Node> BuildDay() {
  auto cell = std::make_unique<engine::Node>("Day");
  engine::ui::RectTransform::Of(*cell)->SetSizeDelta({200.0f, 272.0f});
  auto* day = cell->AddComponent<Common::SigninItem>();
  engine::Node* bg = Stretch(*cell, "Bg");
  Picture(*bg, "Feature/DayCard", Color::white(), true);
  day->clickButton = bg->AddComponent<engine::ui::Button>();
  day->clickButton->transition = engine::ui::Button::Transition::None;
  day->textDay = Localized(*Box(*cell, "Day", {0.5f, 1.0f}, {0.0f, -36.0f}, {190.0f, 56.0f}),
                           "SignIn.Day", 36, palette::Ink);
  day->itemType = Picture(*Box(*cell, "Type", {0.5f, 0.5f}, {0.0f, 4.0f}, {120.0f, 120.0f}), "");
  day->RoleImadi = Box(*cell, "RoleImadi", {0.5f, 0.5f}, {46.0f, 58.0f}, {72.0f, 72.0f});
  Picture(*day->RoleImadi, "Feature/Crown");
  day->textNum = Caption(*Box(*cell, "Num", {0.5f, 0.0f}, {0.0f, 44.0f}, {190.0f, 56.0f}), "", 38,
                         palette::GoldDark);
  day->selectButton = Stretch(*cell, "Select");
  Picture(*day->selectButton, "Feature/DayToday", Color::white(), true);
  day->geted = Stretch(*cell, "Geted");
  // The same card face at 0.6 alpha, so the prize beneath stays visible but faded.
  Picture(*day->geted, "Feature/DayCard", Color{1.0f, 1.0f, 1.0f, 0.6f}, true);
  Picture(*Box(*day->geted, "Check", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}),
          "Feature/Check");
  return cell;
}

// Adds one row of `count` cards whose first has index `start`, at height y from the panel's
// centre.
Common::SignInLine* Line(engine::Node& panel, const char* name, float y, int count, int start) {
  engine::Node* node = Box(panel, name, {0.5f, 0.5f}, {0.0f, y}, {960.0f, 272.0f});
  auto* line = node->AddComponent<Common::SignInLine>();
  line->count = count;
  line->childStartIndex = start;
  line->item = {"", BuildDay};
  return line;
}

}  // namespace

std::unique_ptr<engine::Node> BuildSignInWindow() {
  auto root = WindowTree("SignInWindow");
  auto* window = root->AddComponent<Common::SignInWindow>();
  window->bgImage = Fill(*Stretch(*root, "Backdrop"), kBackdrop);
  engine::Node* panel = Box(*root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {980.0f, 1300.0f});
  window->popupCenterRect = panel;
  Picture(*panel, "panel", Color::white(), true)->raycastTarget = true;
  Localized(*Box(*panel, "Title", {0.5f, 1.0f}, {0.0f, -96.0f}, {760.0f, 110.0f}), "SignIn.Title",
            62, palette::Ink);
  Localized(*Box(*panel, "Subtitle", {0.5f, 1.0f}, {0.0f, -172.0f}, {880.0f, 60.0f}),
            "SignIn.Subtitle", 36, Color::FromHex(0x7A8594));
  window->SetCloseButton(CloseButton(*panel));

  // Four cards from index 0 and three from index 4 cover days 0 to 6. The rows are 305 apart and
  // 272 high, which leaves a gap of 33.
  window->lines = {Line(*panel, "Line1", 185.0f, 4, 0), Line(*panel, "Line2", -120.0f, 3, 4)};

  engine::Node* tick = Box(*panel, "WatchAd", {0.5f, 0.5f}, {0.0f, -340.0f}, {640.0f, 90.0f});
  // Invisible, but it still takes hits, and the pictures and label inside take none, so a tap
  // anywhere in the 640 by 90 row reaches the button.
  Fill(*tick, Color{1.0f, 1.0f, 1.0f, 0.0f});
  window->watchAdButton = tick->AddComponent<engine::ui::Button>();
  window->watchAdButton->transition = engine::ui::Button::Transition::None;
  engine::Node* box = Box(*tick, "Box", {0.0f, 0.5f}, {46.0f, 0.0f}, {76.0f, 76.0f});
  Picture(*box, "Feature/TickBox");
  window->gouImage = Box(*box, "Gou", {0.5f, 0.5f}, {4.0f, 6.0f}, {70.0f, 70.0f});
  Picture(*window->gouImage, "Feature/Gou");
  // The pivot at the left edge makes the label start at x 100; the tick box spans 8 to 84, so 16
  // stay free between them.
  Localized(*Box(*tick, "Label", {0.0f, 0.5f}, {100.0f, 0.0f}, {540.0f, 80.0f}, {0.0f, 0.5f}),
            "SignIn.Double", 40, palette::Ink, TextAnchor::MiddleLeft);

  window->doubleButton = ChunkyButton(*panel, "DoubleButton", {0.5f, 0.0f}, {0.0f, 150.0f},
                                      {580.0f, 160.0f}, "btn_green", "SignIn.TakeDouble", 56);
  // ChunkyButton returns only the button, so its caption is fetched by the child name "Text";
  // renaming that child there would leave takeCaption unset.
  if (engine::Node* caption = window->doubleButton->node().Find("Text")) {
    window->takeCaption = caption->GetComponent<Orvane::TMPLocalize>();
  }
  // Spans 145 to 255 above the panel's bottom edge and the double button 70 to 230, so the two
  // overlap if both are shown.
  window->comeBack =
      Localized(*Box(*panel, "ComeBack", {0.5f, 0.0f}, {0.0f, 200.0f}, {880.0f, 110.0f}),
                "SignIn.ComeBack", 46, palette::Ink);
  return root;
}

}  // namespace content
