/*
 * Paints the HUD's sprites in code and adds them to the caller's atlas under fixed names. A
 * typical drawing function makes an IconCanvas, lays shapes on it from back to front in pixels,
 * with y growing downwards, and returns it as an image; a later shape covers an earlier one, so
 * the order of calls is part of the picture. AddHudSprites picks the colours and names, and a
 * renamed sprite has to be renamed wherever it is looked up. Only the upgrade icons come from SVG
 * files.
 */
#include "content/showcase/scene/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/showcase/scene/Palette.h"
#include "engine/atlas/IconCanvas.h"
#include "engine/atlas/SpriteAtlas.h"
#include "engine/atlas/SvgSprites.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::atlas::IconCanvas;

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Moves each channel the fraction k of its way to white: 0.5 with k 0.2 becomes 0.6, and k 0
// changes nothing.
Color Lighter(Color c, float k) {
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

const Color kWhite = palette::Panel;

// The colour that marks a place: the port's blue and each park's ride colour.
Color PlaceColor(int placeId) {
  // 103001 has no case of its own and, like any unknown id, gets the default blue.
  switch (placeId) {
    case 101001:
      return palette::Candy;
    case 101002:
      return Color::FromHex(0xFFB23F);
    case 101003:
      return Color::FromHex(0x2FC4A8);
    case 101004:
      return palette::Lilac;
    default:
      return palette::StripeBlue;
  }
}

// An upgrade button's face: the "you can buy this" green under a band of the place's colour.
engine::Image PlaceButton(Color band) {
  IconCanvas c(120, 120);
  // The dark copy reaches down to y 118 and the face only to 110, which leaves an 8 pixel lip
  // along the bottom edge.
  c.FillRoundedRect(2, 8, 116, 110, 34, Darker(palette::Accent, 0.72f));
  c.FillRoundedRect(2, 2, 116, 108, 34, palette::Accent);
  c.FillRoundedRect(2, 2, 116, 40, 34, band);
  // Squares off the band's rounded lower corners, so that band and green meet in a straight line
  // at y 42.
  c.FillRoundedRect(2, 22, 116, 20, 0, band);
  c.FillRoundedRect(12, 46, 96, 18, 9, Lighter(palette::Accent, 0.2f));
  return c.ToImage();
}

// The plain shape of a button, tinted by the image (the grey cover of a locked button).
engine::Image ButtonShape() {
  IconCanvas c(120, 120);
  c.FillRoundedRect(2, 2, 116, 116, 34, kWhite);
  return c.ToImage();
}

// A slanted strip of light that sweeps over a button.
engine::Image Shine() {
  IconCanvas c(90, 240);
  c.FillPolygon({{40, 0}, {90, 0}, {50, 240}, {0, 240}}, WithAlpha(kWhite, 0.35f));
  // The 16 pixel strip lies inside the 50 pixel one and leans the same 40 pixels; blended over it,
  // alpha 0.35 twice gives about 0.58, a brighter core.
  c.FillPolygon({{58, 0}, {74, 0}, {34, 240}, {18, 240}}, WithAlpha(kWhite, 0.35f));
  return c.ToImage();
}

// A round entry button: a coloured disc with a darker lip and a soft sheen.
engine::Image RoundBadge(Color face) {
  IconCanvas c(120, 120);
  c.FillCircle(60, 64, 54, Darker(face, 0.72f));
  c.FillCircle(60, 58, 54, face);
  c.FillRoundedRect(26, 14, 68, 26, 13, Lighter(face, 0.22f));
  return c.ToImage();
}

// The hole is painted, not cut out, so its colour must match the disc the gear is laid on.
engine::Image Gear(Color hole) {
  IconCanvas c(88, 88);
  const float cx = 44, cy = 44;
  for (int i = 0; i < 8; ++i) {
    const float a = engine::Mathf::PI * 2.0f * static_cast<float>(i) / 8.0f;
    const float ca = std::cos(a), sa = std::sin(a);
    // Turns a point given along and across the tooth to the tooth's angle around the centre. For i
    // = 2, a quarter turn, at(40, -7) lands at (51, 84).
    auto at = [&](float along, float across) {
      return Vector2{cx + ca * along - sa * across, cy + sa * along + ca * across};
    };
    // The tooth starts at 20, inside the body's radius of 28, so no gap opens between them.
    c.FillPolygon({at(20, -8), at(40, -7), at(40, 7), at(20, 8)}, kWhite);
  }
  c.FillCircle(cx, cy, 28, kWhite);
  c.FillCircle(cx, cy, 12, hole);
  return c.ToImage();
}

engine::Image BalloonGlyph() {
  IconCanvas c(88, 88);
  c.FillCircle(44, 34, 26, kWhite);
  c.FillPolygon({{38, 58}, {50, 58}, {44, 66}}, kWhite);
  c.Line({44, 66}, {40, 84}, 4, kWhite);
  // A tinted highlight, since a white one would vanish on the white balloon.
  c.FillRoundedRect(30, 18, 10, 18, 5, WithAlpha(palette::Candy, 0.6f));
  return c.ToImage();
}

engine::Image WheelGlyph(Color centre) {
  IconCanvas c(88, 88);
  c.StrokeCircle(44, 44, 32, 8, kWhite);
  for (int i = 0; i < 6; ++i) {
    const float a = engine::Mathf::PI * static_cast<float>(i) / 3.0f;
    c.Line({44, 44}, {44 + std::cos(a) * 32, 44 + std::sin(a) * 32}, 5, kWhite);
  }
  // The hub comes after the spokes to cover the point where they meet.
  c.FillCircle(44, 44, 10, kWhite);
  c.FillCircle(44, 44, 5, centre);
  c.FillPolygon({{36, 2}, {52, 2}, {44, 16}}, kWhite);
  return c.ToImage();
}

engine::Image TaskGlyph(Color ink) {
  IconCanvas c(88, 88);
  c.FillRoundedRect(16, 10, 56, 72, 10, kWhite);
  c.FillRoundedRect(32, 4, 24, 14, 6, kWhite);
  for (int row = 0; row < 3; ++row) {
    // Rows sit at y 32, 48 and 64; in the first, the tick runs (26, 32), (32, 37), (40, 28) and
    // the line follows from x 46.
    const float y = 32 + static_cast<float>(row) * 16;
    c.Line({26, y}, {32, y + 5}, 4, ink);
    c.Line({32, y + 5}, {40, y - 4}, 4, ink);
    c.Line({46, y}, {62, y}, 4, ink);
  }
  return c.ToImage();
}

engine::Image CalendarGlyph(Color ink) {
  IconCanvas c(88, 88);
  c.FillRoundedRect(12, 16, 64, 62, 10, kWhite);
  c.FillRoundedRect(12, 16, 64, 16, 8, Lighter(ink, 0.45f));
  c.FillRoundedRect(24, 8, 8, 18, 4, kWhite);
  c.FillRoundedRect(56, 8, 8, 18, 4, kWhite);
  c.FillStar(44, 56, 15, 7, 5, ink);
  return c.ToImage();
}

engine::Image ArrowUpGlyph() {
  IconCanvas c(88, 88);
  c.FillPolygon({{44, 6}, {80, 44}, {58, 44}, {58, 82}, {30, 82}, {30, 44}, {8, 44}}, kWhite);
  return c.ToImage();
}

engine::Image ArrowRightGlyph() {
  IconCanvas c(88, 88);
  // The up arrow turned a quarter clockwise, each (x, y) becoming (88 - y, x): the tip (44, 6)
  // goes to (82, 44). A change to one shape has to be carried over to the other.
  c.FillPolygon({{82, 44}, {44, 80}, {44, 58}, {6, 58}, {6, 30}, {44, 30}, {44, 8}}, kWhite);
  return c.ToImage();
}

// A film-strip "play" mark: this button shows a video.
engine::Image PlayGlyph(Color ink) {
  IconCanvas c(64, 64);
  c.FillRoundedRect(2, 10, 60, 44, 10, kWhite);
  c.FillPolygon({{25, 21}, {43, 32}, {25, 43}}, ink);
  return c.ToImage();
}

// An arc of a circle drawn as short round-ended segments (angles in degrees, 0 pointing right).
void Arc(IconCanvas& c, Vector2 centre, float r, float from, float to, float thickness,
         Color color) {
  constexpr int kSteps = 12;
  for (int i = 0; i < kSteps; ++i) {
    // Each segment starts where the last one ended. An arc from -50 to 50 is cut into 12 pieces of
    // about 8.3 degrees.
    const float a0 = (from + (to - from) * static_cast<float>(i) / kSteps) * engine::Mathf::Deg2Rad;
    const float a1 =
        (from + (to - from) * static_cast<float>(i + 1) / kSteps) * engine::Mathf::Deg2Rad;
    c.Line({centre.x + std::cos(a0) * r, centre.y + std::sin(a0) * r},
           {centre.x + std::cos(a1) * r, centre.y + std::sin(a1) * r}, thickness, color);
  }
}

// A loudspeaker, with sound waves when on and a cross when off.
engine::Image SoundGlyph(bool on, Color ink) {
  IconCanvas c(88, 88);
  c.FillRoundedRect(8, 32, 20, 24, 4, ink);
  c.FillPolygon({{24, 32}, {46, 12}, {46, 76}, {24, 56}}, ink);
  if (on) {
    Arc(c, {46, 44}, 16, -50, 50, 6, ink);
    Arc(c, {46, 44}, 30, -50, 50, 6, ink);
  } else {
    // The cross keeps its red whatever the ink, so it stands out from the speaker.
    c.Line({58, 32}, {80, 56}, 7, palette::StripeRed);
    c.Line({80, 32}, {58, 56}, 7, palette::StripeRed);
  }
  return c.ToImage();
}

engine::Image VibrateGlyph(Color ink) {
  IconCanvas c(88, 88);
  c.FillRoundedRect(28, 8, 32, 72, 8, ink);
  c.FillRoundedRect(33, 16, 22, 50, 3, kWhite);
  for (float x : {14.0f, 74.0f}) {
    // The zigzag bulges outwards on both sides: x 14 swings to 8, x 74 to 80.
    c.Line({x, 28}, {x + (x < 44 ? -6.0f : 6.0f), 36}, 4, ink);
    c.Line({x + (x < 44 ? -6.0f : 6.0f), 36}, {x, 44}, 4, ink);
    c.Line({x, 44}, {x + (x < 44 ? -6.0f : 6.0f), 52}, 4, ink);
    c.Line({x + (x < 44 ? -6.0f : 6.0f), 52}, {x, 60}, 4, ink);
  }
  return c.ToImage();
}

// A settings switch: a pill with its knob at the right (on, green) or left (off, grey).
engine::Image Switch(bool on) {
  IconCanvas c(200, 104);
  const Color face = on ? palette::Accent : palette::Locked;
  c.FillRoundedRect(2, 8, 196, 94, 47, Darker(face, 0.75f));
  c.FillRoundedRect(2, 2, 196, 94, 47, face);
  // Mirrored about the pill's middle at x 100; the knob's darker copy sits 4 pixels lower as its
  // shadow.
  const float knob = on ? 150.0f : 50.0f;
  c.FillCircle(knob, 52, 38, Darker(face, 0.8f));
  c.FillCircle(knob, 48, 38, kWhite);
  return c.ToImage();
}

// The tutorial's pointing hand: a white glove with the index finger up.
engine::Image Hand() {
  IconCanvas c(140, 170);
  const Color outline = palette::Ink;
  const Color glove = kWhite;
  const Color cuff = palette::StripeBlue;
  // Draws the whole hand with each part widened by grow on every side, the corner radius too: with
  // 5 the finger's 30 × 90 becomes 40 × 100 and its radius 15 becomes 20.
  auto shape = [&](float grow, Color col) {
    c.FillRoundedRect(48 - grow, 6 - grow, 30 + grow * 2, 90 + grow * 2, 15 + grow, col);
    c.FillRoundedRect(30 - grow, 62 - grow, 88 + grow * 2, 72 + grow * 2, 26 + grow, col);
    c.FillRoundedRect(8 - grow, 74 - grow, 40 + grow * 2, 26 + grow * 2, 13 + grow, col);
    c.FillRoundedRect(40 - grow, 126 - grow, 68 + grow * 2, 38 + grow * 2, 8 + grow, col);
  };
  // The outline pass covers all parts before the glove pass, so no dark line cuts through where
  // finger, thumb and palm overlap.
  shape(5, outline);
  shape(0, glove);
  // Comes after the glove pass, which would otherwise paint over it.
  c.FillRoundedRect(40, 130, 68, 34, 8, cuff);
  c.Line({66, 84}, {66, 104}, 4, Lighter(outline, 0.55f));
  c.Line({86, 82}, {86, 104}, 4, Lighter(outline, 0.55f));
  return c.ToImage();
}

// The picture upside down (the hand pointing down at a button).
engine::Image FlipVertical(const engine::Image& picture) {
  engine::Image flipped = picture;
  const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
  for (int y = 0; y < picture.height; ++y) {
    // Rows are four bytes per pixel and move whole, so left and right stay as they are; in a
    // picture 170 high, row 0 goes to row 169.
    const auto from = picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * row);
    std::copy(from, from + static_cast<std::ptrdiff_t>(row),
              flipped.rgba.begin() +
                  static_cast<std::ptrdiff_t>((picture.height - 1 - y) * static_cast<int>(row)));
  }
  return flipped;
}

// The ripple under the tapping hand.
engine::Image TapRing() {
  IconCanvas c(160, 160);
  // Opacity falls towards the middle, 0.9, 0.6, 0.45, so the ripple is strongest at its outer
  // ring.
  c.StrokeCircle(80, 80, 70, 8, WithAlpha(kWhite, 0.9f));
  c.StrokeCircle(80, 80, 48, 6, WithAlpha(kWhite, 0.6f));
  c.FillCircle(80, 80, 22, WithAlpha(kWhite, 0.45f));
  return c.ToImage();
}

// A thick ring that a radial fill shrinks (the time left on an ad offer).
engine::Image OfferRing() {
  IconCanvas c(140, 140);
  c.StrokeCircle(70, 70, 62, 12, palette::Lemon);
  return c.ToImage();
}

// A dark rounded plate for short messages.
engine::Image Toast() {
  IconCanvas c(96, 96);
  c.FillRoundedRect(2, 2, 92, 92, 40, WithAlpha(Color::FromHex(0x142033), 0.88f));
  return c.ToImage();
}

// A small round mark with a number in it (the upgrade buttons' level).
engine::Image LevelBadge() {
  IconCanvas c(64, 64);
  // Only the disc, over a darker one 3 pixels lower; the number is not part of the sprite.
  c.FillCircle(32, 34, 29, Darker(palette::GoldDark, 0.8f));
  c.FillCircle(32, 31, 29, palette::Gold);
  return c.ToImage();
}

void AddSvgAs(engine::atlas::SpriteAtlas& atlas, const std::string& name, const char* file,
              float size) {
  const auto path = engine::Resources::Root() / "Atlas" / file;
  // The scale takes the drawings to be 128 units wide: size 104 gives 0.8125. A file that cannot
  // be rasterised adds no sprite under that name, and the caller goes on with the rest.
  if (auto picture = engine::atlas::RasteriseSvg(path, size / 128.0f)) {
    atlas.Add(name, std::move(*picture));
  }
}

}  // namespace

void AddHudSprites(engine::atlas::SpriteAtlas& atlas) {
  for (int place : {103001, 101001, 101002, 101003, 101004}) {
    atlas.Add("btn_" + std::to_string(place), PlaceButton(PlaceColor(place)), 44, 44, 44, 50);
  }
  atlas.Add("btn_cover", ButtonShape(), 44, 44, 44, 44);
  atlas.Add("btn_shine", Shine());
  // The bottom bar's stat icons are the upgrade icons, at the size the buttons show them.
  const std::pair<const char*, const char*> icons[] = {
      {"BoatSpeedLv", "Upgrade/portBoatSpeedLevel.svg"},
      {"BoatSizeLv", "Upgrade/portBoatSizeLevel.svg"},
      {"DockLv", "Upgrade/portDockLevel.svg"},
      {"TicketLv", "Upgrade/parkTicketLevel.svg"},
      {"SpeedLv", "Upgrade/parkSpeedLevel.svg"},
      {"TubeLv", "Upgrade/parkSeatLevel.svg"}};
  for (const auto& [name, file] : icons) AddSvgAs(atlas, name, file, 104.0f);

  // Shared by discs and glyphs: the gear's hole, the wheel's hub and the calendar's star repeat
  // the colours of round_grey, round_orange and round_purple, so a change here keeps each pair
  // alike.
  const Color grey = Color::FromHex(0x7A8594);
  const Color purple = Color::FromHex(0x8A6FE0);
  const Color orange = Color::FromHex(0xFF9F43);
  atlas.Add("round_blue", RoundBadge(palette::StripeBlue));
  atlas.Add("round_pink", RoundBadge(palette::Candy));
  atlas.Add("round_orange", RoundBadge(orange));
  atlas.Add("round_green", RoundBadge(palette::Accent));
  atlas.Add("round_purple", RoundBadge(purple));
  atlas.Add("round_grey", RoundBadge(grey));
  atlas.Add("round_white", RoundBadge(kWhite));
  atlas.Add("glyph_gear", Gear(grey));
  atlas.Add("glyph_balloon", BalloonGlyph());
  atlas.Add("glyph_wheel", WheelGlyph(orange));
  atlas.Add("glyph_task", TaskGlyph(palette::Accent));
  atlas.Add("glyph_calendar", CalendarGlyph(purple));
  atlas.Add("glyph_arrow_up", ArrowUpGlyph());
  atlas.Add("glyph_arrow_right", ArrowRightGlyph());
  atlas.Add("glyph_play", PlayGlyph(palette::StripeBlue));
  atlas.Add("icon_sound_on", SoundGlyph(true, palette::Ink));
  atlas.Add("icon_sound_off", SoundGlyph(false, palette::Locked));
  atlas.Add("icon_vibrate", VibrateGlyph(palette::Ink));
  atlas.Add("switch_on", Switch(true));
  atlas.Add("switch_off", Switch(false));
  atlas.Add("hand", Hand());
  atlas.Add("hand_down", FlipVertical(Hand()));
  atlas.Add("tap_ring", TapRing());
  atlas.Add("offer_ring", OfferRing());
  atlas.Add("toast", Toast(), 40, 40, 40, 40);
  atlas.Add("level_badge", LevelBadge());
}

}  // namespace content
