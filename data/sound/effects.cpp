/*
 * Synthesises short sounds by layering: noise and oscillator parts each get an envelope, usually
 * after a filter, and are mixed into a buffer as long as the effect. Gun, Explosion and Horn are
 * recipes with parameters that several effects share; the rest take no arguments. Make then scales
 * the result to a chosen peak and fades its edges, so gains inside a recipe set the balance of the
 * layers, not the final loudness. Seeds are constants, so each run draws the same noise.
 */
#include "data/sound/effects.h"

#include <cmath>
#include <numbers>

namespace effects {

using synth::Sound;

namespace {

constexpr double Pi = std::numbers::pi;

// A gun: the crack of the muzzle, the boom of the blast and the thump felt in the chest.
// size 0 (light gun) .. 1 (heavy gun).
Sound Gun(double seconds, double size, uint32_t seed) {
  Sound out(seconds);
  Sound crack = synth::WhiteNoise(0.06, seed);
  // A heavier gun cracks lower: the cut-off falls from 1800 Hz at size 0 to 900 Hz at size 1.
  synth::HighPass(crack, 1800 - 900 * size);
  crack.Shape([](double t) { return synth::Decay(t, 0.009); });
  synth::Drive(crack, 2.5);

  Sound boom = synth::WhiteNoise(seconds, seed + 1);
  double tau = 0.05 + 0.09 * size;
  // The cut-off falls faster than the volume (0.7 of tau), so the boom grows duller as it dies
  // away. It starts at 2850 Hz for size 0 and 1250 Hz for size 1, and sinks towards 250 Hz.
  synth::LowPass(boom, [=](double t) { return 250 + (2600 - 1600 * size) * std::exp(-t / (tau * 0.7)); }, 0.8);
  boom.Shape([=](double t) { return synth::Ad(t, 0.002, tau); });

  double f0 = 110 - 55 * size, f1 = 45 - 15 * size;
  Sound thump = synth::Sine(seconds, [=](double t) { return f1 + (f0 - f1) * std::exp(-t / 0.05); });
  thump.Shape([=](double t) { return synth::Ad(t, 0.003, 0.06 + 0.1 * size); });

  out.Mix(crack, 0, 0.5 - 0.25 * size);
  out.Mix(boom, 0, 1.0);
  out.Mix(thump, 0, 0.6 + 0.5 * size);
  // The layers can add up to more than 1. Drive bends such peaks to at most 1 / tanh(amount),
  // about 1.01 at size 1, instead of cutting them flat.
  synth::Drive(out, 1.5 + size);
  return out;
}

// A blast with a long rumble: bombs, torpedo hits and magazines.
Sound Explosion(double seconds, double tau, double brightness, uint32_t seed) {
  Sound out(seconds);
  Sound body = synth::WhiteNoise(seconds, seed);
  // brightness is in Hz: it is added to the 120 Hz floor at the start and fades with half of tau.
  synth::LowPass(body, [=](double t) { return 120 + brightness * std::exp(-t / (tau * 0.5)); }, 0.9);
  body.Shape([=](double t) { return synth::Ad(t, 0.004, tau); });
  Sound rumble = synth::WhiteNoise(seconds, seed + 7);
  synth::LowPass(rumble, [](double) { return 90.0; }, 1.2);
  // The rumble decays 1.8 times as slowly as the body, so it is what remains at the end. Its large
  // mix gain makes up for the little noise left below 90 Hz.
  rumble.Shape([=](double t) { return synth::Ad(t, 0.02, tau * 1.8); });
  Sound thump = synth::Sine(seconds, [](double t) { return 30 + 50 * std::exp(-t / 0.08); });
  thump.Shape([=](double t) { return synth::Ad(t, 0.003, tau * 0.6); });
  out.Mix(body, 0, 1.0);
  out.Mix(rumble, 0, 2.5);
  out.Mix(thump, 0, 0.9);
  synth::Drive(out, 2.0);
  return out;
}

// A ship's horn over the beat of its engine; pitch in Hz.
Sound Horn(double seconds, double pitch, double engine_rate, uint32_t seed) {
  Sound out(seconds);
  // The release starts at 72% of the length and ends 0.01 s before the end. For 0.6 s it runs from
  // 0.432 to 0.59 s, so the horn is silent before the buffer stops.
  double hold = seconds * 0.72;
  auto vibrato = [=](double t) { return pitch * (1 + 0.004 * std::sin(2 * Pi * 5.5 * t)); };
  Sound a = synth::Saw(seconds, vibrato);
  // The second voice lies a fifth above, slightly sharp. Its second harmonic beats against the
  // third of the first voice at 0.004 times the pitch, 1.32 Hz for 330 Hz.
  Sound b = synth::Saw(seconds, [=](double t) { return vibrato(t) * 1.502; });
  Sound horn(seconds);
  horn.Mix(a, 0, 1.0);
  horn.Mix(b, 0, 0.45);
  synth::LowPass(horn, [=](double) { return pitch * 4.5; }, 1.1);
  horn.Shape([=](double t) { return synth::Adsr(t, 0.05, 0.1, 0.8, hold, seconds - hold - 0.01); });

  Sound engine = synth::WhiteNoise(seconds, seed);
  synth::LowPass(engine, [](double) { return 160.0; }, 1.5);
  engine.Shape([=](double t) {
    double beat = 0.5 + 0.5 * std::sin(2 * Pi * engine_rate * t);
    // Squaring the beat narrows its peaks, so the noise sounds like separate strokes, engine_rate
    // of them a second.
    return beat * beat * synth::Adsr(t, 0.05, 0.1, 1.0, seconds - 0.2, 0.19);
  });
  out.Mix(horn, 0, 0.7);
  out.Mix(engine, 0, 2.2);
  return out;
}

Sound SonarPing() {
  const double seconds = 0.95;
  Sound out(seconds);
  Sound ping = synth::Sine(seconds, [](double t) { return 1480 - 30 * t; });
  ping.Shape([](double t) { return synth::Ad(t, 0.004, 0.11); });
  Sound hum = synth::WhiteNoise(seconds, 31);
  synth::LowPass(hum, [](double) { return 110.0; }, 1.4);
  hum.Shape([=](double t) { return synth::Adsr(t, 0.1, 0.1, 1.0, seconds - 0.25, 0.24); });
  out.Mix(ping, 0, 1.0);
  // The echo runs before the hum is mixed in, so only the ping repeats: at 0.28 s with gain 0.5,
  // at 0.56 s with 0.175, and once more faintly at 0.84 s.
  synth::Echo(out, 0.28, 0.35, 0.5);
  out.Mix(hum, 0, 0.5);
  return out;
}

Sound Aircraft() {
  const double seconds = 0.95;
  // A propeller passing by: the note falls (Doppler) while it swells and fades.
  auto freq = [](double t) { return 78 + 28 / (1 + std::exp((t - 0.45) * 9)); };
  Sound out(seconds);
  Sound prop = synth::Square(seconds, freq, 0.3);
  synth::LowPass(prop, [](double) { return 900.0; }, 0.9);
  Sound air = synth::WhiteNoise(seconds, 41);
  synth::BandPass(air, [](double t) { return 1400 - 500 * t; }, 1.2);
  // The swell peaks at 0.45 s, the same moment the pitch is halfway through its fall from about
  // 106 to 78 Hz. Move both together. It starts near 0.14 rather than zero, so the fade in Make is
  // needed to avoid a click.
  auto swell = [](double t) { double x = (t - 0.45) / 0.32; return std::exp(-x * x); };
  prop.Shape([&](double t) { return swell(t) * (0.75 + 0.25 * std::sin(2 * Pi * 26 * t)); });
  air.Shape(swell);
  out.Mix(prop, 0, 0.8);
  out.Mix(air, 0, 1.0);
  return out;
}

Sound LightGuns() {
  const double seconds = 0.32;
  Sound out(seconds);
  out.Mix(Gun(0.2, 0.0, 51), 0, 1.0);
  // Gun uses both its seed and seed + 1, so the second shot steps by two to share no noise with
  // the first. It ends at 0.12 + 0.2 = 0.32 s, just at the end of the buffer.
  out.Mix(Gun(0.2, 0.0, 53), 0.12, 0.8);
  return out;
}

Sound Torpedo() {
  const double seconds = 1.1;
  Sound out(seconds);
  // Launch: a puff of air and the run of the torpedo.
  Sound launch = synth::WhiteNoise(0.5, 61);
  synth::BandPass(launch, [](double t) { return 500 + 1400 * t; }, 1.5);
  launch.Shape([](double t) { return synth::Ad(t, 0.02, 0.16); });
  Sound run = synth::WhiteNoise(0.5, 62);
  synth::LowPass(run, [](double) { return 600.0; }, 1.0);
  run.Shape([](double t) { return 0.5 * synth::Attack(t, 0.1) * (0.7 + 0.3 * std::sin(2 * Pi * 40 * t)); });
  // The muffled hit under water.
  Sound hit = Explosion(0.55, 0.16, 700, 63);
  // This filter works on the finished blast, after its Drive, and so also removes the high
  // overtones which that distortion added.
  synth::LowPass(hit, [](double) { return 500.0; }, 0.8);
  out.Mix(launch, 0, 0.8);
  out.Mix(run, 0.05, 0.5);
  // The hit ends at 0.52 + 0.55 = 1.07 s, inside the 1.1 s buffer; Mix would cut off anything
  // longer.
  out.Mix(hit, 0.52, 1.6);
  return out;
}

Sound AirStrike() {
  const double seconds = 1.0;
  Sound out(seconds);
  Sound whine = synth::Sine(0.5, [](double t) { return 1150 - 900 * t; });
  // The divisor 0.55 is longer than the 0.5 s layer, so the factor stays positive and the whine is
  // still at about 9% when it stops, under the blast that begins at 0.48 s.
  whine.Shape([](double t) { return synth::Attack(t, 0.15) * (1 - t / 0.55); });
  Sound engine = synth::Square(0.5, [](double t) { return 95 + 40 * t; }, 0.3);
  synth::LowPass(engine, [](double) { return 700.0; }, 0.8);
  engine.Shape([](double t) { return synth::Attack(t, 0.1) * (1 - t / 0.55); });
  out.Mix(whine, 0, 0.35);
  out.Mix(engine, 0, 0.35);
  out.Mix(Explosion(0.5, 0.14, 2400, 71), 0.48, 1.3);
  return out;
}

Sound ShoreBattery() {
  const double seconds = 0.4;
  Sound out = Gun(seconds, 0.75, 81);
  synth::Echo(out, 0.09, 0.3, 0.3);
  return out;
}

Sound Sinking() {
  const double seconds = 1.56;
  Sound out(seconds);
  out.Mix(Explosion(0.7, 0.22, 2000, 91), 0, 1.0);
  // The hull groans as it goes down.
  Sound groan = synth::Saw(seconds, [](double t) { return 62 - 14 * t + 3 * std::sin(2 * Pi * 3.1 * t); });
  synth::LowPass(groan, [](double) { return 260.0; }, 2.0);
  // The groan is silent for the first 0.25 s, reaches its full attack at 0.55 s and fades to zero
  // with the buffer.
  groan.Shape([](double t) { return synth::Attack(t - 0.25, 0.3) * std::max(0.0, 1 - t / 1.56); });
  out.Mix(groan, 0, 0.35);
  // Bubbles: short rising chirps scattered over the second half.
  synth::Noise pick(93);
  for (int i = 0; i < 22; ++i) {
    // Next gives -1 to 1, rescaled here to 0 to 1, so bubbles start between 0.45 and 1.45 s. The
    // three draws share one generator, so changing their order or number changes every later
    // bubble.
    double at = 0.45 + 1.0 * (pick.Next() * 0.5 + 0.5);
    double f = 380 + 420 * (pick.Next() * 0.5 + 0.5);
    double len = 0.025 + 0.02 * (pick.Next() * 0.5 + 0.5);
    Sound bubble = synth::Sine(len, [=](double t) { return f * (1 + 6 * t); });
    // Half a sine wave over the bubble's own length starts and ends at zero, so a bubble makes no
    // click wherever it lands.
    bubble.Shape([=](double t) { return std::sin(Pi * t / len); });
    out.Mix(bubble, at, 0.18 * (1.5 - at / 1.56));
  }
  return out;
}

Sound Click() {
  const double seconds = 0.06;
  Sound out(seconds);
  Sound tick = synth::WhiteNoise(seconds, 101);
  synth::HighPass(tick, 2500);
  tick.Shape([](double t) { return synth::Decay(t, 0.004); });
  Sound tone = synth::Sine(seconds, [](double) { return 1750.0; });
  tone.Shape([](double t) { return synth::Ad(t, 0.0005, 0.009); });
  out.Mix(tick, 0, 0.8);
  out.Mix(tone, 0, 0.6);
  return out;
}

// Takes the sound by value and finishes it before moving it into the result. The peak sets how
// loud effects are relative to each other.
Effect Make(std::string file, Sound s, double peak = 0.89, double fade_ms = 3) {
  s.Finish(peak, fade_ms);
  return {std::move(file), std::move(s)};
}

}  // namespace

// The three horns get longer and lower in turn, and the three plain guns rise in size from 0.3 to
// 1.0.
std::vector<Effect> AllEffects() {
  std::vector<Effect> all;
  all.push_back(Make("SIR10.WAV", Horn(0.6, 330, 9, 11), 0.6));
  all.push_back(Make("SIR_SON.WAV", SonarPing(), 0.6));
  all.push_back(Make("SIR20.WAV", Horn(0.75, 196, 7, 12), 0.65));
  all.push_back(Make("SIR30.WAV", Horn(0.9, 110, 5, 13), 0.7));
  all.push_back(Make("SIR_AV.WAV", Aircraft(), 0.6));
  all.push_back(Make("BUM_FRCO.WAV", LightGuns()));
  all.push_back(Make("BUM_SUB.WAV", Torpedo()));
  all.push_back(Make("BUM_DE.WAV", Gun(0.47, 0.3, 21)));
  all.push_back(Make("BUM_CR.WAV", Gun(0.42, 0.55, 22)));
  all.push_back(Make("BUM_BB.WAV", Gun(0.48, 1.0, 23)));
  all.push_back(Make("BUM_AV.WAV", AirStrike()));
  all.push_back(Make("BUM_ART.WAV", ShoreBattery()));
  all.push_back(Make("POTOP.WAV", Sinking()));
  // The tick decays with a time constant of 4 ms, so the default 3 ms fade would swallow much of
  // its onset; 0.4 ms keeps it sharp.
  all.push_back(Make("1CLICK.wav", Click(), 0.5, 0.4));
  return all;
}

}  // namespace effects
