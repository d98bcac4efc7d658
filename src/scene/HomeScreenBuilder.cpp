/*
 * Builds the home screen as a tree of UI objects under a given root and returns its component
 * together with the area kept for a native ad. Build makes the canvas and its background, then a
 * safe-area rect that holds the title, the drink and the start button; helpers fill in the
 * decorated parts from the sizes in HomeLayout. Movement comes from tween loops added to finished
 * objects, so no code here runs per frame. The whole tree is made in one build scope, and the
 * start button is wired to the screen only near the end.
 */
#include "scene/HomeScreenBuilder.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/HomeLayout.h"
#include "scene/Palette.h"
#include "scene/RecipePictures.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/BubbleButtonSpawner.h"
#include "ui/Canvas_Main.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;
using nimbrel::tweening::TweenLoop;

namespace {

using L = HomeLayout;

// Adds one picture placed from the parent's centre. White, the default, leaves the sprite's own
// colours; another colour tints it. It takes no touches, so decoration cannot catch a tap meant
// for something else.
Image& Layer(engine::Transform& parent, const char* name, Vec2 size, Vec2 position, engine::SpritePtr sprite,
             Color color = Color::White()) {
  RectTransform& rt = UiKit::Rect(parent, name, {.size = size, .position = position});
  auto& image = rt.gameObject().AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

// Adds a tween that goes out along axis and comes back the same way: the yoyo loop avoids a jump
// to the start, and the curve from (0, 0) to (1, 1) eases both ends.
TweenLoop& Loop(engine::GameObject& object, TweenLoop::AnimationType type, engine::Vec3 axis, float amplitude,
                float duration) {
  auto& loop = object.AddComponent<TweenLoop>();
  loop.m_AnimationType = type;
  loop.m_Axis = axis;
  loop.m_Amplitude = amplitude;
  loop.m_Duration = duration;
  loop.m_LoopType = engine::LoopType::Yoyo;
  loop.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return loop;
}

// Soft candy dots floating on the background.
void Confetti(engine::Transform& parent) {
  // Colours are matched to the layout's dots by index, so order matters: the first dot, 90 wide,
  // is the pink one.
  const Color colors[] = {Palette::BannerPink, Palette::Reward,     Palette::BannerGreen, Palette::Special,
                          Palette::Reward,     Palette::BannerPink, Palette::BannerGreen, Palette::Special};
  // A dot added to the layout without a colour here fails to compile instead of reading past the
  // end of colors.
  static_assert(std::size(colors) == std::size(L::DOTS));
  for (std::size_t i = 0; i < std::size(L::DOTS); ++i) {
    const RectDef& dot = L::DOTS[i];
    RectTransform& rt = UiKit::Rect(parent, "Dot" + std::to_string(i), dot);
    // Half the width as corner radius makes the square a circle, 90 / 2 = 45 for the first dot.
    UiKit::Rounded(rt, colors[i].WithAlpha(0.28f), dot.size.x / 2).SetRaycastTarget(false);
  }
}

// Stacks the drink from separate pictures, back to front, under one parent that carries the
// movement.
void Drink(engine::Transform& parent, const UiKit& kit) {
  const RecipePictures& pictures = kit.Pictures();
  // k converts the pictures' own units to UI units, so that the glass frame comes out 500 high.
  // The lid's 160 becomes 160 * k, which keeps its proportion to the glass.
  float k = L::GLASS_HEIGHT / RecipePictures::GLASS_FRAME.y;
  Vec2 glass{RecipePictures::GLASS_FRAME.x * k, L::GLASS_HEIGHT};
  RectTransform& drink =
      UiKit::Rect(parent, "Drink", {.size = {glass.x, L::GLASS_HEIGHT + L::LID_HEIGHT * k}, .position = L::DRINK});
  // The shadow's centre lies 6 above the glass's foot: -500 / 2 + 6 = -244 from the drink's
  // centre.
  Layer(drink, "Shadow", {glass.x * L::SHADOW_WIDTH, L::SHADOW_HEIGHT * k}, {0, -L::GLASS_HEIGHT / 2 + L::SHADOW_Y},
        kit.Sprite("scene/CupShadow", L::SHADOW_HEIGHT * k));
  // Liquid, pearls, ice and glass share one size and one centre. Changing these for a single layer
  // would shift it out of line with the glass.
  Layer(drink, "Liquid", glass, {}, pictures.GlassLiquid(L::GLASS_HEIGHT), Color::FromHex(0xFF7FA6));
  Layer(drink, "Pearls", glass, {}, pictures.CirclesSingle(L::GLASS_HEIGHT, 2), Color::FromHex(0x5A3530));
  Layer(drink, "Ice", glass, {}, pictures.IceCubes(L::GLASS_HEIGHT, 1));
  Layer(drink, "Glass", glass, {}, kit.Sprite("skins/Cup1", L::GLASS_HEIGHT));
  // The lid's centre is 250 + 28 * k above the glass's centre. Its offset is scaled like its
  // height, so it stays seated on the rim if the glass height changes.
  Layer(drink, "Lid", {glass.x, L::LID_HEIGHT * k}, {0, L::GLASS_HEIGHT / 2 + L::LID_Y * k},
        kit.Sprite("skins/Lid2", L::LID_HEIGHT * k));
  // The loop is on the parent, so all the layers bob together, by 14 along y.
  Loop(drink.gameObject(), TweenLoop::AnimationType::Translate, {0, 1, 0}, 14, 1.6f);
}

// Soda bubbles rising over the start button's face.
void Bubbles(engine::Transform& face) {
  // Stretched over the face, so the slot positions count from the face's centre.
  RectTransform& spawner = UiKit::Stretch(face, "Bubbles");
  // Slots are empty, zero-sized children that only mark points; the first is 248 left of the
  // centre and 58 below it.
  for (Vec2 at : L::BUBBLE_SLOTS) UiKit::Rect(spawner, "Slot", {.size = {0, 0}, .position = at});
  auto& bubbles = spawner.gameObject().AddComponent<ui::BubbleButtonSpawner>();
  // The template is a name and a function that dresses each new bubble object: a 44 square with
  // radius 22, hence a circle, which lets touches through to the button.
  bubbles.m_Template = {
      "Bubble", [](engine::GameObject& bubble) {
        RectTransform& rt = RectTransform::Ensure(bubble);
        rt.SetSizeDelta({L::BUBBLE_SIZE, L::BUBBLE_SIZE});
        UiKit::Rounded(rt, Palette::White.WithAlpha(0.7f), L::BUBBLE_SIZE / 2).SetRaycastTarget(false);
      }};
}

}  // namespace

HomeScreen HomeScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  // Held until Build returns, so creation handlers find the finished screen, including m_Start,
  // which is set long after the component is added.
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_Main", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_Main>();

  // Opaque and touchable: nothing of the game below shows or takes a touch.
  RectTransform& background = UiKit::Stretch(canvas.transform(), "Background");
  background.gameObject().AddComponent<Image>().SetSprite(kit.Pictures().Gradient(Palette::Cream, Palette::Peach));
  Confetti(background);

  RectTransform& safe = UiKit::SafeArea(canvas);
  engine::ui::Label& title = UiKit::Text(safe, "Title",
                                         {.rect = L::TITLE,
                                          .fontSize = L::TITLE_SIZE,
                                          .role = FontRole::Bold,
                                          .color = Palette::Special,
                                          .outlineColor = Palette::White,
                                          .outline = 14});
  title.gameObject().AddComponent<LocalizedText>("UI/Main/Title");

  Drink(safe, kit);

  engine::ui::Button& start = UiKit::TapButton(
      safe, "StartButton", {.rect = L::START, .face = Palette::Primary, .slab = Palette::PrimaryShadow, .radius = 76});
  // Relies on TapButton making the face its first child; the icon, text and bubbles go into the
  // face, not onto the button's root.
  engine::Transform& face = *start.transform().GetChild(0);
  kit.Icon(face, "Play", "ui/Play", L::PLAY_ICON_SIZE, L::PLAY_ICON);
  engine::ui::Label& label = UiKit::Text(face, "Text",
                                         {.rect = L::START_TEXT,
                                          .fontSize = L::START_TEXT_SIZE,
                                          .role = FontRole::Bold,
                                          .color = Palette::White,
                                          .outlineColor = Palette::PrimaryShadow,
                                          .outline = 6});
  label.gameObject().AddComponent<LocalizedText>("UI/Main/Start");
  Bubbles(face);
  // The pulse is on the whole button, so face and contents grow together. The axis has a zero z,
  // leaving depth alone.
  Loop(start.gameObject(), TweenLoop::AnimationType::Scale, {1, 1, 0}, 0.05f, 0.7f);
  screen.m_Start = &start;

  HomeScreen built{&screen, &UiKit::Rect(safe, "NativeAd", L::NATIVE_AD)};
  // The ad area starts hidden; whoever receives the rect has to activate its object before
  // anything in it can show.
  built.nativeAdArea->gameObject().SetActive(false);
  return built;
}

}  // namespace quorvin::mox::scene
