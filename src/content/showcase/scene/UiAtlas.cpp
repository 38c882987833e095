/*
 * Paints the interface's sprites in code and packs them into one atlas, along with the HUD sprites
 * and the SVG files of a resource folder. Each painter draws on its own IconCanvas from back to
 * front, so the order of its calls decides what stays visible, and returns the finished image.
 * RegisterUiAtlas gathers the images under their names and builds the atlas once. The names are
 * kept in a static vector, which later calls return without painting again.
 */
#include "content/showcase/scene/UiAtlas.h"

#include "content/showcase/scene/HudSprites.h"
#include "content/showcase/scene/Palette.h"
#include "engine/atlas/IconCanvas.h"
#include "engine/atlas/SpriteAtlas.h"
#include "engine/atlas/SvgSprites.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace content {

namespace {

using engine::Color;
using engine::atlas::IconCanvas;

// k is the share of brightness kept, so 0.72 darkens by 28 percent. Alpha is left as it is.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Moves each channel the fraction k of its way to 1: 0.5 with k = 0.22 becomes 0.61. For inputs
// between 0 and 1 the result cannot leave that range.
Color Lighter(Color c, float k) {
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// A chunky rounded button face: a darker lip under a lighter top, 3-D at a glance.
engine::Image ChunkyButton(Color face) {
  IconCanvas c(96, 96);
  // The lip reaches down to y = 94 and the face to 86, so 8 pixels of the darker colour show below
  // it. Drawn later, the lip would hide the face.
  c.FillRoundedRect(2, 6, 92, 88, 30, Darker(face, 0.72f));
  c.FillRoundedRect(2, 2, 92, 84, 30, face);
  c.FillRoundedRect(10, 8, 76, 30, 14, Lighter(face, 0.22f));
  return c.ToImage();
}

engine::Image Panel() {
  IconCanvas c(96, 96);
  c.FillRoundedRect(2, 6, 92, 88, 34, Color::FromHex(0xD5DCE4));
  // Ends at y = 88 against 94 for the grey shape behind it, which leaves a 6 pixel rim at the
  // bottom.
  c.FillRoundedRect(2, 2, 92, 86, 34, palette::Panel);
  return c.ToImage();
}

engine::Image Coin() {
  IconCanvas c(96, 96);
  // Same radius as the gold disc but centred 4 pixels lower, so only a dark crescent at the bottom
  // remains visible.
  c.FillCircle(48, 50, 44, palette::GoldDark);
  c.FillCircle(48, 46, 44, palette::Gold);
  c.StrokeCircle(48, 46, 33, 5, palette::GoldDark);
  c.FillStar(48, 46, 22, 10, 5, Lighter(palette::Gold, 0.55f));
  return c.ToImage();
}

engine::Image MapIcon() {
  IconCanvas c(96, 96);
  const Color paper = palette::Panel, fold = Color::FromHex(0xDCE6EE);
  // The three strips share their edges at x = 34 and x = 62. The middle one slopes the other way
  // and is tinted, which makes the sheet look folded.
  c.FillPolygon({{10, 22}, {34, 12}, {34, 78}, {10, 88}}, paper);
  c.FillPolygon({{34, 12}, {62, 22}, {62, 88}, {34, 78}}, fold);
  c.FillPolygon({{62, 22}, {86, 12}, {86, 78}, {62, 88}}, paper);
  c.Line({18, 62}, {44, 44}, 5, palette::StripeRed);
  c.Line({44, 44}, {74, 56}, 5, palette::StripeRed);
  c.FillCircle(74, 40, 10, palette::StripeRed);
  c.FillCircle(74, 40, 4, paper);
  return c.ToImage();
}

engine::Image Close() {
  IconCanvas c(72, 72);
  c.FillCircle(36, 38, 32, Darker(palette::StripeRed, 0.75f));
  c.FillCircle(36, 35, 32, palette::StripeRed);
  c.Line({24, 23}, {48, 47}, 8, palette::Panel);
  c.Line({48, 23}, {24, 47}, 8, palette::Panel);
  return c.ToImage();
}

engine::Image Bar(Color color) {
  IconCanvas c(64, 36);
  // The radius 17 is half the height of 34, so both ends are full half circles.
  c.FillRoundedRect(1, 1, 62, 34, 17, color);
  return c.ToImage();
}

engine::Image Badge() {
  IconCanvas c(96, 96);
  c.FillCircle(48, 50, 44, Darker(palette::StripeBlue, 0.75f));
  c.FillCircle(48, 46, 44, palette::StripeBlue);
  c.FillCircle(48, 40, 30, Lighter(palette::StripeBlue, 0.12f));
  return c.ToImage();
}

// Mood faces from delighted (1) to furious (5).
engine::Image Mood(int mood) {
  const Color faces[5] = {Color::FromHex(0xFFD54A), Color::FromHex(0xFFE07A),
                          Color::FromHex(0xFFC46B), Color::FromHex(0xFF9A5A),
                          Color::FromHex(0xF26B5B)};
  IconCanvas c(72, 72);
  // The mood must be 1 to 5, since it indexes the five colours without a check.
  const Color face = faces[mood - 1];
  c.FillCircle(36, 36, 32, Darker(face, 0.8f));
  c.FillCircle(36, 34, 31, face);
  c.FillCircle(25, 29, 4.5f, palette::Ink);
  c.FillCircle(47, 29, 4.5f, palette::Ink);
  // Runs 10, 5, 0, -5, -10 over the moods. With y pointing down, mood 1 puts the mouth's ends at
  // 44 and its middle at 52, a smile; mood 3 is flat at 46; mood 5 has ends at 48 and middle at
  // 40.
  const float curve = 10.0f - static_cast<float>(mood - 1) * 5.0f;  // smile to frown
  c.Line({22, 46 - curve * 0.2f}, {36, 46 + curve * 0.6f}, 4, palette::Ink);
  c.Line({36, 46 + curve * 0.6f}, {50, 46 - curve * 0.2f}, 4, palette::Ink);
  return c.ToImage();
}

// The game's icon: a sail boat on the harbour's sea under a sun.
engine::Image AppIcon() {
  IconCanvas c(128, 128);
  c.FillRoundedRect(0, 0, 128, 128, 30, palette::Sea);
  // Radius 30 follows the icon's top corners but also rounds the sky's lower ones, which the
  // square-cornered strip from y = 40 to 80 then fills.
  c.FillRoundedRect(0, 0, 128, 80, 30, palette::Sky);
  c.FillRoundedRect(0, 40, 128, 40, 0, palette::Sky);  // the sky meets the sea in a straight line
  c.FillCircle(96, 32, 16, palette::Lemon);
  c.FillPolygon({{62, 18}, {62, 74}, {30, 74}}, palette::Hull);
  c.FillPolygon({{68, 30}, {92, 74}, {68, 74}}, Lighter(palette::StripeRed, 0.1f));
  c.Line({65, 16}, {65, 80}, 4, palette::WoodDark);
  c.FillPolygon({{22, 80}, {106, 80}, {94, 100}, {34, 100}}, palette::StripeRed);
  c.Line({18, 108}, {50, 108}, 4, Lighter(palette::Sea, 0.5f));
  c.Line({78, 112}, {110, 112}, 4, Lighter(palette::Sea, 0.5f));
  return c.ToImage();
}

}  // namespace

const std::vector<std::string>& RegisterUiAtlas() {
  static std::vector<std::string> names;
  // A filled list marks the atlas as built. Being static, it keeps the returned reference valid
  // between calls.
  if (!names.empty()) return names;
  engine::atlas::SpriteAtlas atlas("UiAtlas", 1024);
  atlas.Add("panel", Panel(), 40, 40, 40, 40);
  atlas.Add("btn_green", ChunkyButton(palette::Accent), 40, 40, 40, 40);
  atlas.Add("btn_grey", ChunkyButton(palette::Locked), 40, 40, 40, 40);
  atlas.Add("btn_blue", ChunkyButton(palette::StripeBlue), 40, 40, 40, 40);
  atlas.Add("Coin", Coin());
  atlas.Add("icon_map", MapIcon());
  atlas.Add("icon_close", Close());
  atlas.Add("badge", Badge());
  atlas.Add("bar_bg", Bar(Color::FromHex(0xE3E8EE)), 17, 17, 17, 17);
  atlas.Add("bar_fill", Bar(palette::Accent), 17, 17, 17, 17);
  // The faces are added under the bare names "1" to "5", so other sprites of this atlas should not
  // use those.
  for (int mood = 1; mood <= 5; ++mood) atlas.Add(std::to_string(mood), Mood(mood));
  atlas.Add("AppIcon", AppIcon());
  AddHudSprites(atlas);
  engine::atlas::AddSvgFolder(atlas, engine::Resources::Root() / "Atlas");
  // Build comes after the last Add. Reading the names from the built sprites also picks up those
  // added by AddHudSprites and AddSvgFolder.
  for (const auto& sprite : atlas.Build()) names.push_back(sprite->name);
  return names;
}

}  // namespace content
