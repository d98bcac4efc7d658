#pragma once
// A bubble holding a coin or a chest key that drifts across the screen from left to right, bobbing.
// A touch collects it; once past the right edge it is gone. It is a UI element, so the UI's pointer
// events reach it; its path is in its parent's units, with x = 0 in the middle of the view.
#include <cstdint>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace ui {
class Image;
}
}  // namespace engine

namespace quorvin::mox {

// What the template wires into a bubble. Distances in the parent's units, times in seconds.
struct PowerupBubbleDef {
  float initialY = 0;    // centre line of the path
  float speedX = 1;      // units per second
  float amplitudeY = 1;  // of the bobbing
  float periodY = 1;     // of the bobbing; > 0
  engine::ui::Image* contentsRenderer = nullptr;  // shows the coin or the key
  engine::GameObject* arrow = nullptr;            // pointing hint, shown from the middle on
  engine::SpritePtr coinSprite;
  engine::SpritePtr keySprite;
};

class PowerupBubble final : public engine::Behaviour, public engine::ui::IPointerDownHandler {
 public:
  enum class Type : std::int32_t { Key = 0, Coin = 1 };

  static constexpr int COIN_VALUE = 15;

  explicit PowerupBubble(PowerupBubbleDef def) : m_Def(std::move(def)) {}

  // Puts the bubble just off the left edge and shows its contents. Throws std::out_of_range for a
  // value that is neither Key nor Coin.
  void Initialize(Type type);
  // Pays the contents (from the bubble's place, so the reward can fly from there) and pops the bubble.
  void Collect();
  Type BubbleType() const { return m_Type; }

  void OnPointerDown(engine::ui::PointerEventData& data) override;

 protected:
  void Update() override;

 private:
  // Half the view's width in the parent's units, plus half the bubble: beyond it nothing shows.
  float OffScreenX() const;

  PowerupBubbleDef m_Def;
  Type m_Type = Type::Coin;
  float m_Clock = 0;
  float m_BoundaryX = 0;
  bool m_ArrowTriggered = false;
};

}  // namespace quorvin::mox
