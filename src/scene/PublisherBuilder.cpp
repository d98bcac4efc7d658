/*
 * Assembles the publisher objects in two groups: a manager with its music source, and a canvas
 * with the bottom area, the tip and the exit panel. Build creates the manager first and then fills
 * in its pointers as each piece is made. The exit panel is built by its own helper, which wires
 * three buttons into the script and switches the whole panel off. The caller gets back the manager
 * and the panel's script, to complete the links that belong to other screens.
 */
#include "scene/PublisherBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "publisher/ExitPanelScript.h"
#include "publisher/PimloManager.h"
#include "scene/AdsLayout.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"

namespace quorvin::mox::scene {

using engine::FontRole;
using engine::ui::Button;
using engine::ui::RectTransform;

namespace {

using L = AdsLayout;

// The label goes on the button's face, so it sinks with the face.
engine::ui::Label& FaceText(Button& button, engine::Vec2 size, engine::Color outline) {
  // Relies on the button's face being its first child. A fully transparent outline colour also
  // sets the outline's width to zero, which is how the close button gets plain text.
  return UiKit::Text(*button.transform().GetChild(0), "Text",
                     {.rect = {.size = size},
                      .fontSize = UiKit::BUTTON_TEXT_SIZE,
                      .role = FontRole::Bold,
                      .color = Palette::White,
                      .outlineColor = outline,
                      .outline = outline.a > 0 ? L::FACE_OUTLINE : 0.0f});
}

Button& Answer(RectTransform& panel, const char* name, const char* textId, const RectDef& rect, engine::Color face,
               engine::Color slab) {
  // The slab colour serves twice, as the button's lower edge and as the outline of its text. The
  // text itself comes from the localization key.
  Button& button = UiKit::TapButton(panel, name, {.rect = rect, .face = face, .slab = slab});
  FaceText(button, rect.size, slab).gameObject().AddComponent<nimbrel::localization::LocalizedText>(textId);
  return button;
}

publisher::ExitPanelScript& ExitPanel(RectTransform& canvas) {
  RectTransform& root = UiKit::Stretch(canvas, "ExitPanel");
  // The dimmed backdrop catches every touch meant for the game below.
  UiKit::Rounded(root, Palette::Overlay, 0);
  // The backdrop covers the full canvas, but the panel is placed in the safe area, clear of
  // notches and rounded corners.
  RectTransform& panel = UiKit::Rect(UiKit::SafeArea(root), "Panel", L::EXIT_PANEL);
  UiKit::Panel(panel);
  engine::ui::Label& question = UiKit::Text(panel, "Question",
                                            {.rect = L::QUESTION,
                                             .fontSize = L::QUESTION_SIZE,
                                             .role = FontRole::Bold,
                                             .color = Palette::Ink});
  question.gameObject().AddComponent<nimbrel::localization::LocalizedText>("UI/Exit/Confirm");

  // The script sits on the root, so switching that one object on or off takes the backdrop and the
  // panel with it.
  auto& script = root.gameObject().AddComponent<publisher::ExitPanelScript>();
  script.m_sureBtn = &Answer(panel, "Yes", "UI/Exit/Yes", L::YES, Palette::Secondary, Palette::SecondaryShadow);
  script.m_cancelBtn = &Answer(panel, "No", "UI/Exit/No", L::NO, Palette::Primary, Palette::PrimaryShadow);
  script.m_closeBtn = &UiKit::TapButton(panel, "Close",
                                        {.rect = L::CLOSE,
                                         .face = Palette::Secondary,
                                         .slab = Palette::SecondaryShadow,
                                         .radius = L::CLOSE_SIZE / 2});
  // The multiplication sign is set directly, with no localization key, because it is the same in
  // every language.
  FaceText(*script.m_closeBtn, L::CLOSE.size, engine::Color::Clear()).SetText("\u00D7");
  // Switched off only after the buttons are wired, so the panel is complete when it is first
  // shown.
  root.gameObject().SetActive(false);
  return script;
}

}  // namespace

PublisherObjects PublisherBuilder::Build(engine::Scene& scene, const std::filesystem::path& soundDir) {
  engine::GameObject* managerObject = scene.CreateGameObject("PimloManager");
  auto& manager = managerObject->AddComponent<publisher::PimloManager>();
  auto& music = managerObject->AddComponent<engine::AudioSource>();
  // Streaming reads the track piece by piece during playback instead of holding all of it decoded
  // in memory.
  music.SetClip(engine::AudioClip::LoadStreamed((soundDir / "Music.wav").string()));
  music.SetLoop(true);
  music.SetVolume(MUSIC_VOLUME);
  // The source is on the manager's own object, so the two share a lifetime.
  manager.BGM = &music;

  RectTransform& canvas = RectTransform::Ensure(*scene.CreateGameObject("Canvas_Publisher"));
  canvas.gameObject().AddComponent<engine::ui::Canvas>().SetSortingOrder(CANVAS_SORTING_ORDER);
  canvas.gameObject().AddComponent<engine::ui::GraphicRaycaster>();
  manager.m_bottomHT = &UiKit::Rect(canvas, "BottomHT", L::BOTTOM_AD);
  // The manager keeps the rectangle, and the area takes no touches or space on screen until it is
  // activated.
  manager.m_bottomHT->gameObject().SetActive(false);
  // The tip rises on its own dark pill: on the light screens a bare text is hard to read.
  RectTransform& tipRect = UiKit::Rect(canvas, "Tip", L::TIP);
  // A radius of half the height rounds the ends fully. With raycasts off, the pill does not block
  // buttons beneath it.
  UiKit::Rounded(tipRect, L::TIP_BACKING, L::TIP.size.y / 2).SetRaycastTarget(false);
  engine::ui::Label& tip = UiKit::TextOn(tipRect, {.fontSize = UiKit::BODY_SIZE,
                                                   .role = FontRole::Bold,
                                                   .color = Palette::White,
                                                   .outlineColor = Palette::Ink,
                                                   .outline = L::TIP_OUTLINE});
  // The manager receives the label itself and must activate its object before a message can be
  // seen.
  tip.gameObject().SetActive(false);
  manager.Tip = &tip;

  PublisherObjects objects;
  objects.manager = &manager;
  // Built last on this canvas, so the panel is drawn over the bottom area and the tip.
  objects.exitPanel = &ExitPanel(canvas);
  // The manager holds the panel's object, while the caller gets its script; both refer to the same
  // root.
  manager.ExitPanel = &objects.exitPanel->gameObject();
  return objects;
}

}  // namespace quorvin::mox::scene
