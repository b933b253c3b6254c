// What the player's ear and speakers make of the sounds: every wave file the synthesiser
// writes, measured as a loudness meter does (ITU-R BS.1770: K-weighting, momentary
// loudness over 400 ms) and by how much of its energy a laptop's small speakers can play
// (the share above 200 Hz, below which they give almost nothing).

#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <map>

namespace fs = std::filesystem;
using namespace tools_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A PCM file's samples in -1..1, each channel on its own, and its rate.
struct PcmSound {
    std::string problem;  // empty when the file is a readable 16-bit PCM WAV
    int rate = 0;
    std::vector<std::vector<double>> channels;
};

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return v;
}

PcmSound read_pcm(const std::string& bytes) {
    PcmSound sound;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        sound.problem = "not a RIFF/WAVE file";
        return sound;
    }
    std::size_t count = 0;
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const std::string id = bytes.substr(pos, 4);
        const std::size_t size = little_endian(bytes, pos + 4, 4), body = pos + 8;
        if (body + size > bytes.size()) break;
        if (id == "fmt " && size >= 16) {
            if (little_endian(bytes, body, 2) != 1 || little_endian(bytes, body + 14, 2) != 16) {
                sound.problem = "not 16-bit PCM";
                return sound;
            }
            count = little_endian(bytes, body + 2, 2);
            sound.rate = static_cast<int>(little_endian(bytes, body + 4, 4));
            sound.channels.assign(count, {});
        } else if (id == "data" && count > 0) {
            for (std::size_t i = 0; i + 2 * count <= size; i += 2 * count)
                for (std::size_t c = 0; c < count; ++c)
                    sound.channels[c].push_back(
                        static_cast<std::int16_t>(little_endian(bytes, body + i + 2 * c, 2)) / 32768.0);
            return sound;
        }
        pos = body + size + (size & 1);
    }
    sound.problem = "no format or no data";
    return sound;
}

// One second-order section, run over a whole signal.
struct Biquad {
    double b0, b1, b2, a1, a2;
    std::vector<double> run(const std::vector<double>& x) const {
        std::vector<double> y(x.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            y[i] = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x[i], y2 = y1, y1 = y[i];
        }
        return y;
    }
};

// The K-weighting of BS.1770 at any sample rate: the head's high shelf (+4 dB above about
// 1.7 kHz) and the RLB high-pass (about 38 Hz), both from their analogue prototypes, which
// at 48 kHz give the very coefficients the recommendation tabulates.
struct KWeighting {
    Biquad shelf, rlb;
};

KWeighting k_weighting(int rate) {
    double k = std::tan(kPi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / rate), q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    return {shelf, Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
}

// The loudest momentary loudness (LUFS): the K-weighted energy of the channels summed over
// every 400 ms window; a sound shorter than the window is measured as if silence followed.
double max_momentary_lufs(const PcmSound& sound) {
    const std::size_t window = static_cast<std::size_t>(0.4 * sound.rate);
    std::vector<double> energy;
    for (const std::vector<double>& channel : sound.channels) {
        const KWeighting weighting = k_weighting(sound.rate);
        const std::vector<double> k = weighting.rlb.run(weighting.shelf.run(channel));
        energy.resize(k.size(), 0.0);
        for (std::size_t i = 0; i < k.size(); ++i) energy[i] += k[i] * k[i];
    }
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        sum += energy[i];
        if (i >= window) sum -= energy[i - window];
        loudest = std::max(loudest, sum);
    }
    return -0.691 + 10 * std::log10(std::max(loudest / static_cast<double>(window), 1e-20));
}

// An in-place radix-2 FFT; the length is a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The share of a sound's energy above `hz`, from the spectrum of the whole sound.
double share_above(const PcmSound& sound, double hz) {
    double above = 0, all = 0;
    for (const std::vector<double>& channel : sound.channels) {
        std::size_t n = 1;
        while (n < channel.size()) n <<= 1;
        std::vector<std::complex<double>> spectrum(channel.begin(), channel.end());
        spectrum.resize(n);
        fft(spectrum);
        for (std::size_t k = 0; k < n; ++k) {
            const double f = static_cast<double>(std::min(k, n - k)) * sound.rate / static_cast<double>(n);
            const double e = std::norm(spectrum[k]);
            all += e;
            if (f > hz) above += e;
        }
    }
    return all > 0 ? above / all : 0;
}

PcmSound tone(int rate, double seconds, double hz, double amplitude) {
    PcmSound sound{"", rate, {std::vector<double>(static_cast<std::size_t>(seconds * rate))}};
    for (std::size_t i = 0; i < sound.channels[0].size(); ++i)
        sound.channels[0][i] = amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / rate);
    return sound;
}

// The meter itself: at 48 kHz its filters are the recommendation's table; at the game's
// rate a full-scale 997 Hz sine reads -3.01 LUFS as the recommendation calibrates it, a bass
// tone reads quieter and a treble tone louder than one of the same level in the middle, and
// the share above 200 Hz tells a hum from a whistle.
TEST(LoudnessMeter, HasTheRecommendationsFilters) {
    const KWeighting k = k_weighting(48000);
    const double table[][5] = {{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
                               {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621}};
    const Biquad* filters[] = {&k.shelf, &k.rlb};
    for (int f = 0; f < 2; ++f) {
        const Biquad& b = *filters[f];
        const double got[] = {b.b0, b.b1, b.b2, b.a1, b.a2};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(got[i], table[f][i], 1e-8) << "filter " << f << " coefficient " << i;
    }
}

TEST(LoudnessMeter, ReadsTonesAsTheRecommendationDoes) {
    for (const int rate : {48000, 22050}) {
        const double middle = max_momentary_lufs(tone(rate, 1.0, 997, 1.0));
        EXPECT_NEAR(middle, -3.01, 0.05) << rate;
        EXPECT_NEAR(max_momentary_lufs(tone(rate, 1.0, 997, 0.1)), -23.01, 0.05) << rate;
        EXPECT_LT(max_momentary_lufs(tone(rate, 1.0, 50, 1.0)), middle - 3) << rate << ": the bass is cut";
        EXPECT_GT(max_momentary_lufs(tone(rate, 1.0, 4000, 1.0)), middle + 3) << rate << ": the treble is lifted";
        // A fifth of a second of tone: the window holds it all and as much silence.
        EXPECT_NEAR(max_momentary_lufs(tone(rate, 0.2, 997, 1.0)), -6.02, 0.1) << rate << ": a short sound";
        EXPECT_LT(share_above(tone(rate, 1.0, 50, 1.0), 200), 0.01) << rate;
        EXPECT_GT(share_above(tone(rate, 1.0, 1000, 1.0), 200), 0.99) << rate;
    }
}

class SoundsAsBuilt : public ::testing::Test {
protected:
    // Every wave file the synthesiser writes, run as the build runs it: the effects, and
    // the background loops (named "ambience-...").
    static void SetUpTestSuite() {
        TempDir dir;
        const Result run_result = run(SYNTH_EXE, {dir.path().string()});
        ASSERT_EQ(run_result.status, 0) << run_result.errors;
        sounds_ = new std::map<std::string, PcmSound>;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
            if (entry.path().extension() == ".wav")
                (*sounds_)[entry.path().filename().string()] = read_pcm(read_file(entry.path()));
    }
    static void TearDownTestSuite() { delete sounds_; }
    static bool is_loop(const std::string& name) { return name.rfind("ambience-", 0) == 0; }

    static std::map<std::string, PcmSound>* sounds_;
};
std::map<std::string, PcmSound>* SoundsAsBuilt::sounds_ = nullptr;

TEST_F(SoundsAsBuilt, EveryEffectIsWithinThreeLoudnessUnitsOfTheOthers) {
    ASSERT_NE(sounds_, nullptr);
    std::map<double, std::string> by_loudness;
    for (const auto& [name, sound] : *sounds_) {
        ASSERT_EQ(sound.problem, "") << name;
        if (!is_loop(name)) by_loudness.emplace(max_momentary_lufs(sound), name);
    }
    ASSERT_GE(by_loudness.size(), 6u) << "the game's six effects";
    std::string table;
    for (const auto& [lufs, name] : by_loudness) table += "  " + name + " " + std::to_string(lufs) + " LUFS\n";
    const auto& [quietest, quiet_name] = *by_loudness.begin();
    const auto& [loudest, loud_name] = *by_loudness.rbegin();
    EXPECT_LE(loudest - quietest, 3.0) << loud_name << " is " << loudest - quietest << " LU louder than " << quiet_name
                                       << "\n"
                                       << table;
}

TEST_F(SoundsAsBuilt, EverySoundHasAThirdOfItsEnergyWhereSmallSpeakersPlay) {
    ASSERT_NE(sounds_, nullptr);
    int loops = 0;
    for (const auto& [name, sound] : *sounds_) {
        ASSERT_EQ(sound.problem, "") << name;
        loops += is_loop(name);
        EXPECT_GE(share_above(sound, 200), 0.30) << name << ": mostly below 200 Hz, silence on a laptop";
    }
    EXPECT_GE(loops, 3) << "the pub's, the forest's and the factory's loops";
}

}  // namespace
