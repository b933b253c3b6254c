// Where the game finds its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/paths.h"

namespace fs = std::filesystem;

// `soundPath` returns a bare name as it stands when it exists in the working directory. Otherwise
// it returns `data/sounds/name`, even for a missing file.
TEST(Paths, SoundsComeFromTheWorkingDirectoryThenTheDataFolder) {
    fs::path root = fs::temp_directory_path() / "trovanka-paths-test";
    fs::remove_all(root);
    fs::create_directories(root / "data" / "sounds");
    fs::create_directories(root / "cwd");
    std::ofstream(root / "data" / "sounds" / "buy.wav") << "x";
    std::ofstream(root / "cwd" / "door.wav") << "x";
    fs::path old = fs::current_path();
    // The working directory is process-wide; the checks use `EXPECT`, not `ASSERT`, so the restore
    // below still runs when one fails.
    fs::current_path(root / "cwd");
    const fs::path data = root / "data";
    EXPECT_EQ(platform::soundPath(data, "door.wav"), fs::path("door.wav")) << "the working directory wins";
    EXPECT_EQ(platform::soundPath(data, "buy.wav"), data / "sounds" / "buy.wav");
    EXPECT_EQ(platform::soundPath(data, "stab.wav"), data / "sounds" / "stab.wav") << "missing: the caller falls back";
    // Only bare names: nothing outside the two folders is ever read.
    for (const char* name : {"../data/sounds/buy.wav", "/etc/passwd", "sounds/buy.wav", ""})
        EXPECT_TRUE(platform::soundPath(data, name).empty()) << name;
    fs::current_path(old);
    fs::remove_all(root);
}

TEST(Paths, PicturesResolveToTheirBakedKind) {
    fs::path data = fs::temp_directory_path() / "trovanka-pictures-test";
    fs::remove_all(data);
    fs::create_directories(data / "pictures");
    std::ofstream(data / "pictures" / platform::pathFromUtf8("klíče.bmp")) << "x";
    std::ofstream(data / "pictures" / "mapa.jpg") << "x";
    // Only a base name is passed; the result names the file actually present, whatever its
    // extension.
    EXPECT_EQ(platform::picturePath(data, "klíče"), data / "pictures" / platform::pathFromUtf8("klíče.bmp"));
    EXPECT_EQ(platform::picturePath(data, "mapa"), data / "pictures" / "mapa.jpg");
    fs::remove_all(data);
}
