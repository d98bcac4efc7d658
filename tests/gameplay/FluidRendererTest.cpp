// The fluid renderer draws the fluid pieces as one body of liquid in their colours, with a lighter
// line along the top, held in by the vessel, and changes colour with the pieces' tint. Most cases
// take the game's look without its shading and see-through body, so colours read back exactly; the
// last ones take the whole look.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/IngredientFluid.h"
#include "data/IngredientTopping.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/FluidRenderer.h"
#include "gameplay/InGameIngredient.h"
#include "scene/FluidRendererBuilder.h"
#include "scene/PiecePrefabs.h"
#include "tests/gameplay/support/PlayEngine.h"

namespace {

using engine::Color;
using engine::Vec2;
using quorvin::mox::FluidRenderer;
using quorvin::mox::FluidRendererDef;
using quorvin::mox::InGameIngredient;
using quorvin::mox::scene::PiecePrefabs;

constexpr Color Background = Color::FromHex(0x202020);
constexpr Color Orange = Color::FromHex(0xFFA630);
constexpr Color Blue = Color::FromHex(0x3D7BFF);
constexpr Color Purple = Color::FromHex(0x9B59D0);

constexpr float Spacing = 2 * PiecePrefabs::FLUID_RADIUS;  // pieces touching, as they settle
constexpr int Columns = 12;
constexpr int Rows = 20;  // the bottom half orange, the top half blue
constexpr float Bottom = -1;
// Each row sits in the hollows of the one below, so rows are √3/2, about 0.87, of a spacing apart.
// Not constexpr, since std::sqrt need not be usable in a constant expression; Top follows suit and
// must stay below this line.
const float RowHeight = Spacing * std::sqrt(3.0f) / 2;
// The centre of the top row's drops, 19 row heights above Bottom. The liquid's surface is found by
// scanning, not taken from here.
const float Top = Bottom + (Rows - 1) * RowHeight;
// The centre of the first column, 5.5 spacings left of the middle. Odd rows are shifted right by
// half a spacing, so they reach that much past -Left.
constexpr float Left = -(Columns - 1) * Spacing / 2;

// Runs from 0 to 3 and ignores alpha. Orange and Blue differ by (194 + 43 + 207) / 255, about
// 1.74, so a limit of 0.08 leaves no doubt between them.
float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }
float Brightness(Color c) { return c.r + c.g + c.b; }

// Pieces without sprites of their own, so every coloured pixel is the liquid's. The camera shows 80
// pixels per world unit, the world's origin at the screen's centre.
class FluidRendererTest : public mox_test::PlayEngine {
 protected:
  FluidRendererTest() {
    engine::GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    auto& c = camera->AddComponent<engine::Camera>();
    // Half the view's height: 12 world units fill the screen from top to bottom. Pixel's factor of
    // 80 depends on this, so change them together.
    c.SetOrthographicSize(6);
    c.SetBackgroundColor(Background);
    orange.IngredientColor = Orange;
    blue.IngredientColor = Blue;
    pieces = &scene.CreateGameObject("Ingredients")->transform();
  }

  // Starts from the game's own surface, so everything not reset here, the levelling of the top
  // included, is tested as the game has it.
  static quorvin::mox::FluidSurfaceDef Plain() {
    quorvin::mox::FluidSurfaceDef look = quorvin::mox::scene::FluidRendererBuilder::Surface();
    look.bodyAlpha = 1;
    look.shadeWidth = 0;
    look.depthShade = 0;
    return look;
  }
  // Without a vessel the liquid has no walls. Every call adds another renderer over the same
  // pieces, so a test that compares two must disable the first.
  FluidRenderer& AddRenderer(std::vector<Vec2> vessel = {}, quorvin::mox::FluidSurfaceDef look = Plain()) {
    FluidRendererDef def{.pieceParents = {pieces}, .vessel = std::move(vessel), .surface = look, .stream = {}};
    return scene.CreateGameObject("Liquid")->AddComponent<FluidRenderer>(std::move(def));
  }
  InGameIngredient& AddPiece(Vec2 at, const quorvin::mox::data::Ingredient& ingredient) {
    engine::GameObject* go = scene.CreateGameObject("Piece", pieces);
    go->transform().SetPosition(at);
    go->AddComponent<engine::SpriteRenderer>();
    auto& piece = go->AddComponent<InGameIngredient>();
    piece.SetIngredient(ingredient);
    return piece;
  }
  // Two layers of settled drops, offset row by row as round things pack.
  std::vector<InGameIngredient*> FillTwoLayers() {
    // Filled row by row from the bottom left, so the first entry is the lowest, leftmost orange
    // drop. Rows 0 to 9 are orange, 10 to 19 blue.
    std::vector<InGameIngredient*> all;
    for (int j = 0; j < Rows; ++j)
      for (int i = 0; i < Columns; ++i) {
        Vec2 at{Left + (static_cast<float>(i) + (j % 2 ? 0.5f : 0)) * Spacing,
                Bottom + static_cast<float>(j) * RowHeight};
        all.push_back(&AddPiece(at, j < Rows / 2 ? orange : blue));
      }
    return all;
  }

  // Reads the last frame drawn, so step or draw before calling it. Screen rows count downwards,
  // hence the minus: world (0.5, 1) is 40 pixels right of the centre and 80 above it.
  Color Pixel(Vec2 world) const {
    return renderer.ReadPixel(WIDTH / 2 + static_cast<int>(std::lround(world.x * 80)),
                              HEIGHT / 2 - static_cast<int>(std::lround(world.y * 80)));
  }
  // Every pixel of a world rectangle, every other pixel across and up.
  void ForEachPixel(Vec2 from, Vec2 to, const std::function<void(Vec2, Color)>& check) const {
    for (float y = from.y; y <= to.y; y += 2.0f / 80)
      for (float x = from.x; x <= to.x; x += 2.0f / 80) check({x, y}, Pixel({x, y}));
  }
  // The first pixel of the liquid down (or up) the column at x, from a world height.
  float EdgeAlong(float x, float fromY, float step) const {
    // The sign of the step gives the direction, and the search ends after 3 world units. Finding
    // nothing returns the starting height, just as a hit on the first pixel does, so start outside
    // the liquid.
    for (float y = fromY; std::fabs(y - fromY) < 3; y += step)
      if (Distance(Pixel({x, y}), Background) > 0.1f) return y;
    return fromY;
  }

  quorvin::mox::data::IngredientFluid orange, blue;
  engine::Transform* pieces = nullptr;
};

TEST_F(FluidRendererTest, CoversThePiecesAreaWithThePiecesColours) {
  AddRenderer();
  FillTwoLayers();
  Frame();
  // From the centre of a layer's lowest row to that of its highest: 9 row heights.
  const float layer = (Rows / 2 - 1) * RowHeight;
  // Misses are counted, so a failure reports one number instead of one message per pixel.
  int off = 0;
  // Inside each layer, away from where the two meet, gaps between drops included.
  ForEachPixel({Left, Bottom}, {-Left, Bottom + layer - 3 * Spacing},
               [&](Vec2, Color c) { off += Distance(c, Orange) > 0.08f; });
  ForEachPixel({Left, Top - layer + 3 * Spacing}, {-Left, Top - Spacing},
               [&](Vec2, Color c) { off += Distance(c, Blue) > 0.08f; });
  EXPECT_EQ(off, 0) << "pixels of the pieces' area not in their layer's colour";
  // Half a layer is 4.5 row heights, so this point lies 9 above Bottom, on the last orange row and
  // right under the first blue one.
  EXPECT_TRUE(Distance(Pixel({0, Bottom + layer / 2 + RowHeight * 4.5f}), Orange) > 0.1f &&
              Distance(Pixel({0, Bottom + layer / 2 + RowHeight * 4.5f}), Blue) > 0.1f)
      << "where the layers meet, the colours blend";
  EXPECT_LT(Distance(Pixel({-Left + 0.3f, 0}), Background), 0.02f) << "nothing beside the pieces";
  EXPECT_LT(Distance(Pixel({0, Top + 0.3f}), Background), 0.02f) << "nothing above them";
}

TEST_F(FluidRendererTest, ALighterLineRunsAlongTheTopButNotTheBottom) {
  AddRenderer();
  FillTwoLayers();
  Frame();
  for (float x : {Left + Spacing, 0.0f, -Left - Spacing}) {
    float top = EdgeAlong(x, Top + 0.5f, -1.0f / 80);
    // Three pixels under the edge falls within the light line, twelve pixels under it in the plain
    // body.
    Color line = Pixel({x, top - 3.0f / 80}), body = Pixel({x, top - 12.0f / 80});
    EXPECT_LT(Distance(body, Blue), 0.08f) << "x " << x;
    EXPECT_GT(Brightness(line), Brightness(body) + 0.25f) << "x " << x;
    // Blue's own blue channel is already full, so lightening can only raise red and green; a drop
    // in blue would mean a different hue.
    EXPECT_GE(line.b, body.b - 0.01f) << "lighter, not another colour";

    float bottom = EdgeAlong(x, Bottom - 0.5f, 1.0f / 80);
    EXPECT_LT(Distance(Pixel({x, bottom + 3.0f / 80}), Orange), 0.08f) << "x " << x;
  }
}

TEST_F(FluidRendererTest, TheDrinkTakesThePiecesTintAsItFades) {
  AddRenderer();
  std::vector<InGameIngredient*> all = FillTwoLayers();
  // One point in the orange layer and one in the blue, so a single final colour shows that the
  // tint reached both.
  const Vec2 lower{0, Bottom + 3 * RowHeight}, upper{0, Top - 4 * RowHeight};
  for (InGameIngredient* piece : all) piece->FadeTo(Purple, 0.8f);
  driver.StepSeconds(0.4f);
  EXPECT_GT(Distance(Pixel(lower), Orange), 0.1f);
  EXPECT_GT(Distance(Pixel(lower), Purple), 0.1f) << "half way";
  // 0.9 s in all, past the end of the 0.8 s fade.
  driver.StepSeconds(0.5f);
  EXPECT_LT(Distance(Pixel(lower), Purple), 0.05f);
  EXPECT_LT(Distance(Pixel(upper), Purple), 0.05f) << "one colour all through";
}

TEST_F(FluidRendererTest, LiquidAtRestStaysDrawnAndFollowsAPieceThatMoves) {
  AddRenderer();
  std::vector<InGameIngredient*> all = FillTwoLayers();
  const Vec2 lower{0, Bottom + 3 * RowHeight}, away{2.5f, 0};
  // Nothing moves between these frames, so the later ones show whether liquid that needs no
  // rebuilding is still drawn.
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_LT(Distance(Pixel(lower), Orange), 0.05f);
  // Makes sure the spot is empty beforehand; otherwise the check after the move would prove
  // nothing.
  ASSERT_LT(Distance(Pixel(away), Background), 0.02f);

  // This drop comes from the bottom left corner, far enough from the middle that the colour at the
  // lower point must not change.
  all.front()->transform().SetPosition(away);
  Frame();
  EXPECT_LT(Distance(Pixel(away), Orange), 0.2f)
      << "the drop moved: the liquid is built anew (a lone drop is lit on top)";
  EXPECT_LT(Distance(Pixel(lower), Orange), 0.05f);
}

TEST_F(FluidRendererTest, TheVesselHoldsTheLiquidIn) {
  // Walls through the outermost drops' centres, so that the soft drops would bulge well past them.
  const float wall = -Left, y = Bottom + 4 * RowHeight;
  // Row 4 is an even row, so its first drop is centred right on the left wall. The points lie five
  // pixels beyond the wall and three within it.
  const Vec2 outside{-wall - 5.0f / 80, y}, inside{-wall + 3.0f / 80, y};
  FillTwoLayers();
  FluidRenderer& free = AddRenderer();
  Frame();
  ASSERT_GT(Distance(Pixel(outside), Background), 0.1f) << "left alone, the liquid spreads past the wall";

  // Left enabled, the first renderer would still draw its spill over the outside point.
  free.SetEnabled(false);
  // Down the left wall, along the floor and up the right wall; the top stays open.
  AddRenderer({{-wall, 3}, {-wall, Bottom - 0.1f}, {wall, Bottom - 0.1f}, {wall, 3}});
  Frame();
  EXPECT_LT(Distance(Pixel(outside), Background), 0.02f);
  EXPECT_LT(Distance(Pixel(inside), Orange), 0.08f) << "and it fills up to the wall";
}

TEST_F(FluidRendererTest, OnlyFluidPiecesAreLiquid) {
  quorvin::mox::data::IngredientTopping bead;
  // The same colour as the fluid piece, so only the kind of ingredient can make the two spots
  // differ.
  bead.IngredientColor = Orange;
  AddRenderer();
  AddPiece({-1, 0}, bead);
  AddPiece({1, 0}, orange);
  Frame();
  EXPECT_LT(Distance(Pixel({-1, 0}), Background), 0.02f) << "a topping keeps to its own sprite";
  EXPECT_LT(Distance(Pixel({1, 0}), Orange), 0.2f) << "a lone drop is a drop of liquid, lit on top";
}

}  // namespace

namespace {

// The game's whole look: what a player reads at a glance.
class FluidLookTest : public FluidRendererTest {
 protected:
  static constexpr Color Cream = Color::FromHex(0xFFF3E0);  // the counter's wall behind the glass
  void On(Color background) {
    scene.FindObjectOfType<engine::Camera>()->SetBackgroundColor(background);
    Frame();
  }
  // Walls one spacing outside the outer columns' centres, so even the shifted rows end half a
  // spacing short of the right one.
  std::vector<Vec2> Walls() const {
    const float wall = -Left + Spacing;
    return {{-wall, 3}, {-wall, Bottom - 0.1f}, {wall, Bottom - 0.1f}, {wall, 3}};
  }
};

TEST_F(FluidLookTest, APaleDrinkStandsOutFromWhatIsBehindItsGlass) {
  // Both layers get the same pale colour and make one drink. Flat, it would be only (12 + 1 + 26)
  // / 255, about 0.15, from Cream, so the distances of 0.3 and 0.2 asked for below have to come
  // from the shading.
  orange.IngredientColor = blue.IngredientColor = Color::FromHex(0xF3F4FA);  // the game's milk
  AddRenderer(Walls(), quorvin::mox::scene::FluidRendererBuilder::Surface());
  FillTwoLayers();
  On(Cream);
  const float wall = -Left + Spacing, middle = Bottom + (Rows / 2) * RowHeight;
  EXPECT_GT(Distance(Pixel({-wall + 2.0f / 80, middle}), Cream), 0.3f) << "its rim against the glass";
  EXPECT_GT(Distance(Pixel({0, Bottom + 2 * RowHeight}), Cream), 0.2f) << "deep down";
  // EdgeAlong compares with the dark Background and would stop at once on Cream, so the top is
  // searched for here with a finer limit.
  float top = Top + 0.5f;
  while (top > Bottom && Distance(Pixel({0, top}), Cream) < 0.05f) top -= 1.0f / 80;
  EXPECT_GT(top, Top - RowHeight) << "its top shows";
  EXPECT_GT(Brightness(Pixel({0, top - 3.0f / 80})), Brightness(Pixel({0, top - 16.0f / 80})) + 0.05f)
      << "a lighter top";
}

TEST_F(FluidLookTest, TheBodyLetsWhatIsBehindItShowThrough) {
  AddRenderer(Walls(), quorvin::mox::scene::FluidRendererBuilder::Surface());
  FillTwoLayers();
  const Vec2 inside{0, Bottom + 3 * RowHeight};
  On(Color::Black());
  // Kept before the second draw replaces the frame. An opaque body would give a difference of 0
  // and a fully clear one 3, so the limits of 0.3 and 1.5 let between a tenth and a half of the
  // background through.
  const Color overBlack = Pixel(inside);
  On(Color::White());
  EXPECT_GT(Distance(Pixel(inside), overBlack), 0.3f);
  EXPECT_LT(Distance(Pixel(inside), overBlack), 1.5f) << "but it is mostly drink";
}

TEST_F(FluidLookTest, DropsHeapedUnevenlyMakeALevelerTop) {
  // The top row's drops at uneven heights, as they land.
  for (int i = 0; i < Columns; ++i) {
    // Raises just the sixth row, by 1, 0.3 and 0.6 row heights in turn, so neighbouring drops
    // differ by up to 0.7 of a row.
    const float bump = (i % 3 == 0 ? 1.0f : i % 3 == 1 ? 0.3f : 0.6f) * RowHeight;
    for (int j = 0; j < 6; ++j)
      AddPiece(
          {Left + static_cast<float>(i) * Spacing, Bottom + static_cast<float>(j) * RowHeight + (j == 5 ? bump : 0)},
          blue);
  }
  // Draws a frame and returns the gap between the highest and lowest point of the top edge. Two
  // spacings are left out at each side, where the liquid's ends would count as roughness.
  auto roughness = [&] {
    Frame();
    float lo = INFINITY, hi = -INFINITY;
    for (float x = Left + 2 * Spacing; x <= -Left - 2 * Spacing; x += 1.0f / 80) {
      const float top = EdgeAlong(x, Top, -1.0f / 80);
      lo = std::min(lo, top), hi = std::max(hi, top);
    }
    return hi - lo;
  };
  quorvin::mox::FluidSurfaceDef bumpy = Plain();
  // Turns the levelling off to get the uneven top as a baseline; the game's setting then has to
  // cut the roughness by more than 40 percent.
  bumpy.levelCells = 0;
  FluidRenderer& first = AddRenderer(Walls(), bumpy);
  const float before = roughness();
  // Disabled before the second measurement, or its bumps would still show above the levelled top.
  first.SetEnabled(false);
  AddRenderer(Walls());
  EXPECT_LT(roughness(), before * 0.6f);
}

}  // namespace
