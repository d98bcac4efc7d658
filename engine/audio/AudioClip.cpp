/*
 * Turns a sound file into a clip in one of three ways: from its header alone, fully decoded, or
 * opened for streaming. Both loaders try LoadSilently first and go to the mixer only when it
 * returns null. They return a clip even on failure, so a failed load shows in its length of 0 and
 * not in a null pointer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/MixerSession.h"
#include "engine/audio/detail/WavHeader.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, Mix_Music* music, float length)
    : m_Name(std::move(name)), m_Chunk(chunk), m_Music(music), m_Length(length) {}

AudioClip::~AudioClip() {
  // The loaders set at most one of the two handles; a clip made from a header or after a failure
  // has neither.
  if (m_Chunk) Mix_FreeChunk(m_Chunk);
  if (m_Music) Mix_FreeMusic(m_Music);
}

namespace {
std::string NameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }
}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadSilently(const std::string& path) {
  // No sound device: only the length matters, and the header has it.
  if (const AudioSystem* audio = AudioSystem::Current(); audio && audio->IsSilent())
    if (std::optional<float> length = detail::WavLength(path); length && *length > 0)
      return std::shared_ptr<AudioClip>(new AudioClip(NameOf(path), nullptr, nullptr, *length));
  // Null sends the loader on to the mixer: no silent system is current, or the file gave no usable
  // WAV length.
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  if (auto silent = LoadSilently(path)) return silent;
  Mix_Chunk* chunk = nullptr;
  if (detail::MixerSession::Open(false)) chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::Error("[Audio] Cannot load sound '" + path + "': " + Mix_GetError() + "; it will be silent");
    return std::shared_ptr<AudioClip>(new AudioClip(NameOf(path), nullptr, nullptr, 0));
  }
  // Decoded size over the session's byte rate: 88200 bytes at 44100 Hz, 2 channels and 2 bytes a
  // sample (176400 a second) is 0.5 s.
  float length = static_cast<float>(chunk->alen) / static_cast<float>(detail::MixerSession::BytesPerSecond());
  return std::shared_ptr<AudioClip>(new AudioClip(NameOf(path), chunk, nullptr, length));
}

std::shared_ptr<AudioClip> AudioClip::LoadStreamed(const std::string& path) {
  if (auto silent = LoadSilently(path)) return silent;
  Mix_Music* music = nullptr;
  if (detail::MixerSession::Open(false)) music = Mix_LoadMUS(path.c_str());
  double length = music ? Mix_MusicDuration(music) : 0;
  // The duration is negative when the mixer cannot tell it. A clip without length counts as
  // silent, so such a stream is freed here and not handed to the clip.
  if (!music || length <= 0) {
    Log::Error("[Audio] Cannot open sound '" + path + "': " + Mix_GetError() + "; it will be silent");
    if (music) Mix_FreeMusic(music);
    return std::shared_ptr<AudioClip>(new AudioClip(NameOf(path), nullptr, nullptr, 0));
  }
  return std::shared_ptr<AudioClip>(new AudioClip(NameOf(path), nullptr, music, static_cast<float>(length)));
}

}  // namespace engine
