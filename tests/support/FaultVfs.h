#pragma once

namespace testing_support {

// An SQLite VFS over the default one that can make the disk misbehave for the files opened
// through it: writes fail as on a full disk, or database files open read-only as a read-only
// file or mount does. Pass kName as the VFS of the store under test.
class FaultVfs {
 public:
  static constexpr const char* kName = "hl-fault";

  // Registers the VFS (once) and clears every fault.
  static void Install();
  // Writes, truncations and syncs fail with SQLITE_FULL while on.
  static void SetDiskFull(bool on);
  // Database files opened for writing are opened read-only instead while on.
  static void SetReadOnly(bool on);
  // Writes that failed since Install.
  static int FailedWrites();
};

}  // namespace testing_support
