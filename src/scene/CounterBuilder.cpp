/*
 * Builds two reward counters as rounded pills and returns the widget that drives each. The coin
 * widget sits on the number's own object and is given the coin picture's transform, while the key
 * widget sits on the pill that holds its three slots. The pills' panels ignore raycasts.
 */
#include "scene/CounterBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/ChestKeysWidget.h"
#include "ui/MoneyWidget.h"

namespace quorvin::mox::scene {

using engine::Vec2;
using engine::ui::RectTransform;

ui::MoneyWidget& CounterBuilder::Coins(engine::Transform& parent, Vec2 position, Vec2 anchor, const UiKit& kit) {
  RectTransform& pill = UiKit::Rect(parent, "Coins", {.size = COINS_SIZE, .position = position, .anchor = anchor});
  UiKit::Panel(pill, COINS_SIZE.y / 2).SetRaycastTarget(false);
  const float icon = COINS_SIZE.y - 16;
  // The coin is 84 - 16 = 68 wide and centred at -125 + 8 + 34 = -83, which leaves 8 units between
  // it and the pill's left edge.
  engine::ui::Image& coin = kit.Icon(pill, "Coin", "ui/Coin", icon, {-COINS_SIZE.x / 2 + 8 + icon / 2, 0});
  // The number keeps its place beside the coin however many digits it has.
  const float textWidth = COINS_SIZE.x - icon - 24;
  // The text is 250 - 68 - 24 = 158 wide and centred at 38. It spans -41 to 117, leaving 8 units
  // after the coin and 8 before the right edge.
  engine::ui::Label& text =
      UiKit::Text(pill, "Text",
                  {.rect = {.size = {textWidth, COINS_SIZE.y}, .position = {COINS_SIZE.x / 2 - 8 - textWidth / 2, 0}},
                   .fontSize = UiKit::BODY_SIZE + 4,
                   .role = engine::FontRole::Bold,
                   .color = Palette::Ink});
  text.SetText(ui::MoneyWidget::PLACEHOLDER);
  auto& widget = text.gameObject().AddComponent<ui::MoneyWidget>();
  widget.m_CoinTransform = RectTransform::Of(coin.gameObject());
  return widget;
}

ui::ChestKeysWidget& CounterBuilder::Keys(engine::Transform& parent, Vec2 position, Vec2 anchor, const UiKit& kit) {
  RectTransform& pill = UiKit::Rect(parent, "Keys", {.size = KEYS_SIZE, .position = position, .anchor = anchor});
  UiKit::Panel(pill, KEYS_SIZE.y / 2).SetRaycastTarget(false);
  constexpr float key = 62;
  for (int i = 0; i < 3; ++i) {
    // Slot centres are at -64, 0 and 64, so keys of 62 stand 2 units apart.
    RectTransform& slot = UiKit::Rect(pill, "Slot" + std::to_string(i),
                                      {.size = {key, key}, .position = {-64 + 64 * static_cast<float>(i), 0}});
    kit.Icon(slot, "Key", "ui/Key", key);
  }
  auto& widget = pill.gameObject().AddComponent<ui::ChestKeysWidget>();
  widget.m_InactiveColor = engine::Color::White().WithAlpha(0.3f);  // an empty slot shows the key's outline, dimmed
  return widget;
}

}  // namespace quorvin::mox::scene
