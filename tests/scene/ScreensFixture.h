#pragma once
// The game's screens built as the game scene builds them, over the catalog with the shipped
// content, the text table, a silent sound engine and the publisher glue, on a headless engine.
// Tests play the game controller's part: they initialize the flow and set levels up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/MoxSoundEventEnumerator.h"
#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/LevelGenerator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "engine/ui/UiSystem.h"
#include "publisher/PimloManager.h"
#include "scene/ScreensBuilder.h"
#include "sdk/publisher/PublisherSdk.h"
#include "support/FreshRandom.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Win.h"
#include "ui/IngredientsUI.h"
#include "ui/UIController.h"
#include "ui/ValidationPresenter.h"

namespace mox_test {

struct ScreenSize {
  int width = 1080;
  int height = 1920;
  bool render = false;  // draw frames (slow): only for pictures
  bool pixelsEveryFrame = true;  // false: only the frames saved are drawn
};

class ScreensScene {
 public:
  explicit ScreensScene(const std::string& name, ScreenSize size = {}) : m_Dir(FreshDir(name)), m_Engine({m_Dir}) {
    // As in a fresh process: the same draws, and pictures rasterized afresh rather than kept at the
    // largest size an earlier test drew them.
    engine::Random::SetState(freshRandom);
    engine::TextureCache::Clear();
    engine::Log::SetEchoToStderr(false);
    sdk::publisher::PublisherSdk::Reset();
    engine::FontLibrary::SetFiles(engine::FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
    engine::Screen::SetSize(size.width, size.height);
    m_Engine.AddSubsystem<engine::ui::UiSystem>();
    m_Engine.AddSubsystem<engine::AudioSystem>(engine::AudioSystemDef{true});
    if (size.render)
      m_Renderer = &m_Engine.AddSubsystem<engine::Renderer>(engine::RendererDef{nullptr, size.width, size.height, true, size.pixelsEveryFrame});
    m_Engine.AddSubsystem<engine::TweenManager>();
    m_Driver = std::make_unique<engine::ui::UiHeadlessDriver>(m_Engine);
    Build();
  }
  ~ScreensScene() {
    engine::Screen::SetSafeAreaInsets(0, 0, 0, 0);
    engine::Log::SetEchoToStderr(true);
  }

  engine::Engine& engine() { return m_Engine; }
  engine::ui::UiHeadlessDriver& driver() { return *m_Driver; }
  engine::Renderer* renderer() { return m_Renderer; }
  quorvin::mox::scene::Screens& screens() { return m_Screens; }
  quorvin::mox::ui::UIController& flow() { return *m_Screens.controller; }
  quorvin::mox::ui::Canvas_InGame& inGame() { return *m_Screens.inGame.screen; }
  quorvin::mox::ui::ValidationPresenter& validation() { return *m_Screens.inGame.validation; }

  // What the game controller does when the scene starts, with the record at `level`.
  void StartAt(int level) {
    quorvin::mox::data::DataManager::PlayerData().Level = level;
    flow().Initialize();
    SetupLevel(*quorvin::mox::data::DataManager::GetLevel(level));
    m_Driver->Step();
  }
  void SetupLevel(const quorvin::mox::data::Level& level, bool isBossLevel = false) {
    int index = quorvin::mox::data::DataManager::PlayerData().Level;
    flow().SetupLevel(level, false, isBossLevel, index < 2, index == 2);
  }

  // Slot `s` of dispenser row `r`.
  engine::ui::RectTransform& Slot(int r, int s) {
    engine::Transform& rows = inGame().m_IngredientsUI->transform();
    return *engine::ui::RectTransform::Of(rows.GetChild(r)->GetChild(s));
  }

  // A finger drags from `from` to `to` (screen pixels) in `frames` even steps, rests there for
  // `restFrames` and lets go.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames, int restFrames = 0, int pointerId = 0) {
    m_Driver->PressAt(from, pointerId);
    m_Driver->Step();
    for (int i = 1; i <= frames; ++i) {
      m_Driver->MoveTo(engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), pointerId);
      m_Driver->Step();
    }
    for (int i = 0; i < restFrames; ++i) m_Driver->Step();
    m_Driver->ReleaseAt(to, pointerId);
    m_Driver->Step();
  }

  // Messages of a type, those starting with `prefix` only.
  std::vector<std::string> Logged(engine::LogType type, const std::string& prefix = "") const {
    std::vector<std::string> out;
    for (const auto& m : m_Messages)
      if (m.type == type && m.text.starts_with(prefix)) out.push_back(m.text);
    return out;
  }

 private:
  static std::string FreshDir(const std::string& name) {
    std::string dir = ::testing::TempDir() + "/mox-screens-" + name;
    std::filesystem::remove_all(dir);
    return dir;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void Build() {
    engine::Scene& scene = m_Engine.scene();
    engine::Scene::BuildScope build(scene);
    engine::GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    auto& lens = camera->AddComponent<engine::Camera>();
    lens.SetOrthographicSize(9.6f);
    lens.SetBackgroundColor(engine::Color::FromHex(0xFFF3E0));

    engine::GameObject* catalog = scene.CreateGameObject("Catalog");
    auto& generator = catalog->AddComponent<quorvin::mox::data::LevelGenerator>();
    catalog->AddComponent<quorvin::mox::data::DataManager>(
        quorvin::mox::data::ContentLoader::Load(MOX_CONTENT_DIR), &generator);
    auto& localization =
        scene.CreateGameObject("Localization")->AddComponent<nimbrel::localization::LocalizationEngine>();
    localization.SetLocalizationCSV(ReadFile(std::string(MOX_CONTENT_DIR) + "/localization.csv"));
    localization.SetDebugLanguage(true, nimbrel::localization::LocalizationEngine::Language::ENG);
    scene.CreateGameObject("Sound")->AddComponent<nimbrel::sound::SoundEngine>(
        quorvin::mox::audio::MoxSoundEventEnumerator::Load(std::string(MOX_CONTENT_DIR) + "/sounds.json",
                                                           std::string(MOX_ASSET_DIR) + "/sounds"));
    auto& pimlo = scene.CreateGameObject("Pimlo")->AddComponent<quorvin::mox::publisher::PimloManager>();
    m_Screens = quorvin::mox::scene::ScreensBuilder::Build(nullptr, MOX_CONTENT_DIR);
    pimlo.m_mainHT = m_Screens.home.nativeAdArea;
    // Where the game's UI cup camera films the cup.
    engine::GameObject* cupPlace = scene.CreateGameObject("CupPlace");
    cupPlace->transform().SetPosition({0, -2.4f, 0});
    m_Screens.win.screen->m_InGameCup = &cupPlace->transform();
    m_Screens.lose.screen->m_InGameCup = &cupPlace->transform();
  }

  std::string m_Dir;
  engine::Engine m_Engine;
  engine::Renderer* m_Renderer = nullptr;
  std::unique_ptr<engine::ui::UiHeadlessDriver> m_Driver;
  quorvin::mox::scene::Screens m_Screens;
  std::vector<engine::LogMessage> m_Messages;
  engine::Subscription m_Log =
      engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) { m_Messages.push_back(m); });
};

}  // namespace mox_test
