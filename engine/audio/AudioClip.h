#pragma once
// A decoded sound (WAV or OGG) ready to play. Shared: std::shared_ptr<AudioClip>. A file that cannot
// be read gives a silent clip of length 0, after one error naming it. While a silent audio system
// is current, a WAV file is not decoded: its header gives the length, and that is all a silent run
// plays.
#include <memory>
#include <string>

struct Mix_Chunk;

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

  const std::string& name() const { return m_Name; }  // the file name without folder and extension
  float length() const { return m_Length; }             // seconds
  bool IsSilent() const { return m_Length <= 0; }  // nothing to play, even silently
  bool IsDecoded() const { return m_Chunk != nullptr; }

 private:
  friend class detail::MixerBackend;
  AudioClip(std::string name, Mix_Chunk* chunk, float length);

  std::string m_Name;
  Mix_Chunk* m_Chunk;  // owned
  float m_Length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
