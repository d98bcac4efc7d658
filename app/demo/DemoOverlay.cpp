#include "app/demo/DemoOverlay.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace demo {

using namespace engine;

namespace {

constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;
constexpr Color Ink = Color::FromHex(0x3A2E39);

// Reference units (y up, origin bottom-left, the whole reference visible) to screen pixels.
Mat4 ReferenceToScreen() {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float scale = std::min(w / ReferenceWidth, h / ReferenceHeight);
  Mat4 m;
  m.m[0] = scale;
  m.m[5] = -scale;
  m.m[12] = (w - ReferenceWidth * scale) / 2;
  m.m[13] = h - (h - ReferenceHeight * scale) / 2;
  return m;
}

// One line centred on a point, measured at its reference size.
void CenteredText(DrawList& list, Vec2 center, std::string_view text, const TextStyle& style) {
  const Font& font = FontLibrary::Get(style.role, static_cast<int>(style.size));
  float width = font.MeasureWidth(text);
  float height = font.Metrics().ascent + font.Metrics().descent;
  list.AddText({center.x - width / 2, center.y + height / 2}, text, style);
}

// A pill button: a darker slab 10 units below the face, corners at 40 % of the height, outlined label.
void PillButton(DrawList& list, Rect face, Color faceColor, Color shadowColor, std::string_view label) {
  float radius = 0.4f * face.height;
  list.AddRoundedRect({face.x, face.y - 10, face.width, face.height}, radius, shadowColor);
  list.AddRoundedRect(face, radius, faceColor);
  CenteredText(list, face.Center(), label, {FontRole::Bold, 64, Color::White(), 4, shadowColor});
}

void DrawScreen(DrawList& list) {
  list.SetTransform(ReferenceToScreen());

  // Panel: white at 95 %, radius 48, a soft shadow (0, -12, blur 24, 20 % black).
  Rect panel{110, 1120, 860, 440};
  list.AddRoundedRectShadow({panel.x, panel.y - 12, panel.width, panel.height}, 48, 24, Color(0, 0, 0, 0.2f));
  list.AddRoundedRect(panel, 48, Color::White().WithAlpha(0.95f));
  CenteredText(list, {540, 1470}, "Niveau réussi !", {FontRole::Bold, 96, Ink});
  CenteredText(list, {540, 1350}, "Remplis le verre jusqu'au trait", {FontRole::Medium, 48, Ink});
  CenteredText(list, {540, 1270}, "完成关卡，赢取金币！", {FontRole::Medium, 48, Ink});
  CenteredText(list, {540, 1180}, "Équipe « Mox » — déjà 42 % gagnés", {FontRole::Medium, 36, Ink.WithAlpha(0.7f)});

  // Coin counter: a gold pill with a coin and a bold number.
  Rect counter{700, 1760, 320, 110};
  list.AddRoundedRect({counter.x, counter.y - 8, counter.width, counter.height}, 55, Color::FromHex(0xE0A21B));
  list.AddRoundedRect(counter, 55, Color::FromHex(0xFFC93C));
  list.AddCircle({counter.x + 58, counter.y + 55}, 38, Color::FromHex(0xFFF1B8));
  list.AddCircle({counter.x + 58, counter.y + 55}, 28, Color::FromHex(0xF5B400));
  CenteredText(list, {counter.x + 195, counter.y + 55}, "1 250", {FontRole::Bold, 64, Color::White(), 4, Color::FromHex(0xE0A21B)});

  PillButton(list, {570, 730, 430, 150}, Color::FromHex(0x3DCB6C), Color::FromHex(0x27A154), "Continuer");
  PillButton(list, {80, 730, 430, 150}, Color::FromHex(0xFF6F61), Color::FromHex(0xD9534A), "Rejouer");
}

}  // namespace

DemoOverlay::DemoOverlay(Renderer& renderer)
    : m_Draw(renderer.OverlayDraw().Subscribe([](const Camera* camera, DrawList& list) {
        if (camera == nullptr) DrawScreen(list);
      })) {}

}  // namespace demo
