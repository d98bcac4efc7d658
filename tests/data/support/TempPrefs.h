#pragma once
// A preferences store of its own in a fresh temporary folder, made the current store while it lives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Prefs.h"

namespace mox_test {

class TempPrefs final {
 public:
  TempPrefs() : m_Dir(FreshDir()), m_Prefs((m_Dir / "prefs.dat").string()) { engine::Prefs::SetCurrent(&m_Prefs); }
  ~TempPrefs() {
    engine::Prefs::SetCurrent(nullptr);
    m_Prefs.WaitForWrites();  // a save on the store's writer thread must not land in a removed folder
    std::filesystem::remove_all(m_Dir);
  }
  TempPrefs(const TempPrefs&) = delete;
  TempPrefs& operator=(const TempPrefs&) = delete;

  engine::Prefs& prefs() { return m_Prefs; }
  // The store's file as the next start reads it, once the saves under way have landed.
  std::string StoredRecord() {
    m_Prefs.WaitForWrites();
    return engine::Prefs(m_Prefs.Path()).GetString("mox_playersave");
  }
  // The stored player record, or empty.
  std::string Record() const { return m_Prefs.GetString("mox_playersave"); }
  bool HasRecord() const { return m_Prefs.HasKey("mox_playersave"); }

 private:
  static std::filesystem::path FreshDir() {
    static int count = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "none";
    std::replace(name.begin(), name.end(), '/', '_');  // parameterized tests are named "Case/0"
    // Unique per process too: other builds of the tree may run these tests at the same time.
    auto dir = std::filesystem::path(::testing::TempDir()) /
               ("mox-data-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(++count));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  std::filesystem::path m_Dir;
  engine::Prefs m_Prefs;
};

}  // namespace mox_test
