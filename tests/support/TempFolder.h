#pragma once

#include <string>

/// A folder of its own for one test, removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }
  std::string operator/(const std::string& relative) const { return path + "/" + relative; }

  /// Makes the folders on the way.
  void Write(const std::string& relative, const std::string& content) const;
  std::string Read(const std::string& relative) const;

  /// Fills the folder with links to the shipped assets; Write then replaces single files.
  void LinkShippedAssets() const;

 private:
  std::string path;
};
