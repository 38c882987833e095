#pragma once

#include "core/ui/UIPanel.h"

namespace Orvane {

// A small panel on the page holder.
class UIWidget : public UIPanel {
 public:
  UITypeDef UIType() const override { return UITypeDef::Widget; }
};

}  // namespace Orvane
