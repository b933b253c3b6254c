// Every walkthrough played with a save after every line and the rest of it
// played on in a new game loaded from that save: each line must look and
// dump the same as in a game never saved, and the story must end the same.
#include <gtest/gtest.h>

#include "saved_world.h"
#include "walkthroughs.h"

using nlohmann::json;

namespace {

struct Seen {
    json state;
    std::string picture;  // the screenshot's PNG bytes
};

struct Played {
    int status = 0;
    std::string out, err;
    std::vector<Seen> lines;  // after every line outside a message box
};

// Screenshots are compared under the first seed; the other seeds compare the
// state only, which keeps the test quick.
Seen look(SavedWorld& w, platform::ScriptRunner& runner, const std::filesystem::path& shot, bool picture) {
    if (!picture) return {runner.observe(), {}};
    w.host.screenshot(w.desktop, shot, false);
    return {runner.observe(), fileText(shot)};
}

bool saveable(SavedWorld& w) { return !w.saves.busy(); }

// The walkthrough as it is, looked at after every line.
Played reference(const std::filesystem::path& script, std::uint32_t seed, const TempFolder& folder, bool pictures) {
    SavedWorld w(folder.path, seed);
    std::ostringstream out, err;
    platform::ScriptRunner runner{w.host, w.desktop, w.hooks, out};
    Played p;
    runner.afterLine = [&] {
        if (saveable(w)) p.lines.push_back(look(w, runner, folder.path / "shot.png", pictures));
    };
    w.startUp.Form1.show();
    std::ifstream in(script);
    p.status = runner.run(in, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

// The same walkthrough, saved after every line and continued in a new game.
Played chained(const std::filesystem::path& script, std::uint32_t seed, const TempFolder& folder, bool pictures) {
    auto world = std::make_unique<SavedWorld>(folder.path, seed);
    std::ostringstream out, err;
    platform::ScriptRunner runner{world->host, world->desktop, world->hooks, out};
    Played p;
    int line = 0;
    runner.afterLine = [&] {
        ++line;
        if (!saveable(*world)) return;
        json before = runner.observe();
        world->saves.save("chain");
        // Another seed: the numbers must come from the save.
        auto next = std::make_unique<SavedWorld>(folder.path, seed + 1000);
        next->saves.load("chain");
        for (const std::string& sound : world->host.takeSounds()) next->host.playSound(sound);
        runner.rebind(next->host, next->desktop, next->hooks);
        world = std::move(next);
        Seen after = look(*world, runner, folder.path / "after.png", pictures);
        EXPECT_EQ(after.state, before) << script.filename() << " seed " << seed << " step " << line;
        p.lines.push_back(std::move(after));
    };
    world->startUp.Form1.show();
    std::ifstream in(script);
    p.status = runner.run(in, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

class SavedWalkthrough : public testing::TestWithParam<std::string> {};

TEST_P(SavedWalkthrough, EveryLineSavedAndLoadedIntoANewGamePlaysOnTheSame) {
    const auto script = kWalkthroughs / GetParam();
    for (std::uint32_t seed : kSeeds) {
        TempFolder folder;
        const bool pictures = seed == kSeeds[0];
        Played plain = reference(script, seed, folder, pictures);
        ASSERT_EQ(plain.status, 0) << plain.err;
        Played saved = chained(script, seed, folder, pictures);
        EXPECT_EQ(saved.status, 0) << saved.err;
        EXPECT_EQ(saved.out, plain.out) << "the walkthrough ends differently after saving, seed " << seed;
        EXPECT_NE(plain.out.find("\"ended\":true"), std::string::npos);
        ASSERT_EQ(saved.lines.size(), plain.lines.size());
        for (std::size_t i = 0; i < plain.lines.size(); ++i) {
            EXPECT_EQ(saved.lines[i].state, plain.lines[i].state) << "seed " << seed << " step " << i;
            EXPECT_TRUE(saved.lines[i].picture == plain.lines[i].picture) << "seed " << seed << " step " << i;
        }
    }
}

std::vector<std::string> walkthroughs() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(kWalkthroughs, ec))
        if (e.path().extension() == ".script") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // Run from elsewhere than the tests' folder: one case that says so.
    if (names.empty()) names.push_back("missing walkthroughs folder");
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, SavedWalkthrough, testing::ValuesIn(walkthroughs()), testName);

}  // namespace
