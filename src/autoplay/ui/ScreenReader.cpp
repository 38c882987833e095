/*
 * Looks nodes up by path, then judges them by their live state and components. Only the main
 * page's node is kept between calls; the rest is read afresh, so an answer holds just for the
 * moment it was asked. Lookups may give null, which the visibility, tap, text and picture checks
 * accept, so calls can be chained without a test between them.
 */
#include "autoplay/ui/ScreenReader.h"

#include <functional>

#include "core/UIRoot.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvane {

engine::Node* ScreenReader::Find(std::string_view path) const {
  // From the roots by path only: a search by name through every node would cost a walk of
  // the whole scene at each look.
  for (engine::Scene* scene : {engine_.ActiveScene(), &engine_.PersistentScene()}) {
    if (!scene) continue;
    // When both scenes hold the path, the active scene's node wins.
    if (engine::Node* node = scene->Find(path)) return node;
  }
  return nullptr;
}

engine::Node* ScreenReader::Page(std::string_view path) const {
  engine::Node* page = page_.Get();
  // A rebuilt page leaves the kept node dead, so it is looked up again; a failed lookup is stored
  // as null and retried at the next call.
  if (!page || !page->IsLive()) {
    // The constant ends in a slash, which is cut off to name the node itself.
    page = Find(kPage.substr(0, kPage.size() - 1));
    page_ = page;
  }
  return page ? page->Find(path) : nullptr;
}

bool ScreenReader::Shown(const engine::Node* node) {
  return node && node->IsLive() && node->ActiveInHierarchy() && !node->IsDestroyPending();
}

std::optional<engine::Vector2> ScreenReader::TapPoint(const engine::Node* node) const {
  if (!Shown(node)) return std::nullopt;
  auto* rect = node->GetComponent<engine::ui::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::Vector2 centre = rect->ScreenRect().Center();
  const engine::Vector2 size = Size();
  if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y) return std::nullopt;
  // Only a button on this very node is tested; a node without one passes.
  if (auto* button = node->GetComponent<engine::ui::Button>();
      button && !button->IsInteractable()) {
    return std::nullopt;
  }
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  if (!events) return std::nullopt;
  const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(centre);
  if (hits.empty()) return std::nullopt;
  // The first hit counts as the top-most. A label inside the button passes as its child, while a
  // panel drawn over it gives no point.
  const engine::Node* top = hits.front().node.Get();
  if (!top || (top != node && !top->IsChildOf(node))) return std::nullopt;
  return centre;
}

std::string ScreenReader::TextOf(const engine::Node* node) {
  if (!node) return {};
  if (auto* text = node->GetComponent<engine::ui::Text>()) return text->GetText();
  return {};
}

std::string ScreenReader::PictureOf(const engine::Node* node) {
  if (!node) return {};
  if (auto* image = node->GetComponent<engine::ui::Image>()) return image->SpriteName();
  return {};
}

std::vector<std::string> ScreenReader::OpenWindows() const {
  std::vector<std::string> names;
  engine::Node* holder = UIRoot::WindowRoot();
  if (!holder) return names;
  // Child order is kept, which is what makes the last name the top window.
  for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
    engine::Node* window = holder->Child(i);
    if (Shown(window)) names.push_back(window->Name());
  }
  return names;
}

engine::Node* ScreenReader::Window(std::string_view name) const {
  engine::Node* holder = UIRoot::WindowRoot();
  if (!holder) return nullptr;
  for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
    engine::Node* window = holder->Child(i);
    if (window->Name() == name && Shown(window)) return window;
  }
  return nullptr;
}

// Searches depth first, starting with the window itself; a hidden node rules out everything below
// it.
engine::Node* ScreenReader::CloseButtonIn(engine::Node& window) {
  engine::Node* found = nullptr;
  std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
    if (found || !Shown(&n)) return;
    // A prefix test: "CloseBtn" matches, "BtnClose" does not.
    if (n.Name().rfind("Close", 0) == 0 && n.GetComponent<engine::ui::Button>()) {
      found = &n;
      return;
    }
    for (std::size_t i = 0; i < n.ChildCount(); ++i) walk(*n.Child(i));
  };
  walk(window);
  return found;
}

engine::Vector2 ScreenReader::Size() { return engine::input::Screen::Size(); }

engine::Vector2 ScreenReader::Centre() { return Size() * 0.5f; }

}  // namespace Orvane
