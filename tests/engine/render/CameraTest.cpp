/*
 * Checks that a camera maps world points to the screen and back consistently, and which camera
 * Main picks when there are several. The fixture poses one camera over a 540 by 960 screen, and
 * its bool parameter selects the projection, so each TEST_P runs once in perspective and once
 * orthographic. The centre (270, 480) in the checks follows from that screen size. The Main test
 * stands apart with its own engine and scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Expect.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

class CameraTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    engine::input::Screen::SetSize(540, 960);
    engine_.RegisterScene("Cam", 0, [](engine::Scene&) {});
    engine_.LoadScene("Cam");
    engine_.RunFrame(0.02f);
    node_ = engine_.ActiveScene()->CreateRoot("Main Camera");
    node_->SetPosition({1.0f, 8.0f, -6.0f});
    node_->LookAt({0.0f, 0.0f, 4.0f});
    camera_ = node_->AddComponent<Camera>();
    camera_->orthographic = GetParam();
  }
  engine::Engine engine_;
  engine::Node* node_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_P(CameraTest, ThePointLookedAtIsTheScreenCentre) {
  const Vector3 target{0.0f, 0.0f, 4.0f};
  const Vector3 s = camera_->WorldToScreenPoint(target);
  EXPECT_NEAR(s.x, 270.0f, 0.01f);
  EXPECT_NEAR(s.y, 480.0f, 0.01f);
  // Depth equals distance here because the target lies on the view axis: from (1, 8, -6) to (0, 0,
  // 4) that is the root of 165, about 12.85.
  EXPECT_NEAR(s.z, Vector3::Distance(node_->Position(), target), 1e-3f);
}

TEST_P(CameraTest, ScreenAndWorldPointsRoundTrip) {
  for (const Vector3 p : {Vector3{2, 0, 5}, Vector3{-3, 1, 9}, Vector3{0.5f, -1, 2}}) {
    const Vector3 s = camera_->WorldToScreenPoint(p);
    // The way back needs the depth in s.z, since x and y alone name a whole ray.
    const Vector3 back = camera_->ScreenToWorldPoint(s);
    testing_support::ExpectNear(back, p);
    // The ray through that screen point passes through the world point.
    const auto ray = camera_->ScreenPointToRay({s.x, s.y});
    // Projects p onto the ray, which gives the nearest point only when the direction has length
    // one.
    const Vector3 along = ray.origin + ray.direction * Vector3::Dot(p - ray.origin, ray.direction);
    EXPECT_LT(Vector3::Distance(along, p), 1e-3f);
  }
}

TEST_P(CameraTest, ScreenOriginIsTheBottomLeft) {
  // Ten units forward keeps both points in front of the camera. Only the side of the centre is
  // checked, which holds for either projection.
  const Vector3 left = camera_->WorldToScreenPoint(node_->Position() + node_->Forward() * 10.0f -
                                                   node_->Right() * 1.0f);
  const Vector3 up = camera_->WorldToScreenPoint(node_->Position() + node_->Forward() * 10.0f +
                                                 node_->Up() * 1.0f);
  EXPECT_LT(left.x, 270.0f);
  EXPECT_GT(up.y, 480.0f);
  // Behind the camera the depth is negative.
  EXPECT_LT(camera_->WorldToScreenPoint(node_->Position() - node_->Forward()).z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true),
                         [](const auto& p) {
                           return std::string(p.param ? "Orthographic" : "Perspective");
                         });

// UICamera is created first, so picking Main Camera shows that the name beats the order.
TEST(CameraMainTest, MarkedThenNamedThenFirstEnabled) {
  engine::Engine e;
  e.RegisterScene("Cam", 0, [](engine::Scene& s) {
    s.CreateRoot("UICamera")->AddComponent<Camera>();
    s.CreateRoot("Main Camera")->AddComponent<Camera>();
    s.CreateRoot("Preview")->AddComponent<Camera>();
  });
  e.LoadScene("Cam");
  e.RunFrame(0.02f);
  ASSERT_NE(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::Main()->node().Name(), "Main Camera");
  e.Find("Preview")->GetComponent<Camera>()->SetMain(true);
  EXPECT_EQ(Camera::Main()->node().Name(), "Preview");
  // Inactive cameras are passed over, even a marked one, and the answer changes without another
  // frame.
  e.Find("Preview")->SetActive(false);
  e.Find("Main Camera")->SetActive(false);
  EXPECT_EQ(Camera::Main()->node().Name(), "UICamera");
}

}  // namespace
