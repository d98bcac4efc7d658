/*
 * Builds the settings page as a tree: a canvas, a page that fills it, a safe area for the
 * controls, and the feedback panel directly on the page. Build creates the frame and calls the
 * helpers for the switch rows, the links and the panel. Along the way it stores pointers to the
 * parts in Canvas_SettingsMenu, and each row's parts in a SettingsItem, so those components find
 * their pieces without searching. Sizes and positions come from SettingsLayout. The page and the
 * feedback panel are both left inactive, the panel within the page.
 */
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
#include "scene/SettingsLayout.h"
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

using L = SettingsLayout;
constexpr Color LINK_SLAB = Color::FromHex(0xE9D8C4);

// Attaches the text ID to a label and hands the same label back, so a call can wrap its creation.
Label& Localized(Label& label, const char* textID) {
  label.gameObject().AddComponent<LocalizedText>(textID);
  return label;
}

// A round button with the close cross.
Button& CloseButton(engine::Transform& parent, const UiKit& kit, const RectDef& rect) {
  Button& close = UiKit::TapButton(
      parent, "CloseButton", {.rect = rect, .face = Palette::Secondary, .slab = Palette::SecondaryShadow});
  // The cross hangs on the button's first child, not on the button itself, so it relies on
  // TapButton having made that child. Its size follows the button's: 80.6 units on the page's 130
  // button, 59.5 on the panel's 96 one.
  kit.Icon(*close.transform().GetChild(0), "Cross", "ui/Close", rect.size.y * L::CROSS_SCALE);
  close.gameObject().AddComponent<ui::SoundButton>();
  return close;
}

// Builds one row of the card: icon and name at the left, the switch at the right. The parts are
// made first and handed to the row's SettingsItem at the end.
SettingsItem& Switch(RectTransform& card, const UiKit& kit, int row, SettingsItem::SettingsEndPoint endPoint,
                     const char* textID, const char* icon) {
  // The card is 648 tall, so the centres of rows 0, 1 and 2 lie at 200, 0 and -200 from its
  // centre.
  RectTransform& line = UiKit::Rect(card, "Row" + std::to_string(row), L::Row(row));
  // The rule sits on its row's top edge, which for row 0 would be a line along the card's top with
  // nothing above to divide.
  if (row > 0) {  // a hairline between rows
    RectTransform& rule = UiKit::Rect(line, "Rule", L::RULE);
    UiKit::Rounded(rule, Palette::Track, L::RULE.size.y / 2).SetRaycastTarget(false);
  }

  RectTransform& name = UiKit::Rect(line, "Name", L::NAME);
  auto& layout = name.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout.SetChildAlignment(engine::ui::Alignment::MiddleLeft);
  layout.SetSpacing(L::NAME_SPACING);
  // Without forced expansion the icon and text stay packed at the left instead of spreading over
  // the box. They take 104 + 28 + 420 = 552 of its 560 units.
  layout.SetChildForceExpand(Axis::Horizontal, false);
  layout.SetChildForceExpand(Axis::Vertical, false);
  kit.Icon(name, "Icon", icon, L::NAME_ICON_SIZE);
  Label& text = UiKit::Text(
      name, "Text", {.rect = L::NAME_TEXT, .fontSize = L::NAME_TEXT_SIZE, .role = FontRole::Bold, .color = Palette::Ink});
  text.SetAlignment(engine::ui::Alignment::MiddleLeft);
  Localized(text, textID);

  // The pieces are placed as they rest when on. The knob's rim is (116 - 96) / 2 = 10, so its
  // centre is at 125 - 10 - 48 = 67, and at -67 when off. The label fills the track from -117 to
  // 11, which is 128 wide around -53.
  RectTransform& track = UiKit::Rect(line, "Switch", L::SWITCH);
  auto& background = UiKit::Rounded(track, Palette::Primary, L::SWITCH.size.y / 2);
  RectTransform& knob = UiKit::Rect(track, "Knob", L::KNOB);
  // The knob lets touches through to the track, which carries the button.
  UiKit::Rounded(knob, Palette::White, L::KNOB.size.y / 2).SetRaycastTarget(false);
  knob.gameObject().GetComponent<engine::ui::RoundedRect>()->SetDropShadow({Palette::SoftShadow, {0, -4}, 8});
  Label& onOff = UiKit::Text(track, "OnOff",
                             {.rect = L::ON_OFF,
                              .fontSize = L::ON_OFF_SIZE,
                              .role = FontRole::Bold,
                              .color = Palette::White});
  auto& button = track.gameObject().AddComponent<Button>();
  button.SetPressDepth(0);
  track.gameObject().AddComponent<ui::SoundButton>();

  // The item sits on the row, not on the track, and holds pointers to the parts built above. The
  // track was drawn in Primary, the same as the on colour, so the row starts out in its on look.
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
  Button& button = UiKit::TapButton(links, name, {.rect = L::LINK, .face = Palette::White, .slab = LINK_SLAB});
  Localized(UiKit::Text(*button.transform().GetChild(0), "Text",
                        {.rect = {.size = L::LINK.size},
                         .fontSize = L::LINK_TEXT_SIZE,
                         .role = FontRole::Bold,
                         .color = Palette::Ink}),
            textID);
  button.gameObject().AddComponent<ui::SoundButton>();
  return button;
}

// Stretches a column between two anchors and centres the links in it, so the gap follows the
// height of the safe area.
void BuildLinks(RectTransform& safe, ui::Canvas_SettingsMenu& screen) {
  RectTransform& links = RectTransform::Create("Links", &safe);
  // The foot is anchored to the safe area's bottom and the top to the card's centre, so the
  // offsets below are measured from different places: 342 up from the bottom, which is the version
  // line's upper edge, and 324 down from the card's centre, which is its lower edge.
  links.SetAnchors({0.5f, 0}, {0.5f, L::LINKS_TOP_ANCHOR});
  links.SetOffsetMin({-L::LINK_SIZE.x / 2, L::LINKS_BOTTOM});
  links.SetOffsetMax({L::LINK_SIZE.x / 2, L::LINKS_TOP});
  auto& column = links.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  column.SetChildAlignment(engine::ui::Alignment::MiddleCenter);
  // Three links showing take 3 * 150 + 2 * 40 = 530 units of the column.
  column.SetSpacing(L::LINK_SPACING);
  column.SetChildForceExpand(Axis::Horizontal, false);
  column.SetChildForceExpand(Axis::Vertical, false);
  // All four links are made whatever the channel, and the screen keeps a pointer to each.
  screen.yhButton = &Link(links, "TermsButton", "UI/Settings/Terms");
  screen.ysButton = &Link(links, "PrivacyButton", "UI/Settings/Privacy");
  screen.fkButton = &Link(links, "FeedbackButton", "UI/Settings/Feedback");
  screen.morGameButton = &Link(links, "MoreGamesButton", "UI/Settings/MoreGames");
}

void BuildFeedbackPanel(RectTransform& page, const UiKit& kit, ui::Canvas_SettingsMenu& screen) {
  // The root hangs on the page rather than in the safe area, so its overlay reaches the screen's
  // edges.
  RectTransform& root = UiKit::Stretch(page, "FeedbackPanel");
  UiKit::Rounded(root, Palette::Overlay, 0);  // catches the touches meant for the page below
  RectTransform& panel = UiKit::Rect(root, "Panel", L::FEEDBACK);
  UiKit::Panel(panel);
  Label& text = UiKit::Text(panel, "Text",
                            {.rect = L::FEEDBACK_TEXT,
                             .fontSize = UiKit::BODY_SIZE,
                             .role = FontRole::Medium,
                             .color = Palette::Ink});
  Localized(text, "UI/Settings/FeedbackText");

  Button& write = UiKit::TapButton(
      panel, "WriteButton", {.rect = L::FEEDBACK_WRITE, .face = Palette::Primary, .slab = Palette::PrimaryShadow});
  Localized(UiKit::Text(*write.transform().GetChild(0), "Text",
                        {.rect = {.size = L::FEEDBACK_WRITE.size},
                         .fontSize = UiKit::BUTTON_TEXT_SIZE,
                         .role = FontRole::Bold,
                         .color = Palette::White,
                         .outlineColor = Palette::PrimaryShadow,
                         .outline = 4}),
            "UI/Settings/Feedback");
  write.gameObject().AddComponent<ui::SoundButton>();
  write.gameObject().AddComponent<ui::URLButton>().m_URL = SettingsScreenBuilder::FEEDBACK_URL;

  // The button's centre lies 19.2 units in from the panel's top right corner on both axes, so with
  // a half size of 48 it juts out 28.8 units past the edges.
  screen.m_FeedbackCloseButton = &CloseButton(panel, kit, L::FEEDBACK_CLOSE);
  screen.fkPanel = &root.gameObject();
  // Switching off the root hides the overlay along with the panel, so it stops catching touches
  // too. It is the same object that fkPanel points to.
  root.gameObject().SetActive(false);
}

}  // namespace

ui::Canvas_SettingsMenu& SettingsScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_SettingsMenu", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_SettingsMenu>();

  // The page covers the screen, so it hides the in-game screen once it rests.
  RectTransform& page = UiKit::Stretch(canvas.transform(), "Page");
  // The gradient goes on the page itself, so it also fills the strips outside the safe area, while
  // the controls stay within it.
  page.gameObject().AddComponent<engine::ui::Image>().SetSprite(
      kit.Pictures().Gradient(Palette::Cream, Palette::Peach));
  screen.m_MainContainer = &page;
  RectTransform& safe = UiKit::SafeArea(page);

  screen.m_CloseButton = &CloseButton(safe, kit, L::CLOSE);
  Label& title = UiKit::Text(
      safe, "Title",
      {.rect = L::TITLE, .fontSize = UiKit::TITLE_SIZE, .role = FontRole::Bold, .color = Palette::Ink});
  Localized(title, "UI/Settings/Title");

  RectTransform& card = UiKit::Rect(safe, "Switches", L::CARD);
  UiKit::Panel(card).SetRaycastTarget(false);
  // The row number decides only the place on the card; the endpoint decides which setting the row
  // stands for. A further row also needs a higher L::ROWS, from which the card's height is worked
  // out.
  screen.m_SettingsItems = {
      &Switch(card, kit, 0, SettingsItem::SettingsEndPoint::Sound, "UI/Settings/Sound", "ui/SoundOn"),
      &Switch(card, kit, 1, SettingsItem::SettingsEndPoint::Vibration, "UI/Settings/Vibration", "ui/VibrationOn"),
      &Switch(card, kit, 2, SettingsItem::SettingsEndPoint::Tilt, "UI/Settings/Tilt", "ui/Tilt")};
  BuildLinks(safe, screen);

  // Quiet, but dark enough to read on the peach at arm's length.
  const TextDef footer{.fontSize = L::FOOTER_TEXT_SIZE, .role = FontRole::Medium, .color = Palette::Ink.WithAlpha(0.8f)};
  // Both lines share one style and differ only in their rects: the version's centre is 310 units
  // above the safe area's foot, the channel's 240.
  TextDef channel = footer, version = footer;
  channel.rect = L::CHANNEL;
  version.rect = L::VERSION;
  Label& channelText = UiKit::Text(safe, "ChannelText", channel);
  Localized(channelText, "UI/Settings/Channel");
  // For the channel line the screen keeps the object, since its text comes from the ID. For the
  // version line it keeps the label, which gets no text here.
  screen.oppo = &channelText.gameObject();
  screen.m_VersionText = &UiKit::Text(safe, "VersionText", version);

  // Comes after the safe area's content, so the panel is the page's last child and lies over the
  // rest.
  BuildFeedbackPanel(page, kit, screen);
  page.gameObject().SetActive(false);  // the slide-in activates it
  return screen;
}

}  // namespace quorvin::mox::scene
