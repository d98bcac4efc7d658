#pragma once
// Vibration through SDL's haptic devices (a phone's vibrator, a rumbling controller). Without one,
// or headless, nothing vibrates and IsSupported says so.
namespace engine {

class Haptics final {
 public:
  // Looks for a device that can rumble; the platform calls it once at start when not headless.
  static void Open();
  static void Close();
  static bool IsSupported();
  // Rumbles at strength 0..1 for a duration in milliseconds (1..5000); false when nothing can vibrate.
  static bool Rumble(float strength, int milliseconds);
};

}  // namespace engine
