// The six sound effects, played on the instruments of instruments.hpp.

#include "instruments.hpp"
#include "sounds.hpp"

#include <array>

namespace synth {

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

// A stab: the blade swishes through the air, goes in with a thud through cloth and flesh
// and a wet squelch, and comes out with a smaller, sucking one. The thud sits where a
// small speaker still plays it, its weight in the knock rather than in a deep boom.
Buffer stab() {
    Buffer b = silence(0.72);
    Noise noise(0x57AB);
    add_noise(b, noise, 0.0, 0.2, Filter::Type::bandpass, 1.8,
              [](double t) { return 700 * std::pow(6000.0 / 700.0, t / 0.2); },
              [](double t) { return std::pow(std::sin(pi * t / 0.2), 2); }, 0.9);
    // In: the thud, the cloth tearing, the flesh giving way.
    add_thump(b, 0.17, 210, 95, 0.02, 0.06, 0.55);
    add_thump(b, 0.17, 520, 260, 0.008, 0.03, 0.35);
    add_noise(b, noise, 0.17, 0.12, Filter::Type::bandpass, 1.2, constant(1400),
              [](double t) { return strike(t, 0.001, 0.012); }, 0.8);
    add_noise(b, noise, 0.17, 0.2, Filter::Type::bandpass, 2.5,
              [](double t) { return 380 + 1400 * std::exp(-t / 0.04); },
              [](double t) { return strike(t, 0.003, 0.05); }, 0.6);
    // The squelch: small wet drops, each a resonance falling in pitch.
    for (double t = 0.19; t < 0.33; t += noise.between(0.012, 0.03))
        add_blip(b, t, noise.between(700, 1300), noise.between(300, 450), 0.02, 0.012, noise.between(0.15, 0.3));
    // Out: the suck, rising, and a last drop.
    add_noise(b, noise, 0.4, 0.16, Filter::Type::bandpass, 4.0,
              [](double t) { return 350 + 900 * (1 - std::exp(-t / 0.04)); },
              [](double t) { return strike(t, 0.01, 0.04); }, 0.5);
    for (double t = 0.41; t < 0.5; t += noise.between(0.015, 0.035))
        add_blip(b, t, noise.between(380, 500), noise.between(800, 1100), 0.015, 0.01, noise.between(0.1, 0.2));
    return b;
}

// A creaking door. The swing winds the hinge's grip up until it lets go with a tick and
// catches again (stick and slip); the faster the door swings, the more often it slips, so
// the ticks run together into a creak whose pitch follows the swing and wanders with the
// grip, now even, now ragged. Every slip rings the door's wooden body, a handful of panel
// resonances. It starts with the latch's click and ends with the door knocking against the
// wall and rattling once.
Buffer door() {
    Buffer b = silence(1.6);
    Noise noise(0xD00E);
    const double creak_end = 1.18, knock = 1.3;
    // Slips a second along the swing: ticks as it starts, a rising creak, a dip where it
    // swings freely, a strained second rise, slowing to ticks again.
    const Curve swing = through({{0.0, 12}, {0.16, 70}, {0.4, 330}, {0.58, 150}, {0.8, 260}, {1.0, 120}, {creak_end, 25}});
    const Curve wander = wandering(noise, creak_end, 0.05);
    const Curve ragged = wandering(noise, creak_end, 0.12);
    struct Mode {
        double hz, q, level;
    };
    constexpr std::array modes{Mode{235, 9, 1.0}, Mode{410, 8, 0.9}, Mode{690, 7, 0.8}, Mode{1020, 6, 0.6},
                               Mode{1490, 6, 0.3}, Mode{2230, 5, 0.15}, Mode{3350, 4, 0.08}};
    std::vector<Filter> body;
    for (const Mode& m : modes) body.emplace_back(Filter::Type::bandpass, m.hz, m.q);
    Filter radiate(Filter::Type::highpass, 180, 0.7);  // a door panel moves no air below its lowest mode
    // Each slip is the same short rasp of grit (a millisecond of noise) rather than a bare
    // click: the body's resonances start out of step, which keeps the creak's peaks down,
    // while the same rasp at every slip keeps its pitch.
    Buffer rasp = silence(0.0012);
    for (std::size_t k = 0; k < rasp.size(); ++k) rasp[k] = noise.white() * std::exp(-static_cast<double>(k) / (0.0004 * rate));
    double grip = 0, let_go = 1, strength = 0;
    std::size_t slipped = rasp.size();
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t < creak_end) {
            const double roughness = 0.04 + 0.12 * std::max(0.0, ragged(t));
            grip += swing(t) * (1 + 0.15 * wander(t)) / rate;
            if (grip >= let_go) {
                // A slow slip snaps harder than a fast one; the hinge never lets go the same way twice.
                slipped = 0;
                strength = noise.between(0.6, 1.0) * (1 + 15 / swing(t)) * fade_in(t, 0.03) * fade_out(t, creak_end - 0.12, creak_end);
                grip = noise.between(0.0, 2 * roughness);
                let_go = 1 + roughness * noise.white();
            }
        }
        if (i == at(knock) || i == at(knock + 0.045)) {
            slipped = 0;
            strength = i == at(knock) ? 3 : 1.2;
        }
        const double x = slipped < rasp.size() ? strength * rasp[slipped++] : 0;
        double ring = 0;
        for (std::size_t m = 0; m < body.size(); ++m) ring += modes[m].level * body[m](x);
        b[i] += radiate(ring);
    }
    add_thump(b, knock, 260, 170, 0.01, 0.03, 0.15);
    add_noise(b, noise, 0.0, 0.03, Filter::Type::bandpass, 2.0, constant(3200),
              [](double t) { return strike(t, 0.0005, 0.004); }, 0.5);
    add_bell(b, 0.002, 1900, 0.08, 0.03);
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

namespace {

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

// A drum kit's hit: the kick's boom and the snare's crack together. The kick is tuned
// up a little so its boom still comes out of a small speaker.
void add_drum_hit(Buffer& b, Noise& noise, double start, double amp) {
    add_thump(b, start, 180, 80, 0.03, 0.1, 0.6 * amp);
    add_noise(b, noise, start, 0.25, Filter::Type::highpass, 0.8, constant(1800),
              [](double t) { return strike(t, 0.0008, 0.06); }, 0.55 * amp);
    add_thump(b, start, 320, 210, 0.01, 0.05, 0.45 * amp);
}

}  // namespace

// The title sting, a village brass band's idea of a fanfare: a drum hit under a brassy
// "ta-daa" down in the tubas and trombones, then the tuba blows a raspberry that slides
// down and gives up, a kazoo jeering on top, and a rim shot.
Buffer uvod() {
    const double length = 1.9;
    Buffer b = silence(length);
    Noise noise(0x0D0D);
    add_drum_hit(b, noise, 0.0, 1.0);
    // Ta-daa: a short stab and a long chord a fourth higher, in C, low down but blared, so
    // the brass's overtones carry the chord where a small speaker drops its root.
    struct Stab {
        double start, length;
        std::array<double, 3> notes;
    };
    for (const Stab& stab : {Stab{0.0, 0.14, {98.00, 130.81, 164.81}}, Stab{0.17, 0.6, {130.81, 164.81, 196.00}}}) {
        for (const double f : stab.notes) {
            const double len = stab.length;
            add_tone(b, stab.start, len, 0.8, [f](double t) { return f * (1 - 0.02 * std::exp(-t / 0.025)); },
                     [](double t) { return 1000 + 2000 * strike(t, 0.03, 0.2); },
                     [len](double t) { return fade_in(t, 0.02) * (0.6 + 0.4 * std::exp(-t / 0.2)) * fade_out(t, len - 0.06, len); },
                     0.3);
        }
    }
    add_drum_hit(b, noise, 0.17, 0.8);
    // The raspberry: the tuba slides down a sour octave and runs out of breath, its lips
    // buzzing brightly, the kazoo blowing the same slide an octave and a bit higher.
    const auto slide = [](double top) {
        return [top](double t) {
            return top * std::pow(0.5, std::pow(std::min(t / 0.85, 1.0), 1.6)) * (1 + 0.04 * std::sin(two_pi * 7 * t) * fade_in(t, 0.3));
        };
    };
    add_tone(b, 0.8, 0.9, 0.8, slide(110), constant(1600),
             [](double t) { return fade_in(t, 0.03) * (0.7 + 0.3 * std::sin(two_pi * 5 * t)) * fade_out(t, 0.7, 0.9); }, 0.45);
    add_kazoo(b, noise, 0.8, 0.9, slide(262), [](double t) { return fade_in(t, 0.03) * fade_out(t, 0.7, 0.9); }, 0.1);
    // The rim shot.
    add_noise(b, noise, 1.72, 0.15, Filter::Type::bandpass, 4.0, constant(2200),
              [](double t) { return strike(t, 0.0005, 0.02); }, 1.2);
    add_thump(b, 1.72, 500, 330, 0.01, 0.03, 0.3);
    return b;
}

// The intro's hit: a punch driven into saturation, a crack on top. The punch falls only
// to where a small speaker still moves air; the saturation's overtones carry its weight.
Buffer introhit() {
    Buffer b = silence(0.65);
    Noise noise(0x1417);
    add_thump(b, 0.0, 240, 118, 0.03, 0.12, 1.0);
    add_thump(b, 0.0, 480, 236, 0.03, 0.1, 0.9);  // its octave, falling alongside
    add_noise(b, noise, 0.0, 0.25, Filter::Type::bandpass, 1.0, constant(400),
              [](double t) { return strike(t, 0.001, 0.05); }, 0.8);
    // Driven unevenly, as a tape or a valve is: the even overtones as well as the odd.
    for (double& s : b) s = std::tanh(1.8 * s + 0.35 * s * s);
    add_noise(b, noise, 0.0, 0.1, Filter::Type::highpass, 0.7, constant(1800),
              [](double t) { return strike(t, 0.0005, 0.016); }, 1.1);
    return b;
}

}  // namespace synth
