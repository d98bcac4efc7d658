#pragma once
#include "engine/core/Math.h"

namespace quorvin::mox::scene {

// Where a rectangle stands in its parent, in UI units of the 1080 x 1920 reference: `size`, with
// its centre `position` away from the `anchor` point of the parent (0..1 per axis). The screens'
// layout tables are made of these, so a designer moves a button by changing one line.
struct RectDef {
  engine::Vec2 size{};
  engine::Vec2 position{};
  engine::Vec2 anchor{0.5f, 0.5f};
};

// A rectangle whose centre stands `y` units above the middle of a parent as tall as the
// reference, and at the same fraction of the height of a taller or shorter one.
constexpr RectDef SpreadVertically(engine::Vec2 size, float y, float referenceHeight = 1920) {
  return {.size = size, .anchor = {0.5f, 0.5f + y / referenceHeight}};
}

// The anchor points layouts use most.
struct Anchor final {
  static constexpr engine::Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
  static constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
  static constexpr engine::Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
};

}  // namespace quorvin::mox::scene
