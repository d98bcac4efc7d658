#pragma once
// The whole game scene, built headless as the program builds it, over a save folder of its own and
// fresh SDK stand-ins. The UI driver touches its screens as a finger would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "data/ContentLoader.h"
#include "data/PlayerData.h"
#include "engine/platform/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "scene/GameSceneBuilder.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"
#include "support/FreshRandom.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/UIController.h"
#include "ui/ValidationButton.h"

namespace mox_test {

struct GameSceneTest : ::testing::Test {
  using Content = quorvin::mox::data::Content;
  using PlayerData = quorvin::mox::data::PlayerData;

  void SetUp() override {
    sdk::analytics::AnalyticsSdk::Reset();
    sdk::publisher::PublisherSdk::Reset();
    engine::Random::SetState(freshRandom);
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override {
    driver.reset();
    app.reset();
    std::filesystem::remove_all(dataDir);
  }

  static Content Shipped() { return quorvin::mox::data::ContentLoader::Load(MOX_CONTENT_DIR); }

  // Starts the game (again, over the same save); `prepare` edits the player's save first.
  void StartGame(Content content = Shipped(), const std::function<void(PlayerData&)>& prepare = {}) {
    driver.reset();
    app.reset();
    engine::AppDef def;
    def.headless = true;
    def.width = screenWidth;
    def.height = screenHeight;
    def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
    def.dataDir = dataDir.string();
    def.pixelsEveryFrame = false;  // the frame's logic and draw lists run; pixels only for a saved frame
    app = std::make_unique<engine::App>(def);
    // The new engine's clock starts at 0: the stand-in's ads load from there, whatever ran before.
    sdk::publisher::PublisherSdk::Reset();
    if (prepare) {
      PlayerData record = PlayerData::TryLoad().value_or(content.InitialPlayerData);
      prepare(record);
      record.Save();
    }
    game = quorvin::mox::scene::GameSceneBuilder::Build(
        app->engine(), {std::move(content), MOX_CONTENT_DIR, MOX_ASSET_DIR, language});
    driver = std::make_unique<engine::ui::UiHeadlessDriver>(app->engine());
    driver->Step();  // the scene's first frame starts the game
  }

  // The save as stored, read back as the next start would read it.
  static PlayerData StoredRecord() { return PlayerData::TryLoad().value(); }

  static std::vector<sdk::RecordedCall> Progression() {
    std::vector<sdk::RecordedCall> out;
    for (const auto& call : sdk::analytics::AnalyticsSdk::Recorder().Calls())
      if (call.call == "progression") out.push_back(call);
    return out;
  }
  static sdk::RecordedCall ProgressionEvent(const char* status, const char* category, const char* level) {
    return {"progression", {{"status", status}, {"progression01", category}, {"progression02", level}}};
  }

  void Tap(engine::GameObject& button) { driver->TapOn(engine::ui::RectTransform::Ensure(button)); }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    return driver->StepUntil(done, static_cast<int>(seconds / driver->FrameTime()));
  }
  // Start on the home screen, then wait for the in-game screen to take touches.
  void LeaveHome() {
    Tap(game.home->m_Start->gameObject());
    ASSERT_TRUE(StepUntil([this] { return !Intro() && !quorvin::mox::ui::UIController::IsLocked(); }, 10));
  }
  // A tap on validate, then the whole validation sequence.
  void Validate() {
    Tap(app->engine().scene().FindObjectOfType<quorvin::mox::ui::ValidationButton>()->gameObject());
    ASSERT_TRUE(game.gameController->IsValidating());
    ASSERT_TRUE(StepUntil([this] { return !game.gameController->IsValidating(); }, 30));
  }
  bool Intro() const {
    const auto* matchThis = game.inGame->m_MatchThis;
    return matchThis && matchThis->gameObject().activeInHierarchy();
  }

  const std::filesystem::path dataDir = std::filesystem::path(::testing::TempDir()) /
                                        ("mox-game-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The reference's shape at a quarter of the pixels: quicker frames. Pictures set the full size.
  int screenWidth = 270;
  int screenHeight = 480;
  std::optional<nimbrel::localization::LocalizationEngine::Language> language;  // the system's when empty
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ui::UiHeadlessDriver> driver;
  quorvin::mox::scene::GameScene game;
};

}  // namespace mox_test
