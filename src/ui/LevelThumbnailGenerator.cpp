/*
 * Dresses a drink thumbnail from a level's data and moves it between poses on the result screens.
 * SetupLevel does the dressing: it tints the fluid, picks sprites by quantity and restarts the
 * rocking from the saved rotation. SetupCopy and the lose-mode methods touch only the pose and the
 * card, so the drink itself comes from SetupLevel. Awake has to run first, as it saves that
 * rotation and finds the optional loop.
 */
#include "ui/LevelThumbnailGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/tweening/TweenLoop.h"

namespace quorvin::mox::ui {

namespace {

// The sprite at `index`, or none when the list is too short for it.
engine::SpritePtr At(const std::vector<engine::SpritePtr>& sprites, int index) {
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void LevelThumbnailGenerator::Awake() {
  m_RotationLoop = GetComponent<nimbrel::tweening::TweenLoop>();
  // Saved before any loop or tween turns the card, as the pose SetupLevel returns to.
  m_OriginalRotation = transform().rotation();
}

void LevelThumbnailGenerator::SetupLevel(const data::Level& l, bool enableTips) {
  m_FluidImage->SetColor(l.FluidRecipe->ResultingColor);
  SetupTips(l, enableTips);
  SetupToppings(l);
  int ice = static_cast<int>(l.FloatingCubes);
  m_IceCubesImage->SetEnabled(ice > 0);
  m_IceCubesImage->SetSprite(At(m_IceCubes, ice));
  // Back to the saved pose before the loop starts, so a reused card does not rock around a tilt
  // left by its last use.
  transform().SetRotation(m_OriginalRotation);
  // An inactive card does not start rocking here; StartLoop can do it later.
  if (m_RotationLoop && gameObject().activeInHierarchy()) m_RotationLoop->StartLoop();
}

// The tips are prepared for a retry but their holder stays hidden: no screen shows them yet.
void LevelThumbnailGenerator::SetupTips(const data::Level& l, bool enableTips) {
  if (!m_TipsHolder) return;
  m_TipsHolder->gameObject().SetActive(false);
  const auto& fluids = l.FluidRecipe->Fluids;
  // A recipe of one fluid has no proportions to hint at.
  if (!enableTips || fluids.size() == 1) return;
  for (int k = 0; k < m_TipsHolder->childCount(); ++k) {
    engine::GameObject& tip = m_TipsHolder->GetChild(k)->gameObject();
    // Spare children are switched off: with three children and two fluids, the third is hidden.
    bool used = k < static_cast<int>(fluids.size());
    tip.SetActive(used);
    auto* image = tip.GetComponent<engine::ui::Image>();
    if (!used || !image) continue;
    const data::FluidProportion& fluid = fluids[static_cast<std::size_t>(k)];
    image->SetColor(fluid.Fluid->IngredientColor);
    image->SetFillAmount(fluid.Proportion);
  }
}

void LevelThumbnailGenerator::SetupToppings(const data::Level& l) {
  // Everything goes off first, so a level with fewer toppings keeps nothing from the one before.
  for (engine::ui::Image* image : m_ToppingsImages) image->SetEnabled(false);
  int q = static_cast<int>(l.Toppings);
  if (q > 0) {
    const auto& toppings = l.ToppingsIngredients;
    for (std::size_t i = 0; i < toppings.size() && i < m_ToppingsImages.size(); ++i) {
      m_ToppingsImages[i]->SetEnabled(true);
      m_ToppingsImages[i]->SetColor(toppings[i]->IngredientColor);
    }
    if (toppings.size() == 2) {
      // Two toppings share the circle, each with its own half: quantity 2 takes sprites 4 and 5.
      m_ToppingsImages[0]->SetSprite(At(m_CirclesHalfHalf, 2 * q));
      m_ToppingsImages[1]->SetSprite(At(m_CirclesHalfHalf, 2 * q + 1));
    } else if (toppings.size() == 1) {
      m_ToppingsImages[0]->SetSprite(At(m_CirclesSingle, q));
    }
    // Toppings win over jelly: the jelly below is drawn only when the topping quantity is zero.
    return;
  }
  if (l.Jellies > data::IngredientJelly::Quantity::None0 && !l.JelliesIngredients.empty()) {
    m_ToppingsImages[0]->SetEnabled(true);
    m_ToppingsImages[0]->SetSprite(m_Squares);
    m_ToppingsImages[0]->SetColor(l.JelliesIngredients.front()->IngredientColor);
  }
}

void LevelThumbnailGenerator::StartLoop() {
  if (m_RotationLoop) m_RotationLoop->StartLoop();
}

void LevelThumbnailGenerator::StopLoop() {
  if (m_RotationLoop) m_RotationLoop->StopLoop();
}

// Call it after SetupLevel, which would otherwise put the rotation back to the saved one.
void LevelThumbnailGenerator::SetupCopy(const LevelThumbnailGenerator& original) {
  transform().SetRotation(original.transform().rotation());
  transform().SetPosition(original.transform().position());
  transform().SetLocalScale(original.transform().localScale());
  m_Background->SetColor(original.m_Background->color());
  m_Shadow->SetColor(original.m_Shadow->color());
}

// Only the card and its shadow fade; the drink stays visible on its way to the target.
void LevelThumbnailGenerator::ToLoseMode(const engine::ui::RectTransform& target, float duration) {
  engine::ui::UiTweens::Fade(*m_Background, 0, duration);
  engine::ui::UiTweens::Fade(*m_Shadow, 0, duration);
  ToDestination(target.rotation(), target.localScale(), target.position(), duration);
}

// Position and rotation are in world space but scale is local, so the result also depends on the
// parent's scale. The three tweens run side by side and the call returns at once.
void LevelThumbnailGenerator::ToDestination(engine::Quat rotation, engine::Vec3 scale, engine::Vec3 position,
                                            float duration) {
  engine::TransformTweens::Rotate(transform(), rotation, duration);
  engine::TransformTweens::Scale(transform(), scale, duration).SetEase(engine::Ease::Linear);
  engine::TransformTweens::Move(transform(), position, duration).SetEase(engine::Ease::Linear);
}

}  // namespace quorvin::mox::ui
