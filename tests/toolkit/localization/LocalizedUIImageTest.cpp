/*
 * Checks that an image swaps its sprite with the language. CreateImage gives the image a default
 * sprite and a list of sprites per language; language changes in the localization engine then pick
 * from that list, and a language without an entry brings the default back.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "toolkit/localization/LocalizationFixture.h"
#include "toolkit/localization/LocalizedUIImage.h"

using mox_test::Language;
using nimbrel::localization::LocalizationData;
using nimbrel::localization::LocalizationEngine;
using nimbrel::localization::LocalizedUIImage;

namespace {

const char* const TABLE = "ID;ENG;FRA;GER\nTitle;Title;Titre;Titel\n";

engine::SpritePtr MakeSprite(const char* name) {
  engine::SpriteDef def;
  def.texture = engine::Texture::Placeholder();
  def.name = name;
  return engine::Sprite::Create(def);
}

struct LocalizedUIImageTest : mox_test::LocalizationFixture {
  engine::ui::Image& CreateImage(std::vector<LocalizationData> data) {
    engine::GameObject* go = engine.scene().CreateGameObject("Logo");
    auto& image = go->AddComponent<engine::ui::Image>();
    // The default has to be on the image first, since LocalizedUIImage falls back to the sprite it
    // found there.
    image.SetSprite(defaultSprite);
    go->AddComponent<LocalizedUIImage>(std::move(data));
    return image;
  }
  engine::SpritePtr defaultSprite = MakeSprite("Default");
  engine::SpritePtr french = MakeSprite("French");
  engine::SpritePtr german = MakeSprite("German");
};

}  // namespace

TEST_F(LocalizedUIImageTest, ShowsTheLanguagesSpriteOrFallsBackToTheOriginalOne) {
  LocalizationEngine* localization = nullptr;
  engine::ui::Image* image = nullptr;
  {
    // The image is created before the engine: it first shows English, then hears of the language.
    engine::Scene::BuildScope scope(engine.scene());
    image = &CreateImage({{Language::FRA, french}, {Language::GER, german}});
    localization = &CreateLocalization(TABLE, Language::FRA);
  }
  EXPECT_EQ(image->sprite(), french);
  localization->SetDebugLanguage(true, Language::GER);
  EXPECT_EQ(image->sprite(), german);
  // The table has English but the image lists no sprite for it. German was showing just before, so
  // this proves that the original sprite is remembered and not the last one shown.
  localization->SetDebugLanguage(true, Language::ENG);
  EXPECT_EQ(image->sprite(), defaultSprite);
  localization->SetDebugLanguage(true, Language::FRA);
  EXPECT_EQ(image->sprite(), french);
}

TEST_F(LocalizedUIImageTest, ALanguageListedTwiceIsRefused) {
  CreateLocalization(TABLE, Language::FRA);
  engine::ui::Image& image = CreateImage({{Language::FRA, french}, {Language::FRA, german}});
  // The refused list leaves the image as it was, although the language is French, and the error
  // reaches the log instead of the caller.
  EXPECT_EQ(image.sprite(), defaultSprite);
  ASSERT_EQ(Logged(engine::LogType::Exception).size(), 1u);
  EXPECT_NE(Logged(engine::LogType::Exception)[0].find("lists a sprite for FRA twice"), std::string::npos);
}
