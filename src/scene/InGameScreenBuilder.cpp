#include "scene/InGameScreenBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/CounterBuilder.h"
#include "scene/Palette.h"
#include "scene/RecipeGaugeBuilder.h"
#include "scene/ThumbnailBuilder.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_InGame.h"
#include "ui/ChestKeysWidget.h"
#include "ui/FrameAnimation.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/IngredientsUI.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/SkinAccessButton.h"
#include "ui/TrashButton.h"
#include "ui/ValidationButton.h"
#include "ui/ValidationPresenter.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::Axis;
using engine::ui::Label;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;

namespace {

constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1}, CENTRE{0.5f, 0.5f};
constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM_CENTRE{0.5f, 0}, BOTTOM_RIGHT{1, 0};
constexpr float MARGIN = 40;
constexpr float BOTTOM = UiKit::BANNER_HEIGHT + 30;  // the banner stays while a level is played
constexpr float TOP_BAR_Y = -(30 + 65);  // centre of the top bar's row, from the top edge
constexpr Vec2 SLOT_SIZE{300, 150};
constexpr float ROW_SPACING = 24;
constexpr Vec2 WINDOW_SIZE{214, 100};
constexpr float PIECE_SIZE = 104;
constexpr int LIQUID_FRAMES = 24;
constexpr int GAUGES_PER_COLUMN = 3;
constexpr Vec2 HINT_PANEL_SIZE{1000, 90 + GAUGES_PER_COLUMN * RecipeGaugeBuilder::HEIGHT + 2 * 8 + 24};
constexpr Color SETTINGS_SLAB = Color::FromHex(0xE9D8C4);

Label& ButtonText(engine::Transform& parent, Vec2 size, Vec2 position, const char* textID, Color outline) {
  Label& label = UiKit::Text(parent, "Text", size, position, UiKit::BUTTON_TEXT_SIZE, FontRole::Bold, Palette::White,
                             outline, 4);
  label.gameObject().AddComponent<LocalizedText>(textID);
  return label;
}

// A ribbon with its slab: the level banners.
engine::GameObject& Ribbon(engine::Transform& parent, std::string name, Vec2 size, Color face, Color slab) {
  RectTransform& rt = UiKit::Stretch(parent, std::move(name));
  auto& ribbon = UiKit::Rounded(rt, face, size.y * 0.4f);
  ribbon.SetSlab(slab, UiKit::SLAB_DEPTH);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -10}, 18});
  ribbon.SetRaycastTarget(false);
  return rt.gameObject();
}

void BuildTopBar(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen) {
  constexpr Vec2 bannerSize{500, 130};
  RectTransform& normal = UiKit::Rect(safe, "TopBannerNormal", bannerSize, {0, TOP_BAR_Y}, TOP);
  screen.m_TopBannerNormal = &normal.gameObject();
  screen.m_TopBannerGreen = &Ribbon(normal, "Green", bannerSize, Palette::BannerGreen, Palette::BannerGreenShadow);
  screen.m_TopBannerPink = &Ribbon(normal, "Pink", bannerSize, Palette::BannerPink, Palette::BannerPinkShadow);
  screen.m_LevelText = &UiKit::Text(normal, "LevelText", bannerSize, {}, UiKit::BUTTON_TEXT_SIZE + 8, FontRole::Bold,
                                    Palette::White, Palette::Ink.WithAlpha(0.35f), 5);

  RectTransform& boss = UiKit::Rect(safe, "TopBannerBoss", bannerSize + Vec2{40, 0}, {0, TOP_BAR_Y}, TOP);
  screen.m_TopBannerBoss = &boss.gameObject();
  Ribbon(boss, "Violet", bannerSize, Palette::Special, Palette::SpecialShadow);
  kit.Icon(boss, "Star", "ui/Star", 80, {-212, 4});
  Label& caption = UiKit::Text(boss, "Caption", {300, 110}, {-14, 0}, UiKit::BUTTON_TEXT_SIZE - 8, FontRole::Bold,
                               Palette::White, Palette::SpecialShadow, 4);
  caption.gameObject().AddComponent<LocalizedText>("UI/InGame/StarLevel");
  screen.m_BossLevelText = &UiKit::Text(boss, "BossLevelText", {110, 110}, {172, 0}, UiKit::BUTTON_TEXT_SIZE + 4,
                                        FontRole::Bold, Palette::Reward, Palette::SpecialShadow, 5);
  boss.gameObject().SetActive(false);

  engine::ui::Button& settings =
      UiKit::TapButton(safe, "SettingsButton", {130, 130}, {MARGIN + 65, TOP_BAR_Y}, TOP_LEFT, Palette::White,
                       SETTINGS_SLAB, 52);
  kit.Icon(*settings.transform().GetChild(0), "Gear", "ui/Gear", 84);
  screen.m_SettingsButton = &settings;

  ui::ChestKeysWidget& keys =
      CounterBuilder::Keys(safe, {-(MARGIN + CounterBuilder::KEYS_SIZE.x / 2), TOP_BAR_Y}, TOP_RIGHT, kit);
  screen.m_Keys = &keys.gameObject();
}

void BuildShopAndHint(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen) {
  PushButtonParts shop = UiKit::PushButton(safe, "SkinAccessButton", {170, 170}, {MARGIN + 85, -515}, TOP_LEFT,
                                           Palette::Special, Palette::SpecialShadow, 68);
  kit.Icon(*shop.face, "Shop", "ui/Shop", 100, {0, 16});
  RectTransform& count = UiKit::Rect(*shop.face, "Count", {124, 50}, {0, -56});
  UiKit::Rounded(count, Palette::White, 25).SetRaycastTarget(false);
  auto& access = shop.root->gameObject().AddComponent<ui::SkinAccessButton>();
  access.m_SkinCount = &UiKit::Text(count, "Label", {124, 50}, {}, UiKit::SMALL_SIZE, FontRole::Bold, Palette::Ink);
  RectTransform& badge = UiKit::Rect(*shop.face, "New", {130, 52}, {70, 82});
  UiKit::Rounded(badge, Palette::Secondary, 26).SetRaycastTarget(false);
  Label& newText = UiKit::Text(badge, "Label", {130, 52}, {}, 32, FontRole::Bold, Palette::White);
  newText.gameObject().AddComponent<LocalizedText>("UI/InGame/New");
  access.m_NewNotification = &badge.gameObject();
  screen.m_SkinAccessButton = &access;

  engine::ui::Button& hint = UiKit::TapButton(safe, "HintButton", {230, 120}, {MARGIN + 115, -335}, TOP_LEFT,
                                              Palette::Reward, Palette::RewardShadow, 48);
  engine::Transform& face = *hint.transform().GetChild(0);
  kit.Icon(face, "Bulb", "ui/Lightbulb", 78, {-62, 2}).SetColor(Color::FromHex(0xFFF6D8));
  ButtonText(face, {130, 100}, {38, 0}, "UI/InGame/Hint", Palette::RewardShadow);
  RectTransform& video = UiKit::Rect(face, "Video", {60, 60}, {104, 52});
  UiKit::Rounded(video, Palette::Secondary, 30).SetRaycastTarget(false);
  kit.Icon(video, "Icon", "ui/Video", 40);
  screen.m_hintButton = &hint;
}

ui::IngredientDispenserButton& BuildSlot(RectTransform& row, int index,
                                         const std::shared_ptr<const ui::FrameAnimation::Frames>& liquid,
                                         const engine::SpritePtr (&pieces)[3]) {
  PushButtonParts parts = UiKit::PushButton(row, "Slot" + std::to_string(index), SLOT_SIZE, {}, CENTRE,
                                            Palette::White, Palette::Track, SLOT_SIZE.y * 0.4f);
  RectTransform& window = UiKit::Rect(*parts.face, "Window", WINDOW_SIZE, {0, 2});
  UiKit::Rounded(window, Color::White().WithAlpha(0.3f), 44).SetRaycastTarget(false);
  RectTransform& liquidRect = UiKit::Stretch(window, "Liquid");
  auto& water = liquidRect.gameObject().AddComponent<engine::ui::RawImage>();
  water.SetRaycastTarget(false);
  water.SetTexture(liquid->front());
  liquidRect.gameObject().AddComponent<ui::FrameAnimation>().m_Frames = liquid;
  RectTransform& pieceRect = UiKit::Rect(*parts.face, "Piece", {PIECE_SIZE, PIECE_SIZE}, {0, 2});
  auto& piece = pieceRect.gameObject().AddComponent<engine::ui::Image>();
  piece.SetRaycastTarget(false);

  auto& button = parts.root->gameObject().AddComponent<ui::IngredientDispenserButton>();
  button.m_Shadow = parts.slab;
  button.m_BackgroundTexture = parts.faceGraphic;
  button.m_ScrollingWaterTexture = &water;
  button.m_IngredientTexture = &piece;
  button.m_SolidCircleSprite = pieces[0];
  button.m_SolidSquareSprite = pieces[1];
  button.m_IceCubeSprite = pieces[2];
  button.m_TutorialArrowAnchor = &UiKit::Rect(*parts.root, "ArrowAnchor", {10, 10}, {0, SLOT_SIZE.y / 2 + 20});
  // Narrow enough to stay on screen above an edge button: long captions wrap.
  button.m_TutorialText = &UiKit::Text(*parts.root, "TutorialText", {SLOT_SIZE.x + 40, 130}, {}, UiKit::BODY_SIZE,
                                       FontRole::Bold, Palette::White, Palette::Ink, 6);
  button.m_TutorialText->gameObject().SetActive(false);
  return button;
}

ui::IngredientsUI& BuildIngredients(RectTransform& safe, const UiKit& kit) {
  const RecipePictures& pictures = kit.Pictures();
  auto liquid = pictures.LiquidFrames(WINDOW_SIZE, 44, LIQUID_FRAMES);
  const engine::SpritePtr pieces[3] = {pictures.SolidCircle(PIECE_SIZE), pictures.SolidSquare(PIECE_SIZE),
                                       pictures.IceCube(PIECE_SIZE)};
  float width = 3 * SLOT_SIZE.x + 2 * ROW_SPACING;
  float height = 2 * (SLOT_SIZE.y + UiKit::SLAB_DEPTH) + ROW_SPACING;
  RectTransform& root = UiKit::Rect(safe, "IngredientsUI", {width, height}, {0, BOTTOM + height / 2}, BOTTOM_CENTRE);
  auto& rows = root.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  rows.SetChildAlignment(engine::ui::Alignment::LowerCenter);
  rows.SetSpacing(ROW_SPACING);
  rows.SetChildForceExpand(Axis::Horizontal, false);
  rows.SetChildForceExpand(Axis::Vertical, false);
  for (int r = 0; r < ui::IngredientsUI::ROW_COUNT; ++r) {
    RectTransform& row = UiKit::Rect(root, "Row" + std::to_string(r), {width, SLOT_SIZE.y + UiKit::SLAB_DEPTH});
    auto& slots = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    slots.SetChildAlignment(engine::ui::Alignment::UpperCenter);
    slots.SetSpacing(ROW_SPACING);
    slots.SetChildForceExpand(Axis::Horizontal, false);
    slots.SetChildForceExpand(Axis::Vertical, false);
    slots.SetUseChildScale(Axis::Horizontal, true);  // the ice cube's button grows into its place
    for (int s = 0; s < ui::IngredientsUI::SLOTS_PER_ROW; ++s) BuildSlot(row, s, liquid, pieces);
  }
  return root.gameObject().AddComponent<ui::IngredientsUI>();
}

RectTransform& BuildTrash(RectTransform& safe, const UiKit& kit, float y) {
  PushButtonParts parts = UiKit::PushButton(safe, "TrashButton", {160, 160}, {MARGIN + 80, y}, BOTTOM_LEFT,
                                            Palette::Secondary, Palette::SecondaryShadow, 80);
  kit.Icon(*parts.face, "Icon", "ui/Trash", 104);
  parts.root->gameObject().AddComponent<ui::TrashButton>();
  return *parts.root;
}

RectTransform& BuildValidate(RectTransform& safe, const UiKit& kit, float y) {
  PushButtonParts parts = UiKit::PushButton(safe, "ValidationButton", {320, 160}, {-(MARGIN + 160), y}, BOTTOM_RIGHT,
                                            Palette::Primary, Palette::PrimaryShadow, 64);
  kit.Icon(*parts.face, "Icon", "ui/Check", 96, {-92, 0});
  ButtonText(*parts.face, {200, 120}, {48, 0}, "UI/InGame/Validate", Palette::PrimaryShadow);
  parts.root->gameObject().AddComponent<ui::ValidationButton>();
  return *parts.root;
}

void BuildHintPanel(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen) {
  RectTransform& panel = UiKit::Rect(safe, "HintPanel", HINT_PANEL_SIZE, {0, -(196 + HINT_PANEL_SIZE.y / 2)}, TOP);
  // Opaque: the thumbnail and the hint button lie right under it.
  UiKit::Panel(panel).SetColor(Palette::White);
  auto& columns = RecipeGaugeBuilder::Columns(panel, GAUGES_PER_COLUMN, {100, 140, 90, 24}, kit);
  Label& title = UiKit::Text(panel, "Title", {HINT_PANEL_SIZE.x, 80}, {0, HINT_PANEL_SIZE.y / 2 - 50}, 60,
                             FontRole::Bold, Palette::Ink);
  title.gameObject().AddComponent<engine::ui::LayoutElement>().SetIgnoreLayout(true);
  title.gameObject().AddComponent<LocalizedText>("UI/InGame/HintTitle");
  screen.m_RecipeGaugeColumns = &columns;
  panel.gameObject().SetActive(false);
}

void BuildRushHour(RectTransform& safe, ui::Canvas_InGame& screen) {
  RectTransform& banner = UiKit::Rect(safe, "RushHour", {820, 190}, {0, 250}, CENTRE);
  auto& face = UiKit::Rounded(banner, Palette::BannerPink, 76);
  face.SetSlab(Palette::BannerPinkShadow, 14);
  face.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  face.SetRaycastTarget(false);
  Label& text = UiKit::Text(banner, "Text", {800, 170}, {}, UiKit::TITLE_SIZE, FontRole::Bold, Palette::White,
                            Palette::BannerPinkShadow, 6);
  text.gameObject().AddComponent<LocalizedText>("UI/InGame/RushHour");
  banner.SetLocalScale({0, 0, 0});
  screen.m_RushHour = &banner;
}

void BuildMatchThis(RectTransform& safe, ui::Canvas_InGame& screen) {
  RectTransform& overlay = UiKit::Stretch(safe, "MatchThis");
  overlay.SetOffsetMin({-1000, -1000});  // past the safe area's edges, over the whole screen
  overlay.SetOffsetMax({1000, 1000});
  overlay.gameObject().AddComponent<engine::ui::Image>().SetColor(Palette::Overlay);
  screen.m_MatchThis = &overlay.gameObject().AddComponent<engine::ui::CanvasGroup>();
  RectTransform& target = UiKit::Rect(overlay, "ThumbnailTarget", ThumbnailBuilder::CARD_SIZE, {0, 190});
  target.SetLocalScale({2.1f, 2.1f, 1});
  screen.m_MatchThisThumbnailTransform = &target;
  Label& caption = UiKit::Text(overlay, "Caption", {1000, 150}, {0, -260}, UiKit::TITLE_SIZE, FontRole::Bold,
                               Palette::White, Palette::SpecialShadow, 7);
  caption.gameObject().AddComponent<LocalizedText>("UI/InGame/MatchThis");
  screen.m_MatchThisText = RectTransform::Of(caption.gameObject());
  overlay.gameObject().SetActive(false);
}

void BuildThumbnail(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen, ui::ValidationPresenter& result) {
  Vec2 card = ThumbnailBuilder::CARD_SIZE;
  ui::LevelThumbnailGenerator& thumbnail =
      ThumbnailBuilder::Build(safe, "Thumbnail", {-(MARGIN + card.x / 2), -(200 + card.y / 2)}, TOP_RIGHT, kit);
  screen.m_ThumbnailGenerator = &thumbnail;
  result.m_RecipeThumbnail = &thumbnail.transform();
  engine::ui::Image& mark = kit.Icon(thumbnail.transform(), "ValidationMark", "ui/Check", 120,
                                     {card.x / 2 - 24, card.y / 2 - 24});
  result.m_ThumbnailValidationMark = &mark;
  result.m_WinCheckmark = mark.sprite();
  result.m_LoseCheckmark = kit.Sprite("ui/Close", 120);
  mark.gameObject().SetActive(false);
}

void BuildRankBadge(RectTransform& safe, const UiKit& kit, ui::ValidationPresenter& screen) {
  RectTransform& badge = UiKit::Rect(safe, "Rank", {460, 330}, {0, 180}, CENTRE);
  UiKit::Panel(badge).SetRaycastTarget(false);
  badge.gameObject().AddComponent<engine::ui::CanvasGroup>();
  screen.m_RankEmoji = &kit.Icon(badge, "Emoji", "emoji/EmojiHappy", 140, {0, 160});
  screen.m_RankText = &UiKit::Text(badge, "RankText", {440, 110}, {0, 20}, UiKit::TITLE_SIZE - 8, FontRole::Bold,
                                   Palette::Primary, Palette::White, 6);
  screen.m_RankMention = &UiKit::Text(badge, "Mention", {430, 90}, {0, -90}, UiKit::BODY_SIZE, FontRole::Medium,
                                      Palette::Ink);
  screen.m_Rank = &badge;
  badge.gameObject().SetActive(false);
}

}  // namespace

InGameScreen InGameScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_InGame", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_InGame>();
  auto& result = canvas.gameObject().AddComponent<ui::ValidationPresenter>();
  result.m_ContentFolder = kit.ContentFolder();
  RectTransform& safe = UiKit::SafeArea(canvas);

  InGameScreen built;
  built.screen = &screen;
  built.validation = &result;
  BuildTopBar(safe, kit, screen);
  built.keys = screen.m_Keys->GetComponent<ui::ChestKeysWidget>();
  // Under the settings button, clear of the hint button below.
  built.coins = &CounterBuilder::Coins(safe, {MARGIN + CounterBuilder::COINS_SIZE.x / 2, -222}, TOP_LEFT, kit);
  BuildShopAndHint(safe, kit, screen);
  screen.m_IngredientsUI = &BuildIngredients(safe, kit);
  float actionsY = BOTTOM + 2 * (SLOT_SIZE.y + UiKit::SLAB_DEPTH) + ROW_SPACING + 40 + 80;
  built.trashButton = &BuildTrash(safe, kit, actionsY);
  built.validationButton = &BuildValidate(safe, kit, actionsY);
  BuildRushHour(safe, screen);
  BuildMatchThis(safe, screen);
  BuildThumbnail(safe, kit, screen, result);
  BuildHintPanel(safe, kit, screen);
  BuildRankBadge(safe, kit, result);
  RectTransform& film = UiKit::Rect(safe, "CupFilm", {4, 4}, {2, 2}, BOTTOM_LEFT);
  built.cupFilm = &film.gameObject().AddComponent<engine::ui::RawImage>();
  built.cupFilm->SetColor(Color::White().WithAlpha(0.02f));
  built.cupFilm->SetRaycastTarget(false);
  return built;
}

}  // namespace quorvin::mox::scene
