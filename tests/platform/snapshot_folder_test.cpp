// Where F12 puts its screenshots, found as the desktop's own tool finds the
// pictures folder, and how the notice shows it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/snapshot.h"

namespace fs = std::filesystem;

#ifndef _WIN32
// The freedesktop.org folders and a POSIX home; Windows has its known folder.
namespace {
// Sets the variables for one case and puts the old ones back after it.
class Environment {
public:
    // Before it sets or unsets each variable, it records that variable's current value. A nullopt
    // value unsets the variable rather than setting it to an empty string.
    explicit Environment(const std::map<std::string, std::optional<std::string>>& vars) {
        for (const auto& [name, value] : vars) {
            const char* old = std::getenv(name.c_str());
            // getenv gives null for an unset variable, so the old value is kept as nullopt. The
            // destructor then unsets it again instead of leaving it set to something.
            old_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    // Puts back every variable the constructor touched. A variable that was unset before the case
    // is unset again, so later cases and tests see the outer environment.
    ~Environment() {
        for (const auto& [name, value] : old_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    // Maps each touched name to its value before the case, or to nullopt if it was unset. Each
    // name appears once because these are map keys.
    std::map<std::string, std::optional<std::string>> old_;
};
}  // namespace

TEST(Snapshot, ThePicturesFolderComesFromTheEnvironmentThenUserDirsThenHome) {
    // The process id in the name keeps parallel test runs apart. remove_all clears anything an
    // earlier run with the same id left behind.
    const fs::path root = fs::temp_directory_path() / ("trovanka-pictures-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path home = root / "home", config = root / "config";
    fs::create_directories(home / ".config");
    fs::create_directories(config);
    auto userDirs = [](const fs::path& folder, const std::string& text) { std::ofstream(folder / "user-dirs.dirs") << text; };
    // The comment line and the desktop entry must both be passed over. The pictures entry begins
    // with $HOME, so its expected result is home / "Obrázky".
    userDirs(home / ".config", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Plocha\"\n"
                               "XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n");
    // The leading spaces test that indentation before the key is accepted. Its absolute value
    // "/srv/shots" is expected only when XDG_CONFIG_HOME points at this folder.
    userDirs(config, "  XDG_PICTURES_DIR=\"/srv/shots\"\n");
    using V = std::optional<std::string>;
    // A nullopt variable is unset for that case. expected is the folder picturesFolder must
    // return.
    struct Case {
        const char* what;
        V pictures, configHome, homeVar;
        fs::path expected;
    } cases[] = {
        {"the environment first", "/pics", config.string(), home.string(), "/pics"},
        {"then user-dirs.dirs in ~/.config, $HOME expanded", std::nullopt, std::nullopt, home.string(), home / "Obrázky"},
        {"a relative variable is not a folder", "pics", std::nullopt, home.string(), home / "Obrázky"},
        {"user-dirs.dirs in XDG_CONFIG_HOME", std::nullopt, config.string(), home.string(), "/srv/shots"},
        {"a relative XDG_CONFIG_HOME is ignored", std::nullopt, "config", home.string(), home / "Obrázky"},
        {"the home folder without user-dirs.dirs", std::nullopt, (root / "none").string(), home.string(), home},
    };
    // Each case gets a fresh Environment, restored at the end of the iteration. In the last case
    // XDG_CONFIG_HOME names root/none, which has no user-dirs.dirs. The result is then plain home,
    // not home/Obrázky, so ~/.config is not consulted once XDG_CONFIG_HOME is absolute.
    for (const Case& c : cases) {
        Environment env({{"XDG_PICTURES_DIR", c.pictures}, {"XDG_CONFIG_HOME", c.configHome}, {"HOME", c.homeVar}});
        platform::PicturesFolder found = platform::picturesFolder();
        EXPECT_EQ(found.folder, c.expected) << c.what;
        // Whenever a folder is found, problem stays empty.
        EXPECT_EQ(found.problem, "") << c.what;
    }
    // "$HOME/" alone is the home folder; a value that is neither $HOME nor absolute is skipped.
    userDirs(config, "XDG_PICTURES_DIR=\"$HOME/\"\n");
    {
        // V{} unsets XDG_PICTURES_DIR, so the config folder's "$HOME/" entry decides. It must
        // resolve to home itself.
        Environment env({{"XDG_PICTURES_DIR", V{}}, {"XDG_CONFIG_HOME", config.string()}, {"HOME", home.string()}});
        EXPECT_EQ(platform::picturesFolder().folder, home);
    }
    // A relative entry is skipped. The expected result is home, not the ~/.config file's
    // home/Obrázky.
    userDirs(config, "XDG_PICTURES_DIR=\"Pictures\"\n");
    {
        Environment env({{"XDG_PICTURES_DIR", V{}}, {"XDG_CONFIG_HOME", config.string()}, {"HOME", home.string()}});
        EXPECT_EQ(platform::picturesFolder().folder, home);
    }
    // Nowhere to write: the reason is said, never an empty one.
    {
        // The variable is relative and HOME is unset, so no absolute candidate remains. The folder
        // is empty and problem must name HOME.
        Environment env({{"XDG_PICTURES_DIR", "pics"}, {"XDG_CONFIG_HOME", V{}}, {"HOME", V{}}});
        platform::PicturesFolder found = platform::picturesFolder();
        EXPECT_TRUE(found.folder.empty());
        EXPECT_NE(found.problem.find("HOME is not set"), std::string::npos) << found.problem;
    }
    fs::remove_all(root);
}

TEST(Snapshot, TheNoticeShowsTheFolderShortly) {
    Environment env({{"HOME", std::optional<std::string>("/home/pepa")}});
    EXPECT_EQ(platform::shownPath("/home/pepa/Obrázky/trovanka2-1.png"), "~/Obrázky/trovanka2-1.png");
    EXPECT_EQ(platform::shownPath("/home/pepa"), "~");
    // Matching is by whole path component, so /home/pepanek is not inside /home/pepa.
    EXPECT_EQ(platform::shownPath("/home/pepanek/a.png"), "/home/pepanek/a.png") << "not inside the home folder";
    // A deep folder keeps its end, the file's name, and is cut at a whole letter.
    std::string deep = "/srv/" + std::string(30, 'x') + "/čáry/" + std::string(30, 'y') + "/trovanka2-1.png";
    // The path is 89 bytes: 5 for "/srv/", 30 x's, 8 for "/čáry/" because č and á take two bytes
    // each, 30 y's, and 16 for the file name. That is over 64 bytes, so it must be shortened.
    std::string shown = platform::shownPath(deep);
    EXPECT_TRUE(shown.starts_with("…")) << shown;
    EXPECT_TRUE(shown.ends_with("/trovanka2-1.png")) << shown;
    // The size is in bytes: at most 64 plus the three bytes of the UTF-8 ellipsis.
    EXPECT_LE(shown.size(), 64u + std::string("…").size());
}
#else
TEST(Snapshot, ThePicturesFolderIsTheUsersKnownFolderWhateverTheEnvironmentSays) {
    _putenv_s("XDG_PICTURES_DIR", "C:\\elsewhere");
    platform::PicturesFolder found = platform::picturesFolder();
    _putenv_s("XDG_PICTURES_DIR", "");
    EXPECT_EQ(found.problem, "");
    ASSERT_FALSE(found.folder.empty());
    EXPECT_TRUE(found.folder.is_absolute()) << found.folder;
    EXPECT_NE(found.folder, fs::path("C:\\elsewhere"));
    EXPECT_TRUE(fs::is_directory(found.folder)) << "Windows makes it when it is missing";
}
#endif
