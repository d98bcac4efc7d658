#include "gameplay/PourStream.h"

#include <algorithm>
#include <cmath>

namespace quorvin::mox {

namespace {

using engine::Color;
using engine::Vec2;

constexpr float Tau = 6.2831853f;
constexpr int SplashDroplets = 6;

Color Lighter(Color c, float amount) {
  return {engine::Lerp(c.r, 1, amount), engine::Lerp(c.g, 1, amount), engine::Lerp(c.b, 1, amount), c.a};
}

}  // namespace

PourStream::PourStream(PourStreamDef def) : m_Def(def) {
  m_Vertices.reserve(1024);
  m_Indices.reserve(2048);
}

void PourStream::Build(Vec2 nozzle, std::span<const FluidBlob> drops, float landing, float time) {
  m_Vertices.clear();
  m_Indices.clear();
  if (drops.empty()) return;
  float top = -INFINITY, bottom = INFINITY;
  float r = 0, g = 0, b = 0, a = 0;
  for (const FluidBlob& drop : drops) {
    top = std::max(top, drop.position.y);
    bottom = std::min(bottom, drop.position.y);
    r += drop.color.r, g += drop.color.g, b += drop.color.b, a += drop.color.a;
  }
  const float n = static_cast<float>(drops.size());
  const Color color{r / n, g / n, b / n, a / n};
  if (top > nozzle.y - m_Def.attachReach) top = nozzle.y;  // still pouring: it hangs from the nozzle

  // Unbroken down to just above the landing; a stream still on its way down ends at its first drop.
  const float breakAt = landing + m_Def.breakLength;
  const float ribbonEnd = std::max(bottom, breakAt);
  if (top > ribbonEnd) AddRibbon(nozzle.x, top, ribbonEnd, nozzle.y, color, time);
  for (const FluidBlob& drop : drops)
    if (drop.position.y < ribbonEnd) {
      const float x = nozzle.x + (drop.position.x - nozzle.x) * m_Def.dropSpread;
      const float stretch = 1.35f;  // falling drops are drawn a little long
      AddDisc({x, drop.position.y}, {m_Def.dropRadius, m_Def.dropRadius * stretch}, color);
    }
  if (bottom < breakAt) AddSplash({nozzle.x, landing}, color, time);
}

float PourStream::WidthAt(float fallen) const {
  // A falling stream speeds up and thins.
  const float t = engine::Clamp01(fallen / 1.5f);
  return engine::Lerp(m_Def.nozzleWidth, m_Def.endWidth, std::sqrt(t));
}

void PourStream::AddRibbon(float x, float top, float bottom, float nozzleY, Color color, float time) {
  const int rows = std::max(2, static_cast<int>(std::ceil((top - bottom) / 0.05f)) + 1);
  const Color edge = color * m_Def.edgeShade, clear = edge.WithAlpha(0), lit = Lighter(color, m_Def.highlight);
  const std::uint32_t first = static_cast<std::uint32_t>(m_Vertices.size());
  for (int k = 0; k < rows; ++k) {
    const float y = engine::Lerp(top, bottom, static_cast<float>(k) / static_cast<float>(rows - 1));
    const float half = WidthAt(nozzleY - y) / 2, f = m_Def.featherWidth;
    // A slight sway, stronger further down, so the pour looks wet rather than drawn with a ruler.
    const float sway = 0.006f * std::sin(time * 9 + y * 7) * engine::Clamp01((nozzleY - y) / 0.8f);
    const float cx = x + sway;
    // Across: faded edge, edge, lit streak (two), edge, faded edge.
    Push({cx - half - f, y}, clear);
    Push({cx - half, y}, edge);
    Push({cx - half * 0.45f, y}, lit);
    Push({cx + half * 0.1f, y}, color);
    Push({cx + half, y}, edge);
    Push({cx + half + f, y}, clear);
  }
  for (int k = 0; k + 1 < rows; ++k)
    for (std::uint32_t c = 0; c < 5; ++c) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(k) * 6 + c, b = a + 6;
      for (std::uint32_t v : {a, a + 1, b + 1, a, b + 1, b}) m_Indices.push_back(v);
    }
  // A round end where it is still falling or breaking up.
  const float half = WidthAt(nozzleY - bottom) / 2;
  AddDisc({x, bottom}, {half, half}, color);
}

void PourStream::AddDisc(Vec2 centre, Vec2 radii, Color color) {
  constexpr int Sides = 12;
  const std::uint32_t middle = Push(centre, Lighter(color, m_Def.highlight * 0.5f));
  const Color edge = color * m_Def.edgeShade, clear = edge.WithAlpha(0);
  for (int k = 0; k < Sides; ++k) {
    const float angle = Tau * static_cast<float>(k) / Sides;
    const Vec2 rim{std::cos(angle) * radii.x, std::sin(angle) * radii.y};
    const Vec2 out = rim * (1 + m_Def.featherWidth / std::max(radii.x, radii.y));
    Push(centre + rim, edge);
    Push(centre + out, clear);
  }
  for (std::uint32_t k = 0; k < Sides; ++k) {
    const std::uint32_t rim = middle + 1 + 2 * k, next = middle + 1 + 2 * ((k + 1) % Sides);
    for (std::uint32_t v : {middle, rim, next, rim, rim + 1, next + 1, rim, next + 1, next}) m_Indices.push_back(v);
  }
}

void PourStream::AddSplash(Vec2 at, Color color, float time) {
  // The ripple where it lands, pulsing gently.
  const float pulse = 1 + 0.12f * std::sin(time * 14);
  AddDisc(at, Vec2{m_Def.splashWidth * 0.5f * pulse, 0.035f}, Lighter(color, 0.35f).WithAlpha(color.a * 0.7f));
  // The crown: droplets thrown out on both sides, each on its own beat.
  for (int k = 0; k < SplashDroplets; ++k) {
    const float beat = static_cast<float>(k) / SplashDroplets;
    const float phase = time * 2.6f + beat * 1.7f;
    const float t = phase - std::floor(phase);
    const float side = k % 2 ? 1.0f : -1.0f;
    const float reach = m_Def.splashWidth * (0.25f + 0.3f * beat);
    const float height = m_Def.splashHeight * (0.55f + 0.45f * (1 - beat));
    const Vec2 p{at.x + side * reach * t, at.y + height * 4 * t * (1 - t)};
    const float radius = m_Def.dropRadius * (0.75f - 0.4f * t);
    AddDisc(p, {radius, radius}, Lighter(color, 0.2f));
  }
}

void PourStream::AddFullBrim(Vec2 left, Vec2 right, Color color, float seconds) {
  constexpr int Sides = 32;
  // Just outside the glass's rim (an ellipse seen from just above), so the rim does not hide it.
  constexpr float Thickness = 0.13f, Depth = 0.12f, Outset = 0.07f;
  // A quick wobble that settles into a slow glow, so it says "full" without nagging.
  const float wobble = 0.06f * std::exp(-3 * seconds) * std::sin(seconds * 30);
  const float glow = 0.7f + 0.25f * std::sin(seconds * 6);
  const Vec2 centre = (left + right) * 0.5f, rim = (right - left) * 0.5f;
  const Vec2 along = rim * (1 + Outset / std::max(rim.Length(), 1e-3f));
  const Vec2 up{-along.y, along.x};
  const float squash = Depth / std::max(along.Length(), 1e-3f);
  const Color ring = Lighter(color, 0.15f).WithAlpha(glow), clear = ring.WithAlpha(0);
  const std::uint32_t first = static_cast<std::uint32_t>(m_Vertices.size());
  for (int k = 0; k < Sides; ++k) {
    const float angle = Tau * static_cast<float>(k) / Sides;
    const Vec2 at = centre + along * (std::cos(angle) * (1 + wobble)) + up * (std::sin(angle) * squash * (1 - wobble));
    const Vec2 out = (at - centre).Normalized();
    Push(at - out * (Thickness * 0.5f), clear);
    Push(at, ring);
    Push(at + out * (Thickness * 0.5f), clear);
  }
  for (std::uint32_t k = 0; k < Sides; ++k) {
    const std::uint32_t a = first + 3 * k, b = first + 3 * ((k + 1) % Sides);
    for (std::uint32_t c = 0; c < 2; ++c)
      for (std::uint32_t v : {a + c, a + c + 1, b + c + 1, a + c, b + c + 1, b + c}) m_Indices.push_back(v);
  }
}

std::uint32_t PourStream::Push(Vec2 position, Color color) {
  m_Vertices.push_back({position, engine::Rgba8::From(color), {}});
  return static_cast<std::uint32_t>(m_Vertices.size() - 1);
}

}  // namespace quorvin::mox
