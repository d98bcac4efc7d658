// The stand-in ads speak the player's language, from the game's text table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/support/GameSceneTest.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdViews.h"

using Language = nimbrel::localization::LocalizationEngine::Language;

namespace {

// Runs the whole game scene instead of the publisher scene, so the ads take their texts from the
// running game.
struct StandInAdLanguageTest : mox_test::GameSceneTest {
  void TearDown() override {
    GameSceneTest::TearDown();
    sdk::publisher::StandInAdViews::SetTexts({});  // English again for the programs' other tests
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    // Labels under an inactive parent are left out: a text counts only if its whole chain of
    // objects is active.
    for (auto* label : app->engine().scene().FindObjectsOfType<engine::ui::Label>())
      if (label->gameObject().activeInHierarchy()) texts.push_back(label->text());
    return texts;
  }
  // Matches a label's entire text, not a part of it, so a countdown is found only while it stands
  // at exactly the expected number.
  bool Shows(const std::string& text) {
    auto texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(StandInAdLanguageTest, TheBannerTheBadgeAndTheVideoSayItInTheLanguageOfTheGame) {
  struct Case {
    Language language;
    const char* badge;
    const char* banner;
    const char* countdown;
  };
  for (Case c : {Case{Language::ENG, "AD", "Banner ad", "Reward in 5 s"},
                 Case{Language::GER, "ANZEIGE", "Werbebanner", "Belohnung in 5 s"},
                 Case{Language::CHI, "广告", "横幅广告", "5 秒后获得奖励"}}) {
    SCOPED_TRACE(static_cast<int>(c.language));
    // Set before StartGame, so that the game starts in this language; each case starts it anew.
    language = c.language;
    StartGame();
    driver->StepSeconds(3);  // the ads load
    EXPECT_TRUE(Shows(c.banner)) << ::testing::PrintToString(Texts());
    EXPECT_TRUE(Shows(c.badge)) << ::testing::PrintToString(Texts());
    sdk::publisher::PublisherSdk::Open("fast_mfzs");
    // Half a second in, the countdown must still read 5.
    driver->StepSeconds(0.5f);
    EXPECT_TRUE(Shows(c.countdown)) << ::testing::PrintToString(Texts());
    if (c.language != Language::ENG) {
      // Finding the translated texts doesn't rule out English ones beside them, so those are
      // checked to be absent.
      EXPECT_FALSE(Shows("Banner ad") || Shows("Rewarded video"));
    }
  }
}

}  // namespace
