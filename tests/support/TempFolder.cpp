/*
 * Makes a uniquely named folder under the system's temporary directory and reads and writes files
 * by paths relative to it. Shipped assets can be linked in rather than copied, which is why
 * writing removes an existing file before it creates the new one.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BuildInfo.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "switchback-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so `path` then names the real folder.
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Deletes links, not what they point to; errors are dropped because a destructor must not throw.
  fs::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& content) const {
  const fs::path file = *this / relative;
  fs::create_directories(file.parent_path());
  fs::remove(file);  // It may be a link to a shipped file.
  std::ofstream(file, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::string& relative) const {
  std::ostringstream content;
  // A file that cannot be opened reads as an empty string.
  content << std::ifstream(*this / relative, std::ios::binary).rdbuf();
  return content.str();
}

void TempFolder::LinkShippedAssets() const {
  for (const auto& shipped : fs::recursive_directory_iterator(BuildInfo::kSourceAssets)) {
    const fs::path own = path / shipped.path().lexically_relative(BuildInfo::kSourceAssets);
    // A folder is visited before its contents, so the parent of each link exists. Files already
    // written by the test are kept.
    if (shipped.is_directory()) {
      fs::create_directory(own);
    } else if (!fs::exists(own)) {
      fs::create_symlink(shipped.path(), own);
    }
  }
}
