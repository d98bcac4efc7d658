#include "scene/SettingsScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/SettingsItem.h"
#include "ui/SoundButton.h"
#include "ui/URLButton.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::Axis;
using engine::ui::Button;
using engine::ui::Label;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;
using ui::SettingsItem;

namespace {

constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, BOTTOM{0.5f, 0};
constexpr float MARGIN = 40;
constexpr float TOP_BAR_Y = -(30 + 65);  // the in-game screen's gear sits here too
constexpr float ROW_HEIGHT = 170;
constexpr float CARD_PADDING = 24;
constexpr Vec2 CARD_SIZE{940, 3 * ROW_HEIGHT + 2 * CARD_PADDING};
constexpr float CARD_TOP = -240;
constexpr Vec2 SWITCH_SIZE{220, 104};
constexpr float KNOB_SIZE = 84;
constexpr float KNOB_X = 58;  // when on; off mirrors it
constexpr float LABEL_X = -46;
constexpr Vec2 LINK_SIZE{700, 130};
constexpr float LINK_SPACING = 36;
constexpr Color LINK_SLAB = Color::FromHex(0xE9D8C4);
constexpr float BOTTOM_AD_ROOM = 170;  // the panel shows the bottom native ad
constexpr Vec2 FEEDBACK_PANEL_SIZE{880, 660};

Label& Localized(Label& label, const char* textID) {
  label.gameObject().AddComponent<LocalizedText>(textID);
  return label;
}

// A round button with the close cross.
Button& CloseButton(engine::Transform& parent, const UiKit& kit, Vec2 position, Vec2 anchor, float size) {
  Button& close = UiKit::TapButton(parent, "CloseButton",
                                   {.rect = {.size = {size, size}, .position = position, .anchor = anchor},
                                    .face = Palette::Secondary,
                                    .slab = Palette::SecondaryShadow,
                                    .radius = size * 0.4f});
  kit.Icon(*close.transform().GetChild(0), "Cross", "ui/Close", size * 0.62f);
  close.gameObject().AddComponent<ui::SoundButton>();
  return close;
}

SettingsItem& Switch(RectTransform& card, const UiKit& kit, int row, SettingsItem::SettingsEndPoint endPoint,
                     const char* textID, const char* icon) {
  float y = CARD_SIZE.y / 2 - CARD_PADDING - ROW_HEIGHT * (static_cast<float>(row) + 0.5f);
  RectTransform& line = UiKit::Rect(card, "Row" + std::to_string(row),
                                    {.size = {CARD_SIZE.x - 2 * CARD_PADDING, ROW_HEIGHT}, .position = {0, y}});
  if (row > 0) {  // a hairline between rows
    RectTransform& rule = UiKit::Rect(line, "Rule", {.size = {CARD_SIZE.x - 120, 4}, .position = {0, ROW_HEIGHT / 2}});
    UiKit::Rounded(rule, Palette::Track, 2).SetRaycastTarget(false);
  }

  RectTransform& name = UiKit::Rect(line, "Name", {.size = {560, 150}, .position = {-150, 0}});
  auto& layout = name.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout.SetChildAlignment(engine::ui::Alignment::MiddleLeft);
  layout.SetSpacing(28);
  layout.SetChildForceExpand(Axis::Horizontal, false);
  layout.SetChildForceExpand(Axis::Vertical, false);
  kit.Icon(name, "Icon", icon, 104);
  Label& text = UiKit::Text(
      name, "Text",
      {.rect = {.size = {420, 150}}, .fontSize = UiKit::BODY_SIZE + 8, .role = FontRole::Bold, .color = Palette::Ink});
  text.SetAlignment(engine::ui::Alignment::MiddleLeft);
  Localized(text, textID);

  RectTransform& track = UiKit::Rect(
      line, "Switch", {.size = SWITCH_SIZE, .position = {CARD_SIZE.x / 2 - CARD_PADDING - 24 - SWITCH_SIZE.x / 2, 0}});
  auto& background = UiKit::Rounded(track, Palette::Primary, SWITCH_SIZE.y / 2);
  RectTransform& knob = UiKit::Rect(track, "Knob", {.size = {KNOB_SIZE, KNOB_SIZE}, .position = {KNOB_X, 0}});
  UiKit::Rounded(knob, Palette::White, KNOB_SIZE / 2).SetRaycastTarget(false);
  knob.gameObject().GetComponent<engine::ui::RoundedRect>()->SetDropShadow({Palette::SoftShadow, {0, -4}, 8});
  Label& onOff = UiKit::Text(track, "OnOff",
                             {.rect = {.size = {112, 80}, .position = {LABEL_X, 0}},
                              .fontSize = 38,
                              .role = FontRole::Bold,
                              .color = Palette::White});
  auto& button = track.gameObject().AddComponent<Button>();
  button.SetPressDepth(0);
  track.gameObject().AddComponent<ui::SoundButton>();

  auto& item = line.gameObject().AddComponent<SettingsItem>();
  item.m_Background = &background;
  item.m_Circle = &knob;
  item.m_OnOffText = &onOff;
  item.m_Button = &button;
  item.m_TextLayout = &name;
  item.m_BackgroundOnColor = Palette::Primary;
  item.m_BackgroundOffColor = Palette::Secondary;
  item.m_EndPoint = endPoint;
  return item;
}

// A light button with dark text, for the pages around the game.
Button& Link(engine::Transform& links, const char* name, const char* textID) {
  Button& button = UiKit::TapButton(
      links, name,
      {.rect = {.size = LINK_SIZE}, .face = Palette::White, .slab = LINK_SLAB, .radius = LINK_SIZE.y * 0.4f});
  Localized(UiKit::Text(*button.transform().GetChild(0), "Text",
                        {.rect = {.size = LINK_SIZE},
                         .fontSize = UiKit::BODY_SIZE + 4,
                         .role = FontRole::Bold,
                         .color = Palette::Ink}),
            textID);
  button.gameObject().AddComponent<ui::SoundButton>();
  return button;
}

void BuildLinks(RectTransform& safe, ui::Canvas_SettingsMenu& screen) {
  float top = CARD_TOP - CARD_SIZE.y - 60;
  RectTransform& links = UiKit::Rect(safe, "Links",
                                     {.size = {LINK_SIZE.x, 4 * LINK_SIZE.y + 3 * LINK_SPACING},
                                      .position = {0, top - (4 * LINK_SIZE.y + 3 * LINK_SPACING) / 2},
                                      .anchor = TOP});
  auto& column = links.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  column.SetChildAlignment(engine::ui::Alignment::UpperCenter);
  column.SetSpacing(LINK_SPACING);
  column.SetChildForceExpand(Axis::Horizontal, false);
  column.SetChildForceExpand(Axis::Vertical, false);
  screen.yhButton = &Link(links, "TermsButton", "UI/Settings/Terms");
  screen.ysButton = &Link(links, "PrivacyButton", "UI/Settings/Privacy");
  screen.fkButton = &Link(links, "FeedbackButton", "UI/Settings/Feedback");
  screen.morGameButton = &Link(links, "MoreGamesButton", "UI/Settings/MoreGames");
}

void BuildFeedbackPanel(RectTransform& page, const UiKit& kit, ui::Canvas_SettingsMenu& screen) {
  RectTransform& root = UiKit::Stretch(page, "FeedbackPanel");
  UiKit::Rounded(root, Palette::Overlay, 0);  // catches the touches meant for the page below
  RectTransform& panel = UiKit::Rect(root, "Panel", {.size = FEEDBACK_PANEL_SIZE});
  UiKit::Panel(panel);
  Label& text = UiKit::Text(panel, "Text",
                            {.rect = {.size = {FEEDBACK_PANEL_SIZE.x - 140, 300}, .position = {0, 100}},
                             .fontSize = UiKit::BODY_SIZE,
                             .role = FontRole::Medium,
                             .color = Palette::Ink});
  Localized(text, "UI/Settings/FeedbackText");

  constexpr Vec2 size{520, 140};
  Button& write = UiKit::TapButton(panel, "WriteButton",
                                   {.rect = {.size = size, .position = {0, -180}},
                                    .face = Palette::Primary,
                                    .slab = Palette::PrimaryShadow,
                                    .radius = size.y * 0.4f});
  Localized(UiKit::Text(*write.transform().GetChild(0), "Text",
                        {.rect = {.size = size},
                         .fontSize = UiKit::BUTTON_TEXT_SIZE,
                         .role = FontRole::Bold,
                         .color = Palette::White,
                         .outlineColor = Palette::PrimaryShadow,
                         .outline = 4}),
            "UI/Settings/Feedback");
  write.gameObject().AddComponent<ui::SoundButton>();
  write.gameObject().AddComponent<ui::URLButton>().m_URL = SettingsScreenBuilder::FEEDBACK_URL;

  screen.m_FeedbackCloseButton = &CloseButton(panel, kit, {-96 * 0.2f, -96 * 0.2f}, {1, 1}, 96);
  screen.fkPanel = &root.gameObject();
  root.gameObject().SetActive(false);
}

}  // namespace

ui::Canvas_SettingsMenu& SettingsScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_SettingsMenu", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_SettingsMenu>();

  // The page covers the screen, so it hides the in-game screen once it rests.
  RectTransform& page = UiKit::Stretch(canvas.transform(), "Page");
  page.gameObject().AddComponent<engine::ui::Image>().SetSprite(
      kit.Pictures().Gradient(Palette::Cream, Palette::Peach));
  screen.m_MainContainer = &page;
  RectTransform& safe = UiKit::SafeArea(page);

  screen.m_CloseButton = &CloseButton(safe, kit, {MARGIN + 65, TOP_BAR_Y}, TOP_LEFT, 130);
  Label& title = UiKit::Text(safe, "Title",
                             {.rect = {.size = {640, 140}, .position = {0, TOP_BAR_Y}},
                              .fontSize = UiKit::TITLE_SIZE,
                              .role = FontRole::Bold,
                              .color = Palette::Ink});
  RectTransform::Of(title.gameObject())->SetAnchors(TOP, TOP);
  Localized(title, "UI/Settings/Title");

  RectTransform& card =
      UiKit::Rect(safe, "Switches", {.size = CARD_SIZE, .position = {0, CARD_TOP - CARD_SIZE.y / 2}, .anchor = TOP});
  UiKit::Panel(card).SetRaycastTarget(false);
  screen.m_SettingsItems = {
      &Switch(card, kit, 0, SettingsItem::SettingsEndPoint::Sound, "UI/Settings/Sound", "ui/SoundOn"),
      &Switch(card, kit, 1, SettingsItem::SettingsEndPoint::Vibration, "UI/Settings/Vibration", "ui/VibrationOn"),
      &Switch(card, kit, 2, SettingsItem::SettingsEndPoint::Tilt, "UI/Settings/Tilt", "ui/Tilt")};
  BuildLinks(safe, screen);

  Label& channel = UiKit::Text(safe, "ChannelText",
                               {.rect = {.size = {900, 60}, .position = {0, BOTTOM_AD_ROOM + 110}},
                                .fontSize = UiKit::SMALL_SIZE,
                                .role = FontRole::Medium,
                                .color = Palette::Ink.WithAlpha(0.6f)});
  RectTransform::Of(channel.gameObject())->SetAnchors(BOTTOM, BOTTOM);
  Localized(channel, "UI/Settings/Channel");
  screen.oppo = &channel.gameObject();
  screen.m_VersionText = &UiKit::Text(safe, "VersionText",
                                      {.rect = {.size = {900, 60}, .position = {0, BOTTOM_AD_ROOM + 50}},
                                       .fontSize = UiKit::SMALL_SIZE,
                                       .role = FontRole::Medium,
                                       .color = Palette::Ink.WithAlpha(0.6f)});
  RectTransform::Of(screen.m_VersionText->gameObject())->SetAnchors(BOTTOM, BOTTOM);

  BuildFeedbackPanel(page, kit, screen);
  page.gameObject().SetActive(false);  // the slide-in activates it
  return screen;
}

}  // namespace quorvin::mox::scene
