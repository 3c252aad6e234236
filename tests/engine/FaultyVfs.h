// An SQLite VFS over the system's own that fails chosen reads and writes of the files under one
// folder, as a flaky or full disk would: a read that comes back with no bytes (what
// `strace -e inject=pread64:retval=0` does to the game) and writes that fail with EIO or ENOSPC.
// While it lives it is SQLite's default VFS, so the code under test opens its files through it.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace engine::testing_vfs {

class FaultyVfs {
 public:
  explicit FaultyVfs(std::string folder) {
    folder_ = std::move(folder);
    failRead_ = failWrites_ = failedReads_ = failedWrites_ = 0;
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "faulty";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;
  ~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
  }

  // The `n`th read (from 1) of a main database file from now returns no bytes.
  void FailRead(int n) {
    reads_ = 0;
    failRead_ = n;
  }
  // The next `count` writes fail with `code` (SQLITE_IOERR_WRITE for EIO, SQLITE_FULL for
  // ENOSPC).
  void FailWrites(int count, int code) {
    failWrites_ = count;
    writeError_ = code;
  }
  int failedWrites() const { return failedWrites_; }
  int failedReads() const { return failedReads_; }

 private:
  struct File {
    sqlite3_file base;
    bool isMainDb;
    bool isWatched;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    File* f = Of(file);
    f->base.pMethods = nullptr;
    const int rc = base_->xOpen(base_, name, f->Real(), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    f->isMainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    f->isWatched = name != nullptr && std::strncmp(name, folder_.c_str(), folder_.size()) == 0;
    methods_ = *f->Real()->pMethods;
    methods_.xClose = &Close;
    methods_.xRead = &Read;
    methods_.xWrite = &Write;
    methods_.xTruncate = [](sqlite3_file* p, sqlite3_int64 size) {
      return Of(p)->Real()->pMethods->xTruncate(Of(p)->Real(), size);
    };
    methods_.xSync = [](sqlite3_file* p, int flags) {
      return Of(p)->Real()->pMethods->xSync(Of(p)->Real(), flags);
    };
    methods_.xFileSize = [](sqlite3_file* p, sqlite3_int64* size) {
      return Of(p)->Real()->pMethods->xFileSize(Of(p)->Real(), size);
    };
    methods_.xLock = [](sqlite3_file* p, int lock) {
      return Of(p)->Real()->pMethods->xLock(Of(p)->Real(), lock);
    };
    methods_.xUnlock = [](sqlite3_file* p, int lock) {
      return Of(p)->Real()->pMethods->xUnlock(Of(p)->Real(), lock);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* p, int* out) {
      return Of(p)->Real()->pMethods->xCheckReservedLock(Of(p)->Real(), out);
    };
    methods_.xFileControl = [](sqlite3_file* p, int op, void* arg) {
      return Of(p)->Real()->pMethods->xFileControl(Of(p)->Real(), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* p) {
      return Of(p)->Real()->pMethods->xSectorSize(Of(p)->Real());
    };
    methods_.xDeviceCharacteristics = [](sqlite3_file* p) {
      return Of(p)->Real()->pMethods->xDeviceCharacteristics(Of(p)->Real());
    };
    methods_.xShmMap = [](sqlite3_file* p, int page, int size, int extend, void volatile** out) {
      return Of(p)->Real()->pMethods->xShmMap(Of(p)->Real(), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* p, int offset, int n, int flags) {
      return Of(p)->Real()->pMethods->xShmLock(Of(p)->Real(), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* p) {
      Of(p)->Real()->pMethods->xShmBarrier(Of(p)->Real());
    };
    methods_.xShmUnmap = [](sqlite3_file* p, int deleteFlag) {
      return Of(p)->Real()->pMethods->xShmUnmap(Of(p)->Real(), deleteFlag);
    };
    // Every read goes through Read, never through a memory map.
    methods_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
      *out = nullptr;
      return SQLITE_OK;
    };
    methods_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
    f->base.pMethods = &methods_;
    return SQLITE_OK;
  }

  static int Close(sqlite3_file* file) {
    File* f = Of(file);
    return f->Real()->pMethods->xClose(f->Real());
  }

  static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    File* f = Of(file);
    if (f->isWatched && f->isMainDb && failRead_ > 0 && ++reads_ == failRead_) {
      ++failedReads_;
      // What SQLite's own VFS does with a read that returns 0 bytes.
      std::memset(buffer, 0, static_cast<size_t>(amount));
      return SQLITE_IOERR_SHORT_READ;
    }
    return f->Real()->pMethods->xRead(f->Real(), buffer, amount, offset);
  }

  static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    File* f = Of(file);
    if (f->isWatched && failWrites_ > 0) {
      --failWrites_;
      ++failedWrites_;
      return writeError_;
    }
    return f->Real()->pMethods->xWrite(f->Real(), buffer, amount, offset);
  }

  static inline std::string folder_;
  static inline sqlite3_vfs* base_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline sqlite3_io_methods methods_{};
  static inline int reads_ = 0;
  static inline int failRead_ = 0;
  static inline int failWrites_ = 0;
  static inline int writeError_ = SQLITE_IOERR_WRITE;
  static inline int failedWrites_ = 0;
  static inline int failedReads_ = 0;
};

}  // namespace engine::testing_vfs
