#pragma once
#include <string>

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/HomeScreenBuilder.h"
#include "scene/InGameScreenBuilder.h"
#include "scene/LoseScreenBuilder.h"
#include "scene/SkinShopBuilder.h"
#include "scene/WinScreenBuilder.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Every screen built so far, under the object that carries the screen flow.
struct Screens {
  ui::UIController* controller = nullptr;  // its UI cup camera is the scene's to wire
  InGameScreen inGame;
  HomeScreen home;
  ui::Canvas_StarLevelPresentation* starLevelPresentation = nullptr;
  ui::Canvas_StarLevelWin* starLevelWin = nullptr;
  ui::Canvas_ChestRoom* chestRoom = nullptr;
  ui::Canvas_MysteryCup* mysteryCup = nullptr;
  ui::Canvas_SettingsMenu* settingsMenu = nullptr;
  ui::Canvas_Rate* rate = nullptr;
  ui::ErrorDisplayer* notices = nullptr;
  SkinShop skinShop;
  WinScreen win;
  LoseScreen lose;
  ui::ImageSpawner* flyOuts = nullptr;
  ui::TutorialManager* tutorial = nullptr;
  engine::ui::Image* blackOverlay = nullptr;
};

// Builds the screen flow's object with its input-blocking group, and the screens below it, with
// the flow's references to them wired. Pictures come from `contentFolder`.
class ScreensBuilder final {
 public:
  static Screens Build(engine::Transform* parent, const std::string& contentFolder);
};

}  // namespace quorvin::mox::scene
