#include "scene/SkinShopBuilder.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "data/BaseSkin.h"
#include "data/SkinUnlockMethod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinButton.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"
#include "ui/UnlockSkinButton.h"

namespace quorvin::mox::scene {

using data::SkinUnlockMethod;
using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::Label;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;

namespace {

constexpr Vec2 TOP{0.5f, 1}, BOTTOM{0.5f, 0};
constexpr float PANEL_WIDTH = 1000;
constexpr float PANEL_HEIGHT = 1600;
// The bottom native ad's strip (170) and a gap stay clear; the panel is centred above it.
constexpr float ROOM_BOTTOM = 190;
constexpr float ROOM_TOP_MARGIN = 20;
constexpr float ROLL_TOP = 190;
constexpr Vec2 PAGE_SIZE{PANEL_WIDTH, 1260};
constexpr float TILE = 270;
constexpr float TILE_SPACING = 30;
constexpr float TILE_BORDER = 10;
constexpr float PICTURE = 190;
constexpr float GRID_TOP = 20;
constexpr float INSTRUCTION_Y = -(GRID_TOP + 3 * TILE + 2 * TILE_SPACING + 90);
constexpr Vec2 UNLOCK_SIZE{600, 170};
constexpr float DOT = 28;

constexpr Color TILE_FRAME = Palette::Track;
constexpr Color TILE_FACE = Color::FromHex(0xFFF8EE);

struct PageDef {
  SkinUnlockMethod method;
  const char* instruction;
};
constexpr PageDef PAGES[] = {
    {SkinUnlockMethod::RouletteCheap, "UI/Shop/InstructionCoins"},
    {SkinUnlockMethod::RouletteExpensive, "UI/Shop/InstructionCoins"},
    {SkinUnlockMethod::RouletteRewarded, "UI/Shop/InstructionAd"},
    {SkinUnlockMethod::StarLevels, "UI/Shop/InstructionStarLevels"},
    {SkinUnlockMethod::ChestRoom, "UI/Shop/InstructionChestRoom"},
    {SkinUnlockMethod::MysteryBox, "UI/Shop/InstructionMysteryCup"},
    {SkinUnlockMethod::MysteryBoxPlus, "UI/Shop/InstructionMysteryCupPlus"},
};
constexpr int PAGE_COUNT = static_cast<int>(std::size(PAGES));

Label& Localized(engine::Transform& parent, std::string name, Vec2 size, Vec2 position, float fontSize,
                 const char* textID, Color color, Color outline = Color::Clear(), float outlineWidth = 0) {
  Label& label = UiKit::Text(parent, std::move(name),
                             {.rect = {.size = size, .position = position},
                              .fontSize = fontSize,
                              .role = FontRole::Bold,
                              .color = color,
                              .outlineColor = outline,
                              .outline = outlineWidth});
  label.gameObject().AddComponent<LocalizedText>(textID);
  return label;
}

// The skin's picture fills the tile's box along its long side; a missing file shows the engine's
// placeholder and is reported once, by the skin's name.
ui::SkinButton::SpriteSource SkinSprites(const UiKit& kit) {
  std::string folder = kit.ContentFolder();
  int pixels = std::max(1, static_cast<int>(std::lround(PICTURE * kit.PixelsPerUnit())));
  return [folder, pixels](const data::BaseSkin& skin) -> engine::SpritePtr {
    std::string path = folder + "/" + skin.Sprite;
    if (!std::filesystem::is_regular_file(path)) {
      engine::Log::Error("[SkinShop] The picture of skin " + skin.name + " is missing: " + path);
      return engine::Sprite::Create({engine::Texture::Placeholder()});
    }
    bool wide = skin.Type() == data::SkinType::Lid;
    return engine::Sprite::FromSvg({path, wide ? pixels : 0, wide ? 0 : pixels});
  };
}

void BuildTile(RectTransform& grid, int index, const UiKit& kit, const ui::SkinButton::SpriteSource& sprites) {
  float column = static_cast<float>(index % 3 - 1), row = static_cast<float>(index / 3 - 1);
  RectTransform& root =
      UiKit::Rect(grid, "Tile" + std::to_string(index),
                  {.size = {TILE, TILE}, .position = {column * (TILE + TILE_SPACING), -row * (TILE + TILE_SPACING)}});
  RectTransform& face = UiKit::Stretch(root, "Face");
  auto& border = UiKit::Rounded(face, TILE_FRAME, 52);
  border.SetDropShadow({Palette::SoftShadow, {0, -6}, 12});
  RectTransform& backRect = UiKit::Stretch(face, "Background");
  backRect.SetOffsetMin({TILE_BORDER, TILE_BORDER});
  backRect.SetOffsetMax({-TILE_BORDER, -TILE_BORDER});
  auto& background = UiKit::Rounded(backRect, TILE_FACE, 44);
  RectTransform& pictureRect = UiKit::Rect(face, "Picture", {.size = {PICTURE, PICTURE}});
  auto& picture = pictureRect.gameObject().AddComponent<engine::ui::Image>();
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  RectTransform& lock = UiKit::Rect(face, "Lock", {.size = {76, 76}, .position = {TILE / 2 - 46, -(TILE / 2 - 46)}});
  UiKit::Rounded(lock, Palette::Ink.WithAlpha(0.55f), 38).SetRaycastTarget(false);
  kit.Icon(lock, "Icon", "ui/Lock", 46);

  auto& press = root.gameObject().AddComponent<ui::PointerUpDownButton>();
  press.m_TransformToMove = &face;
  press.m_Translation = 0;
  press.m_Scale = 0.06f;
  press.m_PointerDownSound = audio::MoxSoundEvents::None;  // the tile says whether it is owned
  auto& tile = root.gameObject().AddComponent<ui::SkinButton>();
  tile.m_Border = &border;
  tile.m_Background = &background;
  tile.m_Image = &picture;
  tile.m_LockIcon = &lock.gameObject();
  tile.m_EquippedBorderColor = Palette::Reward;
  // The won tile dips and swings, then settles back as it was.
  tile.m_UnlockAnimationCurve = engine::AnimationCurve{{0, 0, 0, 5}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}};
  tile.m_SkinSprites = sprites;
}

// The badge that says a roulette is affordable.
engine::GameObject& NewBadge(RectTransform& face, Vec2 at) {
  RectTransform& badge = UiKit::Rect(face, "New", {.size = {180, 60}, .position = at});
  UiKit::Rounded(badge, Palette::Secondary, 30).SetRaycastTarget(false);
  Localized(badge, "Label", {180, 60}, {}, 36, "UI/Shop/New", Palette::White);
  return badge.gameObject();
}

ui::UnlockSkinButton& BuildCoinButton(RectTransform& parent, const UiKit& kit, Vec2 at) {
  PushButtonParts parts = UiKit::PushButton(parent, "UnlockButton",
                                            {.rect = {.size = UNLOCK_SIZE, .position = at},
                                             .face = Palette::Reward,
                                             .slab = Palette::RewardShadow,
                                             .radius = UNLOCK_SIZE.y * 0.4f});
  auto& unlock = parts.root->gameObject().AddComponent<ui::UnlockSkinButton>();
  RectTransform& enough = UiKit::Stretch(*parts.face, "EnoughMoney");
  Localized(enough, "Caption", {540, 60}, {0, 40}, 44, "UI/Shop/UnlockRandom", Palette::White, Palette::RewardShadow,
            4);
  kit.Icon(enough, "Coin", "ui/Coin", 64, {-70, -30});
  unlock.m_CostText = &UiKit::Text(enough, "Cost",
                                   {.rect = {.size = {240, 80}, .position = {50, -30}},
                                    .fontSize = UiKit::BUTTON_TEXT_SIZE,
                                    .role = FontRole::Bold,
                                    .color = Palette::White,
                                    .outlineColor = Palette::RewardShadow,
                                    .outline = 4});
  unlock.enoughMoney = &enough.gameObject();
  RectTransform& add = UiKit::Stretch(*parts.face, "AddMoney");
  kit.Icon(add, "Video", "ui/Video", 80, {-200, 0});
  Localized(add, "Caption", {400, 120}, {50, 0}, 56, "UI/Shop/FreeCoins", Palette::White, Palette::RewardShadow, 4);
  unlock.addMoney = &add.gameObject();
  add.gameObject().SetActive(false);
  unlock.m_NewNotification = &NewBadge(*parts.face, {UNLOCK_SIZE.x / 2 - 40, UNLOCK_SIZE.y / 2});
  return unlock;
}

ui::UnlockSkinButton& BuildAdButton(RectTransform& parent, const UiKit& kit, Vec2 at) {
  PushButtonParts parts = UiKit::PushButton(parent, "UnlockButton",
                                            {.rect = {.size = UNLOCK_SIZE, .position = at},
                                             .face = Palette::Reward,
                                             .slab = Palette::RewardShadow,
                                             .radius = UNLOCK_SIZE.y * 0.4f});
  kit.Icon(*parts.face, "Video", "ui/Video", 84, {-200, 0});
  Localized(*parts.face, "Caption", {400, 130}, {50, 0}, 56, "UI/Shop/UnlockAd", Palette::White, Palette::RewardShadow,
            4);
  return parts.root->gameObject().AddComponent<ui::UnlockSkinButton>();
}

void BuildPage(RectTransform& content, int index, const PageDef& def, const UiKit& kit,
               const ui::SkinButton::SpriteSource& sprites) {
  RectTransform& root = UiKit::Rect(
      content, "Page" + std::to_string(index),
      {.size = PAGE_SIZE, .position = {(static_cast<float>(index) + 0.5f) * PAGE_SIZE.x, 0}, .anchor = {0, 0.5f}});
  auto& page = root.gameObject().AddComponent<ui::SkinPage>();
  page.m_UnlockMethod = def.method;
  float gridSize = 3 * TILE + 2 * TILE_SPACING;
  RectTransform& grid = UiKit::Rect(
      root, "SkinGrid", {.size = {gridSize, gridSize}, .position = {0, -(GRID_TOP + gridSize / 2)}, .anchor = TOP});
  for (int i = 0; i < ui::SkinPage::SKINS_PER_PAGE; ++i) BuildTile(grid, i, kit, sprites);
  page.m_SkinGrid = &grid;

  const bool coins = def.method == SkinUnlockMethod::RouletteCheap || def.method == SkinUnlockMethod::RouletteExpensive;
  const bool roulette = coins || def.method == SkinUnlockMethod::RouletteRewarded;
  RectTransform& locked = UiKit::Rect(root, "LockedInstructions",
                                      {.size = {PAGE_SIZE.x, 330}, .position = {0, INSTRUCTION_Y - 75}, .anchor = TOP});
  Localized(locked, "Text", {900, 130}, {0, 60}, UiKit::BODY_SIZE, def.instruction, Palette::Ink);
  if (coins)
    page.m_UnlockButton = &BuildCoinButton(locked, kit, {0, -95});
  else if (roulette)
    page.m_UnlockButton = &BuildAdButton(locked, kit, {0, -95});
  page.m_LockedInstructions = &locked.gameObject();

  RectTransform& unlocked = UiKit::Rect(
      root, "UnlockedInstructions", {.size = {PAGE_SIZE.x, 330}, .position = {0, INSTRUCTION_Y - 75}, .anchor = TOP});
  Localized(unlocked, "Text", {900, 130}, {0, 60}, UiKit::BUTTON_TEXT_SIZE, "UI/Shop/AllUnlocked", Palette::Primary,
            Palette::White, 4);
  page.m_UnlockedInstructions = &unlocked.gameObject();
}

ui::SkinScrollRect& BuildPageRoll(RectTransform& panel, const UiKit& kit) {
  RectTransform& view = UiKit::Rect(panel, "PageRoll",
                                    {.size = PAGE_SIZE, .position = {0, -(ROLL_TOP + PAGE_SIZE.y / 2)}, .anchor = TOP});
  // Touchable across the whole page, so a drag can start between the tiles.
  view.gameObject().AddComponent<engine::ui::Image>().SetColor(Color::Clear());
  view.gameObject().AddComponent<engine::ui::Mask>();
  float width = PAGE_SIZE.x * static_cast<float>(PAGE_COUNT);
  RectTransform& content =
      UiKit::Rect(view, "Content", {.size = {width, PAGE_SIZE.y}, .position = {width / 2, 0}, .anchor = {0, 0.5f}});
  auto sprites = SkinSprites(kit);
  for (int i = 0; i < PAGE_COUNT; ++i) BuildPage(content, i, PAGES[i], kit, sprites);

  auto& roll = view.gameObject().AddComponent<ui::SkinScrollRect>();
  roll.SetContent(&content);
  roll.SetHorizontal(true);
  roll.SetVertical(false);
  roll.m_ActivePageColor = Palette::Special;
  roll.m_InactivePageColor = Palette::Track;
  return roll;
}

engine::Transform& BuildIndicator(RectTransform& panel) {
  float width = static_cast<float>(PAGE_COUNT) * DOT * 2;
  RectTransform& dots =
      UiKit::Rect(panel, "PageIndicator", {.size = {width, DOT}, .position = {0, 70}, .anchor = BOTTOM});
  for (int i = 0; i < PAGE_COUNT; ++i) {
    RectTransform& dot =
        UiKit::Rect(dots, "Dot" + std::to_string(i),
                    {.size = {DOT, DOT}, .position = {(static_cast<float>(i) - (PAGE_COUNT - 1) / 2.0f) * DOT * 2, 0}});
    UiKit::Rounded(dot, Palette::Track, DOT / 2).SetRaycastTarget(false);
  }
  return dots;
}

}  // namespace

SkinShop SkinShopBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_SkinMenu", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_SkinMenu>();

  // Opaque and touchable: the counter and its cup stay out of sight and out of reach.
  RectTransform& background = UiKit::Stretch(canvas.transform(), "Background");
  background.gameObject().AddComponent<engine::ui::Image>().SetSprite(
      kit.Pictures().Gradient(Palette::Cream, Palette::Peach));

  RectTransform& safe = UiKit::SafeArea(canvas);
  RectTransform& room = UiKit::Stretch(safe, "Room");
  room.SetOffsetMin({0, ROOM_BOTTOM});
  room.SetOffsetMax({0, -ROOM_TOP_MARGIN});
  RectTransform& panel = UiKit::Rect(room, "MainPanel", {.size = {PANEL_WIDTH, PANEL_HEIGHT}});
  UiKit::Panel(panel);
  screen.m_MainPanel = &panel;

  RectTransform& title = UiKit::Rect(panel, "Title", {.size = {700, 130}, .position = {0, -95}, .anchor = TOP});
  Localized(title, "Label", {700, 130}, {}, UiKit::TITLE_SIZE, "UI/Shop/Title", Palette::Special, Palette::White, 6);
  PushButtonParts close = UiKit::PushButton(panel, "CloseButton",
                                            {.rect = {.size = {120, 120}, .position = {-90, -95}, .anchor = {1, 1}},
                                             .face = Palette::Secondary,
                                             .slab = Palette::SecondaryShadow,
                                             .radius = 48});
  kit.Icon(*close.face, "Icon", "ui/Close", 72);
  screen.m_CloseButton = close.button;

  ui::SkinScrollRect& roll = BuildPageRoll(panel, kit);
  roll.m_PageIndicator = &BuildIndicator(panel);
  roll.m_Parent = &canvas;
  screen.m_PageRoll = &roll;

  SkinShop built{&screen};
  for (auto* page : roll.content()->gameObject().GetComponentsInChildren<ui::SkinPage>())
    if (page->UnlockMethod() == SkinUnlockMethod::RouletteCheap)
      built.unlockRandom = RectTransform::Of(page->m_UnlockButton->gameObject());
  built.closeShop = RectTransform::Of(close.root->gameObject());
  return built;
}

}  // namespace quorvin::mox::scene
