/*
 * Wraps SQLite's default VFS and passes calls through to it, except that a raised flag makes
 * writes, truncations and syncs fail or turns database opens read-only. Install fills the
 * wrapper's table and registers it; from then on Open pairs each SQLite file with an inner file of
 * the default VFS, and the functions in kMethods reach that inner file through Real. The flags and
 * the counter are shared by the whole process: the disk-full flag also hits files that are already
 * open, while the read-only flag matters only at open time.
 */
#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <atomic>

namespace testing_support {

namespace {

// Atomic because a test may flip the faults while SQLite does its I/O on another thread.
std::atomic<bool> g_diskFull{false};
std::atomic<bool> g_readOnly{false};
std::atomic<int> g_failedWrites{0};
// Null until the first Install, which uses it to tell whether the VFS is already registered.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs{};

// SQLite allocates szOsFile bytes per file and sees only the leading sqlite3_file, so base must
// stay the first member for the casts in Real and Open to hold. The inner file's bytes follow
// directly after this struct.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

// Counts every refused operation, so refused truncations and syncs raise FailedWrites as well as
// refused writes.
int Full() {
  g_failedWrites.fetch_add(1);
  return SQLITE_FULL;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), out, n, at);
}
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
  return g_diskFull ? Full() : Real(f)->pMethods->xWrite(Real(f), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return g_diskFull ? Full() : Real(f)->pMethods->xTruncate(Real(f), size);
}
// Failing syncs too means that data written before the flag went up can still fail to commit.
int Sync(sqlite3_file* f, int flags) {
  return g_diskFull ? Full() : Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

// Filled by position, so the order must match sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory and the fetch entries are both present.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<FaultFile*>(file);
  // The inner file starts right behind the FaultFile, in the extra room that Install reserves
  // through szOsFile.
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  // Only the main database is downgraded; journals and WAL files keep their flags. CREATE has to
  // go along with READWRITE, since SQLite allows it only together with that flag:
  // READWRITE|CREATE|MAIN_DB becomes READONLY|MAIN_DB.
  if (g_readOnly && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  const int rc = g_real->xOpen(g_real, name, f->real, flags, outFlags);
  // SQLite calls xClose only when pMethods is set, so a failed open leaves it null and Close never
  // runs on an inner file that was not opened.
  f->base.pMethods = (rc == SQLITE_OK && f->real->pMethods) ? &kMethods : nullptr;
  return rc;
}

// This and the following functions hand g_real, not the wrapper, to the default VFS, because its
// functions expect their own sqlite3_vfs.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return g_real->xDlSym(g_real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { g_real->xDlClose(g_real, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int micros) { return g_real->xSleep(g_real, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return g_real->xCurrentTimeInt64(g_real, out);
}

}  // namespace

void FaultVfs::Install() {
  if (!g_real) {
    g_real = sqlite3_vfs_find(nullptr);
    // Version 2 is the one that adds xCurrentTimeInt64; the system-call entries of version 3 stay
    // unset.
    g_vfs.iVersion = 2;
    // Room for both parts of a file: with a 16-byte FaultFile and an inner size of 120, SQLite
    // allocates 136 bytes.
    g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = kName;
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xDlOpen = DlOpen;
    g_vfs.xDlError = DlError;
    g_vfs.xDlSym = DlSym;
    g_vfs.xDlClose = DlClose;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_vfs.xGetLastError = GetLastError;
    g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 keeps the default VFS as the default, so only stores that ask for kName meet the
    // faults.
    sqlite3_vfs_register(&g_vfs, 0);
  }
  // Runs on every call, so a test that calls Install first does not inherit faults or counts from
  // an earlier one.
  g_diskFull = false;
  g_readOnly = false;
  g_failedWrites = 0;
}

void FaultVfs::SetDiskFull(bool on) { g_diskFull = on; }

void FaultVfs::SetReadOnly(bool on) { g_readOnly = on; }

int FaultVfs::FailedWrites() { return g_failedWrites.load(); }

}  // namespace testing_support
