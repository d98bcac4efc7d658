// The store runs over a file layer that, like a disk losing power, keeps only what was made durable:
// file data after its fsync, folder entries (new names, renames) after the folder's fsync. The power
// goes at a random operation of a random save, the unsynced folder changes survive up to a random
// point (a journal replays a prefix) and unsynced data survives torn. After each cut the store must
// load the last durable save or the one under way, never a damaged, empty or older one.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/FileLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

struct PowerCut {};

class PowerLossFiles final : public engine::FileLayer {
 public:
  explicit PowerLossFiles(std::mt19937& random) : m_Random(random) {}

  // The power goes at the operation `n` from now (0: the next one).
  void CutAfter(long n) { m_OpsLeft = n; }
  void NeverCut() { m_OpsLeft = -1; }

  // What storage holds once the power is back.
  void Restart() {
    std::uniform_int_distribution<std::size_t> replayed(0, m_Journal.size());
    std::size_t keep = replayed(m_Random);
    if (keep > 0) m_Names = m_Journal[keep - 1];
    else m_Names = m_DurableNames;
    for (Inode& inode : m_Inodes) {
      if (!inode.synced) inode.data.resize(std::uniform_int_distribution<std::size_t>(0, inode.data.size())(m_Random));
      inode.synced = true;
    }
    m_DurableNames = m_Names;
    m_Journal.clear();
  }

  bool Read(const std::string& path, std::string& out) override {
    auto it = m_Names.find(path);
    if (it == m_Names.end()) return false;
    out = m_Inodes[it->second].data;
    return true;
  }
  bool WriteDurably(const std::string& path, const std::string& data) override {
    Tick();
    m_Inodes.push_back({data, false});
    SetName(path, m_Inodes.size() - 1);
    Tick();  // the fsync
    m_Inodes.back().synced = true;
    return true;
  }
  bool Exists(const std::string& path) override { return m_Names.count(path) != 0; }
  bool Rename(const std::string& from, const std::string& to) override {
    Tick();
    auto it = m_Names.find(from);
    if (it == m_Names.end()) {
      errno = ENOENT;
      return false;
    }
    std::size_t inode = it->second;
    m_Names.erase(it);
    SetName(to, inode);
    return true;
  }
  void Remove(const std::string& path) override {
    Tick();
    m_Names.erase(path);
    m_Journal.push_back(m_Names);
  }
  void CreateFolders(const std::string&) override {}
  void SyncFolder(const std::string&) override {
    Tick();
    m_DurableNames = m_Names;
    m_Journal.clear();
  }

 private:
  struct Inode {
    std::string data;
    bool synced = false;
  };
  void Tick() {
    if (m_OpsLeft == 0) throw PowerCut{};
    if (m_OpsLeft > 0) --m_OpsLeft;
  }
  void SetName(const std::string& path, std::size_t inode) {
    m_Names[path] = inode;
    m_Journal.push_back(m_Names);
  }

  std::mt19937& m_Random;
  long m_OpsLeft = -1;
  std::vector<Inode> m_Inodes;
  std::map<std::string, std::size_t> m_Names, m_DurableNames;
  std::vector<std::map<std::string, std::size_t>> m_Journal;  // the names after each unsynced change
};

std::string Save(long n) { return "save " + std::to_string(n) + std::string(static_cast<std::size_t>(200 + n % 300), 'x'); }

TEST(PrefsPowerLoss, EveryCutLeavesTheLastDurableSaveOrTheOneUnderWay) {
  std::mt19937 random(2024);
  PowerLossFiles files(random);
  const std::string path = "/data/prefs.dat";
  engine::Log::SetEchoToStderr(false);
  long durable = -1;  // the last save whose Flush returned
  int cuts = 0;
  for (int round = 0; round < 1500; ++round) {
    engine::Prefs prefs(path, files);
    std::string value = prefs.GetString("record", "none");
    long loaded = value == "none" ? -1 : std::stol(value.substr(5));
    ASSERT_TRUE(loaded == durable || loaded == durable + 1) << "round " << round << ": durable " << durable << ", loaded " << value;
    if (loaded >= 0) {
      ASSERT_EQ(value, Save(loaded)) << "a damaged value";
    }
    durable = loaded;
    // A few saves, the power going at a random operation within them.
    files.CutAfter(std::uniform_int_distribution<long>(0, 20)(random));
    try {
      for (long n = durable + 1;; ++n) {
        prefs.SetString("record", Save(n));
        ASSERT_TRUE(prefs.Flush());
        durable = n;
      }
    } catch (const PowerCut&) {
      ++cuts;
    }
    files.NeverCut();
    files.Restart();
  }
  engine::Log::SetEchoToStderr(true);
  EXPECT_EQ(cuts, 1500);
  EXPECT_GT(durable, 1000) << "saves must go on between cuts";
}

}  // namespace
