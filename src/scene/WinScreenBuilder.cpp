/*
 * Assembles the win screen and stores the pieces it has to drive in Canvas_Win's pointer members.
 * Build creates the canvas, the background and the safe area, then fills the safe area with the
 * coin counter, the cup picture, the header, the results, the star level widget and the buttons.
 * Creation order is also drawing order among siblings, so moving a step can change what covers
 * what. Several pieces share one place as alternatives: the two header contents, and the three
 * buttons that lead onwards.
 */
#include "scene/WinScreenBuilder.h"

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/RoundedRect.h"
#include "scene/CounterBuilder.h"
#include "scene/Palette.h"
#include "scene/ResultScreenParts.h"
#include "scene/UiKit.h"
#include "scene/WinLayout.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/Canvas_Win.h"
#include "ui/PointerUpDownButton.h"
#include "ui/StarWidgetCircle.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::Label;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;
using nimbrel::tweening::TweenLoop;

namespace {

using L = WinLayout;
constexpr Vec2 HEADER_SIZE = L::HEADER.size;
constexpr float BAR_WIDTH = L::BAR_WIDTH;

// No text is set here: the LocalizedText on the same object looks it up by textID. Texts that
// depend on the result are made with UiKit::Text instead and handed to the screen.
Label& Localized(engine::Transform& parent, std::string name, const TextDef& def, const char* textID) {
  Label& label = UiKit::Text(parent, std::move(name), def);
  label.gameObject().AddComponent<LocalizedText>(textID);
  return label;
}

void BuildHeader(RectTransform& safe, const UiKit& kit, ui::Canvas_Win& screen) {
  RectTransform& header = UiKit::Rect(safe, "HeaderBanner", L::HEADER);
  // 40 % of the header's height of 210 gives a corner radius of 84, the same proportion UiKit uses
  // for its buttons.
  auto& ribbon = UiKit::Rounded(header, Palette::BannerGreen, HEADER_SIZE.y * 0.4f);
  ribbon.SetSlab(Palette::BannerGreenShadow, 14);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  ribbon.SetRaycastTarget(false);
  screen.m_HeaderBanner = &header;

  // This container and SecretCupContainer below have the header's size and lie on top of each
  // other, so only one of them should be active at a time.
  RectTransform& levelClear = UiKit::Rect(header, "LevelClearContainer", {.size = HEADER_SIZE});
  screen.m_LevelClearContainer = &levelClear;
  screen.m_LevelText = &UiKit::Text(levelClear, "LevelText",
                                    {.rect = L::LEVEL_TEXT,
                                     .fontSize = UiKit::BODY_SIZE,
                                     .role = FontRole::Bold,
                                     .color = Palette::White,
                                     .outlineColor = Palette::BannerGreenShadow,
                                     .outline = 4});
  Label& title = Localized(levelClear, "LevelClear",
                           {.rect = L::LEVEL_CLEAR,
                            .fontSize = UiKit::TITLE_SIZE,
                            .role = FontRole::Bold,
                            .color = Palette::White,
                            .outlineColor = Palette::BannerGreenShadow,
                            .outline = 6},
                           "UI/Win/LevelClear");
  // The screen gets the title's rectangle, not its label, as the wording already comes from the
  // localization key.
  screen.m_LevelClear = RectTransform::Of(title.gameObject());

  RectTransform& secret = UiKit::Rect(header, "SecretCupContainer", {.size = HEADER_SIZE});
  kit.Icon(secret, "MysteryCup", "ui/MysteryCup", L::MYSTERY_CUP_ICON_SIZE, L::MYSTERY_CUP_ICON);
  Localized(secret, "Title",
            {.rect = L::MYSTERY_CUP_CAPTION,
             .fontSize = L::MYSTERY_CUP_CAPTION_SIZE,
             .role = FontRole::Bold,
             .color = Palette::White,
             .outlineColor = Palette::BannerGreenShadow,
             .outline = 4},
            "UI/Win/MysteryCup");
  RectTransform& track = UiKit::Rect(secret, "Track", L::MYSTERY_CUP_TRACK);
  // A radius of 32 is half the track's height of 64, which rounds its ends fully. The fill of 540
  // by 44 leaves a margin of 10 units on each side.
  UiKit::Rounded(track, Palette::White, 32).SetRaycastTarget(false);
  RectTransform& fillRect = UiKit::Rect(track, "Fill", {.size = L::MYSTERY_CUP_FILL});
  auto& fill = fillRect.gameObject().AddComponent<engine::ui::Image>();
  // A filled image shows only a share of itself, counted here from the left, so progress changes
  // the fill amount and the rectangle keeps its size.
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
  fill.SetFillOrigin(engine::ui::FillOrigin::Left);
  fill.SetRaycastTarget(false);
  screen.m_SecretCupFill = &fill;
  // The fill gets no colour of its own here, unlike the star level bar; both of its colours are
  // handed to the screen.
  screen.m_SecretCupFillBaseColor = Palette::Special;
  screen.m_SecretCupFillFillingColor = Color::FromHex(0xB49CFF);
  // Created after the fill under the same track, so the percentage draws over it.
  screen.m_SecretCupFillText = &UiKit::Text(track, "Percent",
                                            {.rect = {.size = L::MYSTERY_CUP_PERCENT},
                                             .fontSize = L::MYSTERY_CUP_PERCENT_SIZE,
                                             .role = FontRole::Bold,
                                             .color = Palette::White,
                                             .outlineColor = Palette::SpecialShadow,
                                             .outline = 4});
  screen.m_SecretCupContainer = &secret;
  // The header starts out with the level's texts; the mystery cup stays hidden until it is
  // activated.
  secret.gameObject().SetActive(false);
}

void BuildResult(RectTransform& safe, ui::Canvas_Win& screen) {
  screen.m_RankText = &UiKit::Text(safe, "RankText",
                                   {.rect = L::RANK,
                                    .fontSize = L::RESULT_TEXT_SIZE,
                                    .role = FontRole::Bold,
                                    .color = Palette::White,
                                    .outlineColor = Palette::Ink,
                                    .outline = 6});
  RectTransform& coins = UiKit::Rect(safe, "MoneyGainText", L::COIN_GAIN);
  // Set up by hand because UiKit::Text makes a plain Label. This has to be a RichLabel, the class
  // with which Build registers the Coin sprite.
  auto& label = coins.gameObject().AddComponent<engine::ui::RichLabel>();
  label.SetFontRole(FontRole::Bold);
  label.SetFontSize(L::RESULT_TEXT_SIZE);
  label.SetColor(Palette::Reward);
  label.SetOutline(Palette::Ink, 6);
  label.SetRaycastTarget(false);
  screen.m_MoneyGainText = &label;
}

// `x` is measured from the widget's centre, and half the size as corner radius makes the shape
// round. The circle starts in its empty colour. m_Checkmark is not set here: the caller adds one
// to the four plain circles, while the star circle gets a star picture instead.
ui::StarWidgetCircle& Circle(RectTransform& widget, int index, float x, float size, Color empty, Color pending,
                             Color full) {
  RectTransform& rt = UiKit::Rect(widget, "Circle" + std::to_string(index), {.size = {size, size}, .position = {x, 0}});
  auto& face = UiKit::Rounded(rt, empty, size / 2);
  face.SetRaycastTarget(false);
  auto& circle = rt.gameObject().AddComponent<ui::StarWidgetCircle>();
  circle.m_MainImage = &face;
  circle.m_EmptyColor = empty;
  circle.m_PendingColor = pending;
  circle.m_FullColor = full;
  return circle;
}

void BuildStarLevelWidget(RectTransform& safe, const UiKit& kit, ui::Canvas_Win& screen) {
  RectTransform& widget = UiKit::Rect(safe, "StarLevelWidget", L::STAR_LEVEL_WIDGET);
  UiKit::Panel(widget, 60).SetRaycastTarget(false);
  RectTransform& track = UiKit::Rect(widget, "Track", {.size = {BAR_WIDTH, L::BAR_HEIGHT}});
  UiKit::Rounded(track, Palette::Track, 13).SetRaycastTarget(false);
  // The fill has the track's size and place and is created after it, so it covers the track as it
  // grows. The circles come later still and draw over both.
  RectTransform& fillRect = UiKit::Rect(widget, "Fill", {.size = {BAR_WIDTH, L::BAR_HEIGHT}});
  auto& fill = fillRect.gameObject().AddComponent<engine::ui::Image>();
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
  fill.SetFillOrigin(engine::ui::FillOrigin::Left);
  fill.SetColor(Palette::Primary);
  fill.SetRaycastTarget(false);
  screen.m_StarLevelBarFill = &fill;
  for (int i = 0; i < 4; ++i) {
    // The bar is 640 wide, so the four circles stand at x -320, -160, 0 and 160, and the star
    // below completes the row at 320.
    ui::StarWidgetCircle& circle = Circle(widget, i, -BAR_WIDTH / 2 + BAR_WIDTH / 4 * static_cast<float>(i),
                                          L::CIRCLE_SIZE, Palette::Track, Palette::Reward, Palette::Primary);
    circle.m_Checkmark = &kit.Icon(circle.transform(), "Check", "ui/Check", L::CHECK_SIZE).gameObject();
    screen.m_StarLevelCircles.push_back(&circle);
  }
  ui::StarWidgetCircle& star = Circle(widget, 4, BAR_WIDTH / 2, L::STAR_CIRCLE_SIZE, Color::FromHex(0xD9CFFF),
                                      Color::FromHex(0xB49CFF), Palette::Special);
  kit.Icon(star.transform(), "Star", "ui/Star", L::STAR_SIZE, L::STAR);
  // Added last, so the list runs from left to right and the star has index 4, matching its
  // object's name. Changing the number of circles means changing the step, the star's index and
  // this order together.
  screen.m_StarLevelCircles.push_back(&star);
  screen.m_StarLevelWidget = &widget;
}

// Soft gold beams turning slowly behind the star-level button.
engine::GameObject& Rays(RectTransform& safe, Vec2 at) {
  // The small rectangle serves as the hub: the beams are centred on it and turn with it.
  RectTransform& rays = UiKit::Rect(safe, "StarLevelRays", {.size = L::RAYS_SIZE, .position = at});
  constexpr int count = 12;
  for (int i = 0; i < count; ++i) {
    RectTransform& beam = UiKit::Rect(rays, "Beam" + std::to_string(i), {.size = L::BEAM_SIZE});
    // Each beam is 720 long and passes through the centre, so it shows on both sides. Twelve beams
    // 15 degrees apart, from 0 to 165, therefore make 24 rays; spreading them over 360 degrees
    // would lay them on each other in pairs.
    beam.SetLocalEulerAngles({0, 0, 180.0f / count * static_cast<float>(i)});
    UiKit::Rounded(beam, Palette::Reward.WithAlpha(0.22f), 20).SetRaycastTarget(false);
  }
  // One full turn about the z axis takes 16 seconds. The incremental loop carries on from the
  // angle reached instead of starting over or swinging back.
  auto& spin = rays.gameObject().AddComponent<TweenLoop>();
  spin.m_AnimationType = TweenLoop::AnimationType::Rotate;
  spin.m_Axis = {0, 0, 1};
  spin.m_Amplitude = 360;
  spin.m_Duration = 16;
  spin.m_LoopType = engine::LoopType::Incremental;
  // Hidden at first; the screen holds the object so the beams can be shown with the star level
  // button.
  rays.gameObject().SetActive(false);
  return rays.gameObject();
}

void BuildButtons(RectTransform& safe, const UiKit& kit, ui::Canvas_Win& screen) {
  // Built before the buttons so that the beams draw behind them, and centred where the star level
  // button stands.
  screen.m_StarLevelRays = &Rays(safe, L::FORWARD.position);

  // The wrapper carries the position and the button inside it only a size, so the button sits at
  // the wrapper's centre. The screen receives both.
  RectTransform& rewarded = UiKit::Rect(safe, "Rewarded", L::REWARDED);
  PushButtonParts video = ResultScreenParts::Button(
      rewarded, kit, "RewardedVideo",
      {.rect = {.size = L::REWARDED.size}, .face = Palette::Reward, .slab = Palette::RewardShadow}, "ui/Coin",
      "UI/Win/ClaimBonus", true);
  // The badge hangs on the face, the part a press moves, so it goes down together with the button.
  ResultScreenParts::VideoBadge(*video.face, kit, L::REWARDED.size);
  screen.m_RewardedTransform = &rewarded;
  screen.m_RewardedVideo = video.button;

  // The next level, star level and chest room buttons all use the FORWARD rectangle. None is
  // hidden here, so choosing the one to show is not this function's work.
  screen.m_NextLevelButton =
      ResultScreenParts::Button(safe, kit, "NextLevelButton",
                                {.rect = L::FORWARD, .face = Palette::Primary, .slab = Palette::PrimaryShadow},
                                "ui/Play", "UI/Win/NextLevel")
          .button;
  PushButtonParts star = ResultScreenParts::Button(
      safe, kit, "StarLevelButton", {.rect = L::FORWARD, .face = Palette::Special, .slab = Palette::SpecialShadow},
      "ui/Star", "UI/Win/StarLevel");
  ResultScreenParts::VideoBadge(*star.face, kit, L::FORWARD.size);
  // Applied to the root, which holds both slab and face, so the whole button is animated as one.
  // The chest room button gets the same; the next level button does not.
  ResultScreenParts::Pulse(star.root->gameObject());
  screen.m_StarLevelButton = star.button;
  PushButtonParts chest = ResultScreenParts::Button(
      safe, kit, "ChestRoomButton", {.rect = L::FORWARD, .face = Palette::Primary, .slab = Palette::PrimaryShadow},
      "ui/ChestClosed", "UI/Win/ChestRoom");
  ResultScreenParts::Pulse(chest.root->gameObject());
  screen.m_ChestRoomButton = chest.button;

  screen.m_NoNeedButton = &ResultScreenParts::QuietButton(safe, "NoNeedButton", L::NO_NEED, "UI/Win/NoThanks");
  // The refusal starts hidden and has to be activated before it can be tapped.
  screen.m_NoNeedButton->gameObject().SetActive(false);

  // Without the rewarded offer (no video loaded, or already watched) the way forward takes the middle.
  engine::GameObject& offer = video.button->gameObject();
  // This must follow the creation of all four buttons, since their pointers are dereferenced here.
  // They are given one common x, FORWARD's 240, which NO_NEED has in WinLayout too; the two values
  // should change together. The object watched is the video button, not its wrapper.
  for (engine::Component* wayOn : std::initializer_list<engine::Component*>{
           screen.m_NextLevelButton, screen.m_StarLevelButton, screen.m_ChestRoomButton, screen.m_NoNeedButton})
    ResultScreenParts::BesideOffer(wayOn->gameObject(), offer, L::FORWARD.position.x);
  // The beams need a call of their own because they are held as a GameObject, not as a component
  // like the buttons, and they must stay centred behind the star level button.
  ResultScreenParts::BesideOffer(*screen.m_StarLevelRays, offer, L::FORWARD.position.x);
}

}  // namespace

WinScreen WinScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  // A named local, so the scope lasts for the whole build and closes when the function returns.
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_Win", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_Win>();
  // Registered under a name with the RichLabel class itself, not with one label. The coin is
  // rasterized for 96 units, larger than the 80 of the coin gain's text.
  engine::ui::RichLabel::RegisterSprite("Coin", kit.Sprite("ui/Coin", UiKit::TITLE_SIZE));
  screen.m_Background = &ResultScreenParts::Background(canvas);
  RectTransform& safe = UiKit::SafeArea(canvas);

  WinScreen built;
  built.screen = &screen;
  // The counter the coins fly to, where the in-game screen has its own.
  built.coins = &CounterBuilder::Coins(safe, L::COINS.position, L::COINS.anchor, kit);
  // The cup is created before the header, results and buttons, so those draw over it where they
  // overlap. Its picture goes to the caller, while the screen keeps its rectangle and the origin
  // and target.
  const CupPictureParts cup = ResultScreenParts::CupPicture(safe, L::CUP_TARGET, L::CUP_TARGET_SCALE);
  built.cupPicture = cup.picture;
  screen.m_Cup = RectTransform::Of(cup.picture->gameObject());
  screen.m_OriginCup = cup.origin;
  screen.m_TargetCup = cup.target;
  BuildHeader(safe, kit, screen);
  BuildResult(safe, screen);
  BuildStarLevelWidget(safe, kit, screen);
  // Comes last, so the buttons draw over the rest of the safe area. The returned struct only
  // points at objects that belong to the scene.
  BuildButtons(safe, kit, screen);
  return built;
}

}  // namespace quorvin::mox::scene
