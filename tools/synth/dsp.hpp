// The few building blocks the sound effects are made of: a seeded noise source, a
// resonant filter, envelopes, and a 16-bit mono WAV writer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;
constexpr double two_pi = 2 * pi;

// A sound under construction: samples in -1..1 (give or take) until finished.
using Buffer = std::vector<double>;

inline Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * rate), 0.0); }
inline std::size_t at(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * rate); }

// xorshift64*: the same noise on every machine and every build.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }  // [0, 1)
    double white() { return 2 * uniform() - 1; }                                         // [-1, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// A two-pole filter after the well-known audio-EQ cookbook. Its frequency may be moved
// every sample for sweeps.
class Filter {
public:
    enum class Type { lowpass, highpass, bandpass };

    Filter(Type type, double frequency, double q) : type_(type) { tune(frequency, q); }

    void tune(double frequency, double q) {
        frequency = std::clamp(frequency, 10.0, 0.45 * rate);
        const double w = two_pi * frequency / rate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2 * q);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (type_) {
            case Type::lowpass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = b0; break;
            case Type::highpass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = b0; break;
            case Type::bandpass: b0 = alpha; b1 = 0; b2 = -alpha; break;  // 0 dB peak
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2 * cw / a0;
        a2_ = (1 - alpha) / a0;
    }

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    Type type_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// 0 before start, rising smoothly (half a cosine) to 1 over `length` seconds.
inline double fade_in(double t, double length) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    return 0.5 - 0.5 * std::cos(pi * t / length);
}

// A strike: a short smooth attack, then an exponential decay with time constant `decay`.
inline double strike(double t, double attack, double decay) {
    if (t < 0) return 0;
    return fade_in(t, attack) * std::exp(-t / decay);
}

// Smoothly from 1 down to 0 between `start` and `end`.
inline double fade_out(double t, double start, double end) { return 1 - fade_in(t - start, end - start); }

// The loudness a player hears in an effect: its loudest stretch of 400 ms (the span over
// which the ear sums up a sound's strength), as its RMS level in dB of full scale.
inline double loudness_db(const Buffer& b) {
    const std::size_t window = std::max<std::size_t>(1, at(0.4));
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        sum += b[i] * b[i];
        if (i >= window) sum -= b[i - window] * b[i - window];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return loudest > 0 ? 10 * std::log10(loudest) : -200;
}

// A look-ahead limiter: turns the buffer down smoothly wherever a sample would pass
// `ceiling`, starting a few milliseconds before the peak and letting go slowly after it,
// so the peaks are tamed without the crackle of clipping.
inline void limit(Buffer& b, double ceiling) {
    const std::size_t ahead = at(0.004), release = at(0.06);
    std::vector<double> need(b.size(), 1.0);
    for (std::size_t i = 0; i < b.size(); ++i)
        if (std::abs(b[i]) > ceiling) need[i] = ceiling / std::abs(b[i]);
    // The gain at each sample is the lowest that the next 2 × `ahead` samples need...
    std::vector<double> lowest(b.size(), 1.0);
    for (std::size_t i = 0; i < b.size(); ++i)
        if (need[i] < 1.0)
            for (std::size_t k = i >= 2 * ahead ? i - 2 * ahead : 0; k <= i; ++k) lowest[k] = std::min(lowest[k], need[i]);
    // ...averaged over `ahead` samples, which eases it in and still reaches every peak's
    // need at the peak, and let go slowly after it.
    double sum = 0, g = 1.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        sum += lowest[i] - (i >= ahead ? lowest[i - ahead] : 1.0);
        const double eased = (sum + static_cast<double>(ahead)) / static_cast<double>(ahead);
        g = std::min(eased, g + (1 - g) / static_cast<double>(release));
        b[i] *= g;
    }
}

// Every effect comes out equally loud: its loudest 400 ms at this level. The ear hears the
// treble louder than the bass, so equal RMS is equal loudness only for effects of much
// the same balance: none of them may live in the bass (the tools' loudness test holds
// them within 3 LU of each other as a loudness meter weights them).
constexpr double effect_loudness_db = -15.0;
// The background loops sit far beneath the effects.
constexpr double ambience_loudness_db = -30.0;
// No sample passes this (-1 dB of full scale).
constexpr double ceiling = 0.89;

// Turns a buffer into the final 16-bit samples: removes any DC offset, brings the sound to
// `loudness` (dB, as loudness_db measures it) with its peaks limited to `ceiling`, and
// ramps the first and last milliseconds so the sound neither starts nor stops with a click.
// A loop keeps its edges as they are: its end runs straight into its start.
inline std::vector<std::int16_t> finish(Buffer b, double loudness = effect_loudness_db, bool loop = false) {
    if (b.empty()) return {};
    double mean = 0;
    for (double s : b) {
        if (!std::isfinite(s)) throw std::runtime_error("a sound came out as not-a-number");
        mean += s;
    }
    mean /= static_cast<double>(b.size());
    for (double& s : b) s -= mean;

    if (!loop) {
        const std::size_t edge_in = at(0.002), edge_out = at(0.012);
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (i < edge_in) b[i] *= fade_in(static_cast<double>(i), static_cast<double>(edge_in));
            const std::size_t left = b.size() - 1 - i;
            if (left < edge_out) b[i] *= fade_in(static_cast<double>(left), static_cast<double>(edge_out));
        }
    }

    // Limiting lowers the loudness a little; a few rounds settle it.
    for (int round = 0; round < 10; ++round) {
        const double gain = std::pow(10.0, (loudness - loudness_db(b)) / 20);
        for (double& s : b) s *= gain;
        limit(b, ceiling);
    }
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 32767));
    return out;
}

// Makes a buffer loop seamlessly: the last `overlap` seconds are faded into its start, so
// the sound that ends the loop is the sound that starts it. The result is shorter by the
// overlap.
inline Buffer make_loop(const Buffer& b, double overlap) {
    const std::size_t n = at(overlap);
    if (n == 0 || b.size() <= 2 * n) throw std::runtime_error("a loop shorter than its overlap");
    const std::size_t length = b.size() - n;
    Buffer out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(length));
    for (std::size_t i = 0; i < n; ++i) {
        // Equal power: the two uncorrelated halves keep the level through the fade.
        const double w = static_cast<double>(i) / static_cast<double>(n);
        out[i] = b[i] * std::sin(pi / 2 * w) + b[length + i] * std::cos(pi / 2 * w);
    }
    return out;
}

// Writes a canonical 44-byte-header PCM WAV: mono, 16 bits, `rate` samples a second.
inline void write_wav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    const auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + data_bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);        // size of the format chunk
    u16(1);         // PCM
    u16(1);         // mono
    u32(rate);      // samples per second
    u32(rate * 2);  // bytes per second
    u16(2);         // bytes per sample frame
    u16(16);        // bits per sample
    out.write("data", 4);
    u32(data_bytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
