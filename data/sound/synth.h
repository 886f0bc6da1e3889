// A small offline synthesiser for the game's sound effects: oscillators, noise, filters and
// envelopes over a mono buffer of samples in -1..1, written out as 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace synth {

constexpr int SampleRate = 22050;

struct Sound {
  std::vector<float> samples;

  explicit Sound(double seconds);
  int Length() const { return static_cast<int>(samples.size()); }
  double Seconds() const { return samples.size() / double(SampleRate); }

  // Adds other (scaled by gain) starting at time `at` seconds; what runs past the end is cut.
  void Mix(const Sound& other, double at = 0, double gain = 1);
  // Multiplies every sample by f(t), t in seconds.
  void Shape(const std::function<double(double)>& f);
  // Scales to the given peak and fades the first and last milliseconds to avoid clicks.
  void Finish(double peak = 0.89, double fade_ms = 3);
};

// Deterministic noise source (the same sounds on every build).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();  // uniform in -1..1
 private:
  uint32_t state_;
};

// Oscillators whose frequency (Hz) follows f(t).
Sound Sine(double seconds, const std::function<double(double)>& freq);
Sound Saw(double seconds, const std::function<double(double)>& freq);
Sound Square(double seconds, const std::function<double(double)>& freq, double duty = 0.5);
Sound WhiteNoise(double seconds, uint32_t seed);

// Filters with a cut-off (Hz) that may change with time.
void LowPass(Sound& s, const std::function<double(double)>& cutoff, double resonance = 0.7);
void HighPass(Sound& s, double cutoff);
void BandPass(Sound& s, const std::function<double(double)>& centre, double q);

// Soft saturation, for the crack of guns.
void Drive(Sound& s, double amount);
// A simple feedback echo (delay in seconds, feedback 0..1).
void Echo(Sound& s, double delay, double feedback, double mix);

// Envelopes.
double Attack(double t, double attack);                   // 0 -> 1 over attack
double Decay(double t, double tau);                       // exp(-t / tau)
double Ad(double t, double attack, double tau);           // attack then exponential decay
double Adsr(double t, double a, double d, double s, double release_at, double r);

// 16-bit mono PCM at SampleRate; returns false when the file cannot be written.
bool WriteWav(const Sound& s, const std::string& path);

}  // namespace synth
