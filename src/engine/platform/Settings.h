#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

/// The persistent key/value store. Writes are seen at once and reach the disk with the next Save.
/// Until it is opened it is an empty store that lives in memory.
namespace Settings {

/// Loads "settings.db" of `dataFolder`, making both when they are missing. A damaged file is set
/// aside under another name. Never fails: trouble is logged, and the game goes on in memory.
void Open(const std::filesystem::path& dataFolder);

/// Saves and lets go of the file; the store is then empty again.
void Close();

bool Has(std::string_view key);

/// An entry that is absent or of another type reads as `fallback`.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void Delete(std::string_view key);
void DeleteAll();

/// Stores all changes in one step that survives the death of the process. A failure is logged,
/// leaves the file as it was, and is made up for by the next Save that succeeds.
void Save();

/// The writes and saves of its scope are stored together when the outermost transaction ends.
/// When an exception ends the scope, its writes are undone. Not to be held across frames.
class [[nodiscard]] Transaction {
 public:
  Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

 private:
  struct Snapshot;
  std::unique_ptr<Snapshot> before;
};

}  // namespace Settings
