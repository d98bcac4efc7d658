#pragma once
// A cup or lid skin, identified everywhere by its asset name. Read-only content, except for
// whether the player owns it.
#include <string>

#include "data/SkinType.h"
#include "data/SkinUnlockMethod.h"
#include "data/fwd.h"

namespace quorvin::mox::data {

class BaseSkin {
 public:
  virtual ~BaseSkin() = default;

  virtual SkinType Type() const = 0;
  // The player owns this skin.
  bool Unlocked() const { return m_Unlocked; }

  std::string name;  // asset name, what the player record stores
  SkinUnlockMethod UnlockMethod = SkinUnlockMethod::Unused;
  std::string Sprite;  // picture, a path inside the content folder

 protected:
  BaseSkin() = default;

 private:
  friend class SkinShopRules;
  // Run-time state, not part of the authored skin: the catalog keeps it in step with the record.
  mutable bool m_Unlocked = false;
};

}  // namespace quorvin::mox::data
