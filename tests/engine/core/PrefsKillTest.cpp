// The store is killed in a child process at random moments while it saves; after every kill the next
// start must load the last save that finished, or the one under way, never a damaged or older one.
// Each round's child starts from what the previous kill left. MOX_KILL_ROUNDS sets the number of
// rounds (scripts/kill-test runs thousands). Saves made on the frame (Flush) and on the store's
// writer thread (FlushInBackground) are both killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace {

// A record-sized value whose every byte depends on its number, so a torn or mixed value shows.
std::string Save(long n) {
  std::string value = "save " + std::to_string(n) + "\n";
  while (value.size() < 3000) value += static_cast<char>('a' + (n * 31 + static_cast<long>(value.size())) % 26);
  return value;
}

// The number of the stored save, -1 for none; fails the test on a value no save wrote.
long Stored(const std::string& path) {
  engine::Prefs prefs(path);
  if (!prefs.HasKey("record")) return -1;
  std::string value = prefs.GetString("record");
  long n = std::atol(value.c_str() + 5);
  EXPECT_EQ(value, Save(n)) << "a damaged value";
  return n;
}

// In the background, a save has finished once the store has waited for its write.
[[noreturn]] void SaveForever(const std::string& path, int reportFd, bool background) {
  engine::Prefs prefs(path);
  long n = Stored(path);
  for (;;) {
    prefs.SetString("record", Save(++n));
    if (background) {
      prefs.FlushInBackground();
      prefs.WaitForWrites();
    } else if (!prefs.Flush()) {
      _exit(3);
    }
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
  }
}

void KillWhileSaving(bool background) {
  const char* env = std::getenv("MOX_KILL_ROUNDS");
  const int rounds = env ? std::atoi(env) : 40;
  const fs::path dir = fs::path(::testing::TempDir()) / ("mox-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "prefs.dat").string();
  engine::Log::SetEchoToStderr(false);
  std::mt19937 random(12345);
  long saves = 0;
  for (int round = 0; round < rounds; ++round) {
    const long before = Stored(path);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      SaveForever(path, pipeFds[1], background);
    }
    close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
    long finished = before, n = 0;
    while (read(pipeFds[0], &n, sizeof n) == sizeof n) finished = n;
    close(pipeFds[0]);
    const long after = Stored(path);
    EXPECT_TRUE(after == finished || after == finished + 1) << "round " << round << ": finished " << finished << ", loaded " << after;
    saves += finished - before;
  }
  engine::Log::SetEchoToStderr(true);
  std::printf("[kill] %d kills, %ld finished saves\n", rounds, saves);
  fs::remove_all(dir);
}

TEST(PrefsKill, EveryKillLeavesTheLastFinishedSaveOrTheOneUnderWay) { KillWhileSaving(false); }
TEST(PrefsKill, EveryKillOfTheWriterThreadLeavesTheLastFinishedSaveOrTheOneUnderWay) { KillWhileSaving(true); }

}  // namespace
