#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/MixerSession.h"
#include "engine/audio/detail/WavHeader.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : m_Name(std::move(name)), m_Chunk(chunk), m_Length(length) {}

AudioClip::~AudioClip() {
  if (m_Chunk) Mix_FreeChunk(m_Chunk);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  // No sound device: only the length matters, and the header has it.
  if (const AudioSystem* audio = AudioSystem::Current(); audio && audio->IsSilent())
    if (std::optional<float> length = detail::WavLength(path); length && *length > 0)
      return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, *length));
  Mix_Chunk* chunk = nullptr;
  if (detail::MixerSession::Open(false)) chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::Error("[Audio] Cannot load sound '" + path + "': " + Mix_GetError() + "; it will be silent");
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, 0));
  }
  float length = static_cast<float>(chunk->alen) / static_cast<float>(detail::MixerSession::BytesPerSecond());
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, length));
}

}  // namespace engine
