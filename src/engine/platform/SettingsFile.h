#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

/// The SQLite database behind Settings.
class SettingsFile {
 public:
  /// The first alternative stands for a stored value that the game has no type for.
  using Value = std::variant<std::monostate, int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  struct Changes {
    bool deleteAllFirst = false;
    /// No value deletes the entry.
    std::map<std::string, std::optional<Value>> entries;

    bool Empty() const { return !deleteAllFirst && entries.empty(); }
  };

  explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

  /// Reads every entry, also where nothing can be written. A damaged file is set aside and reads
  /// as empty. Fails when the file cannot be read.
  Entries Load();

  /// Stores all of `changes`, or fails and stores none.
  void Store(const Changes& changes);

 private:
  struct Disconnect {
    void operator()(sqlite3* database) const;
  };
  using Connection = std::unique_ptr<sqlite3, Disconnect>;

  Connection Connect(std::string_view options) const;
  void ConnectForWriting();
  Entries LoadWithoutWriting() const;
  void SetAside() const;

  std::filesystem::path path;
  Connection connection;
};
