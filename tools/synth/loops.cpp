// The background loops: quiet, seamless, and twenty seconds long, their glasses, birds and
// machines scattered at random moments, so the ear does not catch the loop coming round.

#include "instruments.hpp"
#include "sounds.hpp"

#include <array>

namespace synth {
namespace {

constexpr double loop_length = 20.0;  // seconds of each loop
constexpr double loop_overlap = 0.8;  // seconds faded from the end into the start

// Moments between `from` and `to`, each `shortest` to `longest` seconds after the last.
std::vector<double> scattered(Noise& noise, double from, double to, double shortest, double longest) {
    std::vector<double> moments;
    for (double t = from + noise.between(0, longest); t < to; t += noise.between(shortest, longest)) moments.push_back(t);
    return moments;
}

}  // namespace

// The pub's murmur: a room of voices talking over each other (noise through vowel filters,
// rising and falling in sentences), a low rumble, now and then glasses and a laugh.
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
    // Glasses: two touching in a toast, or one set down on a table.
    for (const double t : scattered(noise, 0.3, loop_length - 0.3, 0.8, 4.5)) {
        const double f = noise.between(2100, 3200), amp = noise.between(0.03, 0.06);
        if (noise.uniform() < 0.5) {
            add_bell(b, t, f, amp, 0.06);
            add_bell(b, t + noise.between(0.002, 0.006), f * noise.between(1.04, 1.12), 0.7 * amp, 0.05);
        } else {
            add_noise(b, noise, t, 0.05, Filter::Type::bandpass, 2.0, constant(1100),
                      [](double u) { return strike(u, 0.0005, 0.008); }, 5 * amp);
            add_bell(b, t, f, 0.4 * amp, 0.03);
        }
    }
    // Laughs: a voice going "ha-ha-ha", each its own pitch and length.
    for (const double t : scattered(noise, 1.0, loop_length - 1.0, 3.0, 7.0)) {
        const double f = noise.between(700, 1100), ha = noise.between(5, 7), len = noise.between(0.4, 0.8);
        add_noise(b, noise, t, len, Filter::Type::bandpass, 3.0, constant(f),
                  [ha, len](double u) { return fade_in(u, 0.03) * fade_out(u, len / 3, len) * (0.5 + 0.5 * std::sin(two_pi * ha * u)); },
                  noise.between(0.3, 0.5));
    }
    return make_loop(b, loop_overlap);
}

// The forest: damp wind in the crowns, birds calling far off, now one and now another.
Buffer forest() {
    const double length = loop_length + loop_overlap;
    Buffer b = silence(length);
    Noise noise(0xF0E5);
    const Curve gusts = wandering(noise, length, 1.4);
    add_noise(b, noise, 0, length, Filter::Type::bandpass, 0.6,
              [gusts](double t) { return 500 + 250 * gusts(t); },
              [gusts](double t) { return 0.6 + 0.4 * gusts(t); }, 0.5);
    add_noise(b, noise, 0, length, Filter::Type::lowpass, 0.7, constant(200), constant(1.0), 0.3);
    // A chirp: a sine that flicks up and falls back.
    const auto chirp = [&b](double start, double f, double amp) {
        add_tone(b, start, 0.09, 3.0,
                 [f](double t) { return f * (1 + 0.35 * std::sin(pi * t / 0.09)); }, constant(8000),
                 [](double t) { return std::pow(std::sin(pi * t / 0.09), 2); }, amp);
    };
    // Three kinds of bird: how many chirps a call has, how far apart, at what pitch.
    struct Bird {
        int shortest, longest;
        double spacing, hz;
    };
    constexpr std::array birds{Bird{2, 4, 0.15, 3200}, Bird{2, 2, 0.15, 2500}, Bird{3, 6, 0.12, 3700}};
    for (const double t : scattered(noise, 0.2, loop_length - 1.0, 1.0, 3.5)) {
        const Bird& bird = birds[static_cast<std::size_t>(noise.uniform() * birds.size())];
        const int calls = bird.shortest + static_cast<int>(noise.uniform() * (bird.longest - bird.shortest + 1));
        const double f = bird.hz * noise.between(0.93, 1.07), amp = noise.between(0.05, 0.12);
        for (int k = 0; k < calls; ++k) chirp(t + k * bird.spacing * noise.between(0.9, 1.1), f, amp);
    }
    return make_loop(b, loop_overlap);
}

namespace {

// The factory's machines in the nearby halls: a motor's hum with its harmonics, the lathe
// cutting, the gears chattering and a stamping machine clacking at its steady beat.
void add_machines(Buffer& b, Noise& noise, double length) {
    const Curve load = wandering(noise, length, 0.9);
    add_noise(b, noise, 0, length, Filter::Type::lowpass, 1.0, constant(140),
              [load](double t) { return 0.7 + 0.3 * load(t); }, 0.35);
    add_tone(b, 0, length, 1.0, [load](double t) { return 147 * (1 + 0.004 * load(t)); }, constant(1400), constant(1.0),
             0.05);
    const Curve cut = wandering(noise, length, 0.6);
    add_noise(b, noise, 0, length, Filter::Type::bandpass, 2.0, [cut](double t) { return 1900 + 300 * cut(t); },
              [cut](double t) { return std::max(0.0, 0.4 + 0.6 * cut(t)); }, 0.18);
    add_noise(b, noise, 0, length, Filter::Type::bandpass, 1.5, constant(700),
              [](double t) { return 0.55 + 0.45 * std::sin(two_pi * 11 * t); }, 0.25);
    for (double t = 0.05; t < length; t += 0.37 * noise.between(0.98, 1.02)) {
        add_noise(b, noise, t, 0.03, Filter::Type::bandpass, 3.0, constant(2600),
                  [](double u) { return strike(u, 0.0005, 0.005); }, 0.5);
        add_thump(b, t + 0.01, 380, 300, 0.005, 0.02, 0.06);
    }
}

// A heavy press at the far end of the works: the ram's thud, the clank of the die, the
// sigh of its air let out, all heard through the hall's echo.
void add_press(Buffer& b, Noise& noise, double length) {
    Buffer far = silence(length);
    for (const double t : scattered(noise, 0.5, length - 1.0, 2.6, 4.8)) {
        add_thump(far, t, 120, 60, 0.02, 0.12, 0.6);
        add_bell(far, t, noise.between(180, 230), 0.25, 0.5);
        add_noise(far, noise, t, 0.2, Filter::Type::bandpass, 1.0, constant(650),
                  [](double u) { return strike(u, 0.001, 0.05); }, 0.9);
        add_noise(far, noise, t + 0.3, 0.45, Filter::Type::bandpass, 1.5, constant(2300),
                  [](double u) { return fade_in(u, 0.04) * fade_out(u, 0.1, 0.45); }, 0.12);
    }
    Filter distance(Filter::Type::lowpass, 2500, 0.7);
    for (double& s : far) s = distance(s);
    add_hall(far, 1.6, 0.9);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += far[i];
}

// A radio on a shelf in the next office, playing a polka through its small speaker: a tune
// over an oom-pah, thin and a little distorted. The tune takes exactly one loop, so the
// loop's seam falls on its own start.
void add_radio(Buffer& b, double length) {
    constexpr double beat = loop_length / 48;  // twelve bars of four
    // The tune, a note a beat (0 = a rest), and the chord under each bar: C, F, G, C...
    constexpr std::array<double, 48> tune{523, 659, 784, 659, 698, 880, 784, 0,   659, 784, 698, 587,
                                          523, 0,   392, 0,   523, 659, 784, 880, 932, 880, 784, 698,
                                          659, 587, 523, 587, 659, 0,   523, 0,   587, 698, 880, 784,
                                          698, 659, 587, 494, 523, 659, 587, 494, 523, 0,   0,   0};
    constexpr std::array<double, 12> roots{131, 175, 196, 131, 131, 175, 196, 131, 147, 196, 175, 131};
    Buffer radio = silence(length);
    for (std::size_t i = 0; i * beat < length; ++i) {
        const double start = static_cast<double>(i) * beat, f = tune[i % tune.size()];
        const double root = roots[(i / 4) % roots.size()];
        if (f > 0)
            add_tone(radio, start, 0.9 * beat, 1.0, constant(f), constant(2500),
                     [](double t) { return fade_in(t, 0.01) * std::exp(-t / 0.3); }, 0.25);
        // Oom on the first and third beat, pah (the chord's third and fifth) between.
        const bool oom = i % 2 == 0;
        for (const double note : oom ? std::array{root, 0.0} : std::array{root * 2.52, root * 3.0})
            if (note > 0)
                add_tone(radio, start, 0.5 * beat, 1.2, constant(note), constant(1500),
                         [](double t) { return fade_in(t, 0.008) * std::exp(-t / 0.12); }, oom ? 0.3 : 0.12);
    }
    // A station not quite tuned in: a faint hiss under the music.
    Noise hiss(0x7AD10);
    add_noise(radio, hiss, 0, length, Filter::Type::bandpass, 0.8, constant(2500), constant(1.0), 0.04);
    // The small speaker: nothing under 400 Hz, little over 3 kHz, and a cheap amplifier's edge.
    Filter low_cut(Filter::Type::highpass, 400, 0.9), low_cut_again(Filter::Type::highpass, 400, 0.9),
        high_cut(Filter::Type::lowpass, 3000, 0.9);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += 0.2 * std::tanh(2 * high_cut(low_cut_again(low_cut(radio[i]))));
}

}  // namespace

// The factory: the machines of the halls around, a press thudding far off, and a radio
// playing in the next office.
Buffer factory() {
    const double length = loop_length + loop_overlap;
    Buffer b = silence(length);
    Noise noise(0xFAB1);
    add_machines(b, noise, length);
    add_press(b, noise, length);
    add_radio(b, length);
    return make_loop(b, loop_overlap);
}

}  // namespace synth
