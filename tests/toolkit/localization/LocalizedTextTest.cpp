/*
 * Checks that a label bound to a text id follows the localization engine. Localize writes the text
 * at once, while a LocalizedText added by hand fills it in on the next frame. Both look the id up
 * in a small table for the current language, and labels already bound are rewritten when the
 * language changes or the engine starts later than they do.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/localization/LocalizationFixture.h"
#include "toolkit/localization/LocalizationTools.h"
#include "toolkit/localization/LocalizedText.h"

using engine::ui::Axis;
using engine::ui::Label;
using engine::ui::RectTransform;
using mox_test::Language;
using nimbrel::localization::LocalizationTools;
using nimbrel::localization::LocalizedText;

namespace {

// The French start text is longer than the English one, which the width comparison in the layout
// test relies on.
const char* const TABLE =
    "ID;ENG;FRA\n"
    "UI/Start;Play;Jouer maintenant\n"
    "UI/LevelX;Level #X#;Niveau #X#\n";

struct LocalizedTextTest : mox_test::LocalizationFixture {
  LocalizedTextTest() {
    // Set before any label is made, because the layout test measures text.
    engine::FontLibrary::SetFiles(engine::FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
  }

  Label& MakeLabel(engine::Transform* parent = nullptr) {
    RectTransform& rt = RectTransform::Create("Label", parent);
    rt.SetSizeDelta({400, 100});
    return rt.gameObject().AddComponent<Label>();
  }
};

}  // namespace

TEST_F(LocalizedTextTest, LanguageChangeShowsTheNewTextLaidOutInTheSameFrame) {
  auto& localization = CreateLocalization(TABLE, Language::ENG);
  RectTransform& row = RectTransform::Create("Row");
  row.SetSizeDelta({2000, 100});
  auto& group = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  // The group sizes the label to its preferred width and does not stretch it over the 2000 wide
  // row, so the label's width follows its text.
  group.SetControlChildSize(Axis::Horizontal, true);
  group.SetChildForceExpand(Axis::Horizontal, false);
  Label& label = MakeLabel(&row);

  LocalizationTools::Localize(label, "UI/Start");
  EXPECT_EQ(label.text(), "Play");
  float english = label.rectTransform()->rect().width;
  EXPECT_NEAR(english, label.LayoutSizesAlong(Axis::Horizontal).preferred, 0.01f);

  localization.SetDebugLanguage(true, Language::FRA);
  EXPECT_EQ(label.text(), "Jouer maintenant");
  // No frame has run: the group was rebuilt around the longer text at once.
  EXPECT_GT(label.rectTransform()->rect().width, english);
  EXPECT_NEAR(label.rectTransform()->rect().width, label.LayoutSizesAlong(Axis::Horizontal).preferred, 0.01f);
}

TEST_F(LocalizedTextTest, LabelLocalizedBeforeTheEngineStartsCatchesUpWhenItDoes) {
  Label* label = nullptr;
  {
    engine::Scene::BuildScope scope(engine.scene());
    label = &MakeLabel();
    LocalizationTools::Localize(*label, "UI/LevelX", {"X", "4"});
    // No localization engine exists yet, so the error text appears at once. The id and variables
    // stay with the label and give "Niveau 4" once the engine is created at the end of the scope.
    EXPECT_EQ(label->text(), "LOC_ERROR");
    CreateLocalization(TABLE, Language::FRA);
  }
  EXPECT_EQ(label->text(), "Niveau 4");
}

TEST_F(LocalizedTextTest, LocalizingAgainReplacesTheIdAndVariables) {
  auto& localization = CreateLocalization(TABLE, Language::ENG);
  Label& label = MakeLabel();
  LocalizationTools::Localize(label, "UI/LevelX", {"X", "3"});
  EXPECT_EQ(label.text(), "Level 3");
  LocalizationTools::Localize(label, "UI/Start");
  EXPECT_EQ(label.text(), "Play");
  // The second call reuses the component; a second one would leave two of them writing to the same
  // label.
  EXPECT_EQ(label.gameObject().GetComponents<LocalizedText>().size(), 1u);

  localization.SetDebugLanguage(true, Language::FRA);
  EXPECT_EQ(label.text(), "Jouer maintenant");
}

TEST_F(LocalizedTextTest, IdSetOnTheLabelShowsOnItsFirstFrame) {
  CreateLocalization(TABLE, Language::FRA);
  Label& level = MakeLabel();
  level.gameObject().AddComponent<LocalizedText>("UI/LevelX", std::vector<std::string>{"X", "7"});
  Label& unknown = MakeLabel();
  unknown.gameObject().AddComponent<LocalizedText>("UI/Nope");
  EXPECT_EQ(level.text(), "");
  engine.Step(1.0f / 60);
  EXPECT_EQ(level.text(), "Niveau 7");
  EXPECT_EQ(unknown.text(), "LOC_ERROR");
  // The whole list is compared, so exactly one warning is allowed, and none for the known id.
  EXPECT_EQ(Logged(engine::LogType::Warning),
            std::vector<std::string>{"[Localization] Trying to get unknown text with id UI/Nope"});
}
