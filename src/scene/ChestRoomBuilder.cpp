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
#include "scene/Palette.h"
#include "scene/ScreenParts.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/ChestRoomButton.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;

namespace {

constexpr Vec2 CELL{260, 230};
constexpr float CELL_SPACING = 24;
constexpr float GRID_Y = -90;
constexpr Vec2 PREVIEW_SIZE{440, 290};
constexpr float PREVIEW_Y = 600;
constexpr float KEYS_Y = 395;
constexpr float OFFER_Y = -590;
constexpr float SKIN_UNITS = 150;

void BuildChest(engine::Transform& grid, const UiKit& kit, int index) {
  RectTransform& cell = UiKit::Rect(grid, "Chest" + std::to_string(index), {.size = CELL});
  UiKit::Rounded(cell, Palette::White.WithAlpha(0.55f), 44);
  cell.gameObject().AddComponent<engine::ui::Button>().SetPressDepth(0);

  engine::ui::Image& closed = kit.Icon(cell, "ChestPart", "ui/ChestClosed", 200, {0, -6});
  RectTransform& reward = UiKit::Stretch(cell, "RewardPart");
  kit.Icon(reward, "OpenChest", "ui/ChestOpen", 170, {0, -26});
  RectTransform& coins = UiKit::Stretch(reward, "Coins");
  RectTransform& piles = UiKit::Rect(coins, "Piles", {.size = {200, 90}, .position = {0, 40}});
  const Vec2 pileAt[3] = {{0, 0}, {-44, -8}, {44, -8}};
  for (int p = 0; p < 3; ++p) kit.Icon(piles, "Pile" + std::to_string(p), "ui/Coin", 74, pileAt[p]);
  RectTransform& badge = UiKit::Rect(coins, "Badge", {.size = {180, 60}, .position = {0, -84}});
  auto& pill = UiKit::Rounded(badge, Palette::Reward, 24);
  pill.SetSlab(Palette::RewardShadow, 6);
  pill.SetRaycastTarget(false);
  engine::ui::Label& amount = UiKit::Text(badge, "Amount",
                                          {.rect = {.size = {180, 60}},
                                           .fontSize = 46,
                                           .role = FontRole::Bold,
                                           .color = Palette::White,
                                           .outlineColor = Palette::RewardShadow,
                                           .outline = 4});
  engine::ui::Image& skin = kit.Icon(reward, "Prize", "ui/MysteryCup", SKIN_UNITS, {0, 30});

  auto& chest = cell.gameObject().AddComponent<ui::ChestRoomButton>();
  chest.m_ChestPart = &closed.gameObject();
  chest.m_RewardPart = &reward.gameObject();
  chest.m_CoinRewardContainer = &coins.gameObject();
  chest.m_SkinRewardImage = &skin;
  chest.m_CoinRewardText = &amount;
  chest.m_CoinsHolder = &piles;
  reward.gameObject().SetActive(false);
}

engine::Transform& BuildGrid(RectTransform& safe, const UiKit& kit) {
  float side = 3 * CELL.x + 2 * CELL_SPACING;
  RectTransform& grid =
      UiKit::Rect(safe, "ChestGrid", {.size = {side, 3 * CELL.y + 2 * CELL_SPACING}, .position = {0, GRID_Y}});
  auto& layout = grid.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
  layout.SetCellSize(CELL);
  layout.SetSpacing({CELL_SPACING, CELL_SPACING});
  layout.SetConstraint(engine::ui::GridConstraint::FixedColumnCount, 3);
  for (int i = 0; i < ChestRoomBuilder::CHEST_COUNT; ++i) BuildChest(grid, kit, i);
  return grid;
}

void BuildPreview(RectTransform& safe, const UiKit& kit, ui::Canvas_ChestRoom& room) {
  RectTransform& preview = UiKit::Rect(safe, "BestReward", {.size = PREVIEW_SIZE, .position = {0, PREVIEW_Y}});
  UiKit::Panel(preview).SetRaycastTarget(false);
  room.m_BestRewardGroup = &preview.gameObject().AddComponent<engine::ui::CanvasGroup>();
  RectTransform& ribbon = UiKit::Rect(preview, "Caption", {.size = {300, 70}, .position = {0, PREVIEW_SIZE.y / 2}});
  auto& face = UiKit::Rounded(ribbon, Palette::Reward, 28);
  face.SetSlab(Palette::RewardShadow, 6);
  face.SetRaycastTarget(false);
  engine::ui::Label& caption = UiKit::Text(ribbon, "Text",
                                           {.rect = {.size = {290, 70}},
                                            .fontSize = 44,
                                            .role = FontRole::Bold,
                                            .color = Palette::White,
                                            .outlineColor = Palette::RewardShadow,
                                            .outline = 4});
  caption.gameObject().AddComponent<LocalizedText>("UI/ChestRoom/BestPrize");

  engine::ui::Image& prize = kit.Icon(preview, "Prize", "ui/Coin", 190, {0, -12});
  auto& bounce = prize.gameObject().AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = ui::Canvas_ChestRoom::BOUNCE_CLIP;
  clip.wrap = engine::AnimationWrap::Loop;
  clip.localScale = {{0, {1, 1, 1}}, {0.35f, {1.1f, 0.94f, 1}}, {0.6f, {0.96f, 1.06f, 1}}, {0.9f, {1, 1, 1}},
                     {1.6f, {1, 1, 1}}};
  bounce.AddClip(std::move(clip));
  room.m_BestReward = &prize;
  room.m_CurrencyBestRewardSprite = prize.sprite();

  engine::ui::Image& check = kit.Icon(preview, "Checkmark", "ui/Check", 96, {PREVIEW_SIZE.x / 2 - 30, -PREVIEW_SIZE.y / 2 + 30});
  room.m_BestRewardCheckmark = &check.gameObject();
}

void BuildKeys(RectTransform& safe, const UiKit& kit, ui::Canvas_ChestRoom& room) {
  RectTransform& holder = UiKit::Rect(safe, "Keys", {.size = {420, 120}, .position = {0, KEYS_Y}});
  UiKit::Panel(holder, 60).SetRaycastTarget(false);
  for (int i = 0; i < 3; ++i) {
    RectTransform& slot = UiKit::Rect(holder, "Slot" + std::to_string(i),
                                      {.size = {110, 110}, .position = {-130 + 130 * static_cast<float>(i), 0}});
    kit.Icon(slot, "Key", "ui/Key", 96);
  }
  room.m_KeysHolder = &holder;
}

void BuildOffers(RectTransform& safe, const UiKit& kit, ui::Canvas_ChestRoom& room) {
  PushButtonParts watch = ScreenParts::Pill(
      safe, kit, "WatchAdButton",
      {.rect = {.size = {560, 160}, .position = {0, OFFER_Y}}, .face = Palette::Reward, .slab = Palette::RewardShadow},
      "UI/ChestRoom/MoreKeys", "ui/Video");
  auto& wiggle = watch.root->gameObject().AddComponent<nimbrel::tweening::TweenLoop>();
  wiggle.m_AutoStart = false;
  wiggle.m_AnimationType = nimbrel::tweening::TweenLoop::AnimationType::Rotate;
  wiggle.m_Axis = {0, 0, 1};
  wiggle.m_Amplitude = 3;
  wiggle.m_Duration = 0.5f;
  wiggle.m_LoopType = engine::LoopType::Yoyo;
  wiggle.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  room.m_WatchAdButton = watch.button;

  room.m_NextButton = ScreenParts::Pill(safe, kit, "NextButton",
                                        {.rect = {.size = {500, 160}, .position = {0, OFFER_Y}},
                                         .face = Palette::Primary,
                                         .slab = Palette::PrimaryShadow},
                                        "UI/ChestRoom/Next", "ui/Play")
                          .button;

  room.m_NoThanksButton = &ScreenParts::TextButton(
      safe, "NoThanksButton", {.size = {380, 90}, .position = {0, OFFER_Y - 150}}, "UI/ChestRoom/NoThanks");
}

}  // namespace

ui::Canvas_ChestRoom& ChestRoomBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_ChestRoom", SORTING_ORDER);
  auto& room = canvas.gameObject().AddComponent<ui::Canvas_ChestRoom>();
  ScreenParts::Backdrop(canvas.transform(), kit, Palette::Cream, Palette::Peach);

  RectTransform& safe = UiKit::SafeArea(canvas);
  RectTransform& title = UiKit::Rect(safe, "Title", {.size = {780, 140}, .position = {0, -110}, .anchor = {0.5f, 1}});
  auto& ribbon = UiKit::Rounded(title, Palette::Reward, 56);
  ribbon.SetSlab(Palette::RewardShadow, UiKit::SLAB_DEPTH);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -10}, 18});
  ribbon.SetRaycastTarget(false);
  ScreenParts::Title(title, "UI/ChestRoom/Title", {.size = {740, 130}}, Palette::RewardShadow, 76);

  BuildPreview(safe, kit, room);
  BuildKeys(safe, kit, room);
  room.m_ChestGrid = &BuildGrid(safe, kit);
  BuildOffers(safe, kit, room);
  room.m_CurrencyRewards = data::DataManager::CurrencyRewards();
  room.m_SkinSprites = ScreenParts::SkinPictures(kit, 190);
  return room;
}

}  // namespace quorvin::mox::scene
