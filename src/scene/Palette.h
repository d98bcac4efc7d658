/*
 * Holds the named colours the screen builders draw with, as compile-time constants, so other
 * constants can be made from them. A change here reaches every place that uses the name.
 */
#pragma once
#include "engine/core/Math.h"

namespace quorvin::mox::scene {

// The studio's colours, shared by every screen.
struct Palette {
  static constexpr engine::Color Cream = engine::Color::FromHex(0xFFF3E0);
  static constexpr engine::Color Peach = engine::Color::FromHex(0xFFE0C2);
  static constexpr engine::Color Ink = engine::Color::FromHex(0x3A2E39);
  static constexpr engine::Color White = engine::Color::White();
  // From here to BannerPinkShadow the colours come in pairs: a face and a darker tone of it. The
  // builders use the darker one for the slab under a face and for text outlines, so change both
  // together.
  static constexpr engine::Color Primary = engine::Color::FromHex(0x3DCB6C);
  static constexpr engine::Color PrimaryShadow = engine::Color::FromHex(0x27A154);
  static constexpr engine::Color Secondary = engine::Color::FromHex(0xFF6F61);
  static constexpr engine::Color SecondaryShadow = engine::Color::FromHex(0xD9534A);
  static constexpr engine::Color Reward = engine::Color::FromHex(0xFFC93C);
  static constexpr engine::Color RewardShadow = engine::Color::FromHex(0xE0A21B);
  static constexpr engine::Color Special = engine::Color::FromHex(0x8E6CFF);
  static constexpr engine::Color SpecialShadow = engine::Color::FromHex(0x6A4BD9);
  static constexpr engine::Color BannerGreen = engine::Color::FromHex(0x58D68D);
  static constexpr engine::Color BannerGreenShadow = engine::Color::FromHex(0x3FB872);
  static constexpr engine::Color BannerPink = engine::Color::FromHex(0xFF8FB1);
  static constexpr engine::Color BannerPinkShadow = engine::Color::FromHex(0xE56F93);
  // The second argument is the opacity. At 0.95 a little of what lies beneath shows through, which
  // is why the mystery cup's panels use White instead.
  static constexpr engine::Color Panel = engine::Color::FromHex(0xFFFFFF, 0.95f);
  static constexpr engine::Color SoftShadow = engine::Color::FromHex(0x000000, 0.2f);
  static constexpr engine::Color Overlay = engine::Color::FromHex(0x000000, 0.6f);
  static constexpr engine::Color Track = engine::Color::FromHex(0xF1E4D3);  // empty bars on a panel
};

}  // namespace quorvin::mox::scene
