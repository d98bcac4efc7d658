#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

using namespace engine;

TEST(DeviceTest, OnlyHttpAndHttpsAddressesWithAHostAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme matches in either case and the host must not be empty. Spaces and newlines are
  // refused, not trimmed, even at the ends.
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/privacy?lang=fr", true},
      {"HTTPS://Example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/file", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com\n", false},
      {" https://example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Device::IsOpenableUrl(c.url), c.openable) << '"' << c.url << '"';
}

TEST(DeviceTest, RefusedAddressesNeverReachTheBrowser) {
  std::vector<std::string> opened, errors;
  Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Log::SetEchoToStderr(false);
  auto sub = Log::MessageReceived().Subscribe([&](const LogMessage& m) {
    if (m.type == LogType::Error) errors.push_back(m.text);
  });
  EXPECT_TRUE(Device::OpenUrl("https://example.com/terms"));
  EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
  Log::SetEchoToStderr(true);
  // The opener holds a reference to the local `opened`, so it must be removed before the test
  // returns.
  Device::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms"});
  // Asserted, not just expected: errors[0] below would be out of bounds on an empty list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("file:///etc/passwd"), std::string::npos);
}

TEST(DeviceTest, QueriesDescribeThisMachine) {
  EXPECT_GE(Device::ProcessorCount(), 1);
  EXPECT_GT(Device::SystemMemoryMB(), 0);
  EXPECT_FALSE(Device::ProcessorType().empty());
  EXPECT_EQ(Device::PlatformName(), "Linux");
  std::string language = Device::SystemLanguage();
  EXPECT_EQ(language.size(), 2u) << language;
}
