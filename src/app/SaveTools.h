#pragma once

#include <filesystem>
#include <string>

namespace app {

// The save tools of the command line. Each works on the save file `save`, prints what it did
// on standard output or one line on standard error, and returns the exit code: 0 done, 2 a bad
// backup number or a file that cannot be imported (nothing is changed), 4 the save or the
// exported file could not be written.
int ListBackups(const std::filesystem::path& save);
int RestoreBackup(const std::filesystem::path& save, int number);
int ExportSave(const std::filesystem::path& save, const std::filesystem::path& file);
int ImportSave(const std::filesystem::path& save, const std::filesystem::path& file);

}  // namespace app
