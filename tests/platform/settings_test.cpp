// The remembered fullscreen and mute switches: kept across runs, written so
// that a crash never leaves half a file, and never a reason to fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/snapshot.h"

namespace fs = std::filesystem;
using platform::Settings;

namespace {
struct Folder {
    fs::path root = fs::temp_directory_path() / ("trovanka-settings-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~Folder() { fs::remove_all(root); }
    fs::path file(const std::string& text) const {
        // As bytes: Windows' text mode would turn each \n into \r\n.
        std::ofstream(root / "settings.ini", std::ios::binary) << text;
        return root / "settings.ini";
    }
};
}  // namespace

TEST(Settings, WhatIsSavedIsLoadedAgainAndNoTemporaryFileStays) {
    Folder f;
    fs::path file = f.root / "deeper" / "trovanka2" / "settings.ini";
    for (Settings s : {Settings{true, false}, Settings{false, true}, Settings{true, true}, Settings{}}) {
        ASSERT_EQ(platform::saveSettings(file, s), std::nullopt);
        auto loaded = platform::loadSettings(file);
        EXPECT_EQ(loaded.settings, s);
        EXPECT_EQ(loaded.warning, std::nullopt);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator{}), 1);
}

TEST(Settings, AMissingFileIsTheDefaultsWithoutAWord) {
    Folder f;
    auto loaded = platform::loadSettings(f.root / "none.ini");
    EXPECT_EQ(loaded.settings, Settings{});
    EXPECT_EQ(loaded.warning, std::nullopt);
}

TEST(Settings, AGarbledOrUnreadableFileIsTheDefaultsAndOneWarning) {
    Folder f;
    // A wrong line costs only its own setting; a broken [section] all of its keys.
    const std::pair<const char*, Settings> cases[] = {
        {"[window]\nfullscreen=1\n[sound]\nmuted=maybe\n", Settings{.fullscreen = true}},
        {"[window]\nfullscreen=1\nmuted 1\n", Settings{.fullscreen = true}},
        {"[window\nfullscreen=1\n", Settings{}},
        {"\x89PNG\r\n\x1a\n\x00\x00fullscreen=1", Settings{}},
    };
    for (const auto& [text, expected] : cases) {
        auto loaded = platform::loadSettings(f.file(text));
        EXPECT_EQ(loaded.settings, expected) << text;
        ASSERT_TRUE(loaded.warning) << text;
        EXPECT_EQ(loaded.warning->find('\n'), std::string::npos) << "one line";
    }
    // A folder where the file should be cannot be read.
    fs::create_directories(f.root / "dir.ini");
    auto loaded = platform::loadSettings(f.root / "dir.ini");
    EXPECT_EQ(loaded.settings, Settings{});
    EXPECT_TRUE(loaded.warning);
    // Comments, blank lines and keys of a later version are fine.
    loaded = platform::loadSettings(f.file("# mine\n\n[window]\n fullscreen = 1 \nzoom=3\n[sound]\nmuted=0\n"));
    EXPECT_EQ(loaded.settings, (Settings{.fullscreen = true}));
    EXPECT_EQ(loaded.warning, std::nullopt);
}

TEST(Settings, AnUnwritablePlaceIsReportedAndTheOldFileKept) {
    Folder f;
    fs::path file = f.file("[window]\nfullscreen=1\n");
    // A plain file where the folder would have to be: even root cannot write there.
    std::ofstream(f.root / "blocker") << "x";
    auto problem = platform::saveSettings(f.root / "blocker" / "settings.ini", Settings{.muted = true});
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("blocker"), std::string::npos) << *problem;
    // The settings file itself is a folder: the rename fails, nothing is lost or left behind.
    fs::create_directories(f.root / "taken.ini" / "x");
    EXPECT_TRUE(platform::saveSettings(f.root / "taken.ini", Settings{.muted = true}));
    EXPECT_TRUE(fs::is_directory(f.root / "taken.ini" / "x"));
    int files = 0;
    for (const auto& e : fs::directory_iterator(f.root)) files += e.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_EQ(files, 0) << "the temporary file is removed";
    EXPECT_EQ(platform::loadSettings(file).settings, (Settings{.fullscreen = true}));
}

TEST(Snapshot, ScreenshotsAreNamedByDateAndTimeAndNeverOverwrite) {
    Folder f;
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 13;
    when.tm_hour = 1;
    when.tm_min = 45;
    when.tm_sec = 2;
    fs::path first = platform::snapshotFile(f.root, when);
    EXPECT_EQ(first, f.root / "trovanka2-2026-12-13-014502.png");
    std::ofstream(first) << "x";
    EXPECT_EQ(platform::snapshotFile(f.root, when), f.root / "trovanka2-2026-12-13-014502-2.png");
}

// Settings beside other games and broken surroundings: a FIFO never blocks the
// start, a second game keeps the first one's switch, a killed game's
// temporary files go at the next start, and a failure names settings.ini.
#ifndef _WIN32
// Windows has no FIFOs in its file system.
namespace {
// Runs `load` on another thread; a FIFO that blocked it is opened for
// writing to let it go, so that the test fails instead of hanging.
std::optional<platform::Loaded> loadWithin(const fs::path& file, std::chrono::milliseconds limit) {
    auto loading = std::async(std::launch::async, [&] { return platform::loadSettings(file); });
    if (loading.wait_for(limit) == std::future_status::ready) return loading.get();
    int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    loading.wait();
    if (fd >= 0) ::close(fd);
    return std::nullopt;
}
}  // namespace

TEST(Settings, AFifoOrADeviceIsTheDefaultsAndOneWarningWithoutWaiting) {
    Folder f;
    ASSERT_EQ(::mkfifo((f.root / "settings.ini").c_str(), 0600), 0);
    for (const fs::path& file : {f.root / "settings.ini", fs::path("/dev/zero")}) {
        auto loaded = loadWithin(file, std::chrono::seconds(5));
        ASSERT_TRUE(loaded) << file << " blocked the start";
        EXPECT_EQ(loaded->settings, Settings{});
        ASSERT_TRUE(loaded->warning) << file;
        EXPECT_NE(loaded->warning->find("not a regular file"), std::string::npos) << *loaded->warning;
        EXPECT_EQ(loaded->warning->find('\n'), std::string::npos);
    }
    // Nor is the FIFO replaced by a file of ours.
    EXPECT_TRUE(platform::saveChangedSettings(f.root / "settings.ini", Settings{}, Settings{.muted = true}));
    EXPECT_TRUE(fs::is_fifo(f.root / "settings.ini"));
}
#endif

TEST(Settings, TwoGamesAtOnceKeepEachOthersSwitch) {
    Folder f;
    fs::path file = f.root / "settings.ini";
    // Both started with the defaults; the first mutes, then the second goes fullscreen.
    Settings first, second;
    ASSERT_EQ(platform::saveChangedSettings(file, first, Settings{.muted = true}), std::nullopt);
    ASSERT_EQ(platform::saveChangedSettings(file, second, Settings{.fullscreen = true}), std::nullopt);
    EXPECT_EQ(platform::loadSettings(file).settings, (Settings{.fullscreen = true, .muted = true}));
    // The second unmutes: only that switch changes.
    ASSERT_EQ(platform::saveChangedSettings(file, Settings{.fullscreen = true, .muted = true},
                                            Settings{.fullscreen = true}),
              std::nullopt);
    EXPECT_EQ(platform::loadSettings(file).settings, (Settings{.fullscreen = true}));
    // A damaged file is written whole from the game's own settings.
    f.file("garbage");
    ASSERT_EQ(platform::saveChangedSettings(file, Settings{}, Settings{.muted = true}), std::nullopt);
    EXPECT_EQ(platform::loadSettings(file).settings, (Settings{.muted = true}));
}

#ifndef _WIN32
// Processes are made and awaited the POSIX way here.
TEST(Settings, TemporaryFilesOfKilledGamesGoAndOnlyThose) {
    Folder f;
    fs::path file = f.file("[sound]\nmuted=1\n");
    // A process that has ended: its number is free until it is reused.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = "settings.ini.tmp" + std::to_string(gone);
    const std::string alive = "settings.ini.tmp" + std::to_string(::getppid());
    for (const std::string& name : {dead, alive, std::string("settings.ini.tmpx1"), std::string("other.ini.tmp1")})
        std::ofstream(f.root / name) << "x";
    platform::removeStaleTemporaries(file);
    EXPECT_FALSE(fs::exists(f.root / dead)) << "its process is gone";
    EXPECT_TRUE(fs::exists(f.root / alive)) << "a running game may be writing it";
    EXPECT_TRUE(fs::exists(f.root / "settings.ini.tmpx1")) << "not of the game's naming";
    EXPECT_TRUE(fs::exists(f.root / "other.ini.tmp1"));
    EXPECT_TRUE(fs::exists(file));
}
#endif

TEST(Settings, AFailedWriteNamesTheSettingsFileNotItsTemporary) {
    Folder f;
    fs::path file = f.file("[window]\nfullscreen=1\n");
    // The temporary name taken by a folder: the write fails, as in a folder
    // the game may not write to (which root, running the tests, always may).
    fs::create_directories(platform::temporaryFile(file));
    auto problem = platform::saveSettings(file, Settings{.muted = true});
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(file.string() + ":"), std::string::npos) << *problem;
    EXPECT_EQ(problem->find(".tmp"), std::string::npos) << *problem;
#ifdef _WIN32
    const char* reason = "Permission denied";  // Windows' word for a folder opened as a file
#else
    const char* reason = "Is a directory";
#endif
    EXPECT_NE(problem->find(reason), std::string::npos) << "the system's reason: " << *problem;
    EXPECT_EQ(platform::loadSettings(file).settings, (Settings{.fullscreen = true}));
}

TEST(Settings, TheChosenLanguageIsKeptAndAWrongOneMeansTheDefaults) {
    Folder f;
    fs::path file = f.root / "settings.ini";
    for (auto language : {std::optional{i18n::Language::English}, std::optional{i18n::Language::Czech},
                          std::optional<i18n::Language>{}}) {
        Settings s{true, false, language};
        ASSERT_EQ(platform::saveSettings(file, s), std::nullopt);
        EXPECT_EQ(platform::loadSettings(file).settings, s);
    }
    // An older file has no language: the system decides.
    EXPECT_EQ(platform::loadSettings(f.file("[window]\nfullscreen=1\n")).settings.language, std::nullopt);
    auto wrong = platform::loadSettings(f.file("[game]\nlanguage=klingon\n[window]\nfullscreen=1\n"));
    EXPECT_EQ(wrong.settings, Settings{.fullscreen = true});
    ASSERT_TRUE(wrong.warning);
    EXPECT_NE(wrong.warning->find("language must be cs or en"), std::string::npos) << *wrong.warning;
}

TEST(Settings, TheSwitchesForPlayingWithoutAMouseAreKeptEachOnItsOwn) {
    Folder f;
    for (Settings s : {Settings{.speech = true}, Settings{.pickUp = true}, Settings{.bigText = true},
                       Settings{.aids = true}, Settings{.language = i18n::Language::English, .aids = true},
                       Settings{.muted = true, .speech = true, .pickUp = true, .bigText = true}}) {
        fs::path file = f.root / "settings.ini";
        ASSERT_EQ(platform::saveSettings(file, s), std::nullopt);
        EXPECT_EQ(platform::loadSettings(file).settings, s);
    }
    // Another game turned reading aloud on meanwhile; this one only enlarges the text.
    fs::path file = f.file("[access]\nspeech=1\n");
    ASSERT_EQ(platform::saveChangedSettings(file, Settings{}, Settings{.bigText = true}), std::nullopt);
    EXPECT_EQ(platform::loadSettings(file).settings, (Settings{.speech = true, .bigText = true}));
    auto wrong = platform::loadSettings(f.file("[access]\nbigtext=huge\n"));
    EXPECT_EQ(wrong.settings, Settings{});
    EXPECT_TRUE(wrong.warning);
}

// The player's own file: a wrong line is left out alone and named, and the
// game writes only the lines of its own keys, keeping everything else.
TEST(Settings, ABadLineCostsOnlyItsOwnSetting) {
    struct Case {
        const char* text;
        Settings expected;
        const char* warned;  // the line named, or nothing
    };
    const Case cases[] = {
        {"[window]\nfullscreen=1\n[sound]\nmuted=maybe\nvolume=40\n", Settings{.fullscreen = true, .volume = 40},
         "line 4: muted must be 0 or 1"},
        {"[window]\nfullscreen 1\n[access]\nspeech=1\n", Settings{.speech = true}, "line 2 is not key=value"},
        {"[game\naids=1\n[access]\nbigtext=1\n", Settings{.bigText = true}, "line 1 is not a [section]"},
        {"[sound]\nvolume=400\n[game]\nlanguage=en\n", Settings{.language = i18n::Language::English},
         "line 2: volume must be"},
        {"\xEF\xBB\xBF[window]\nfullscreen=1\n", Settings{.fullscreen = true}, nullptr},
        {"\xEF\xBB\xBF# mine\r\n[sound]\r\nmuted=1\r\n", Settings{.muted = true}, nullptr},
    };
    Folder f;
    for (const Case& c : cases) {
        auto loaded = platform::loadSettings(f.file(c.text));
        EXPECT_EQ(loaded.settings, c.expected) << c.text;
        if (!c.warned) {
            EXPECT_EQ(loaded.warning, std::nullopt) << c.text;
            continue;
        }
        ASSERT_TRUE(loaded.warning) << c.text;
        EXPECT_NE(loaded.warning->find(c.warned), std::string::npos) << *loaded.warning;
        EXPECT_NE(loaded.warning->find("that line is left out"), std::string::npos) << *loaded.warning;
        EXPECT_EQ(loaded.warning->find("default"), std::string::npos) << *loaded.warning;
        EXPECT_EQ(loaded.warning->find('\n'), std::string::npos) << "one line";
    }
}

TEST(Settings, TheRewriteKeepsWhatTheGameDoesNotOwn) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> kept;  // as they stand in the file afterwards
        Settings expected;              // loaded afterwards, once the game has muted
    };
    const Case cases[] = {
        {"comments and keys of a later version",
         "# my settings\n; tuned by hand\n[window]\nfullscreen=1\nzoom=3\n[later]\nkey=value\n",
         {"# my settings\n; tuned by hand\n[window]\nfullscreen=1\nzoom=3\n", "[later]\nkey=value\n"},
         Settings{.fullscreen = true, .muted = true}},
        {"the player's spacing and line ends", "[sound]\r\n  muted = 0  \r\nvolume=30\r\n",
         {"[sound]\r\n  muted = 1  \r\nvolume=30\r\n"}, Settings{.muted = true, .volume = 30}},
        {"a byte-order mark", "\xEF\xBB\xBF[access]\nspeech=1\n", {"\xEF\xBB\xBF[access]\nspeech=1\n"},
         Settings{.muted = true, .speech = true}},
        {"a line that is no setting", "[window]\nfullscreen=1\nthis is not a setting\n",
         {"fullscreen=1\nthis is not a setting\n"}, Settings{.fullscreen = true, .muted = true}},
        {"a wrong value of another key", "[game]\nlanguage=en\n[access]\nbigtext=huge\npickup=1\n",
         {"[game]\nlanguage=en\n"}, Settings{.muted = true, .language = i18n::Language::English, .pickUp = true}},
    };
    Folder f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = f.file(c.text);
        ASSERT_EQ(platform::saveChangedSettings(file, Settings{}, Settings{.muted = true}), std::nullopt);
        // Read and closed at once: Windows renames nothing over an open file.
        const std::string after = [&] {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        for (const std::string& kept : c.kept) EXPECT_NE(after.find(kept), std::string::npos) << after;
        auto loaded = platform::loadSettings(file);
        EXPECT_EQ(loaded.settings, c.expected) << after;
        // Written again unchanged, the file stays as it is.
        ASSERT_EQ(platform::saveChangedSettings(file, loaded.settings, loaded.settings), std::nullopt);
        std::ifstream again(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), after);
    }
}

#ifndef _WIN32
// Links are made the POSIX way here.
TEST(Settings, ALinkedFileIsWrittenWhereItLeads) {
    Folder f;
    fs::create_directories(f.root / "dotfiles");
    std::ofstream(f.root / "dotfiles" / "trovanka.ini") << "# kept in my dotfiles\n[window]\nfullscreen=1\n";
    fs::create_directories(f.root / "config");
    for (const fs::path& to : {fs::path("../dotfiles/trovanka.ini"), f.root / "dotfiles" / "trovanka.ini"}) {
        SCOPED_TRACE(to.string());
        const fs::path link = f.root / "config" / "settings.ini";
        fs::remove(link);
        fs::create_symlink(to, link);
        const Settings before = platform::loadSettings(link).settings;
        Settings now = before;
        now.muted = !now.muted;
        ASSERT_EQ(platform::saveChangedSettings(link, before, now), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link)) << "the link stays";
        std::ifstream in(f.root / "dotfiles" / "trovanka.ini");
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(text.starts_with("# kept in my dotfiles\n[window]\nfullscreen=1\n")) << text;
        for (const char* folder : {"config", "dotfiles"})
            EXPECT_EQ(std::distance(fs::directory_iterator(f.root / folder), fs::directory_iterator{}), 1) << folder;
    }
    EXPECT_EQ(platform::loadSettings(f.root / "config" / "settings.ini").settings, (Settings{.fullscreen = true}))
        << "muted, then unmuted through the other link";
}
#endif
