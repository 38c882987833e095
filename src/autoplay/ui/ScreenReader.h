#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace Orvane {

// What the screen shows, read from the node tree the way a player reads it with the eyes:
// which elements are shown, where they are, whether a tap at their middle would reach them,
// their texts and pictures, and which windows are open. It changes nothing.
class ScreenReader {
 public:
  // The main page's part that every path below it starts from.
  static constexpr std::string_view kPage = "UIRoot/Page/KTPage/Maingame/";

  explicit ScreenReader(engine::Engine& engine) : engine_(engine) {}

  // A node by path from a root of the active scene or of the persistent scene.
  engine::Node* Find(std::string_view path) const;
  // A node of the main page by its path below "Maingame" ("BaseUI/Buttom/UpgradeTicket").
  engine::Node* Page(std::string_view path) const;
  static bool Shown(const engine::Node* node);
  bool PageShows(std::string_view path) const { return Shown(Page(path)); }

  // Where to tap to press the node: the middle of its rectangle, when that lies on the screen,
  // the top-most element there is the node or one of its children, and a button on the node
  // is interactable. Otherwise none: the node is hidden, covered, off screen or switched off.
  std::optional<engine::Vector2> TapPoint(const engine::Node* node) const;

  // The text of the label on the node, or "".
  static std::string TextOf(const engine::Node* node);
  // The name of the picture on the node, or "".
  static std::string PictureOf(const engine::Node* node);

  // The names of the open windows, bottom first (the last is the one on top).
  std::vector<std::string> OpenWindows() const;
  // The open window of that name, or nullptr.
  engine::Node* Window(std::string_view name) const;
  // The first shown button below the node whose name begins with "Close", or nullptr.
  static engine::Node* CloseButtonIn(engine::Node& window);

  // The middle of the screen, over the scene.
  static engine::Vector2 Centre();
  static engine::Vector2 Size();

 private:
  engine::Engine& engine_;
  // The main page's "Maingame", found once per page.
  mutable engine::ui::TrackedRef<engine::Node> page_;
};

}  // namespace Orvane
