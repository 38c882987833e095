#include "engine/ui/TextMesh.h"

namespace engine::ui {

void TextMesh::SetText(std::string text) {
  text_ = std::move(text);
  runs_ = richText ? ParseRichText(text_) : std::vector<TextRun>{{text_, std::nullopt}};
}

}  // namespace engine::ui
