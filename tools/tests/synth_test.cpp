// The sound synthesiser: six valid, short, audible, distinct and reproducible wave files at
// one loudness, and three quiet background loops that repeat without a click.

#include "support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace fs = std::filesystem;
using namespace tools_test;

namespace {

constexpr double full_scale = 32767.0;

std::uint32_t u32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
    return v;
}
std::uint16_t u16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s.at(at)) |
                                      (static_cast<unsigned char>(s.at(at + 1)) << 8));
}

struct Wave {
    std::string problem;  // empty when the file is a valid 16-bit mono 22050 Hz PCM WAV
    std::vector<std::int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / 22050; }
};

// Reads a RIFF/WAVE file chunk by chunk, checking what the game's audio expects.
Wave read_wave(const std::string& bytes) {
    Wave w;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        w.problem = "not RIFF/WAVE";
        return w;
    }
    if (u32(bytes, 4) != bytes.size() - 8) {
        w.problem = "RIFF size does not match the file";
        return w;
    }
    bool format_seen = false;
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const std::string id = bytes.substr(pos, 4);
        const std::uint32_t size = u32(bytes, pos + 4);
        const std::size_t body = pos + 8;
        if (body + size > bytes.size()) {
            w.problem = id + " chunk runs past the end";
            return w;
        }
        if (id == "fmt ") {
            if (size < 16 || u16(bytes, body) != 1 || u16(bytes, body + 2) != 1 || u32(bytes, body + 4) != 22050 ||
                u32(bytes, body + 8) != 44100 || u16(bytes, body + 12) != 2 || u16(bytes, body + 14) != 16) {
                w.problem = "format is not PCM, mono, 22050 Hz, 16 bits";
                return w;
            }
            format_seen = true;
        } else if (id == "data") {
            if (!format_seen || size % 2 != 0) {
                w.problem = "bad data chunk";
                return w;
            }
            for (std::size_t i = 0; i < size; i += 2) w.samples.push_back(static_cast<std::int16_t>(u16(bytes, body + i)));
            return w;
        }
        pos = body + size + (size & 1);
    }
    w.problem = "no data chunk";
    return w;
}

double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

int peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
    return p;
}

// Share of the energy below `hz`: a steep two-pole low-pass run twice over the signal.
double low_share(const std::vector<std::int16_t>& s, double hz) {
    const double w = 2 * 3.14159265358979 * hz / 22050, cw = std::cos(w), alpha = std::sin(w) / (2 * 0.7071);
    const double a0 = 1 + alpha, b0 = (1 - cw) / 2 / a0, b1 = (1 - cw) / a0, a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
    std::vector<double> x(s.begin(), s.end());
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
    double low = 0, all = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        low += x[i] * x[i];
        all += static_cast<double>(s[i]) * s[i];
    }
    return all > 0 ? low / all : 0;
}

// Sign changes per second: a rough measure of how high or bright a sound is.
double crossings_per_second(const std::vector<std::int16_t>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n / (static_cast<double>(s.size()) / 22050);
}

const char* const names[] = {"buy.wav", "stab.wav", "door.wav", "compstart.wav", "uvod.wav", "introhit.wav"};

class Synth : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        run_ = new Result(run(SYNTH_EXE, {(dir_->path() / "sounds").string()}));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete dir_;
    }
    static std::string bytes(const std::string& name) { return read_file(dir_->path() / "sounds" / name); }
    static Wave wave(const std::string& name) { return read_wave(bytes(name)); }

    static TempDir* dir_;
    static Result* run_;
};
TempDir* Synth::dir_ = nullptr;
Result* Synth::run_ = nullptr;

TEST_F(Synth, WritesSixDistinctFiles) {
    ASSERT_EQ(run_->status, 0) << run_->errors;
    std::map<std::string, std::string> seen;  // contents -> name
    for (const char* name : names) {
        const std::string b = bytes(name);
        ASSERT_FALSE(b.empty()) << name << " missing";
        const auto [it, fresh] = seen.emplace(b, name);
        EXPECT_TRUE(fresh) << name << " is the same as " << it->second;
    }
}

TEST_F(Synth, WritesTheSameBytesEveryTime) {
    TempDir again;
    ASSERT_EQ(run(SYNTH_EXE, {again.path().string()}).status, 0);
    for (const char* name : names) EXPECT_EQ(read_file(again.path() / name), bytes(name)) << name;
}

// What every sound must be, and how long each one is meant to last.
struct Expected {
    const char* name;
    double shortest, longest;  // seconds
};

void PrintTo(const Expected& e, std::ostream* out) { *out << e.name; }

class EachSound : public Synth, public ::testing::WithParamInterface<Expected> {};

TEST_P(EachSound, IsShortCleanAndAudible) {
    const Wave w = wave(GetParam().name);
    ASSERT_EQ(w.problem, "");
    const std::vector<std::int16_t>& s = w.samples;
    EXPECT_LT(w.seconds(), 2.0);
    EXPECT_GE(w.seconds(), GetParam().shortest);
    EXPECT_LE(w.seconds(), GetParam().longest);

    EXPECT_GT(rms(s), 0.05 * full_scale) << "too quiet";
    const int loudest = peak(s, 0, s.size());
    EXPECT_GT(loudest, 0.5 * full_scale);
    std::size_t pinned = 0;
    for (std::int16_t v : s) pinned += std::abs(static_cast<int>(v)) >= 32767;
    EXPECT_LT(pinned, s.size() / 1000) << "clipped";

    // Starts and ends at rest: no click when it begins or stops.
    EXPECT_LE(std::abs(s.front()), 64);
    EXPECT_LE(std::abs(s.back()), 64);
    EXPECT_LT(peak(s, s.size() - 22, s.size()), 0.05 * loudest) << "cut off in the last millisecond";
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachSound,
                         ::testing::Values(Expected{"buy.wav", 0.8, 1.6}, Expected{"stab.wav", 0.4, 1.0},
                                           Expected{"door.wav", 1.0, 1.9}, Expected{"compstart.wav", 1.1, 1.35},
                                           Expected{"uvod.wav", 1.6, 1.95}, Expected{"introhit.wav", 0.3, 1.0}),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                             const std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(Synth, BellIsBrightAndTheHitsAreLow) {
    const Wave buy = wave("buy.wav"), hit = wave("introhit.wav"), sting = wave("uvod.wav");
    ASSERT_EQ(buy.problem + hit.problem + sting.problem, "");
    // The register's bell rings above 1 kHz; the hit and the brass stab live low down.
    EXPECT_GT(crossings_per_second(buy.samples), 2000);
    EXPECT_LT(low_share(buy.samples, 400), 0.2);
    EXPECT_GT(low_share(hit.samples, 300), 0.6);
    EXPECT_GT(low_share(sting.samples, 400), 0.5);
}

// The loudest 400 ms of a sound, as its RMS level in dB of full scale.
double loudness_db(const std::vector<std::int16_t>& s) {
    const std::size_t window = 22050 * 4 / 10;
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return 10 * std::log10(loudest / (full_scale * full_scale));
}

TEST_F(Synth, EveryEffectIsEquallyLoud) {
    double quietest = 0, loudest = -200;
    for (const char* name : names) {
        const Wave w = wave(name);
        ASSERT_EQ(w.problem, "") << name;
        const double db = loudness_db(w.samples);
        quietest = std::min(quietest, db);
        loudest = std::max(loudest, db);
    }
    EXPECT_LT(loudest - quietest, 1.0) << "the effects differ by " << loudest - quietest << " dB";
}

TEST_F(Synth, TheBackgroundLoopsAreQuietAndSeamless) {
    double effects = 0;
    for (const char* name : names) effects = std::max(effects, loudness_db(wave(name).samples));
    for (const char* name : {"ambience-pub.wav", "ambience-forest.wav", "ambience-factory.wav"}) {
        const Wave w = wave(name);
        ASSERT_EQ(w.problem, "") << name;
        const std::vector<std::int16_t>& s = w.samples;
        EXPECT_GE(w.seconds(), 4.0) << name << ": too short, the repeat would be heard";
        EXPECT_LT(loudness_db(s), effects - 10) << name << ": not quiet beneath the effects";
        EXPECT_GT(rms(s), 0.005 * full_scale) << name << ": silent";
        // Played over and over, the last sample runs into the first: that step must be no
        // bigger than the steps the sound makes anywhere else, or it clicks.
        int biggest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), biggest) << name;
        // No fade at the seam either: the level around it is the level of the rest.
        const std::vector<std::int16_t> seam(s.end() - 2205, s.end()), middle(s.begin() + s.size() / 2, s.begin() + s.size() / 2 + 2205);
        EXPECT_GT(rms(seam), 0.3 * rms(middle)) << name << ": dips at the seam";
    }
}

}  // namespace

