/*
 * Gives names without definitions, enough for a header to hold pointers to these classes, as
 * UIController.h does with its screens. Code that calls their members or creates them must include
 * the full header, as UIController.cpp does.
 */
#pragma once
// The ui classes that headers name without needing their definition.

namespace quorvin::mox::ui {
class BackKeyStack;
class Canvas_ChestRoom;
class Canvas_InGame;
class Canvas_Lose;
class Canvas_Main;
class Canvas_MysteryCup;
class Canvas_Rate;
class Canvas_SettingsMenu;
class Canvas_SkinMenu;
class Canvas_StarLevelPresentation;
class Canvas_StarLevelWin;
class Canvas_Win;
class ChestKeysWidget;
class ChestRoomButton;
class ErrorDisplayer;
class ImageSpawner;
class IngredientsUI;
class LevelThumbnailGenerator;
class LoseRecipeGauge;
class MoneyWidget;
class PointerUpDownButton;
class SettingsItem;
class SkinAccessButton;
class SkinButton;
class SkinPage;
class SkinScrollRect;
class StarRewardProgression;
class StarWidgetCircle;
class TutorialManager;
class UIController;
class UnlockSkinButton;
class ValidationPresenter;
}  // namespace quorvin::mox::ui
