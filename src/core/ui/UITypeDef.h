/*
 * Names the panel kinds and maps them to nominal layer numbers, which rise in steps of 1000 from
 * Background to Loading.
 */
#pragma once

namespace Orvane {

enum class UITypeDef { Unkown = 0, Page = 1, Window = 2, Widget = 3, Loading = 4 };

// Nominal layers of the panel kinds; the drawing order itself follows the hierarchy.
struct UILayerDef {
  static constexpr int Background = 0;
  static constexpr int Page = 1000;
  static constexpr int NormalWindow = 2000;
  static constexpr int TopWindow = 3000;
  static constexpr int Widget = 4000;
  static constexpr int Loading = 5000;
  static constexpr int Unkown = 9999;

  // Window gives NormalWindow (2000); no kind maps to Background or TopWindow, and Unkown or an
  // unlisted value gives 9999.
  static constexpr int GetDefaultLayer(UITypeDef type) {
    switch (type) {
      case UITypeDef::Page:
        return Page;
      case UITypeDef::Window:
        return NormalWindow;
      case UITypeDef::Widget:
        return Widget;
      case UITypeDef::Loading:
        return Loading;
      default:
        return Unkown;
    }
  }
};

}  // namespace Orvane
