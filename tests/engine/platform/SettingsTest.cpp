/*
 * Checks that saved settings survive crashes, damage, full disks, read-only folders and a second
 * running copy. Relaunch opens the store on the fixture's temporary folder, and reopening shows
 * what really reached the disk. Other copies of the game are forked processes, each with its own
 * store and its own error count, which report back through their exit status. The parent opens or
 * closes its store around these forks, because what a child changes in memory never reaches it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// Runs `action` as another copy of the game.
pid_t Fork(const std::function<void()>& action) {
  const pid_t child = fork();
  if (child != 0) return child;
  action();
  // Leaving through _exit skips destructors and exit handlers, so the child neither closes the
  // store properly nor removes the folder it shares with the parent. Failed checks are passed on
  // as status 1.
  _exit(testing::Test::HasFailure() ? 1 : 0);
}

// The raw status is returned, and it is 0 only for a normal exit without failures.
int Wait(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

void LimitFileSize(rlim_t bytes) {
  // Without this the signal would kill the process at the limit; ignored, it leaves the write to
  // fail with an error. Only the soft limit is lowered, so it can be raised again later.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

class SettingsTest : public testing::Test {
 protected:
  void Relaunch() const { Settings::Open(folder.Path()); }

  /// Leaves the save in the write-ahead log, as a killed game does.
  void SaveCoinsAndDie(int coins) const {
    Wait(Fork([&] {
      Relaunch();
      Settings::SetInt("coins", coins);
      Settings::Save();
    }));
  }

  TempFolder folder;
  int errors = 0;
  // Every log entry counts, whatever its level, so a test expecting 0 also rejects warnings.
  Subscription counting = Log::onEntry.Subscribe([this](const Log::Entry&) { ++errors; });
};

TEST_F(SettingsTest, KeepsEachTypeAndEachDeletion) {
  Relaunch();
  Settings::SetInt("old", 1);
  Settings::Save();
  Settings::DeleteAll();
  Settings::SetInt("int", -7);
  Settings::SetFloat("float", 2);
  // The length of 5 is needed because of the zero byte: two digits, the zero and two bytes for the
  // letter.
  Settings::SetString("text", std::string("12\0я", 5));
  Settings::SetInt("gone", 1);
  Settings::Save();
  // There is no Save after this, yet the deletion has to survive the reopening.
  Settings::Delete("gone");
  Relaunch();
  EXPECT_EQ(Settings::GetInt("int"), -7);
  EXPECT_EQ(Settings::GetFloat("float"), 2);
  EXPECT_EQ(Settings::GetString("text"), std::string("12\0я", 5));
  // Text that begins with digits is not taken for a number, so the default is returned.
  EXPECT_EQ(Settings::GetInt("text", 5), 5);
  EXPECT_FALSE(Settings::Has("old") || Settings::Has("gone"));
  EXPECT_EQ(errors, 0);
}

TEST_F(SettingsTest, SetsADamagedFileAsideWithoutOverwritingAnEarlierOne) {
  for (const char* garbage : {"first garbage", "second garbage"}) {
    // The store is closed first so that the garbage replaces a file no longer in use.
    Settings::Close();
    folder.Write("settings.db", garbage);
    Relaunch();
  }
  Settings::SetInt("coins", 3);
  Relaunch();
  EXPECT_EQ(Settings::GetInt("coins"), 3);
  EXPECT_EQ(folder.Read("settings.db.damaged-1"), "first garbage");
  EXPECT_EQ(folder.Read("settings.db.damaged-2"), "second garbage");
  EXPECT_EQ(errors, 2);
}

TEST_F(SettingsTest, AnExceptionUndoesATransaction) {
  Relaunch();
  Settings::SetInt("coins", 10);
  Log::Guard([] {
    const Settings::Transaction purchase;
    Settings::SetInt("coins", 0);
    // A save inside a transaction must not make the first half permanent; the exception still has
    // to undo it.
    Settings::Save();
    throw std::runtime_error("no such item");
  });
  Relaunch();
  EXPECT_EQ(Settings::GetInt("coins"), 10);
}

TEST_F(SettingsTest, AKillNeverSplitsATransactionOrLosesASave) {
  for (int round = 0; round < 25; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = Fork([&] {
      Relaunch();
      // Every round goes on from what the last one left, so the stored numbers keep growing across
      // the kills.
      for (int bought = Settings::GetInt("bought") + 1;; ++bought) {
        {
          const Settings::Transaction purchase;
          Settings::SetInt("coins", -bought);
          // Saving between the two writes tempts the store to commit early. A kill at this point
          // would then leave coins without the matching purchase.
          Settings::Save();
          Settings::SetInt("bought", bought);
        }
        // The number is reported only after the transaction has ended, so whatever the parent
        // reads must already be stored.
        if (write(reports[1], &bought, sizeof bought) < 0) return;
      }
    });
    // The parent gives up its writing end; otherwise the reading loop below would never see the
    // end of the pipe.
    close(reports[1]);
    // The delay grows from 0 to 16.8 milliseconds, so the kills land at different moments, from
    // startup to the middle of a purchase.
    std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
    kill(game, SIGKILL);
    Wait(game);
    int reported = 0;
    while (read(reports[0], &reported, sizeof reported) > 0) continue;
    close(reports[0]);

    Relaunch();
    // One more purchase than reported is allowed, because the kill may fall between the commit and
    // the report.
    EXPECT_GE(Settings::GetInt("bought"), reported);
    EXPECT_EQ(Settings::GetInt("coins"), -Settings::GetInt("bought"));
    // Closing here keeps the next child from inheriting an open store.
    Settings::Close();
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(SettingsTest, TwoCopiesKeepEachOthersEntries) {
  const auto play = [&](const char* key) {
    Relaunch();
    for (int i = 1; i <= 200; ++i) {
      // Both copies write at the same time, so a store that saved its whole state would wipe out
      // the other's key, and one that did not wait would log errors.
      Settings::SetInt(key, i);
      Settings::Save();
    }
    EXPECT_EQ(errors, 0);
  };
  const pid_t copies[] = {Fork([&] { play("a"); }), Fork([&] { play("b"); })};
  for (const pid_t copy : copies) EXPECT_EQ(Wait(copy), 0);
  Relaunch();
  EXPECT_EQ(Settings::GetInt("a"), 200);
  EXPECT_EQ(Settings::GetInt("b"), 200);
}

TEST_F(SettingsTest, AFullDiskLosesNothingAndIsMadeUpForLater) {
  SaveCoinsAndDie(10);
  // From here on no file can grow, and the coins still have to be read from the log left by the
  // dead process.
  LimitFileSize(0);
  Relaunch();
  const int coinsRead = Settings::GetInt("coins");
  Settings::SetInt("level", 2);
  Settings::Save();
  LimitFileSize(RLIM_INFINITY);
  // The checks wait until the limit is lifted, since a failure message written to a file would be
  // blocked as well.
  EXPECT_EQ(coinsRead, 10);
  EXPECT_EQ(errors, 1);

  Relaunch();
  EXPECT_EQ(Settings::GetInt("coins"), 10);
  // The level could not be written at first, so it must have been kept in memory and stored once
  // there was room.
  EXPECT_EQ(Settings::GetInt("level"), 2);
}

TEST_F(SettingsTest, AReadOnlyFolderIsReadAndLeftIntact) {
  const auto playReadOnly = [&] {
    fs::permissions(folder.Path(), fs::perms(0555));
    const pid_t game = Fork([&] {
      constexpr uid_t kNobody = 65534;
      // Root ignores folder permissions, so the child gives up that identity before it opens the
      // store.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      Relaunch();
      EXPECT_EQ(Settings::GetInt("coins"), 10);
      Settings::SetInt("coins", 11);
      Settings::Save();
      // The new value holds for this run, although it cannot be saved and one error is logged.
      EXPECT_EQ(Settings::GetInt("coins"), 11);
      EXPECT_EQ(errors, 1);
    });
    EXPECT_EQ(Wait(game), 0);
    // Write access is restored so that the parent can reopen the store and the folder can be
    // removed later.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    Relaunch();
    EXPECT_EQ(Settings::GetInt("coins"), 10);
    Settings::Close();
  };
  SaveCoinsAndDie(10);
  // Without this index the write-ahead log has to be read in a folder where no new index file can
  // be created.
  fs::remove(folder / "settings.db-shm");
  playReadOnly();
  playReadOnly();  // now after a clean exit
}

}  // namespace
