#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// A text label placed in the 3-D scene at its node, facing the camera; the renderer draws it.
// characterSize scales world units per font pixel.
class TextMesh : public Component {
 public:
  Color color = Color::white();
  int fontSize = 32;
  float characterSize = 0.1f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool richText = true;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const std::vector<TextRun>& Runs() const { return runs_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  std::vector<TextRun> runs_;
};

}  // namespace engine::ui
