/*
 * Creates the "UI" object in the current scene, has one builder after another hang its screen
 * below it, then connects the results. The black overlay comes first because its canvas supplies
 * the scale that the shared UiKit needs. The Screens struct collects what each builder returns,
 * and the later steps read from it, so a screen must be built before anything that refers to it.
 * The controller gets its pointers last.
 */
#include "scene/ScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scene/BlackFadeBuilder.h"
#include "scene/ChestRoomBuilder.h"
#include "scene/FlyOutBuilder.h"
#include "scene/MysteryCupBuilder.h"
#include "scene/NoticeBuilder.h"
#include "scene/RateScreenBuilder.h"
#include "scene/SettingsScreenBuilder.h"
#include "scene/SkinShopBuilder.h"
#include "scene/StarLevelPresentationBuilder.h"
#include "scene/StarLevelWinBuilder.h"
#include "scene/TutorialBuilder.h"
#include "scene/UiKit.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"

namespace quorvin::mox::scene {

Screens ScreensBuilder::Build(engine::Transform* parent, const std::string& contentFolder) {
  // There must be a current scene, as it is dereferenced at once.
  engine::Scene& scene = *engine::Scene::Current();
  // Lives until the return, so the whole tree is created and wired inside it.
  // SettingsScreenBuilder::Build opens a scope of its own within this one.
  engine::Scene::BuildScope build(scene);
  engine::GameObject& root = *scene.CreateGameObject("UI", parent);
  root.AddComponent<engine::ui::CanvasGroup>();
  Screens screens;
  screens.controller = &root.AddComponent<ui::UIController>();
  // This builder takes no kit, which lets it run before the kit exists. The scale is read from the
  // Canvas found from the overlay upwards, so the overlay has to stay under one.
  screens.blackOverlay = &BlackFadeBuilder::Build(root.transform());
  // Pictures are painted at the pixels a UI unit takes on this screen.
  float pixelsPerUnit = screens.blackOverlay->gameObject().GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
  UiKit kit(contentFolder, pixelsPerUnit);
  screens.inGame = InGameScreenBuilder::Build(root.transform(), kit);
  screens.home = HomeScreenBuilder::Build(root.transform(), kit);
  screens.starLevelPresentation = &StarLevelPresentationBuilder::Build(root.transform(), kit);
  screens.starLevelWin = &StarLevelWinBuilder::Build(root.transform(), kit);
  screens.chestRoom = &ChestRoomBuilder::Build(root.transform(), kit);
  screens.mysteryCup = &MysteryCupBuilder::Build(root.transform(), kit);
  screens.settingsMenu = &SettingsScreenBuilder::Build(root.transform(), kit);
  screens.rate = &RateScreenBuilder::Build(root.transform(), kit);
  screens.notices = &NoticeBuilder::Build(root.transform());
  screens.skinShop = SkinShopBuilder::Build(root.transform(), kit);
  screens.win = WinScreenBuilder::Build(root.transform(), kit);
  screens.lose = LoseScreenBuilder::Build(root.transform(), kit);
  // The lose screen uses the in-game screen's thumbnail generator, so both must be built by now.
  screens.lose.screen->m_OriginalThumbnail = screens.inGame.screen->m_ThumbnailGenerator;
  screens.flyOuts = &FlyOutBuilder::Build(root.transform(), kit);
  // Takes the finished in-game screen and skin shop, so it cannot move above them.
  screens.tutorial = &TutorialBuilder::Build(root.transform(), kit, screens.inGame, screens.skinShop);
  screens.tutorial->m_HomeScreen = &screens.home.screen->gameObject();
  // The controller is told of the screens it drives. The notices, fly-outs and tutorial are not
  // among them and reach the caller only through the returned struct.
  screens.controller->m_InGame = screens.inGame.screen;
  screens.controller->m_ValidationPresenter = screens.inGame.validation;
  screens.controller->m_SettingsMenu = screens.settingsMenu;
  screens.controller->m_Rate = screens.rate;
  screens.controller->m_Main = screens.home.screen;
  screens.controller->m_StarLevelPresentation = screens.starLevelPresentation;
  screens.controller->m_StarLevelWin = screens.starLevelWin;
  screens.controller->m_ChestRoom = screens.chestRoom;
  screens.controller->m_MysteryCup = screens.mysteryCup;
  screens.controller->m_Skins = screens.skinShop.screen;
  screens.controller->m_Win = screens.win.screen;
  screens.controller->m_Lose = screens.lose.screen;
  screens.controller->m_BlackOverlay = screens.blackOverlay;
  return screens;
}

}  // namespace quorvin::mox::scene
