/*
 * Gives a skin the type that puts it in the cup slot.
 */
#pragma once
#include "data/BaseSkin.h"

namespace quorvin::mox::data {

class SkinCup final : public BaseSkin {
 public:
  SkinType Type() const override { return SkinType::Cup; }
};

}  // namespace quorvin::mox::data
