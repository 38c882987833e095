/*
 * Lays out one calendar row by creating its day cells from a prefab, centring them on the row's
 * node and filling each from the sign-in table.
 */
#include "features/signin/SignInLine.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "features/signin/SigninItem.h"
#include "services/ConfigModel.h"

namespace Common {

void SignInLine::Show(int days) {
  // Starts from the cells already there, so later calls add only what is missing. A failed cell
  // ends the loop, and the row works with those it has.
  while (static_cast<int>(items.size()) < count && item.build) {
    engine::Node* cell = engine::Resources::Instantiate(item, &node());
    if (!cell) break;
    cell->SetActive(true);
    auto* day = cell->GetComponent<SigninItem>();
    if (!day) {
      engine::Log::Error("a sign-in day template has no SigninItem");
      engine::Node::Destroy(cell);
      break;
    }
    items.push_back(day);
  }
  const float width =
      items.empty() ? 0.0f : engine::ui::RectTransform::Of(items.front()->node())->SizeDelta().x;
  const float middle = (static_cast<float>(items.size()) - 1.0f) * 0.5f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* rect = engine::ui::RectTransform::Of(items[i]->node());
    // Three cells 100 wide with spacing 24 give middle 1 and positions -124, 0 and 124. The width
    // is taken from the first cell.
    rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * (width + spacing), 0.0f});
    const int entry = childStartIndex + static_cast<int>(i);
    if (const Orvane::SigninConfigData* row = Orvane::ConfigModel::GetSigninConfigData(entry)) {
      items[i]->node().SetActive(true);
      items[i]->Show(*row, days);
    } else {
      // A hidden cell still counts in the centring, so the other days keep their places.
      items[i]->node().SetActive(false);
    }
  }
}

}  // namespace Common
