/*
 * Finds a store's backups by listing its folder and parsing the number at the end of each name; no
 * index is kept, so the folder itself is the only record. Listing, naming and pruning all start
 * from the same newest-first scan, which puts the highest number in front.
 */
#include "engine/store/StoreBackups.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

std::string Prefix(const std::filesystem::path& store) {
  return store.filename().string() + ".backup-";
}

// The backups with their numbers, newest first.
std::vector<std::pair<std::uint64_t, std::filesystem::path>> Numbered(
    const std::filesystem::path& store) {
  std::vector<std::pair<std::uint64_t, std::filesystem::path>> found;
  const std::filesystem::path folder =
      store.has_parent_path() ? store.parent_path() : std::filesystem::path(".");
  const std::string prefix = Prefix(store);
  std::error_code ec;
  // With the error code, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !entry.is_regular_file(ec)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    std::uint64_t number = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be a number that fits 64 bits: "000007" gives 7, while
    // "7.tmp" and an empty rest are skipped.
    if (digits.empty() || err != std::errc() || end != digits.data() + digits.size()) continue;
    found.emplace_back(number, entry.path());
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  return found;
}

}  // namespace

std::vector<std::filesystem::path> StoreBackups::List(const std::filesystem::path& store) {
  std::vector<std::filesystem::path> paths;
  for (auto& [number, path] : Numbered(store)) paths.push_back(std::move(path));
  return paths;
}

std::filesystem::path StoreBackups::NextName(const std::filesystem::path& store) {
  const auto found = Numbered(store);
  // Counts on from the highest number, so gaps left by pruning are not refilled: with 3 and 7
  // present the next is 8.
  const std::uint64_t next = found.empty() ? 1 : found.front().first + 1;
  std::filesystem::path name = store;
  name += fmt::format(".backup-{:06}", next);
  return name;
}

void StoreBackups::Prune(const std::filesystem::path& store, int keep) {
  const auto found = Numbered(store);
  // A negative `keep` counts as 0 and removes them all.
  for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < found.size(); ++i) {
    std::error_code ec;
    std::filesystem::remove(found[i].second, ec);
  }
}

}  // namespace engine
