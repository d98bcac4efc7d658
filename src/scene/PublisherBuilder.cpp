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
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"

namespace quorvin::mox::scene {

using engine::FontRole;
using engine::ui::Button;
using engine::ui::RectTransform;

namespace {

constexpr float BOTTOM_AD_HEIGHT = 170;
constexpr engine::Vec2 TIP_SIZE{960, 140};
constexpr engine::Vec2 PANEL_SIZE{880, 600};
constexpr engine::Vec2 ANSWER_SIZE{340, 140};
constexpr float ANSWER_Y = -170;
constexpr float CLOSE_SIZE = 96;

// The label goes on the button's face, so it sinks with the face.
engine::ui::Label& FaceText(Button& button, engine::Vec2 size, engine::Color outline) {
  return UiKit::Text(*button.transform().GetChild(0), "Text",
                     {.rect = {.size = size},
                      .fontSize = UiKit::BUTTON_TEXT_SIZE,
                      .role = FontRole::Bold,
                      .color = Palette::White,
                      .outlineColor = outline,
                      .outline = outline.a > 0 ? 4.0f : 0.0f});
}

Button& Answer(RectTransform& panel, const char* name, const char* textId, float x, engine::Color face, engine::Color slab) {
  Button& button = UiKit::TapButton(panel, name,
                                    {.rect = {.size = ANSWER_SIZE, .position = {x, ANSWER_Y}},
                                     .face = face,
                                     .slab = slab,
                                     .radius = ANSWER_SIZE.y * 0.4f});
  FaceText(button, ANSWER_SIZE, slab).gameObject().AddComponent<nimbrel::localization::LocalizedText>(textId);
  return button;
}

publisher::ExitPanelScript& ExitPanel(RectTransform& canvas) {
  RectTransform& root = UiKit::Stretch(canvas, "ExitPanel");
  // The dimmed backdrop catches every touch meant for the game below.
  UiKit::Rounded(root, Palette::Overlay, 0);
  RectTransform& panel = UiKit::Rect(root, "Panel", {.size = PANEL_SIZE});
  UiKit::Panel(panel);
  engine::ui::Label& question = UiKit::Text(panel, "Question",
                                            {.rect = {.size = {PANEL_SIZE.x - 120, 260}, .position = {0, 90}},
                                             .fontSize = UiKit::BODY_SIZE * 1.25f,
                                             .role = FontRole::Bold,
                                             .color = Palette::Ink});
  question.gameObject().AddComponent<nimbrel::localization::LocalizedText>("UI/Exit/Confirm");

  auto& script = root.gameObject().AddComponent<publisher::ExitPanelScript>();
  script.m_sureBtn = &Answer(panel, "Yes", "UI/Exit/Yes", -190, Palette::Secondary, Palette::SecondaryShadow);
  script.m_cancelBtn = &Answer(panel, "No", "UI/Exit/No", 190, Palette::Primary, Palette::PrimaryShadow);
  script.m_closeBtn = &UiKit::TapButton(panel, "Close",
                                        {.rect = {.size = {CLOSE_SIZE, CLOSE_SIZE},
                                                  .position = {-CLOSE_SIZE * 0.2f, -CLOSE_SIZE * 0.2f},
                                                  .anchor = {1, 1}},
                                         .face = Palette::Secondary,
                                         .slab = Palette::SecondaryShadow,
                                         .radius = CLOSE_SIZE / 2});
  FaceText(*script.m_closeBtn, {CLOSE_SIZE, CLOSE_SIZE}, engine::Color::Clear()).SetText("\u00D7");
  root.gameObject().SetActive(false);
  return script;
}

}  // namespace

PublisherObjects PublisherBuilder::Build(engine::Scene& scene, const std::filesystem::path& soundDir) {
  engine::GameObject* managerObject = scene.CreateGameObject("PimloManager");
  auto& manager = managerObject->AddComponent<publisher::PimloManager>();
  auto& music = managerObject->AddComponent<engine::AudioSource>();
  music.SetClip(engine::AudioClip::LoadStreamed((soundDir / "Music.wav").string()));
  music.SetLoop(true);
  music.SetVolume(MUSIC_VOLUME);
  manager.BGM = &music;

  RectTransform& canvas = RectTransform::Ensure(*scene.CreateGameObject("Canvas_Publisher"));
  canvas.gameObject().AddComponent<engine::ui::Canvas>().SetSortingOrder(CANVAS_SORTING_ORDER);
  canvas.gameObject().AddComponent<engine::ui::GraphicRaycaster>();
  manager.m_bottomHT =
      &UiKit::Rect(canvas, "BottomHT",
                   {.size = {1080, BOTTOM_AD_HEIGHT}, .position = {0, BOTTOM_AD_HEIGHT / 2}, .anchor = {0.5f, 0}});
  manager.m_bottomHT->gameObject().SetActive(false);
  engine::ui::Label& tip = UiKit::Text(canvas, "Tip",
                                       {.rect = {.size = TIP_SIZE},
                                        .fontSize = UiKit::BODY_SIZE,
                                        .role = FontRole::Bold,
                                        .color = Palette::White,
                                        .outlineColor = Palette::Ink,
                                        .outline = 4});
  tip.gameObject().SetActive(false);
  manager.Tip = &tip;

  PublisherObjects objects;
  objects.manager = &manager;
  objects.exitPanel = &ExitPanel(canvas);
  manager.ExitPanel = &objects.exitPanel->gameObject();
  return objects;
}

}  // namespace quorvin::mox::scene
