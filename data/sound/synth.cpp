/*
 * Generates, filters and mixes mono float samples and writes them as 16-bit WAV. Oscillators and
 * noise create a Sound, and the filters, Drive, Echo and Shape then change it in place without
 * altering its length. Frequency, cut-off and envelope curves are functions of the time in seconds
 * from the start of that Sound. Samples may exceed 1 between steps; Finish brings them to a set
 * peak, and WriteWav clamps whatever is still outside.
 */
#include "data/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace synth {

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double Dt = 1.0 / SampleRate;

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Runs a phase accumulator with the frequency curve and maps the phase 0..1 through wave.
template <typename Wave>
Sound Oscillate(double seconds, const std::function<double(double)>& freq, Wave wave) {
  Sound s(seconds);
  double phase = 0;
  for (int i = 0; i < s.Length(); ++i) {
    s.samples[i] = static_cast<float>(wave(phase));
    // Adding up the phase keeps the wave continuous while the frequency changes. Computing it as
    // frequency times time would bend the pitch of a sweep.
    phase += freq(i * Dt) * Dt;
    phase -= std::floor(phase);
  }
  return s;
}

// State-variable filter (Chamberlin), stable for cut-offs well below the sample rate.
struct Svf {
  double low = 0, band = 0;
  double Step(double in, double cutoff, double damping, double* high_out) {
    // The clamp keeps the coefficient at or below 2 * sin(Pi / 6) = 1, whatever cut-off a curve
    // returns.
    double f = 2 * std::sin(Pi * std::clamp(cutoff, 10.0, SampleRate / 6.0) / SampleRate);
    double high = in - low - damping * band;
    // The order matters: band takes the new high, and low then takes the new band. Both carry over
    // to the next sample, so each sound needs its own Svf.
    band += f * high;
    low += f * band;
    if (high_out) *high_out = high;
    return low;
  }
};
}  // namespace

Sound::Sound(double seconds) : samples(static_cast<size_t>(std::max(0.0, seconds) * SampleRate), 0.f) {}

// Adds in place and never lengthens the target: samples before its start are skipped and those
// past its end are dropped.
void Sound::Mix(const Sound& other, double at, double gain) {
  int start = static_cast<int>(at * SampleRate);
  for (int i = 0; i < other.Length(); ++i) {
    int j = start + i;
    if (j < 0) continue;
    if (j >= Length()) break;
    samples[j] += static_cast<float>(gain * other.samples[i]);
  }
}

void Sound::Shape(const std::function<double(double)>& f) {
  for (int i = 0; i < Length(); ++i) samples[i] = static_cast<float>(samples[i] * f(i * Dt));
}

void Sound::Finish(double peak, double fade_ms) {
  float top = 0;
  for (float v : samples) top = std::max(top, std::abs(v));
  // A silent sound stays silent instead of dividing by zero.
  double scale = top > 0 ? peak / top : 0;
  // Each fade takes at most half the sound, so the two cannot overlap. With a fade of 0 neither
  // branch below runs, so there is no division by zero.
  int fade = std::min(Length() / 2, static_cast<int>(fade_ms * SampleRate / 1000));
  for (int i = 0; i < Length(); ++i) {
    double g = scale;
    if (i < fade) g *= double(i) / fade;
    if (i >= Length() - fade) g *= double(Length() - 1 - i) / fade;
    samples[i] = static_cast<float>(samples[i] * g);
  }
}

// A xorshift step: a state of zero would stay zero forever, and the result would be a constant -1.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

Sound Sine(double seconds, const std::function<double(double)>& freq) {
  return Oscillate(seconds, freq, [](double p) { return std::sin(2 * Pi * p); });
}

Sound Saw(double seconds, const std::function<double(double)>& freq) {
  return Oscillate(seconds, freq, [](double p) { return 2 * p - 1; });
}

Sound Square(double seconds, const std::function<double(double)>& freq, double duty) {
  return Oscillate(seconds, freq, [duty](double p) { return p < duty ? 1.0 : -1.0; });
}

Sound WhiteNoise(double seconds, uint32_t seed) {
  Sound s(seconds);
  Noise n(seed);
  for (float& v : s.samples) v = n.Next();
  return s;
}

void LowPass(Sound& s, const std::function<double(double)>& cutoff, double resonance) {
  Svf f;
  double damping = 1.0 / std::max(0.5, resonance);
  for (int i = 0; i < s.Length(); ++i)
    s.samples[i] = static_cast<float>(f.Step(s.samples[i], cutoff(i * Dt), damping, nullptr));
}

void HighPass(Sound& s, double cutoff) {
  Svf f;
  for (int i = 0; i < s.Length(); ++i) {
    double high = 0;
    f.Step(s.samples[i], cutoff, 1.4, &high);
    s.samples[i] = static_cast<float>(high);
  }
}

void BandPass(Sound& s, const std::function<double(double)>& centre, double q) {
  Svf f;
  double damping = 1.0 / std::max(0.5, q);
  for (int i = 0; i < s.Length(); ++i) {
    f.Step(s.samples[i], centre(i * Dt), damping, nullptr);
    // The band-pass output is the filter's band state, read after Step has updated it.
    s.samples[i] = static_cast<float>(f.band);
  }
}

void Drive(Sound& s, double amount) {
  // Dividing by tanh(amount) leaves an input of 1 at 1, while quieter samples are raised. The
  // amount must not be zero.
  double norm = std::tanh(amount);
  for (float& v : s.samples) v = static_cast<float>(std::tanh(amount * v) / norm);
}

void Echo(Sound& s, double delay, double feedback, double mix) {
  int d = std::max(1, static_cast<int>(delay * SampleRate));
  std::vector<float> line(s.samples);
  // Runs forwards so that line[i - d] already holds its own echoes, which makes each repeat weaker
  // by the feedback factor. d is at least 1, so the index always points back.
  for (int i = d; i < s.Length(); ++i) line[i] += static_cast<float>(feedback * line[i - d]);
  for (int i = 0; i < s.Length(); ++i)
    s.samples[i] = static_cast<float>((1 - mix) * s.samples[i] + mix * (i >= d ? line[i - d] : 0));
}

double Attack(double t, double attack) { return attack <= 0 ? 1 : std::clamp(t / attack, 0.0, 1.0); }
double Decay(double t, double tau) { return std::exp(-std::max(0.0, t) / tau); }
double Ad(double t, double attack, double tau) {
  return t < attack ? Attack(t, attack) : Decay(t - attack, tau);
}
double Adsr(double t, double a, double d, double s, double release_at, double r) {
  double level;
  if (t < a) level = t / a;
  else if (t < a + d) level = 1 - (1 - s) * (t - a) / d;
  else level = s;
  // The release scales whatever level the earlier stages give, and reaches zero at release_at + r.
  if (t > release_at) level *= std::max(0.0, 1 - (t - release_at) / r);
  return level;
}

bool WriteWav(const Sound& s, const std::string& path) {
  std::vector<uint8_t> out;
  uint32_t data_bytes = static_cast<uint32_t>(s.Length()) * 2;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
  PutLe(out, 36 + data_bytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, SampleRate, 4);
  PutLe(out, SampleRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, data_bytes, 4);
  for (float v : s.samples) {
    // Clamping comes first because a larger value would not fit in 16 bits; 1 becomes 32767 and -1
    // becomes -32767.
    auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    PutLe(out, static_cast<uint16_t>(q), 2);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first so that the file is closed even after a short write, and a failure while
  // flushing also returns false.
  return std::fclose(f) == 0 && ok;
}

}  // namespace synth
