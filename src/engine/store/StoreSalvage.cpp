/*
 * Recovers rows in two passes into one map, where the first value found for a key stays. The SQL
 * pass scans kv in rowid order and, when a step fails, seeks beyond the damage and scans on. The
 * page pass works on the raw bytes: it derives the page layout, leaves out free pages, and follows
 * the cell pointers of each remaining table leaf, joining overflow pages and accepting only
 * records of two texts. Sizes and offsets are checked against the file before bytes are copied, so
 * a bad cell is dropped without losing its neighbours.
 */
#include "engine/store/StoreSalvage.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

namespace engine {

namespace {

// How far the SQL pass looks for readable rows behind a damaged stretch: rows one by one at
// first, then in growing steps, giving up after this many tries.
constexpr std::int64_t kLinearProbes = 64;
constexpr int kMaxProbes = 4096;
// Overflow chains longer than this are not followed (a damaged chain may loop).
constexpr int kMaxOverflowPages = 4096;

// A file that cannot be opened gives an empty string, in which the page pass finds no pages.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<std::string> TextColumn(sqlite3_stmt* stmt, int column) {
  // The type is asked first because sqlite3_column_text would convert a number to text; a value
  // not stored as text makes the caller skip the row.
  if (sqlite3_column_type(stmt, column) != SQLITE_TEXT) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

// Owns one prepared statement. A failed prepare leaves it null, which the bool test reports and
// finalize accepts.
class Query {
 public:
  Query(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Query() { sqlite3_finalize(stmt_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// The first rowid at or after `from` that SQLite can reach; nullopt when there is none, and
// `failed` when the seek itself met damage.
std::optional<std::int64_t> FirstRowidFrom(sqlite3* db, std::int64_t from, bool& failed) {
  Query seek(db, "SELECT rowid FROM kv WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
  failed = !seek;
  if (failed) return std::nullopt;
  sqlite3_bind_int64(seek.get(), 1, from);
  const int rc = sqlite3_step(seek.get());
  if (rc == SQLITE_ROW) return sqlite3_column_int64(seek.get(), 0);
  // SQLITE_DONE means no rowids are left, so the caller stops; another code means damage, so it
  // tries further on.
  failed = rc != SQLITE_DONE;
  return std::nullopt;
}

void RecoverWithSqlite(const std::filesystem::path& path, StoreSalvage::Rows& rows) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return;
  }
  // Starts at the lowest possible rowid, since rowids may be negative.
  std::int64_t next = INT64_MIN;
  // `probes` is shared by all damaged stretches. Each round either ends the loop or spends at
  // least one probe, so it cannot run forever.
  for (int probes = 0; probes < kMaxProbes;) {
    Query scan(db, "SELECT rowid, key, value FROM kv WHERE rowid >= ?1 ORDER BY rowid");
    if (!scan) break;
    sqlite3_bind_int64(scan.get(), 1, next);
    // Decides where the search resumes. A scan that read rowid 10 and then failed looks from 11;
    // one that started at 11 and failed at once looks from 12, so the same damage is not met again
    // and again.
    bool consumed = false;
    int rc;
    while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
      consumed = true;
      // Moves on even when the row is not two texts, so a restarted scan does not read it twice.
      next = sqlite3_column_int64(scan.get(), 0) + 1;
      auto key = TextColumn(scan.get(), 1);
      auto value = TextColumn(scan.get(), 2);
      if (key && value) rows.emplace(std::move(*key), std::move(*value));
    }
    if (rc == SQLITE_DONE) break;
    // Damage behind `next`: look for the next rowid that can be reached.
    std::int64_t probe = next == INT64_MIN ? 1 : next + (consumed ? 0 : 1);
    std::int64_t step = 1;
    std::optional<std::int64_t> found;
    for (int linear = 0; probes < kMaxProbes; ++linear) {
      ++probes;
      bool failed = false;
      found = FirstRowidFrom(db, probe, failed);
      if (found || !failed) break;
      // From rowid 100 the first 64 misses lead to 164 one by one, then the step doubles: 166,
      // 170, 178.
      if (linear >= kLinearProbes && step < (INT64_MAX >> 2)) step *= 2;
      if (probe > INT64_MAX - step) break;
      probe += step;
    }
    if (!found) break;
    next = *found;
  }
  sqlite3_close_v2(db);
}

// The file format's pieces, read with bounds checks: every read past the end gives nothing.
struct Bytes {
  std::string_view data;

  bool Has(std::size_t at, std::size_t n) const {
    // Subtracting instead of adding `at` and `n` keeps a huge value from wrapping round and
    // passing.
    return at <= data.size() && n <= data.size() - at;
  }
  std::uint32_t U16(std::size_t at) const {
    return Has(at, 2) ? (static_cast<std::uint8_t>(data[at]) << 8u) |
                            static_cast<std::uint8_t>(data[at + 1])
                      : 0;
  }
  std::uint32_t U32(std::size_t at) const {
    return Has(at, 4) ? (U16(at) << 16u) | U16(at + 2) : 0;
  }
  // A variable-length integer; false past the end.
  bool Varint(std::size_t& at, std::uint64_t& out, std::size_t end) const {
    out = 0;
    for (int i = 0; i < 9; ++i) {
      if (at >= end || at >= data.size()) return false;
      const auto byte = static_cast<std::uint8_t>(data[at++]);
      // Eight bytes give 7 bits each and the ninth all 8, which makes 64. A clear top bit ends the
      // number sooner: 0x81 0x00 is 128.
      if (i == 8) {
        out = (out << 8u) | byte;
        return true;
      }
      out = (out << 7u) | (byte & 0x7Fu);
      if ((byte & 0x80u) == 0) return true;
    }
    return true;
  }
};

// `usable` is the page without its reserved tail; `pages` counts whole pages, so a cut-off last
// page is left out.
struct Layout {
  std::size_t pageSize = 4096;
  std::size_t usable = 4096;
  std::size_t pages = 0;
};

Layout ReadLayout(const Bytes& file) {
  Layout layout;
  const std::uint32_t declared = file.U16(16);
  // 65536 does not fit the two-byte field, so the format stores it as 1.
  const std::size_t size = declared == 1 ? 65536 : declared;
  // A header that names no sensible page size is damaged; the store's own size is the guess.
  if (file.data.substr(0, 16) == std::string_view("SQLite format 3\0", 16) && size >= 512 &&
      size <= 65536 && (size & (size - 1)) == 0) {
    layout.pageSize = size;
    const std::size_t reserved = file.Has(20, 1) ? static_cast<std::uint8_t>(file.data[20]) : 0;
    // Keeps `usable` above 480, so the subtractions in Payload cannot go below zero.
    layout.usable = size > reserved + 480 ? size - reserved : size;
  } else {
    layout.usable = layout.pageSize;
  }
  layout.pages = file.data.size() / layout.pageSize;
  return layout;
}

// Pages on the free list hold rows that were deleted or replaced; they are not recovered.
std::set<std::uint32_t> FreePages(const Bytes& file, const Layout& layout) {
  std::set<std::uint32_t> free;
  std::uint32_t trunk = file.U32(32);
  // The insert fails on a page already seen, which ends a chain that loops.
  while (trunk != 0 && trunk <= layout.pages && free.insert(trunk).second) {
    const std::size_t base = (trunk - 1) * layout.pageSize;
    const std::uint32_t count = file.U32(base + 4);
    // A damaged count stops at the page's end: 4096 usable bytes hold at most 1022 entries.
    for (std::uint32_t i = 0; i < count && 8 + 4 * (i + 1) <= layout.usable; ++i) {
      free.insert(file.U32(base + 8 + 4 * i));
    }
    trunk = file.U32(base);
  }
  return free;
}

// The whole payload of a cell: its local part and the overflow chain behind it.
std::optional<std::string> Payload(const Bytes& file, const Layout& layout, std::size_t at,
                                   std::size_t pageEnd, std::uint64_t size) {
  const std::size_t u = layout.usable;
  const std::size_t maxLocal = u - 35;
  std::size_t local = size;
  if (size > maxLocal) {
    // SQLite's rule for how much of a long payload stays in the leaf. With 4096 usable bytes
    // maxLocal is 4061 and minLocal 489. A size of 5000 gives k = 489 + 4511 % 4092 = 908, leaving
    // exactly one full overflow page of 4092. A size of 4500 gives k = 4500, which is too large,
    // so 489 stay.
    const std::size_t minLocal = (u - 12) * 32 / 255 - 23;
    const std::size_t k = minLocal + (size - minLocal) % (u - 4);
    local = k <= maxLocal ? k : minLocal;
  }
  // A payload larger than the file cannot be real; refusing it here also bounds the memory used.
  if (size > file.data.size() || !file.Has(at, local) || at + local > pageEnd) return std::nullopt;
  std::string payload(file.data.substr(at, local));
  if (local == size) return payload;
  std::uint32_t page = file.U32(at + local);
  if (at + local + 4 > pageEnd) return std::nullopt;
  for (int hops = 0; payload.size() < size; ++hops) {
    // Page 0 ends a chain, so meeting it before `size` bytes are gathered means the chain is
    // broken.
    if (page == 0 || page > layout.pages || hops >= kMaxOverflowPages) return std::nullopt;
    const std::size_t base = (page - 1) * layout.pageSize;
    const std::size_t take = std::min<std::size_t>(u - 4, size - payload.size());
    if (!file.Has(base + 4, take)) return std::nullopt;
    payload.append(file.data.substr(base + 4, take));
    // An overflow page begins with the number of the next one, its data following after those four
    // bytes.
    page = file.U32(base);
  }
  return payload;
}

// A record of exactly two text columns.
std::optional<std::pair<std::string, std::string>> TwoTexts(std::string_view record) {
  const Bytes r{record};
  std::size_t at = 0;
  std::uint64_t headerSize = 0;
  if (!r.Varint(at, headerSize, record.size()) || headerSize > record.size()) return std::nullopt;
  std::uint64_t types[2] = {0, 0};
  for (auto& type : types) {
    // A text of n bytes has type 13 + 2n, so 17 means two bytes. Smaller types are nulls or
    // numbers and even ones blobs.
    if (!r.Varint(at, type, headerSize) || type < 13 || type % 2 == 0) return std::nullopt;
  }
  if (at != headerSize) return std::nullopt;
  const std::uint64_t keySize = (types[0] - 13) / 2;
  const std::uint64_t valueSize = (types[1] - 13) / 2;
  // Each size is bounded before the sum, which therefore cannot wrap. Header and texts must fill
  // the record exactly: a header of 3 with two texts of 2 bytes needs 7.
  if (keySize > record.size() || valueSize > record.size() ||
      headerSize + keySize + valueSize != record.size())
    return std::nullopt;
  return std::make_pair(std::string(record.substr(headerSize, keySize)),
                        std::string(record.substr(headerSize + keySize, valueSize)));
}

void ScanLeaf(const Bytes& file, const Layout& layout, std::uint32_t page,
              StoreSalvage::Rows& rows) {
  const std::size_t base = (page - 1) * layout.pageSize;
  // Page 1 starts with the 100-byte file header, yet its cell pointers still count from the page's
  // start.
  const std::size_t header = base + (page == 1 ? 100 : 0);
  const std::size_t pageEnd = base + layout.usable;
  if (!file.Has(header, 8) || static_cast<std::uint8_t>(file.data[header]) != 0x0D) return;
  const std::uint32_t cells = file.U16(header + 3);
  for (std::uint32_t i = 0; i < cells; ++i) {
    const std::size_t pointer = header + 8 + 2 * i;
    if (pointer + 2 > pageEnd) return;
    std::size_t at = base + file.U16(pointer);
    // Cells lie behind the pointer array, so a pointer to itself or before is damage.
    if (at <= pointer || at >= pageEnd) continue;
    std::uint64_t size = 0;
    std::uint64_t rowid = 0;
    // The rowid is read only to move `at` on to the payload.
    if (!file.Varint(at, size, pageEnd) || !file.Varint(at, rowid, pageEnd)) continue;
    std::optional<std::string> payload = Payload(file, layout, at, pageEnd, size);
    if (!payload) continue;
    if (auto row = TwoTexts(*payload)) rows.emplace(std::move(row->first), std::move(row->second));
  }
}

}  // namespace

void StoreSalvage::ScanPages(std::string_view data, Rows& rows) {
  const Bytes file{data};
  const Layout layout = ReadLayout(file);
  const std::set<std::uint32_t> free = FreePages(file, layout);
  for (std::uint32_t page = 1; page <= layout.pages; ++page) {
    if (free.count(page) == 0) ScanLeaf(file, layout, page, rows);
  }
}

StoreSalvage::Rows StoreSalvage::Recover(const std::filesystem::path& path) {
  Rows rows;
  RecoverWithSqlite(path, rows);
  // Runs second because emplace keeps existing keys: SQLite also sees the write-ahead log, while
  // these bytes may hold older values.
  ScanPages(ReadFile(path), rows);
  return rows;
}

}  // namespace engine
