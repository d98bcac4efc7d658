#include "app/soundgen/Clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace soundgen {
namespace {

// Recipes draw into generous buffers; finishing trims each effect to where its sound ends.
// Every pitched sound sits in C major, mostly on its pentatonic notes (MIDI: C4 = 60), so any
// two clips that overlap agree.
constexpr double E2 = 40, F2 = 41, G2 = 43, A2 = 45, B2 = 47;
constexpr double C3 = 48, D3 = 50, E3 = 52, A3 = 57;
constexpr double C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr double C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81;
constexpr double C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93;
constexpr double C7 = 96, E7 = 100;

// ---- voices ----

Voice Bell(double decay = 0.35) {  // glockenspiel bar partials
  return {.partials = {{1.0, 1.0, 0.0}, {2.76, 0.25, 0.15}, {5.40, 0.10, 0.05}, {8.93, 0.04, 0.03}},
          .env = {.attack = 0.0015, .decay = decay, .sustain = 0.0, .release = 0.15}};
}

Voice Mallet(double decay = 0.45) {
  return {.partials = {{1.0, 1.0, 0.0}, {4.0, 0.3, 0.06}, {10.0, 0.06, 0.02}},
          .env = {.attack = 0.003, .decay = decay, .sustain = 0.0, .release = 0.1}};
}

Voice Vibes() {
  Voice v = Mallet(0.9);
  v.env.release = 0.3;
  v.tremoloHz = 5.0;
  v.tremoloDepth = 0.25;
  return v;
}

Voice Piano() {  // a mellow electric piano: bright at the strike, round as it decays
  return {.partials = {{1.0, 1.0, 0.0}, {2.0, 0.4, 0.35}, {3.0, 0.15, 0.18}, {4.0, 0.08, 0.1}, {7.0, 0.03, 0.03}},
          .env = {.attack = 0.005, .decay = 1.1, .sustain = 0.0, .release = 0.2},
          .tremoloHz = 4.0,
          .tremoloDepth = 0.08};
}

Voice Bass() {
  return {.partials = {{1.0, 1.0, 0.0}, {2.0, 0.45, 0.4}, {3.0, 0.2, 0.2}, {4.0, 0.08, 0.1}},
          .env = {.attack = 0.006, .decay = 0.8, .sustain = 0.0, .release = 0.08}};
}

Voice Brass() {
  return {.partials = {{1.0, 1.0}, {2.0, 0.55}, {3.0, 0.35}, {4.0, 0.22}, {5.0, 0.12}, {6.0, 0.07}},
          .env = {.attack = 0.025, .decay = 0.2, .sustain = 0.75, .release = 0.12},
          .vibratoHz = 5.5,
          .vibratoDepth = 0.08};
}

Voice Beep() {  // a soft square: odd partials only, quickly rolled off
  return {.partials = {{1.0, 1.0}, {3.0, 0.25}, {5.0, 0.1}, {7.0, 0.04}},
          .env = {.attack = 0.004, .decay = 0.5, .sustain = 0.7, .release = 0.03}};
}

Voice Soft() {  // round and dark, for the losing sounds
  return {.partials = {{1.0, 1.0}, {2.0, 0.15, 0.1}, {3.0, 0.08}},
          .env = {.attack = 0.012, .decay = 0.4, .sustain = 0.5, .release = 0.12}};
}

Voice Blop(double decay = 0.05) {  // a bubble: a sine whose pitch rises as it is born
  return {.partials = {{1.0, 1.0}, {2.0, 0.12, 0.03}},
          .env = {.attack = 0.002, .decay = decay, .sustain = 0.0, .release = 0.04}};
}

Voice Pad() {
  return {.partials = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}},
          .env = {.attack = 0.25, .decay = 2.0, .sustain = 0.8, .release = 0.6},
          .tremoloHz = 3.0,
          .tremoloDepth = 0.15};
}

Voice Metal() {  // inharmonic partials of small keys on a ring
  return {.partials = {{1.0, 1.0, 0.25}, {2.41, 0.6, 0.15}, {3.93, 0.4, 0.1}, {5.52, 0.25, 0.06}},
          .env = {.attack = 0.001, .decay = 0.4, .sustain = 0.0, .release = 0.1}};
}

Voice Coin() {
  return {.partials = {{1.0, 1.0}, {2.0, 0.2, 0.2}, {3.0, 0.3, 0.12}, {5.0, 0.12, 0.06}},
          .env = {.attack = 0.002, .decay = 0.3, .sustain = 0.0, .release = 0.1}};
}

Voice Thump() {
  return {.partials = {{1.0, 1.0}, {2.0, 0.2, 0.02}},
          .env = {.attack = 0.002, .decay = 0.05, .sustain = 0.0, .release = 0.05}};
}

Voice Tick() {
  return {.partials = {{1.0, 1.0}, {2.76, 0.4, 0.01}},
          .env = {.attack = 0.001, .decay = 0.018, .sustain = 0.0, .release = 0.02}};
}

// ---- helpers ----

// A layer is drawn on its own and brought to a known peak before it joins the mix, so a
// recipe's balance is in its gains, whatever the raw levels of noise, filters and partials.
void AddLayer(Samples& dst, Samples layer, double peak, double at = 0.0) {
  NormalizePeak(layer, peak);
  Mix(dst, layer, 1.0, at);
}

void Notes(Samples& out, const Voice& voice, std::initializer_list<Note> notes) {
  for (const Note& note : notes) {
    Play(out, voice, note);
  }
}

// A quick upward run of bell notes over the pentatonic scale, one every `spacing` seconds.
void Glissando(Samples& out, double at, int fromStep, int toStep, double spacing, double gain) {
  const Voice bell = Bell(0.3);
  for (int step = fromStep; step <= toStep; ++step) {
    const double u = static_cast<double>(step - fromStep) / std::max(1, toStep - fromStep);
    Play(out, bell, {.at = at + spacing * (step - fromStep), .midi = PentatonicMidi(step), .gate = 0.4,
                     .gain = gain * (0.5 + 0.5 * u)});
  }
}

// A short low knock: a falling sine, a muffled noise body and a small click on top.
Samples Knock(Noise& noise, double midi, double clickGain) {
  Samples thump = Silence(0.3);
  Play(thump, Thump(), {.at = 0.0, .midi = midi, .gate = 0.02, .glideFrom = 10.0, .glideTime = 0.015});
  Samples body = Silence(0.3);
  Play(body, noise, {.length = 0.05, .hzFrom = 900.0, .mode = FilterMode::Low,
                     .env = {.attack = 0.001, .decay = 0.012, .release = 0.025}});
  Samples click = Silence(0.3);
  Play(click, noise, {.at = 0.003, .length = 0.007, .hzFrom = 3000.0, .q = 2.0,
                      .env = {.attack = 0.0005, .decay = 0.002, .release = 0.003}});
  Samples out = Silence(0.3);
  AddLayer(out, thump, 1.0);
  AddLayer(out, body, 0.45);
  AddLayer(out, click, clickGain);
  return out;
}

// ---- the clips ----

// Liquid pouring, looped while a dispenser button is held: a wavering stream, small rising
// bubbles and a few low glugs, cross-faded into a seamless 1.6 s loop.
Samples CupFill() {
  constexpr double kLoop = 1.6;
  constexpr double kOverhang = 0.3;
  constexpr double kTotal = kLoop + kOverhang;
  Noise noise(0xC0FFEE01u);

  Samples stream = Silence(kTotal);
  for (int i = 0; i * 0.2 < kTotal; ++i) {  // overlapping swells, each with its own colour
    Play(stream, noise, {.at = i * 0.2, .length = 0.45, .hzFrom = noise.Range(500.0, 900.0),
                         .hzTo = noise.Range(500.0, 1300.0), .q = 0.8,
                         .env = {.attack = 0.2, .decay = 10.0, .sustain = 1.0, .release = 0.2}});
  }
  Samples rush = Silence(kTotal);
  Play(rush, noise, {.length = kTotal, .hzFrom = 1800.0, .mode = FilterMode::Low,
                     .env = {.attack = 0.05, .decay = 10.0, .sustain = 1.0, .release = 0.0}});
  Samples bubbles = Silence(kTotal);
  const Voice small = Blop(0.03);
  for (int i = 0; i < 40; ++i) {
    Play(bubbles, small, {.at = noise.Range(0.0, kTotal - 0.05), .midi = noise.Range(76.0, 92.0), .gate = 0.01,
                          .gain = noise.Range(0.2, 0.6), .glideFrom = -6.0, .glideTime = 0.015});
  }
  Samples glugs = Silence(kTotal);
  const Voice big = Blop(0.06);
  for (int i = 0; i < 5; ++i) {
    Play(glugs, big, {.at = 0.05 + 0.36 * i + noise.Range(0.0, 0.1), .midi = noise.Range(55.0, 62.0), .gate = 0.02,
                      .glideFrom = -5.0, .glideTime = 0.03});
  }

  Samples out = Silence(kTotal);
  AddLayer(out, stream, 0.55);
  AddLayer(out, rush, 0.3);
  AddLayer(out, bubbles, 0.45);
  AddLayer(out, glugs, 0.35);
  CrossfadeLoop(out, Frames(kLoop));
  return out;
}

Samples ButtonBubble() {
  constexpr double kLength = 0.3;  // room for the tail; finishing trims it
  Samples out = Silence(kLength);
  const Voice blop = Blop();
  Notes(out, blop, {{.at = 0.0, .midi = G5, .gate = 0.03, .glideFrom = -12.0, .glideTime = 0.025},
                    {.at = 0.055, .midi = D6, .gate = 0.02, .gain = 0.35, .glideFrom = -9.0, .glideTime = 0.015}});
  return out;
}

Samples WinMenu() {
  constexpr double kLength = 2.2;  // room for the tail; finishing trims it
  Samples tones = Silence(kLength);
  const Voice mallet = Mallet();
  Notes(tones, mallet, {{.at = 0.0, .midi = C5, .gate = 0.35, .gain = 0.7},
                        {.at = 0.09, .midi = E5, .gate = 0.35, .gain = 0.75},
                        {.at = 0.18, .midi = G5, .gate = 0.35, .gain = 0.8},
                        {.at = 0.27, .midi = C6, .gate = 0.35, .gain = 0.85},
                        {.at = 0.4, .midi = E6, .gate = 0.8, .gain = 0.8}});
  const Voice piano = Piano();
  for (const double midi : {C4, E4, G4, C5}) {
    Play(tones, piano, {.at = 0.4, .midi = midi, .gate = 0.9, .gain = 0.3});
  }
  const Voice bell = Bell(0.8);
  Notes(tones, bell, {{.at = 0.4, .midi = C6, .gate = 1.2, .gain = 0.35},
                      {.at = 0.4, .midi = G6, .gate = 1.2, .gain = 0.3}});
  Noise noise(0x57A12u);
  Samples sparkle = Silence(kLength);
  Play(sparkle, noise, Bell(0.2), {.at = 0.45, .length = 0.8, .count = 10, .lowStep = 14, .highStep = 20});

  Samples out = Silence(kLength);
  AddLayer(out, tones, 1.0);
  AddLayer(out, sparkle, 0.3);
  Echo(out, 0.16, 0.25, 0.2);
  return out;
}

Samples StarLevelWin() {
  constexpr double kLength = 3.0;  // room for the tail; finishing trims it
  Samples tones = Silence(kLength);
  Glissando(tones, 0.0, 5, 17, 0.035, 0.6);
  const Voice pad = Pad();
  for (const double midi : {C4, G4, E5}) {
    Play(tones, pad, {.at = 0.45, .midi = midi, .gate = 1.0, .gain = 0.25});
  }
  const Voice bell = Bell(0.9);
  Notes(tones, bell, {{.at = 0.48, .midi = C6, .gate = 1.5, .gain = 0.6},
                      {.at = 0.48, .midi = E6, .gate = 1.5, .gain = 0.5},
                      {.at = 0.48, .midi = G6, .gate = 1.5, .gain = 0.5},
                      {.at = 0.62, .midi = C7, .gate = 1.5, .gain = 0.55}});
  Noise noise(0x5747u);
  Samples sparkle = Silence(kLength);
  Play(sparkle, noise, Bell(0.25),
       {.at = 0.55, .length = 1.3, .count = 16, .lowStep = 14, .highStep = 20, .rising = false});

  Samples out = Silence(kLength);
  AddLayer(out, tones, 1.0);
  AddLayer(out, sparkle, 0.35);
  Echo(out, 0.2, 0.3, 0.25);
  return out;
}

Samples CoinCollect() {
  constexpr double kLength = 0.6;  // room for the tail; finishing trims it
  Samples out = Silence(kLength);
  const Voice coin = Coin();
  Notes(out, coin, {{.at = 0.0, .midi = E6, .gate = 0.05, .gain = 0.7},
                    {.at = 0.075, .midi = A6, .gate = 0.4, .gain = 1.0}});
  Play(out, Bell(0.15), {.at = 0.075, .midi = E7, .gate = 0.2, .gain = 0.2});
  return out;
}

// A whoosh into the bin and the slosh of what was in the cup.
Samples Trash() {
  constexpr double kLength = 0.9;  // room for the tail; finishing trims it
  Noise noise(0x7245u);
  Samples whoosh = Silence(kLength);
  Play(whoosh, noise, {.length = 0.45, .hzFrom = 350.0, .hzTo = 2200.0, .q = 0.9,
                       .env = {.attack = 0.18, .decay = 0.12, .sustain = 0.0, .release = 0.1}});
  Samples slosh = Silence(kLength);
  Play(slosh, noise, {.at = 0.25, .length = 0.4, .hzFrom = 700.0, .hzTo = 400.0, .mode = FilterMode::Low,
                      .env = {.attack = 0.03, .decay = 0.1, .sustain = 0.0, .release = 0.12}});
  Samples glugs = Silence(kLength);
  const Voice blop = Blop(0.05);
  for (int i = 0; i < 4; ++i) {
    Play(glugs, blop, {.at = 0.28 + 0.06 * i + noise.Range(0.0, 0.03), .midi = noise.Range(55.0, 64.0),
                       .gate = 0.015, .gain = 1.0 - 0.15 * i, .glideFrom = -5.0, .glideTime = 0.02});
  }
  Samples out = Silence(kLength);
  AddLayer(out, whoosh, 0.9);
  AddLayer(out, slosh, 0.55);
  AddLayer(out, glugs, 0.45);
  return out;
}

Samples ScanOK() {
  constexpr double kLength = 0.6;  // room for the tail; finishing trims it
  Samples out = Silence(kLength);
  const Voice beep = Beep();
  Notes(out, beep, {{.at = 0.0, .midi = G5, .gate = 0.07, .gain = 0.8},
                    {.at = 0.1, .midi = C6, .gate = 0.15, .gain = 1.0}});
  Play(out, Bell(0.2), {.at = 0.1, .midi = C7, .gate = 0.2, .gain = 0.15});
  return out;
}

// Losing is soft: two low round notes that sag, never a buzzer.
Samples ScanKO() {
  constexpr double kLength = 1.0;  // room for the tail; finishing trims it
  Samples out = Silence(kLength);
  const Voice soft = Soft();
  Notes(out, soft, {{.at = 0.0, .midi = E4, .gate = 0.16, .gain = 0.9},
                    {.at = 0.22, .midi = C4, .gate = 0.35, .glideFrom = 1.0, .glideTime = 0.15}});
  LowPass(out, 2000.0);
  return out;
}

Samples CloseLid() {
  constexpr double kLength = 0.4;  // room for the tail; finishing trims it
  Noise noise(0xC105u);
  Samples out = Silence(kLength);
  AddLayer(out, Knock(noise, A2, 0.35), 1.0);
  AddLayer(out, Knock(noise, A3, 0.6), 0.3, 0.045);  // the latch snapping shut
  return out;
}

Samples ButtonKO() {
  constexpr double kLength = 0.5;  // room for the tail; finishing trims it
  Samples out = Silence(kLength);
  const Voice bonk = {.partials = {{1.0, 1.0}, {2.0, 0.25, 0.05}, {3.0, 0.1, 0.03}},
                      .env = {.attack = 0.003, .decay = 0.08, .sustain = 0.0, .release = 0.1}};
  Notes(out, bonk, {{.at = 0.0, .midi = A3, .gate = 0.05, .glideFrom = 7.0, .glideTime = 0.03},
                    {.at = 0.09, .midi = E3, .gate = 0.06, .gain = 0.7, .glideFrom = 5.0, .glideTime = 0.03}});
  LowPass(out, 2500.0);
  return out;
}

// Pieces rattling in a shaken cup: grains of bright noise with ice-like clinks.
Samples Shake() {
  constexpr double kLength = 0.8;  // room for the tail; finishing trims it
  Noise noise(0x5A4Eu);
  Samples grains = Silence(kLength);
  Samples clinks = Silence(kLength);
  const Voice clink = Bell(0.04);
  int n = 0;
  for (const double at : {0.0, 0.06, 0.13, 0.2, 0.27, 0.34, 0.4}) {
    const double accent = n % 2 == 0 ? 1.0 : 0.7;  // the cup changes direction every other grain
    Play(grains, noise, {.at = at + noise.Range(0.0, 0.01), .length = 0.035, .hzFrom = noise.Range(3500.0, 5500.0),
                         .q = 1.2, .env = {.attack = 0.002, .decay = 0.012, .release = 0.01},
                         .gain = accent * noise.Range(0.6, 1.0)});
    for (int k = 0; k < 2; ++k) {
      const int step = 16 + static_cast<int>(noise.Unit() * 5);
      Play(clinks, clink, {.at = at + noise.Range(0.0, 0.02), .midi = PentatonicMidi(step),
                           .gate = 0.08, .gain = accent * noise.Range(0.5, 1.0)});
    }
    ++n;
  }
  Samples out = Silence(kLength);
  AddLayer(out, grains, 1.0);
  AddLayer(out, clinks, 0.45);
  return out;
}

Samples StarLevelIntro() {
  constexpr double kLength = 3.0;  // room for the tail; finishing trims it
  Noise noise(0x1A720u);
  Samples whoosh = Silence(kLength);
  Play(whoosh, noise, {.length = 0.7, .hzFrom = 600.0, .hzTo = 6000.0, .q = 1.2,
                       .env = {.attack = 0.35, .decay = 10.0, .sustain = 1.0, .release = 0.3}});
  Samples tones = Silence(kLength);
  Glissando(tones, 0.05, 8, 20, 0.05, 0.6);
  const Voice pad = Pad();
  for (const double midi : {C5, E5, G5}) {
    Play(tones, pad, {.at = 0.1, .midi = midi, .gate = 0.8, .gain = 0.2});
  }
  Samples sparkle = Silence(kLength);
  Play(sparkle, noise, Bell(0.25),
       {.at = 0.6, .length = 0.8, .count = 10, .lowStep = 15, .highStep = 20, .rising = false});

  Samples out = Silence(kLength);
  AddLayer(out, whoosh, 0.3);
  AddLayer(out, tones, 1.0);
  AddLayer(out, sparkle, 0.35);
  Echo(out, 0.18, 0.3, 0.25);
  return out;
}

Samples BubblePop() {
  constexpr double kLength = 0.25;  // room for the tail; finishing trims it
  Noise noise(0xB0Bu);
  Samples pop = Silence(kLength);
  const Voice blop = Blop(0.045);
  Notes(pop, blop, {{.at = 0.002, .midi = E6, .gate = 0.05, .glideFrom = -10.0, .glideTime = 0.01},
                    {.at = 0.035, .midi = E7, .gate = 0.03, .gain = 0.25, .glideFrom = -7.0, .glideTime = 0.008}});
  Samples snap = Silence(kLength);
  Play(snap, noise, {.at = 0.001, .length = 0.012, .hzFrom = 3000.0, .mode = FilterMode::High,
                     .env = {.attack = 0.0005, .decay = 0.004, .release = 0.004}});
  Samples out = Silence(kLength);
  AddLayer(out, pop, 1.0);
  AddLayer(out, snap, 0.45);
  return out;
}

Samples KeyCollect() {
  constexpr double kLength = 1.2;  // room for the tail; finishing trims it
  Noise noise(0x4E7u);
  Samples ring = Silence(kLength);
  Samples jangle = Silence(kLength);
  const Voice metal = Metal();
  const std::array<Note, 4> hits = {{{.at = 0.0, .midi = E6, .gate = 0.35, .gain = 0.8},
                                     {.at = 0.07, .midi = A6, .gate = 0.35, .gain = 0.7},
                                     {.at = 0.13, .midi = C7, .gate = 0.35, .gain = 0.9},
                                     {.at = 0.22, .midi = G6, .gate = 0.35, .gain = 0.5}}};
  for (Note hit : hits) {
    hit.midi += noise.Range(-0.15, 0.15);  // real keys are never quite in tune
    Play(ring, metal, hit);
    Play(jangle, noise, {.at = hit.at, .length = 0.03, .hzFrom = 7000.0, .mode = FilterMode::High,
                         .env = {.attack = 0.001, .decay = 0.008, .release = 0.01}, .gain = hit.gain});
  }
  Samples out = Silence(kLength);
  AddLayer(out, ring, 1.0);
  AddLayer(out, jangle, 0.25);
  Echo(out, 0.1, 0.2, 0.15);
  return out;
}

// A little brass fanfare up the C major triad, bells on the last note.
Samples SkinUnlocked() {
  constexpr double kLength = 2.0;  // room for the tail; finishing trims it
  Samples tones = Silence(kLength);
  const Voice brass = Brass();
  Notes(tones, brass, {{.at = 0.0, .midi = G4, .gate = 0.09, .gain = 0.7},
                       {.at = 0.12, .midi = C5, .gate = 0.09, .gain = 0.75},
                       {.at = 0.24, .midi = E5, .gate = 0.09, .gain = 0.8},
                       {.at = 0.36, .midi = G5, .gate = 0.6, .gain = 0.9},
                       {.at = 0.36, .midi = C4, .gate = 0.6, .gain = 0.35},
                       {.at = 0.36, .midi = E4, .gate = 0.6, .gain = 0.35}});
  const Voice bell = Bell(0.6);
  Notes(tones, bell, {{.at = 0.36, .midi = G6, .gate = 0.8, .gain = 0.4},
                      {.at = 0.36, .midi = C7, .gate = 0.8, .gain = 0.3}});
  Noise noise(0x5C1Bu);
  Samples sparkle = Silence(kLength);
  Play(sparkle, noise, Bell(0.2), {.at = 0.4, .length = 0.7, .count = 8, .lowStep = 12, .highStep = 20});
  Samples out = Silence(kLength);
  AddLayer(out, tones, 1.0);
  AddLayer(out, sparkle, 0.3);
  Echo(out, 0.14, 0.2, 0.15);
  return out;
}

Samples RouletteStep() {
  constexpr double kLength = 0.2;  // room for the tail; finishing trims it
  Noise noise(0x5E9u);
  Samples tick = Silence(kLength);
  Play(tick, Tick(), {.at = 0.0, .midi = D6, .gate = 0.08});
  Samples click = Silence(kLength);
  Play(click, noise, {.length = 0.008, .hzFrom = 2500.0, .q = 1.5,
                      .env = {.attack = 0.0005, .decay = 0.003, .release = 0.003}});
  Samples out = Silence(kLength);
  AddLayer(out, tick, 1.0);
  AddLayer(out, click, 0.4);
  return out;
}

// "Ta-da": a quick run on mallets, then the brass chord with bells and sparkles.
Samples RouletteUnlock() {
  constexpr double kLength = 1.8;  // room for the tail; finishing trims it
  Samples tones = Silence(kLength);
  const Voice mallet = Mallet(0.3);
  Notes(tones, mallet, {{.at = 0.0, .midi = G5, .gate = 0.2, .gain = 0.6},
                        {.at = 0.07, .midi = A5, .gate = 0.2, .gain = 0.65},
                        {.at = 0.14, .midi = C6, .gate = 0.2, .gain = 0.7}});
  const Voice brass = Brass();
  for (const double midi : {C5, E5, G5}) {
    Play(tones, brass, {.at = 0.24, .midi = midi, .gate = 0.55, .gain = 0.4});
  }
  const Voice bell = Bell(0.7);
  Notes(tones, bell, {{.at = 0.24, .midi = C6, .gate = 1.0, .gain = 0.5},
                      {.at = 0.24, .midi = E6, .gate = 1.0, .gain = 0.4}});
  Noise noise(0x2041u);
  Samples sparkle = Silence(kLength);
  Play(sparkle, noise, Bell(0.2), {.at = 0.3, .length = 0.7, .count = 9, .lowStep = 13, .highStep = 20});
  Samples out = Silence(kLength);
  AddLayer(out, tones, 1.0);
  AddLayer(out, sparkle, 0.3);
  Echo(out, 0.15, 0.2, 0.15);
  return out;
}

// The treasure room: an old lid creaks, then the room glows (pad, bell, rising sparkles).
Samples ChestRoomEnter() {
  constexpr double kLength = 2.6;  // room for the tail; finishing trims it
  Noise noise(0xC4E57u);
  Samples creak = Silence(kLength);
  Play(creak, noise, Creak{.length = 0.75, .rateFrom = 40.0, .rateTo = 110.0, .hz = 600.0, .q = 9.0});
  Samples magic = Silence(kLength);
  const Voice pad = Pad();
  for (const double midi : {C5, E5, G5}) {
    Play(magic, pad, {.at = 0.5, .midi = midi, .gate = 0.7, .gain = 0.25});
  }
  Play(magic, Bell(0.8), {.at = 0.55, .midi = C6, .gate = 1.2, .gain = 0.6});
  Play(magic, noise, Bell(0.25),
       {.at = 0.55, .length = 1.0, .count = 14, .lowStep = 12, .highStep = 20, .gain = 0.4});
  Echo(magic, 0.18, 0.3, 0.25);
  Samples out = Silence(kLength);
  AddLayer(out, creak, 0.7);
  AddLayer(out, magic, 1.0);
  return out;
}

// A chest opens: a short creak, the lid falls back with a thunk, the treasure glitters.
Samples ChestRoomOpen() {
  constexpr double kLength = 2.2;  // room for the tail; finishing trims it
  Noise noise(0xC4E50u);
  Samples creak = Silence(kLength);
  Play(creak, noise, Creak{.length = 0.35, .rateFrom = 60.0, .rateTo = 150.0, .hz = 750.0, .q = 9.0});
  Samples magic = Silence(kLength);
  const Voice bell = Bell(0.6);
  Notes(magic, bell, {{.at = 0.42, .midi = C6, .gate = 0.6, .gain = 0.7},
                      {.at = 0.48, .midi = E6, .gate = 0.6, .gain = 0.7},
                      {.at = 0.54, .midi = G6, .gate = 0.6, .gain = 0.75},
                      {.at = 0.6, .midi = C7, .gate = 0.6, .gain = 0.8}});
  Play(magic, noise, Bell(0.2),
       {.at = 0.45, .length = 0.9, .count = 14, .lowStep = 14, .highStep = 20, .rising = false, .gain = 0.3});
  Echo(magic, 0.16, 0.3, 0.25);
  Samples out = Silence(kLength);
  AddLayer(out, creak, 0.6);
  AddLayer(out, Knock(noise, G2, 0.2), 0.7, 0.36);
  AddLayer(out, magic, 0.9);
  return out;
}

Samples StarLevelReward() {
  constexpr double kLength = 2.6;  // room for the tail; finishing trims it
  Noise noise(0x5EEDu);
  Samples whoosh = Silence(kLength);
  Play(whoosh, noise, {.length = 0.35, .hzFrom = 1500.0, .hzTo = 8000.0, .q = 1.0,
                       .env = {.attack = 0.15, .decay = 0.1, .sustain = 0.0, .release = 0.1}});
  Samples tones = Silence(kLength);
  const Voice bell = Bell(0.9);
  int n = 0;
  for (const double midi : {G5, C6, E6, G6}) {
    Play(tones, bell, {.at = 0.1 + 0.02 * n++, .midi = midi, .gate = 1.2, .gain = 0.55});
  }
  Play(tones, Mallet(0.6), {.at = 0.1, .midi = C5, .gate = 0.5, .gain = 0.6});
  Samples sparkle = Silence(kLength);
  Play(sparkle, noise, Bell(0.2),
       {.at = 0.1, .length = 0.7, .count = 18, .lowStep = 13, .highStep = 20, .rising = false});
  Samples out = Silence(kLength);
  AddLayer(out, whoosh, 0.25);
  AddLayer(out, tones, 1.0);
  AddLayer(out, sparkle, 0.4);
  Echo(out, 0.17, 0.3, 0.25);
  return out;
}

// A friendly pop, then a two-note "ding-ding" upward.
Samples RateOpen() {
  constexpr double kLength = 0.9;  // room for the tail; finishing trims it
  Samples out = Silence(kLength);
  Play(out, Blop(), {.at = 0.0, .midi = A5, .gate = 0.02, .gain = 0.6, .glideFrom = -12.0, .glideTime = 0.02});
  const Voice bell = Bell(0.25);
  Notes(out, bell, {{.at = 0.06, .midi = G5, .gate = 0.3, .gain = 0.5},
                    {.at = 0.15, .midi = C6, .gate = 0.3, .gain = 0.7}});
  Echo(out, 0.12, 0.2, 0.2);
  return out;
}

// ---- the background tune ----

// A gentle swung café tune at 96 bpm: electric-piano chords, upright-style bass, vibraphone
// melody and brushes over eight bars (20 s). It is rendered with its tails ringing past the
// end, and the tails are wrapped onto the start, so the loop joins itself without a seam.
Samples Music() {
  constexpr double kBeat = 60.0 / 96.0;
  constexpr int kBars = 8;
  constexpr double kLoop = kBars * 4 * kBeat;
  constexpr double kTail = 4.0;
  // Swung eighths: the off-beat falls a little late.
  const auto when = [](double beat) {
    const double whole = std::floor(beat);
    const double frac = beat - whole;
    return (whole + (std::fabs(frac - 0.5) < 1e-9 ? 0.6 : frac)) * kBeat;
  };

  struct Chord {
    double root;
    double fifth;
    std::array<double, 4> voicing;
  };
  static constexpr std::array<Chord, kBars> kChords = {{
      {C3, G2, {E4, G4, B4, D5}},  // Cmaj9
      {A2, E2, {E4, G4, A4, C5}},  // Am7
      {D3, A2, {F4, A4, C5, E5}},  // Dm9
      {G2, D3, {F4, A4, B4, E5}},  // G13
      {E2, B2, {D4, G4, B4, E5}},  // Em7
      {A2, E2, {C4, E4, G4, B4}},  // Am9
      {F2, C3, {E4, G4, A4, C5}},  // Fmaj9
      {G2, D3, {F4, A4, B4, E5}},  // G13, back to the top
  }};
  struct Line {
    double beat;
    double midi;
    double beats;
  };
  static constexpr Line kMelody[] = {
      {1.0, E5, 0.5},  {1.5, G5, 0.5},  {2.0, A5, 1.0},  {3.5, G5, 0.5},                      // Cmaj9
      {4.0, E5, 1.5},  {5.5, D5, 0.5},  {6.0, C5, 1.0},  {7.0, D5, 0.5},  {7.5, E5, 0.5},    // Am7
      {8.0, D5, 0.5},  {8.5, E5, 0.5},  {9.0, A5, 1.0},  {10.0, G5, 0.5}, {10.5, E5, 0.5},
      {11.0, D5, 1.0},                                                                        // Dm9
      {12.0, E5, 0.5}, {12.5, D5, 1.5}, {14.0, B4, 1.0},                                      // G13
      {16.0, G5, 1.0}, {17.0, E5, 0.5}, {17.5, G5, 0.5}, {18.0, A5, 1.5}, {19.5, G5, 0.5},   // Em7
      {20.0, C6, 1.5}, {21.5, A5, 0.5}, {22.0, G5, 1.0}, {23.0, E5, 1.0},                     // Am9
      {24.0, D5, 0.5}, {24.5, E5, 0.5}, {25.0, G5, 0.5}, {25.5, A5, 1.5}, {27.0, G5, 1.0},   // Fmaj9
      {28.0, E5, 1.0}, {29.0, D5, 1.0}, {30.0, C5, 0.5}, {30.5, D5, 1.0},                     // G13
  };

  Noise noise(0xCAFEu);
  const auto humanize = [&noise](double seconds) { return std::max(0.0, seconds + noise.Range(-0.004, 0.004)); };
  const double length = kLoop + kTail;
  Samples keys = Silence(length);
  Samples bass = Silence(length);
  Samples melody = Silence(length);
  Samples drums = Silence(length);
  const Voice piano = Piano();
  const Voice upright = Bass();
  const Voice vibes = Vibes();

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[static_cast<std::size_t>(bar)];
    const double b0 = 4.0 * bar;
    // Comping: on the one, an anticipation on two-and, a light touch on four.
    struct Hit {
      double beat;
      double beats;
      double gain;
    };
    for (const Hit hit : {Hit{0.0, 1.2, 0.3}, Hit{1.5, 0.9, 0.2}, Hit{3.0, 0.5, 0.14}}) {
      for (std::size_t k = 0; k < chord.voicing.size(); ++k) {  // strummed upward
        Play(keys, piano, {.at = humanize(when(b0 + hit.beat)) + 0.012 * static_cast<double>(k),
                           .midi = chord.voicing[k],
                           .gate = hit.beats * kBeat,
                           .gain = hit.gain * noise.Range(0.85, 1.0)});
      }
    }
    Play(bass, upright, {.at = humanize(when(b0)), .midi = chord.root, .gate = 1.6 * kBeat, .gain = 0.9});
    Play(bass, upright, {.at = humanize(when(b0 + 2.0)), .midi = chord.fifth, .gate = 1.2 * kBeat, .gain = 0.75});
    if (bar % 2 == 1) {  // walk up into the next chord from a step above
      const double next = kChords[static_cast<std::size_t>((bar + 1) % kBars)].root;
      Play(bass, upright, {.at = humanize(when(b0 + 3.5)), .midi = next + 2.0, .gate = 0.35 * kBeat, .gain = 0.55});
    }
    // Brushes: a ride-like swish on every beat and the swung "and" of two and four, a soft
    // brush snare on two and four, a feathered kick on one and three.
    for (const double beat : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5}) {
      const bool offbeat = beat != std::floor(beat);
      Play(drums, noise, {.at = humanize(when(b0 + beat)), .length = offbeat ? 0.05 : 0.1, .hzFrom = 7000.0,
                          .mode = FilterMode::High, .env = {.attack = 0.002, .decay = 0.03, .release = 0.03},
                          .gain = (offbeat ? 0.2 : 0.3) * noise.Range(0.8, 1.0)});
    }
    for (const double beat : {1.0, 3.0}) {
      Play(drums, noise, {.at = humanize(when(b0 + beat)), .length = 0.14, .hzFrom = 2000.0, .q = 0.7,
                          .env = {.attack = 0.005, .decay = 0.05, .release = 0.05}, .gain = 0.5});
    }
    for (const double beat : {0.0, 2.0}) {
      Play(drums, Thump(), {.at = when(b0 + beat), .midi = 36.0, .gate = 0.02, .gain = 0.9, .glideFrom = 12.0,
                            .glideTime = 0.01});
    }
  }
  for (const Line& note : kMelody) {
    Play(melody, vibes, {.at = humanize(when(note.beat)), .midi = note.midi, .gate = note.beats * kBeat * 0.9,
                         .gain = noise.Range(0.8, 1.0)});
  }
  Echo(melody, 0.75 * kBeat, 0.3, 0.25);

  Samples out = Silence(length);
  AddLayer(out, keys, 0.5);
  AddLayer(out, bass, 0.55);
  AddLayer(out, melody, 0.6);
  AddLayer(out, drums, 0.22);
  LowPass(out, 9000.0);
  FoldLoop(out, Frames(kLoop));
  return out;
}

constexpr double kEffectPeakDb = -3.0;
constexpr double kMusicPeakDb = -5.0;  // it plays under the effects

constexpr ClipInfo kClips[] = {
    {"CupFill", ClipKind::Loop, kEffectPeakDb, CupFill},
    {"ButtonBubble", ClipKind::Effect, kEffectPeakDb, ButtonBubble},
    {"WinMenu", ClipKind::Effect, kEffectPeakDb, WinMenu},
    {"StarLevelWin", ClipKind::Effect, kEffectPeakDb, StarLevelWin},
    {"CoinCollect", ClipKind::Effect, kEffectPeakDb, CoinCollect},
    {"Trash", ClipKind::Effect, kEffectPeakDb, Trash},
    {"ScanOK", ClipKind::Effect, kEffectPeakDb, ScanOK},
    {"ScanKO", ClipKind::Effect, kEffectPeakDb, ScanKO},
    {"CloseLid", ClipKind::Effect, kEffectPeakDb, CloseLid},
    {"ButtonKO", ClipKind::Effect, kEffectPeakDb, ButtonKO},
    {"Shake", ClipKind::Effect, kEffectPeakDb, Shake},
    {"StarLevelIntro", ClipKind::Effect, kEffectPeakDb, StarLevelIntro},
    {"BubblePop", ClipKind::Effect, kEffectPeakDb, BubblePop},
    {"KeyCollect", ClipKind::Effect, kEffectPeakDb, KeyCollect},
    {"SkinUnlocked", ClipKind::Effect, kEffectPeakDb, SkinUnlocked},
    {"RouletteStep", ClipKind::Effect, kEffectPeakDb, RouletteStep},
    {"RouletteUnlock", ClipKind::Effect, kEffectPeakDb, RouletteUnlock},
    {"ChestRoomEnter", ClipKind::Effect, kEffectPeakDb, ChestRoomEnter},
    {"ChestRoomOpen", ClipKind::Effect, kEffectPeakDb, ChestRoomOpen},
    {"StarLevelReward", ClipKind::Effect, kEffectPeakDb, StarLevelReward},
    {"RateOpen", ClipKind::Effect, kEffectPeakDb, RateOpen},
    {"Music", ClipKind::Loop, kMusicPeakDb, Music},
};

}  // namespace

std::span<const ClipInfo> AllClips() { return kClips; }

std::vector<std::int16_t> RenderClip(const ClipInfo& clip) {
  Samples s = clip.render();
  if (clip.kind == ClipKind::Loop) {
    RemoveMean(s);
  } else {
    RemoveDc(s);
    TrimTail(s, 60.0);
    Fade(s, 0.0015, std::min(0.03, 0.2 * static_cast<double>(s.size()) / kSampleRate));
  }
  NormalizePeak(s, DbToLinear(clip.peakDb));
  return ToPcm16(s);
}

}  // namespace soundgen
