/*
 * Holds one rumble device for the whole process: Open keeps the first that supports rumble and
 * initialises for it, Rumble plays on it, and Close releases it together with SDL's haptic
 * subsystem.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
SDL_Haptic* g_Device = nullptr;
}

void Haptics::Open() {
  if (g_Device || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && !g_Device; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      g_Device = h;
    } else if (h) {
      SDL_HapticClose(h);
    }
  }
  // Balances the init above, since Close returns early when no device is held.
  if (!g_Device) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::Close() {
  if (!g_Device) return;
  SDL_HapticClose(g_Device);
  g_Device = nullptr;
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::IsSupported() { return g_Device != nullptr; }

bool Haptics::Rumble(float strength, int milliseconds) {
  if (!g_Device) return false;
  // Out-of-range values are clamped, not refused: strength 1.5 for 0 ms plays as 1.0 for 1 ms.
  return SDL_HapticRumblePlay(g_Device, std::clamp(strength, 0.0f, 1.0f), static_cast<Uint32>(std::clamp(milliseconds, 1, 5000))) == 0;
}

}  // namespace engine
