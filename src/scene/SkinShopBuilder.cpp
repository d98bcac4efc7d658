/*
 * Builds the object tree of the skin shop and wires its components together by pointer, leaving
 * later behaviour to those components. Build sets up the canvas and panel, then BuildPageRoll
 * walks the PAGES table and has BuildPage fill a grid with tiles and pick the unlock button that
 * suits the page's method. One picture source, made once from the kit, is shared by the tiles of
 * all pages. PAGE_COUNT drives the pages, the scroll content and the dots alike, so these stay in
 * step when the table changes. Build finishes by looking up the two rects that its caller gets
 * besides the screen.
 */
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
#include "scene/ShopLayout.h"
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

using L = ShopLayout;

constexpr Color TILE_FRAME = Palette::Track;
constexpr Color TILE_FACE = Color::FromHex(0xFFF8EE);

// One row of the shop: the method decides which unlock button BuildPage makes, if any, and the
// instruction is a localization key, not display text.
struct PageDef {
  SkinUnlockMethod method;
  const char* instruction;
};
// The position in this table is the page index, used for the page's place and object name. Both
// coin roulettes share one instruction key. A new row needs nothing else here unless its method
// wants an unlock button, which BuildPage chooses by method.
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

// Creates a bold label without giving it text, and adds LocalizedText with the key to the same
// object to supply it. With the default arguments the outline is clear and has zero width, so
// callers that want one must pass both colour and width.
Label& Localized(engine::Transform& parent, std::string name, const RectDef& rect, float fontSize,
                 const char* textID, Color color, Color outline = Color::Clear(), float outlineWidth = 0) {
  Label& label = UiKit::Text(parent, std::move(name),
                             {.rect = rect,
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
  // Converts the picture's size from UI units to whole pixels: 100 units at 1.5 pixels per unit
  // would give 150. The floor of 1 matters because 0 marks the open side in the FromSvg call
  // below, and a tiny scale could otherwise round both sides to 0.
  int pixels = std::max(1, static_cast<int>(std::lround(L::PICTURE * kit.PixelsPerUnit())));
  // Captures the folder and pixel size by value, so the source stays usable after the kit
  // reference is gone. The size is therefore fixed at build time and does not follow a later
  // change of scale.
  return [folder, pixels](const data::BaseSkin& skin) -> engine::SpritePtr {
    std::string path = folder + "/" + skin.Sprite;
    if (!std::filesystem::is_regular_file(path)) {
      engine::Log::Error("[SkinShop] The picture of skin " + skin.name + " is missing: " + path);
      return engine::Sprite::Create({engine::Texture::Placeholder()});
    }
    // Lids are fixed by width and other skins by height. With 150 pixels, a lid asks for {150, 0}
    // and another skin for {0, 150}.
    bool wide = skin.Type() == data::SkinType::Lid;
    return engine::Sprite::FromSvg({path, wide ? pixels : 0, wide ? 0 : pixels});
  };
}

// Splits a tile in two: the root carries the press handling and SkinButton, while the visible
// parts hang under the face. Pressing scales just the face, so the root keeps its place and size
// in the grid. The picture is left without a sprite here; the tile receives the shared source for
// that.
void BuildTile(RectTransform& grid, int index, const UiKit& kit, const ui::SkinButton::SpriteSource& sprites) {
  RectTransform& root = UiKit::Rect(grid, "Tile" + std::to_string(index), L::Tile(index));
  RectTransform& face = UiKit::Stretch(root, "Face");
  auto& border = UiKit::Rounded(face, TILE_FRAME, L::TILE_RADIUS);
  border.SetDropShadow({Palette::SoftShadow, {0, -6}, 12});
  RectTransform& backRect = UiKit::Stretch(face, "Background");
  // Insets the background by the border width on all four sides. The max offsets are negative
  // because they count inwards from the top right corner, and what stays uncovered of the shape
  // behind forms the frame.
  backRect.SetOffsetMin({L::TILE_BORDER, L::TILE_BORDER});
  backRect.SetOffsetMax({-L::TILE_BORDER, -L::TILE_BORDER});
  auto& background = UiKit::Rounded(backRect, TILE_FACE, L::TILE_FACE_RADIUS);
  RectTransform& pictureRect = UiKit::Rect(face, "Picture", L::PICTURE_BOX);
  auto& picture = pictureRect.gameObject().AddComponent<engine::ui::Image>();
  picture.SetPreserveAspect(true);
  // The picture and the lock's pill lie over the face, so they give up touches to leave the press
  // to the tile beneath them.
  picture.SetRaycastTarget(false);
  RectTransform& lock = UiKit::Rect(face, "Lock", L::LOCK);
  UiKit::Rounded(lock, Palette::Ink.WithAlpha(0.55f), L::LOCK.size.y / 2).SetRaycastTarget(false);
  kit.Icon(lock, "Icon", "ui/Lock", L::LOCK_ICON_SIZE);

  auto& press = root.gameObject().AddComponent<ui::PointerUpDownButton>();
  // The press effect is scale alone: the moved transform is the face, and a translation of 0 keeps
  // it from sliding.
  press.m_TransformToMove = &face;
  press.m_Translation = 0;
  press.m_Scale = L::TILE_PRESS_SCALE;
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
engine::GameObject& NewBadge(RectTransform& face) {
  RectTransform& badge = UiKit::Rect(face, "New", L::NEW_BADGE);
  UiKit::Rounded(badge, Palette::Secondary, L::NEW_BADGE.size.y / 2).SetRaycastTarget(false);
  Localized(badge, "Label", {.size = L::NEW_BADGE.size}, L::NEW_TEXT_SIZE, "UI/Shop/New", Palette::White);
  return badge.gameObject();
}

// The gold press button under a page's instructions.
PushButtonParts UnlockButton(RectTransform& parent) {
  return UiKit::PushButton(parent, "UnlockButton",
                           {.rect = L::UNLOCK, .face = Palette::Reward, .slab = Palette::RewardShadow});
}

// Puts two alternative captions on one button face: the price with a coin, and the offer of free
// coins for a video. Both stretch over the same face, so they would overlap if shown together. The
// cost label is created blank and passed on as m_CostText.
ui::UnlockSkinButton& BuildCoinButton(RectTransform& parent, const UiKit& kit) {
  PushButtonParts parts = UnlockButton(parent);
  auto& unlock = parts.root->gameObject().AddComponent<ui::UnlockSkinButton>();
  RectTransform& enough = UiKit::Stretch(*parts.face, "EnoughMoney");
  Localized(enough, "Caption", L::CAPTION, L::CAPTION_SIZE, "UI/Shop/UnlockRandom", Palette::White,
            Palette::RewardShadow, L::FACE_OUTLINE);
  kit.Icon(enough, "Coin", "ui/Coin", L::COIN_ICON_SIZE, L::COIN_ICON);
  unlock.m_CostText = &UiKit::Text(enough, "Cost",
                                   {.rect = L::COST,
                                    .fontSize = UiKit::BUTTON_TEXT_SIZE,
                                    .role = FontRole::Bold,
                                    .color = Palette::White,
                                    .outlineColor = Palette::RewardShadow,
                                    .outline = L::FACE_OUTLINE});
  unlock.enoughMoney = &enough.gameObject();
  RectTransform& add = UiKit::Stretch(*parts.face, "AddMoney");
  kit.Icon(add, "Video", "ui/Video", L::VIDEO_ICON_SIZE, L::VIDEO_ICON);
  Localized(add, "Caption", L::FREE_COINS, L::VIDEO_CAPTION_SIZE, "UI/Shop/FreeCoins", Palette::White,
            Palette::RewardShadow, L::FACE_OUTLINE);
  unlock.addMoney = &add.gameObject();
  // The button starts on the price caption. Switching captions means toggling both objects, since
  // they share the same area.
  add.gameObject().SetActive(false);
  unlock.m_NewNotification = &NewBadge(*parts.face);
  return unlock;
}

// Has a single fixed caption, so the component's cost text, money captions and badge are left at
// their defaults here. Code that reads those fields must allow for a button of this kind.
ui::UnlockSkinButton& BuildAdButton(RectTransform& parent, const UiKit& kit) {
  PushButtonParts parts = UnlockButton(parent);
  kit.Icon(*parts.face, "Video", "ui/Video", L::AD_VIDEO_ICON_SIZE, L::VIDEO_ICON);
  Localized(*parts.face, "Caption", L::UNLOCK_AD, L::VIDEO_CAPTION_SIZE, "UI/Shop/UnlockAd", Palette::White,
            Palette::RewardShadow, L::FACE_OUTLINE);
  return parts.root->gameObject().AddComponent<ui::UnlockSkinButton>();
}

// Assembles one page: the tile grid, then two instruction panels, one for a page with skins still
// locked and one for a finished page. The tile count comes from SkinPage, so the grid matches what
// the page component expects.
void BuildPage(RectTransform& content, int index, const PageDef& def, const UiKit& kit,
               const ui::SkinButton::SpriteSource& sprites) {
  RectTransform& root = UiKit::Rect(content, "Page" + std::to_string(index), L::Page(index));
  auto& page = root.gameObject().AddComponent<ui::SkinPage>();
  page.m_UnlockMethod = def.method;
  RectTransform& grid = UiKit::Rect(root, "SkinGrid", L::GRID);
  for (int i = 0; i < ui::SkinPage::SKINS_PER_PAGE; ++i) BuildTile(grid, i, kit, sprites);
  page.m_SkinGrid = &grid;

  // Sorts the method into a coin roulette, a rewarded roulette or neither. RouletteCheap sets both
  // flags and gets the coin button, RouletteRewarded sets just the second and gets the ad button,
  // and StarLevels sets none, which leaves m_UnlockButton untouched.
  const bool coins = def.method == SkinUnlockMethod::RouletteCheap || def.method == SkinUnlockMethod::RouletteExpensive;
  const bool roulette = coins || def.method == SkinUnlockMethod::RouletteRewarded;
  RectTransform& locked = UiKit::Rect(root, "LockedInstructions", L::INSTRUCTIONS);
  Localized(locked, "Text", L::INSTRUCTION_TEXT, UiKit::BODY_SIZE, def.instruction, Palette::Ink);
  if (coins)
    page.m_UnlockButton = &BuildCoinButton(locked, kit);
  else if (roulette)
    page.m_UnlockButton = &BuildAdButton(locked, kit);
  page.m_LockedInstructions = &locked.gameObject();

  // Uses the same rect as the locked panel, and the page holds a pointer to both, so it can show
  // one in place of the other without moving the layout.
  RectTransform& unlocked = UiKit::Rect(root, "UnlockedInstructions", L::INSTRUCTIONS);
  Localized(unlocked, "Text", L::INSTRUCTION_TEXT, UiKit::BUTTON_TEXT_SIZE, "UI/Shop/AllUnlocked", Palette::Primary,
            Palette::White, L::FACE_OUTLINE);
  page.m_UnlockedInstructions = &unlocked.gameObject();
}

// Makes the masked window and the wide content that slides behind it. The scroll component is
// added after the pages and is limited to sideways movement.
ui::SkinScrollRect& BuildPageRoll(RectTransform& panel, const UiKit& kit) {
  RectTransform& view = UiKit::Rect(panel, "PageRoll", L::PAGE_ROLL);
  // Touchable across the whole page, so a drag can start between the tiles.
  view.gameObject().AddComponent<engine::ui::Image>().SetColor(Color::Clear());
  view.gameObject().AddComponent<engine::ui::Mask>();
  RectTransform& content = UiKit::Rect(view, "Content", L::Content(PAGE_COUNT));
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

// Makes one dot per page, in page order. The dots start in the same colour that the roll is given
// for inactive pages, so none is marked as current yet.
engine::Transform& BuildIndicator(RectTransform& panel) {
  RectTransform& dots = UiKit::Rect(panel, "PageIndicator", L::Dots(PAGE_COUNT));
  for (int i = 0; i < PAGE_COUNT; ++i) {
    RectTransform& dot = UiKit::Rect(dots, "Dot" + std::to_string(i), L::Dot(i, PAGE_COUNT));
    UiKit::Rounded(dot, Palette::Track, L::DOT / 2).SetRaycastTarget(false);
  }
  return dots;
}

}  // namespace

SkinShop SkinShopBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  // A named local, so the scope lasts until the function returns and covers the whole
  // construction.
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_SkinMenu", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_SkinMenu>();

  // Opaque and touchable: the counter and its cup stay out of sight and out of reach.
  RectTransform& background = UiKit::Stretch(canvas.transform(), "Background");
  background.gameObject().AddComponent<engine::ui::Image>().SetSprite(
      kit.Pictures().Gradient(Palette::Cream, Palette::Peach));

  RectTransform& safe = UiKit::SafeArea(canvas);
  RectTransform& room = UiKit::Stretch(safe, "Room");
  // Trims the room at the bottom and top before the panel is placed, so the panel is positioned
  // within what remains of the safe area.
  room.SetOffsetMin({0, L::ROOM_BOTTOM});
  room.SetOffsetMax({0, -L::ROOM_TOP});
  RectTransform& panel = UiKit::Rect(room, "MainPanel", L::PANEL);
  UiKit::Panel(panel, L::PANEL_RADIUS);
  screen.m_MainPanel = &panel;

  RectTransform& title = UiKit::Rect(panel, "Title", L::TITLE);
  Localized(title, "Label", {.size = L::TITLE.size}, UiKit::TITLE_SIZE, "UI/Shop/Title", Palette::Special,
            Palette::White, L::TITLE_OUTLINE);
  PushButtonParts close = UiKit::PushButton(panel, "CloseButton",
                                            {.rect = L::CLOSE,
                                             .face = Palette::Secondary,
                                             .slab = Palette::SecondaryShadow,
                                             .radius = L::CLOSE_RADIUS});
  kit.Icon(*close.face, "Icon", "ui/Close", L::CLOSE_ICON_SIZE);
  screen.m_CloseButton = close.button;

  ui::SkinScrollRect& roll = BuildPageRoll(panel, kit);
  roll.m_PageIndicator = &BuildIndicator(panel);
  roll.m_Parent = &canvas;
  screen.m_PageRoll = &roll;

  SkinShop built{&screen};
  // Finds the cheap roulette by its method rather than by index, so reordering PAGES does no harm.
  // The dereference relies on BuildPage giving that method a button; if its row were removed,
  // unlockRandom would stay null.
  for (auto* page : roll.content()->gameObject().GetComponentsInChildren<ui::SkinPage>())
    if (page->UnlockMethod() == SkinUnlockMethod::RouletteCheap)
      built.unlockRandom = RectTransform::Of(page->m_UnlockButton->gameObject());
  built.closeShop = RectTransform::Of(close.root->gameObject());
  return built;
}

}  // namespace quorvin::mox::scene
