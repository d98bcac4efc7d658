// The feedback panel's button opens its web address, and only a web address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/URLButton.h"

using namespace quorvin::mox;
using engine::ui::RectTransform;

namespace {

// Walks from the home screen to the feedback panel, then gives its button one address after
// another and taps it. A recording opener replaces the device's, so nothing is really opened: an
// accepted address reaches it unchanged, a refused one only adds an error to the log.
TEST(URLButtonTest, OpensOnlyHttpAndHttpsAddresses) {
  mox_test::ScreensScene game("URLButton");
  std::vector<std::string> opened;
  engine::Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  sdk::publisher::PublisherSdk::SetChannel("vivo");  // the channel with the feedback panel
  game.StartAt(5);
  auto tap = [&](engine::GameObject& o) { game.driver().TapOn(*RectTransform::Of(o)); };
  tap(game.screens().home.screen->m_Start->gameObject());
  tap(game.inGame().m_SettingsButton->gameObject());
  game.driver().StepSeconds(0.4f);
  tap(game.screens().settingsMenu->fkButton->gameObject());
  engine::GameObject& write = *game.engine().scene().Find("WriteButton");
  ui::URLButton& button = *write.GetComponent<ui::URLButton>();

  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme matches whatever its case, but it isn't enough: an address without a host or with a
  // space in it is refused too.
  for (Case c : {Case{"https://quorvin.example/mox/feedback", true}, Case{"HTTP://quorvin.example/", true},
                 Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"", false},
                 Case{"mailto:team@quorvin.example", false}, Case{"intent://open#Intent;end", false},
                 Case{"https://", false}, Case{"https://quorvin.example/a b", false}}) {
    opened.clear();
    // The log keeps growing through the loop, so each tap is judged by the difference: none added
    // when it opens, one when refused.
    std::size_t errors = game.Logged(engine::LogType::Error).size();
    button.m_URL = c.url;
    tap(write);
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    EXPECT_EQ(game.Logged(engine::LogType::Error).size(), errors + (c.opens ? 0 : 1)) << c.url << ": refused aloud";
  }
  // The opener is global and captures a local by reference, so it must go before that local does.
  engine::Device::SetUrlOpener(nullptr);
}

}  // namespace
