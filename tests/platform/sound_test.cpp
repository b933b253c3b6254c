// Sounds through SDL2_mixer on a dummy audio device: one channel, the
// built-in beep for a missing file, and silence without any device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl_platform.h"

namespace {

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
    host.playSound("../data/sounds/buy.wav");
    EXPECT_EQ(Mix_GetChunk(0), beep) << "a path is never followed: the default beep plays";
    host.playSound("buy.wav");
    EXPECT_EQ(Mix_GetChunk(0), buy) << "a sound is read from disk once";
}

TEST(Sound, NoAudioDeviceMeansSilence) {
    DummyDrivers drivers("no-such-driver");
    platform::SdlPlatform host(TROVANKA_DATA_DIR);
    host.playSound("buy.wav");
    host.playSound("nothing-here.wav");
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO) && Mix_QuerySpec(nullptr, nullptr, nullptr));
}

}  // namespace
