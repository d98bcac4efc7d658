/*
 * Builds sounds by adding events into a float buffer whose size the caller fixes, then reshapes
 * the whole buffer and converts it to 16-bit integers. The Play overloads share one pattern: they
 * turn times into frames, clip to the buffer's end and scale each sample by Adsr::Level. The
 * sparkle overload does this by handing single notes to the note overload. A Noise passed by
 * reference carries its state from one call to the next, so reordering or resizing noisy events
 * changes the random values of the later ones. Normalizing has to come before ToPcm16, which
 * throws at full scale.
 */
#include "app/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;
// Partials fade out over the last 2 kHz below this, so no tone aliases.
constexpr double kPartialLimitHz = 18000.0;

// Topology-preserving state-variable filter (Zavalishin); stays stable while its frequency
// moves every sample, which a swept whoosh needs.
class Svf final {
 public:
  struct Out {
    double low;
    double band;  // unity gain at the centre frequency
    double high;
  };
  // Advances the filter by one sample and yields all three outputs at once. The clamp keeps the
  // tangent's argument below pi/2, where it would blow up. The two state fields must be updated
  // only after v1 and v2 are computed from their old values. q must not be 0.
  Out Process(double x, double hz, double q) {
    const double g = std::tan(kPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - m_Ic2;
    const double v1 = a1 * m_Ic1 + a2 * v3;
    const double v2 = m_Ic2 + a2 * m_Ic1 + a3 * v3;
    m_Ic1 = 2.0 * v1 - m_Ic1;
    m_Ic2 = 2.0 * v2 - m_Ic2;
    return {v2, k * v1, x - k * v1 - v2};
  }

 private:
  double m_Ic1 = 0.0;
  double m_Ic2 = 0.0;
};

double Pick(const Svf::Out& out, FilterMode mode) {
  switch (mode) {
    case FilterMode::Low:
      return out.low;
    case FilterMode::Band:
      return out.band;
    case FilterMode::High:
      return out.high;
  }
  return 0.0;
}

}  // namespace

// The state must never be 0, since shifts and xors would then yield 0 for ever; the constructor
// replaces a zero seed, and no nonzero state leads to 0.
std::uint32_t Noise::NextBits() {
  std::uint32_t x = m_State;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  m_State = x;
  return x;
}

// Keeps the top 24 bits, so the largest result is 16777215/16777216, just below 1.
double Noise::Unit() { return static_cast<double>(NextBits() >> 8) * (1.0 / 16777216.0); }

double Noise::Bipolar() { return 2.0 * Unit() - 1.0; }

double Noise::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

double MidiHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

// The octave is rounded down, also for negative steps, so the table index stays in 0..4. Step 7
// gives octave 1 and index 2, hence 76; step -1 gives octave -1 and index 4, hence 57.
double PentatonicMidi(int step) {
  static constexpr int kScale[5] = {0, 2, 4, 7, 9};
  const int octave = step >= 0 ? step / 5 : -((-step + 4) / 5);
  return 60.0 + 12.0 * octave + kScale[step - 5 * octave];
}

std::size_t Frames(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Samples Silence(double seconds) { return Samples(Frames(seconds), 0.0f); }

// The release starts from the level held at the gate's end, so a note let go during its attack
// fades without a jump. An attack of 0 skips the cosine branch and its division.
double Adsr::Level(double t, double gate) const {
  if (t < 0.0) {
    return 0.0;
  }
  const auto held = [this](double u) {
    if (u < attack) {
      return 0.5 - 0.5 * std::cos(kPi * u / attack);
    }
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
  };
  if (t < gate) {
    return held(t);
  }
  if (release <= 0.0) {
    return 0.0;
  }
  const double r = (t - gate) / release;
  return r >= 1.0 ? 0.0 : held(gate) * (1.0 - r) * (1.0 - r);
}

void Play(Samples& out, const Voice& voice, const Note& note) {
  const std::size_t start = Frames(note.at);
  const std::size_t end = std::min(out.size(), start + Frames(note.gate + voice.env.release));
  const bool glides = note.glideFrom != 0.0 && note.glideTime > 0.0;
  const bool bends = glides || voice.vibratoDepth > 0.0;
  // Each partial's own decay, applied as a running product rather than an exp per sample.
  std::vector<double> amp;
  std::vector<double> fall;
  for (const Partial& p : voice.partials) {
    amp.push_back(p.amp);
    // Multiplying by this factor once per frame brings the amplitude to 1/e after p.decay seconds;
    // 1.0 leaves it constant.
    fall.push_back(p.decay > 0.0 ? std::exp(-kDt / p.decay) : 1.0);
  }
  double hz = MidiHz(note.midi);
  double phase = 0.0;  // in cycles of the fundamental
  for (std::size_t i = start; i < end; ++i) {
    const double t = static_cast<double>(i - start) * kDt;
    if (bends) {
      double midi = note.midi;
      if (glides) {
        // The offset shrinks exponentially: from -12 semitones it is about -4.4 after one
        // glideTime.
        midi += note.glideFrom * std::exp(-t / note.glideTime);
      }
      if (voice.vibratoDepth > 0.0) {
        midi += voice.vibratoDepth * std::sin(2.0 * kPi * voice.vibratoHz * t);
      }
      hz = MidiHz(midi);
    }
    double sample = 0.0;
    for (std::size_t k = 0; k < voice.partials.size(); ++k) {
      const double ratio = voice.partials[k].ratio;
      // Full level up to 16 kHz, half at 17 kHz, nothing from 18 kHz on.
      const double limit = std::clamp((kPartialLimitHz - ratio * hz) / 2000.0, 0.0, 1.0);
      if (limit > 0.0) {
        sample += limit * amp[k] * std::sin(2.0 * kPi * ratio * phase);
      }
      // Decays even while the partial is muted, so one that glides back below the limit returns at
      // the right level.
      amp[k] *= fall[k];
    }
    double level = voice.env.Level(t, note.gate);
    if (voice.tremoloDepth > 0.0) {
      level *= 1.0 - voice.tremoloDepth * (0.5 - 0.5 * std::cos(2.0 * kPi * voice.tremoloHz * t));
    }
    out[i] += static_cast<float>(note.gain * level * sample);
    // Phase is accumulated instead of computed as hz * t, which would make the wave jump whenever
    // hz changes.
    phase += hz * kDt;
  }
}

void Play(Samples& out, Noise& noise, const NoiseBurst& burst) {
  const std::size_t start = Frames(burst.at);
  const std::size_t end = std::min(out.size(), start + Frames(burst.length));
  // Places the end of the release at the end of the burst. A release as long as the burst gives a
  // gate of 0, and with a nonzero attack the level is then 0 throughout.
  const double gate = std::max(0.0, burst.length - burst.env.release);
  const double hzTo = burst.hzTo > 0.0 ? burst.hzTo : burst.hzFrom;
  Svf svf;
  for (std::size_t i = start; i < end; ++i) {
    const double t = static_cast<double>(i - start) * kDt;
    // Equal times give equal frequency ratios: a sweep from 500 to 2000 Hz passes 1000 Hz halfway.
    // hzFrom must be above 0.
    const double hz = burst.hzFrom * std::pow(hzTo / burst.hzFrom, t / burst.length);
    const double y = Pick(svf.Process(noise.Bipolar(), hz, burst.q), burst.mode);
    out[i] += static_cast<float>(burst.gain * burst.env.Level(t, gate) * y);
  }
}

void Play(Samples& out, Noise& noise, const Creak& creak) {
  const std::size_t start = Frames(creak.at);
  const std::size_t end = std::min(out.size(), start + Frames(creak.length));
  const double gate = std::max(0.0, creak.length - creak.env.release);
  // Each slip is a soft 1 ms kick rather than a one-sample spike, which would click.
  const double kickDecay = std::exp(-kDt / 0.001);
  Svf body;
  Svf wood;
  double kick = 0.0;
  double smooth = 0.0;
  double untilSlip = 0.0;
  for (std::size_t i = start; i < end; ++i) {
    const double t = static_cast<double>(i - start) * kDt;
    untilSlip -= kDt;
    if (untilSlip <= 0.0) {
      const double rate = creak.rateFrom + (creak.rateTo - creak.rateFrom) * t / creak.length;
      // Adding to the remainder, instead of overwriting it, carries the overshoot of less than a
      // frame into the next gap, so the rate does not drift. At a rate of 50 the gaps run from
      // about 15 to 29 ms.
      untilSlip += 1.0 / (rate * noise.Range(0.7, 1.3));
      kick += noise.Range(0.5, 1.0);
    }
    const double x = kick + 0.05 * noise.Bipolar();
    kick *= kickDecay;
    const double y = body.Process(x, creak.hz, creak.q).band + 0.6 * wood.Process(x, creak.hz * 2.13, creak.q).band;
    smooth += 0.3 * (y - smooth);  // about 2.5 kHz
    out[i] += static_cast<float>(creak.gain * creak.env.Level(t, gate) * smooth);
  }
}

void Play(Samples& out, Noise& noise, const Voice& voice, const Sparkle& sparkle) {
  for (int n = 0; n < sparkle.count; ++n) {
    const double u = sparkle.count > 1 ? static_cast<double>(n) / (sparkle.count - 1) : 0.0;
    const double at = sparkle.at + sparkle.length * std::clamp(u + noise.Range(-0.04, 0.04), 0.0, 1.0);
    const int span = sparkle.highStep - sparkle.lowStep;
    // Rising steps follow u evenly: from 15 to 25, the middle of 11 notes is step 20. Otherwise
    // span + 1 makes highStep reachable, because the cast truncates.
    int step = sparkle.rising ? sparkle.lowStep + static_cast<int>(std::lround(u * span))
                              : sparkle.lowStep + static_cast<int>(noise.Unit() * (span + 1));
    // Lifts about three in ten rising notes by a step, so the last can land one above highStep.
    if (sparkle.rising && noise.Unit() < 0.3) {
      step += 1;
    }
    Play(out, voice,
         Note{.at = at, .midi = PentatonicMidi(step), .gate = 0.3, .gain = sparkle.gain * noise.Range(0.55, 1.0)});
  }
}

void Mix(Samples& dst, const Samples& src, double gain, double at) {
  const std::size_t start = Frames(at);
  for (std::size_t i = 0; i < src.size() && start + i < dst.size(); ++i) {
    dst[start + i] += static_cast<float>(gain * src[i]);
  }
}

void Echo(Samples& s, double delaySeconds, double feedback, double mix) {
  const std::size_t d = Frames(delaySeconds);
  if (d == 0) {
    return;
  }
  Samples wet(s.size(), 0.0f);
  for (std::size_t i = d; i < s.size(); ++i) {
    // Reads wet values written d frames earlier, which makes the repeats: with feedback 0.5 and
    // mix 0.4, an impulse of 1 returns as 0.4, 0.2, 0.1. The dry buffer must stay unchanged until
    // the Mix below.
    wet[i] = static_cast<float>(s[i - d] + feedback * wet[i - d]);
  }
  Mix(s, wet, mix);
}

void LowPass(Samples& s, double hz) {
  const double a = 1.0 - std::exp(-2.0 * kPi * hz / kSampleRate);
  double y = 0.0;
  for (float& x : s) {
    y += a * (x - y);
    x = static_cast<float>(y);
  }
}

double Peak(const Samples& s) {
  double peak = 0.0;
  for (const float x : s) {
    peak = std::max(peak, static_cast<double>(std::fabs(x)));
  }
  return peak;
}

void NormalizePeak(Samples& s, double peak) {
  const double current = Peak(s);
  if (current <= 0.0) {
    return;
  }
  const double scale = peak / current;
  for (float& x : s) {
    x = static_cast<float>(x * scale);
  }
}

double DbToLinear(double db) { return std::pow(10.0, db / 20.0); }

void RemoveDc(Samples& s) {
  const double r = std::exp(-2.0 * kPi * 20.0 / kSampleRate);
  double prevIn = 0.0;
  double prevOut = 0.0;
  for (float& x : s) {
    const double y = x - prevIn + r * prevOut;
    // Saves the input before x is overwritten with the output.
    prevIn = x;
    prevOut = y;
    x = static_cast<float>(y);
  }
}

void RemoveMean(Samples& s) {
  if (s.empty()) {
    return;
  }
  double sum = 0.0;
  for (const float x : s) {
    sum += x;
  }
  const double mean = sum / static_cast<double>(s.size());
  for (float& x : s) {
    x = static_cast<float>(x - mean);
  }
}

void TrimTail(Samples& s, double belowPeakDb) {
  const double threshold = Peak(s) * DbToLinear(-std::fabs(belowPeakDb));
  std::size_t last = s.size();
  // The comparison includes equality so that a silent buffer, whose threshold is 0, is trimmed to
  // at most 10 ms.
  while (last > 0 && std::fabs(s[last - 1]) <= threshold) {
    --last;
  }
  s.resize(std::min(s.size(), last + Frames(0.01)));
}

void Fade(Samples& s, double inSeconds, double outSeconds) {
  const std::size_t n = s.size();
  const std::size_t in = std::min(n, Frames(inSeconds));
  const std::size_t out = std::min(n, Frames(outSeconds));
  for (std::size_t i = 0; i < in; ++i) {
    s[i] = static_cast<float>(s[i] * (0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in))));
  }
  for (std::size_t i = 0; i < out; ++i) {
    // i counts back from the last sample, which gets gain 0.
    s[n - 1 - i] = static_cast<float>(s[n - 1 - i] * (0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out))));
  }
}

void FoldLoop(Samples& s, std::size_t loopFrames) {
  if (loopFrames == 0 || s.size() < loopFrames) {
    throw std::invalid_argument("FoldLoop: the render is shorter than the loop");
  }
  for (std::size_t i = loopFrames; i < s.size(); ++i) {
    // The modulo wraps tails longer than a whole loop: with 100 frames, sample 250 lands on 50.
    // Reads stay above loopFrames and writes below it, so working in place loses nothing.
    s[i % loopFrames] += s[i];
  }
  s.resize(loopFrames);
}

void CrossfadeLoop(Samples& s, std::size_t loopFrames) {
  if (loopFrames == 0 || s.size() < loopFrames || s.size() - loopFrames > loopFrames) {
    throw std::invalid_argument("CrossfadeLoop: the overhang must fit in the loop");
  }
  const std::size_t overhang = s.size() - loopFrames;
  for (std::size_t i = 0; i < overhang; ++i) {
    const double w = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(overhang);
    // At i = 0 the result is s[loopFrames], the sample that followed the loop's last one in the
    // render, so the seam is continuous. The squares of the two gains add up to 1.
    s[i] = static_cast<float>(s[i] * std::sin(w) + s[loopFrames + i] * std::cos(w));
  }
  s.resize(loopFrames);
}

std::vector<std::int16_t> ToPcm16(const Samples& s) {
  std::vector<std::int16_t> pcm(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const long v = std::lround(static_cast<double>(s[i]) * 32767.0);
    if (v >= 32767 || v <= -32767) {
      throw std::logic_error("ToPcm16: sample at full scale; normalize the clip first");
    }
    pcm[i] = static_cast<std::int16_t>(v);
  }
  return pcm;
}

}  // namespace soundgen
