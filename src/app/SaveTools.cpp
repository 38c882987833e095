/*
 * Carries out the save tools: listing backups, restoring one, and exporting or importing the save
 * as JSON. Restore and import share one path: they read all the records into memory, check each of
 * them, and only then let Replace back up the current save and overwrite it. That order is what
 * makes their "nothing was changed" messages true. Export only reads the save, and writes its
 * output under a temporary name before renaming it.
 */
#include "app/SaveTools.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include <fmt/format.h>

#include "app/SaveRecords.h"
#include "data/NumUtils.h"
#include "data/Utils.h"
#include "engine/core/Json.h"
#include "engine/runtime/ExitCode.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackups.h"
#include "engine/store/StoreFile.h"

namespace app {

namespace {

// Written into each export and demanded by import, so changing it would make earlier exports
// unreadable.
constexpr const char* kFormat = "harborland-save";
// Import accepts versions from 1 up to this one. Raising it therefore keeps older files
// acceptable, and the import code must still understand them.
constexpr int kVersion = 1;

int Code(engine::ExitCode code) { return static_cast<int>(code); }

// Returns the code it is given, so a caller can report and leave in a single return statement.
int Fail(engine::ExitCode code, const std::string& line) {
  std::fprintf(stderr, "harborland: %s\n", line.c_str());
  return Code(code);
}

// "42 records, level 7, gold 1.2K" for a listing.
std::string Summary(const engine::StoreFile::Rows& rows) {
  std::string text = fmt::format("{} records", rows.size());
  auto game = rows.find("UserGameData0");
  if (game == rows.end()) return text + ", no game yet";
  std::string why;
  // The check comes before the parse so that the lines below work only on text already shown to be
  // a readable game record.
  if (!CheckSavedRecord(game->first, game->second, why)) return text + ", game record unreadable";
  const engine::Json json = engine::Json::parse(game->second);
  // Members absent from the record fall back to level 1 and no gold.
  const int level = json.value("Level", 1);
  const std::string gold = json.value("Gold", std::string("{0,0}"));
  return fmt::format("{}, level {}, gold {}", text, level,
                     Orvane::NumUtils::SimpleToNormalValue(Orvane::NumUtils::Parse(gold)));
}

// A time that cannot be read becomes "?" so that one bad file does not stop the listing. Otherwise
// the file's age is carried over to the system clock: a file written 60 s ago gives -60 s against
// the file clock, and adding the system clock's present gives the time 60 s ago.
std::string ModifiedAt(const std::filesystem::path& path) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(path, ec);
  if (ec) return "?";
  // The file clock and the system clock differ only by a fixed offset.
  const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      written - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
  return Orvane::Utils::FormatTimeStamp(std::chrono::system_clock::to_time_t(system));
}

// Every record checked; empty when all can stand in the save, else why the first cannot.
std::string CheckAll(const engine::StoreFile::Rows& rows) {
  for (const auto& [key, text] : rows) {
    std::string why;
    if (!CheckSavedRecord(key, text, why)) return fmt::format("record \"{}\": {}", key, why);
  }
  return {};
}

// Backs the save up, then puts `rows` in its place. 0, or 4 with one line.
int Replace(const std::filesystem::path& save, const engine::StoreFile::Rows& rows,
            const std::string& what) {
  // The store must be both usable and persistent, since records written to one that does not
  // persist would be lost when the program exits.
  auto store = engine::SqliteStore::Open(save);
  if (!store->IsUsable() || !store->IsPersistent())
    return Fail(engine::ExitCode::Io, fmt::format("{}: the save {} cannot be written; nothing "
                                                  "was changed",
                                                  what, save.string()));
  // An empty save has nothing to back up and goes straight on. Otherwise a failed backup stops
  // here, before anything is deleted.
  if (!store->Keys().empty() && !store->TakeBackup())
    return Fail(
        engine::ExitCode::Io,
        fmt::format("{}: the save could not be backed up first; nothing was changed", what));
  // Clearing first removes keys that the new rows do not contain; without it, old and new records
  // would be mixed.
  store->DeleteAll();
  for (const auto& [key, text] : rows) store->Set(key, text);
  // A commit may be held back a moment by the file's background checkpoint.
  for (int tries = 0; !store->Commit() && tries < 500; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The loop gives up after 500 waits of 10 ms, about five seconds plus the commits themselves.
  // Leaving it does not prove success, so the result is judged by what is still pending.
  if (store->PendingCount() > 0)
    return Fail(engine::ExitCode::Io, fmt::format("{}: the save could not be written", what));
  return Code(engine::ExitCode::Ok);
}

}  // namespace

// The printed number is the position in StoreBackups::List plus one, and RestoreBackup counts the
// same way. An unreadable backup is still listed, with its reason, so the numbers of those after
// it do not shift.
int ListBackups(const std::filesystem::path& save) {
  const auto backups = engine::StoreBackups::List(save);
  // Having no backups is a normal state, not a failure, so the exit code is 0.
  if (backups.empty()) {
    std::printf("No backups of %s yet.\n", save.string().c_str());
    return Code(engine::ExitCode::Ok);
  }
  std::printf("Backups of %s, newest first:\n", save.string().c_str());
  for (std::size_t i = 0; i < backups.size(); ++i) {
    std::string why;
    const auto rows = engine::StoreFile::Read(backups[i], why);
    std::printf("  %zu  %s  %s  %s\n", i + 1, backups[i].filename().string().c_str(),
                ModifiedAt(backups[i]).c_str(), rows ? Summary(*rows).c_str() : why.c_str());
  }
  return Code(engine::ExitCode::Ok);
}

// The chosen backup is fully in memory before Replace runs. The new backup taken there becomes
// number 1 and shifts the others, which no longer matters by then.
int RestoreBackup(const std::filesystem::path& save, int number) {
  const auto backups = engine::StoreBackups::List(save);
  // The test for numbers below 1 comes first, so the cast to an unsigned type never sees a
  // negative value.
  if (number < 1 || static_cast<std::size_t>(number) > backups.size())
    return Fail(engine::ExitCode::Usage,
                fmt::format("--restore-backup {}: there are {} backups (see --list-backups)",
                            number, backups.size()));
  const std::filesystem::path chosen = backups[static_cast<std::size_t>(number - 1)];
  std::string why;
  const auto rows = engine::StoreFile::Read(chosen, why);
  if (!rows)
    return Fail(engine::ExitCode::Usage,
                fmt::format("--restore-backup {}: {} cannot be read: {}; nothing was changed",
                            number, chosen.filename().string(), why));
  // A single bad record refuses the whole backup, so the save never ends up partly restored.
  if (const std::string bad = CheckAll(*rows); !bad.empty())
    return Fail(engine::ExitCode::Usage,
                fmt::format("--restore-backup {}: {}; nothing was changed", number, bad));
  const int code = Replace(save, *rows, fmt::format("--restore-backup {}", number));
  if (code == 0)
    std::printf("Restored %s (%s); the save it replaced is now backup 1.\n",
                chosen.filename().string().c_str(), Summary(*rows).c_str());
  return code;
}

// Records are exported as they stand, without CheckSavedRecord. The checks happen on import, so a
// file that exports without complaint can still be refused there.
int ExportSave(const std::filesystem::path& save, const std::filesystem::path& file) {
  std::string why;
  const auto rows = engine::StoreFile::Read(save, why);
  if (!rows)
    return Fail(engine::ExitCode::Io,
                fmt::format("--export-save: the save {} cannot be read: {}", save.string(), why));
  engine::Json records = engine::Json::object();
  // Each record's text is stored as a JSON string, not as nested JSON, so its exact characters
  // survive the round trip.
  for (const auto& [key, text] : *rows) records[key] = text;
  const engine::Json document = {{"format", kFormat},
                                 {"version", kVersion},
                                 {"exported", Orvane::Utils::GetSystemTime()},
                                 {"records", records}};
  // The suffix is added to the full name, as in "save.json.partial", so the temporary file sits in
  // the same folder as the target and the rename does not cross file systems.
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << document.dump(2) << '\n';
    // Closing before the test flushes the last buffered bytes, so a full disk shows up in the
    // stream state. A file that could not be opened is caught by the same test.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return Fail(engine::ExitCode::Io,
                  fmt::format("--export-save: {} cannot be written", file.string()));
    }
  }
  std::error_code ec;
  // The target name is touched only now, with complete content. Until this point an earlier export
  // of the same name stays intact.
  std::filesystem::rename(partial, file, ec);
  if (ec)
    return Fail(engine::ExitCode::Io, fmt::format("--export-save: {} cannot be written: {}",
                                                  file.string(), ec.message()));
  std::printf("Exported %zu records to %s.\n", rows->size(), file.string().c_str());
  return Code(engine::ExitCode::Ok);
}

// Goes from the outside in: the file, its JSON, format, version, record list and finally each
// record. Each refusal before Replace exits with the usage code and leaves the save alone.
int ImportSave(const std::filesystem::path& save, const std::filesystem::path& file) {
  const auto refuse = [&](const std::string& why) {
    return Fail(engine::ExitCode::Usage,
                fmt::format("--import-save: {} {}; nothing was changed", file.string(), why));
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return refuse("cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json || !json->is_object()) return refuse("is not a JSON object");
  if (json->value("format", std::string()) != kFormat) return refuse("is not an exported save");
  const auto version = json->find("version");
  // The type is tested before the number is read, so a version such as "1" in quotes is refused.
  // With kVersion at 1, a file of version 2 is refused as well.
  if (version == json->end() || !version->is_number_integer() || version->get<long long>() < 1 ||
      version->get<long long>() > kVersion)
    return refuse(fmt::format("has a version this game cannot read (it reads up to {})", kVersion));
  const auto records = json->find("records");
  // An empty list is refused because Replace would clear the save and put nothing back.
  if (records == json->end() || !records->is_object() || records->empty())
    return refuse("holds no records");
  engine::StoreFile::Rows rows;
  for (const auto& [key, value] : records->items()) {
    // Matches the form ExportSave writes, where each record is a string. A record pasted in as
    // nested JSON is turned away.
    if (!value.is_string()) return refuse(fmt::format("record \"{}\": is not a text", key));
    rows.emplace(key, value.get<std::string>());
  }
  if (const std::string bad = CheckAll(rows); !bad.empty()) return refuse(bad);
  const int code = Replace(save, rows, "--import-save");
  if (code == 0)
    std::printf("Imported %zu records from %s; the save they replaced is now backup 1.\n",
                rows.size(), file.string().c_str());
  return code;
}

}  // namespace app
