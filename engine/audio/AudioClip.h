#pragma once
// A sound (WAV or OGG) ready to play: decoded whole, or streamed from its file as it plays (long
// music: only a small buffer lives in memory; one streamed clip sounds at a time). Shared:
// std::shared_ptr<AudioClip>. A file that cannot be read gives a silent clip of length 0, after one
// error naming it. While a silent audio system is current, a WAV file is neither decoded nor opened:
// its header gives the length, and that is all a silent run plays.
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

namespace detail {
class MixerBackend;
}

class AudioClip final {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Decodes the whole file now (the mixer is opened for decoding if no audio system has opened it),
  // or, under a silent audio system, reads a WAV file's length from its header.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // Opens the file for streaming (the mixer is opened as for Load); under a silent audio system, as Load.
  static std::shared_ptr<AudioClip> LoadStreamed(const std::string& path);

  const std::string& name() const { return m_Name; }  // the file name without folder and extension
  float length() const { return m_Length; }             // seconds
  bool IsSilent() const { return m_Length <= 0; }  // nothing to play, even silently
  bool IsDecoded() const { return m_Chunk != nullptr; }
  bool IsStreamed() const { return m_Music != nullptr; }

 private:
  friend class detail::MixerBackend;
  AudioClip(std::string name, Mix_Chunk* chunk, Mix_Music* music, float length);
  // The silent stand-in of a WAV file when a silent audio system is current; null otherwise.
  static std::shared_ptr<AudioClip> LoadSilently(const std::string& path);

  std::string m_Name;
  Mix_Chunk* m_Chunk;  // owned
  Mix_Music* m_Music;  // owned
  float m_Length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
