// Sounds through SDL2_mixer on a dummy audio device: one channel for the
// effects, the built-in beep for a missing file, silence without any device,
// and the background loop of the place on screen on a channel of its own.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/game.h"
#include "forms/desktop.h"
#include "platform/paths.h"
#include "platform/script.h"
#include "platform/sdl_platform.h"

namespace {

// Sets the SDL drivers before any SdlPlatform is built. It overwrites existing values and does not
// restore them.
struct DummyDrivers {
    explicit DummyDrivers(const char* audio) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audio, 1);
    }
};

TEST(Sound, OneChannelAndTheDefaultBeepForAMissingFile) {
    DummyDrivers drivers("dummy");
    platform::SdlPlatform host(TROVANKA_DATA_DIR);
    host.playSound("buy.wav");
    // Mix_GetChunk(0) returns the chunk last played on channel 0, the effects channel. Comparing
    // these pointers shows which sound replaced which.
    Mix_Chunk* buy = Mix_GetChunk(0);
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(Mix_Playing(0));
    host.playSound("door.wav");
    Mix_Chunk* door = Mix_GetChunk(0);
    EXPECT_NE(door, buy) << "the new sound cuts off the one playing";
    host.playSound("nothing-here.wav");
    Mix_Chunk* beep = Mix_GetChunk(0);
    EXPECT_NE(beep, nullptr);
    EXPECT_NE(beep, door);
    EXPECT_TRUE(Mix_Playing(0));
    // Because the name contains separators, it is not loaded. The same beep chunk as before plays,
    // which also shows the beep itself is reused.
    host.playSound("../data/sounds/buy.wav");
    EXPECT_EQ(Mix_GetChunk(0), beep) << "a path is never followed: the default beep plays";
    host.playSound("buy.wav");
    // Getting the first pointer back means buy.wav was cached, not reloaded.
    EXPECT_EQ(Mix_GetChunk(0), buy) << "a sound is read from disk once";
}

TEST(Sound, TheBackgroundLoopFollowsThePlaceOnScreen) {
    DummyDrivers drivers("dummy");
    platform::SdlPlatform host(TROVANKA_DATA_DIR);
    forms::Desktop desktop(host);
    // All three places share one rectangle and start hidden. Only the one shown by each step
    // should pick the loop on channel 1.
    forms::Form window{"window", 12000, 9000, "test"};
    forms::PictureBox pub{"pub", {0, 0, 12000, 7635}, {.visible = false}};
    forms::PictureBox street{"street", {0, 0, 12000, 7635}, {.visible = false}};
    forms::PictureBox cellar{"cellar", {0, 0, 12000, 7635}, {.visible = false}};
    for (forms::PictureBox* place : {&pub, &street, &cellar}) window.add(*place);
    desktop.addForm(window);
    window.show();
    host.ambience(pub, "ambience-pub.wav");
    host.ambience(cellar, "no-such-loop.wav");
    // The first effect opens the audio device, so the later updateAmbience calls have one to play
    // on.
    host.playSound("buy.wav");  // opens the device

    pub.show();
    host.updateAmbience();
    Mix_Chunk* loop = Mix_GetChunk(1);
    ASSERT_TRUE(Mix_Playing(1)) << "the pub's murmur starts when the pub is shown";
    host.playSound("door.wav");
    EXPECT_TRUE(Mix_Playing(1)) << "an effect never cuts the loop off";
    EXPECT_EQ(Mix_GetChunk(1), loop);

    pub.hide();
    street.show();
    host.updateAmbience();
    // Either a stopped channel or a fade-out in progress counts as ending the loop.
    EXPECT_TRUE(!Mix_Playing(1) || Mix_FadingChannel(1) == MIX_FADING_OUT) << "a place without a loop ends it";

    street.hide();
    cellar.show();
    host.updateAmbience();
    // Unlike an effect, a missing loop file falls back to nothing.
    EXPECT_FALSE(Mix_Playing(1)) << "a missing loop is silence, not the default beep over and over";
}

TEST(Sound, EveryBackgroundLoopTheGameNamesIsThere) {
    // Records every loop name the game registers instead of playing it.
    struct Recorder : platform::HeadlessPlatform {
        using HeadlessPlatform::HeadlessPlatform;
        std::vector<std::string> loops;
        void ambience(const forms::Control&, std::string_view loop) override { loops.emplace_back(loop); }
    };
    Recorder host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 1u};
    // The check is only meaningful if constructing the Game registered at least one loop.
    ASSERT_FALSE(host.loops.empty());
    for (const std::string& loop : host.loops)
        EXPECT_TRUE(std::filesystem::is_regular_file(platform::soundPath(TROVANKA_DATA_DIR, loop))) << loop;
}

// An unknown driver name makes opening audio fail. Both calls must simply return, and the mixer
// must end up not open.
TEST(Sound, NoAudioDeviceMeansSilence) {
    DummyDrivers drivers("no-such-driver");
    platform::SdlPlatform host(TROVANKA_DATA_DIR);
    host.playSound("buy.wav");
    host.playSound("nothing-here.wav");
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO) && Mix_QuerySpec(nullptr, nullptr, nullptr));
}

}  // namespace
