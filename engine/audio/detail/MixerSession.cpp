#include "engine/audio/detail/MixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {

constexpr int Frequency = 44100;
constexpr Uint16 Format = AUDIO_S16SYS;
constexpr int Channels = 2;
constexpr int ChunkSize = 1024;

bool g_Open = false;
bool g_Audible = false;

void Close() {
  if (!g_Open) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_Open = g_Audible = false;
}

// Starts SDL audio on the default driver, or on the dummy one (which overrides even the environment).
bool StartAudio(bool dummy) {
  if (dummy)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return started;
}

// SDL's dummy driver opens like a device but plays to nobody: decoding every clip for it is waste.
bool DriverIsHeard() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && std::string(driver) != "dummy";
}

bool OpenMixer() {
  // No allowed changes: SDL converts to the device, and every clip keeps this one format.
  return Mix_OpenAudioDevice(Frequency, Format, Channels, ChunkSize, nullptr, 0) == 0;
}

}  // namespace

bool MixerSession::Open(bool wantDevice) {
  if (g_Open && (g_Audible || !wantDevice)) return true;
  Close();
  for (bool dummy : {false, true}) {
    if (!dummy && !wantDevice) continue;
    bool started = StartAudio(dummy);
    if (started && OpenMixer()) {
      g_Open = true;
      g_Audible = !dummy && DriverIsHeard();
      break;
    }
    if (!dummy)
      Log::Warning(std::string("[Audio] no sound device (") + SDL_GetError() + "); sounds are simulated");
    else
      Log::Error(std::string("[Audio] cannot open the mixer even silently: ") + Mix_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return g_Open;
}

bool MixerSession::IsOpen() { return g_Open; }

bool MixerSession::IsAudible() { return g_Audible; }

int MixerSession::BytesPerSecond() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) return Frequency * Channels * 2;
  return frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

}  // namespace engine::detail
