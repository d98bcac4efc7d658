// Phones of every shape show the same play scene at the same size against the screens: the whole
// counter scene in view, the cup as large beside the buttons as on a 9:16 phone, and the result
// screen's picture of the served cup starting exactly over the cup it replaces.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/support/GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/UICupCamera.h"
#include "ui/Canvas_Lose.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Shape {
  const char* name;
  int width, height;
  bool Holds(Vec3 pixel) const {  // half a pixel of rounding either side
    return pixel.x >= -0.5f && pixel.x <= static_cast<float>(width) + 0.5f && pixel.y >= -0.5f &&
           pixel.y <= static_cast<float>(height) + 0.5f;
  }
};
// 9:16 first: the other shapes are measured against it.
const Shape SHAPES[] = {{"9:16", 720, 1280}, {"9:19.5", 1440, 3200}, {"3:4", 1536, 2048}};

class ScreenShapesTest : public mox_test::GameSceneTest {
 protected:
  // Every picture of the cup, the dispenser, the plant and the jar.
  std::vector<const engine::SpriteRenderer*> KeyPictures() const {
    std::vector<const engine::SpriteRenderer*> out;
    for (engine::GameObject* root : {&game.cup->gameObject(), &game.dispenser->gameObject()})
      for (const engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>()) out.push_back(r);
    for (const char* name : {"Plant.svg", "Jar.svg"})
      if (engine::GameObject* dressing = app->engine().scene().Find(name))
        out.push_back(dressing->GetComponent<engine::SpriteRenderer>());
    return out;
  }

  // UI units of the in-game screen per world unit.
  float UiUnitsPerWorldUnit() const {
    return 1 / engine::ui::RectTransform::Of(game.inGame->gameObject())->lossyScale().y;
  }

  float CupHeightInUiUnits() const {
    const engine::SpriteRenderer& glass = *game.cup->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    return glass.LocalBounds().height * glass.transform().lossyScale().y * UiUnitsPerWorldUnit();
  }
};

TEST_F(ScreenShapesTest, EveryShapeShowsTheWholeSceneAtOneSizeAndTheServedCupWhereItStood) {
  std::optional<float> referenceCup;
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    screenWidth = shape.width;
    screenHeight = shape.height;
    StartGame();
    LeaveHome();
    const engine::Camera& camera = *engine::Camera::main();

    const std::vector<const engine::SpriteRenderer*> pictures = KeyPictures();
    ASSERT_GE(pictures.size(), 4u);
    for (const engine::SpriteRenderer* picture : pictures) {
      const engine::Rect local = picture->LocalBounds();
      for (Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y + local.height}}) {
        const Vec3 p = camera.WorldToScreenPoint(picture->transform().TransformPoint({corner.x, corner.y, 0}));
        EXPECT_TRUE(shape.Holds(p)) << picture->gameObject().name() << " reaches (" << p.x << ", " << p.y << ")";
      }
    }

    if (!referenceCup) referenceCup = CupHeightInUiUnits();
    EXPECT_NEAR(CupHeightInUiUnits(), *referenceCup, *referenceCup * 0.01f) << "the cup against the buttons";

    // An empty cup loses; the lose screen's picture waits over the cup while its background darkens.
    Tap(app->engine().scene().FindObjectOfType<quorvin::mox::ui::ValidationButton>()->gameObject());
    ASSERT_TRUE(StepUntil([this] { return game.lose->GetComponent<engine::ui::Canvas>()->enabled(); }, 20));
    const engine::Transform& filmed = game.uiCupCamera->transform();
    const engine::ui::RectTransform& served = *engine::ui::RectTransform::Of(game.lose->m_Cup->gameObject());
    const float filmedHeight = 2 * filmed.gameObject().GetComponent<engine::Camera>()->orthographicSize();
    EXPECT_NEAR(served.rect().height * served.lossyScale().y, filmedHeight, filmedHeight * 0.01f);
    EXPECT_NEAR(served.position().x, filmed.position().x, 0.01f);
    EXPECT_NEAR(served.position().y, filmed.position().y, 0.01f);
  }
}

}  // namespace
