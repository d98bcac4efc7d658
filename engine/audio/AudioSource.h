#pragma once
// Plays clips from a game object: one clip of its own (Play, Stop, loop) and any number of
// overlapping one-shots. Its volume applies to everything it started, one-shots under way included.
// Disabling or destroying the source stops its sounds.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  const AudioClipPtr& clip() const { return m_Clip; }
  void SetClip(AudioClipPtr clip) { m_Clip = std::move(clip); }
  float volume() const { return m_Volume; }
  // 0..1 (clamped; NaN refused); applies at once to the clip and to one-shots under way.
  void SetVolume(float volume);
  bool loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }

  // Plays the source's clip from the start (stopping it first if it plays); nothing without a clip.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // The source's own clip is playing (one-shots do not count).
  bool isPlaying() const;
  // Plays a clip once over whatever plays, at volume x volumeScale (volumeScale >= 0).
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
  // One-shots of this source still sounding.
  int PlayingOneShots() const;

 protected:
  void OnDisable() override;

 private:
  struct OneShot {
    Voice voice;
    float scale;
  };
  void ForgetEnded();

  AudioClipPtr m_Clip;
  float m_Volume = 1;
  bool m_Loop = false;
  Voice m_Main;
  std::vector<OneShot> m_OneShots;
};

}  // namespace engine
