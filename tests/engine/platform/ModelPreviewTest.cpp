#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/platform/ModelPreview.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kPreviewLayer = 9;

// A red box on the preview layer, seen only by the preview camera, appears inside the given
// rectangle and nowhere else; the main camera does not see it.
TEST(ModelPreviewTest, DrawsTheLayerInsideTheRectangleOnly) {
  engine::input::Screen::SetSize(200, 200);
  engine::Engine e;
  engine::RenderSystem render(e, nullptr);
  e.RegisterScene("P", 0, [](engine::Scene& s) {
    auto* main = s.CreateRoot("Main Camera")->AddComponent<engine::Camera>();
    main->backgroundColor = engine::Color::FromHex(0x000000);
    main->cullingMask = ~(1u << kPreviewLayer);
    main->node().SetPosition({0, 0, -5});
    engine::Node* previewNode = s.CreateRoot("Preview");
    previewNode->SetPosition({100, 0, -3});
    auto* preview = previewNode->AddComponent<engine::Camera>();
    engine::platform::FitCameraToScreenRect(*preview, {20, 20, 60, 60}, kPreviewLayer);
    auto red = engine::Material::Create("Red", engine::Color::FromHex(0xFF0000));
    red->unlit = true;
    engine::Node* box = s.CreateRoot("Box");
    box->SetPosition({100, 0, 0});
    box->SetLayer(kPreviewLayer);
    box->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), red);
  });
  e.LoadScene("P");
  e.RunFrame(0.02f);
  const auto img = engine::platform::RenderOffscreenImage();
  ASSERT_FALSE(img.Empty());
  // The rectangle's centre (50, 50 from the bottom left) is row 149 from the top.
  EXPECT_EQ(img.Pixel(50, 149)[0], 255);
  EXPECT_EQ(img.Pixel(150, 50)[0], 0);  // outside the rectangle: the main camera's black
  EXPECT_EQ(img.Pixel(100, 100)[0], 0);
}

}  // namespace
