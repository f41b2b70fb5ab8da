/*
 * Computes one stroke of a synthesised layer. PitchLine works out the hertz of each frame; then
 * Oscillate adds up sine partials weighted by a Timbre, or Hiss filters random noise along that
 * line; finally Synthesize evens out the strength and applies tremolo and envelope. A layer of
 * length 0 is a drone that lasts the whole loop, and its wobbles and cycles are rounded to whole
 * numbers so that its end meets its start.
 */
#include "bake/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using Source = SoundLayer::Source;
using Shape = SoundLayer::Shape;
using Signal = std::vector<float>;

constexpr float PI = std::numbers::pi_v<float>;
// The strength each stroke is brought to before its tremolo, envelope and gain.
constexpr float STROKE_RMS = 0.5f;
constexpr float HIGHEST_PARTIAL_HZ = 6000;
constexpr float HIGHEST_NOISE_HZ = 12000;
constexpr size_t MAX_PARTIALS = 24;
constexpr size_t TIMBRE_FRAMES = 16;  // how often the partials' strengths are worked out anew
constexpr float BUZZ_DARKENS_AT_HZ = 900;
constexpr float FORMANT_WIDTH_HZ = 220;

// The two resonances of a very small mouth, in the order of VOWELS, and how far it is open.
constexpr std::array<float, 6> LOW_FORMANTS = {1050, 680, 420, 640, 440, 330};
constexpr std::array<float, 6> HIGH_FORMANTS = {1650, 2500, 3100, 1080, 900, 1200};
constexpr std::array<float, 6> OPENNESS = {1, 0.8f, 0.7f, 0.8f, 0.5f, 0.08f};

// The value at `progress` (0 to 1) of a smooth line through evenly spaced points.
float Along(const Signal& points, float progress) {
  // With three points, a progress of 0.75 gives place 1.5, halfway between the second and the
  // third.
  const float place = progress * (points.size() - 1);
  const size_t index = static_cast<size_t>(place);
  // Covers a progress of 1 and a line of a single point, which have no next point to blend with.
  if (index + 1 >= points.size()) return points.back();
  const float part = place - index;
  // The weight is flat at both ends, so the line passes through its points without a corner.
  return std::lerp(points[index], points[index + 1], part * part * (3 - 2 * part));
}

float Envelope(Shape shape, float time, float length) {
  // Rises from 0 to 1 along a quarter of a sine and then stays there. Given the time that is left,
  // it serves as a fall.
  const auto ramp = [](float seconds, float over) { return std::sin(PI / 2 * std::clamp(seconds / over, 0.f, 1.f)); };
  const float progress = time / length;
  switch (shape) {
    // The exponential alone would still stand at 0.08 at the end; the last factor brings it down
    // to 0.
    case Shape::Pluck: return ramp(time, 0.003f) * std::exp(-2.5f * progress) * (1 - progress);
    case Shape::Hump:
      // The rise takes 25 milliseconds but at most a fifth of the length, and the fall takes the
      // last two fifths.
      return ramp(time, std::min(0.025f, length / 5)) * std::pow(ramp(length - time, length * 0.4f), 2.f);
    case Shape::Arch: return std::pow(std::max(0.f, std::sin(PI * progress)), 1.5f);
    case Shape::Swell: return progress * progress * ramp(length - time, 0.015f);
  }
  return 0;
}

// From -1 to 1. In a drone the rate is rounded so that whole swings fill the loop.
float Swing(const SoundLayer::Wobble& wobble, float time, float droneSeconds) {
  // A rate of 5.3 in a loop of 2 seconds makes 10.6 swings, rounded to 11, so the rate becomes
  // 5.5. A rate of less than half a swing per loop rounds to 0 and stands still.
  const float rate = droneSeconds > 0 ? std::round(wobble.rate * droneSeconds) / droneSeconds : wobble.rate;
  return std::sin(2 * PI * rate * time);
}

// The pitch of each frame, in hertz.
Signal PitchLine(const SoundLayer& layer, float raise, size_t frames, float droneSeconds) {
  Signal octaves;
  // Gliding in octaves rather than hertz keeps the movement even to the ear: halfway from 220 to
  // 880 is 440. ReadLayer demands a pitch, so there is at least one point.
  for (const Pitch& pitch : layer.glide) octaves.push_back(std::log2(pitch.Raised(raise).Hertz()));
  Signal hertz(frames);
  for (size_t i = 0; i < frames; ++i) {
    const float vibrato = layer.vibrato.depth * Swing(layer.vibrato, static_cast<float>(i) / SAMPLE_RATE, droneSeconds);
    hertz[i] = std::exp2(Along(octaves, static_cast<float>(i) / frames) + vibrato / 12);
  }
  return hertz;
}

void TuneToWholeCycles(Signal& hertz) {
  // Each frame adds its hertz divided by the sample rate, so the sum is the number of cycles in
  // the drone. At 110.3 hertz for 2 seconds that is 220.6, and scaling the line to 221 makes it
  // 110.5 hertz. At least one cycle is kept.
  const double cycles = std::accumulate(hertz.begin(), hertz.end(), 0.0) / SAMPLE_RATE;
  for (float& value : hertz) value = static_cast<float>(value * std::max(1.0, std::round(cycles)) / cycles);
}

// How strong each partial of a tone, a buzz or a voice is.
class Timbre {
 public:
  explicit Timbre(const SoundLayer& layer) : source(layer.source) {
    for (char letter : layer.vowels) {
      // The letter is sure to be found for layers from ParseRecipes, as ReadGlide has checked it.
      const size_t vowel = VOWELS.find(letter);
      lowFormants.push_back(LOW_FORMANTS[vowel]);
      highFormants.push_back(HIGH_FORMANTS[vowel]);
      openness.push_back(OPENNESS[vowel]);
    }
  }

  float Strength(int partial, float hertz, float progress) const {
    if (source == Source::Tone) return partial == 1 ? 1 : partial == 2 ? 0.08f : 0;
    // Partials fade out towards the limit instead of dropping out suddenly as the pitch glides: at
    // 1500 hertz the third keeps 0.44 and the fourth, at 6000, is silent.
    const float softEdge = std::max(0.f, 1 - std::pow(hertz / HIGHEST_PARTIAL_HZ, 2.f));
    if (source == Source::Buzz) return softEdge / partial / (1 + std::pow(hertz / BUZZ_DARKENS_AT_HZ, 2.f));
    const auto resonance = [&](const Signal& formants) {
      return 1 / (1 + std::pow((hertz - Along(formants, progress)) / FORMANT_WIDTH_HZ, 2.f));
    };
    const float mouth = Along(openness, progress) * (0.06f + resonance(lowFormants) + 0.8f * resonance(highFormants));
    // The fundamental's own half does not depend on the mouth, so an almost closed vowel still
    // hums.
    return softEdge * ((partial == 1 ? 0.5f : 0) + mouth / std::sqrt(static_cast<float>(partial)));
  }

 private:
  Source source;
  Signal lowFormants;
  Signal highFormants;
  Signal openness;
};

Signal Oscillate(const Timbre& timbre, const Signal& hertz) {
  Signal samples(hertz.size());
  std::array<float, MAX_PARTIALS> strengths{};
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Strengths are costly to compute and change slowly, so the frames in between reuse them.
    if (i % TIMBRE_FRAMES == 0) {
      for (size_t n = 1; n <= MAX_PARTIALS; ++n) {
        strengths[n - 1] = timbre.Strength(n, hertz[i] * n, static_cast<float>(i) / samples.size());
      }
    }
    // Each partial's sine follows from the two below it.
    const double twiceCosine = 2 * std::cos(phase);
    // Uses sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x), starting from sin(0) = 0, so a frame
    // needs one sine and one cosine for all its partials.
    double below = 0;
    double sine = std::sin(phase);
    for (float strength : strengths) {
      samples[i] += static_cast<float>(strength * sine);
      below = std::exchange(sine, twiceCosine * sine - below);
    }
    // Adding up the phase keeps the wave continuous while the pitch moves; hertz times time would
    // jump.
    phase += 2 * std::numbers::pi * hertz[i] / SAMPLE_RATE;
  }
  return samples;
}

// A state-variable band-pass filter that follows the pitch line. It goes round twice and keeps the second lap, so
// that it is settled at the start, and a drone's end leads into its start.
void BandPass(Signal& samples, const Signal& hertz, float q) {
  float band = 0;
  float low = 0;
  for (const bool keep : {false, true}) {
    for (size_t i = 0; i < samples.size(); ++i) {
      // The cap keeps the tangent's argument away from a quarter turn, where it would grow without
      // bound.
      const float g = std::tan(PI * std::min(hertz[i], HIGHEST_NOISE_HZ) / SAMPLE_RATE);
      const float passed = (band + g * (samples[i] - low)) / (1 + g * (g + 1 / q));
      band = 2 * passed - band;
      low += 2 * g * passed;
      // The first lap leaves the samples as they are, so both laps filter the same input and only
      // the filter's state carries over.
      if (keep) samples[i] = passed;
    }
  }
}

Signal Hiss(const Signal& hertz, float q, std::mt19937& chance) {
  Signal samples(hertz.size());
  for (float& sample : samples) sample = SignedChance(chance);
  BandPass(samples, hertz, q);
  BandPass(samples, hertz, std::min(q, 1.f));  // takes the harsh top off
  return samples;
}

}  // namespace

// Maps the generator's full range onto -1 to 1. The plain formula gives the same values with each
// standard library, which std::uniform_real_distribution does not promise.
float SignedChance(std::mt19937& chance) { return static_cast<float>(2.0 * chance() / std::mt19937::max() - 1); }

Wave Synthesize(const SoundLayer& layer, float raise, float loopSeconds, std::mt19937& chance) {
  const bool isDrone = layer.length == 0;
  const float droneSeconds = isDrone ? loopSeconds : 0;
  Signal hertz = PitchLine(layer, raise, FramesIn(isDrone ? loopSeconds : layer.length), droneSeconds);
  if (isDrone) TuneToWholeCycles(hertz);

  Signal samples = layer.source == Source::Noise ? Hiss(hertz, layer.q, chance) : Oscillate(Timbre(layer), hertz);
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  // Evens out the average strength, so that noise through a narrow filter and a rich buzz start
  // equal. Silence gets a scale of 0 instead of a division by zero.
  const float scale = energy > 0 ? STROKE_RMS / static_cast<float>(std::sqrt(energy / samples.size())) : 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / SAMPLE_RATE;
    // Tremolo only takes loudness away: a depth of 0.4 swings between 1 and 0.6.
    const float tremolo = 1 - layer.tremolo.depth * (1 - Swing(layer.tremolo, time, droneSeconds)) / 2;
    // A drone gets no envelope, because a rise or fall would be heard each time the loop comes
    // round.
    samples[i] *= scale * tremolo * (isDrone ? 1 : Envelope(layer.shape, time, layer.length));
  }
  return {std::move(samples)};
}
