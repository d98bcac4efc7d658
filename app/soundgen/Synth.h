#pragma once
// Synthesis primitives for the sound generator: noise, tones made of partials, ADSR envelopes,
// filtered noise, creaks, sparkles and the finishing steps (DC, fades, loops, normalizing).
// Everything is deterministic: the same build renders the same samples every time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// Mono samples in [-1, 1] at kSampleRate.
using Samples = std::vector<float>;

// xorshift32, our own, so noise never depends on a standard library's distributions.
class Noise final {
 public:
  explicit Noise(std::uint32_t seed) : m_State(seed != 0 ? seed : 0x9E3779B9u) {}
  std::uint32_t NextBits();
  // Uniform in [0, 1).
  double Unit();
  // Uniform in [-1, 1).
  double Bipolar();
  // Uniform in [lo, hi).
  double Range(double lo, double hi);

 private:
  std::uint32_t m_State;
};

// Frequency in Hz of a (fractional) MIDI note; 69 is A4 = 440 Hz.
double MidiHz(double midi);
// MIDI note of a step of the C major pentatonic scale; step 0 is C4 (60), step 5 is C5.
double PentatonicMidi(int step);
// Whole frames in a duration in seconds (0 for negative durations).
std::size_t Frames(double seconds);
Samples Silence(double seconds);

// Attack (raised cosine), exponential decay toward sustain while the gate is held, then a
// release that reaches exactly 0. Times in seconds; decay is a time constant.
struct Adsr {
  double attack = 0.004;
  double decay = 0.2;
  double sustain = 0.0;
  double release = 0.05;
  // Level in [0, 1] at time t after the note started, for a note held for `gate` seconds.
  double Level(double t, double gate) const;
};

// One sine partial of a voice: frequency ratio to the fundamental, amplitude, and an extra
// exponential decay time constant in seconds (0: the envelope alone shapes it).
struct Partial {
  double ratio = 1.0;
  double amp = 1.0;
  double decay = 0.0;
};

// An instrument: a sum of partials under one envelope, with optional tremolo and vibrato.
struct Voice {
  std::vector<Partial> partials{Partial{}};
  Adsr env{};
  double tremoloHz = 0.0;
  double tremoloDepth = 0.0;  // fraction of the level, 0..1
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // semitones
};

// One note: starts at `at` seconds, held `gate` seconds, then released. The pitch starts
// `glideFrom` semitones away and approaches `midi` with time constant `glideTime`.
struct Note {
  double at = 0.0;
  double midi = 60.0;
  double gate = 0.1;
  double gain = 1.0;
  double glideFrom = 0.0;
  double glideTime = 0.05;
};

// Adds the note to `out` (cut at the buffer's end).
void Play(Samples& out, const Voice& voice, const Note& note);

enum class FilterMode { Low, Band, High };

// White noise through a state-variable filter whose frequency sweeps exponentially from
// hzFrom to hzTo (0: no sweep) over the burst; the envelope's gate ends `env.release` before
// the burst does.
struct NoiseBurst {
  double at = 0.0;
  double length = 0.1;
  double hzFrom = 1000.0;
  double hzTo = 0.0;
  double q = 0.707;
  FilterMode mode = FilterMode::Band;
  Adsr env{};
  double gain = 1.0;
};
void Play(Samples& out, Noise& noise, const NoiseBurst& burst);

// A wooden creak: irregular stick-slip pulses (rate sweeping rateFrom -> rateTo per second)
// ringing two resonances near `hz`, low-passed so the pulses do not click.
struct Creak {
  double at = 0.0;
  double length = 0.5;
  double rateFrom = 50.0;
  double rateTo = 120.0;
  double hz = 700.0;
  double q = 8.0;
  Adsr env{.attack = 0.03, .decay = 1.0, .sustain = 1.0, .release = 0.08};
  double gain = 1.0;
};
void Play(Samples& out, Noise& noise, const Creak& creak);

// Short high notes of the pentatonic scale scattered over `length` seconds, rising from
// lowStep to highStep when `rising`, else at random steps in that range.
struct Sparkle {
  double at = 0.0;
  double length = 0.5;
  int count = 10;
  int lowStep = 15;
  int highStep = 25;
  bool rising = true;
  double gain = 0.5;
};
void Play(Samples& out, Noise& noise, const Voice& voice, const Sparkle& sparkle);

// Adds `src` into `dst` from `at` seconds on, scaled by gain (cut at dst's end).
void Mix(Samples& dst, const Samples& src, double gain, double at = 0.0);
// Feedback echo: out = dry + mix * (dry delayed, fed back by `feedback`), within the buffer.
void Echo(Samples& s, double delaySeconds, double feedback, double mix);
// One-pole low-pass over the whole buffer, starting from rest.
void LowPass(Samples& s, double hz);

// Largest absolute sample.
double Peak(const Samples& s);
// Scales so the peak is `peak` (linear); a silent buffer stays silent.
void NormalizePeak(Samples& s, double peak);
double DbToLinear(double db);
// First-order high-pass at 20 Hz from rest: removes DC from a clip that starts in silence.
void RemoveDc(Samples& s);
// Subtracts the mean: removes DC from a loop without breaking its seam.
void RemoveMean(Samples& s);
// Cuts the silence after the last sample louder than `belowPeakDb` under the peak, keeping
// 10 ms past it, so a clip lasts as long as its sound.
void TrimTail(Samples& s, double belowPeakDb);
// Raised-cosine fade in and out; the first and last samples become 0.
void Fade(Samples& s, double inSeconds, double outSeconds);
// Makes a seamless loop of `loopFrames` from a render of one period plus the tails that ring
// past its end: everything past the end is wrapped onto the start, as when the loop repeats.
void FoldLoop(Samples& s, std::size_t loopFrames);
// Makes a seamless loop of `loopFrames` from a continuous render that runs on past the end
// (for a texture such as running liquid): the overhang is cross-faded, equal power, over the
// start.
void CrossfadeLoop(Samples& s, std::size_t loopFrames);

// 16-bit PCM; fails (std::logic_error) if any sample would reach full scale.
std::vector<std::int16_t> ToPcm16(const Samples& s);

}  // namespace soundgen
