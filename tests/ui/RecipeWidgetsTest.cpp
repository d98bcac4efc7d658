// The target drink's thumbnail and the recipe gauges, as the in-game screen builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/IngredientFluid.h"
#include "data/IngredientTopping.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "scene/ThumbnailBuilder.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/LoseRecipeGauge.h"

using namespace quorvin::mox;
using data::DataManager;
using data::Ingredient;
using engine::ui::RectTransform;

namespace {

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Returns a reference to the catalogue's own object. An unknown name throws, so a misspelling in a
// test fails loudly instead of yielding null.
const Ingredient& Named(const std::string& name) {
  for (const auto& i : DataManager::AllIngredients())
    if (i->name == name) return *i;
  throw std::out_of_range(name);
}
// Looks the names up and keeps their order, which decides which image each topping gets. The cast
// is unchecked: the caller must name ingredients that really are of type T.
template <class T>
std::vector<const T*> Pieces(std::initializer_list<const char*> names) {
  std::vector<const T*> out;
  for (const char* n : names) out.push_back(static_cast<const T*>(&Named(n)));
  return out;
}

struct ThumbnailTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  ui::LevelThumbnailGenerator& thumbnail = *game.inGame().m_ThumbnailGenerator;

  // A level with nothing but a fluid recipe, borrowed from the DataManager. Toppings, jellies and
  // ice keep their defaults, so a test sets just the part it looks at.
  data::Level Drink() const {
    data::Level l;
    l.FluidRecipe = DataManager::FluidRecipes().at(1).get();
    return l;
  }
  engine::ui::Image& Topping(int i) const { return *thumbnail.m_ToppingsImages.at(static_cast<std::size_t>(i)); }
};

TEST_F(ThumbnailTest, PicturesTheToppingsJellyAndIceOfTheLevel) {
  using TQ = data::IngredientTopping::Quantity;
  data::Level one = Drink();
  one.Toppings = TQ::Medium34;
  one.ToppingsIngredients = Pieces<data::IngredientTopping>({"Tapioca Pearls"});
  // The five levels go through the same thumbnail in turn, so every setup must also undo what the
  // one before it switched on.
  thumbnail.SetupLevel(one, false);
  EXPECT_EQ(thumbnail.m_FluidImage->color(), one.FluidRecipe->ResultingColor);
  EXPECT_TRUE(Topping(0).enabled());
  // One kind of topping takes a single picture chosen by quantity, index 2 for Medium34, tinted
  // with the ingredient's colour. The second image stays off.
  EXPECT_EQ(Topping(0).sprite(), thumbnail.m_CirclesSingle.at(2));
  EXPECT_EQ(Topping(0).color(), Named("Tapioca Pearls").IngredientColor);
  EXPECT_FALSE(Topping(1).enabled());

  data::Level two = Drink();
  two.Toppings = TQ::Max53;
  two.ToppingsIngredients = Pieces<data::IngredientTopping>({"Mango Boba", "Blueberries"});
  thumbnail.SetupLevel(two, false);
  // Two kinds take neighbouring half pictures, one per ingredient. Max53 gives 6 and 7, which is 2
  // x 3 and 2 x 3 + 1: the fourth pair, counting from zero.
  EXPECT_EQ(Topping(0).sprite(), thumbnail.m_CirclesHalfHalf.at(6)) << "the pair of the topping quantity";
  EXPECT_EQ(Topping(1).sprite(), thumbnail.m_CirclesHalfHalf.at(7));
  EXPECT_EQ(Topping(1).color(), Named("Blueberries").IngredientColor);
  EXPECT_TRUE(Topping(1).enabled());

  // A copy of the previous level with a smaller quantity and three ingredients. The first image
  // must still hold sprite 6 from the setup before, so this step depends on running right after
  // the two-topping one.
  data::Level three = two;
  three.Toppings = TQ::Min16;
  three.ToppingsIngredients = Pieces<data::IngredientTopping>({"Tapioca Pearls", "Lime Pearls", "Mango Boba"});
  thumbnail.SetupLevel(three, false);
  EXPECT_EQ(Topping(0).sprite(), thumbnail.m_CirclesHalfHalf.at(6)) << "no picture for three toppings";

  data::Level jelly = Drink();
  jelly.Jellies = data::IngredientJelly::Quantity::Max21;
  jelly.JelliesIngredients = Pieces<data::IngredientJelly>({"Grape Jelly"});
  thumbnail.SetupLevel(jelly, false);
  // Jelly borrows the first topping image and gives it the squares sprite. The second image, last
  // used for two toppings, has to go off again.
  EXPECT_TRUE(Topping(0).enabled());
  EXPECT_FALSE(Topping(1).enabled());
  EXPECT_EQ(Topping(0).sprite(), thumbnail.m_Squares);
  EXPECT_EQ(Topping(0).color(), Named("Grape Jelly").IngredientColor);
  EXPECT_FALSE(thumbnail.m_IceCubesImage->enabled());
  EXPECT_EQ(thumbnail.m_IceCubesImage->sprite(), thumbnail.m_IceCubes.at(0)) << "the sprite of None0, hidden";

  data::Level iced = Drink();
  // Max20 selects ice sprite 2 and turns the ice image on. With no topping or jelly in this level,
  // the first topping image, still on from the jelly, must be switched off.
  iced.FloatingCubes = data::IngredientFloatingCube::Quantity::Max20;
  thumbnail.SetupLevel(iced, false);
  EXPECT_TRUE(thumbnail.m_IceCubesImage->enabled());
  EXPECT_EQ(thumbnail.m_IceCubesImage->sprite(), thumbnail.m_IceCubes.at(2));
  EXPECT_FALSE(Topping(0).enabled());
}

TEST_F(ThumbnailTest, ACopyTakesTheOriginalsPoseThenFliesToItsPlaceWithoutItsCard) {
  game.StartAt(5);
  // Declared outside the block because both are used after the build scope has closed. They are
  // plain pointers to objects that live in the scene.
  ui::LevelThumbnailGenerator* copy = nullptr;
  RectTransform* target = nullptr;
  {
    engine::Scene::BuildScope build(game.engine().scene());
    scene::UiKit kit(MOX_CONTENT_DIR, 1);
    engine::Transform& canvas = game.inGame().transform();
    copy = &scene::ThumbnailBuilder::Build(canvas, "Copy", {300, -300}, {0.5f, 0.5f}, kit);
    target = &scene::UiKit::Rect(canvas, "Target", {.size = {100, 100}, .position = {-200, 100}});
    // Scale and angle differ from the copy's own, so the flight has to match all three parts of
    // the target's pose and not just its place.
    target->SetLocalScale({1.6f, 1.6f, 1});
    target->SetLocalEulerAngles({0, 0, 20});
  }
  thumbnail.StopLoop();
  // Set after StopLoop, so the pose to be copied is the one written here.
  thumbnail.transform().SetLocalEulerAngles({0, 0, -4});
  thumbnail.m_Background->SetColor(engine::Color::FromHex(0xFFE0C2));
  copy->SetupCopy(thumbnail);
  EXPECT_NEAR((copy->transform().position() - thumbnail.transform().position()).Length(), 0, 1e-4f);
  // The original's -4 degrees read back a full turn higher, -4 + 360 = 356.
  EXPECT_NEAR(copy->transform().eulerAngles().z, 356, 0.01f);
  EXPECT_EQ(copy->m_Background->color(), engine::Color::FromHex(0xFFE0C2));

  copy->ToLoseMode(*target, 0.5f);
  // The flight lasts 0.5 s; the extra 0.1 s makes sure it has ended before the pose is compared.
  game.driver().StepSeconds(0.6f);
  EXPECT_NEAR((copy->transform().position() - target->position()).Length(), 0, 1e-3f);
  EXPECT_NEAR(copy->transform().localScale().x, 1.6f, 1e-4f);
  EXPECT_NEAR(copy->transform().eulerAngles().z, 20, 0.01f);
  // The card behind the drink, background and shadow, has faded out completely while the drink
  // itself has moved.
  EXPECT_EQ(copy->m_Background->alpha(), 0);
  EXPECT_EQ(copy->m_Shadow->alpha(), 0);
}

// A fluid whose error counts in full.
class PlainFluid final : public Ingredient {
 public:
  // The two colours differ so that a check can tell them apart: an overpoured error segment takes
  // UIPrimaryColor.
  PlainFluid() {
    name = "Plain";
    IngredientColor = engine::Color::FromHex(0x2FB5E8);
    UIPrimaryColor = engine::Color::FromHex(0x8FD3F4);
  }
  Type IngredientType() const override { return Type::Fluid; }
  int MaxAmount() const override { return 200; }
  std::shared_ptr<const QuantityTable> Quantities() const override { return nullptr; }
  // Leaves the error as it is, so the limit between right and wrong can be tested directly. Milk,
  // in the last case of the table, brings its own coefficient, and the same overpour passes.
  float CorrectionCoefficient() const override { return 1; }
};

struct GaugeTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  ui::LoseRecipeGauge* gauge = nullptr;
  float width = 0;

  // The order matters: the panel is switched on, laid out, and only then measured. Reading the
  // width before the rebuild could give a size from before the layout, and the position checks
  // multiply by it.
  GaugeTest() {
    engine::ui::HorizontalLayoutGroup& panel = *game.inGame().m_RecipeGaugeColumns;
    panel.gameObject().SetActive(true);
    engine::ui::LayoutRebuilder::Rebuild(*RectTransform::Of(panel.gameObject()));
    gauge = panel.gameObject().GetComponentInChildren<ui::LoseRecipeGauge>();
    width = gauge->m_Gauge->rect().width;
  }
  RectTransform& Segment() const { return *RectTransform::Of(gauge->m_ErrorFill->gameObject()); }
  bool LabelShown() const { return gauge->m_CheckMarkText->gameObject().activeSelf(); }
};

TEST_F(GaugeTest, TheVerdictWeighsTheErrorByTheIngredient) {
  // With a width of zero, expected positions and sizes would all be zero and the checks below
  // would prove nothing.
  ASSERT_GT(width, 100);
  const PlainFluid plain;
  using nimbrel::localization::LocalizationEngine;
  struct Case {
    const char* what;
    const Ingredient* ingredient;
    float c, p;
    bool small;
    // Names one of the gauge's sprite fields; the sprite is read from the gauge when the case is
    // checked.
    engine::SpritePtr ui::LoseRecipeGauge::*verdict;
    const char* label;  // text id, or null when hidden
  };
  // The error is weighed against the target share c. Pouring 0.4 x 1.249 is 0.249 off and still
  // right; 0.52 is 0.12 / 0.4 = 0.3 off and wrong; 0.1 is 0.75 short. The small flag changes the
  // cross for a shortage but not its label.
  const Case cases[] = {
      {"on target", &plain, 0.4f, 0.4f, false, &ui::LoseRecipeGauge::m_CorrectCheckMark, nullptr},
      {"just under a quarter off", &plain, 0.4f, 0.4f * 1.249f, false, &ui::LoseRecipeGauge::m_CorrectCheckMark, nullptr},
      {"three tenths over", &plain, 0.4f, 0.52f, false, &ui::LoseRecipeGauge::m_IncorrectCrossTooMuch, "UI/EndGame/TooMuch"},
      {"short", &plain, 0.4f, 0.1f, false, &ui::LoseRecipeGauge::m_IncorrectCrossMissing, "UI/EndGame/Missing"},
      {"short, among many", &plain, 0.4f, 0.1f, true, &ui::LoseRecipeGauge::m_IncorrectCrossSmall, "UI/EndGame/Missing"},
      {"as much over, in milk", &Named("Milk"), 0.4f, 0.52f, false, &ui::LoseRecipeGauge::m_CorrectCheckMark, nullptr},
  };
  for (const Case& c : cases) {
    // The same gauge is set up again for each case, so a label shown for a wrong amount has to
    // disappear for the right one that follows.
    gauge->Initialize(*c.ingredient, c.c, c.p, c.small);
    EXPECT_EQ(gauge->m_CheckMark->sprite(), gauge->*c.verdict) << c.what;
    EXPECT_EQ(LabelShown(), c.label != nullptr) << c.what;
    if (c.label) {
      EXPECT_EQ(gauge->m_CheckMarkText->text(), LocalizationEngine::GetText(c.label)) << c.what;
    }
    // The arrow marks the target and the segment spans the gap to what was poured. On a gauge 500
    // wide with a target of 0.4, the arrow sits at 200; pouring 0.52 gives a segment 60 wide from
    // 200, pouring 0.1 one 150 wide from 50.
    EXPECT_NEAR(gauge->m_ArrowTransform->anchoredPosition().x, width * c.c, 0.01f) << c.what;
    // Initialize lays the gauge out but reveals nothing yet: the fill is empty and the error
    // segment is off, though already sized and coloured.
    EXPECT_EQ(gauge->m_PlayerFill->fillAmount(), 0) << c.what;
    EXPECT_FALSE(gauge->m_ErrorFill->enabled()) << c.what;
    EXPECT_NEAR(Segment().sizeDelta().x, std::fabs(c.p - c.c) * width, 0.01f) << c.what;
    EXPECT_NEAR(Segment().anchoredPosition().x, width * std::min(c.c, c.p), 0.01f) << c.what;
    // Too much is drawn in the ingredient's own colour and a shortage in black. The comparison is
    // strict, so an exact hit counts as black too.
    EXPECT_EQ(gauge->m_ErrorFill->color(), c.p > c.c ? c.ingredient->UIPrimaryColor : engine::Color::Black()) << c.what;
  }
}

TEST_F(GaugeTest, AnimatingFillsThePouredShareAfterAPause) {
  const Ingredient& pearls = Named("Tapioca Pearls");
  gauge->Hide();
  EXPECT_EQ(gauge->gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha(), 0);
  // Animate returns a routine that StartRoutine runs. Its first part takes effect at once: the
  // group hidden by Hide is opaque again and the textures are chosen before a frame is stepped.
  gauge->StartRoutine(gauge->Animate(pearls, 0.5f, 0.3f, false));
  EXPECT_EQ(gauge->gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha(), 1);
  EXPECT_FALSE(gauge->m_MainTexture->gameObject().activeSelf()) << "a piece, not a liquid";
  EXPECT_TRUE(gauge->m_IngredientTexture->enabled());
  EXPECT_EQ(gauge->m_IngredientTexture->sprite(), gauge->m_SolidCircleSprite);
  EXPECT_EQ(gauge->m_PlayerFill->color(), pearls.UIPrimaryColor);
  // The fill is still empty at 0.15 s, which shows the pause. By 0.65 s it has reached 0.3, the
  // poured share, and not the target of 0.5.
  game.driver().StepSeconds(0.15f);
  EXPECT_EQ(gauge->m_PlayerFill->fillAmount(), 0);
  game.driver().StepSeconds(0.5f);
  EXPECT_NEAR(gauge->m_PlayerFill->fillAmount(), 0.3f, 1e-4f);
  // Blink switches the error segment on within the call itself, so no step is needed before the
  // check.
  gauge->Blink();
  EXPECT_TRUE(gauge->m_ErrorFill->enabled());
}

}  // namespace
