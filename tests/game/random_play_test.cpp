// Random play: a reckless player who clicks, drags, types rubbish and abuses
// the testing aids, choosing each move from what the game shows. After every
// move the game's rules must hold, and replaying the same moves must give the
// same game. `scripts/fuzz MINUTES` runs it for longer.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <streambuf>

#include "session.h"

using nlohmann::json;

namespace {

// A script whose next line is written only when the runner asks for it, so
// each move can depend on the state the last one left.
class LiveScript : public std::streambuf {
public:
    explicit LiveScript(std::function<std::optional<std::string>()> next) : next_(std::move(next)) {}

protected:
    int underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        auto line = next_();
        if (!line) return traits_type::eof();
        line_ = *line + "\n";
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::function<std::optional<std::string>()> next_;
    std::string line_;
};

std::string hostileText(std::mt19937& rng) {
    switch (rng() % 9) {
        case 0: return "\xff\xfe\xc0\xaf\xed\xa0\x80";                // broken and overlong UTF-8
        case 1: return std::string("\x01\x02\x1b[31m\x7f\t", 7) + "9";  // control characters
        case 2: return std::string(1 << 20, '7');                      // a 1 MB line
        case 3: return "\xf0\x9f\x98\x80\xf0\x9f\x8e\x89 volám";         // emoji
        case 4: return "\xe2\x80\x8f\xe2\x80\xae" "1234";              // right-to-left marks
        case 5: return std::to_string(static_cast<int>(rng() % 20000) - 10000);
        case 6: return "";
        case 7: {
            std::string bytes;
            for (int i = rng() % 64; i > 0; --i) {
                char c = static_cast<char>(rng() % 256);
                if (c != '\n' && c != '\r') bytes += c;
            }
            return bytes;
        }
        default: return "0" + std::to_string(rng() % 10000);
    }
}

// One game played by random moves until the step budget, an error or the end.
class RandomPlayer {
public:
    RandomPlayer(std::uint32_t seed, int budget) : rng_(seed), budget_(budget) {
        for (const forms::Control* c : session_.game.hra2.children())
            if (c->kind() == forms::Control::Kind::PictureBox && c != &session_.game.strip.inventory)
                places_.insert(c->name());
        for (forms::PictureBox* item : session_.game.items.all()) itemNames_.push_back(item->name());
    }

    // Plays; returns the number of moves made.
    int play(std::set<std::string>& narrations) {
        LiveScript script([this] { return next(); });
        std::istream in(&script);
        status_ = session_.runner.run(in, session_.err);
        if (status_ == 1) {
            const std::string e = session_.err.str();
            EXPECT_EQ(e.rfind("error: line ", 0), 0u) << e << context();
            EXPECT_EQ(e.find('\n'), e.size() - 1) << "one line: " << e;
        }
        EXPECT_TRUE(status_ == 0 || status_ == 1) << context();
        replay();
        narrations.insert(seen_.begin(), seen_.end());
        return moves_;
    }

private:
    std::optional<std::string> next() {
        // Every move is followed by a dump, whose output is checked before
        // the next move is chosen from it.
        if (dumpPending_) {
            check();
            dumpPending_ = false;
        } else if (movedLast_) {
            movedLast_ = false;
            dumpPending_ = true;
            return record("dump");
        }
        if (moves_ >= budget_ || ::testing::Test::HasFailure()) return std::nullopt;
        ++moves_;
        movedLast_ = true;
        lastMove_ = record(move());
        return lastMove_;
    }

    std::string record(std::string line) {
        transcript_ += line + "\n";
        return line;
    }

    std::string pick(const std::vector<std::string>& from) { return from[rng_() % from.size()]; }
    std::string pixel(int limit) { return std::to_string(static_cast<int>(rng_() % (limit + 40)) - 20); }

    std::string move() {
        std::vector<std::string> visible, owned;
        // Mostly things a player would aim at; now and then anything shown.
        static const std::set<std::string> background{"text", "Line1", "Picture2", "inventory", "inv", "Label2"};
        bool careless = rng_() % 30 == 0;
        for (const auto& v : state_["visible"])
            if (careless || !background.count(v)) visible.push_back(v);
        for (const auto& v : state_["items"]) owned.push_back(v);
        if (!state_["messageBox"].is_null() && rng_() % 4 != 0) return "ok";
        if (visible.empty()) return "wait 100";
        switch (rng_() % 20) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6:
                return "click " + (owned.empty() || rng_() % 3 ? pick(visible) : pick(owned));
            case 7: case 8: case 9: case 10:
                if (owned.empty()) return "click " + pick(visible);
                return "drop " + pick(owned) + " " + pick(visible);
            case 11: return "move " + pixel(800) + " " + pixel(600);
            case 12: return (rng_() % 2 ? "press " : "release ") + pixel(800) + " " + pixel(600);
            case 13:
                if (std::find(visible.begin(), visible.end(), "číslotelefon") == visible.end() && !careless)
                    return "click " + pick(visible);
                return "type číslotelefon " + hostileText(rng_);
            case 14: return "wait " + std::to_string(rng_() % 3 ? 100 : rng_() % 5000);
            case 15: return "set " + pick({"knifefound", "shirtdirty", "witnessescaped", "customergone",
                                           "cigarettesbought", "pindecoded", "edasearched"}) +
                            " " + std::to_string(rng_() % 2);
            case 16: return (rng_() % 2 ? "show " : "hide ") + pick(itemNames_);
            case 17: return "get " + pick(visible);
            case 18: return "click " + (careless ? pick(itemNames_) : pick(visible));  // maybe not owned
            default: return "move " + pixel(800) + " " + pixel(100);
        }
    }

    // The rules every state must keep.
    void check() {
        const std::string printed = session_.out.str();
        std::size_t end = printed.find_last_not_of('\n');
        std::size_t start = printed.rfind('\n', end);
        state_ = json::parse(printed.substr(start == std::string::npos ? 0 : start + 1));
        const json& d = state_;
        seen_.insert(d["narration"].get<std::string>());
        EXPECT_GE(d["money"].get<long long>(), 0) << context();
        EXPECT_FALSE(d["narration"].get<std::string>().empty()) << context();
        int row = d["row"];
        EXPECT_TRUE(row >= core::Strip::kRowEnd && row <= core::Strip::kRowStart) << row << context();
        std::set<std::string> items;
        for (const auto& i : d["items"]) EXPECT_TRUE(items.insert(i).second) << i << context();
        int places = 0;
        for (const auto& v : d["visible"]) places += places_.count(v);
        EXPECT_LE(places, 1) << "one place or screen at a time" << context();
        if (lastMove_.starts_with("wait ") && std::stoll(lastMove_.substr(5)) >= 100)
            EXPECT_EQ(d["prachy"], std::to_string(d["money"].get<long long>())) << context();
    }

    // The same moves in a new game give the same game, line for line.
    void replay() {
        Session again;
        std::istringstream in(transcript_);
        int status = again.runner.run(in, again.err);
        EXPECT_EQ(status, status_) << context();
        EXPECT_EQ(again.out.str(), session_.out.str()) << "a replay differs" << context();
        EXPECT_EQ(again.err.str(), session_.err.str()) << context();
    }

    std::string context() const {
        std::size_t from = transcript_.size();
        for (int lines = 0; lines < 24 && from > 0; ++lines) from = transcript_.rfind('\n', from - 2) + 1;
        std::string tail = transcript_.substr(from);
        for (auto& c : tail)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\n') c = '?';
        if (tail.size() > 4000) tail = tail.substr(0, 4000) + "…";
        return "\nthe last moves:\n" + tail;
    }

    Session session_;
    std::mt19937 rng_;
    int budget_;
    int moves_ = 0;
    int status_ = 0;
    bool movedLast_ = true;  // the first line is a dump, to choose the first move from
    bool dumpPending_ = false;
    json state_ = json::object({{"visible", json::array()}, {"items", json::array()}, {"messageBox", nullptr}});
    std::string lastMove_, transcript_;
    std::set<std::string> places_;
    std::vector<std::string> itemNames_;
    std::set<std::string> seen_;
};

struct Tally {
    long long moves = 0, games = 0;
    std::set<std::string> narrations;  // how much of the game the moves reached
    void report(const char* what) const {
        std::printf("random play (%s): %lld moves in %lld games, %zu different narrations\n", what, moves, games,
                    narrations.size());
    }
};

// Plays games from `seed` on until `moves` moves are made.
void playFrom(std::uint32_t seed, int moves, Tally& tally) {
    int made = 0;
    for (std::uint32_t game = 0; made < moves && !::testing::Test::HasFailure(); ++game, ++tally.games)
        made += RandomPlayer(seed * 7919u + game, moves - made).play(tally.narrations);
    tally.moves += made;
}

}  // namespace

TEST(RandomPlay, RulesHoldAndReplaysMatch) {
    Tally tally;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        playFrom(seed, 750, tally);
        ASSERT_FALSE(HasFailure()) << "seed " << seed;
    }
    tally.report("fixed seeds");
}

// Runs only when TROVANKA_RANDOM_PLAY_MINUTES is set (scripts/fuzz).
TEST(RandomPlay, ForAsLongAsAsked) {
    const char* minutes = std::getenv("TROVANKA_RANDOM_PLAY_MINUTES");
    if (!minutes) GTEST_SKIP() << "set TROVANKA_RANDOM_PLAY_MINUTES to play for longer";
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::ratio<60>>(std::atof(minutes));
    Tally tally;
    for (std::uint32_t seed = 1000; std::chrono::steady_clock::now() < until && !HasFailure(); ++seed)
        playFrom(seed, 2000, tally);
    tally.report("long run");
}
