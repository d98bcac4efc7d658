#pragma once
// The direction of gravity in device coordinates (x right, y up, z out of the screen; a phone held
// upright reads (0, -1, 0)), from the accelerometer where the device has one, from the arrow keys
// on a desktop (left and right lean it), or as injected by a headless run.
#include "engine/core/Math.h"

namespace engine {

class Tilt final {
 public:
  static constexpr float KeyLean = 0.5f;  // sideways component while an arrow key is held

  // Whether gravity can be read at all: a sensor, the desktop's keys or an injected value.
  static bool IsSupported();
  // Switches reading on or off (a sensor is only read, and kept open, while enabled).
  static void SetEnabled(bool enabled);
  static bool IsEnabled() { return s_Enabled; }
  // Unit vector; straight down when disabled or unsupported.
  static Vec3 Gravity();
  // What the source last read (the injection when there is one), enabled or not: what Gravity()
  // gives while enabled and supported.
  static Vec3 Reading() { return s_Injected ? s_Injection : s_Gravity; }

  // Set by the platform: the sources it found.
  static void SetSensorAvailable(bool available) { s_Sensor = available; }
  static void SetKeyboardAvailable(bool available) { s_Keyboard = available; }
  // Set by the platform each frame: the accelerometer's reading (m/s^2, gravity included) or the arrow keys.
  static void SetAcceleration(Vec3 metersPerSecondSquared);
  static void SetKeys(bool left, bool right);
  // Headless: gravity as given (normalized; zero clears the injection).
  static void Inject(Vec3 gravity);

 private:
  static inline bool s_Enabled = false;
  static inline bool s_Sensor = false;
  static inline bool s_Keyboard = false;
  static inline bool s_Injected = false;
  static inline Vec3 s_Gravity{0, -1, 0};
  static inline Vec3 s_Injection{0, -1, 0};
};

}  // namespace engine
