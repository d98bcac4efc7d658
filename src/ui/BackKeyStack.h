#pragma once
// What the back key closes, as a phone's back does: the overlays over the game, top first, one per
// press. A press goes to the topmost open overlay, which leaves by its own way out; where it has
// none at that moment (a lock holds the screens, a reward still to take), the press does nothing.
// With no overlay open the key is not ours: the caller's fallback (the quit dialog) takes it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/fwd.h"

namespace quorvin::mox::ui {

class BackKeyStack final : public engine::Component {
 public:
  struct Overlay {
    std::string name;
    std::function<bool()> isOpen;
    // Leaves the overlay; false when it has no way out right now.
    std::function<bool()> leave;
  };

  // Adds an overlay under those added before.
  void Add(Overlay overlay);
  // The topmost open overlay's name, or empty.
  std::string Top() const;
  // One press of the back key: false when no overlay is open.
  bool Press();

  // A way out that is a button: clicked only when a finger could tap it now (shown, not covered,
  // no lock held). Null or unreachable: false.
  static bool Tap(engine::GameObject* button);

 private:
  const Overlay* TopOverlay() const;

  std::vector<Overlay> m_Overlays;
};

}  // namespace quorvin::mox::ui
