#pragma once

#include "gameplay/fwd.h"
#include "publisher/fwd.h"
#include "ui/fwd.h"
// The game scene's main objects, as the assembler wired them, for the program and the tests that
// drive it. Every pointer is owned by the scene.
namespace quorvin::mox::core {
class GameController;
}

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
