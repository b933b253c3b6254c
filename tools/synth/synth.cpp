// synth OUT_DIR
//
// Writes the game's six sound effects and three background loops into OUT_DIR as 16-bit
// mono WAV files. Every sound is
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

// The old computer starting: the power switch clunks, the fan spins up with a rising hum
// and a rush of air, the hard disk winds up to its whine and seeks with a dry chatter,
// and the machine beeps once: all well.
Buffer compstart() {
    const double length = 1.3;
    Buffer b = silence(length);
    Noise noise(0xC0DE);
    // The switch.
    add_noise(b, noise, 0.0, 0.05, Filter::Type::bandpass, 2.0, constant(1700),
              [](double t) { return strike(t, 0.0005, 0.005); }, 1.0);
    add_thump(b, 0.004, 220, 120, 0.01, 0.03, 0.45);
    // The fan: its blades' hum rises with the speed, the air rushes louder.
    add_tone(b, 0.03, length - 0.03, 1.4,
             [](double t) { return 35 + 95 * (1 - std::exp(-t / 0.3)); }, constant(900),
             [length](double t) { return fade_in(t, 0.2) * fade_out(t, length - 0.25, length - 0.05); }, 0.22);
    add_noise(b, noise, 0.03, length - 0.03, Filter::Type::bandpass, 0.7,
              [](double t) { return 300 + 1500 * (1 - std::exp(-t / 0.35)); },
              [length](double t) { return fade_in(t, 0.3) * fade_out(t, length - 0.25, length - 0.05); }, 0.22);
    // The disk's spindle winds up to a thin whine.
    add_tone(b, 0.1, length - 0.1, 2.5,
             [](double t) { return 90 + 600 * (1 - std::exp(-t / 0.45)); }, constant(2500),
             [length](double t) { return fade_in(t, 0.25) * fade_out(t, length - 0.35, length - 0.12); }, 0.07);
    // The heads seek: bursts of dry ticks.
    for (const double burst : {0.42, 0.6, 0.7}) {
        for (double t = burst; t < burst + 0.08; t += noise.between(0.012, 0.025)) {
            add_noise(b, noise, t, 0.02, Filter::Type::bandpass, 3.0, constant(noise.between(2800, 3600)),
                      [](double u) { return strike(u, 0.0003, 0.0025); }, 0.9);
            add_thump(b, t, 420, 300, 0.004, 0.006, 0.12);
        }
    }
    // The beep: the speaker's square wave, cut short.
    add_tone(b, 0.9, 0.16, 1.0, constant(1000), constant(6000),
             [](double t) { return fade_in(t, 0.003) * fade_out(t, 0.145, 0.16); }, 0.35);
    return b;
}

// A kazoo: a buzzing reed with the voice's vowel on it and a wobbly hand on the pitch.
void add_kazoo(Buffer& b, Noise& noise, double start, double length, const Curve& pitch, const Curve& envelope,
               double amp) {
    Buffer reed = silence(start + length);
    const Curve wobble = wandering(noise, length, 0.09);
    add_tone(reed, start, length, 0.7, [&pitch, &wobble](double t) { return pitch(t) * (1 + 0.012 * wobble(t)); },
             constant(4500), envelope, 1.0);
    Filter vowel_low(Filter::Type::bandpass, 700, 2.5), vowel_high(Filter::Type::bandpass, 1500, 3.5),
        paper(Filter::Type::highpass, 2500, 0.7);
    for (std::size_t i = at(start); i < reed.size() && i < b.size(); ++i) {
        const double x = reed[i];
        const double rasp = x * x * (x > 0 ? 1 : -1);  // the membrane buzzes against the paper
        b[i] += amp * (1.6 * vowel_low(x) + 1.2 * vowel_high(x) + 0.5 * paper(rasp) + 0.15 * x);
    }
}

// A drum kit's hit: the kick's boom and the snare's crack together.
void add_drum_hit(Buffer& b, Noise& noise, double start, double amp) {
    add_thump(b, start, 140, 50, 0.03, 0.16, amp);
    add_noise(b, noise, start, 0.25, Filter::Type::highpass, 0.8, constant(1800),
              [](double t) { return strike(t, 0.0008, 0.06); }, 0.55 * amp);
    add_thump(b, start, 260, 190, 0.01, 0.05, 0.35 * amp);
}

// The title sting, a village brass band's idea of a fanfare: a drum hit under a brassy
// "ta-daa" down in the tubas and trombones, then the tuba blows a raspberry that slides
// down and gives up, a kazoo jeering on top, and a rim shot.
Buffer uvod() {
    const double length = 1.9;
    Buffer b = silence(length);
    Noise noise(0x0D0D);
    add_drum_hit(b, noise, 0.0, 1.0);
    // Ta-daa: a short stab and a long chord a fourth higher, in C, low and brassy.
    struct Stab {
        double start, length;
        std::array<double, 3> notes;
    };
    for (const Stab& stab : {Stab{0.0, 0.14, {98.00, 130.81, 164.81}}, Stab{0.17, 0.6, {130.81, 164.81, 196.00}}}) {
        for (const double f : stab.notes) {
            const double len = stab.length;
            add_tone(b, stab.start, len, 1.1, [f](double t) { return f * (1 - 0.02 * std::exp(-t / 0.025)); },
                     [](double t) { return 500 + 1500 * strike(t, 0.03, 0.2); },
                     [len](double t) { return fade_in(t, 0.02) * (0.6 + 0.4 * std::exp(-t / 0.2)) * fade_out(t, len - 0.06, len); },
                     0.3);
        }
    }
    add_drum_hit(b, noise, 0.17, 0.8);
    // The raspberry: the tuba slides down a sour octave and runs out of breath, the kazoo
    // blowing the same slide an octave and a bit higher.
    const auto slide = [](double top) {
        return [top](double t) {
            return top * std::pow(0.5, std::pow(std::min(t / 0.85, 1.0), 1.6)) * (1 + 0.04 * std::sin(two_pi * 7 * t) * fade_in(t, 0.3));
        };
    };
    add_tone(b, 0.8, 0.9, 1.3, slide(110), constant(700),
             [](double t) { return fade_in(t, 0.03) * (0.7 + 0.3 * std::sin(two_pi * 5 * t)) * fade_out(t, 0.7, 0.9); }, 0.55);
    add_kazoo(b, noise, 0.8, 0.9, slide(262), [](double t) { return fade_in(t, 0.03) * fade_out(t, 0.7, 0.9); }, 0.1);
    // The rim shot.
    add_noise(b, noise, 1.72, 0.15, Filter::Type::bandpass, 4.0, constant(2200),
              [](double t) { return strike(t, 0.0005, 0.02); }, 1.2);
    add_thump(b, 1.72, 500, 330, 0.01, 0.03, 0.3);
    return b;
}

// ---------------------------------------------------------------------------------------
// The background loops, quiet and seamless.

constexpr double loop_length = 8.0;   // seconds of each loop
constexpr double loop_overlap = 0.8;  // seconds faded from the end into the start

// The pub's murmur: a room of voices talking over each other (noise through vowel filters,
// rising and falling in sentences), a low rumble, now and then a glass and a laugh.
Buffer pub() {
    const double length = loop_length + loop_overlap;
    Buffer b = silence(length);
    Noise noise(0xB12E);
    for (int voice = 0; voice < 7; ++voice) {
        const Curve talk = wandering(noise, length, noise.between(0.12, 0.2));
        const Curve breath = wandering(noise, length, noise.between(0.7, 1.3));
        const double low = noise.between(350, 650), high = noise.between(1100, 1900);
        const Curve sentence = [talk, breath](double t) {
            return std::max(0.0, 0.5 + 0.6 * talk(t)) * std::max(0.0, 0.3 + 0.7 * breath(t));
        };
        add_noise(b, noise, 0, length, Filter::Type::bandpass, 4.0,
                  [low, talk](double t) { return low * (1 + 0.25 * talk(t)); }, sentence, 0.5);
        add_noise(b, noise, 0, length, Filter::Type::bandpass, 5.0,
                  [high, talk](double t) { return high * (1 - 0.2 * talk(t)); }, sentence, 0.25);
    }
    add_noise(b, noise, 0, length, Filter::Type::lowpass, 0.7, constant(160), constant(1.0), 0.25);
    for (const double t : {1.3, 4.6, 6.9})
        add_bell(b, t, noise.between(2200, 3000), 0.05, 0.05);
    add_noise(b, noise, 3.1, 0.6, Filter::Type::bandpass, 3.0, constant(900),
              [](double t) { return fade_in(t, 0.03) * fade_out(t, 0.2, 0.6) * (0.5 + 0.5 * std::sin(two_pi * 6 * t)); },
              0.5);
    return make_loop(b, loop_overlap);
}

// The forest: damp wind in the crowns, a few birds calling far off.
Buffer forest() {
    const double length = loop_length + loop_overlap;
    Buffer b = silence(length);
    Noise noise(0xF0E5);
    const Curve gusts = wandering(noise, length, 1.4);
    add_noise(b, noise, 0, length, Filter::Type::bandpass, 0.6,
              [gusts](double t) { return 500 + 250 * gusts(t); },
              [gusts](double t) { return 0.6 + 0.4 * gusts(t); }, 0.5);
    add_noise(b, noise, 0, length, Filter::Type::lowpass, 0.7, constant(200), constant(1.0), 0.3);
    // A bird: quick rising chirps, each a sine that flicks up and falls back.
    const auto chirp = [&b](double start, double f, double amp) {
        add_tone(b, start, 0.09, 3.0,
                 [f](double t) { return f * (1 + 0.35 * std::sin(pi * t / 0.09)); }, constant(8000),
                 [](double t) { return std::pow(std::sin(pi * t / 0.09), 2); }, amp);
    };
    for (const double t : {0.6, 0.75, 0.9}) chirp(t, 3200, 0.12);
    for (const double t : {2.9, 3.05}) chirp(t, 2500, 0.08);
    for (const double t : {5.2, 5.32, 5.44, 5.56}) chirp(t, 3700, 0.07);
    chirp(7.1, 2800, 0.1);
    return make_loop(b, loop_overlap);
}

// The factory: the mains hum of the building and the buzz of the fluorescent tubes, the
// halls' distant machines rumbling and knocking.
Buffer factory() {
    const double length = loop_length + loop_overlap;
    Buffer b = silence(length);
    Noise noise(0xFAB1);
    add_tone(b, 0, length, 1.2, constant(50), constant(400), constant(1.0), 0.35);
    add_tone(b, 0, length, 0.6, constant(100), constant(1500), constant(1.0), 0.06);
    const Curve machines = wandering(noise, length, 0.9);
    add_noise(b, noise, 0, length, Filter::Type::lowpass, 1.2, constant(120),
              [machines](double t) { return 0.7 + 0.3 * machines(t); }, 0.7);
    for (double t = 0.4; t < loop_length; t += 1.6) {
        add_thump(b, t, 90, 60, 0.02, 0.08, 0.12);
        add_noise(b, noise, t, 0.1, Filter::Type::bandpass, 2.0, constant(700),
                  [](double u) { return strike(u, 0.001, 0.02); }, 0.08);
    }
    return make_loop(b, loop_overlap);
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
    for (double& s : b) s = std::tanh(0.9 * s);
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
    struct Sound {
        const char* file;
        synth::Buffer (*make)();
        bool loop;
    };
    const std::array<Sound, 9> sounds{{
        {"buy.wav", synth::buy, false},
        {"stab.wav", synth::stab, false},
        {"door.wav", synth::door, false},
        {"compstart.wav", synth::compstart, false},
        {"uvod.wav", synth::uvod, false},
        {"introhit.wav", synth::introhit, false},
        {"ambience-pub.wav", synth::pub, true},
        {"ambience-forest.wav", synth::forest, true},
        {"ambience-factory.wav", synth::factory, true},
    }};
    try {
        std::filesystem::create_directories(dir);
        for (const Sound& s : sounds) {
            const double loudness = s.loop ? synth::ambience_loudness_db : synth::effect_loudness_db;
            synth::write_wav((dir / s.file).string(), synth::finish(s.make(), loudness, s.loop));
        }
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << "\n";
        return 1;
    }
    std::cout << "synth: wrote " << sounds.size() << " sounds\n";
    return 0;
}
