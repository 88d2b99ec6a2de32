/*
 * Serves settings from one store in memory and passes changes on to a SettingsFile. Reads look at
 * the entries alone, while a write goes both there and into the unsaved changes, which Save hands
 * to the file. An open transaction holds Save back, and keeps a copy of the contents to put back
 * if an exception ends its scope. The store has no locking.
 */
#include "engine/platform/Settings.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/SettingsFile.h"

namespace Settings {
namespace {

// What reads see, and how it differs from the file. Both are copied and restored together, or an
// undone write could still reach the disk.
struct Contents {
  SettingsFile::Entries entries;
  SettingsFile::Changes unsaved;
};

struct Store {
  Contents contents;
  /// Empty also when the file could not be read, so that defaults never replace what it holds.
  std::optional<SettingsFile> file;
  int openTransactions = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const SettingsFile::Entries& entries = TheStore().contents.entries;
  const auto found = entries.find(key);
  // The type has to match exactly: an entry stored as the int 3 gives GetFloat its fallback.
  const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const SettingsFile::Value& value) {
  Contents& contents = TheStore().contents;
  contents.entries[std::string(key)] = value;
  contents.unsaved.entries[std::string(key)] = value;
}

}  // namespace

void Open(const std::filesystem::path& dataFolder) {
  Close();
  try {
    SettingsFile file(dataFolder / "settings.db");
    // Load comes before the file is kept: if it throws, the store has no file and Save does
    // nothing.
    TheStore().contents.entries = file.Load();
    TheStore().file = std::move(file);
  } catch (const std::exception& exception) {
    Log::Error(fmt::format("Cannot read the settings in {}, so nothing will be saved: {}",
                           dataFolder.string(), exception.what()));
  }
}

void Close() {
  Save();
  TheStore().contents = {};
  TheStore().file.reset();
}

bool Has(std::string_view key) {
  return TheStore().contents.entries.contains(key);
}

int GetInt(std::string_view key, int fallback) {
  return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Delete(std::string_view key) {
  Contents& contents = TheStore().contents;
  if (contents.entries.erase(std::string(key)) == 0) return;
  // An empty optional tells the file to delete the row.
  contents.unsaved.entries[std::string(key)] = std::nullopt;
}

void DeleteAll() {
  // Earlier unsaved changes are dropped too, as the wipe would undo them. Later writes are stored
  // after it.
  TheStore().contents = {.unsaved = {.deleteAllFirst = true}};
}

void Save() {
  Store& store = TheStore();
  if (!store.file || store.openTransactions > 0 || store.contents.unsaved.Empty()) return;
  try {
    store.file->Store(store.contents.unsaved);
    // Reached only when Store did not throw, so failed changes wait for the next Save.
    store.contents.unsaved = {};
  } catch (const std::exception& exception) {
    Log::Error(fmt::format("Cannot save the settings: {}", exception.what()));
  }
}

struct Transaction::Snapshot {
  Contents contents = TheStore().contents;
  // Compared at the end, so a transaction begun while another exception is already unwinding still
  // saves: one in flight before and one after is no failure.
  int exceptionsInFlight = std::uncaught_exceptions();
};

Transaction::Transaction() : before(std::make_unique<Snapshot>()) {
  ++TheStore().openTransactions;
}

Transaction::~Transaction() {
  // Counted down first, because Save refuses to run while a transaction is open. When an inner one
  // ends, the count goes from 2 to 1 and nothing is stored yet.
  --TheStore().openTransactions;
  if (std::uncaught_exceptions() > before->exceptionsInFlight) {
    TheStore().contents = std::move(before->contents);
  } else {
    Save();
  }
}

}  // namespace Settings
