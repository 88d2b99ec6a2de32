/*
 * Takes a non-blocking flock on the folder's own descriptor and holds it until the destructor
 * closes that descriptor.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  // Close-on-exec keeps a program that the game starts from inheriting the descriptor, and with it
  // the lock.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  if (descriptor >= 0 && error == EWOULDBLOCK) {
    taken = false;
  } else {
    Log::Warning(fmt::format("Cannot lock {}, so another copy could use it at the same time: {}",
                             folder.string(), std::strerror(error)));
  }
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) close(descriptor);
}
