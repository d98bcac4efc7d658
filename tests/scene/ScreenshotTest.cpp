// Frames of the screens as a player sees them, saved for people to look at side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <ostream>
#include <string>

#include "support/ColorNear.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/Palette.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/ChestRoomButton.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_Rate.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/ErrorDisplayer.h"
#include "ui/SettingsItem.h"
#include "ui/Canvas_Win.h"
#include "engine/ui/RawImage.h"
#include "sdk/publisher/PublisherSdk.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/PointerUpDownButton.h"

using namespace quorvin::mox;
using engine::ui::RectTransform;

namespace {

// Drives the game's screens into chosen states and saves a frame of each as a PNG in this folder.
// A Shot describes one picture: the test builds a ScreensScene, adds counter sprites, starts at
// the shot's level, runs its stage function, steps the given seconds and saves. ScreenshotTest
// then reads back one pixel to see that the button to tap next has its expected colour.
// ScreenshotPixelsTest makes the same picture twice, with and without drawing the earlier frames,
// and compares the files byte for byte.
const std::string FOLDER = ::testing::TempDir() + "/mox-screens";

// The tolerance is 12 steps of an 8-bit channel, about 0.047 on the 0 to 1 scale.
bool Near(engine::Color a, engine::Color b) { return mox_test::ColorNear(a, b, 12.0f / 255); }

using Stage = std::function<void(mox_test::ScreensScene&)>;

// Leaves the home screen. It is the default stage, and the other stages begin with it, directly or
// through another stage.
void TapStart(mox_test::ScreensScene& game) {
  game.driver().TapOn(*RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
}

// The frame of `level` (the record's index) after `stage` and `seconds`, saved as FOLDER/<name>.png.
struct Shot {
  // Becomes the file name, part of the scene's folder name and, with dashes replaced, the test's
  // name, so it must be unique within its suite.
  std::string name;
  // Counts from zero: the shot called level12 passes 11.
  int level;
  // Its render flag must be true, since saving goes through renderer(), which is null otherwise.
  mox_test::ScreenSize size;
  // A null stage is skipped, which leaves the home screen up.
  Stage stage = TapStart;
  // Time stepped after the stage has run, on top of any time the stage steps itself.
  float seconds = 1;
  // Makes the start button the one to check, taking precedence over next.
  bool home = false;
  bool somethingToTap = true;  // false while an introduction covers the screen
  // The one thing to tap next and its colour; the validate button when null.
  const RectTransform* (*next)(mox_test::ScreensScene&) = nullptr;
  // Compared with the saved frame's pixel. The lose shots replace it with the reward colour for
  // their skip button.
  engine::Color nextColor = scene::Palette::Primary;
  bool chinese = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the shot's name; without it a
// failing parameter would show as raw bytes.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

// The channel is set before any time is stepped, so the hint is already on it when its button is
// tapped.
void ShowHint(mox_test::ScreensScene& game) {
  sdk::publisher::PublisherSdk::SetChannel("common");  // the hint comes without its video
  TapStart(game);
  game.driver().StepSeconds(3);  // the hint's ad loads
  game.inGame().Show();
  game.driver().TapOn(*RectTransform::Of(game.inGame().m_hintButton->gameObject()));
}

// What the cup's scan shows once it has run: the badge and the thumbnail's mark.
void Serve(mox_test::ScreensScene& game) {
  TapStart(game);
  // The 86 is the grade and the 95 the gold, given as plain numbers where Validate asks GetGold.
  // Nothing is poured, so the proportions are empty.
  game.flow().StartValidation(data::DataManager::GetRank(86), {}, 86, 95);
  game.validation().m_Rank->gameObject().SetActive(true);
  game.validation().m_ThumbnailValidationMark->gameObject().SetActive(true);
}

// A finger holds the first dispenser button.
void Pour(mox_test::ScreensScene& game) {
  TapStart(game);
  // Pressed and never released, so the finger is still down when the frame is saved.
  game.driver().PressOn(game.Slot(0, 0));
}

void StartStarLevel(mox_test::ScreensScene& game) {
  TapStart(game);
  // The home screen has to be left first; this then replaces the ordinary level with the first
  // level of the first boss group. at() throws if that group is empty.
  game.SetupLevel(*data::DataManager::GetBossLevel(0)->Levels.at(0), true);
  game.inGame().Show(true);
}

void LoadAds(mox_test::ScreensScene& game) {
  TapStart(game);
  // Stages that depend on a loaded ad call this first, as loading takes stepped time.
  game.driver().StepSeconds(3);
}

// Two chests opened, one key left.
void VisitChestRoom(mox_test::ScreensScene& game) {
  LoadAds(game);
  game.flow().GameToChestRoom();
  // The chests are tapped only after this wait, once the room has had time to come up.
  game.driver().StepSeconds(4.5f);
  for (int chest : {0, 4}) game.driver().TapOn(RectTransform::Ensure(game.screens().chestRoom->Buttons()[chest]->gameObject()));
}

void PresentStarLevel(mox_test::ScreensScene& game) {
  TapStart(game);
  game.flow().EndScreenToStarLevelPresentation(4, nullptr);
}

// The third star level of a group: its star lights and the chest opens on a skin.
void WinStarLevel(mox_test::ScreensScene& game) {
  StartStarLevel(game);
  // ToEndScreen is a routine that advances with the frames, so this stage returns at once and the
  // shot's 6 seconds carry it to the OK button.
  game.flow().StartRoutine(game.flow().ToEndScreen(*data::DataManager::GetBossLevel(0)->Levels.back(), true, 95, {}, true, 5));
}

void OpenMysteryCup(mox_test::ScreensScene& game) {
  LoadAds(game);
  // Looked up before unlocking, because afterwards the same query would pass over this skin. It is
  // dereferenced directly, so the catalog must still hold a locked MysteryBox skin.
  const data::BaseSkin* primary = data::DataManager::GetNextLockedSkinByUnlockMethod(data::SkinUnlockMethod::MysteryBox);
  data::DataManager::UnlockAndEquipSkin(*primary);
  game.screens().mysteryCup->SetupAndShow(
      primary, data::DataManager::GetNextLockedSkinByUnlockMethod(data::SkinUnlockMethod::MysteryBoxPlus));
}

// The result screens film no real cup here: the empty glass stands in for the UI cup camera's picture.
void StandInCupPicture(mox_test::ScreensScene& game) {
  // Rasterized 360 pixels high. Both result screens receive the picture, so the same step serves a
  // win and a loss.
  auto cup = engine::Sprite::FromSvg({std::string(MOX_CONTENT_DIR) + "/sprites/skins/Cup1.svg", 0, 360});
  game.screens().win.cupPicture->SetTexture(cup->texture());
  game.screens().lose.cupPicture->SetTexture(cup->texture());
}

// The level played is validated with `grade`, as the game controller does it; the end screen follows.
void Validate(mox_test::ScreensScene& game, float grade) {
  TapStart(game);
  game.driver().StepSeconds(2.5f);  // the rewarded videos load
  StandInCupPicture(game);
  data::PlayerData& record = data::DataManager::PlayerData();
  // Read before a win advances the record, so the end screen is told the level that was played,
  // not the next one.
  const int index = record.Level;
  const data::Level& level = *data::DataManager::GetLevel(index);
  const data::Rank& rank = data::DataManager::GetRank(grade);
  data::IngredientProportions poured;
  // The first ingredient gets 0.25 too much and the others 60% of their share: a target of 0.5 and
  // 0.5 gives 0.75 and 0.3. The sum need not be 1, and the grade does not come from these numbers
  // but from the caller.
  for (const auto& [ingredient, share] : level.GetTargetProportions())
    poured.TryInsert(ingredient, poured.empty() ? share + 0.25f : share * 0.6f);
  game.flow().StartValidation(rank, poured, grade, data::DataManager::GetGold(grade));
  // The record moves on before the end screen's routine starts, and only for a winning rank; a
  // loss keeps the level.
  if (rank.IsWin) record.NextLevel();
  game.flow().StartRoutine(game.flow().ToEndScreen(level, rank.IsWin, grade, poured, false, index));
}
// Relies on the ranks: 92 must reach a winning one and 46 below must not, or the shot would look
// for its button on the wrong screen.
void Win(mox_test::ScreensScene& game) { Validate(game, 92); }
void Lose(mox_test::ScreensScene& game) { Validate(game, 46); }
// This and the similar functions below fit Shot::next. They run after the stage and the saved
// frame, when the screen they look into is set up.
const RectTransform* NextLevelButton(mox_test::ScreensScene& game) {
  return RectTransform::Of(game.screens().win.screen->m_NextLevelButton->gameObject());
}
const RectTransform* SkipButton(mox_test::ScreensScene& game) {
  return RectTransform::Of(game.screens().lose.screen->m_SkipButton->gameObject());
}

const RectTransform* PresentationStart(mox_test::ScreensScene& game) {
  return RectTransform::Of(game.screens().starLevelPresentation->m_StartButton->gameObject());
}
const RectTransform* StarLevelOK(mox_test::ScreensScene& game) {
  return RectTransform::Of(game.screens().starLevelWin->m_OKButton->gameObject());
}
const RectTransform* MysteryCupGreat(mox_test::ScreensScene& game) {
  return RectTransform::Of(game.screens().mysteryCup->m_GreatButton->gameObject());
}

using Language = nimbrel::localization::LocalizationEngine::Language;

// The settings panel, opened from the gear, in `language`, as the store `channel` shows it.
Stage OpenSettings(Language language, const char* channel = sdk::publisher::PublisherSdk::DEFAULT_CHANNEL) {
  // The stage is created while the test parameters are built and runs much later, so it captures
  // by value. The channel is kept as a bare pointer and must be a string that lives as long as the
  // program, such as a literal.
  return [language, channel](mox_test::ScreensScene& game) {
    sdk::publisher::PublisherSdk::SetChannel(channel);
    // Replaces the English set by the scene's constructor, before the panel opens.
    game.engine().scene().FindObjectOfType<nimbrel::localization::LocalizationEngine>()->SetDebugLanguage(true,
                                                                                                          language);
    TapStart(game);
    game.driver().TapOn(*RectTransform::Of(game.inGame().m_SettingsButton->gameObject()));
  };
}

// After `first`, the panel at rest and one of its buttons tapped.
Stage ThenTap(Stage first, std::function<engine::GameObject&(ui::Canvas_SettingsMenu&)> button) {
  // Copies both functions, since the arguments are gone by the time the test runs the stage.
  return [first, button](mox_test::ScreensScene& game) {
    first(game);
    // Lets the opening movement finish, so the tap lands where the button comes to rest.
    game.driver().StepSeconds(0.4f);
    game.driver().TapOn(*RectTransform::Of(button(*game.screens().settingsMenu)));
  };
}

// Assumes the sound switch is the first settings item; a change in their order would tap another
// one.
engine::GameObject& SoundSwitch(ui::Canvas_SettingsMenu& menu) {
  return menu.m_SettingsItems.at(0)->m_Button->gameObject();
}
engine::GameObject& FeedbackButton(ui::Canvas_SettingsMenu& menu) { return menu.fkButton->gameObject(); }

const RectTransform* RateButton(mox_test::ScreensScene& game) {
  return RectTransform::Of(game.screens().rate->m_RateButton->gameObject());
}

void ShowRating(mox_test::ScreensScene& game) {
  TapStart(game);
  game.screens().rate->Show();
}

void ShowCurrencyNotice(mox_test::ScreensScene& game) {
  TapStart(game);
  // A static call that takes no screen, so the scene must already be built. The shot still checks
  // the validate button, which the notice therefore must not cover at the sampled point.
  ui::ErrorDisplayer::DisplayCurrencyError();
}

class ScreenshotTest : public ::testing::TestWithParam<Shot> {};

// Stand-ins for the counter scene that the HUD lies over, so the frame shows the screen in use.
void DressTheCounter(engine::Scene& scene) {
  // Positions and heights are in world units.
  const struct {
    const char* file;
    engine::Vec3 at;
    float height;
  } pieces[] = {{"scene/Counter", {0, -5.6f, 0}, 3},
                {"scene/Dispenser", {0, 8.4f, 0}, 3},
                {"skins/Cup1", {0, -2.75f, 0}, 3.6f},
                {"skins/Lid1", {0, -0.17f, 0}, 1.6f}};
  // The fixture's camera has an orthographic size of 9.6, so the screen is 19.2 units tall: 1920
  // pixels give 100 per unit. Changing the camera means changing this number too.
  float pixelsPerUnit = static_cast<float>(engine::Screen::height()) / 19.2f;
  for (const auto& piece : pieces) {
    // Rasterizing at the size shown keeps the sprite sharp. A height of 3 at 100 pixels per unit
    // is 300 pixels, which the sprite's own pixelsPerUnit turns back into 3 units.
    int pixels = static_cast<int>(std::lround(piece.height * pixelsPerUnit));
    engine::GameObject* go = scene.CreateGameObject(piece.file);
    go->transform().SetPosition(piece.at);
    go->AddComponent<engine::SpriteRenderer>(engine::Sprite::FromSvg(
        {std::string(MOX_CONTENT_DIR) + "/sprites/" + piece.file + ".svg", 0, pixels, {0.5f, 0.5f}, pixelsPerUnit}));
  }
}

TEST_P(ScreenshotTest, SavesTheFrame) {
  const Shot& shot = GetParam();
  // The prefix keeps this scene's folder apart from the one ScreenshotPixelsTest uses for a shot
  // of the same name.
  mox_test::ScreensScene game("shot-" + shot.name, shot.size);
  if (shot.chinese)
    game.engine().scene().FindObjectOfType<nimbrel::localization::LocalizationEngine>()->SetDebugLanguage(
        true, nimbrel::localization::LocalizationEngine::Language::CHI);
  DressTheCounter(game.engine().scene());
  game.StartAt(shot.level);
  // Runs after StartAt, because stages tap buttons and change levels in a flow that has been
  // initialized.
  if (shot.stage) shot.stage(game);
  game.driver().StepSeconds(shot.seconds);

  std::filesystem::create_directories(FOLDER);
  std::string path = FOLDER + "/" + shot.name + ".png";
  // Stops here on failure, since file_size throws for a file that does not exist.
  ASSERT_TRUE(game.renderer()->SaveFrame(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  // The one thing to tap next shows in the studio's green.
  if (!shot.somethingToTap) return;
  // Three choices in order: the start button for home shots, the shot's own button if it names
  // one, otherwise the validate button.
  const RectTransform& next = shot.home   ? *RectTransform::Of(game.screens().home.screen->m_Start->gameObject())
                              : shot.next ? *shot.next(game)
                                          : *game.screens().inGame.validationButton;
  // The point is moved 40 pixels from the button's own, at every screen size, so the button must
  // reach that far and show its plain colour there.
  engine::Vec2 at = game.driver().ScreenPointOf(next) + engine::Vec2{0, -40};
  EXPECT_TRUE(Near(game.renderer()->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y)), shot.nextColor))
      << shot.name;
}

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A frame drawn after frames whose pixels were left out is the frame drawn after frames all drawn.
class ScreenshotPixelsTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ScreenshotPixelsTest, OnlyTheSavedFrameDrawnLooksTheSame) {
  const Shot& shot = GetParam();
  std::filesystem::create_directories(FOLDER);
  // Indexed by everyFrame: 0 holds the path of the run that draws only the saved frame, 1 that of
  // the run that draws them all.
  std::string paths[2];
  for (bool everyFrame : {true, false}) {
    mox_test::ScreenSize size = shot.size;
    size.pixelsEveryFrame = everyFrame;
    // Both runs use the same folder name. The first scene is destroyed at the end of its pass, and
    // the second starts from an emptied folder.
    mox_test::ScreensScene game("pixels-" + shot.name, size);
    // Has to follow the constructor, which sets the random state itself.
    engine::Random::InitState(7);  // the same draws in both runs: the home screen's bubbles pick their slots
    DressTheCounter(game.engine().scene());
    game.StartAt(shot.level);
    if (shot.stage) shot.stage(game);
    // Rounded, because a quotient such as 29.9999 would lose a frame if truncated. With 60 frames
    // a second, 0.5 seconds would be 30 frames: 29 stepped here and the last one below.
    const int frames = static_cast<int>(std::lround(shot.seconds / game.driver().FrameTime()));
    game.driver().StepFrames(frames - 1);
    std::string& path = paths[everyFrame];
    path = FOLDER + "/" + shot.name + (everyFrame ? "-every-frame.png" : "-saved-frame.png");
    // Asked for before its frame when frames go undrawn, after it when all are drawn.
    if (!everyFrame) {
      ASSERT_TRUE(game.renderer()->SaveFrame(path));
    }
    // The frame that both runs save.
    game.driver().Step();
    if (everyFrame) {
      ASSERT_TRUE(game.renderer()->SaveFrame(path));
    }
  }
  const std::string drawn = Bytes(paths[true]);
  // Two unreadable files would both be empty and compare equal, so this guards the comparison
  // below.
  EXPECT_FALSE(drawn.empty());
  // Compared inside EXPECT_TRUE so that a mismatch prints the two paths instead of the contents of
  // both images.
  EXPECT_TRUE(drawn == Bytes(paths[false])) << paths[true] << " and " << paths[false] << " differ";
}

// Half the width and height of the main shots, as each one is played twice and one run draws every
// frame.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotPixelsTest,
                         ::testing::Values(Shot{"home", 0, {540, 960, true}, nullptr, 1, true},
                                           Shot{"level11-served", 10, {540, 960, true}, Serve, 0.5f}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // level11-served becomes level11_served.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

// The seconds are fitted to what a stage sets going: win shots wait 6.5 and lose shots 8 or 9
// until their button is there to check. Shots with false as the seventh value save the picture
// without a colour check.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTest,
                         ::testing::Values(Shot{"home", 0, {1080, 1920, true}, nullptr, 3.5f, true},
                                           Shot{"level1-intro", 0, {1080, 1920, true}, TapStart, 1.4f, false, false},
                                           Shot{"level1", 0, {1080, 1920, true}, TapStart, 4.5f},
                                           Shot{"level3", 2, {1080, 1920, true}, TapStart, 2.2f},
                                           Shot{"level12", 11, {1080, 1920, true}},
                                           Shot{"level12-tablet", 11, {1536, 2048, true}},
                                           Shot{"level9-tall", 8, {1080, 2400, true}},
                                           Shot{"level9-hint", 8, {1080, 1920, true}, ShowHint},
                                           Shot{"level11-served", 10, {1080, 1920, true}, Serve},
                                           Shot{"level7-pouring", 6, {1080, 1920, true}, Pour},
                                           Shot{"star-level", 4, {1080, 1920, true}, StartStarLevel, 0.9f},
                                           Shot{"chest-room", 6, {1080, 1920, true}, VisitChestRoom, 1, false, false},
                                           Shot{"star-level-presentation", 4, {1080, 1920, true}, PresentStarLevel, 2.5f,
                                                false, true, PresentationStart},
                                           Shot{"star-level-win", 4, {1080, 1920, true}, WinStarLevel, 6, false, true,
                                                StarLevelOK},
                                           Shot{"mystery-cup", 6, {1080, 1920, true}, OpenMysteryCup, 1, false, true,
                                                MysteryCupGreat},
                                           Shot{"win", 1, {1080, 1920, true}, Win, 6.5f, false, true, NextLevelButton},
                                           Shot{"win-tall", 1, {1080, 2340, true}, Win, 6.5f, false, true,
                                                NextLevelButton},
                                           Shot{"win-chinese", 5, {1080, 2340, true}, Win, 6.5f, false, true,
                                                NextLevelButton, scene::Palette::Primary, true},
                                           Shot{"lose", 8, {1080, 1920, true}, Lose, 9, false, true, SkipButton,
                                                scene::Palette::Reward},
                                           Shot{"lose-tall", 2, {1080, 2340, true}, Lose, 8, false, true, SkipButton,
                                                scene::Palette::Reward},
                                           Shot{"lose-chinese", 8, {1080, 1920, true}, Lose, 9, false, true,
                                                SkipButton, scene::Palette::Reward, true},
                                           Shot{"settings-eng", 5, {1080, 1920, true}, OpenSettings(Language::ENG), 1, false, false},
                                           Shot{"settings-ger", 5, {1080, 1920, true}, OpenSettings(Language::GER), 1, false, false},
                                           Shot{"settings-chi", 5, {1080, 1920, true}, ThenTap(OpenSettings(Language::CHI), SoundSwitch), 1, false, false},
                                           Shot{"settings-oppo", 5, {1080, 1920, true}, OpenSettings(Language::ITA, "oppo"), 1, false, false},
                                           Shot{"settings-feedback", 5, {1080, 1920, true}, ThenTap(OpenSettings(Language::GER, "vivo"), FeedbackButton), 1, false, false},
                                           Shot{"settings-tall", 5, {1080, 2400, true}, OpenSettings(Language::FRA), 1, false, false},
                                           Shot{"settings-tablet", 5, {1536, 2048, true}, OpenSettings(Language::SPA), 1, false, false},
                                           Shot{"rate", 5, {1080, 1920, true}, ShowRating, 1, false, true, RateButton},
                                           Shot{"notice", 5, {1080, 1920, true}, ShowCurrencyNotice, 0.5f}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           // Two names that differ only in a dash against an underscore would
                           // collide after this replacement, and GoogleTest rejects duplicates.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace
