/*
 * Renders a small scene without a window and checks single pixels of the result, then checks the
 * failure path when no render system exists. The scene is loaded and one frame is run before the
 * picture is taken.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

int Channel(const engine::Image& img, int x, int y, int c) { return img.Pixel(x, y)[c]; }

TEST(OffscreenTest, DrawsTheSceneHeadlessAtTheScreenSize) {
  engine::input::Screen::SetSize(120, 200);
  engine::Engine e;
  engine::RenderSystem render(e, nullptr);
  e.RegisterScene("Box", 0, [](engine::Scene& s) {
    engine::Node* cam = s.CreateRoot("Main Camera");
    cam->SetPosition({0, 0, -5});
    cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::FromHex(0x0000FF);
    auto red = engine::Material::Create("Red", engine::Color::FromHex(0xFF0000));
    // Unlit keeps lighting out of the colour, so the pixel can be compared with exactly 255.
    red->unlit = true;
    s.CreateRoot("Box")->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), red);
  });
  e.LoadScene("Box");
  e.RunFrame(0.02f);

  const engine::Image img = engine::platform::RenderOffscreenImage();
  ASSERT_EQ(img.width, 120);
  ASSERT_EQ(img.height, 200);
  // The camera looks straight at the box at the origin, so the box covers the image centre, while
  // a corner pixel shows the clear colour.
  EXPECT_EQ(Channel(img, 60, 100, 0), 255);  // the box, unlit red
  EXPECT_EQ(Channel(img, 60, 100, 2), 0);
  EXPECT_EQ(Channel(img, 2, 2, 2), 255);  // the background
  EXPECT_EQ(Channel(img, 2, 2, 0), 0);
}

// The render system of the other test is a local and is gone by now; the call must return an empty
// image and log why.
TEST(OffscreenTest, WithoutARenderSystemThereIsNoPicture) {
  engine::LogCapture log;
  EXPECT_TRUE(engine::platform::RenderOffscreenImage().Empty());
  EXPECT_TRUE(log.Contains("no render system"));
}

}  // namespace
