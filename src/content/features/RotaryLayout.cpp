/*
 * Builds the node tree of the lucky wheel window and stores the parts that RotaryTableView works
 * with in its fields. Rim, hub and pointer are children of the wheel node, while the face and the
 * prize slots belong to its child View. Turning View therefore carries the prizes round and leaves
 * the pointer in place.
 */
#include "content/features/RotaryLayout.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/features/FeatureLayout.h"
#include "content/showcase/scene/Palette.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/rotary/RotaryTableView.h"

namespace content {

namespace {

using namespace content::features;
using engine::Color;

constexpr float kWheel = 860.0f;
// Leaves (860 - 740) / 2 = 60 of the wheel's box free around the face for the rim.
constexpr float kFace = 740.0f;
// Where the slots' prizes sit from the wheel's centre.
constexpr float kSlotRadius = 236.0f;

}  // namespace

std::unique_ptr<engine::Node> BuildRotaryTableView() {
  auto root = WindowTree(Orvane::RotaryTableView::kName);
  auto* window = root->AddComponent<Orvane::RotaryTableView>();
  window->bgImage = Fill(*Stretch(*root, "Backdrop"), kBackdrop);
  engine::Node* panel = Box(*root, "Panel", {0.5f, 0.5f}, {0.0f, -10.0f}, {980.0f, 1580.0f});
  window->popupCenterRect = panel;
  // Picture turns hits off; with them on again, a tap on the panel lands there and not on the
  // backdrop behind it.
  Picture(*panel, "panel", Color::white(), true)->raycastTarget = true;
  Localized(*Box(*panel, "Title", {0.5f, 1.0f}, {0.0f, -100.0f}, {760.0f, 110.0f}),
            "RotaryTable.Title", 64, palette::Ink);
  Localized(*Box(*panel, "Hint", {0.5f, 1.0f}, {0.0f, -178.0f}, {840.0f, 60.0f}),
            "RotaryTable.Hint", 38, Color::FromHex(0x7A8594));
  window->mCloseBtn = CloseButton(*panel);

  engine::Node* wheel = Box(*panel, "Wheel", {0.5f, 0.5f}, {0.0f, 70.0f}, {kWheel, kWheel});
  Picture(*Stretch(*wheel, "Rim"), "Feature/WheelRim");
  engine::Node* view = Box(*wheel, "View", {0.5f, 0.5f}, {0.0f, 0.0f}, {kFace, kFace});
  Picture(*view, "Feature/WheelFace");
  window->View = view;
  // Slot k sits k sixths of a turn clockwise from the pointer, upright towards the rim.
  for (int k = 0; k < Orvane::RotaryTableView::kSlots; ++k) {
    // Sine gives x and cosine gives y, so the angle runs clockwise from the top: slot 0 sits at
    // (0, 236), slot 1 at about (204, 118).
    const float degrees = 60.0f * static_cast<float>(k);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    engine::Node* slot =
        Box(*view, "Item" + std::to_string(k), {0.5f, 0.5f},
            {std::sin(radians) * kSlotRadius, std::cos(radians) * kSlotRadius}, {210.0f, 230.0f});
    // Negative because a positive angle turns counter-clockwise; slot 1 is tilted by -60 degrees.
    slot->SetLocalEulerAngles({0.0f, 0.0f, -degrees});
    // Picture and text start blank, since no prize table is read while the tree is built.
    Picture(*Box(*slot, "Image", {0.5f, 0.5f}, {0.0f, 34.0f}, {128.0f, 128.0f}), "");
    Caption(*Box(*slot, "Text", {0.5f, 0.5f}, {0.0f, -66.0f}, {210.0f, 64.0f}), "", 40,
            palette::Ink);
    window->Item[static_cast<std::size_t>(k)] = slot;
  }
  Picture(*Box(*wheel, "Hub", {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 170.0f}), "Feature/WheelHub");
  Picture(*Box(*wheel, "Pointer", {0.5f, 1.0f}, {0.0f, -10.0f}, {110.0f, 138.0f}),
          "Feature/WheelPointer");

  // This button and AdBtn share anchor, position and size, so showing both at once would stack
  // them.
  window->freeBtn = ChunkyButton(*panel, "FreeBtn", {0.5f, 0.0f}, {0.0f, 170.0f}, {600.0f, 160.0f},
                                 "btn_green", "RotaryTable.Free", 58);
  window->AdBtn = ChunkyButton(*panel, "AdBtn", {0.5f, 0.0f}, {0.0f, 170.0f}, {600.0f, 160.0f},
                               "btn_blue", "RotaryTable.Ad", 52);
  // The video mark before the caption, which moves over to make room.
  Picture(*Box(window->AdBtn->node(), "Play", {0.0f, 0.5f}, {74.0f, 6.0f}, {76.0f, 76.0f}),
          "Feature/Play");
  // Setting the position replaces both axes, so the height of 6 that ChunkyButton chose is
  // repeated here.
  if (engine::Node* caption = window->AdBtn->node().Find("Text")) {
    engine::ui::RectTransform::Of(*caption)->SetAnchoredPosition({40.0f, 6.0f});
  }
  return root;
}

}  // namespace content
