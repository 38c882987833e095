#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Gets back what can still be read from a damaged store file. The rows come first from SQLite
// itself (the kv table, stepping past damaged stretches of it, through the write-ahead log when
// there is one), then from the file's pages read directly: every table leaf page that is not on
// the free list is searched for rows of two texts, which finds the rows of a table that was
// renamed or whose tree can no longer be walked, and still works when the file's header is gone.
// Rows found by SQLite win over rows found in the pages.
class StoreSalvage {
 public:
  using Rows = std::map<std::string, std::string, std::less<>>;

  static Rows Recover(const std::filesystem::path& path);

  // The page part on its own, over the bytes of a database file (also used by the fuzzer):
  // adds every (text, text) row it finds to `rows` unless the key is there already.
  static void ScanPages(std::string_view file, Rows& rows);
};

}  // namespace engine
