// Where the game finds its data and fonts, in the build folder and installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {
// A fixed folder under the temporary directory, emptied when made and removed when the test ends,
// so leftovers of an earlier run cannot decide a result.
struct TempTree {
    fs::path root = fs::temp_directory_path() / "trovanka-install-paths-test";
    TempTree() {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~TempTree() { fs::remove_all(root); }
};
}  // namespace

// `dataDirFor` takes the executable's folder. `data` beside it comes first; otherwise it returns
// `share/games/trovanka2` next to that folder, even when that folder does not exist.
TEST(InstallPaths, DataBesideTheExecutableWinsElseTheInstalledFolder) {
    TempTree t;
    const fs::path games = t.root / "games", installed = t.root / "share" / "games" / "trovanka2";
    fs::create_directories(games);
    fs::create_directories(installed);
    EXPECT_EQ(platform::dataDirFor(games), installed) << "installed: found relative to the executable";
    fs::create_directories(games / "data");
    EXPECT_EQ(platform::dataDirFor(games), games / "data") << "a build folder keeps its own data";
    fs::remove_all(t.root / "share");
    fs::remove_all(games / "data");
    EXPECT_EQ(platform::dataDirFor(games), installed)
        << "with neither, the installed folder is named, so the start-up error names a player's file";
}

// With no copies in `data/fonts`, every bold and italic combination, and the script face, must
// resolve to an existing system font. This needs those font packages on the test machine.
TEST(InstallPaths, FontsComeFromTheDataFolderElseTheSystem) {
    TempTree t;
    const fs::path data = t.root / "data";
    fs::create_directories(data / "fonts");
    // Without copies the system's font packages are used; scripts/deps installs them.
    for (bool bold : {false, true})
        for (bool italic : {false, true}) {
            fs::path system = platform::fontPath(data, bold, italic);
            EXPECT_TRUE(fs::is_regular_file(system)) << system;
            EXPECT_NE(system.parent_path(), data / "fonts");
        }
    const fs::path script = platform::scriptFontPath(data);
    EXPECT_TRUE(fs::is_regular_file(script)) << script;

    // A copy in the data folder wins, face by face.
    const fs::path bold = platform::fontPath(data, true, false);
    // A one-byte file with the system face's file name is enough: only its presence in the data
    // folder is looked at.
    std::ofstream(data / "fonts" / bold.filename()) << "x";
    std::ofstream(data / "fonts" / script.filename()) << "x";
    EXPECT_EQ(platform::fontPath(data, true, false), data / "fonts" / bold.filename());
    EXPECT_EQ(platform::scriptFontPath(data), data / "fonts" / script.filename());
    // The regular face has no copy, so it still comes from the system: copies win face by face.
    EXPECT_NE(platform::fontPath(data, false, false).parent_path(), data / "fonts");
}
