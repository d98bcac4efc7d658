#pragma once
// Frame time, in seconds. The engine advances it once per frame; a frame never counts for more than 1/3 s.

namespace engine {

class Time final {
 public:
  static constexpr float MaxFrameTime = 1.0f / 3.0f;

  static float DeltaTime() { return s_DeltaTime; }                  // scaled
  static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
  static float TimeScale() { return s_TimeScale; }
  static void SetTimeScale(float scale);                            // negative or NaN is refused
  static double GameTime() { return s_GameTime; }                   // sum of scaled frame times
  static double UnscaledTime() { return s_UnscaledTime; }
  static long FrameCount() { return s_FrameCount; }

  // Called by the frame loop at the start of each frame with the measured frame time.
  static void BeginFrame(float rawDeltaTime);
  // Back to time zero (a new engine, a test).
  static void Reset();

 private:
  static inline float s_DeltaTime = 0;
  static inline float s_UnscaledDeltaTime = 0;
  static inline float s_TimeScale = 1;
  static inline double s_GameTime = 0;
  static inline double s_UnscaledTime = 0;
  static inline long s_FrameCount = 0;
};

}  // namespace engine
