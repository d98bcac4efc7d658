/*
 * Gives a skin the type that puts it in the lid slot.
 */
#pragma once
#include "data/BaseSkin.h"

namespace quorvin::mox::data {

class SkinLid final : public BaseSkin {
 public:
  SkinType Type() const override { return SkinType::Lid; }
};

}  // namespace quorvin::mox::data
