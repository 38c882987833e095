/*
 * Supplies the scene shared by the UI tests: an engine with one empty scene, an event system, a
 * scaled canvas and a simulated pointer. SetUp() builds it anew for each test, and the helpers add
 * elements to it. Screen size and pointer queue are static and outlive the fixture, so they are
 * reset both before and after a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/HeadlessPointer.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

using engine::Node;
using engine::Vector2;
using engine::ui::Rect;
using engine::ui::RectTransform;

// A live scene with an event system and a 1080 × 1920 reference canvas on a screen of that
// size (tests change the screen where they need to).
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::PointerQueue::Clear();
    engine::input::Screen::SetSize(1080, 1920);
    engine_.RegisterScene("Ui", 0, [](engine::Scene&) {});
    engine_.LoadScene("Ui");
    // Runs a frame after the load and before the first scene() call, which dereferences the active
    // scene without checking it.
    engine_.RunFrame(0.02f);
    Node* es = scene().CreateRoot("EventSystem");
    events_ = es->AddComponent<engine::ui::EventSystem>();
    canvasNode_ = scene().CreateRoot("Canvas");
    // Called for its effect: the canvas node gets its RectTransform before the scaler and canvas
    // are added.
    RectTransform::Of(*canvasNode_);
    scaler_ = canvasNode_->AddComponent<engine::ui::CanvasScaler>();
    canvas_ = canvasNode_->AddComponent<engine::ui::Canvas>();
  }
  void TearDown() override {
    engine::input::PointerQueue::Clear();
    engine::input::Screen::SetSize(1080, 1920);
  }

  engine::Scene& scene() { return *engine_.ActiveScene(); }

  // A child element with a fixed size, centred on its anchors (default: the parent's centre).
  static RectTransform* Element(Node& parent, const std::string& name, Vector2 size,
                                Vector2 anchoredPosition = {}) {
    // A new child is the last sibling and lies on top, so tests build from back to front.
    Node* n = parent.CreateChild(name);
    RectTransform* rt = RectTransform::Of(*n);
    // The size delta equals the size only while the anchors coincide.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
  }
  // An element that takes hits.
  static engine::ui::Image* Hittable(Node& parent, const std::string& name, Vector2 size,
                                     Vector2 anchoredPosition = {}) {
    RectTransform* rt = Element(parent, name, size, anchoredPosition);
    return rt->node().AddComponent<engine::ui::Image>();
  }

  void Frame() { engine_.RunFrame(0.02f); }

  engine::Engine engine_;
  // These pointers do not own their objects, which belong to nodes in the scene.
  engine::ui::EventSystem* events_ = nullptr;
  Node* canvasNode_ = nullptr;
  engine::ui::CanvasScaler* scaler_ = nullptr;
  engine::ui::Canvas* canvas_ = nullptr;
  // Declared after engine_, which it is constructed with, and given the same time step as Frame().
  engine::input::HeadlessPointer pointer_{engine_, 0.02f};
};

// Compares with a tolerance of 0.001 per field, as scaling and rotation leave rounding errors.
inline void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace ui_test
