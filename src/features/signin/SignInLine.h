#pragma once

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace Common {

class SigninItem;

// One row of the sign-in calendar: `count` days from entry `childStartIndex` on, side by side.
class SignInLine : public engine::Component {
 public:
  int count = 0;
  int childStartIndex = 0;
  engine::Prefab item;
  float spacing = 24.0f;

  // Makes the row's days (once) and shows entries childStartIndex … for today's index `days`.
  void Show(int days);

  const std::vector<SigninItem*>& Items() const { return items; }

 private:
  std::vector<SigninItem*> items;
};

}  // namespace Common
