/*
 * Builds the whole game scene and returns pointers to its main objects. The text table and sound
 * list are loaded first, then the managers, publisher objects, gameplay, cameras and screens are
 * created inside one build scope. Later stages take objects from earlier ones, so their order
 * matters: the liquid needs the cup and dispenser, and the cameras need the cup. Links between
 * stages are filled in once both sides exist, and the game controller is wired last. Music starts
 * after the scope has closed.
 */
#include "scene/GameSceneBuilder.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "analytics/AnalyticsBootstrap.h"
#include "audio/MoxSoundEventEnumerator.h"
#include "core/GameController.h"
#include "data/ContentError.h"
#include "data/DataManager.h"
#include "data/LevelGenerator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Cup.h"
#include "gameplay/CupPictureTarget.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/UICupCamera.h"
#include "publisher/ExitPanelScript.h"
#include "publisher/PimloManager.h"
#include "scene/BackKeyBuilder.h"
#include "scene/CameraBuilder.h"
#include "scene/FluidRendererBuilder.h"
#include "scene/GameplayBuilder.h"
#include "scene/PowerupBuilder.h"
#include "scene/PublisherBuilder.h"
#include "scene/ScenePictures.h"
#include "scene/ScreensBuilder.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_Win.h"
#include "ui/UIController.h"

namespace quorvin::mox::scene {

namespace fs = std::filesystem;
using nimbrel::localization::LocalizationEngine;

namespace {

std::string ReadText(const fs::path& path) {
  // Binary mode keeps the file's bytes as they are, line endings included. A file that cannot be
  // opened raises a ContentError carrying only its file name, not the full path.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw data::ContentError({path.filename().string() + ": the file cannot be read"});
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns the engine's existing subsystem if there is one, so a subsystem the caller added
// beforehand is kept and not added twice.
template <class T>
T& EnsureSubsystem(engine::Engine& engine) {
  if (T* existing = engine.GetSubsystem<T>()) return *existing;
  return engine.AddSubsystem<T>();
}

// What the scene's first objects hold: the catalog, sound, the text table and analytics.
void BuildManagers(engine::Scene& scene, GameSceneDef& def, std::string localizationCsv,
                   std::shared_ptr<const audio::MoxSoundEventEnumerator> sounds) {
  engine::GameObject* catalog = scene.CreateGameObject("DataManager");
  // The generator is added first because DataManager takes a pointer to it. The content is moved
  // out of `def` on the next line, so later steps must not read `def.content`; the directories and
  // language remain usable.
  auto& generator = catalog->AddComponent<data::LevelGenerator>();
  catalog->AddComponent<data::DataManager>(std::move(def.content), &generator);
  scene.CreateGameObject("SoundEngine")->AddComponent<nimbrel::sound::SoundEngine>(std::move(sounds));
  auto& localization = scene.CreateGameObject("LocalizationEngine")->AddComponent<LocalizationEngine>();
  localization.SetLocalizationCSV(std::move(localizationCsv));
  // Without a language in the definition, the debug override is left untouched.
  if (def.language) localization.SetDebugLanguage(true, *def.language);
}

}  // namespace

GameScene GameSceneBuilder::Build(engine::Engine& engine, GameSceneDef def) {
  // First, so that every error logged while the rest is read and assembled reaches analytics.
  engine.scene().CreateGameObject("Analytics")->AddComponent<analytics::AnalyticsBootstrap>();
  // Everything that can be wrong with the files is found before the first object exists.
  std::string localizationCsv = ReadText(def.contentDir / "localization.csv");
  auto sounds = audio::MoxSoundEventEnumerator::Load(def.contentDir / "sounds.json", def.assetDir / "sounds");

  engine::Physics2D& physics = EnsureSubsystem<engine::Physics2D>(engine);
  EnsureSubsystem<engine::TweenManager>(engine);
  engine::Scene& scene = engine.scene();
  GameScene game;
  PublisherObjects publisher;
  {
    // The scope covers all creation and wiring, so the fields assigned below are set before it
    // ends. Keep new links between objects inside these braces.
    engine::Scene::BuildScope build(scene);
    BuildManagers(scene, def, std::move(localizationCsv), std::move(sounds));
    publisher = PublisherBuilder::Build(scene, def.assetDir / "sounds");
    game.pimlo = publisher.manager;

    const GameplayObjects play = GameplayBuilder::Build(scene, physics, def.contentDir);
    game.cup = play.cup;
    game.dispenser = play.dispenser;
    game.conveyor = play.conveyor;
    FluidRendererBuilder::Build(scene, *game.cup, *game.dispenser);
    const CameraRig cameras = CameraBuilder::Build(scene, game.cup->transform());
    game.mainCamera = cameras.mainCamera;
    game.uiCupCamera = cameras.uiCupCamera;
    game.powerupManager = &PowerupBuilder::Build(scene, ScenePictures(def.contentDir));

    const Screens screens = ScreensBuilder::Build(nullptr, def.contentDir.string());
    game.uiController = screens.controller;
    game.inGame = screens.inGame.screen;
    game.validationPresenter = screens.inGame.validation;
    game.home = screens.home.screen;
    game.starLevelPresentation = screens.starLevelPresentation;
    game.starLevelWin = screens.starLevelWin;
    game.chestRoom = screens.chestRoom;
    game.mysteryCup = screens.mysteryCup;
    game.settingsMenu = screens.settingsMenu;
    game.rate = screens.rate;
    game.skinMenu = screens.skinShop.screen;
    game.win = screens.win.screen;
    game.uiController->m_UICupCamera = game.uiCupCamera;
    // The result screens' cup picture is what the UI cup camera films, and starts where it films.
    game.lose = screens.lose.screen;
    // One camera picture is shown in three places: the in-game film and the cup pictures of the
    // win and lose screens.
    for (engine::ui::RawImage* picture : {screens.inGame.cupFilm, screens.win.cupPicture, screens.lose.cupPicture})
      cameras.cupPicture->Show(*picture);
    // Despite the field's name, both result screens receive the UI cup camera's transform, not the
    // cup's. It has to be set before CheckReferences is called on them.
    game.win->m_InGameCup = &game.uiCupCamera->transform();
    game.lose->m_InGameCup = &game.uiCupCamera->transform();
    game.win->CheckReferences();
    game.lose->CheckReferences();
    // The publisher objects were built before the screens, so their links to the home screen can
    // only be filled in here.
    publisher.manager->m_mainHT = screens.home.nativeAdArea;
    publisher.exitPanel->m_HomeScreen = &game.home->gameObject();
    // Needs the complete set of screens as well as the publisher's manager, so it follows both.
    BackKeyBuilder::Build(screens, *publisher.manager);

    auto& controller = scene.CreateGameObject("GameController")->AddComponent<core::GameController>();
    controller.m_FluidDispenser = game.dispenser;
    controller.m_Cup = game.cup;
    controller.m_UIController = game.uiController;
    controller.m_PowerupManager = game.powerupManager;
    controller.m_Conveyor = game.conveyor;
    controller.m_MainCamera = game.mainCamera;
    game.gameController = &controller;
  }
  // The record is read as the scene's creation handlers run: the music follows its sound setting.
  engine::AudioSource& music = *game.pimlo->BGM;
  music.Play();
  // Reading PlayerData depends on the DataManager created in the scope above. With sound turned
  // off in the record, the music source ends up disabled even though Play was called.
  music.SetEnabled(data::DataManager::PlayerData().SoundEnabled);
  return game;
}

}  // namespace quorvin::mox::scene
