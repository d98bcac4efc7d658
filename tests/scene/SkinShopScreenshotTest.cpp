// Every page of the skin shop as a player sees it, in the languages with the longest and the widest
// texts, saved for people to look at side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "data/DataManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/SkinAccessButton.h"
#include "ui/SkinScrollRect.h"

using namespace quorvin::mox;
using Language = nimbrel::localization::LocalizationEngine::Language;
using engine::ui::RectTransform;

namespace {

// Lies in googletest's temporary directory, so the pictures stay out of the source tree.
const std::string FOLDER = ::testing::TempDir() + "/mox-screens";

struct ShopShot {
  const char* name;
  Language language;
  int width, height;
};

// Googletest finds this by argument-dependent lookup and prints the shot's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const ShopShot& shot, std::ostream* os) { *os << shot.name; }

class SkinShopScreenshotTest : public ::testing::TestWithParam<ShopShot> {};

TEST_P(SkinShopScreenshotTest, SavesEveryPage) {
  const ShopShot& shot = GetParam();
  mox_test::ScreensScene game(std::string("shop-") + shot.name, {shot.width, shot.height, true});
  // Set before the level starts and the shop opens, so the screens are already in this language
  // when they come up.
  game.engine().scene().FindObjectOfType<nimbrel::localization::LocalizationEngine>()->SetDebugLanguage(true,
                                                                                                        shot.language);
  data::PlayerData& record = data::DataManager::PlayerData();
  record.GainCurrency(1200);  // the cheap roulette's badge shows
  game.StartAt(5);
  // Skins are unlocked and equipped in the order of this list, the cup first and then the two
  // lids. A name that matches no skin is passed over without an error.
  for (const char* owned : {"Cup2", "Lid5", "Lid12"})
    for (const auto& skin : data::DataManager::Skins())
      if (skin->name == owned) data::DataManager::UnlockAndEquipSkin(*skin);
  game.driver().TapOn(*RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
  game.driver().StepSeconds(2.1f);  // the rewarded page's ad loads
  game.driver().TapOn(*RectTransform::Of(game.inGame().m_SkinAccessButton->gameObject()));
  // The slide's own duration and a little more, so the first picture shows the shop at rest.
  game.driver().StepSeconds(ui::Canvas_SkinMenu::SLIDE_DURATION + 0.05f);
  ui::SkinScrollRect& roll = *game.screens().skinShop.screen->m_PageRoll;
  const engine::Vec2 centre = game.driver().ScreenPointOf(*RectTransform::Of(roll.gameObject()));
  std::filesystem::create_directories(FOLDER);
  // The shop opens on page 0, which is saved without a drag. Each later page takes one fling, so
  // four pages would need three.
  for (int page = 0; page < roll.PageCount(); ++page) {
    if (page > 0) {
      // Only x changes: the finger moves 200 to the left, which brings in the page on the right.
      game.Drag(centre, centre - engine::Vec2{200, 0}, 3);  // a fling to the next page
      game.driver().StepSeconds(ui::SkinScrollRect::SNAP_DURATION + 0.05f);
    }
    // The German first page, for example, is saved as shop-ger-page0.png.
    std::string path = FOLDER + "/shop-" + shot.name + "-page" + std::to_string(page) + ".png";
    ASSERT_TRUE(game.renderer()->SaveFrame(path));
    // Checked after saving and without stopping the test, so a fling that missed its page still
    // leaves a picture to look at.
    EXPECT_EQ(roll.CurrentPage(), page);
  }
  EXPECT_TRUE(game.Logged(engine::LogType::Error).empty());
}

// The shot's name also becomes the test's name, so it must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(Languages, SkinShopScreenshotTest,
                         ::testing::Values(ShopShot{"eng", Language::ENG, 1080, 1920},
                                           ShopShot{"ger", Language::GER, 1080, 1920},
                                           ShopShot{"chi", Language::CHI, 1080, 1920}),
                         [](const ::testing::TestParamInfo<ShopShot>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
