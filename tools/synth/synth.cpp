// synth OUT_DIR
//
// Writes the game's six sound effects into OUT_DIR as 16-bit mono WAV files. Every sound is
// built from a few small instruments below; the noise is seeded, so every build writes the
// very same bytes.

#include "dsp.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <iostream>

namespace synth {
namespace {

using Curve = std::function<double(double)>;  // a value over time (seconds since the start)

Curve constant(double value) {
    return [value](double) { return value; };
}

// ---------------------------------------------------------------------------------------
// Instruments. Each adds itself to a buffer from `start` (seconds) on.

// A small struck bell: inharmonic partials, the higher ones dying sooner.
void add_bell(Buffer& b, double start, double f0, double amp, double decay) {
    constexpr std::array ratio{1.0, 2.756, 5.404, 8.933};
    constexpr std::array level{1.0, 0.55, 0.3, 0.15};
    const std::size_t first = at(start);
    for (std::size_t k = 0; k < ratio.size(); ++k) {
        const double f = f0 * ratio[k];
        if (f > 0.45 * rate) break;
        const double d = decay / (1 + 0.8 * static_cast<double>(k));
        for (std::size_t i = first; i < b.size(); ++i) {
            const double t = static_cast<double>(i - first) / rate;
            if (t > 8 * d) break;
            b[i] += amp * level[k] * strike(t, 0.001, d) * std::sin(two_pi * f * t);
        }
    }
}

// A thump: a sine that drops from f_high to f_low while it dies away.
void add_thump(Buffer& b, double start, double f_high, double f_low, double drop, double decay, double amp) {
    double phase = 0;
    const std::size_t first = at(start);
    for (std::size_t i = first; i < b.size(); ++i) {
        const double t = static_cast<double>(i - first) / rate;
        if (t > 8 * decay) break;
        phase += two_pi * (f_low + (f_high - f_low) * std::exp(-t / drop)) / rate;
        b[i] += amp * strike(t, 0.002, decay) * std::sin(phase);
    }
}

// Filtered noise shaped by an envelope; the filter's frequency may move.
void add_noise(Buffer& b, Noise& noise, double start, double length, Filter::Type type, double q,
               const Curve& frequency, const Curve& envelope, double amp) {
    Filter filter(type, frequency(0), q);
    const std::size_t first = at(start), end = std::min(b.size(), at(start + length));
    for (std::size_t i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        filter.tune(frequency(t), q);
        b[i] += amp * envelope(t) * filter(noise.white());
    }
}

// A harmonic tone (like a bowed, blown or buzzed instrument): harmonic k has level
// 1/k^slope, softened above `brightness` Hz; nothing is made above the Nyquist limit.
void add_tone(Buffer& b, double start, double length, double slope, const Curve& pitch,
              const Curve& brightness, const Curve& envelope, double amp) {
    double phase = 0;
    const std::size_t first = at(start), end = std::min(b.size(), at(start + length));
    for (std::size_t i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double f = pitch(t);
        const double bright = brightness(t);
        phase = std::fmod(phase + two_pi * f / rate, two_pi);
        double s = 0;
        for (int k = 1; k * f < 0.45 * rate; ++k)
            s += std::pow(k, -slope) * std::exp(-k * f / bright) * std::sin(k * phase);
        b[i] += amp * envelope(t) * s;
    }
}

// Smooth random wandering in -1..1: random values every `step` seconds, eased between.
Curve wandering(Noise& noise, double length, double step) {
    std::vector<double> knots(static_cast<std::size_t>(length / step) + 2);
    for (double& k : knots) k = noise.white();
    return [knots, step](double t) {
        const double pos = std::clamp(t / step, 0.0, static_cast<double>(knots.size() - 2));
        const auto i = static_cast<std::size_t>(pos);
        const double mix = fade_in(pos - static_cast<double>(i), 1.0);
        return knots[i] * (1 - mix) + knots[i + 1] * mix;
    };
}

// ---------------------------------------------------------------------------------------
// The sounds.

// Buying: the register's key clacks, the bell rings ("ka-ching") and the drawer rattles
// open with the coins inside until it bangs against its stop.
Buffer buy() {
    Buffer b = silence(1.35);
    Noise noise(0xCA5E);
    // Ka: the lever.
    add_noise(b, noise, 0.0, 0.04, Filter::Type::bandpass, 1.5, constant(2600),
              [](double t) { return strike(t, 0.0005, 0.006); }, 1.2);
    add_thump(b, 0.0, 300, 160, 0.01, 0.025, 0.35);
    // Ching: the bell, two slightly different tongues beating against each other.
    add_bell(b, 0.05, 1318, 0.55, 0.42);
    add_bell(b, 0.052, 1329, 0.35, 0.38);
    // The drawer slides out...
    add_noise(b, noise, 0.1, 0.42, Filter::Type::bandpass, 0.9, constant(900),
              [](double t) { return fade_in(t, 0.05) * fade_out(t, 0.3, 0.42) * (0.6 + 0.4 * std::sin(two_pi * 31 * t)); },
              0.12);
    // ...with the coins clinking in it...
    for (double t = 0.11; t < 0.44; t += noise.between(0.012, 0.04))
        add_bell(b, t, noise.between(2600, 4200), noise.between(0.03, 0.09), 0.02);
    // ...and stops with a bang.
    add_thump(b, 0.46, 150, 85, 0.02, 0.05, 0.55);
    add_noise(b, noise, 0.46, 0.1, Filter::Type::bandpass, 1.2, constant(500),
              [](double t) { return strike(t, 0.001, 0.018); }, 0.8);
    return b;
}

// A stab: the blade swishes through the air, goes in with a dull thud and a wet squelch,
// and comes out with a smaller one.
Buffer stab() {
    Buffer b = silence(0.72);
    Noise noise(0x57AB);
    add_noise(b, noise, 0.0, 0.2, Filter::Type::bandpass, 1.8,
              [](double t) { return 700 * std::pow(6000.0 / 700.0, t / 0.2); },
              [](double t) { return std::pow(std::sin(pi * t / 0.2), 2); }, 0.9);
    add_thump(b, 0.17, 150, 52, 0.03, 0.08, 0.9);
    add_noise(b, noise, 0.17, 0.2, Filter::Type::lowpass, 5.0,
              [](double t) { return 260 + 1700 * std::exp(-t / 0.035); },
              [](double t) { return strike(t, 0.003, 0.045); }, 0.35);
    add_noise(b, noise, 0.4, 0.16, Filter::Type::lowpass, 6.0,
              [](double t) { return 300 + 1200 * std::exp(-t / 0.03); },
              [](double t) { return strike(t, 0.004, 0.035); }, 0.18);
    return b;
}

// A creaking door: the hinge sticks and slips, each slip ringing the wooden door, the
// slipping rate (the creak's pitch) wandering as the door swings; then it bumps softly
// against the wall.
Buffer door() {
    Buffer b = silence(1.6);
    Noise noise(0xD00E);
    const double creak_end = 1.15;
    const Curve wander = wandering(noise, creak_end, 0.13);
    Filter wood_low(Filter::Type::bandpass, 520, 7), wood_mid(Filter::Type::bandpass, 1180, 9),
        wood_high(Filter::Type::bandpass, 2450, 11);
    double slip = 0;
    for (std::size_t i = 0; i < at(creak_end); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double slips_per_second = 115 + 45 * std::sin(two_pi * 0.6 * t - 1.2) + 35 * wander(t);
        slip += slips_per_second / rate;
        double impulse = 0;
        if (slip >= 1) {
            slip -= 1;
            impulse = noise.between(0.55, 1.0);
        }
        const double swell = fade_in(t, 0.15) * fade_out(t, 0.9, creak_end) * (0.75 + 0.25 * std::sin(two_pi * 2.1 * t));
        const double x = impulse * swell;
        b[i] += 16 * wood_low(x) + 12 * wood_mid(x) + 6 * wood_high(x);  // the wood rings quietly: lift it
    }
    add_thump(b, 1.27, 110, 62, 0.02, 0.07, 0.3);
    add_noise(b, noise, 1.27, 0.15, Filter::Type::lowpass, 0.8, constant(650),
              [](double t) { return strike(t, 0.002, 0.025); }, 0.2);
    return b;
}

// The computer starting: a warm F major chord, its notes entering a hair apart, each voice
// a pair of slightly detuned oscillators.
Buffer compstart() {
    const double length = 1.25;
    Buffer b = silence(length);
    constexpr std::array notes{174.61, 261.63, 349.23, 440.00, 523.25};  // F3 C4 F4 A4 C5
    for (std::size_t j = 0; j < notes.size(); ++j) {
        const double start = 0.012 * static_cast<double>(j);
        for (const double detune : {-0.0018, 0.0018}) {
            add_tone(b, start, length - start, 1.6, constant(notes[j] * (1 + detune)),
                     [](double t) { return 700 + 2000 * std::exp(-t / 0.45); },
                     [start, length](double t) {
                         return fade_in(t, 0.03) * (0.55 + 0.45 * std::exp(-t / 0.25)) *
                                fade_out(t + start, 0.8, length - 0.03);
                     },
                     0.5 / (1 + 0.15 * static_cast<double>(j)));
        }
    }
    return b;
}

// The title sting: a low brass stab in D minor over a timpani boom, and a tone rising out
// of it, louder and louder, until everything is cut off.
Buffer uvod() {
    const double length = 1.8;
    Buffer b = silence(length);
    Noise noise(0x0D0D);
    constexpr std::array notes{73.42, 110.00, 146.83, 174.61};  // D2 A2 D3 F3
    for (std::size_t j = 0; j < notes.size(); ++j) {
        const double f = notes[j];
        add_tone(b, 0.0, length, 1.0,
                 [f](double t) { return f * (1 - 0.015 * std::exp(-t / 0.03)); },  // lips find the note
                 [](double t) { return 380 + 2600 * strike(t, 0.035, 0.22); },
                 [length](double t) {
                     return fade_in(t, 0.025) * (0.4 + 0.6 * std::exp(-t / 0.3)) * fade_out(t, 1.4, length - 0.03);
                 },
                 0.4 / (1 + 0.2 * static_cast<double>(j)));
    }
    add_thump(b, 0.0, 100, 58, 0.05, 0.3, 0.8);
    add_noise(b, noise, 0.0, 0.2, Filter::Type::lowpass, 0.9, constant(400),
              [](double t) { return strike(t, 0.002, 0.04); }, 0.5);

    const double rise_start = 0.25, rise = length - rise_start;
    add_tone(b, rise_start, rise, 1.3,
             [](double t) { return 220 * std::pow(4.0, t / 1.5) * (1 + 0.006 * std::sin(two_pi * 5.5 * t) * fade_in(t, 0.6)); },
             constant(2400),
             [rise](double t) { return std::pow(std::min(1.0, t / 1.4), 1.5) * fade_out(t, rise - 0.1, rise - 0.02); },
             0.3);
    return b;
}

// The intro's hit: a deep punch, a crack on top, driven a little into saturation.
Buffer introhit() {
    Buffer b = silence(0.65);
    Noise noise(0x1417);
    add_thump(b, 0.0, 170, 42, 0.025, 0.17, 1.0);
    add_noise(b, noise, 0.0, 0.08, Filter::Type::highpass, 0.7, constant(1800),
              [](double t) { return strike(t, 0.0005, 0.011); }, 0.9);
    add_noise(b, noise, 0.0, 0.18, Filter::Type::bandpass, 1.0, constant(330),
              [](double t) { return strike(t, 0.001, 0.035); }, 0.7);
    for (double& s : b) s = std::tanh(2.2 * s);
    return b;
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: synth OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::array<std::pair<const char*, synth::Buffer (*)()>, 6> sounds{{
        {"buy.wav", synth::buy},
        {"stab.wav", synth::stab},
        {"door.wav", synth::door},
        {"compstart.wav", synth::compstart},
        {"uvod.wav", synth::uvod},
        {"introhit.wav", synth::introhit},
    }};
    try {
        std::filesystem::create_directories(dir);
        for (const auto& [name, make] : sounds) synth::write_wav((dir / name).string(), synth::finish(make()));
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << "\n";
        return 1;
    }
    std::cout << "synth: wrote " << sounds.size() << " sounds\n";
    return 0;
}
