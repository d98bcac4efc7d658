#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/UiKit.h"

namespace nimbrel::tweening {
class TweenLoop;
}

namespace quorvin::mox::scene {

// The cup picture of a result screen and the rectangles that pose it.
struct CupPictureParts {
  engine::ui::RawImage* picture = nullptr;      // shows the UI cup camera's texture, wired by the scene
  engine::ui::RectTransform* origin = nullptr;  // its scale is the picture's starting scale
  engine::ui::RectTransform* target = nullptr;  // where the picture ends, at what scale
};

// What the win and lose screens share: the dark background, the cup picture and their buttons.
class ResultScreenParts final {
 public:
  // As big as the UI cup camera's view of the cup at the reference screen: the picture starts
  // exactly over the cup it replaces.
  static constexpr float CUP_PICTURE_SIZE = 512;

  // The whole screen darkened, under an alpha group that starts transparent.
  static engine::ui::CanvasGroup& Background(engine::ui::Canvas& screen);
  static CupPictureParts CupPicture(engine::Transform& parent, engine::Vec2 targetPosition, float targetScale);
  // A press button with an icon and a localized caption; `iconOnDisc` sets the icon on a white disc,
  // for an icon of the face's own colour (the gold coin on the gold button).
  static PushButtonParts Button(engine::Transform& parent, const UiKit& kit, std::string name, const ButtonDef& def,
                                const std::string& icon, const char* textID, bool iconOnDisc = false);
  static constexpr float ICON_DISC_SCALE = 1.15f;  // of the icon's size
  // The engine's plain button on a pill, with a localized caption: the quiet choices.
  static engine::ui::Button& QuietButton(engine::Transform& parent, std::string name, const RectDef& rect,
                                         const char* textID);
  // A small red badge with the video icon: the button plays a rewarded ad.
  static void VideoBadge(engine::Transform& face, const UiKit& kit, engine::Vec2 buttonSize);
  // `wayOn` stands at `besideX` while `offer` shows, in the row's middle while it is absent.
  static void BesideOffer(engine::GameObject& wayOn, engine::GameObject& offer, float besideX);
  // The gentle grow-and-shrink that draws the eye to the way forward; started by the screen.
  static nimbrel::tweening::TweenLoop& Pulse(engine::GameObject& button);
};

}  // namespace quorvin::mox::scene
