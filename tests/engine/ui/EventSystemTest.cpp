/*
 * Drives a live UI scene with simulated pointers and checks which nodes receive which events.
 * Build() lays a transparent full-screen receiver under two overlapping buttons; the receiver's
 * Recorder appends to log_ and the buttons append to clicks_, so the two lists together show where
 * a pointer went. Results are read straight after a pointer_ call, while events pushed directly
 * into PointerQueue wait for an explicit Frame(), which is how several events share one frame.
 * Tests that use a_, b_ or the Receiver must call Build() first, because SetUp() leaves the canvas
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"

namespace ui_test {
namespace {

using engine::ui::Button;
using engine::ui::CanvasGroup;
using engine::ui::PointerEventData;

// Records every pointer event its node receives, as "name.Event".
class Recorder : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
 public:
  // Keeps a reference to the caller's vector, which therefore has to outlive the events delivered
  // here.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Add("Down"); }
  void OnPointerUp(PointerEventData&) override { Add("Up"); }
  void OnPointerClick(PointerEventData& d) override {
    Add("Click");
    last = d;
  }
  void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
  void OnDrag(PointerEventData& d) override {
    Add("Drag");
    last = d;
  }
  void OnEndDrag(PointerEventData& d) override {
    Add("EndDrag");
    last = d;
  }
  // A copy, so a test can read it after the handler has returned. Down, Up and BeginDrag leave it
  // alone: after a released drag it holds the EndDrag data.
  PointerEventData last;

 private:
  void Add(const char* what) { log_.push_back(node().Name() + "." + what); }
  std::vector<std::string>& log_;
};

class EventSystemTest : public UiFixture {
 protected:
  // A full-screen touch layer first (drawn below), then two overlapping buttons.
  void Build() {
    RectTransform* layer = Element(*canvasNode_, "Receiver", {0.0f, 0.0f});
    layer->Stretch();
    // A fully transparent image still takes hits, so this layer catches what the buttons miss
    // without being seen.
    layer->node().AddComponent<engine::ui::Image>()->color = engine::Color::clear();
    layer->node().AddComponent<Recorder>(log_);
    // The canvas centre is (540, 960). A spans x 390 to 590 and B 490 to 690, both y 860 to 1060,
    // so they overlap from 490 to 590.
    a_ = MakeButton("A", {-50.0f, 0.0f});
    b_ = MakeButton("B", {50.0f, 0.0f});
  }
  Button* MakeButton(const std::string& name, Vector2 at) {
    Node& n = Hittable(*canvasNode_, name, {200.0f, 200.0f}, at)->node();
    auto* button = n.AddComponent<Button>();
    // The name is captured by copy, since the parameter is a reference that may be gone by the
    // time of a click.
    button->AddClickHandler([this, name] { clicks_.push_back(name); });
    return button;
  }
  std::vector<std::string> log_;
  std::vector<std::string> clicks_;
  Button* a_ = nullptr;
  Button* b_ = nullptr;
  // Screen points: only A, both (B on top), only B, neither button.
  const Vector2 onlyA_{540.0f - 120.0f, 960.0f};
  const Vector2 both_{540.0f, 960.0f};
  const Vector2 onlyB_{540.0f + 120.0f, 960.0f};
  const Vector2 outside_{100.0f, 100.0f};
};

TEST_F(EventSystemTest, RaycastFindsTheTopMostElementFirstAndTheReceiverLast) {
  Build();
  // Hits are listed front to back, the reverse of creation order: B was made last and comes first.
  const auto hits = events_->RaycastAll(both_);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.node->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "Receiver"}));
  EXPECT_EQ(events_->Raycast(onlyA_).node->Name(), "A");
  EXPECT_EQ(events_->Raycast(outside_).node->Name(), "Receiver");
}

TEST_F(EventSystemTest, ClicksGoToTheTopMostButtonAndTheReceiverGetsTheRest) {
  Build();
  pointer_.Click(both_);
  pointer_.Click(onlyA_);
  pointer_.Click(outside_);
  // Three clicks give two entries here; the third misses both buttons and appears in the
  // receiver's log. A press taken by a button does not reach the layer below, hence the single
  // Down there.
  EXPECT_EQ(clicks_, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(log_, (std::vector<std::string>{"Receiver.Down", "Receiver.Up", "Receiver.Click"}));
}

TEST_F(EventSystemTest, ASiblingMovedToTheEndIsOnTop) {
  Build();
  // The last sibling lies on top, so A now wins the overlap that B takes in the other tests.
  a_->node().SetAsLastSibling();
  pointer_.Click(both_);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"A"}));
}

// One pointer travel along x, in pixels, and whether it should still end as a click.
struct ThresholdCase {
  float travel;
  bool click;
};

class DragThresholdTest : public EventSystemTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThresholdTest, APressMovingLessThanTheThresholdEndsAsAClick) {
  Build();
  // Set explicitly so that the 9.9 and 10.0 cases lie on either side of it whatever the default
  // is.
  events_->dragThreshold = 10.0f;
  const Vector2 start = outside_;
  pointer_.Press(start);
  pointer_.MoveTo(start + Vector2{GetParam().travel, 0.0f});
  pointer_.Release(start + Vector2{GetParam().travel, 0.0f});
  const std::vector<std::string> asClick{"Receiver.Down", "Receiver.Up", "Receiver.Click"};
  // A drag replaces the click: there is no Click entry, and EndDrag follows Up. The single move
  // yields both BeginDrag and the first Drag.
  const std::vector<std::string> asDrag{"Receiver.Down", "Receiver.BeginDrag", "Receiver.Drag",
                                        "Receiver.Up", "Receiver.EndDrag"};
  EXPECT_EQ(log_, GetParam().click ? asClick : asDrag);
}

// Travel equal to the threshold already counts as a drag: 9.9 still clicks, 10.0 does not.
INSTANTIATE_TEST_SUITE_P(Travel, DragThresholdTest,
                         ::testing::Values(ThresholdCase{0.0f, true}, ThresholdCase{9.9f, true},
                                           ThresholdCase{10.0f, false},
                                           ThresholdCase{40.0f, false}));

TEST_F(EventSystemTest, DragDataCarriesPressPositionDeltaAndOneStepPerFrame) {
  Build();
  auto* rec = canvasNode_->Find("Receiver")->GetComponent<Recorder>();
  pointer_.Press({100.0f, 100.0f});
  // Both moves go straight into the queue so that one Frame() handles them. The delta covers the
  // whole frame, 160 − 100 = 60 and 110 − 100 = 10, and a single Drag is logged.
  engine::input::PointerQueue::PointerMove(0, {130.0f, 100.0f});
  engine::input::PointerQueue::PointerMove(0, {160.0f, 110.0f});  // same frame: merged
  Frame();
  EXPECT_EQ(rec->last.delta, (Vector2{60.0f, 10.0f}));
  EXPECT_EQ(rec->last.pressPosition, (Vector2{100.0f, 100.0f}));
  // The release itself moves the pointer on by 185 − 160 = 25. EndDrag carries that movement,
  // although no second Drag is logged.
  pointer_.Release({185.0f, 110.0f});
  EXPECT_EQ(rec->last.position, (Vector2{185.0f, 110.0f}));
  EXPECT_EQ(rec->last.delta, (Vector2{25.0f, 0.0f}));
  EXPECT_EQ(log_, (std::vector<std::string>{"Receiver.Down", "Receiver.BeginDrag", "Receiver.Drag",
                                            "Receiver.Up", "Receiver.EndDrag"}));
}

TEST_F(EventSystemTest, AReleaseRightAfterAFastMoveCarriesThatFramesMovement) {
  Build();
  auto* rec = canvasNode_->Find("Receiver")->GetComponent<Recorder>();
  pointer_.Press({100.0f, 100.0f});
  pointer_.MoveTo({120.0f, 100.0f});
  // A flick: the last move and the release arrive in the same frame.
  engine::input::PointerQueue::PointerMove(0, {170.0f, 100.0f});
  engine::input::PointerQueue::PointerUp(0, {170.0f, 100.0f});
  Frame();
  EXPECT_EQ(log_.back(), "Receiver.EndDrag");
  // Measured from where the previous frame ended, 170 − 120 = 50. Measured from the move that
  // shares the frame with the release, it would be 0 and the flick would be lost.
  EXPECT_EQ(rec->last.delta, (Vector2{50.0f, 0.0f}));
}

TEST_F(EventSystemTest, ReleasingAwayFromTheButtonIsNoClick) {
  Build();
  pointer_.Press(onlyB_);
  pointer_.MoveTo(outside_);
  pointer_.Release(outside_);
  EXPECT_TRUE(clicks_.empty());
  // The button has to leave its pressed state even though the pointer was let go elsewhere.
  EXPECT_FALSE(b_->IsPressed());
}

TEST_F(EventSystemTest, ACanvasGroupThatDoesNotBlockRaycastsLetsPointersThrough) {
  Build();
  auto* group = b_->node().AddComponent<CanvasGroup>();
  // B stays visible but is skipped by the raycast: at both_ the pointer reaches A, and at onlyB_
  // only the receiver is left beneath.
  group->blocksRaycasts = false;
  pointer_.Click(both_);
  pointer_.Click(onlyB_);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"A"}));
  EXPECT_EQ(log_, (std::vector<std::string>{"Receiver.Down", "Receiver.Up", "Receiver.Click"}));
}

TEST_F(EventSystemTest, ANonInteractableGroupBlocksButDoesNotClickAndLooksDisabled) {
  Build();
  Node* holder = canvasNode_->CreateChild("Holder");
  RectTransform::Of(*holder)->Stretch();
  // With false, B keeps its local layout values. The holder is stretched over the canvas, so B
  // stays in place, and as the holder is the newest sibling, B still lies above A.
  b_->node().SetParent(holder, false);
  auto* group = holder->AddComponent<CanvasGroup>();
  group->interactable = false;
  group->alpha = 0.5f;
  pointer_.Click(both_);
  EXPECT_TRUE(clicks_.empty());  // B still takes the hit, so A gets nothing either
  EXPECT_TRUE(log_.empty());
  auto* image = b_->node().GetComponent<engine::ui::Image>();
  EXPECT_EQ(image->TintColor(), b_->disabledColor);
  // The two effects multiply: the button's state picks the tint, and the group's alpha of 0.5
  // scales its opacity.
  EXPECT_FLOAT_EQ(image->FinalColor().a, b_->disabledColor.a * 0.5f);
  group->interactable = true;
  // The flag is a plain field, so the button takes back its normal tint in the next frame.
  Frame();
  EXPECT_EQ(image->TintColor(), b_->normalColor);
  pointer_.Click(both_);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"B"}));
}

TEST_F(EventSystemTest, NonInteractableButtonsIgnoreClicks) {
  Build();
  b_->SetInteractable(false);
  pointer_.Click(onlyB_);
  b_->SetInteractable(true);
  pointer_.Click(onlyB_);
  // The same click is made twice; a single entry shows that the first was dropped, not delayed.
  EXPECT_EQ(clicks_, (std::vector<std::string>{"B"}));
}

TEST_F(EventSystemTest, MasksClipHits) {
  Build();
  Node* viewport = Element(*canvasNode_, "Viewport", {100.0f, 100.0f}, {400.0f, 0.0f})->GetNode();
  viewport->AddComponent<engine::ui::Mask>();
  // The row spans x 790 to 1090 but its viewport only 890 to 990, so x 940 lies in both and x 1060
  // in the row alone.
  Hittable(*viewport, "Row", {300.0f, 50.0f});
  EXPECT_EQ(events_->Raycast({940.0f, 960.0f}).node->Name(), "Row");
  // Inside the row, outside the viewport.
  EXPECT_EQ(events_->Raycast({1060.0f, 960.0f}).node->Name(), "Receiver");
}

// A turned element takes hits inside its turned rectangle, not inside its bounds.
TEST_F(EventSystemTest, TurnedElementsAreHitInsideTheirTurnedRectangle) {
  Build();
  engine::ui::Image* diamond = Hittable(*canvasNode_, "Diamond", {200.0f, 200.0f});
  diamond->node().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
  // Half the diagonal is 141 pixels: within the bounds both points, within the diamond one.
  const Vector2 tip{540.0f + 130.0f, 960.0f}, corner{540.0f + 90.0f, 960.0f + 90.0f};
  // The turned square holds points whose x and y distances from its centre add up to at most 141:
  // the tip has 130, the corner 180. If the turn were ignored, both answers would flip, as the
  // unturned square reaches 100 each way.
  EXPECT_EQ(events_->Raycast(tip).node->Name(), "Diamond");
  EXPECT_TRUE(diamond->HitTest(tip));
  EXPECT_NE(events_->Raycast(corner).node->Name(), "Diamond");
  EXPECT_FALSE(diamond->HitTest(corner));
}

// The overlay with a hole: pointers inside the hole reach the button below, elsewhere the
// overlay takes them.
TEST_F(EventSystemTest, AnInvertedMaskLetsPointersThroughItsHole) {
  Build();
  // The hole spans x 340 to 640 and y 810 to 1110, so it contains onlyA_ but not all of B.
  Node* hole = Element(*canvasNode_, "Hole", {300.0f, 300.0f}, {-50.0f, 0.0f})->GetNode();
  hole->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  // Large enough to cover the whole screen although it is centred on the hole. As a child of the
  // mask it would normally show only inside it; maskInverted swaps the two sides.
  engine::ui::Image* shade = Hittable(*hole, "Shade", {4000.0f, 4000.0f});
  shade->maskInverted = true;
  EXPECT_EQ(events_->Raycast(onlyA_).node->Name(), "A");  // inside the hole: what lies below
  EXPECT_FALSE(shade->HitTest(onlyA_));
  EXPECT_EQ(events_->Raycast(outside_).node->Name(), "Shade");
  EXPECT_TRUE(shade->HitTest(outside_));
  pointer_.Click(onlyA_);                     // A, inside the hole
  // x 680 is within B, which ends at 690, but past the hole's edge at 640.
  pointer_.Click({540.0f + 140.0f, 960.0f});  // B, under the overlay beside the hole
  EXPECT_EQ(clicks_, (std::vector<std::string>{"A"}));
}

TEST_F(EventSystemTest, WithoutAnyUiHitTheSceneReceiverTakesTheEvents) {
  std::vector<std::string> log;
  Node* sceneLayer = scene().CreateRoot("TouchLayer");
  sceneLayer->AddComponent<Recorder>(log);
  // Build() is not called here, so the canvas holds no element to hit and the events fall to this
  // node, which needs no Image of its own.
  events_->SetSceneReceiver(sceneLayer);
  pointer_.Click({10.0f, 10.0f});
  EXPECT_EQ(log,
            (std::vector<std::string>{"TouchLayer.Down", "TouchLayer.Up", "TouchLayer.Click"}));
}

// Turns the event system off from inside a handler, as a handler that hides the whole UI
// might.
class Switcher : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override {
    engine::ui::EventSystem::Current()->node().SetActive(false);
    // Must stay the last statement, since the component goes with its node and may not be used
    // afterwards. Both calls happen while the press is still being delivered.
    engine::Node::DestroyImmediate(&node());
  }
};

TEST_F(EventSystemTest, AHandlerThatDisablesTheEventSystemEndsThePress) {
  Build();
  Hittable(*canvasNode_, "Off", {50.0f, 50.0f}, {0.0f, -600.0f})->node().AddComponent<Switcher>();
  pointer_.Press({540.0f, 360.0f});
  // Switching the event system off drops the press at once. The later release then has nothing to
  // finish, and the click after it must work as usual, with no state left over.
  EXPECT_EQ(events_->PointerData(0), nullptr);
  events_->node().SetActive(true);
  pointer_.Release({540.0f, 360.0f});
  pointer_.Click(onlyB_);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"B"}));
}

TEST_F(EventSystemTest, AnElementDestroyedDuringThePressIsForgotten) {
  Build();
  pointer_.Press(onlyB_);
  engine::Node::DestroyImmediate(&b_->node());
  pointer_.Release(onlyB_);
  EXPECT_TRUE(clicks_.empty());
  // The release now lies over the receiver, which still gets neither Up nor Click because the
  // press went to B.
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace ui_test
