/*
 * Runs engine::Prefs against real files in a temporary folder and checks what a store holds after
 * it is reopened, with the files whole, damaged or blocked. The fixture gives each test its own
 * folder and collects the errors that are logged, so a test can check both the data and the
 * report. Tests save through one store and read through another on the same path, since a fresh
 * store shows what reached the disk rather than what the first one still has in memory. Where
 * damage is needed, the raw bytes or a blocking folder are put in place between those steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

using engine::Prefs;
namespace fs = std::filesystem;

namespace {

// `sub` is declared last and so destroyed first, while the `errors` its callback writes to still
// exists.
struct PrefsTest : ::testing::Test {
  void SetUp() override {
    // The folder carries the running test's name, so tests of this fixture do not meet each
    // other's files, and remove_all clears what an earlier run left.
    dir = fs::path(::testing::TempDir()) / ("mox-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.dat").string();
    sub = engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) errors.push_back(m.text);
    });
    // The switch is static, so TearDown has to turn it back on for the tests that follow.
    engine::Log::SetEchoToStderr(false);
  }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }
  void WriteRaw(const std::string& p, const std::string& text) {
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the bytes are written before a store opens the file.
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string ReadRaw(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir;
  std::string path;
  std::vector<std::string> errors;
  engine::Subscription sub;
};

}  // namespace

TEST_F(PrefsTest, RoundTripsArbitraryStrings) {
  // The zero-byte value passes its length, 3, because a plain literal would end at the zero and
  // test just "a".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "value"},
      {"empty", ""},
      {"", "empty key"},
      {"newlines", "line1\nline2\r\n\n"},
      {"quotes", "\"double\" 'single' \\ back"},
      {"unicode", "caf\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x8d\xb9"},
      {"nul", std::string("a\0b", 3)},
      {"lookalike", "3 4\nEND 1 deadbeef\n"},
      {"mox_playersave", "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<PlayerData><Level>12</Level></PlayerData>"},
  };
  {
    Prefs prefs(path);
    for (auto& [k, v] : cases) prefs.SetString(k, v);
    ASSERT_TRUE(prefs.Flush());
  }
  Prefs again(path);
  for (auto& [k, v] : cases) {
    EXPECT_TRUE(again.HasKey(k)) << k;
    EXPECT_EQ(again.GetString(k), v) << k;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStore) {
  Prefs prefs(path);
  EXPECT_FALSE(prefs.HasKey("anything"));
  EXPECT_EQ(prefs.GetString("anything", "fallback"), "fallback");
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, DeleteAndUnflushedChanges) {
  Prefs prefs(path);
  prefs.SetString("a", "1");
  prefs.SetString("b", "2");
  prefs.Flush();
  prefs.DeleteKey("a");
  prefs.SetString("c", "3");  // never flushed
  prefs.Flush();
  prefs.SetString("d", "4");
  // `prefs` is still open and "d" was set after its last Flush, so this store must not see it,
  // while "c" went out with the second Flush.
  Prefs reread(path);
  EXPECT_FALSE(reread.HasKey("a"));
  EXPECT_EQ(reread.GetString("c"), "3");
  EXPECT_FALSE(reread.HasKey("d"));
}

TEST_F(PrefsTest, DamagedMainFileFallsBackToTheBackupAndSaysWhere) {
  {
    Prefs prefs(path);
    prefs.SetString("progress", "level 7");
    prefs.Flush();
    prefs.SetString("progress", "level 8");
    prefs.Flush();  // "level 7" is now the backup
  }
  std::string good = ReadRaw(path);
  struct Damage {
    const char* name;
    std::string text;
  };
  // The bit flip keeps the file's length, so a check of the size alone would not notice it.
  const std::vector<Damage> damages = {
      {"torn", good.substr(0, good.size() / 2)},
      {"garbage", "\x01\x02garbage\xff"},
      {"empty", ""},
      {"bitflip", [&] { std::string s = good; s[s.size() / 2] ^= 0x20; return s; }()},
  };
  // The rounds damage the main file again and save nothing, so the one backup has to survive all
  // four loads.
  for (const auto& d : damages) {
    errors.clear();
    WriteRaw(path, d.text);
    Prefs prefs(path);
    EXPECT_EQ(prefs.GetString("progress"), "level 7") << d.name;
    ASSERT_FALSE(errors.empty()) << d.name;
    EXPECT_NE(errors.front().find(path), std::string::npos) << d.name << ": " << errors.front();
  }
}

TEST_F(PrefsTest, FlushAfterRecoveryNeverOverwritesTheGoodBackupWithTheDamagedFile) {
  {
    Prefs prefs(path);
    prefs.SetString("coins", "100");
    prefs.Flush();
    prefs.SetString("coins", "150");
    prefs.Flush();
  }
  WriteRaw(path, "broken");
  {
    Prefs prefs(path);
    EXPECT_EQ(prefs.GetString("coins"), "100");
    prefs.SetString("coins", "120");
    // A flush makes the previous main file the backup. With the broken bytes still at `path`, that
    // move would replace the last good copy, so they have to be set aside first.
    ASSERT_TRUE(prefs.Flush());
  }
  Prefs prefs(path);
  EXPECT_EQ(prefs.GetString("coins"), "120");
  // The backup must be a readable store, never the damaged bytes.
  std::map<std::string, std::string> backup;
  EXPECT_TRUE(Prefs::Parse(ReadRaw(prefs.BackupPath()), backup));
  EXPECT_TRUE(fs::exists(path + ".damaged"));
}

TEST_F(PrefsTest, BothFilesDamagedStartsEmptyWithoutCrashing) {
  WriteRaw(path, "junk");
  WriteRaw(path + ".bak", "more junk");
  Prefs prefs(path);
  EXPECT_FALSE(prefs.HasKey("x"));
  EXPECT_GE(errors.size(), 2u);
  // Both damaged files are set aside, so no later save renames over what a person might still recover.
  prefs.SetString("x", "1");
  // Two saves are needed: the second moves the first to the backup's path, so both names that held
  // junk have been written over before the checks below.
  ASSERT_TRUE(prefs.Flush());
  prefs.SetString("x", "2");
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadRaw(path + ".damaged"), "junk");
  EXPECT_EQ(ReadRaw(path + ".bak.damaged"), "more junk");
  EXPECT_EQ(Prefs(path).GetString("x"), "2");
  EXPECT_EQ(*Prefs(path).GetBackupString("x"), "1");
}

TEST_F(PrefsTest, AFailedMoveOfTheBackupIsReportedAndTheSaveStillLands) {
  Prefs prefs(path);
  prefs.SetString("x", "1");
  ASSERT_TRUE(prefs.Flush());
  fs::create_directories(path + ".bak/occupied");  // nothing can be renamed onto a full folder
  errors.clear();
  prefs.SetString("x", "2");
  EXPECT_TRUE(prefs.Flush());
  // One error and a Flush that returned true: losing the backup move is reported but does not
  // count as a failed save.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot move " + path + " to " + path + ".bak"), std::string::npos) << errors[0];
  EXPECT_EQ(Prefs(path).GetString("x"), "2");
}

TEST_F(PrefsTest, BackgroundFlushesLandInOrderAndTheLastOneWins) {
  {
    Prefs prefs(path);
    for (int i = 1; i <= 50; ++i) {
      prefs.SetString("x", std::to_string(i));
      prefs.FlushInBackground();
    }
    // Without this wait the second store could open the file while it still holds an earlier
    // number.
    prefs.WaitForWrites();
    EXPECT_EQ(Prefs(path).GetString("x"), "50");
    prefs.SetString("x", "last");
    prefs.FlushInBackground();
  }  // the store's end finishes the queued write
  EXPECT_EQ(Prefs(path).GetString("x"), "last");
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, ABackgroundFailureIsLoggedOnTheCallersThreadAndTheOldFileStands) {
  Prefs prefs(path);
  prefs.SetString("x", "1");
  ASSERT_TRUE(prefs.Flush());
  // The folder takes the temporary file's name, so the write fails before the main file is
  // replaced and "1" stays readable.
  fs::create_directories(path + ".tmp/occupied");  // the temporary file cannot be written
  prefs.SetString("x", "2");
  prefs.FlushInBackground();
  // The failure must be in `errors` once this returns. That vector has no lock, so the message has
  // to arrive on this thread.
  prefs.WaitForWrites();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("failed writing " + path + ".tmp"), std::string::npos) << errors[0];
  EXPECT_EQ(Prefs(path).GetString("x"), "1");
}
