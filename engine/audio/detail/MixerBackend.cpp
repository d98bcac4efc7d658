/*
 * Starts sounds on mixer channels or on the music stream and hands out voices made of a slot and a
 * serial. Each successful Play raises its slot's serial, which cuts off older voices of that slot;
 * the other calls that take a voice check it through Owns before they touch the mixer.
 */
#include "engine/audio/detail/MixerBackend.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
}  // namespace

// With 32 channels, slots 0 to 31 are the channels and 32 is the music stream, hence the extra
// entry in both tables.
MixerBackend::MixerBackend(int channels)
    : m_MusicSlot(channels),
      m_Serials(static_cast<std::size_t>(channels) + 1, 0),
      m_Volumes(static_cast<std::size_t>(channels) + 1, 0) {
  Mix_AllocateChannels(channels);
}

MixerBackend::~MixerBackend() { StopAll(); }

Voice MixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
  if (clip.m_Music) {
    // Loop counts differ: music takes 1 for a single play, a channel below takes 0 for no repeats;
    // -1 is endless for both.
    if (Mix_PlayMusic(clip.m_Music, loop ? -1 : 1) != 0) {
      Log::Warning("[Audio] cannot stream '" + clip.name() + "': " + Mix_GetError());
      return {};
    }
    Mix_VolumeMusic(MixVolume(volume));
    auto m = static_cast<std::size_t>(m_MusicSlot);
    m_Volumes[m] = volume;
    return {m_MusicSlot, ++m_Serials[m]};
  }
  if (!clip.m_Chunk) return {};
  int channel = Mix_PlayChannel(-1, clip.m_Chunk, loop ? -1 : 0);
  // A channel numbered m_MusicSlot or higher would clash with the music slot or run past the
  // tables, so it is halted and the play dropped.
  if (channel < 0 || channel >= m_MusicSlot) {
    if (channel >= 0) Mix_HaltChannel(channel);
    Log::Warning("[Audio] every channel is busy; '" + clip.name() + "' dropped");
    return {};
  }
  auto c = static_cast<std::size_t>(channel);
  // A channel keeps the volume of its previous sound, so each play sets it anew.
  Mix_Volume(channel, MixVolume(volume));
  m_Volumes[c] = volume;
  return {channel, ++m_Serials[c]};
}

bool MixerBackend::Owns(Voice voice) const {
  // The range is checked before the slot is used as an index. Voice {3, 1} fails once channel 3
  // has started another sound and its serial is 2.
  return voice.slot >= 0 && voice.slot < static_cast<int>(m_Serials.size()) &&
         m_Serials[static_cast<std::size_t>(voice.slot)] == voice.serial;
}

void MixerBackend::Stop(Voice voice) {
  if (!Owns(voice)) return;
  if (IsMusic(voice)) Mix_HaltMusic();
  else Mix_HaltChannel(voice.slot);
}

bool MixerBackend::IsPlaying(Voice voice) const {
  if (!Owns(voice)) return false;
  return IsMusic(voice) ? Mix_PlayingMusic() != 0 : Mix_Playing(voice.slot) != 0;
}

void MixerBackend::SetVolume(Voice voice, float volume) {
  if (!IsPlaying(voice)) return;
  if (IsMusic(voice)) Mix_VolumeMusic(MixVolume(volume));
  else Mix_Volume(voice.slot, MixVolume(volume));
  m_Volumes[static_cast<std::size_t>(voice.slot)] = volume;
}

float MixerBackend::Volume(Voice voice) const {
  return IsPlaying(voice) ? m_Volumes[static_cast<std::size_t>(voice.slot)] : 0;
}

void MixerBackend::StopAll() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

}  // namespace engine::detail
