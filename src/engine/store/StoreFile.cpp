/*
 * Loads all rows of a store file through a read-only SQLite connection, but only after the file
 * passes an integrity check. `why` doubles as the success flag: it is cleared once the file is
 * open, the later steps run only while it is empty, and the single exit at the end turns a
 * non-empty `why` into nullopt.
 */
#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <cstring>

namespace engine {

std::optional<StoreFile::Rows> StoreFile::Read(const std::filesystem::path& path,
                                               std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = "there is no such file";
    return std::nullopt;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : "it cannot be opened";
    // A failed open can still hand back a handle, which has to be closed; closing null does
    // nothing.
    sqlite3_close_v2(db);
    return std::nullopt;
  }
  Rows rows;
  sqlite3_stmt* stmt = nullptr;
  why.clear();
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK ||
      sqlite3_step(stmt) != SQLITE_ROW) {
    why = sqlite3_errmsg(db);
  } else if (const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
             !verdict || std::strcmp(verdict, "ok") != 0) {
    why = "the file is damaged";
  }
  sqlite3_finalize(stmt);
  stmt = nullptr;
  if (why.empty() &&
      sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &stmt, nullptr) != SQLITE_OK)
    why = "it is not a store (" + std::string(sqlite3_errmsg(db)) + ")";
  int rc = SQLITE_DONE;
  while (why.empty() && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    // The length comes from SQLite, so text with embedded zero bytes is kept whole.
    rows.emplace(std::string(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0))),
                 std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))));
  }
  // Leaving the loop without SQLITE_DONE means a read failed midway; the rows gathered so far are
  // then discarded.
  if (why.empty() && rc != SQLITE_DONE) why = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  sqlite3_close_v2(db);
  if (!why.empty()) return std::nullopt;
  return rows;
}

}  // namespace engine
