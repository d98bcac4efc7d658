#pragma once
// A headless engine as the play scene has it: physics, tweens, drawing (540 x 960 pixels) and the UI, the
// catalog with the shipped content, a silent sound engine, and a data folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/DataManager.h"
#include "data/LevelGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "tests/data/support/CatalogScene.h"
#include "toolkit/sound/SoundEngine.h"

namespace mox_test {

// A fresh folder for one engine's preferences, removed with it.
class DataFolder final {
 public:
  DataFolder() {
    static int count = 0;
    m_Path = std::filesystem::path(::testing::TempDir()) /
             ("mox-gameplay-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(m_Path);
  }
  ~DataFolder() { std::filesystem::remove_all(m_Path); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  std::string String() const { return m_Path.string(); }

 private:
  std::filesystem::path m_Path;
};

class PlayEngine : public ::testing::Test {
 protected:
  static constexpr int WIDTH = 540;
  static constexpr int HEIGHT = 960;

  PlayEngine() {
    engine::Screen::SetSize(WIDTH, HEIGHT);
    {
      engine::Scene::BuildScope build(scene);
      engine::GameObject* catalog = scene.CreateGameObject("Catalog");
      auto& generator = catalog->AddComponent<quorvin::mox::data::LevelGenerator>();
      catalog->AddComponent<quorvin::mox::data::DataManager>(CatalogScene::Shipped(), &generator);
      scene.CreateGameObject("Sound")->AddComponent<nimbrel::sound::SoundEngine>();
    }
    // No sound table here: the events would find no clips.
    nimbrel::sound::SoundEngine::EnableSound(false);
  }

  quorvin::mox::data::PlayerData& Record() { return quorvin::mox::data::DataManager::PlayerData(); }
  void Frame() { driver.Step(); }

  DataFolder data;  // outlives the engine, whose preferences live there
  engine::Engine engine{{data.String()}};
  engine::Physics2D& physics = engine.AddSubsystem<engine::Physics2D>();
  engine::TweenManager& tweens = engine.AddSubsystem<engine::TweenManager>(engine::TweenCapacity{500, 50});
  engine::Renderer& renderer = engine.AddSubsystem<engine::Renderer>(engine::RendererDef{nullptr, WIDTH, HEIGHT});
  engine::ui::UiSystem& ui = engine.AddSubsystem<engine::ui::UiSystem>();
  engine::Scene& scene = engine.scene();
  engine::HeadlessDriver driver{engine};  // 60 frames a second
};

}  // namespace mox_test
