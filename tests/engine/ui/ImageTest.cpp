/*
 * Checks which part of an image is shown for a fill method, origin and amount, using bare Image
 * objects without a scene. Both tests read FilledFraction(), a rectangle in fractions of the
 * image, so the whole image is {0, 0, 1, 1}.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"

namespace ui_test {
namespace {

using engine::ui::Image;

struct FillCase {
  Image::FillMethod method;
  int origin;
  float amount;
  Rect shown;
};

class FilledImageTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledImageTest, FillAmountSelectsTheShownPart) {
  Image image;
  image.type = Image::Type::Filled;
  image.fillMethod = GetParam().method;
  image.fillOrigin = GetParam().origin;
  image.SetFillAmount(GetParam().amount);
  ExpectRect(image.FilledFraction(), GetParam().shown);
}

// Origin 1 fills from the far side, so the shown part starts at 1 − amount: 0.75 for an amount of
// 0.25 across, 0.4 for 0.6 upwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilledImageTest,
    ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0, 0.25f, {0.0f, 0.0f, 0.25f, 1.0f}},
                      FillCase{Image::FillMethod::Horizontal, 1, 0.25f, {0.75f, 0.0f, 0.25f, 1.0f}},
                      FillCase{Image::FillMethod::Vertical, 0, 0.6f, {0.0f, 0.0f, 1.0f, 0.6f}},
                      FillCase{Image::FillMethod::Vertical, 1, 0.6f, {0.0f, 0.4f, 1.0f, 0.6f}},
                      // out-of-range amounts are clamped
                      FillCase{Image::FillMethod::Horizontal, 0, 1.5f, {0.0f, 0.0f, 1.0f, 1.0f}},
                      FillCase{Image::FillMethod::Horizontal, 0, -0.5f, {0.0f, 0.0f, 0.0f, 1.0f}},
                      // radial sweeps are drawn by the renderer from the amount
                      FillCase{Image::FillMethod::Radial360, 0, 0.3f, {0.0f, 0.0f, 1.0f, 1.0f}}));

TEST(ImageTest, FillAmountIsClampedAndOnlyFilledImagesAreCut) {
  Image image;
  image.SetFillAmount(2.0f);
  EXPECT_EQ(image.FillAmount(), 1.0f);
  image.SetFillAmount(-1.0f);
  EXPECT_EQ(image.FillAmount(), 0.0f);
  // The amount is 0 at this point, yet the image is shown whole, because the type and not the
  // method decides whether it is cut.
  image.fillMethod = Image::FillMethod::Horizontal;
  ExpectRect(image.FilledFraction(), {0.0f, 0.0f, 1.0f, 1.0f});  // type Simple
}

}  // namespace
}  // namespace ui_test
