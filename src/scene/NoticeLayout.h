#pragma once
// Where the floating notice starts: UI units of the 1080 x 1920 reference, from the safe area's centre.
#include "engine/core/Math.h"
#include "scene/RectDef.h"

namespace quorvin::mox::scene {

struct NoticeLayout final {
  // It rises 100 from here, to just below the shop button.
  static constexpr RectDef NOTICE{.size = {780, 130}, .position = {0, 120}};
  static constexpr float TEXT_INSET = 20;  // on either side
  static constexpr RectDef TEXT{.size = {NOTICE.size.x - 2 * TEXT_INSET, NOTICE.size.y}};
};

}  // namespace quorvin::mox::scene
