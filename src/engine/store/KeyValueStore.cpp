/*
 * Keeps sources of text by key until a store needs their values: reads go through LaterValue, and
 * WriteLater turns what is left into ordinary Set calls.
 */
#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <utility>

namespace engine {

void KeyValueStore::SetLater(std::string_view key, std::shared_ptr<const LaterText> text) {
  auto it = later_.find(key);
  if (it == later_.end()) {
    later_.emplace(std::string(key), std::move(text));
  } else {
    it->second = std::move(text);
  }
}

void KeyValueStore::WriteLater() {
  // Taken first: each Set drops its key from the list.
  auto pending = std::exchange(later_, {});
  for (const auto& [key, text] : pending) {
    // A source with nothing to write is skipped, so the key's stored value stays as it was.
    if (std::optional<std::string> value = text->Text()) Set(key, std::move(*value));
  }
}

std::optional<std::string> KeyValueStore::LaterValue(std::string_view key) const {
  if (later_.empty()) return std::nullopt;
  auto it = later_.find(key);
  if (it == later_.end()) return std::nullopt;
  return it->second->Text();
}

void KeyValueStore::AddLaterKeys(std::vector<std::string>& keys) const {
  for (const auto& [key, text] : later_) {
    // A key that is both stored and set later is listed once.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
}

void KeyValueStore::DropLater(std::string_view key) {
  if (later_.empty()) return;
  auto it = later_.find(key);
  if (it != later_.end()) later_.erase(it);
}

}  // namespace engine
