#pragma once
// The play scene's gameplay objects as the game builds them, headless, beside the managers they
// call (catalog, sound engine on the game's sound table) and the engine's physics, tweens and
// silent audio. The level is set up as the game controller does it; tests then press and release
// what the in-game screen's buttons press and release.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/MoxSoundEventEnumerator.h"
#include "data/Content.h"
#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/IngredientFluid.h"
#include "data/LevelGenerator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Conveyor.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/FluidHolder.h"
#include "gameplay/InGameIngredient.h"
#include "scene/GameLayers.h"
#include "scene/GameplayBuilder.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/TrashButton.h"
#include "ui/ValidationPresenter.h"

namespace mox_test {

namespace mox = quorvin::mox;
namespace data = quorvin::mox::data;

class GameplayWorld {
 public:
  // The shipped catalog, plus "Water": a fluid poured at the dispenser's plain rate (the shipped
  // fluids pour twice as fast).
  static data::Content ShippedWithWater() {
    data::Content content = data::ContentLoader::Load(MOX_CONTENT_DIR);
    auto water = std::make_unique<data::IngredientFluid>();
    water->name = "Water";
    water->InGameTemplate = "FluidPiece";
    water->IngredientColor = engine::Color::FromHex(0x9AD8F5);
    content.AllIngredients.push_back(std::move(water));
    return content;
  }

  explicit GameplayWorld(data::Content content = ShippedWithWater()) {
    engine::Random::InitState(1);  // the same spread of pieces whatever ran before
    {
      engine::Scene::BuildScope build(engine.scene());
      engine::GameObject* managers = engine.scene().CreateGameObject("Managers");
      auto& generator = managers->AddComponent<data::LevelGenerator>();
      managers->AddComponent<data::DataManager>(std::move(content), &generator);
      managers->AddComponent<nimbrel::sound::SoundEngine>(mox::audio::MoxSoundEventEnumerator::Load(
          std::string(MOX_CONTENT_DIR) + "/sounds.json", std::string(MOX_ASSET_DIR) + "/sounds"));
      objects = mox::scene::GameplayBuilder::Build(engine.scene(), physics, MOX_CONTENT_DIR);
    }
    dispensed = mox::FluidDispenser::OnIngredientDispensed.Subscribe(
        [this] { dispenseTimes.push_back(engine::Time::GameTime()); });
  }
  ~GameplayWorld() {
    engine.prefs().WaitForWrites();  // a save under way must not land in a removed folder
    std::filesystem::remove_all(dataDir);
  }
  GameplayWorld(const GameplayWorld&) = delete;
  GameplayWorld& operator=(const GameplayWorld&) = delete;

  mox::Cup& cup() { return *objects.cup; }
  mox::FluidHolder& holder() { return objects.cup->FluidHolder(); }
  mox::FluidDispenser& dispenser() { return *objects.dispenser; }
  mox::Conveyor& conveyor() { return *objects.conveyor; }

  // What the game controller does when it sets up a level.
  void SetupLevel(bool isBossLevel, float speedFactor = 1) {
    dispenser().SetupLevel(isBossLevel);
    cup().SetupLevel(isBossLevel);
    conveyor().Setup(isBossLevel);
    conveyor().SetSpeedFactor(speedFactor);
  }

  static const data::Ingredient& Ingredient(const std::string& name) {
    for (const auto& i : data::DataManager::AllIngredients())
      if (i->name == name) return *i;
    throw std::out_of_range("no ingredient " + name);
  }

  // What the in-game screen's buttons raise.
  static void Press(const data::Ingredient& ingredient) {
    mox::ui::IngredientDispenserButton::OnIngredientDispenseIntent.Raise(ingredient);
  }
  static void Release() { mox::ui::IngredientDispenserButton::OnIngredientStopDispenseIntent.Raise(); }
  static void PressTrash() { mox::ui::TrashButton::OnTrashIntent.Raise(); }
  static void ReleaseTrash() { mox::ui::TrashButton::OnStopTrashIntent.Raise(); }

  // Holds the ingredient's button until `pieces` more pieces were made, then releases it.
  void Pour(const data::Ingredient& ingredient, int pieces) {
    const std::size_t goal = dispenseTimes.size() + static_cast<std::size_t>(pieces);
    Press(ingredient);
    driver.StepUntil([&] { return dispenseTimes.size() >= goal; }, 60 * 60);
    Release();
    ASSERT_EQ(dispenseTimes.size(), goal) << "one frame made more pieces than asked for";
  }
  // Lets the pieces come to rest.
  void Settle(float seconds = 2) { driver.StepSeconds(seconds); }

  // The pieces in play: the dispenser's children and the frozen ones in the holder.
  int LivePieces() {
    int n = 0;
    for (auto* piece : engine.scene().FindObjectsOfType<mox::InGameIngredient>())
      n += !piece->gameObject().IsDestroying();
    return n;
  }
  // Pieces whose centre lies inside the holder's trigger.
  int PiecesCentredInCup() {
    int n = 0;
    for (auto* piece : engine.scene().FindObjectsOfType<mox::InGameIngredient>()) {
      auto* hit = physics.OverlapPoint(piece->transform().position().xy(), 1u << mox::scene::GameLayers::CUP);
      n += hit && hit->GetComponent<mox::FluidHolder>();
    }
    return n;
  }
  int HolderCount() { return static_cast<int>(holder().IngredientsInCup().size()); }

  // Minimal stand-ins for the in-game screen's thumbnail, rank display and verdict mark, shown by
  // a presenter that follows the cup's beats.
  struct Screen {
    engine::ui::RectTransform* thumbnail;
    engine::ui::RectTransform* rank;
    engine::ui::CanvasGroup* rankGroup;
    engine::ui::Image* mark;
  };
  Screen AttachScreen() {
    engine::Scene::BuildScope build(engine.scene());
    auto& root = engine::ui::RectTransform::Create("InGame");
    Screen s{&engine::ui::RectTransform::Create("Thumbnail", &root), &engine::ui::RectTransform::Create("Rank", &root),
             nullptr, nullptr};
    s.rankGroup = &s.rank->gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& mark = engine::ui::RectTransform::Create("ValidationMark", s.thumbnail);
    s.mark = &mark.gameObject().AddComponent<engine::ui::Image>();
    s.rank->gameObject().SetActive(false);
    mark.gameObject().SetActive(false);
    auto& presenter = root.gameObject().AddComponent<mox::ui::ValidationPresenter>();
    presenter.m_Rank = s.rank;
    presenter.m_RecipeThumbnail = s.thumbnail;
    presenter.m_ThumbnailValidationMark = s.mark;
    return s;
  }

  // One folder per world: CTest runs the tests of several builds side by side.
  static std::string FreshDir() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterized tests are named "Case/0"
    return ::testing::TempDir() + "/mox-gameplay-" + std::to_string(::getpid()) + "-" + name;
  }
  std::string dataDir = FreshDir();
  engine::Engine engine{{dataDir}};
  engine::Physics2D& physics = engine.AddSubsystem<engine::Physics2D>();
  engine::TweenManager& tweens = engine.AddSubsystem<engine::TweenManager>();
  engine::AudioSystem& audio = engine.AddSubsystem<engine::AudioSystem>(engine::AudioSystemDef{true});
  engine::HeadlessDriver driver{engine};
  mox::scene::GameplayObjects objects;
  std::vector<double> dispenseTimes;  // game time of every piece made
  engine::Subscription dispensed;
};

}  // namespace mox_test
