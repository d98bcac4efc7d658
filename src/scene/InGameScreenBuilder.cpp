/*
 * Builds the play HUD under a given UI root and returns the parts that code outside the screen
 * needs. Build puts the screen component and the validation presenter on the same canvas, then
 * calls one helper per region; the helpers take their measures from InGameLayout and either store
 * pointers in those two components or return them for Build to pass on. Pieces that appear only at
 * certain moments are created here as well, but left inactive or at zero scale. The order of the
 * helpers matters where pieces overlap, and because Build reads the keys back from a field that
 * the top bar's helper fills.
 */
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
#include "scene/InGameLayout.h"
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

using L = InGameLayout;

// Number of pictures in the liquid's animation. More frames give finer steps but take more picture
// memory.
constexpr int LIQUID_FRAMES = 24;
constexpr Color SETTINGS_SLAB = Color::FromHex(0xE9D8C4);

// Makes the white, outlined caption of a button face. The text itself is looked up by textID
// through the LocalizedText component, so no literal wording appears here.
Label& ButtonText(engine::Transform& parent, const RectDef& rect, float fontSize, const char* textID, Color outline) {
  Label& label = UiKit::Text(parent, "Text",
                             {.rect = rect,
                              .fontSize = fontSize,
                              .role = FontRole::Bold,
                              .color = Palette::White,
                              .outlineColor = outline,
                              .outline = 4});
  label.gameObject().AddComponent<LocalizedText>(textID);
  return label;
}

// A ribbon with its slab: the level banners.
engine::GameObject& Ribbon(engine::Transform& parent, std::string name, Vec2 size, Color face, Color slab) {
  // The ribbon stretches over its parent and takes its extent from there; size.y only sets the
  // corner radius, 130 * 0.4 = 52 for the level banners.
  RectTransform& rt = UiKit::Stretch(parent, std::move(name));
  auto& ribbon = UiKit::Rounded(rt, face, size.y * 0.4f);
  ribbon.SetSlab(slab, UiKit::SLAB_DEPTH);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -10}, 18});
  ribbon.SetRaycastTarget(false);
  return rt.gameObject();
}

// Builds the normal and boss banners in the same place, the settings button and the chest keys,
// and stores them in the screen's fields. The keys' widget is later fetched through m_Keys, so
// this has to run before Build does that.
void BuildTopBar(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen) {
  constexpr Vec2 bannerSize = L::LEVEL_BANNER.size;
  RectTransform& normal = UiKit::Rect(safe, "TopBannerNormal", L::LEVEL_BANNER);
  screen.m_TopBannerNormal = &normal.gameObject();
  // Green and pink lie exactly over each other under a single level text. Both are left active
  // here; the screen gets a pointer to each so that they can be switched separately.
  screen.m_TopBannerGreen = &Ribbon(normal, "Green", bannerSize, Palette::BannerGreen, Palette::BannerGreenShadow);
  screen.m_TopBannerPink = &Ribbon(normal, "Pink", bannerSize, Palette::BannerPink, Palette::BannerPinkShadow);
  screen.m_LevelText = &UiKit::Text(normal, "LevelText",
                                    {.rect = {.size = bannerSize},
                                     .fontSize = L::LEVEL_TEXT_SIZE,
                                     .role = FontRole::Bold,
                                     .color = Palette::White,
                                     .outlineColor = Palette::Ink.WithAlpha(0.35f),
                                     .outline = 5});

  RectTransform& boss = UiKit::Rect(safe, "TopBannerBoss", L::BOSS_BANNER);
  screen.m_TopBannerBoss = &boss.gameObject();
  // bannerSize is the normal banner's, 500 wide, but the ribbon still covers the boss banner's
  // 540, as it stretches to its parent. Only the height is used, and that is 130 for both.
  Ribbon(boss, "Violet", bannerSize, Palette::Special, Palette::SpecialShadow);
  kit.Icon(boss, "Star", "ui/Star", L::BOSS_STAR_SIZE, L::BOSS_STAR);
  Label& caption = UiKit::Text(boss, "Caption",
                               {.rect = L::BOSS_CAPTION,
                                .fontSize = L::BOSS_CAPTION_SIZE,
                                .role = FontRole::Bold,
                                .color = Palette::White,
                                .outlineColor = Palette::SpecialShadow,
                                .outline = 4});
  caption.gameObject().AddComponent<LocalizedText>("UI/InGame/StarLevel");
  screen.m_BossLevelText = &UiKit::Text(boss, "BossLevelText",
                                        {.rect = L::BOSS_LEVEL_TEXT,
                                         .fontSize = L::BOSS_LEVEL_TEXT_SIZE,
                                         .role = FontRole::Bold,
                                         .color = Palette::Reward,
                                         .outlineColor = Palette::SpecialShadow,
                                         .outline = 5});
  // Hidden at first, since it shares the top bar's centre with the normal banner.
  boss.gameObject().SetActive(false);

  engine::ui::Button& settings = UiKit::TapButton(
      safe, "SettingsButton", {.rect = L::SETTINGS, .face = Palette::White, .slab = SETTINGS_SLAB, .radius = 52});
  kit.Icon(*settings.transform().GetChild(0), "Gear", "ui/Gear", L::GEAR_SIZE);
  screen.m_SettingsButton = &settings;

  // Only position and anchor are passed on; the widget's size is CounterBuilder's, which the
  // layout also uses to keep the right edge 40 from the safe area's.
  ui::ChestKeysWidget& keys = CounterBuilder::Keys(safe, L::KEYS.position, L::KEYS.anchor, kit);
  screen.m_Keys = &keys.gameObject();
}

// Builds the shop button with its skin count and "new" badge, and the hint button with its video
// badge. The shop uses PushButton, whose parts are returned by name, and gets its own component;
// the hint is a plain TapButton, handed to the screen directly.
void BuildShopAndHint(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen) {
  PushButtonParts shop =
      UiKit::PushButton(safe, "SkinAccessButton",
                        {.rect = L::SHOP, .face = Palette::Special, .slab = Palette::SpecialShadow, .radius = 68});
  kit.Icon(*shop.face, "Shop", "ui/Shop", L::SHOP_ICON_SIZE, L::SHOP_ICON);
  RectTransform& count = UiKit::Rect(*shop.face, "Count", L::SHOP_COUNT);
  // Radius 25 is half the box's height of 50, giving a pill. The badges below follow the same
  // rule: 26 for a height of 52, and 30 for the 60 square, which becomes a circle. Change a size
  // in the layout and its radius here together.
  UiKit::Rounded(count, Palette::White, 25).SetRaycastTarget(false);
  auto& access = shop.root->gameObject().AddComponent<ui::SkinAccessButton>();
  access.m_SkinCount = &UiKit::Text(count, "Label",
                                    {.rect = {.size = L::SHOP_COUNT.size},
                                     .fontSize = UiKit::SMALL_SIZE,
                                     .role = FontRole::Bold,
                                     .color = Palette::Ink});
  RectTransform& badge = UiKit::Rect(*shop.face, "New", L::SHOP_NEW);
  UiKit::Rounded(badge, Palette::Secondary, 26).SetRaycastTarget(false);
  Label& newText = UiKit::Text(badge, "Label",
                               {.rect = {.size = L::SHOP_NEW.size},
                                .fontSize = L::SHOP_NEW_TEXT_SIZE,
                                .role = FontRole::Bold,
                                .color = Palette::White});
  newText.gameObject().AddComponent<LocalizedText>("UI/InGame/New");
  // The access button gets the badge's object, not its label, so that pill and text show and hide
  // as one.
  access.m_NewNotification = &badge.gameObject();
  screen.m_SkinAccessButton = &access;

  engine::ui::Button& hint =
      UiKit::TapButton(safe, "HintButton",
                       {.rect = L::HINT_BUTTON, .face = Palette::Reward, .slab = Palette::RewardShadow, .radius = 48});
  // As with the settings button, the face is taken as the first child of what TapButton returns.
  engine::Transform& face = *hint.transform().GetChild(0);
  kit.Icon(face, "Bulb", "ui/Lightbulb", L::HINT_ICON_SIZE, L::HINT_ICON).SetColor(Color::FromHex(0xFFF6D8));
  ButtonText(face, L::HINT_TEXT, L::HINT_TEXT_SIZE, "UI/InGame/Hint", Palette::RewardShadow);
  RectTransform& video = UiKit::Rect(face, "Video", L::HINT_VIDEO);
  UiKit::Rounded(video, Palette::Secondary, 30).SetRaycastTarget(false);
  kit.Icon(video, "Icon", "ui/Video", L::HINT_VIDEO_ICON_SIZE);
  screen.m_hintButton = &hint;
}

// Builds one dispenser button: a scrolling liquid window and a solid piece, both in the face, so
// either kind of ingredient can be shown by the same button. index only goes into the object's
// name. The order of pieces is fixed: circle, square, ice cube.
ui::IngredientDispenserButton& BuildSlot(RectTransform& row, int index,
                                         const std::shared_ptr<const ui::FrameAnimation::Frames>& liquid,
                                         const engine::SpritePtr (&pieces)[3]) {
  PushButtonParts parts = UiKit::PushButton(row, "Slot" + std::to_string(index),
                                            {.rect = {.size = L::SLOT_SIZE},
                                             .face = Palette::White,
                                             .slab = Palette::Track,
                                             .radius = L::SLOT_SIZE.y * 0.4f});
  RectTransform& window = UiKit::Rect(*parts.face, "Window", L::WINDOW);
  UiKit::Rounded(window, Color::White().WithAlpha(0.3f), L::WINDOW_RADIUS).SetRaycastTarget(false);
  RectTransform& liquidRect = UiKit::Stretch(window, "Liquid");
  auto& water = liquidRect.gameObject().AddComponent<engine::ui::RawImage>();
  water.SetRaycastTarget(false);
  // Shows the first frame before the animation has run. This needs a list with at least one frame.
  water.SetTexture(liquid->front());
  // The frames are shared, not copied: each slot holds the same list through the shared pointer,
  // which also keeps it alive after BuildIngredients returns.
  liquidRect.gameObject().AddComponent<ui::FrameAnimation>().m_Frames = liquid;
  // No sprite is set on the piece here; the button receives the three candidates below.
  RectTransform& pieceRect = UiKit::Rect(*parts.face, "Piece", L::PIECE);
  auto& piece = pieceRect.gameObject().AddComponent<engine::ui::Image>();
  piece.SetRaycastTarget(false);

  auto& button = parts.root->gameObject().AddComponent<ui::IngredientDispenserButton>();
  button.m_Shadow = parts.slab;
  button.m_BackgroundTexture = parts.faceGraphic;
  button.m_ScrollingWaterTexture = &water;
  button.m_IngredientTexture = &piece;
  // These indexes must match the order in which BuildIngredients fills the array; a swap would
  // compile and show the wrong piece.
  button.m_SolidCircleSprite = pieces[0];
  button.m_SolidSquareSprite = pieces[1];
  button.m_IceCubeSprite = pieces[2];
  // Anchor and caption hang on the root, not in the face, as they belong to the slot's
  // surroundings. The anchor is 150 / 2 + 20 = 95 above the slot's centre.
  button.m_TutorialArrowAnchor = &UiKit::Rect(*parts.root, "ArrowAnchor", L::ARROW_ANCHOR);
  // Narrow enough to stay on screen above an edge button: long captions wrap.
  button.m_TutorialText = &UiKit::Text(*parts.root, "TutorialText",
                                       {.rect = {.size = L::TUTORIAL_TEXT},
                                        .fontSize = UiKit::BODY_SIZE,
                                        .role = FontRole::Bold,
                                        .color = Palette::White,
                                        .outlineColor = Palette::Ink,
                                        .outline = 6});
  // The caption starts hidden, so the slots are bare unless the tutorial shows it.
  button.m_TutorialText->gameObject().SetActive(false);
  return button;
}

// Builds the grid of dispenser buttons as a vertical group of horizontal rows. Liquid frames and
// piece sprites are made once and shared by the slots.
ui::IngredientsUI& BuildIngredients(RectTransform& safe, const UiKit& kit) {
  const RecipePictures& pictures = kit.Pictures();
  // Frames are made at the window's size, 214 x 100, and with its corner radius, so that the
  // liquid fits the rounded window without being stretched.
  auto liquid = pictures.LiquidFrames(L::WINDOW.size, L::WINDOW_RADIUS, LIQUID_FRAMES);
  constexpr float pieceSize = L::PIECE.size.y;
  const engine::SpritePtr pieces[3] = {pictures.SolidCircle(pieceSize), pictures.SolidSquare(pieceSize),
                                       pictures.IceCube(pieceSize)};
  // The width is three slots and two gaps: 3 * 300 + 2 * 24 = 948.
  const float width = L::INGREDIENTS.size.x;
  RectTransform& root = UiKit::Rect(safe, "IngredientsUI", L::INGREDIENTS);
  auto& rows = root.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  rows.SetChildAlignment(engine::ui::Alignment::LowerCenter);
  rows.SetSpacing(L::ROW_SPACING);
  // With forced expansion off, spare room is not shared out among the children, and the spacing
  // stays at 24.
  rows.SetChildForceExpand(Axis::Horizontal, false);
  rows.SetChildForceExpand(Axis::Vertical, false);
  for (int r = 0; r < ui::IngredientsUI::ROW_COUNT; ++r) {
    // The row is taller than a slot by the slab's depth, and its slots are aligned to the top,
    // which leaves that room under the buttons for their slabs.
    RectTransform& row =
        UiKit::Rect(root, "Row" + std::to_string(r), {.size = {width, L::SLOT_SIZE.y + UiKit::SLAB_DEPTH}});
    auto& slots = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    slots.SetChildAlignment(engine::ui::Alignment::UpperCenter);
    slots.SetSpacing(L::ROW_SPACING);
    slots.SetChildForceExpand(Axis::Horizontal, false);
    slots.SetChildForceExpand(Axis::Vertical, false);
    slots.SetUseChildScale(Axis::Horizontal, true);  // the ice cube's button grows into its place
    // The returned buttons are not collected: they can be reached only as children of the rows, so
    // the tree of root, row and slot has to keep its shape.
    for (int s = 0; s < ui::IngredientsUI::SLOTS_PER_ROW; ++s) BuildSlot(row, s, liquid, pieces);
  }
  return root.gameObject().AddComponent<ui::IngredientsUI>();
}

// Radius 80 on a 160 square makes the button round. The root is returned instead of being stored
// in the screen, as Build hands it to its caller.
RectTransform& BuildTrash(RectTransform& safe, const UiKit& kit) {
  PushButtonParts parts =
      UiKit::PushButton(safe, "TrashButton",
                        {.rect = L::TRASH, .face = Palette::Secondary, .slab = Palette::SecondaryShadow, .radius = 80});
  kit.Icon(*parts.face, "Icon", "ui/Trash", L::TRASH_ICON_SIZE);
  parts.root->gameObject().AddComponent<ui::TrashButton>();
  return *parts.root;
}

// Like the trash button, but with a caption beside its icon: the icon is centred 120 left of the
// face's centre and the text 42 right of it.
RectTransform& BuildValidate(RectTransform& safe, const UiKit& kit) {
  PushButtonParts parts =
      UiKit::PushButton(safe, "ValidationButton",
                        {.rect = L::VALIDATE, .face = Palette::Primary, .slab = Palette::PrimaryShadow, .radius = 64});
  kit.Icon(*parts.face, "Icon", "ui/Check", L::VALIDATE_ICON_SIZE, L::VALIDATE_ICON);
  ButtonText(*parts.face, L::VALIDATE_TEXT, L::VALIDATE_TEXT_SIZE, "UI/InGame/Validate", Palette::PrimaryShadow);
  parts.root->gameObject().AddComponent<ui::ValidationButton>();
  return *parts.root;
}

// Builds the recipe hint at full size and shrinks the whole panel, so its inner measures are
// unscaled. 1000 wide becomes 1000 * 0.54 = 540, and the layout's y uses the scaled height to
// leave 10 above the panel.
void BuildHintPanel(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen) {
  RectTransform& panel = UiKit::Rect(safe, "HintPanel", L::HINT_PANEL);
  panel.SetLocalScale({L::HINT_PANEL_SCALE, L::HINT_PANEL_SCALE, 1});
  // Opaque: the level banner and the machine lie under it.
  UiKit::Panel(panel).SetColor(Palette::White);
  // Up to three gauges stand in a column. The panel's top padding of 90 leaves room for the title.
  auto& columns =
      RecipeGaugeBuilder::Columns(panel, L::GAUGES_PER_COLUMN, L::GAUGE_SPACING, L::HINT_PANEL_PADDING, kit);
  Label& title = UiKit::Text(
      panel, "Title",
      {.rect = L::HINT_TITLE, .fontSize = L::HINT_TITLE_SIZE, .role = FontRole::Bold, .color = Palette::Ink});
  // The title is a child of the panel that holds the gauge columns. Ignoring layout keeps it at
  // its own place in the top padding instead of being arranged as one more column.
  title.gameObject().AddComponent<engine::ui::LayoutElement>().SetIgnoreLayout(true);
  title.gameObject().AddComponent<LocalizedText>("UI/InGame/HintTitle");
  screen.m_RecipeGaugeColumns = &columns;
  // Hidden until the hint is given, since it would cover the level banner.
  panel.gameObject().SetActive(false);
}

// Builds the rush hour banner, which takes no touches, so the controls under it stay usable.
void BuildRushHour(RectTransform& safe, ui::Canvas_InGame& screen) {
  RectTransform& banner = UiKit::Rect(safe, "RushHour", L::RUSH_HOUR);
  auto& face = UiKit::Rounded(banner, Palette::BannerPink, 76);
  face.SetSlab(Palette::BannerPinkShadow, 14);
  face.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  face.SetRaycastTarget(false);
  Label& text = UiKit::Text(banner, "Text",
                            {.rect = {.size = L::RUSH_HOUR_TEXT},
                             .fontSize = UiKit::TITLE_SIZE,
                             .role = FontRole::Bold,
                             .color = Palette::White,
                             .outlineColor = Palette::BannerPinkShadow,
                             .outline = 6});
  text.gameObject().AddComponent<LocalizedText>("UI/InGame/RushHour");
  // Hidden by zero scale rather than by deactivation: the object stays active, and scaling the
  // stored transform up is enough to reveal it.
  banner.SetLocalScale({0, 0, 0});
  screen.m_RushHour = &banner;
}

// Builds the dimmed overlay that presents the target drink large. It holds no picture of the
// drink, only an empty rect that marks where the thumbnail should stand and at what scale.
void BuildMatchThis(RectTransform& safe, ui::Canvas_InGame& screen) {
  RectTransform& overlay = UiKit::Stretch(safe, "MatchThis");
  overlay.SetOffsetMin({-1000, -1000});  // past the safe area's edges, over the whole screen
  overlay.SetOffsetMax({1000, 1000});
  // Unlike the banners' graphics, this one keeps its raycast target on, so the film can take
  // touches meant for the HUD beneath.
  overlay.gameObject().AddComponent<engine::ui::Image>().SetColor(Palette::Overlay);
  screen.m_MatchThis = &overlay.gameObject().AddComponent<engine::ui::CanvasGroup>();
  RectTransform& target = UiKit::Rect(overlay, "ThumbnailTarget", L::MATCH_THIS_THUMBNAIL);
  // The target has the card's size, so only scale differs from the thumbnail's resting state: from
  // 0.64 to 2.1, about 3.3 times as large.
  target.SetLocalScale({L::MATCH_THIS_SCALE, L::MATCH_THIS_SCALE, 1});
  screen.m_MatchThisThumbnailTransform = &target;
  Label& caption = UiKit::Text(overlay, "Caption",
                               {.rect = L::MATCH_THIS_CAPTION,
                                .fontSize = UiKit::TITLE_SIZE,
                                .role = FontRole::Bold,
                                .color = Palette::White,
                                .outlineColor = Palette::SpecialShadow,
                                .outline = 7});
  caption.gameObject().AddComponent<LocalizedText>("UI/InGame/MatchThis");
  screen.m_MatchThisText = RectTransform::Of(caption.gameObject());
  overlay.gameObject().SetActive(false);
}

// Builds the target drink's card and wires it to two components: the screen gets the generator,
// the presenter gets the card's transform and the mark stamped on it.
void BuildThumbnail(RectTransform& safe, const UiKit& kit, ui::Canvas_InGame& screen, ui::ValidationPresenter& result) {
  ui::LevelThumbnailGenerator& thumbnail =
      ThumbnailBuilder::Build(safe, "Thumbnail", L::THUMBNAIL.position, L::THUMBNAIL.anchor, kit);
  thumbnail.transform().SetLocalScale({L::THUMBNAIL_SCALE, L::THUMBNAIL_SCALE, 1});
  screen.m_ThumbnailGenerator = &thumbnail;
  result.m_RecipeThumbnail = &thumbnail.transform();
  // The mark is a child of the card, so it follows the card's moves and scale: 120 units show as
  // 120 * 0.64 = 76.8 at rest.
  engine::ui::Image& mark =
      kit.Icon(thumbnail.transform(), "ValidationMark", "ui/Check", L::VALIDATION_MARK_SIZE, L::VALIDATION_MARK);
  result.m_ThumbnailValidationMark = &mark;
  // The winning sprite is taken from the new icon while it still shows the tick; the losing one
  // has to be loaded separately, at the same size.
  result.m_WinCheckmark = mark.sprite();
  result.m_LoseCheckmark = kit.Sprite("ui/Close", L::VALIDATION_MARK_SIZE);
  mark.gameObject().SetActive(false);
}

// Builds the badge with the rank's emoji, text and mention. The parameter named screen is the
// validation presenter, not Canvas_InGame.
void BuildRankBadge(RectTransform& safe, const UiKit& kit, ui::ValidationPresenter& screen) {
  RectTransform& badge = UiKit::Rect(safe, "Rank", L::RANK);
  UiKit::Panel(badge).SetRaycastTarget(false);
  // No field is set for this group, so code that fades the badge has to get it from the badge's
  // object.
  badge.gameObject().AddComponent<engine::ui::CanvasGroup>();
  // The emoji's centre at 160 is just under the badge's top edge at 330 / 2 = 165, so about half
  // of it rises above the panel. The happy face is only the starting picture.
  screen.m_RankEmoji = &kit.Icon(badge, "Emoji", "emoji/EmojiHappy", L::RANK_EMOJI_SIZE, L::RANK_EMOJI);
  screen.m_RankText = &UiKit::Text(badge, "RankText",
                                   {.rect = L::RANK_TEXT,
                                    .fontSize = L::RANK_TEXT_SIZE,
                                    .role = FontRole::Bold,
                                    .color = Palette::Primary,
                                    .outlineColor = Palette::White,
                                    .outline = 6});
  screen.m_RankMention = &UiKit::Text(
      badge, "Mention",
      {.rect = L::RANK_MENTION, .fontSize = UiKit::BODY_SIZE, .role = FontRole::Medium, .color = Palette::Ink});
  screen.m_Rank = &badge;
  badge.gameObject().SetActive(false);
}

}  // namespace

InGameScreen InGameScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  // Covers the whole build, so creation handlers run against a screen whose fields are filled,
  // although both components are added before their parts exist.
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
  // m_Keys holds the game object, so the widget is fetched from it; BuildTopBar must have run, or
  // the pointer is not yet set.
  built.keys = screen.m_Keys->GetComponent<ui::ChestKeysWidget>();
  // Under the settings button, clear of the hint button below.
  built.coins = &CounterBuilder::Coins(safe, L::COINS.position, L::COINS.anchor, kit);
  BuildShopAndHint(safe, kit, screen);
  screen.m_IngredientsUI = &BuildIngredients(safe, kit);
  built.trashButton = &BuildTrash(safe, kit);
  built.validationButton = &BuildValidate(safe, kit);
  // The overlay is made before the thumbnail, so that the card can stand in front of the dimming,
  // and the hint panel after the top bar, whose banner it covers. Keep this order when adding
  // pieces.
  BuildRushHour(safe, screen);
  BuildMatchThis(safe, screen);
  BuildThumbnail(safe, kit, screen, result);
  BuildHintPanel(safe, kit, screen);
  BuildRankBadge(safe, kit, result);
  // The film is given no texture here; the caller gets the RawImage to supply the camera's
  // picture.
  RectTransform& film = UiKit::Rect(safe, "CupFilm", L::CUP_FILM);
  built.cupFilm = &film.gameObject().AddComponent<engine::ui::RawImage>();
  // Nearly transparent but not zero, because the film exists to keep that picture drawn.
  built.cupFilm->SetColor(Color::White().WithAlpha(0.02f));
  built.cupFilm->SetRaycastTarget(false);
  return built;
}

}  // namespace quorvin::mox::scene
