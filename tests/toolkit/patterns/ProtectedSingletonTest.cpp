/*
 * Checks that a plain singleton is built on first access and shared afterwards.
 */
#include <gtest/gtest.h>

#include "toolkit/patterns/ProtectedSingleton.h"

namespace {

class Settings final : public nimbrel::patterns::ProtectedSingleton<Settings> {
 public:
  static Settings& Get() { return Instance(); }
  static inline int constructed = 0;
  int value = 0;

 private:
  // The base class calls the private constructor, so it needs this access.
  friend class nimbrel::patterns::ProtectedSingleton<Settings>;
  Settings() { ++constructed; }
};

TEST(ProtectedSingleton, MadeOnFirstUseAndTheSameEverAfter) {
  // Holds only while no earlier test touches Settings, as the instance outlives a test.
  EXPECT_EQ(Settings::constructed, 0);
  Settings::Get().value = 7;
  EXPECT_EQ(Settings::constructed, 1);
  EXPECT_EQ(&Settings::Get(), &Settings::Get());
  EXPECT_EQ(Settings::Get().value, 7);
  EXPECT_EQ(Settings::constructed, 1);
}

}  // namespace
