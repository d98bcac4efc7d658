#pragma once
// The game scene's main objects, as the assembler wired them, for the program and the tests that
// drive it. Every pointer is owned by the scene.
namespace quorvin::mox {
class Conveyor;
class Cup;
class FluidDispenser;
class MainCamera;
class PowerupManager;
class UICupCamera;
}  // namespace quorvin::mox
namespace quorvin::mox::core {
class GameController;
}
namespace quorvin::mox::publisher {
class PimloManager;
}
namespace quorvin::mox::ui {
class Canvas_ChestRoom;
class Canvas_InGame;
class Canvas_Lose;
class Canvas_Main;
class Canvas_MysteryCup;
class Canvas_StarLevelPresentation;
class Canvas_StarLevelWin;
class Canvas_Rate;
class Canvas_SettingsMenu;
class Canvas_SkinMenu;
class Canvas_Win;
class UIController;
class ValidationPresenter;
}  // namespace quorvin::mox::ui

namespace quorvin::mox::scene {

struct GameScene {
  core::GameController* gameController = nullptr;
  ui::UIController* uiController = nullptr;
  ui::Canvas_InGame* inGame = nullptr;
  ui::ValidationPresenter* validationPresenter = nullptr;
  ui::Canvas_Main* home = nullptr;
  ui::Canvas_StarLevelPresentation* starLevelPresentation = nullptr;
  ui::Canvas_StarLevelWin* starLevelWin = nullptr;
  ui::Canvas_ChestRoom* chestRoom = nullptr;
  ui::Canvas_MysteryCup* mysteryCup = nullptr;
  ui::Canvas_SettingsMenu* settingsMenu = nullptr;
  ui::Canvas_Rate* rate = nullptr;
  ui::Canvas_SkinMenu* skinMenu = nullptr;
  ui::Canvas_Win* win = nullptr;
  ui::Canvas_Lose* lose = nullptr;
  Cup* cup = nullptr;
  FluidDispenser* dispenser = nullptr;
  Conveyor* conveyor = nullptr;
  PowerupManager* powerupManager = nullptr;
  MainCamera* mainCamera = nullptr;
  UICupCamera* uiCupCamera = nullptr;
  publisher::PimloManager* pimlo = nullptr;
};

}  // namespace quorvin::mox::scene
