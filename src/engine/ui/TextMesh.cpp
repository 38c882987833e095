/*
 * Registers mesh labels while they are enabled and parses their text in SetText, which reads
 * richText at that moment.
 */
#include "engine/ui/TextMesh.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

void TextMesh::OnEnable() { ComponentRegistry<TextMesh>::Add(this); }

void TextMesh::OnDisable() { ComponentRegistry<TextMesh>::Remove(this); }

void TextMesh::SetText(std::string text) {
  text_ = std::move(text);
  runs_ = richText ? ParseRichText(text_) : std::vector<TextRun>{{text_, std::nullopt}};
}

}  // namespace engine::ui
