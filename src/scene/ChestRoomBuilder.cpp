/*
 * Builds the chest room's object tree and hands its parts to Canvas_ChestRoom through that
 * component's public fields. Build makes the canvas and the room component first, because the
 * helpers for the preview, keys and offers write straight into the room, while the grid helper
 * returns its transform for Build to store. Each chest is wired the same way, to a ChestRoomButton
 * of its own. Nothing here reacts to taps or gives rewards; the code sets up only the starting
 * state.
 */
#include "scene/ChestRoomBuilder.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animation.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/ChestRoomLayout.h"
#include "scene/Palette.h"
#include "scene/ScreenParts.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/ChestRoomButton.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::FontRole;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;

namespace {

using L = ChestRoomLayout;

// Makes one cell holding both faces of a chest: the closed picture, and a reward part with the
// open chest, the coins and the skin prize. Coins and skin are siblings under the reward part, so
// either can be shown without the other.
void BuildChest(engine::Transform& grid, const UiKit& kit, int index) {
  RectTransform& cell = UiKit::Rect(grid, "Chest" + std::to_string(index), {.size = L::CELL});
  UiKit::Rounded(cell, Palette::White.WithAlpha(0.55f), L::CELL_RADIUS);
  cell.gameObject().AddComponent<engine::ui::Button>().SetPressDepth(0);

  engine::ui::Image& closed = kit.Icon(cell, "ChestPart", "ui/ChestClosed", L::CLOSED_SIZE, L::CLOSED);
  RectTransform& reward = UiKit::Stretch(cell, "RewardPart");
  kit.Icon(reward, "OpenChest", "ui/ChestOpen", L::OPEN_SIZE, L::OPEN);
  RectTransform& coins = UiKit::Stretch(reward, "Coins");
  RectTransform& piles = UiKit::Rect(coins, "Piles", L::PILES);
  // Reads PILE_AT at 0, 1 and 2, so the table needs an entry for each pile made here.
  for (int p = 0; p < 3; ++p) kit.Icon(piles, "Pile" + std::to_string(p), "ui/Coin", L::PILE_SIZE, L::PILE_AT[p]);
  RectTransform& badge = UiKit::Rect(coins, "Badge", L::AMOUNT);
  auto& pill = UiKit::Rounded(badge, Palette::Reward, L::AMOUNT_RADIUS);
  pill.SetSlab(Palette::RewardShadow, 6);
  // The badge takes no touches, so a tap on it can still reach the cell's button.
  pill.SetRaycastTarget(false);
  engine::ui::Label& amount = UiKit::Text(badge, "Amount",
                                          {.rect = {.size = L::AMOUNT.size},
                                           .fontSize = L::AMOUNT_SIZE,
                                           .role = FontRole::Bold,
                                           .color = Palette::White,
                                           .outlineColor = Palette::RewardShadow,
                                           .outline = 4});
  engine::ui::Image& skin = kit.Icon(reward, "Prize", "ui/MysteryCup", L::SKIN_SIZE, L::SKIN);

  // Added once the parts exist, then pointed at them. The coin container and the piles holder are
  // separate fields because the amount badge sits in the container but outside the piles.
  auto& chest = cell.gameObject().AddComponent<ui::ChestRoomButton>();
  chest.m_ChestPart = &closed.gameObject();
  chest.m_RewardPart = &reward.gameObject();
  chest.m_CoinRewardContainer = &coins.gameObject();
  chest.m_SkinRewardImage = &skin;
  chest.m_CoinRewardText = &amount;
  chest.m_CoinsHolder = &piles;
  // Leaves the closed chest showing alone. The reward part is complete and wired by now, so
  // opening the chest needs only a switch of parts, not new objects.
  reward.gameObject().SetActive(false);
}

// The layout group places the cells, which is why a cell is given a size but no position. Cells
// are direct children of the returned transform, in order from Chest0 to Chest8.
engine::Transform& BuildGrid(RectTransform& safe, const UiKit& kit) {
  RectTransform& grid = UiKit::Rect(safe, "ChestGrid", L::GRID);
  auto& layout = grid.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
  layout.SetCellSize(L::CELL);
  layout.SetSpacing({L::CELL_SPACING, L::CELL_SPACING});
  layout.SetConstraint(engine::ui::GridConstraint::FixedColumnCount, L::COLUMNS);
  for (int i = 0; i < ChestRoomBuilder::CHEST_COUNT; ++i) BuildChest(grid, kit, i);
  return grid;
}

// Builds the best-reward panel and stores in the room what it needs later: the group, the prize
// image, the coin sprite and the checkmark.
void BuildPreview(RectTransform& safe, const UiKit& kit, ui::Canvas_ChestRoom& room) {
  RectTransform& preview = UiKit::Rect(safe, "BestReward", L::PREVIEW);
  UiKit::Panel(preview, L::PREVIEW_RADIUS).SetRaycastTarget(false);
  // A group on the panel's root gives the ribbon, prize and checkmark one common alpha.
  room.m_BestRewardGroup = &preview.gameObject().AddComponent<engine::ui::CanvasGroup>();
  RectTransform& ribbon = UiKit::Rect(preview, "Caption", L::CAPTION);
  auto& face = UiKit::Rounded(ribbon, Palette::Reward, L::CAPTION_RADIUS);
  face.SetSlab(Palette::RewardShadow, 6);
  face.SetRaycastTarget(false);
  engine::ui::Label& caption = UiKit::Text(ribbon, "Text",
                                           {.rect = L::CAPTION_TEXT,
                                            .fontSize = L::CAPTION_SIZE,
                                            .role = FontRole::Bold,
                                            .color = Palette::White,
                                            .outlineColor = Palette::RewardShadow,
                                            .outline = 4});
  caption.gameObject().AddComponent<LocalizedText>("UI/ChestRoom/BestPrize");

  engine::ui::Image& prize = kit.Icon(preview, "Prize", "ui/Coin", L::PRIZE_SIZE, L::PRIZE);
  auto& bounce = prize.gameObject().AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  // The name comes from the room's own constant, so the clip can be found by it; a literal here
  // could drift apart from it.
  clip.name = ui::Canvas_ChestRoom::BOUNCE_CLIP;
  clip.wrap = engine::AnimationWrap::Loop;
  // Squashes to 1.1 wide by 0.94 high at 0.35 s, stretches to 0.96 by 1.06 at 0.6 s and is back to
  // normal at 0.9 s. The equal keys at 0.9 and 1.6 hold it still for 0.7 s, and since the last key
  // matches the first, the loop has no jump.
  clip.localScale = {{0, {1, 1, 1}}, {0.35f, {1.1f, 0.94f, 1}}, {0.6f, {0.96f, 1.06f, 1}}, {0.9f, {1, 1, 1}},
                     {1.6f, {1, 1, 1}}};
  bounce.AddClip(std::move(clip));
  room.m_BestReward = &prize;
  // Keeps the coin sprite apart from the image, so it is still at hand after the image has been
  // given another picture. It has to be read while the image still shows the coin.
  room.m_CurrencyBestRewardSprite = prize.sprite();

  engine::ui::Image& check = kit.Icon(preview, "Checkmark", "ui/Check", L::CHECK_SIZE, L::CHECK);
  room.m_BestRewardCheckmark = &check.gameObject();
}

void BuildKeys(RectTransform& safe, const UiKit& kit, ui::Canvas_ChestRoom& room) {
  RectTransform& holder = UiKit::Rect(safe, "Keys", L::KEYS);
  UiKit::Panel(holder, L::KEYS_RADIUS).SetRaycastTarget(false);
  for (int i = 0; i < 3; ++i) {
    // Subtracting 1 centres the row: i = 0, 1, 2 puts the slots at minus one pitch, 0 and plus one
    // pitch. Another number of slots would need another offset.
    RectTransform& slot =
        UiKit::Rect(holder, "Slot" + std::to_string(i),
                    {.size = L::KEY_SLOT_SIZE, .position = {L::KEY_PITCH * static_cast<float>(i - 1), 0}});
    kit.Icon(slot, "Key", "ui/Key", L::KEY_SIZE);
  }
  // The room receives the holder and not the single keys, so the slot order and the Key inside
  // each slot matter to whoever walks its children.
  room.m_KeysHolder = &holder;
}

void BuildOffers(RectTransform& safe, const UiKit& kit, ui::Canvas_ChestRoom& room) {
  PushButtonParts watch =
      ScreenParts::Pill(safe, kit, "WatchAdButton",
                        {.rect = L::WATCH_AD, .face = Palette::Reward, .slab = Palette::RewardShadow},
                        "UI/ChestRoom/MoreKeys", "ui/Video");
  auto& wiggle = watch.root->gameObject().AddComponent<nimbrel::tweening::TweenLoop>();
  // The wiggle does not begin by itself; it stays still until something starts it.
  wiggle.m_AutoStart = false;
  wiggle.m_AnimationType = nimbrel::tweening::TweenLoop::AnimationType::Rotate;
  wiggle.m_Axis = {0, 0, 1};
  wiggle.m_Amplitude = 3;
  wiggle.m_Duration = 0.5f;
  // Yoyo plays the turn forwards and then backwards, so the button swings back instead of snapping
  // to its start at the end of each 0.5 s pass.
  wiggle.m_LoopType = engine::LoopType::Yoyo;
  wiggle.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  room.m_WatchAdButton = watch.button;

  room.m_NextButton = ScreenParts::Pill(safe, kit, "NextButton",
                                        {.rect = L::NEXT, .face = Palette::Primary, .slab = Palette::PrimaryShadow},
                                        "UI/ChestRoom/Next", "ui/Play")
                          .button;

  room.m_NoThanksButton = &ScreenParts::TextButton(safe, "NoThanksButton", L::NO_THANKS, "UI/ChestRoom/NoThanks");
}

}  // namespace

ui::Canvas_ChestRoom& ChestRoomBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  // Lives until Build returns, so every object created and every field set below falls inside the
  // scope. Keep it ahead of the first creation.
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_ChestRoom", SORTING_ORDER);
  auto& room = canvas.gameObject().AddComponent<ui::Canvas_ChestRoom>();
  ScreenParts::Backdrop(canvas.transform(), kit, Palette::Cream, Palette::Peach);

  RectTransform& safe = UiKit::SafeArea(canvas);
  RectTransform& title = UiKit::Rect(safe, "Title", L::TITLE);
  auto& ribbon = UiKit::Rounded(title, Palette::Reward, L::TITLE_RADIUS);
  ribbon.SetSlab(Palette::RewardShadow, UiKit::SLAB_DEPTH);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -10}, 18});
  ribbon.SetRaycastTarget(false);
  ScreenParts::Title(title, "UI/ChestRoom/Title", L::TITLE_TEXT, Palette::RewardShadow, L::TITLE_SIZE);

  // The room component must exist before these calls, as they fill its fields through the
  // reference.
  BuildPreview(safe, kit, room);
  BuildKeys(safe, kit, room);
  room.m_ChestGrid = &BuildGrid(safe, kit);
  BuildOffers(safe, kit, room);
  // Taken once at build time, so the catalog has to be ready before this screen is built.
  room.m_CurrencyRewards = data::DataManager::CurrencyRewards();
  room.m_SkinSprites = ScreenParts::SkinPictures(kit, L::SKIN_PICTURE_SIZE);
  return room;
}

}  // namespace quorvin::mox::scene
