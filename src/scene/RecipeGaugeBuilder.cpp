/*
 * Builds the gauges that compare a recipe's ingredient with what the player poured: a badge on the
 * left, a bar in the middle and a verdict on the right. Build creates the parts, stores pointers
 * to them in the LoseRecipeGauge and also gives it the sprites it can switch between, leaving the
 * changing parts empty or hidden. Columns lays out two columns in a panel and calls Build for each
 * row, relying on the layout element that Build adds to size the gauges.
 */
#include "scene/RecipeGaugeBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/LoseRecipeGauge.h"

namespace quorvin::mox::scene {

using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;

namespace {

constexpr float BADGE = 76;
constexpr float BAR_HEIGHT = 30;
// The badge's width plus a gap of 18: the bar starts 94 units from the gauge's left edge.
constexpr float BAR_LEFT = BADGE + 18;
constexpr float VERDICT = 56;

// A picture of fixed size that ignores touches. The sprite may be null when it is to be set later.
Image& Picture(engine::Transform& parent, std::string name, Vec2 size, engine::SpritePtr sprite) {
  RectTransform& rt = UiKit::Rect(parent, std::move(name), {.size = size});
  auto& image = rt.gameObject().AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

ui::LoseRecipeGauge& RecipeGaugeBuilder::Build(engine::Transform& parent, std::string name, const UiKit& kit) {
  const RecipePictures& pictures = kit.Pictures();
  RectTransform& root = RectTransform::Create(std::move(name), &parent);
  root.SetSizeDelta({400, HEIGHT});
  auto& layout = root.gameObject().AddComponent<engine::ui::LayoutElement>();
  // Under a layout group that controls its children, this height and the flexible width replace
  // the size set above; the width of 400 matters only elsewhere.
  layout.SetPreferred(engine::ui::Axis::Vertical, HEIGHT);
  layout.SetFlexible(engine::ui::Axis::Horizontal, 1);
  root.gameObject().AddComponent<engine::ui::CanvasGroup>();
  auto& gauge = root.gameObject().AddComponent<ui::LoseRecipeGauge>();

  // Anchored at the middle of the left edge and moved right by half its width, so the badge's left
  // side meets the gauge's.
  RectTransform& badge =
      UiKit::Rect(root, "Badge", {.size = {BADGE, BADGE}, .position = {BADGE / 2, 0}, .anchor = {0, 0.5f}});
  gauge.m_BackgroundTexture = &UiKit::Rounded(badge, Palette::White, BADGE / 2);
  gauge.m_BackgroundTexture->SetRaycastTarget(false);
  // The drop is 66 wide in a badge of 76, leaving a white rim of 5. The piece is 50 wide and is
  // created afterwards, so it is drawn over the liquid.
  gauge.m_MainTexture = &Picture(badge, "Liquid", {BADGE - 10, BADGE - 10}, pictures.LiquidDrop(BADGE - 10));
  gauge.m_IngredientTexture = &Picture(badge, "Piece", {BADGE - 26, BADGE - 26}, nullptr);

  // The bar stretches from the badge to the verdict.
  RectTransform& bar = RectTransform::Create("Gauge", &root);
  bar.SetAnchors({0, 0.5f}, {1, 0.5f});
  // Offsets count from the gauge's left and right edges. At a width of 400 the bar runs from 94 to
  // 400 - 68 = 332, so it is 238 wide.
  bar.SetOffsetMin({BAR_LEFT, -BAR_HEIGHT / 2});
  bar.SetOffsetMax({-(VERDICT + 12), BAR_HEIGHT / 2});
  UiKit::Rounded(bar, Palette::Track, BAR_HEIGHT / 2).SetRaycastTarget(false);
  gauge.m_Gauge = &bar;

  // Inset so that its square ends stay inside the track's rounded ones.
  RectTransform& fillRect = UiKit::Stretch(bar, "PlayerFill");
  fillRect.SetOffsetMin({5, 5});
  fillRect.SetOffsetMax({-5, -5});
  gauge.m_PlayerFill = &fillRect.gameObject().AddComponent<Image>();
  // A filled image shows only part of itself, from the left, so progress is set as a fraction and
  // the rectangle never needs resizing.
  gauge.m_PlayerFill->SetType(engine::ui::ImageType::Filled);
  gauge.m_PlayerFill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  gauge.m_PlayerFill->SetFillOrigin(engine::ui::FillOrigin::Left);
  gauge.m_PlayerFill->SetRaycastTarget(false);

  RectTransform& error = RectTransform::Create("ErrorFill", &bar);
  // Tied to the bar's left edge at full height, with its pivot on the left: the position sets
  // where the error begins, and the width extends it to the right from there.
  error.SetAnchors({0, 0}, {0, 1});
  error.SetPivot({0, 0.5f});
  error.SetSizeDelta({0, 0});
  // Rounded as the track is: where it starts or ends at the bar's end, it keeps inside it.
  gauge.m_ErrorFill = &UiKit::Rounded(error, Palette::Track, BAR_HEIGHT / 2);
  gauge.m_ErrorFill->SetRaycastTarget(false);
  // Hidden at first, as it has no width yet.
  gauge.m_ErrorFill->SetEnabled(false);

  // Anchored at the bar's left end, so its x position is a distance along the bar. At 70 high over
  // a bar of 30, it stands out by 20 above and below.
  RectTransform& marker = UiKit::Rect(bar, "Arrow", {.size = {30, 70}, .anchor = {0, 0.5f}});
  marker.gameObject().AddComponent<Image>().SetSprite(pictures.Marker({30, 70}));
  marker.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
  gauge.m_ArrowTransform = &marker;

  gauge.m_CheckMark = &Picture(root, "Verdict", {VERDICT, VERDICT}, nullptr);
  // Picture anchors by default like the other rectangles, so the verdict is moved here to the
  // right edge. Half its width back, at -28, its right side meets the gauge's, 12 clear of the
  // bar.
  RectTransform::Of(gauge.m_CheckMark->gameObject())->SetAnchors({1, 0.5f}, {1, 0.5f});
  RectTransform::Of(gauge.m_CheckMark->gameObject())->SetAnchoredPosition({-VERDICT / 2, 0});
  gauge.m_CheckMark->SetEnabled(false);
  // Centred CAPTION_DROP units beyond the gauge's bottom edge. The layout height does not count
  // it, so the spacing between rows has to leave it room.
  gauge.m_CheckMarkText = &UiKit::Text(root, "VerdictText",
                                       {.rect = {.size = {220, CAPTION_HEIGHT}, .position = {0, -HEIGHT / 2 - CAPTION_DROP}},
                                        .fontSize = UiKit::SMALL_SIZE,
                                        .role = engine::FontRole::Bold,
                                        .color = Palette::White});
  gauge.m_CheckMarkText->gameObject().SetActive(false);

  // Drawn at 50 units, the size of the "Piece" picture, so that any of the three fits it without
  // scaling.
  gauge.m_SolidCircleSprite = pictures.SolidCircle(BADGE - 26);
  gauge.m_SolidSquareSprite = pictures.SolidSquare(BADGE - 26);
  gauge.m_IceCubeSprite = pictures.IceCube(BADGE - 26);
  gauge.m_CorrectCheckMark = kit.Sprite("ui/Check", VERDICT);
  // Too much and missing share the same cross at full size; the small one is 56 * 0.7 = 39.2
  // units.
  gauge.m_IncorrectCrossTooMuch = kit.Sprite("ui/Close", VERDICT);
  gauge.m_IncorrectCrossMissing = kit.Sprite("ui/Close", VERDICT);
  gauge.m_IncorrectCrossSmall = kit.Sprite("ui/Close", VERDICT * 0.7f);
  return gauge;
}

// Adds two columns of perColumn gauges to the panel, so 3 gives six gauges; zero leaves both
// columns empty. The layout group is returned so that the caller can adjust it further.
engine::ui::HorizontalLayoutGroup& RecipeGaugeBuilder::Columns(engine::ui::RectTransform& panel, int perColumn,
                                                               float rowSpacing, engine::ui::Padding padding,
                                                               const UiKit& kit) {
  using engine::ui::Axis;
  auto& columns = panel.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  columns.SetPadding(padding);
  columns.SetSpacing(14);
  columns.SetControlChildSize(Axis::Horizontal, true);
  columns.SetControlChildSize(Axis::Vertical, true);
  for (int c = 0; c < 2; ++c) {
    engine::ui::RectTransform& column = engine::ui::RectTransform::Create("Column" + std::to_string(c), &panel);
    auto& gauges = column.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    gauges.SetSpacing(rowSpacing);
    gauges.SetControlChildSize(Axis::Horizontal, true);
    gauges.SetControlChildSize(Axis::Vertical, true);
    // Keeps each gauge at its preferred height; otherwise spare height in the column would be
    // shared out among the rows.
    gauges.SetChildForceExpand(Axis::Vertical, false);
    // The numbering restarts in each column, so a gauge is identified by its column and name
    // together.
    for (int g = 0; g < perColumn; ++g) Build(column, "Gauge" + std::to_string(g), kit);
  }
  return columns;
}

}  // namespace quorvin::mox::scene
