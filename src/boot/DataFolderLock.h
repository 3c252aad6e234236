// One game per data folder: the first game started on a folder holds an exclusive lock on a
// file in it for as long as it runs; a second one finds the lock taken and plays without saving,
// so the two never write their own copies of the progress over each other. The kernel lets the
// lock go when the game ends in any way, a kill included.
#pragma once

#include <filesystem>

namespace tl {

class DataFolderLock {
 public:
  // Takes the lock of `dataDir`, creating the folder when missing.
  explicit DataFolderLock(const std::filesystem::path& dataDir);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // True when another game holds the folder. A folder where no lock file can be made is not
  // held by anyone: the store then says for itself what it can do there.
  bool IsHeldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

}  // namespace tl
