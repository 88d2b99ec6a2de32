#pragma once

#include <filesystem>

/// Keeps a folder to one process at a time. The lock is on the folder itself, so taking it writes
/// nothing there, and the system lets go of it when the process ends, however it ends.
class FolderLock {
 public:
  /// Makes the folder if it is missing, and takes it unless another process holds it. When the
  /// folder cannot be made or locked, that is logged as a warning and counts as taken: a folder
  /// that the system cannot lock, as some network file systems cannot, is still played on.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// False while another process holds the folder.
  bool IsTaken() const { return taken; }

 private:
  int descriptor = -1;
  bool taken = true;
};
