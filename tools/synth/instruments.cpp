// The small instruments every sound is played on.

#include "instruments.hpp"

#include <array>

namespace synth {

Curve constant(double value) {
    return [value](double) { return value; };
}

void add_bell(Buffer& b, double start, double f0, double amp, double decay) {
    // Partial k sounds at f0 times ratio[k] with level[k]; for buy()'s 1318 Hz bell the second
    // partial lands near 3632 Hz.
    constexpr std::array ratio{1.0, 2.756, 5.404, 8.933};
    constexpr std::array level{1.0, 0.55, 0.3, 0.15};
    const std::size_t first = at(start);
    for (std::size_t k = 0; k < ratio.size(); ++k) {
        const double f = f0 * ratio[k];
        // The ratios rise, so once one partial passes 0.45 of the rate every later one would too,
        // and the loop stops there instead of aliasing.
        if (f > 0.45 * rate) break;
        // Partial k dies with time constant decay/(1+0.8k); with decay 0.42 the fourth partial
        // uses 0.42/3.4 ≈ 0.124 s.
        const double d = decay / (1 + 0.8 * static_cast<double>(k));
        for (std::size_t i = first; i < b.size(); ++i) {
            const double t = static_cast<double>(i - first) / rate;
            // Each partial stops after eight of its own time constants, which bounds the work per
            // partial.
            if (t > 8 * d) break;
            b[i] += amp * level[k] * strike(t, 0.001, d) * std::sin(two_pi * f * t);
        }
    }
}

namespace {

// A sine whose frequency follows a curve, struck and dying with time constant `decay`.
void add_swept_sine(Buffer& b, double start, const Curve& frequency, double attack, double decay, double amp) {
    double phase = 0;
    const std::size_t first = at(start);
    for (std::size_t i = first; i < b.size(); ++i) {
        const double t = static_cast<double>(i - first) / rate;
        if (t > 8 * decay) break;
        // Summing the frequency sample by sample keeps the wave continuous while the frequency
        // moves.
        phase += two_pi * frequency(t) / rate;
        b[i] += amp * strike(t, attack, decay) * std::sin(phase);
    }
}

}  // namespace

void add_thump(Buffer& b, double start, double f_high, double f_low, double drop, double decay, double amp) {
    // The frequency falls from f_high toward f_low with time constant drop; for introhit's 240→118
    // Hz with drop 0.03 it is about 163 Hz after 0.03 s.
    add_swept_sine(b, start, [=](double t) { return f_low + (f_high - f_low) * std::exp(-t / drop); }, 0.002, decay, amp);
}

void add_noise(Buffer& b, Noise& noise, double start, double length, Filter::Type type, double q,
               const Curve& frequency, const Curve& envelope, double amp) {
    Filter filter(type, frequency(0), q);
    // The end is clamped to the buffer, so a sound running past it is cut off; if start lies
    // beyond the buffer, the loop does not run at all.
    const std::size_t first = at(start), end = std::min(b.size(), at(start + length));
    for (std::size_t i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        // The filter is retuned at every sample, so the frequency curve may move freely.
        filter.tune(frequency(t), q);
        b[i] += amp * envelope(t) * filter(noise.white());
    }
}

void add_tone(Buffer& b, double start, double length, double slope, const Curve& pitch,
              const Curve& brightness, const Curve& envelope, double amp) {
    double phase = 0;
    const std::size_t first = at(start), end = std::min(b.size(), at(start + length));
    for (std::size_t i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double f = pitch(t);
        const double bright = brightness(t);
        // Wrapping the phase keeps sin(k*phase) accurate over long tones.
        phase = std::fmod(phase + two_pi * f / rate, two_pi);
        double s = 0;
        // With compstart's 1000 Hz beep (slope 1, brightness 6000), harmonic 6 is weighted
        // (1/6)·e^-1 ≈ 0.061.
        for (int k = 1; k * f < 0.45 * rate; ++k)
            s += std::pow(k, -slope) * std::exp(-k * f / bright) * std::sin(k * phase);
        b[i] += amp * envelope(t) * s;
    }
}

Curve wandering(Noise& noise, double length, double step) {
    // There is one knot per step plus two, so every clamped position still has a following knot to
    // ease toward.
    std::vector<double> knots(static_cast<std::size_t>(length / step) + 2);
    for (double& k : knots) k = noise.white();
    return [knots, step](double t) {
        // Times before 0 or past the last knot interval hold the end knot's value.
        const double pos = std::clamp(t / step, 0.0, static_cast<double>(knots.size() - 2));
        const auto i = static_cast<std::size_t>(pos);
        const double mix = fade_in(pos - static_cast<double>(i), 1.0);
        return knots[i] * (1 - mix) + knots[i + 1] * mix;
    };
}

// ---------------------------------------------------------------------------------------
// The sounds.

Curve through(std::initializer_list<std::pair<double, double>> points) {
    const std::vector<std::pair<double, double>> p(points);
    // A path with no points has nothing to hold, so it throws instead of returning a curve.
    if (p.empty()) throw std::runtime_error("a path through no points");
    return [p](double t) {
        if (t <= p.front().first) return p.front().second;
        // Points are scanned in the given order; the first one later than t is eased from its
        // predecessor, so the points must rise in time.
        for (std::size_t i = 1; i < p.size(); ++i)
            if (t < p[i].first) {
                const double mix = fade_in(t - p[i - 1].first, p[i].first - p[i - 1].first);
                return p[i - 1].second * (1 - mix) + p[i].second * mix;
            }
        return p.back().second;
    };
}

void add_blip(Buffer& b, double start, double f_from, double f_to, double slide, double decay, double amp) {
    add_swept_sine(b, start, [=](double t) { return f_from + (f_to - f_from) * fade_in(t, slide); }, 0.001, decay, amp);
}

void add_hall(Buffer& b, double decay, double wet) {
    // Schroeder's reverberator: four combs of mutually prime lengths in parallel, each
    // feeding back so that it falls by 60 dB in `decay` seconds, then two all-passes that
    // smear the echoes into a wash. The combs' feedback is damped, as air damps the highs.
    constexpr std::array comb_seconds{0.0297, 0.0371, 0.0411, 0.0437};
    constexpr std::array allpass_seconds{0.005, 0.0017};
    Buffer echoes(b.size(), 0.0);
    for (const double seconds : comb_seconds) {
        const std::size_t delay = at(seconds);
        // A comb of s seconds loses 60·s/decay dB per pass; add_press's 0.0297 s comb at decay 1.6
        // gets a feedback of about 0.880.
        const double feedback = std::pow(10.0, -3 * seconds / decay);
        Buffer line(delay, 0.0);
        double damped = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            // The slot is read before it is overwritten, so the output lags the input by exactly
            // delay samples.
            const double out = line[i % delay];
            damped = 0.7 * out + 0.3 * damped;
            line[i % delay] = b[i] + feedback * damped;
            // Dividing by the number of combs keeps their sum at the scale of a single comb.
            echoes[i] += out / comb_seconds.size();
        }
    }
    for (const double seconds : allpass_seconds) {
        const std::size_t delay = at(seconds);
        Buffer line(delay, 0.0);
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            const double delayed = line[i % delay];
            line[i % delay] = echoes[i] + 0.7 * delayed;
            echoes[i] = delayed - 0.7 * line[i % delay];
        }
    }
    // The dry signal stays and the echoes are added to it, scaled by wet.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += wet * echoes[i];
}

}  // namespace synth
