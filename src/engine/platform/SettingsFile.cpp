/*
 * Keeps settings as rows of an SQLite table. Load tries to open the database for writing and read
 * all rows; when that fails, the error code decides whether the file is renamed out of the way or
 * read by a route that writes nothing. Store applies a set of changes in one transaction, and
 * connects first when Load left no connection. Statement and Connection own their SQLite handles,
 * so an exception on the way releases them.
 */
#include "engine/platform/SettingsFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace fs = std::filesystem;

namespace {

/// How long to wait for another copy of the game to finish its write, in milliseconds.
constexpr int kPatience = 3000;
constexpr int kRetryPause = 5;

class DatabaseError final : public std::runtime_error {
 public:
  // Copies message and code at once, so it has to be built while the connection is open and before
  // another call replaces them.
  explicit DatabaseError(sqlite3* database)
      : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

  /// Not a database, a broken one, or one whose table is not ours.
  bool IsDamage() const {
    // Other codes, such as a busy file or a full disk, say nothing against the contents, so the
    // file stays where it is.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
  }

 private:
  int code;
};

// Has to be gone before its connection closes, since SQLite does not close one that still has
// statements.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
      throw DatabaseError(database);
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  void Bind(int index, std::monostate) { sqlite3_bind_null(statement, index); }
  void Bind(int index, int value) { sqlite3_bind_int(statement, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(statement, index, value); }
  void Bind(int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite keeps no copy: the text has to stay unchanged until the last
    // Step.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  /// True when a row has been reached.
  bool Step() {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(database);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
  }

  SettingsFile::Value Value(int column) const {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_TEXT) return Text(column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, column));
    // A number such as 2147483648 does not fit an int and gives an empty Value instead of a
    // wrapped one.
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(statement, column))) {
      return sqlite3_column_int(statement, column);
    }
    return {};
  }

 private:
  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
};

void Run(sqlite3* database, const char* sql) {
  Statement(database, sql).Step();
}

/// Changing the journal does not wait for other connections by itself.
void UseWriteAheadLog(sqlite3* database) {
  // sqlite3_sleep returns the milliseconds slept, so the sum reaches 3000 after about 600 pauses
  // of 5.
  for (int waited = 0;; waited += sqlite3_sleep(kRetryPause)) {
    const int result = sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return;
    if (result != SQLITE_BUSY || waited >= kPatience) throw DatabaseError(database);
  }
}

SettingsFile::Entries ReadAll(sqlite3* database) {
  SettingsFile::Entries entries;
  Statement rows(database, "SELECT key, value FROM settings");
  while (rows.Step()) entries[rows.Text(0)] = rows.Value(1);
  return entries;
}

void Write(sqlite3* database, const std::string& key,
           const std::optional<SettingsFile::Value>& value) {
  // The key is the first parameter in both texts; only the REPLACE has a second one for the value.
  Statement statement(database, value ? "REPLACE INTO settings(key, value) VALUES(?, ?)"
                                      : "DELETE FROM settings WHERE key = ?");
  statement.Bind(1, key);
  if (value) std::visit([&](const auto& typed) { statement.Bind(2, typed); }, *value);
  statement.Step();
}

std::string FileUri(const fs::path& path) {
  // The percent sign goes first, or it would spoil the other escapes: "a?b" has to become "a%3Fb",
  // not "a%253Fb". The path is made absolute because a file URI has no notion of the current
  // folder.
  std::string escaped = ReplaceAll(fs::absolute(path).string(), "%", "%25");
  return "file://" + ReplaceAll(ReplaceAll(escaped, "?", "%3F"), "#", "%23");
}

}  // namespace

void SettingsFile::Disconnect::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

SettingsFile::Entries SettingsFile::Load() {
  try {
    ConnectForWriting();
    return ReadAll(connection.get());
  } catch (const DatabaseError& error) {
    // Let go of before the file is renamed or opened another way. Store connects again when it
    // finds none.
    connection.reset();
    // With no file there is nothing to lose, and empty entries are right. If the second way of
    // reading fails too, its exception goes to the caller.
    if (!error.IsDamage()) return fs::exists(path) ? LoadWithoutWriting() : Entries();
    SetAside();
    return {};
  }
}

void SettingsFile::Store(const Changes& changes) {
  if (!connection) ConnectForWriting();
  sqlite3* database = connection.get();
  try {
    // Takes the write lock at the start, so that waiting for another writer happens here and not
    // halfway through the changes.
    Run(database, "BEGIN IMMEDIATE");
    // Comes before the entries, which were set after the wipe and have to survive it.
    if (changes.deleteAllFirst) Run(database, "DELETE FROM settings");
    for (const auto& [key, value] : changes.entries) Write(database, key, value);
    Run(database, "COMMIT");
  } catch (const DatabaseError&) {
    // Its result is ignored: when BEGIN itself failed there is nothing to roll back, and the first
    // error is the one to pass on.
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

SettingsFile::Connection SettingsFile::Connect(std::string_view options) const {
  sqlite3* database = nullptr;
  const int result =
      sqlite3_open_v2(fmt::format("{}?{}", FileUri(path), options).c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  // Takes ownership before the check, since SQLite usually hands out a handle even on failure and
  // it has to be closed.
  Connection opened(database);
  if (result != SQLITE_OK) throw DatabaseError(database);
  sqlite3_busy_timeout(database, kPatience);
  return opened;
}

void SettingsFile::ConnectForWriting() {
  // Not looked at, because Connect fails by itself when the folder is not there.
  std::error_code reportedByConnect;
  fs::create_directories(path.parent_path(), reportedByConnect);
  Connection opened = Connect("mode=rwc");
  UseWriteAheadLog(opened.get());
  // With a write-ahead log this skips the disk sync at each commit: a commit survives the death of
  // the process, though a power cut may lose the latest ones.
  Run(opened.get(), "PRAGMA synchronous=NORMAL");
  // The value column has no type, so SQLite does not convert what it stores, and integers, floats
  // and texts come back as what they were.
  Run(opened.get(), "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  // Kept only after all steps have worked, so Store never finds a half-prepared connection.
  connection = std::move(opened);
}

// The usual way of reading makes an index file beside the database, which a full disk or a
// read-only folder does not allow.
SettingsFile::Entries SettingsFile::LoadWithoutWriting() const {
  // Without a log the main file holds everything, and the immutable mode reads it with no locks or
  // side files. That mode would ignore a log and miss the commits in it.
  if (!fs::exists(path.string() + "-wal")) return ReadAll(Connect("immutable=1").get());
  const Connection alone = Connect("mode=ro&vfs=unix-none");
  // Set before the first read: SQLite then keeps the log's index in memory instead of in a "-shm"
  // file.
  Run(alone.get(), "PRAGMA locking_mode=EXCLUSIVE");
  return ReadAll(alone.get());
}

void SettingsFile::SetAside() const {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  // The log and its index move along, so that the new database does not meet an old log and the
  // damaged one keeps its own.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
  }
  Log::Error(
      fmt::format("The settings file is damaged: starting afresh, and keeping it as {}", aside));
}
